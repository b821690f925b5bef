// The marketing entries of the routers and the pop-up owners.
#include "production/marketing_hooks.h"

#include "core/project_file.h"
#include "core/screen_state.h"
#include "events/news_project_writers.h"
#include "production/marketing_costs.h"
#include "production/marketing_screen.h"
#include "ui/popup_owner_redraws.h"
#include "ui/screen_handlers.h"
#include "ui/screen_host.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

// Amount source 4: the advertising budget of the pressed item's number.
constexpr int kAdBudgetSource = 4;

}  // namespace

// Puts the marketing screen's redraw and click into the screen router, and the screen ceiling and
// two owner steps into the pop-up owners. It adds to the owners' Run rather than replacing it, so
// it has to come after the owners are set up.
void InstallMarketingHooks() {
    ScreenHandlers.RedrawMarketingScreen = RedrawMarketingScreen;
    ScreenHandlers.MarketingScreenClick = MarketingScreenClick;
    PopUpOwners.CalcMaxScreenCount = CalcMaxScreenCount;
    // The capture is evaluated before the assignment, so previous is the earlier handler and not
    // this one; other steps pass to it, or do nothing if it is empty.
    PopUpOwners.Run = [previous = PopUpOwners.Run](OwnerStep step, int a, int b, Money amount) {
        if (step == OwnerStep::DrawMarketingScreen) {
            DrawMarketingScreen();
        } else if (step == OwnerStep::WriteNewsMarketBid) {
            WriteNewsMarketBid(a, b, amount);
        } else if (previous) {
            previous(step, a, b, amount);
        }
    };
    SetAmountSource(kAdBudgetSource, [] {
        // CurItem is checked before it indexes ScreenItems. An ActionNo of 3 gives
        // ReleaseCostItems[3]; 0 or 6 gives an empty Money.
        const int k =
            CurItem >= 1 && CurItem <= kScreenItemCount ? ScreenItems[CurItem].ActionNo : 0;
        return k >= 1 && k <= 5 ? CurProject.ReleaseCostItems[k] : Money();
    });
}

}  // namespace velmora
