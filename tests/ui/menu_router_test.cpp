// The menu bar's router: the entry table, the refusals, the manual and assistant entries that
// leave the screen current, the trade paper and the end of the turn.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assistant/assistant_help.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "platform/mouse_pointer.h"
#include "records/film_vault_file.h"
#include "router_fixture.h"
#include "support/shipped_data.h"
#include "turn/turn_phases.h"
#include "ui/click_router.h"
#include "ui/menu_router.h"
#include "ui/popup_input.h"
#include "ui/project_list_input.h"
#include "ui/project_list_state.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

struct MenuRouter : test::RouterFixture {
    // Presses entry n from screen `from` and returns the slots that ran.
    std::vector<std::string> Press(int n, int from = -1) {
        CurScreen = static_cast<std::int16_t>(from);
        calls.clear();
        MenuBarPress(n);
        return calls;
    }
    static std::vector<std::string> V(std::initializer_list<const char*> names) {
        return {names.begin(), names.end()};
    }
};

TEST_F(MenuRouter, EachEntryOpensItsScreen) {
    struct Case {
        int entry;
        std::vector<std::string> ran;  // after ResetMainScreenSelection, where it runs
        int screenAfter;
    };
    constexpr int kStays = -2;  // the screen under the window stays current
    // entry, slots run, CurScreen afterwards
    const Case cases[] = {
        {0, V({"ShowFileSubMenu"}), 0},
        {1, V({"ShowMainMenuItems"}), 1},
        {2, V({"DeclareGameOver"}), 2},
        {3, V({"ResetMainScreenSelection", "RefreshProjectList"}), 3},
        {4, {}, 4},
        {5, V({"ShowSourceBackground"}), 5},
        {6, {}, 6},
        {7, V({"OpenReports"}), 7},
        {8, V({"StartDeptHeadOptions"}), 8},
        {9, V({"OpenReleaseCalendar"}), 9},
        {10, V({"OpenBankScreen"}), 10},
        {11, V({"OpenDailyFlixPaper"}), -1},
        {12, V({"DrawStudioBungalows"}), 12},
        {13, V({"DrawStandingsPanel"}), 13},
        {14, V({"OpenHallOfFame"}), 14},
        {15, V({"OpenFreewayMap"}), 15},
        {16, V({"OpenAwardHistory"}), 16},
        {17, V({"OpenVaultScreen"}), 17},
        {18, V({"StartTalentPool"}), 18},
        {19, V({"ShowManual"}), kStays},
        {20, V({"PickLoveLine"}), kStays},
        {21, V({"OpenAgendaScreen"}), 21},
        {22, V({"ShowDateLabel"}), -1},
        {23, V({"OpenTopTen"}), 23},
        {24, V({"OpenWelcomeScreen"}), 24},
        {25, V({"OpenAboutScreen"}), 25},
    };
    for (const Case& c : cases) {
        WindowBoxes().ProjList.SetVisible(true);
        SrcTypeLabel.Visible = true;
        SelectedProjectSlot = 4;
        WindowBoxes().mb[4].SetVisible(false);
        const int from = c.entry == 10 ? 9 : 10;
        std::vector<std::string> ran = Press(c.entry, from);
        ASSERT_FALSE(ran.empty()) << c.entry;
        // The manual and the companion open over the screen and keep its selection.
        const bool over = c.screenAfter == kStays;
        if (!over) {
            EXPECT_EQ(ran.front(), "ResetMainScreenSelection") << c.entry;
            ran.erase(ran.begin());
        }
        EXPECT_EQ(ran, c.ran) << "entry " << c.entry;
        EXPECT_EQ(CurScreen, c.screenAfter == kStays ? from : c.screenAfter) << "entry " << c.entry;
        EXPECT_EQ(PrevScreen, from) << "entry " << c.entry;
        const bool hidden =
            c.entry != 2 && c.entry != 4 && c.entry != 6 && c.entry != 19 && c.entry != 20;
        EXPECT_EQ(!WindowBoxes().ProjList.Visible(), hidden) << "entry " << c.entry;
        EXPECT_EQ(SelectedProjectSlot == 0, hidden) << "entry " << c.entry;
        EXPECT_EQ(SrcTypeLabel.Visible, !hidden) << "entry " << c.entry;
    }
    EXPECT_EQ(BeepCount, 0);
}

