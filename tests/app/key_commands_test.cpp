// Key commands: F1, F2, F3, the Escape ladder and the developer keys.
#include <gtest/gtest.h>

#include "app/key_commands.h"
#include "assistant/assistant_form.h"
#include "assistant/assistant_window.h"
#include "casting/discover.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/sprites.h"
#include "main_window_fixture.h"
#include "turn/game_over.h"
#include "ui/popup_choice.h"
#include "ui/popup_input.h"
#include "ui/popup_panel.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

struct KeyCommands : test::MainWindowFixture {
    void SetUp() override {
        MainWindowFixture::SetUp();
        for (auto& b : WindowBoxes().mb) b.Move(0, 0, 400, 300);
        WindowBoxes().PopBack.Move(10, 10, 200, 150);
        CurGame.GameRunning = Flag::True;
        CurGame.Difficulty = 1;
    }
    void ShowPopUp() {
        WindowBoxes().PopBack.Move(10, 10, 200, 150);
        WindowBoxes().PopBack.SetVisible(true);
        PopUpKind = 20;
        PopUpValue = 7;
    }
    PictureBox& Mb(int n) { return WindowBoxes().mb[static_cast<std::size_t>(n)]; }
};

TEST_F(KeyCommands, WhileTheAssistantIsModalEveryKeyOnlyBeeps) {
    AsstModal = -1;
    ShowPopUp();
    for (int key : {KeyF1, KeyF2, KeyF3, KeyEscape}) HandleMainKeys(key);
    EXPECT_EQ(BeepCount, 4);
    EXPECT_TRUE(WindowBoxes().PopBack.Visible());
    EXPECT_EQ(EscapePressed, 0);
}

TEST_F(KeyCommands, FunctionKeysF1AndF2) {
    test::ExpectMessage(AnsOk);
    HandleMainKeys(KeyF1);
    EXPECT_EQ(test::ShownMessages().back().text,
              "F1 - For Context Help select book icon beside each line.\r\n"
              "F2 - Talent Work Schedules\r\n");

    int schedules = 0;
    KeyHost.ShowWorkSchedules = [&] { ++schedules; };
    HandleMainKeys(KeyF2);
    EXPECT_EQ(schedules, 1);

    CurGame.GameRunning = Flag::False;
    test::ExpectMessage(AnsOk);
    HandleMainKeys(KeyF2);
    EXPECT_EQ(test::ShownMessages().back().text,
              "Must be playing a game to access the Talent Work Schedules.");
    EXPECT_EQ(schedules, 1);
    HandleMainKeys(KeyF3);  // outside a game: nothing at all
    HandleMainKeys(KeyF12);
    EXPECT_EQ(test::ShownMessages().size(), 2u);
}

TEST_F(KeyCommands, FreeMoneyAtTheEasyLevelsUpToFiveBillion) {
    const Money billion(1000000000LL);
    // difficulty, cash before, cash after, starting cash raised, the message
    struct Case {
        int difficulty;
        long long cash, after;
        bool granted;
        const char* message;
    } cases[] = {
        {3, 4999999999LL, 5999999999LL, true, nullptr},
        {1, 0LL, 1000000000LL, true, nullptr},
        {3, 5000000000LL, 5000000000LL, false, "Don't get greedy."},
        {4, 0LL, 0LL, false, "Sorry. No free money for you."},
        {5, 9000000000LL, 9000000000LL, false, "Sorry. No free money for you."},
    };
    int posted = 0;
    KeyHost.PostLedgerEntry = [&](int category, Money amount) {
        EXPECT_EQ(category, 48);
        Players[1].StudioCash += amount;
        ++posted;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cash);
        CurGame.Difficulty = static_cast<std::int16_t>(c.difficulty);
        Players[1].StudioCash = Money(c.cash);
        Players[1].StartingStudioCash = Money(0);
        if (c.message) test::ExpectMessage(AnsOk);
        HandleMainKeys(KeyF3);
        EXPECT_EQ(Players[1].StudioCash, Money(c.after));
        EXPECT_EQ(Players[1].StartingStudioCash, c.granted ? billion : Money(0));
        if (c.message) {
            EXPECT_EQ(test::ShownMessages().back().text, c.message);
        }
    }
    EXPECT_EQ(posted, 2);
}

// Regression: Escape with nothing up to close was reported as a command run, and lifted End
// Turn's wait as if the person had done something.
TEST_F(KeyCommands, EscapeWithNothingOpenDoesNothing) {
    EXPECT_FALSE(HandleMainKeys(KeyEscape)) << "nothing acted";
    EXPECT_EQ(BeepCount, 0);
    EXPECT_EQ(EscapePressed, -1);
    HandleMainKeys(KeyF12);
    EXPECT_EQ(EscapePressed, 0);  // every release starts by clearing it
}

