// The table of screen click handlers.
#include "ui/click_router.h"

#include <iterator>
#include <vector>

#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "ui/menu_router.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora {

namespace {

struct Installed {
    int screen;
    int page;
    ScreenClickHandler handler;
};
std::vector<Installed> gInstalled;

ScreenClickHandler FindInstalled(int screen, int page) {
    for (const Installed& r : gInstalled)
        if (r.screen == screen && r.page == page) return r.handler;
    return nullptr;
}

using H = HookTable;
// Runs one slot of the handler set.
template <ScreenAction H::*Slot>
void Call() {
    Run(Hooks.*Slot);
}

// Tab 5 of the project-sheet screens: the department heads on screen 8; elsewhere casting,
// the Discover New Talent screen or the agent negotiation, whichever is shown.
void CastingTabClick() {
    if (CurScreen == 8)
        Run(Hooks.DeptHeadOptionsClick);
    else if (InNegotiation[1] == 0 && InDiscover == 0)
        Run(Hooks.CastingScreenClick);
    else if (InDiscover == -1)
        Run(Hooks.DiscoverTalentClick);
    else
        Run(Hooks.AgentNegotiationClick);
}

// Tab 7: the release calendar while it is up, else the release display or the end-credits
// designer (page code 199); any other page code is the calendar's.
void ReleaseTabClick() {
    if (CalendarUp != 0)
        Run(Hooks.ReleaseCalendarClick);
    else if (CreditsPageCode == 0)
        Run(Hooks.ReleaseDisplayClick);
    else if (CreditsPageCode == 199)
        Run(Hooks.CreditsDesignerClick);
    else
        Run(Hooks.ReleaseCalendarClick);
}

// Tab 8: the page each of these screens keeps there.
void OfferTabClick() {
    switch (CurScreen) {
        case -700:
            Run(Hooks.BidScreenClick);
            break;
        case 121:
            Run(Hooks.ReadPitchAnswer);
            break;
        case 123:
            Run(Hooks.ReadPackageAnswer);
            break;
        default:
            Run(Hooks.TurnaroundScreenClick);
            break;
    }
}

// Tab 1 takes clicks only on the project sheets themselves.
void CostToDateTabClick() {
    if (CurScreen == 3) Run(Hooks.CostToDateClick);
}

// The story sources: the development sheet on mb(0), the own-idea sheet on mb(1).
void SourceScreenClick() {
    if (ActivePanel == 0)
        Run(Hooks.DevelopmentSheetClick);
    else if (ActivePanel == 1)
        Run(Hooks.OwnIdeaSheetClick);
}

#define ONE(s) {s}, 1
#define TWO(a, b) {a, b}, 2
#define SHEETS {3, 8, 121, 123, -700}, 5
constexpr int kAny = kAnyPage;

// Screens 0, 2, 11, 13, 21, 25, 108, 110, 115, 116, 120, 124, 400 and 500 take no clicks.
const ScreenRoute kClickRoutes[] = {
    // screens            tab   handler
    {ONE(1), 1, Call<&H::MainMenuPanelClick>},
    {ONE(1), 2, Call<&H::GameOptionsClick>},
    {ONE(1), 3, Call<&H::AdvancedOptionsClick>},
    {ONE(1), 4, Call<&H::AdvancedGameOptionsClick>},
    {SHEETS, 1, CostToDateTabClick},
    {SHEETS, 2, Call<&H::ProjectSummaryClick>},
    {SHEETS, 3, Call<&H::DevelopmentSheetClick>},
    {SHEETS, 4, Call<&H::ProductionSheetClick>},
    {SHEETS, 5, CastingTabClick},
    {SHEETS, 6, Call<&H::MarketingScreenClick>},
    {SHEETS, 7, ReleaseTabClick},
    {SHEETS, 8, OfferTabClick},
    {ONE(5), kAny, SourceScreenClick},
    {ONE(7), 2, Call<&H::ReportsMenuClick>},
    {ONE(7), 4, Call<&H::BoxOfficeReportClick>},
    {ONE(7), 5, Call<&H::ReportsScreenClick>},
    {ONE(7), 6, Call<&H::StudioComparisonClick>},
    {ONE(9), kAny, Call<&H::ReleaseCalendarClick>},
    {ONE(10), kAny, Call<&H::BankScreenClick>},
    {ONE(12), kAny, Call<&H::StudioBungalowsClick>},
    {ONE(14), kAny, Call<&H::HallOfFameClick>},
    {ONE(15), 1, Call<&H::HouseScreenAction>},
    {ONE(15), 2, Call<&H::BuyOrSellShip>},
    {ONE(15), 3, Call<&H::BuyOrSellAircraft>},
    {ONE(15), 4, Call<&H::ArtGalleryAction>},
    {ONE(16), kAny, Call<&H::AwardHistoryClick>},
    {ONE(17), 2, Call<&H::DevelopmentSheetClick>},
    {ONE(17), 3, Call<&H::ProductionSheetClick>},
    {ONE(17), 4, Call<&H::CastingScreenClick>},
    {ONE(17), 10, Call<&H::SequelPageClick>},
    {ONE(18), kAny, Call<&H::TalentPoolClick>},
    {TWO(23, 106), kAny, Call<&H::TopTenClick>},
    {ONE(24), kAny, Call<&H::WelcomeScreenClick>},
    {ONE(100), kAny, Call<&H::AwardConsiderationClick>},
    {ONE(101), kAny, Call<&H::AgendaScreenClick>},
    {ONE(102), kAny, Call<&H::ChangeScreenClick>},
    {ONE(103), kAny, Call<&H::TalentDBEditorClick>},
    {TWO(104, 107), kAny, Call<&H::SourceDBEditorClick>},
    {ONE(105), kAny, Call<&H::ProductionDealClick>},
    {ONE(109), kAny, Call<&H::GameOverScreenClick>},
    {ONE(111), kAny, Call<&H::AwardNominationsClick>},
    {ONE(112), kAny, Call<&H::AwardCeremonyClick>},
    {ONE(113), kAny, Call<&H::ReleaseSummaryClick>},
    {ONE(117), kAny, Call<&H::ProductionScheduleClick>},
    {ONE(118), kAny, Call<&H::TestScreenPageClick>},
};

#undef ONE
#undef TWO
#undef SHEETS

bool Covers(const ScreenRoute& r, int screen) {
    for (int k = 0; k < r.screenCount; ++k)
        if (r.screens[k] == screen) return true;
    return false;
}

// The row for a screen and tab: a row for the tab itself before a row for any tab.
void (*FindRoute(int screen, int page))() {
    void (*any)() = nullptr;
    for (const ScreenRoute& r : kClickRoutes) {
        if (!Covers(r, screen)) continue;
        if (r.page == page) return r.handler;
        if (r.page == kAnyPage && !any) any = r.handler;
    }
    return any;
}

// The screens the end of a turn brings up for the player's answer: the award, agenda, deal,
// premiere and game-over screens (codes 100 and up) and the offers (bid, pitch, package).
bool ShowsDuringTurn(int screen) {
    return screen >= 100 || screen == -700;
}

}  // namespace

bool IsProjectSheetScreen(int screen) {
    return screen == 3 || screen == 8 || screen == 121 || screen == 123 || screen == -700;
}

const ScreenRoute* ClickRoutes(int& count) {
    count = static_cast<int>(std::size(kClickRoutes));
    return kClickRoutes;
}

void SetScreenClickHandler(int screen, int page, ScreenClickHandler handler) {
    for (auto it = gInstalled.begin(); it != gInstalled.end(); ++it)
        if (it->screen == screen && it->page == page) {
            gInstalled.erase(it);
            break;
        }
    if (handler) gInstalled.push_back({screen, page, handler});
}

void RouteScreenClick() {
    EscapePressed = 0;
    // While the turn ends, only the screens the turn itself shows take clicks: a click on a
    // screen the player had open must not start a second action meanwhile.
    if (TurnInProgress && !ShowsDuringTurn(CurScreen)) return;
    ScreenClickHandler h = FindInstalled(CurScreen, CurPage);
    if (!h) h = FindInstalled(CurScreen, kAnyPage);
    if (!h) h = FindRoute(CurScreen, CurPage);
    if (h) h();
}

void ResetClickRouter() {
    gInstalled.clear();
}

}  // namespace velmora
