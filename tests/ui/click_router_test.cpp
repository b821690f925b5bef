// The click router's table: every screen and tab reaches its owner's handler, the mode flags
// pick among the handlers sharing a tab, and pairs without a row do nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hooks.h"
#include "core/registers.h"
#include "router_fixture.h"
#include "ui/click_router.h"
#include "ui/menu_router.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

// Drives RouteScreenClick through the registers it reads and checks which handlers answer by name.
// Click sets CurScreen and CurPage, routes once and returns the names gathered in calls, so an
// empty list means that no recorded handler ran. Whatever else the choice depends on, such as the
// mode flags, TurnInProgress or an emptied hook, must be set before Click, because Click itself
// touches only the screen and the tab. The tests go from a fixed list of cases, through a walk of
// the router's own table, to the exceptions: empty slots, installed handlers and the end of a
// turn.
struct ClickRouter : test::RouterFixture {
    // Routes one click and returns the handlers that ran.
    std::vector<std::string> Click(int screen, int page) {
        // One test routes many clicks, so the names of the click before must go first. The list is
        // returned by value, which keeps an earlier result intact when the next click clears it.
        calls.clear();
        CurScreen = static_cast<std::int16_t>(screen);
        CurPage = static_cast<std::int16_t>(page);
        RouteScreenClick();
        return calls;
    }
};

// One click with the flags that steer it; the flags use -1 for set. Screen 3, tab 7 shows their
// rank: CalendarUp -1 with credits code 199 gives ReleaseCalendarClick, so the calendar wins; 199
// without it gives CreditsDesignerClick, 5 gives ReleaseCalendarClick and 0 gives
// ReleaseDisplayClick.
struct ClickCase {
    int screen, page;
    int panel, negotiation, discover, calendar, credits;
    const char* handler;  // "" = nothing runs
};