// The assistant's page says "Press Escape or Space, or click Close, to close.", but Escape did
// nothing once a click on the main window had taken the keys from it: it closes the page there
// too, after what the main window's own ladder closes. A question waiting is not closed.
TEST_F(KeyCommands, EscapeOverTheMainWindowClosesTheAssistantsPage) {
    AsstForm.Visible = true;
    AsstForm.Modal = false;
    AsstMode = -1;
    AsstModal = 0;
    EXPECT_TRUE(HandleMainKeys(KeyEscape));
    EXPECT_FALSE(AsstForm.Visible);
    EXPECT_FALSE(HandleMainKeys(KeyEscape)) << "nothing more to close";

    AsstForm.Visible = true;
    AsstForm.Modal = true;  // a question: its answers, not Escape, close it
    EXPECT_FALSE(HandleMainKeys(KeyEscape));
    EXPECT_TRUE(AsstForm.Visible);
    AsstForm.Visible = false;
    AsstForm.Modal = false;
}

TEST_F(KeyCommands, EscapeOnTheTestScreeningAndScheduleScreens) {
    CurScreen = 118;
    EXPECT_FALSE(HandleMainKeys(KeyEscape)) << "only the bell";
    EXPECT_EQ(CurItem, 91);
    EXPECT_EQ(BeepCount, 1);

    CurItem = 0;
    ShowPopUp();
    HandleMainKeys(KeyEscape);
    EXPECT_EQ(CurItem, 0);  // a pop-up over the page: only the beep
    EXPECT_EQ(BeepCount, 2);
    EXPECT_TRUE(WindowBoxes().PopBack.Visible());

    int redraws = 0;
    KeyHost.DrawProductionSchedule = [&] { ++redraws; };
    CurScreen = 117;
    EXPECT_TRUE(HandleMainKeys(KeyEscape)) << "the pop-up closed";
    EXPECT_FALSE(WindowBoxes().PopBack.Visible());
    HandleMainKeys(KeyEscape);  // also with no pop-up open
    EXPECT_EQ(redraws, 2);
}

// A pop-up of the main menu (the game options, the tutorials), closed by Escape, by its close
// strip or by a choice, leaves the menu bar shut when no game runs: its entries opened, and End
// Turn played a month on a game whose files were not open, ending the program with the error
// report. In a game the menu bar comes back.
TEST_F(KeyCommands, APopUpClosedWithNoGameLeavesTheMenuBarShut) {
    const struct {
        const char* how;
        void (*close)();
    } roads[] = {
        {"Escape", [] { HandleMainKeys(KeyEscape); }},
        {"the close strip", [] { PopBackMouseDown(1, 150, 5); }},
        {"a choice", [] { ApplyPopUpChoice(); }},
    };
    for (const bool game : {false, true}) {
        for (const auto& road : roads) {
            SCOPED_TRACE(std::string(road.how) + (game ? " in a game" : " with no game"));
            CurGame.GameRunning = game;
            CurScreen = 1;
            ShowPopUp();
            PopUpKind = 46;  // information: nothing to apply
            CurGame.MenuBarReady = Flag::False;
            road.close();
            EXPECT_EQ(CurGame.MenuBarReady.isSet(), game);
            WindowBoxes().PopBack.SetVisible(false);
        }
    }
}

TEST_F(KeyCommands, EscapeClosesAPopUpWithoutApplyingIt) {
    int applied = 0, dealRedraws = 0;
    Hooks.ApplyPopUpChoice = [&] { ++applied; };
    Hooks.DrawProductionDealScreen = [&] { ++dealRedraws; };
    CurGame.MenuBarReady = Flag::False;
    CurGame.ListReady = Flag::False;
    CurScreen = 105;
    ShowPopUp();
    HandleMainKeys(KeyEscape);
    EXPECT_FALSE(WindowBoxes().PopBack.Visible());
    EXPECT_EQ(PopUpKind, 0);
    EXPECT_EQ(PopUpValue, 0);
    EXPECT_EQ(CurGame.MenuBarReady.get(), -1);
    EXPECT_EQ(dealRedraws, 1);

    int agentPictures = 0, talList = 0;
    InNegotiation[1] = -1;
    Hooks.LoadAgentPicture = [&] { ++agentPictures; };
    Hooks.ShowTalList = [&] { ++talList; };
    WindowBoxes().ProjList.SetVisible(true);
    CurScreen = 18;
    ShowPopUp();
    HandleMainKeys(KeyEscape);
    EXPECT_FALSE(WindowBoxes().PopBack.Visible());
    EXPECT_EQ(CurGame.ListReady.get(), -1);  // the project list shows and mb(3) does not
    EXPECT_EQ(agentPictures, 1);
    EXPECT_EQ(SpriteX, 5);
    EXPECT_EQ(SpriteY, 115);
    EXPECT_EQ(SpriteW, 300);
    EXPECT_EQ(talList, 1);
    EXPECT_EQ(applied, 0);
}

