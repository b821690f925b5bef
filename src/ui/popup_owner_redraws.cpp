// The owner hooks of the pop-up kinds and choices, and their do-nothing start values.
#include "ui/popup_owner_redraws.h"

namespace velmora {
namespace {

PopUpOwnerHooks DefaultOwnerHooks() {
    PopUpOwnerHooks h;
    h.CalcMaxScreenCount = [] { return 0; };
    // Hours, a colon and two-digit minutes.
    h.FormatRunningTime = [](int minutes) {
        const int m = minutes % 60;
        return std::to_string(minutes / 60) + ":" + (m < 10 ? "0" : "") + std::to_string(m);
    };
    h.AuditionResult = [](int) { return 0; };
    h.StageOccupant = [](int, std::string&) { return false; };
    return h;
}

}  // namespace

PopUpOwnerHooks PopUpOwners = DefaultOwnerHooks();

void RunOwnerStep(OwnerStep step, int a, int b, Money amount) {
    if (PopUpOwners.Run) PopUpOwners.Run(step, a, b, amount);
}

void ResetPopUpOwnerHooks() {
    PopUpOwners = DefaultOwnerHooks();
}

}  // namespace velmora
