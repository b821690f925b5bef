// The mode flags the screens set and the routers read (the routers' handler slots are in the
// hook table, core/hooks.h).
#pragma once

#include <cstdint>

#include "base/fields.h"

namespace velmora {

// Mode flags set by the screens and read by the routers (-1 on, 0 off).
extern std::int16_t CalendarUp;                 // the release calendar is shown
extern Array1<std::int16_t, 10> InNegotiation;  // element 1: the agent negotiation is shown
extern std::int16_t InDiscover;                 // the Discover New Talent screen is shown
extern std::int16_t CreditsPageCode;            // 199 while the end-credits designer is shown
extern std::int16_t SummaryFromVault;           // -1: the release summary is drawn from the vault
extern std::int16_t StatusTalentId;             // studio number printed by the help text shown next
extern std::int16_t ImagePickMode;              // -1: the image manager opens to pick a file
extern std::int16_t ManualUp;                   // -1 from a tutorial's opening until it ends

// Returns the mode flags to their start values, and the pointer to the arrow.
void ResetScreenModes();

}  // namespace velmora
