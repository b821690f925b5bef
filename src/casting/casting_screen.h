// The casting screen of a project: the talent sheet, the list filters or the attached
// talent's contract, the role panel and the talent list, as one item screen.
#pragma once

#include <cstdint>

namespace velmora {

// -1 while the talent attached to the current role is the one shown (the contract panel is
// up), 0 while the player browses the list.
extern std::int16_t InCasting;
// A role (1-12) the next OpenCastingScreen opens on, left there before the production-schedule
// page opens; 0 = none.
extern std::int16_t RoleToOpen;

// Opens the casting screen of CurProject under the current CurScreen (3, 17, 121, 123 or
// -700): picks the role (the first open cast role; ActionCode or RoleToOpen when set), resets
// the player's list settings, fills the talent list and draws the screen.
void OpenCastingScreen();
// Rebuilds every item from the current state and draws the screen with the talent's picture.
// Nothing while CurRole is 100 (the talent pool). Never fills the talent list: a click on a
// row of the list comes back here.
void DrawCastingScreen();

// Fills the casting screen's entries of the hook table (the router slot, the owner step and
// the casting flag).
void InstallCastingScreenHooks();
// Returns the casting screen's flags to their start values (test support).
void ResetCastingScreenState();

}  // namespace velmora
