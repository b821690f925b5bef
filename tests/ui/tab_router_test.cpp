// The tab router: the label button's press rectangle, when a tab is taken, the page table and
// the quit question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assistant/assistant_help.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "platform/program.h"
#include "router_fixture.h"
#include "support/test_support.h"
#include "ui/project_list_state.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"
#include "ui/tab_router.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

struct TabRouter : test::RouterFixture {
    std::vector<std::string> Select(int screen, int tab) {
        CurScreen = static_cast<std::int16_t>(screen);
        calls.clear();
        SelectSubMenuItem(tab);
        return calls;
    }
    // Presses tab label i at (100, 300) and releases it at (x, y).
    std::vector<std::string> PressRelease(int i, int x, int y) {
        calls.clear();
        TabLabelPress(i, 100, 300);
        TabLabelRelease(i, x, y);
        return calls;
    }
};

struct TabCase {
    int screen, tab;
    const char* page;  // "" = no page
};

// screen, tab, the page opened (after ResetMainScreenSelection and any shared first step)
const TabCase kTabCases[] = {
    {0, 3, "FileMenuClick"},
    {1, 1, "ShowMainMenuPanel"},
    {1, 2, "DrawGameOptionsPanel"},
    {1, 3, "DrawAdvancedOptionsPanel"},
    {1, 4, "DrawAdvancedGameOptions"},
    {1, 5, "StartOrResumeGame"},
    {1, 6, ""},
    {3, 1, "DrawCostToDatePage"},
    {8, 2, "RefreshProjectSummary"},
    {121, 3, "OpenDevelopmentSheet"},
    {123, 4, "OpenProductionSheet"},
    {3, 5, "OpenCastingScreen"},
    {8, 5, "DrawDeptHeadOptions"},
    {-700, 6, "RedrawMarketingScreen"},
    {3, 7, "DrawReleaseDisplay"},
    {3, 8, "OpenTurnaroundScreen"},
    {-700, 8, "BuildBidScreen"},
    {121, 8, "AskPitchPurchase"},
    {123, 8, "AskPackagePurchase"},
    {8, 8, ""},
    {7, 2, "DrawFinancialStatement"},
    {7, 3, "DrawStudioCashReport"},
    {7, 4, "DrawBoxOfficeReport"},
    {7, 5, "ShowPersonalAssetsReport"},
    {7, 6, "OpenStudioComparison"},
    {15, 2, "DrawShipScreen"},
    {15, 3, "DrawAircraftScreen"},
    {15, 4, "DrawArtGallery"},
    {17, 1, "RefreshProjectSummary"},
    {17, 2, "OpenDevelopmentSheet"},
    {17, 3, "OpenProductionSheet"},
    {17, 4, "OpenCastingScreen"},
    {17, 5, "RedrawMarketingScreen"},
    {17, 6, "DrawReleaseDisplay"},
    {17, 7, "OpenRevenueBreakdown"},
    {17, 8, "DrawStudioAwards"},
    {17, 9, "ShowReleaseSummary"},
    {17, 10, "DrawSequelPage"},
    {10, 1, ""},
};

TEST_F(TabRouter, EachTabOpensItsPage) {
    for (const TabCase& c : kTabCases) {
        std::vector<std::string> ran = Select(c.screen, c.tab);
        ASSERT_FALSE(ran.empty());
        EXPECT_EQ(ran.front(), "ResetMainScreenSelection");
        ran.erase(ran.begin());
        if (IsProjectSheetScreen(c.screen)) {
            ASSERT_FALSE(ran.empty());
            EXPECT_EQ(ran.front(), "CutEndCreditLines") << c.screen << "/" << c.tab;
            ran.erase(ran.begin());
        }
        const std::vector<std::string> expected =
            *c.page ? std::vector<std::string>{c.page} : std::vector<std::string>{};
        EXPECT_EQ(ran, expected) << "screen " << c.screen << " tab " << c.tab;
        EXPECT_EQ(CurPage, c.tab);
    }
    EXPECT_EQ(Select(15, 1).back(), "DrawHouseScreen");
}

