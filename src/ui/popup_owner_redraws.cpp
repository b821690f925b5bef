// The owner hooks of the pop-up kinds and choices, and their do-nothing start values.
#include "ui/popup_owner_redraws.h"

#include "ui/screen_handlers.h"

namespace velmora {
namespace {

// The screen handler of the routers that performs a step, if there is one.
const ScreenAction* HandlerOf(OwnerStep step) {
    // The handler is looked up afresh at each step, so one that is replaced in ScreenHandlers
    // later takes effect without installing the hooks again.
    ScreenHandlerSet& s = ScreenHandlers;
    switch (step) {
        case OwnerStep::RefreshProjectList:
            return &s.RefreshProjectList;
        case OwnerStep::ShowMainMenuPanel:
            return &s.ShowMainMenuPanel;
        case OwnerStep::DrawGameOptionsPanel:
            return &s.DrawGameOptionsPanel;
        case OwnerStep::DrawAdvancedOptionsPanel:
            return &s.DrawAdvancedOptionsPanel;
        case OwnerStep::DrawAdvancedGameOptions:
            return &s.DrawAdvancedGameOptions;
        case OwnerStep::DrawDeptHeadOptions:
            return &s.DrawDeptHeadOptions;
        case OwnerStep::DrawMarketingScreen:
            return &s.RedrawMarketingScreen;
        case OwnerStep::DrawFinancialStatement:
            return &s.DrawFinancialStatement;
        case OwnerStep::ShowPersonalAssetsReport:
            return &s.ShowPersonalAssetsReport;
        case OwnerStep::DrawHouseScreen:
            return &s.DrawHouseScreen;
        default:
            return nullptr;
    }
}

PopUpOwnerHooks DefaultOwnerHooks() {
    PopUpOwnerHooks h;
    // The arguments are dropped here because the screen handlers take none; a step that HandlerOf
    // answers with nullptr does nothing.
    h.Run = [](OwnerStep step, int, int, Money) {
        if (const ScreenAction* handler = HandlerOf(step)) Run(*handler);
    };
    h.CalcMaxScreenCount = [] { return 0; };
    // Hours, a colon and two-digit minutes.
    h.FormatRunningTime = [](int minutes) {
        // The leading zero keeps two digits: 125 minutes give 2 and 5, shown as 2:05.
        const int m = minutes % 60;
        return std::to_string(minutes / 60) + ":" + (m < 10 ? "0" : "") + std::to_string(m);
    };
    h.AuditionResult = [](int) { return 0; };
    h.StageOccupant = [](int, std::string&) { return false; };
    // WriteBonusNews is left empty, unlike the other hooks, so a caller must test it before the
    // call.
    return h;
}

}  // namespace

PopUpOwnerHooks PopUpOwners = DefaultOwnerHooks();

void RunOwnerStep(OwnerStep step, int a, int b, Money amount) {
    if (PopUpOwners.Run) PopUpOwners.Run(step, a, b, amount);
}

void ResetPopUpOwnerHooks() {
    // The whole set is replaced, so hooks that owners installed are gone and each owner has to
    // install its own again.
    PopUpOwners = DefaultOwnerHooks();
}

}  // namespace velmora