// Escape went back to role 1 whatever role was cast: the role came from an entry nothing filled.
TEST_F(KeyCommands, EscapeFromTheCastingPanelsReturnsToCastingOnTheSameRole) {
    int opened = 0;
    KeyHost.OpenCastingScreen = [&] { ++opened; };
    CurRole = 4;
    // panel shown, in discovery, in negotiation, sequel lock cleared, the lock Discover New
    // Talent opened with, the slot of the project in hand (0: none), casting opened
    struct Case {
        bool discover, negotiation, lockCleared;
        std::int16_t openedWith = 0;
        std::int16_t slot = 1;
        bool casting = true;
    } cases[] = {{true, false, true},
                 {false, true, true},
                 {false, false, false},
                 // Fault: Escape from Discover cleared a lock the role held before it opened.
                 {true, false, false, -1},
                 // Fault: another panel (the wealth map's offer) with no project in hand opened
                 // the casting screen for nothing, which ended the program.
                 {false, false, false, 0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.discover * 2 + c.negotiation + 4 * c.openedWith + 8 * c.slot);
        CurScreen = 3;
        Mb(1).SetVisible(true);
        InDiscover = c.discover ? -1 : 0;
        InNegotiation[1] = c.negotiation ? -1 : 0;
        DiscoverSavedSequelLock = c.openedWith;
        CurProject.ProjectIdx = c.slot;
        CurProject.RoleDiscovered[4] = -1;
        ActivePanel = 1;
        ActionCode = 0;
        opened = 0;
        HandleMainKeys(KeyEscape);
        EXPECT_FALSE(Mb(1).Visible());
        EXPECT_EQ(ActivePanel, 0);
        EXPECT_EQ(opened, c.casting ? 1 : 0);
        EXPECT_EQ(ActionCode, c.casting ? 4 : 0);
        EXPECT_EQ(InDiscover, 0);
        // Fault: any panel on mb(1) (the wealth map's offer) cleared the lock.
        EXPECT_EQ(CurProject.RoleDiscovered[4].get(), c.lockCleared ? 0 : -1);
    }
}

TEST_F(KeyCommands, EscapeFromTheGameOverPanelTheAgendaAndTheWriterPanel) {
    int reenabled = 0, opened = 0, development = 0;
    KeyHost.ReEnableMainPanels = [&] { ++reenabled; };
    KeyHost.OpenCastingScreen = [&] { ++opened; };
    KeyHost.DrawDevelopmentSheet = [&] { ++development; };

    GameOverNewsDone = -1;
    Mb(1).SetVisible(true);
    ActivePanel = 1;
    HandleMainKeys(KeyEscape);
    EXPECT_EQ(GameOverNewsDone, 0);
    EXPECT_EQ(ActivePanel, 0);
    EXPECT_EQ(reenabled, 1);

    CurScreen = 101;  // the agenda: the panel only closes
    Mb(1).SetVisible(true);
    HandleMainKeys(KeyEscape);
    EXPECT_FALSE(Mb(1).Visible());
    EXPECT_EQ(opened, 0);

    CurScreen = 3;
    CurPage = 3;
    Mb(2).SetVisible(true);
    CurGame.SchedulePageFlag = Flag::False;
    HandleMainKeys(KeyEscape);
    EXPECT_FALSE(Mb(2).Visible());
    EXPECT_EQ(CurGame.SchedulePageFlag.get(), -1);
    EXPECT_EQ(development, 1);
}

TEST_F(KeyCommands, DeveloperKeysActOnlyWhenTheDataFolderSwitchesThemOn) {
    std::vector<int> keys;
    KeyHost.DeveloperKey = [&](int key) { keys.push_back(key); };
    HandleMainKeys(KeyF6);
    EXPECT_TRUE(keys.empty());
    test::WriteDataFile("MstFiles/developer.ini", "DeveloperMode=0\r\n");
    HandleMainKeys(KeyF7);
    EXPECT_TRUE(keys.empty());
    test::WriteDataFile("MstFiles/developer.ini", "# aids\r\n developermode = 1 \r\n");
    for (int key : {KeyF4, KeyF6, KeyF7, KeyF8, KeyF11, KeyF12}) HandleMainKeys(key);
    EXPECT_EQ(keys, (std::vector<int>{KeyF4, KeyF6, KeyF7, KeyF8, KeyF11}));
}

TEST_F(KeyCommands, TheInputGateRefusesKeysWithABeep) {
    KeyHost.InputAllowed = [] { return false; };
    HandleMainKeys(KeyF1);  // no message
    EXPECT_EQ(BeepCount, 1);
}

}  // namespace
}  // namespace velmora