// Several tips named other screens than their entries open ("Casting" on the department
// heads, "Talent Pool" on the release calendar, "Agents" on the bank ...).
TEST_F(MenuRouter, EachEntrysTipNamesTheScreenItsClickOpens) {
    ASSERT_TRUE(test::UseShippedData());
    CurGame.MenuBarReady = -1;
    SetMenuBarToolTips();
    for (int n = 0; n < kMenuEntries; ++n) MenuItems(n).Enabled = -1;
    // the slot an entry's click runs last, the screen the tip must name
    const std::map<std::string, std::string> screens = {
        {"ShowFileSubMenu", "File"},
        {"ShowMainMenuItems", "Main Menu"},
        {"RefreshProjectList", "Project Sheet"},
        {"ShowSourceBackground", "Story Sources"},
        {"OpenReports", "Reports"},
        {"StartDeptHeadOptions", "Department Heads"},
        {"OpenReleaseCalendar", "Release Calendar"},
        {"OpenBankScreen", "The Bank"},
        {"OpenDailyFlixPaper", "The Daily Flix"},
        {"DrawStudioBungalows", "Production Deals"},
        {"DrawStandingsPanel", "Standings"},
        {"OpenHallOfFame", "Hall Of Fame"},
        {"OpenFreewayMap", "Personal Wealth"},
        {"OpenAwardHistory", "Award History"},
        {"OpenVaultScreen", "Film Vault"},
        {"StartTalentPool", "Talent Pool"},
        {"ShowManual", "Player's Manual"},
        {"PickLoveLine", "Love Interest"},
        {"OpenAgendaScreen", "Agenda"},
        {"ShowDateLabel", "End Turn"},
        {"OpenTopTen", "Top Ten"},
        {"OpenWelcomeScreen", "Welcome & How To Play"},
        {"OpenAboutScreen", "About Velmora"},
    };
    for (int n = 0; n < kMenuEntries; ++n) {
        SCOPED_TRACE(n);
        const std::vector<std::string> ran = Press(n, n == 10 ? 9 : 10);
        ASSERT_FALSE(ran.empty());
        const std::string tip = MenuBarText(n).ToolTip;
        if (n == 2) {
            // The game-over entry, shown only in place of the file entry, has no tip.
            EXPECT_EQ(tip, "");
        } else if (ran.size() == 1 && n != 19 && n != 20) {
            // Entries 4 and 6 open no screen of their own: the office stays under them.
            EXPECT_TRUE(n == 4 || n == 6);
        } else {
            ASSERT_EQ(screens.count(ran.back()), 1u) << ran.back();
            EXPECT_EQ(tip, " " + screens.at(ran.back()) + " ");
        }
    }
}

TEST_F(MenuRouter, RefusedPressesBeepAndChangeNothing) {
    // The open screen again, a blocked menu bar, an inactive entry.
    EXPECT_TRUE(Press(10, 10).empty());
    EXPECT_EQ(BeepCount, 1);
    CurGame.MenuBarReady = 0;
    EXPECT_TRUE(Press(7, 10).empty());
    EXPECT_EQ(BeepCount, 2);
    CurGame.MenuBarReady = -1;
    MenuItems(7).Enabled = 0;
    EXPECT_TRUE(Press(7, 10).empty());
    EXPECT_EQ(BeepCount, 3);
    EXPECT_EQ(CurScreen, 10);
    // Entries 4 and 6 stay current with nothing drawn; choosing them again beeps.
    Press(4, 10);
    EXPECT_TRUE(Press(4, 4).empty());
    EXPECT_EQ(BeepCount, 4);
}

TEST_F(MenuRouter, AProjectToRewriteBlocksEveryEntryButTheManual) {
    CurProject.Status = 10;
    EXPECT_TRUE(Press(7, 3).empty());
    EXPECT_EQ(AsstHelpShown, std::vector<int>{3});
    EXPECT_EQ(CurScreen, 3);
    EXPECT_EQ(Press(19, 3), V({"ShowManual"}));
    EXPECT_EQ(AsstHelpShown.size(), 1u);
    EXPECT_EQ(CurScreen, 3);
}

TEST_F(MenuRouter, ManualAndAssistantLeaveTheVaultCurrentAndMarked) {
    for (int entry : {19, 20}) {
        Press(entry, 17);
        EXPECT_EQ(CurScreen, 17);
        EXPECT_EQ(PrevScreen, 17);
    }
}

TEST_F(MenuRouter, AfterTheTradePaperAnyEntryIsTakenEvenThePaperAgain) {
    Press(11, 10);
    EXPECT_EQ(CurScreen, -1);
    EXPECT_EQ(Press(11, CurScreen), V({"ResetMainScreenSelection", "OpenDailyFlixPaper"}));
    EXPECT_EQ(BeepCount, 0);
}

TEST_F(MenuRouter, LeavingAScreenClosesTheVaultFileAndStopsAWait) {
    VaultFileNo = FreeFile();
    OpenRandomFile(VaultFileNo, "\\MstFiles\\vault.tmp", 10);
    const int fileNo = VaultFileNo;
    VaultCount = 7;
    WaitActive = -1;
    TimerTick = 0;
    qvChangeList.Visible = true;
    Press(13, 17);
    EXPECT_EQ(VaultFileNo, 0);
    EXPECT_EQ(FreeFile(), fileNo) << "the vault file was closed";
    EXPECT_EQ(VaultCount, 0);
    EXPECT_EQ(WaitActive, 0);
    EXPECT_EQ(TimerTick, -1);
    EXPECT_FALSE(qvChangeList.Visible);
}

