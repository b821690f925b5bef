// The marketing entries of the routers and the pop-up owners.
#include "release/marketing_hooks.h"

#include "core/hooks.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "events/news_project_writers.h"
#include "release/marketing_costs.h"
#include "release/marketing_screen.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora {

namespace {

// Amount source 4: the advertising budget of the pressed item's number.
constexpr int kAdBudgetSource = 4;

}  // namespace

void InstallMarketingHooks() {
    Hooks.RedrawMarketingScreen = RedrawMarketingScreen;
    Hooks.MarketingScreenClick = MarketingScreenClick;
    Hooks.CalcMaxScreenCount = CalcMaxScreenCount;
    // The capture takes the handler installed before this one, ahead of the assignment. Steps
    // other than the two named here go on to it, so earlier installers keep working; a second
    // install would only wrap this handler again.
    Hooks.RunOwnerStep = [previous = Hooks.RunOwnerStep](OwnerStep step, int a, int b,
                                                         Money amount) {
        if (step == OwnerStep::DrawMarketingScreen) {
            DrawMarketingScreen();
        } else if (step == OwnerStep::WriteNewsMarketBid) {
            WriteNewsMarketBid(a, b, amount);
        } else if (previous) {
            previous(step, a, b, amount);
        }
    };
    SetAmountSource(kAdBudgetSource, [] {
        // CurItem is read when the amount is asked for, not at installation, and is checked before
        // it indexes ScreenItems. FillReleaseColumn gives items 80-84 the ActionNo 1-5; other
        // numbers yield zero.
        const int k =
            CurItem >= 1 && CurItem <= kScreenItemCount ? ScreenItems[CurItem].ActionNo : 0;
        return k >= 1 && k <= 5 ? CurProject.ReleaseCostItems[k] : Money();
    });
}

}  // namespace velmora
