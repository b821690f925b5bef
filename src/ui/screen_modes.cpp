// The screens' mode flags.
#include "ui/screen_modes.h"

#include "platform/mouse_pointer.h"

namespace velmora {

// Holds the flags that record which special screens are up, and sets them all back to 0 in one
// call.
std::int16_t CalendarUp = 0;
Array1<std::int16_t, 10> InNegotiation;
std::int16_t InDiscover = 0;
std::int16_t CreditsPageCode = 0;
std::int16_t SummaryFromVault = 0;
std::int16_t StatusTalentId = 0;
std::int16_t ImagePickMode = 0;
std::int16_t ManualUp = 0;

void ResetScreenModes() {
    CalendarUp = 0;
    // Elements are numbered from 1, so the loop covers 1 to 10.
    for (int k = 1; k <= 10; ++k) InNegotiation[k] = 0;
    InDiscover = 0;
    CreditsPageCode = 0;
    SummaryFromVault = 0;
    StatusTalentId = 0;
    ImagePickMode = 0;
    ManualUp = 0;
    ResetMousePointer();
}

}  // namespace velmora