TEST_F(TabRouter, SharedFirstStepsOfThePages) {
    // Project sheets: the calendar closes (except on tab 7) and the panel and the edit mark go.
    CalendarUp = -1;
    DevSheetChanged = -1;
    int panelCleared = 0;
    Hooks.ClearProjectPanelUp = [&] { ++panelCleared; };
    WindowBoxes().mb[4].SetVisible(true);
    EXPECT_EQ(Select(3, 7).back(), "OpenReleaseCalendar");
    EXPECT_EQ(CalendarUp, -1);
    EXPECT_FALSE(WindowBoxes().mb[4].Visible());
    EXPECT_EQ(DevSheetChanged, 0);
    EXPECT_EQ(panelCleared, 1);
    Select(3, 2);
    EXPECT_EQ(CalendarUp, 0);
    // The casting tab warns first when the month's discoveries are used up.
    CurGame.OptValue60 = 2;
    Players[1].TalentsDiscovered = 2;
    Players[1].DiscoveryAllowance = 2;
    Select(3, 5);
    EXPECT_EQ(AsstHelpShown, std::vector<int>{501});
    CurGame.OptValue60 = 0;
    Select(3, 5);
    EXPECT_EQ(AsstHelpShown.size(), 1u);
    // Reports: the financial statement of the running year; vault tabs show the sort label.
    CurGame.YearsPlayed = 4;
    Select(7, 2);
    EXPECT_EQ(ActionCode, 5);
    SrcSortByLabel.Visible = false;
    Select(17, 9);
    EXPECT_TRUE(SrcSortByLabel.Visible);
    EXPECT_EQ(SummaryFromVault, -1);
    // The art gallery opens on its first page.
    Select(15, 4);
    EXPECT_EQ(UserChoice, 1);
    // Any tab ends a timed wait and the credits designer.
    WaitActive = -1;
    CreditsPageCode = 199;
    Select(7, 3);
    EXPECT_EQ(WaitActive, 0);
    EXPECT_EQ(TimerTick, -1);
    EXPECT_EQ(CreditsPageCode, 0);
}

// Once pre-production had started, tab 8 only asked whether to abandon the project, yet after
// "Keep It" its mark stayed on tab 8 over the page still shown, whose panel it had closed.
TEST_F(TabRouter, AStartedProjectsTab8AsksOverThePageShownAndLeavesItAsItWasWhenKept) {
    CurGame.TextColor = RGB(1, 1, 1);
    CurGame.SubMenuColor = RGB(2, 2, 2);
    PictureBox& panel = WindowBoxes().mb[4];
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "kept" : "abandoned");
        CurProject = ProjectRec();
        CurProject.PreProductionStarted = Flag::True;
        Select(3, 2);  // the project's overview
        panel.SetVisible(true);
        CalendarUp = -1;
        Hooks.OpenTurnaroundScreen = [this, kept] {
            calls.push_back("AskAbandon");
            if (!kept) CurProject = ProjectRec();  // the slot emptied
        };
        const std::vector<std::string> ran = PressRelease(8, 100, 300);
        if (kept) {
            EXPECT_EQ(ran, (std::vector<std::string>{"ResetMainScreenSelection", "AskAbandon"}));
            EXPECT_EQ(CurPage, 2);
            EXPECT_EQ(SubMenuText(2).ForeColor, CurGame.SubMenuColor) << "the overview marked";
            EXPECT_EQ(SubMenuText(8).ForeColor, CurGame.TextColor);
            EXPECT_TRUE(panel.Visible());
            EXPECT_EQ(CalendarUp, -1);
        } else {
            EXPECT_EQ(ran, (std::vector<std::string>{"ResetMainScreenSelection", "AskAbandon",
                                                     "CutEndCreditLines"}));
            EXPECT_FALSE(panel.Visible()) << "the sheet's panels close with the project";
            EXPECT_EQ(CalendarUp, 0);
        }
    }
}

TEST_F(TabRouter, TheRevenueBreakdownTakesAnyTabAsItsAnswer) {
    WorkText = "Breakdown";
    CurGame.MenuBarReady = 0;
    CurScreen = 17;
    EXPECT_EQ(PressRelease(3, 100, 300), std::vector<std::string>{"ResetMainScreenSelection"});
    EXPECT_EQ(UserChoice, 1);
    EXPECT_EQ(BeepCount, 0);
}