// screen, tab, ActivePanel, InNegotiation(1), InDiscover, CalendarUp, CreditsPageCode, handler
const ClickCase kClickCases[] = {
    {1, 1, 0, 0, 0, 0, 0, "MainMenuPanelClick"},
    {1, 2, 0, 0, 0, 0, 0, "GameOptionsClick"},
    {1, 3, 0, 0, 0, 0, 0, "AdvancedOptionsClick"},
    {1, 4, 0, 0, 0, 0, 0, "AdvancedGameOptionsClick"},
    {1, 5, 0, 0, 0, 0, 0, ""},
    {3, 1, 0, 0, 0, 0, 0, "CostToDateClick"},
    {8, 1, 0, 0, 0, 0, 0, ""},
    {121, 1, 0, 0, 0, 0, 0, ""},
    {3, 2, 0, 0, 0, 0, 0, "ProjectSummaryClick"},
    {-700, 2, 0, 0, 0, 0, 0, "ProjectSummaryClick"},
    {123, 3, 0, 0, 0, 0, 0, "DevelopmentSheetClick"},
    {8, 4, 0, 0, 0, 0, 0, "ProductionSheetClick"},
    {8, 5, 0, -1, -1, 0, 0, "DeptHeadOptionsClick"},
    {3, 5, 0, 0, 0, 0, 0, "CastingScreenClick"},
    {121, 5, 0, 0, -1, 0, 0, "DiscoverTalentClick"},
    {3, 5, 0, -1, -1, 0, 0, "DiscoverTalentClick"},
    {3, 5, 0, -1, 0, 0, 0, "AgentNegotiationClick"},
    {3, 6, 0, 0, 0, 0, 0, "MarketingScreenClick"},
    {3, 7, 0, 0, 0, -1, 199, "ReleaseCalendarClick"},
    {3, 7, 0, 0, 0, 0, 0, "ReleaseDisplayClick"},
    {3, 7, 0, 0, 0, 0, 199, "CreditsDesignerClick"},
    {3, 7, 0, 0, 0, 0, 5, "ReleaseCalendarClick"},
    {-700, 8, 0, 0, 0, 0, 0, "BidScreenClick"},
    {121, 8, 0, 0, 0, 0, 0, "ReadPitchAnswer"},
    {123, 8, 0, 0, 0, 0, 0, "ReadPackageAnswer"},
    {3, 8, 0, 0, 0, 0, 0, "TurnaroundScreenClick"},
    {8, 8, 0, 0, 0, 0, 0, "TurnaroundScreenClick"},
    {3, 9, 0, 0, 0, 0, 0, ""},
    {5, 1, 0, 0, 0, 0, 0, "DevelopmentSheetClick"},
    {5, 4, 1, 0, 0, 0, 0, "OwnIdeaSheetClick"},
    {5, 1, 2, 0, 0, 0, 0, ""},
    {7, 2, 0, 0, 0, 0, 0, "ReportsMenuClick"},
    {7, 3, 0, 0, 0, 0, 0, ""},
    {7, 4, 0, 0, 0, 0, 0, "BoxOfficeReportClick"},
    {7, 5, 0, 0, 0, 0, 0, "ReportsScreenClick"},
    {7, 6, 0, 0, 0, 0, 0, "StudioComparisonClick"},
    {9, 3, 0, 0, 0, 0, 0, "ReleaseCalendarClick"},
    {10, 1, 0, 0, 0, 0, 0, "BankScreenClick"},
    {12, 0, 0, 0, 0, 0, 0, "StudioBungalowsClick"},
    {14, 2, 0, 0, 0, 0, 0, "HallOfFameClick"},
    {15, 1, 0, 0, 0, 0, 0, "HouseScreenAction"},
    {15, 2, 0, 0, 0, 0, 0, "BuyOrSellShip"},
    {15, 3, 0, 0, 0, 0, 0, "BuyOrSellAircraft"},
    {15, 4, 0, 0, 0, 0, 0, "ArtGalleryAction"},
    {15, 5, 0, 0, 0, 0, 0, ""},
    {16, 1, 0, 0, 0, 0, 0, "AwardHistoryClick"},
    {17, 1, 0, 0, 0, 0, 0, ""},
    {17, 2, 0, 0, 0, 0, 0, "DevelopmentSheetClick"},
    {17, 3, 0, 0, 0, 0, 0, "ProductionSheetClick"},
    {17, 4, 0, 0, 0, 0, 0, "CastingScreenClick"},
    {17, 10, 0, 0, 0, 0, 0, "SequelPageClick"},
    {18, 1, 0, 0, 0, 0, 0, "TalentPoolClick"},
    {23, 1, 0, 0, 0, 0, 0, "TopTenClick"},
    {106, 1, 0, 0, 0, 0, 0, "TopTenClick"},
    {24, 1, 0, 0, 0, 0, 0, "WelcomeScreenClick"},
    {100, 1, 0, 0, 0, 0, 0, "AwardConsiderationClick"},
    {101, 1, 0, 0, 0, 0, 0, "AgendaScreenClick"},
    {102, 1, 0, 0, 0, 0, 0, "ChangeScreenClick"},
    {103, 1, 0, 0, 0, 0, 0, "TalentDBEditorClick"},
    {104, 1, 0, 0, 0, 0, 0, "SourceDBEditorClick"},
    {107, 1, 0, 0, 0, 0, 0, "SourceDBEditorClick"},
    {105, 1, 0, 0, 0, 0, 0, "ProductionDealClick"},
    {109, 1, 0, 0, 0, 0, 0, "GameOverScreenClick"},
    {111, 1, 0, 0, 0, 0, 0, "AwardNominationsClick"},
    {112, 1, 0, 0, 0, 0, 0, "AwardCeremonyClick"},
    {113, 1, 0, 0, 0, 0, 0, "ReleaseSummaryClick"},
    {117, 1, 0, 0, 0, 0, 0, "ProductionScheduleClick"},
    {118, 1, 0, 0, 0, 0, 0, "TestScreenPageClick"},
};

TEST_F(ClickRouter, EveryScreenAndTabReachesItsHandler) {
    for (const ClickCase& c : kClickCases) {
        // The flags are globals that outlive a click, so each row writes all five. Otherwise the
        // InNegotiation of {3, 5, 0, -1, 0} would still stand for the rows after it.
        ActivePanel = static_cast<std::int16_t>(c.panel);
        InNegotiation[1] = static_cast<std::int16_t>(c.negotiation);
        InDiscover = static_cast<std::int16_t>(c.discover);
        CalendarUp = static_cast<std::int16_t>(c.calendar);
        CreditsPageCode = static_cast<std::int16_t>(c.credits);
        // Set before the click so that the 0 checked below proves that routing clears it, also for
        // a row such as {1, 5} where no handler runs.
        EscapePressed = -1;
        const std::vector<std::string> ran = Click(c.screen, c.page);
        // Comparing whole lists also catches a click that runs its handler and then a second one.
        const std::vector<std::string> expected =
            *c.handler ? std::vector<std::string>{c.handler} : std::vector<std::string>{};
        EXPECT_EQ(ran, expected) << "screen " << c.screen << " tab " << c.page;
        EXPECT_EQ(EscapePressed, 0);
    }
}