// A press on a pop-up's panel gives a running game's menu bar its input back while the pop-up
// stands: an entry then opened another screen under the pop-up, where its pick landed.
TEST_F(MenuRouter, AnEntryThatLeavesTheScreenClosesItsPopUpTheManualLeavesIt) {
    PictureBox& pop = WindowBoxes().PopBack;
    CurGame.GameRunning = Flag::True;
    // entry pressed, whether the pop-up goes with the screen
    const std::pair<int, bool> cases[] = {{7, true}, {9, true}, {19, false}, {20, false}};
    for (const auto& [entry, closes] : cases) {
        SCOPED_TRACE(entry);
        CurScreen = 5;
        pop.SetVisible(true);
        PopUpKind = 20;
        CurGame.MenuBarReady = Flag::False;
        PopBackMouseDown(1, 5, pop.Height() - 2);  // beside the list, below the title strip
        ASSERT_TRUE(pop.Visible());
        Press(entry, 5);
        EXPECT_NE(calls, std::vector<std::string>{});
        EXPECT_EQ(pop.Visible(), !closes);
        EXPECT_EQ(PopUpKind, closes ? 0 : 20);
    }
}

TEST_F(MenuRouter, TheProjectScreenStartsFromTheTopOfTheList) {
    CalendarUp = -1;
    InNegotiation[1] = -1;
    ListScroll.ScrollPos = 9;
    ListScroll.PickedSlot = 4;
    Press(3, 10);
    EXPECT_EQ(CalendarUp, 0);
    EXPECT_EQ(InNegotiation[1], 0);
    EXPECT_EQ(ListScroll.ScrollPos, 1);
    EXPECT_EQ(ListScroll.PickedSlot, 0);
    EXPECT_EQ(ListScroll.RowTop[2], 21);
    EXPECT_EQ(ListScroll.RowBottom[8], 168);
    EXPECT_EQ(Press(9, 3), V({"ResetMainScreenSelection", "OpenReleaseCalendar"}));
    EXPECT_EQ(CalendarUp, -1);
}

TEST_F(MenuRouter, EndOfTurnBlocksInputUntilTheNextHumanTurn) {
    // ShowDateLabel runs after EndGameTurn and before the input opens again: whatever the
    // player does then is what the player could do while the turn ran.
    int beepsDuring = 0;
    bool allowedDuring = true;
    std::vector<std::string> clicksDuring;
    Hooks.ShowDateLabel = [&] {
        EXPECT_EQ(CurGame.MenuBarReady, 0);
        EXPECT_EQ(CurGame.ListReady, 0);
        const int before = BeepCount;
        MenuBarPress(7);
        WindowBoxes().ProjList.SetVisible(true);
        ProjListMouseUp(10, 10);
        beepsDuring = BeepCount - before;
        allowedDuring = InputAllowed();
        CurScreen = 10;
        calls.clear();
        RouteScreenClick();
        clicksDuring = calls;
        CurScreen = -1;
    };
    WindowBoxes().ProjList.SetVisible(true);
    Press(22, 3);
    EXPECT_EQ(beepsDuring, 2) << "the menu bar and the project list beep";
    EXPECT_FALSE(allowedDuring);
    EXPECT_TRUE(clicksDuring.empty());
    EXPECT_EQ(CurScreen, -1);
    EXPECT_EQ(CurGame.MenuBarReady, -1);
    EXPECT_EQ(CurGame.ListReady, -1);
    EXPECT_TRUE(InputAllowed());
    EXPECT_EQ(MousePointer(), PointerShape::Arrow);
}

// Regression: a step of the turn that opened the menu bar again (the bid pop-up's close, a
// premiere's marquee, the award ceremony) let an End Turn clicked then run inside the turn.
TEST_F(MenuRouter, WhileTheTurnRunsNoEntryIsTakenEvenWithTheMenuBarOpenedAgain) {
    int turnStarts = 0;
    int beepsDuring = 0;
    std::vector<std::string> clicksDuring;
    TurnPhases.StartHumanTurn = [&] {
        if (++turnStarts > 1) return;  // an End Turn taken here would start the turn again
        CurGame.MenuBarReady = -1;
        const int before = BeepCount;
        calls.clear();
        MenuBarPress(22);
        MenuBarPress(7);
        beepsDuring = BeepCount - before;
        clicksDuring = calls;
    };
    Press(22, 3);
    EXPECT_EQ(turnStarts, 1) << "no End Turn ran inside the turn";
    EXPECT_EQ(beepsDuring, 2);
    EXPECT_TRUE(clicksDuring.empty());
    EXPECT_FALSE(TurnInProgress);
    EXPECT_EQ(CurGame.MenuBarReady, -1);
    // The turn over, the entries are taken again.
    EXPECT_EQ(Press(7, -1), V({"ResetMainScreenSelection", "OpenReports"}));
}

}  // namespace
}  // namespace velmora
