#include "ui/popup_owner_redraws.h"

namespace velmora {

PopUpOwnerHooks PopUpOwners;

void RunOwnerStep(OwnerStep step, int a, int b, Money amount) {
    if (PopUpOwners.Run) PopUpOwners.Run(step, a, b, amount);
}

void ResetPopUpOwnerHooks() {
    PopUpOwners = PopUpOwnerHooks{};
    PopUpOwners.CalcMaxScreenCount = [] { return 0; };
    // Hours, a colon and two-digit minutes.
    PopUpOwners.FormatRunningTime = [](int minutes) {
        const int m = minutes % 60;
        return std::to_string(minutes / 60) + ":" + (m < 10 ? "0" : "") + std::to_string(m);
    };
    PopUpOwners.AuditionResult = [](int) { return 0; };
    PopUpOwners.StageOccupant = [](int, std::string&) { return false; };
}

}  // namespace velmora