TEST_F(TabRouter, ALabelActsOnlyWhenReleasedNearWhereItWasPressed) {
    CurScreen = 7;
    WindowLabel& label = SubMenuText(3);
    label.Left = 40;
    label.Top = 6;
    label.Width = 50;
    // press at (100, 300): x 100-150 and y 300-321 count
    struct Release {
        int x, y;
        bool taken;
    };
    const Release releases[] = {{100, 300, true},  {150, 321, true},  {99, 300, false},
                                {151, 300, false}, {100, 322, false}, {120, 299, false}};
    for (const Release& r : releases) {
        calls.clear();
        TabLabelPress(3, 100, 300);
        EXPECT_EQ(label.Left, 43);
        EXPECT_EQ(label.Top, 9);
        TabLabelRelease(3, r.x, r.y);
        EXPECT_EQ(label.Left, 40);
        EXPECT_EQ(label.Top, 6);
        EXPECT_EQ(!calls.empty(), r.taken) << r.x << "," << r.y;
    }
}

TEST_F(TabRouter, BlockedInputRefusesTabsExceptOnTheMainMenuAndTheOffers) {
    CurGame.MenuBarReady = 0;
    CurScreen = 7;
    EXPECT_TRUE(PressRelease(3, 100, 300).empty());
    EXPECT_EQ(BeepCount, 1);
    for (int screen : {1, -700, 121, 123}) {
        CurScreen = static_cast<std::int16_t>(screen);
        EXPECT_FALSE(PressRelease(2, 100, 300).empty()) << screen;
    }
    EXPECT_EQ(BeepCount, 1);
    // A project to rewrite keeps its screen: help 3 instead of the tab.
    CurGame.MenuBarReady = -1;
    CurScreen = 3;
    CurProject.Status = 10;
    EXPECT_TRUE(PressRelease(2, 100, 300).empty());
    EXPECT_EQ(AsstHelpShown, std::vector<int>{3});
}

// A pop-up opened over a page stayed up over the page a tab opened, where its pick landed.
TEST_F(TabRouter, ATabTakenClosesThePopUpOfThePageItLeavesARefusedOneLeavesIt) {
    PictureBox& pop = WindowBoxes().PopBack;
    CurGame.GameRunning = Flag::True;
    // screen, whether its tab is taken while the pop-up blocks the input
    const std::pair<int, bool> cases[] = {
        {1, true}, {-700, true}, {121, true}, {123, true}, {7, false}};
    for (const auto& [screen, taken] : cases) {
        SCOPED_TRACE(screen);
        CurGame.MenuBarReady = 0;
        CurScreen = static_cast<std::int16_t>(screen);
        pop.SetVisible(true);
        PopUpKind = 58;
        EXPECT_EQ(PressRelease(2, 100, 300).empty(), !taken);
        EXPECT_EQ(pop.Visible(), !taken);
        EXPECT_EQ(PopUpKind, taken ? 0 : 58);
        EXPECT_EQ(CurGame.MenuBarReady, 0) << "the menu bar stays as the page leaves it";
    }
}

TEST_F(TabRouter, QuitAnsweredNoShowsTheMainMenuAgain) {
    test::ExpectMessage(AnsNo);
    EXPECT_EQ(Select(1, 7),
              (std::vector<std::string>{"ResetMainScreenSelection", "ResetMainScreenSelection",
                                        "ShowMainMenuPanel"}));
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    const MessageRequest& m = test::ShownMessages()[0];
    EXPECT_EQ(m.text, "Are you sure you want to quit Velmora?");
    EXPECT_EQ(m.buttons(), MbYesNo);
    EXPECT_EQ(m.icon(), MbQuestion);
    EXPECT_EQ(m.defaultButton(), MbDefaultButton2);
    EXPECT_EQ(CurPage, 1);
}

TEST_F(TabRouter, QuitAnsweredYesClosesEveryFileAndEnds) {
    const int fileNo = FreeFile();
    OpenRandomFile(fileNo, "\\MstFiles\\open.tmp", 10);
    test::ExpectMessage(AnsYes);
    CurScreen = 1;
    EXPECT_THROW(SelectSubMenuItem(7), ProgramEnded);
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text, "Are you sure you want to quit Velmora?");
    EXPECT_EQ(FreeFile(), 1) << "every file closed";
}

}  // namespace
}  // namespace velmora