TEST_F(ClickRouter, EveryRowOfTheTableIsReachable) {
    // Walks the table itself, so that a row added later without a case above is still proved
    // to reach something.
    int count = 0;
    const ScreenRoute* rows = ClickRoutes(count);
    // With an empty table the loops below would check nothing and still pass.
    ASSERT_GT(count, 40);
    // The panel can silence a click: {5, 1} with panel 2 runs nothing in the cases above.
    ActivePanel = 0;
    for (int r = 0; r < count; ++r)
        for (int k = 0; k < rows[r].screenCount; ++k) {
            const int screen = rows[r].screens[k];
            // Screen 3 stays in the walk because its tab 1 does have a handler, CostToDateClick.
            if (rows[r].page == 1 && screen != 3 && IsProjectSheetScreen(screen))
                continue;  // tab 1 of the other project-sheet screens takes no clicks
            // A row for any tab still needs one definite tab to click, and 6 serves for that.
            const int page = rows[r].page == kAnyPage ? 6 : rows[r].page;
            // Only the number of handlers is checked here; which one is right is the business of
            // the case list.
            EXPECT_EQ(Click(screen, page).size(), 1u) << "screen " << screen << " tab " << page;
        }
}

TEST_F(ClickRouter, ScreensWithoutHandlersAndEmptySlotsDoNothing) {
    for (int screen : {0, 2, 11, 13, 21, 25, 108, 110, 115, 116, 120, 124, 400, 500, -1})
        EXPECT_TRUE(Click(screen, 1).empty()) << screen;
    // A screen whose slot is empty: the click is silent.
    Hooks.BankScreenClick = nullptr;
    // Screen 10 still has its row in the table, so the router has to notice the empty hook itself.
    EXPECT_TRUE(Click(10, 1).empty());
}

TEST_F(ClickRouter, AnInstalledHandlerTakesThePlaceOfTheRow) {
    // Static, so that the lambda can count without a capture. A static outlives the test body,
    // hence the reset before use.
    static int taken = 0;
    taken = 0;
    SetScreenClickHandler(10, kAnyPage, [] { ++taken; });
    // The empty list shows that the row's own handler did not run as well as the installed one.
    EXPECT_TRUE(Click(10, 3).empty());
    EXPECT_EQ(taken, 1);
    // Passing nullptr takes the installed handler out, and the row answers again.
    SetScreenClickHandler(10, kAnyPage, nullptr);
    EXPECT_EQ(Click(10, 3), std::vector<std::string>{"BankScreenClick"});
}

// Fault: clicks on the player's screens ran while the end of a turn was running.
TEST_F(ClickRouter, WhileTheTurnEndsOnlyTheTurnsOwnScreensTakeClicks) {
    TurnInProgress = true;
    EXPECT_TRUE(Click(10, 1).empty());
    EXPECT_TRUE(Click(3, 2).empty());
    // The pass depends on screen and tab, not on the handler's kind: 101, and tab 8 of 121 and
    // -700, still answer during the turn.
    EXPECT_EQ(Click(101, 1), std::vector<std::string>{"AgendaScreenClick"});
    EXPECT_EQ(Click(121, 8), std::vector<std::string>{"ReadPitchAnswer"});
    EXPECT_EQ(Click(-700, 8), std::vector<std::string>{"BidScreenClick"});
    // InputAllowed is stricter than the router: it refuses even while the screens above take
    // clicks.
    EXPECT_FALSE(InputAllowed());
    TurnInProgress = false;
    EXPECT_TRUE(InputAllowed());
    // Set only after TurnInProgress is false again, so the refusal can come from the wait alone.
    WaitActive = -1;
    EXPECT_FALSE(InputAllowed()) << "a timed wait blocks key commands too";
}

}  // namespace
}  // namespace velmora
