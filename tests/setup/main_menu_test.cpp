// The main menu panel (its items, layout and clicks) and the main-menu and file sets of tabs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../app/main_window_fixture.h"
#include "app/main_menu_actions.h"
#include "app/main_window_setup.h"
#include "assistant/manual_window.h"
#include "core/error_trace.h"
#include "core/history_files.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "devtools/soak_driver.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/menu_bar.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "platform/mouse_pointer.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "platform/system.h"
#include "schedules/work_schedule.h"
#include "setup/advanced_game_options.h"
#include "setup/game_start.h"
#include "setup/main_menu.h"
#include "setup/saved_games.h"
#include "setup/screen_size_entry.h"
#include "studio_one_road.h"
#include "support/item_clicks.h"
#include "turn/game_over.h"
#include "turn/turn_engine.h"
#include "ui/player_wait.h"
#include "ui/popup_panel.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"
#include "ui/text_entry_form.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

std::map<int, std::string> MenuTexts() {
    std::map<int, std::string> t = test::MainWindowTexts();
    const std::map<int, std::string> own = {
        {1771, "Start A New Game"},       {1772, "Load A Saved Game"},
        {1773, "Read The Manual"},        {1774, "Edit Your Love Interest's Lines"},
        {1775, "Image Manager"},          {1778, "Customize Names"},
        {1779, "Talent Database Editor"}, {1780, "Story Source Database Editor"},
        {1781, "My Own Idea Databases"},  {1864, "Return To Game"}};
    for (const auto& [n, text] : own) t[n] = text;
    return t;
}

// What the main menu asked of the window's input switch.
std::vector<bool>& MainMenuEnableCalls() {
    static std::vector<bool> calls;
    return calls;
}

// The main window's boxes and labels with the menu's texts and pictures; the routers' tab
// choice goes to the main menu's own sets, as the tab router sends screens 0 and 1.
struct MainMenuTest : test::MainWindowFixture {
    int gameOptionsDrawn = 0;

    void SetUp() override {
        MainWindowFixture::SetUp();
        test::WriteDataFile("MstFiles/gamedict.dat", test::DictionaryBytes(MenuTexts(), 2200));
        OpenGameDict();
        LoadDictMarks();
        test::WriteSkinPictures();
        AppTitle = "Velmora";
        SetUpMainWindow();
        CurGame.ItemColorYellow = RGB(234, 234, 0);
        CurGame.ItemColorWhite = RGB(255, 255, 255);
        CurGame.ItemColorGreen = RGB(0, 230, 0);
        CurGame.SchedulePageFlag = true;  // the main panel takes presses
        CurPage = 1;                      // tab 1 of the main-menu set
        Hooks.DrawGameOptionsPanel = [this] { ++gameOptionsDrawn; };
    }

    // A press and release in the middle of item k's row.
    void Click(int k) {
        test::ClickItemRow(k);
    }
};

TEST_F(MainMenuTest, TheStandingMenuGivesTheWindowItsInputAndTheArrowBack) {
    Hooks.EnableMainWindow = [](bool on) { MainMenuEnableCalls().push_back(on); };
    SetMousePointer(PointerShape::Hourglass);
    ShowMainMenuPanel();
    Hooks.EnableMainWindow = nullptr;
    ASSERT_FALSE(MainMenuEnableCalls().empty());
    EXPECT_TRUE(MainMenuEnableCalls().back());
    EXPECT_EQ(MousePointer(), PointerShape::Arrow);
}

TEST_F(MainMenuTest, ItemTableButtonsHintsAndBlanks) {
    ManualUp = 0;
    ShowMainMenuPanel();
    EXPECT_EQ(CurScreen, 1);
    // item, caption, button, help record (0 none)
    struct Case {
        int item;
        const char* caption;
        int button;
        int help;
    };
    const Case cases[] = {
        {3, "Start A New Game", 23, 0},
        {5, "Load A Saved Game", 23, 0},
        {8, "Read The Manual", 23, 509},
        {10, "Edit Your Love Interest's Lines", 23, 510},
        {12, "Velmora All-Time", 23, 511},
        {14, "Image Manager", 23, 512},
        {19, "Customize Names", 23, 514},
        {21, "Talent Database Editor", 23, 515},
        {23, "Story Source Database Editor", 23, 516},
        {25, "My Own Idea Databases", 23, 517},
        {27, "Velmora SBG", 23, 518},
        {29, "Velmora", -1, 0},
        {30, "Velmora Data Folder", 23, 0},
        {31, "Load A Tutorial", 18, 0},
        {33, "", -1, 0},
        {37, "Velmora", -1, 0},
        {47, "you understand the game.", -1, 134},
        {49, "ENTER Screen Size", -1, 0},
        {52, "Use Full Screen", 23, 0},
        {1, "", -1, 0},
        {28, "", -1, 0},
        {50, "", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const ScreenItem& it = ScreenItems[c.item];
        EXPECT_EQ(ItemText(it.Caption1), c.caption);
        EXPECT_EQ(it.Sprite1Type, c.button);
        EXPECT_EQ(it.Inactive, c.button < 0 ? -1 : 0);
        EXPECT_EQ(it.HasHelp, c.help ? -1 : 0);
        if (c.help) {
            EXPECT_EQ(it.HelpNo, c.help);
        }
    }
    // Hint lines and the title are centred across the column in their colours.
    EXPECT_EQ(ScreenItems[29].Heading, -1);
    EXPECT_EQ(ScreenItems[29].Caption1Colour, CurGame.ItemColorGreen);
    EXPECT_EQ(ScreenItems[36].Caption1Colour, CurGame.ItemColorWhite);
    EXPECT_EQ(ScreenItems[3].Caption1Colour, CurGame.ItemColorYellow);
    EXPECT_EQ(ScreenItems[3].Heading, 0);
    // Rows lie where their columns put them: item 3 is row 3 of column 1, item 31 row 3 of 2.
    EXPECT_EQ(ScreenItems[3].RowBox.Top, ScreenLayout.ColTop[1] + 2 * LineHeight);
    EXPECT_EQ(ScreenItems[31].RowBox.Left, ScreenLayout.ColLeft[2]);
    EXPECT_EQ(ScreenItems[31].RowBox.Top, 2 * LineHeight);
}

TEST_F(MainMenuTest, ColumnLayoutByWindowWidth) {
    // width, column 1: left right help caption button value; column 2: left right caption
    // value
    struct Case {
        int width;
        int l1, r1, capR1, btnR1, valR1;
        int l2, r2, capR2, valR2;
    };
    const Case cases[] = {
        {1024, 256, 768, 512, 532, 768, 768, 1000, 934, 1004},
        {1000, 250, 750, 500, 520, 750, 760, 976, 918, 988},
        {1280, 320, 960, 640, 660, 960, 960, 1256, 1158, 1228},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        ScrWidth = static_cast<std::int16_t>(c.width);
        ShowMainMenuPanel();
        const ScreenLayoutRec& L = ScreenLayout;
        EXPECT_EQ(L.ColumnCount, 2);
        EXPECT_EQ(L.ColRows[1], 28);
        EXPECT_EQ(L.ColRows[2], 24);
        EXPECT_EQ(L.ColLeft[1], c.l1);
        EXPECT_EQ(L.ColRight[1], c.r1);
        EXPECT_EQ(L.HelpRight[1], c.l1 + 20);
        EXPECT_EQ(L.Cap1Right[1], c.capR1);
        EXPECT_EQ(L.Sprite1End[1], c.btnR1);
        EXPECT_EQ(L.ValueRight[1], c.valR1);
        EXPECT_EQ(L.ColTop[1], 3 * LineHeight);
        EXPECT_EQ(L.ColLeft[2], c.l2);
        EXPECT_EQ(L.ColRight[2], c.r2);
        EXPECT_EQ(L.Cap1Right[2], c.capR2);
        EXPECT_EQ(L.ValueRight[2], c.valR2);
        EXPECT_EQ(L.ColBottom[2], 12 * LineHeight);
    }
}

TEST_F(MainMenuTest, CaptionAreaOfColumnOneNeverBelow180) {
    ColumnMargin = 200;
    ShowMainMenuPanel();
    EXPECT_EQ(ScreenLayout.Cap1Right[1] - ScreenLayout.Cap1Left[1], 180);
    EXPECT_EQ(ScreenLayout.ValueRight[1] - ScreenLayout.ValueLeft[1], 180);
    ColumnMargin = 20;
}

TEST_F(MainMenuTest, HistoryItemHiddenWhileTheMovieListHoldsOnlyTheStartRecord) {
    // QVRg.dat with one empty record: no history item, and its row is inert.
    test::WriteDataFile("MstFiles/QVRg.dat", std::string(235, '\0'));
    ShowMainMenuPanel();
    EXPECT_EQ(ItemText(ScreenItems[12].Caption1), "");
    EXPECT_EQ(ScreenItems[12].Sprite1Type, -1);
    EXPECT_EQ(ScreenItems[12].HasHelp, 0);
    EXPECT_EQ(ScreenItems[12].Inactive, -1);
    // Once a movie is recorded the item is back.
    test::WriteDataFile("MstFiles/QVRg.dat", std::string(470, '\x01'));
    ShowMainMenuPanel();
    EXPECT_EQ(ItemText(ScreenItems[12].Caption1), "Velmora All-Time");
}

TEST_F(MainMenuTest, ExitTutorialRowFollowsManualUp) {
    ManualUp = -1;
    ShowMainMenuPanel();
    EXPECT_EQ(ItemText(ScreenItems[33].Caption1), "Exit The Tutorial");
    Click(33);
    EXPECT_EQ(ManualUp, 0);
    EXPECT_EQ(ItemText(ScreenItems[33].Caption1), "");
    EXPECT_EQ(ScreenItems[33].Inactive, -1);
    // The blank row takes no click.
    Click(33);
    EXPECT_EQ(CurItem, 0);
}

// The red book stays off the menu bar while a tutorial is in progress, its window closed or
// not, and "Exit The Tutorial" brings it back.
TEST_F(MainMenuTest, ExitTheTutorialBringsTheRedBookBack) {
    CurGame.GameRunning = true;
    MenuItems(19).Enabled = -1;
    ScratchCyA = Money(1);
    ShowTutorialPage();
    CloseQVmanual();  // the tutorial window's Close
    EXPECT_EQ(MenuItems(19).Enabled, 0);
    EXPECT_FALSE(MenuBarText(19).Enabled);
    ShowMainMenuPanel();
    ASSERT_EQ(ItemText(ScreenItems[33].Caption1), "Exit The Tutorial");
    Click(33);
    EXPECT_EQ(ManualUp, 0);
    EXPECT_EQ(MenuItems(19).Enabled, -1);
    EXPECT_TRUE(MenuBarText(19).Enabled) << "the bar is redrawn with the book";
}

TEST_F(MainMenuTest, ItemsBeyondTheColumnsAreNeverHit) {
    ShowMainMenuPanel();
    // The top-left corner lies in no column; nothing there may be pressed.
    PanelMouseDown(0, 1, 0, 0);
    EXPECT_EQ(CurItem, 0);
    for (int k = 53; k <= kScreenItemCount; ++k) EXPECT_NE(ScreenItems[k].IsShown, -1) << k;
}

TEST_F(MainMenuTest, HelpButtonOfTheLastHintShowsHelpAndActivatesNothing) {
    std::vector<int> shown;
    Hooks.ShowAsstHelp = [&](int n) { shown.push_back(n); };
    ShowMainMenuPanel();
    const ScreenItem& hint = ScreenItems[47];
    const int x = hint.HelpBox.Left + 2, y = hint.HelpBox.Top + 2;
    PanelMouseDown(0, 1, x, y);
    PanelMouseUp(0, 1, x, y);
    EXPECT_EQ(shown, std::vector<int>{134});
    EXPECT_TRUE(forceText[0].Visible);  // MainMenuClick never ran
    // Elsewhere on the row nothing happens.
    Click(47);
    EXPECT_EQ(CurItem, 0);
    EXPECT_TRUE(forceText[0].Visible);
}

TEST_F(MainMenuTest, ScreenSizeBoxesPlacedUnderColumnTwo) {
    ScrWidth = 1024;
    ScrHeight = 768;
    ShowMainMenuPanel();
    const ForceTextBox& w = forceText[0];
    const ForceTextBox& h = forceText[1];
    EXPECT_TRUE(w.Visible);
    EXPECT_TRUE(h.Visible);
    EXPECT_EQ(w.Text, "1024");
    EXPECT_EQ(h.Text, "768");
    EXPECT_EQ(w.Left + w.Width, 768 + (1000 - 768) / 2);
    EXPECT_EQ(h.Left, w.Left + w.Width + 10);
    EXPECT_EQ(w.Top, Panel(0)->Top() + 21 * LineHeight);
    EXPECT_TRUE(aSpeechVisible[0]);
    EXPECT_EQ(aSpeechCaption[0], "Reset Screen Resolution");
}

// After the data-folder window the size boxes came back in the middle of the window, over
// column 1's "Customize Names".
TEST_F(MainMenuTest, ScreenSizeBoxesShownAgainStandWhereThePanelPutThem) {
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
        ScrWidth = width;
        ScrHeight = height;
        ShowMainMenuPanel();
        const ForceTextBox placed[2] = {forceText[0], forceText[1]};
        EXPECT_GE(placed[0].Left, ScreenLayout.ColLeft[2]) << "clear of column 1";
        int folderWindows = 0;
        Hooks.ShowPathForm = [&] { ++folderWindows; };
        // The data-folder item leaves them standing beside its window; the size entry's own
        // showing puts them back where they were.
        const std::function<void()> showings[] = {[this] { Click(30); }, [] {
                                                      ShowScreenSizeBoxes(false);
                                                      ShowScreenSizeBoxes(true);
                                                  }};
        for (const auto& showAgain : showings) {
            showAgain();
            for (int n = 0; n < 2; ++n) {
                EXPECT_TRUE(forceText[n].Visible) << width;
                EXPECT_EQ(forceText[n].Left, placed[n].Left) << width;
                EXPECT_EQ(forceText[n].Top, placed[n].Top) << width;
            }
        }
        EXPECT_EQ(folderWindows, 1);
    }
}

TEST_F(MainMenuTest, UseFullScreenStoresTheMonitorSizeAndKeepsTheBoxesHidden) {
    SetMonitorSizeOverride(ScreenSize{1600, 900});
    ShowMainMenuPanel();
    test::ExpectMessage(AnsOk);
    Click(52);
    SetMonitorSizeOverride(ScreenSize{1024, 768});
    EXPECT_EQ(CurGame.ForcedWidth.get(), 1600);
    EXPECT_EQ(CurGame.ForcedHeight.get(), 900.0f);
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text,
              "You will have to re-start Velmora to use the new screen size.");
    EXPECT_EQ(test::ShownMessages()[0].icon(), MbInformation);
    EXPECT_FALSE(forceText[0].Visible);
    EXPECT_FALSE(forceText[1].Visible);
    EXPECT_FALSE(aSpeechVisible[0]);
    // The game master file holds the forced size.
    GameRec stored;
    ReadGameRecFile("\\MstFiles\\game.mst", stored);
    EXPECT_EQ(stored.ForcedWidth.get(), 1600);
}

TEST_F(MainMenuTest, NewGameMakesStudioOneHumanAndOpensTheGameOptions) {
    for (int s = 1; s <= 10; ++s) CurGame.HumanFlags[s] = Flag::True;
    CurGame.EmailGame = Flag::True;
    CurScreen = 1;  // the caller's part
    ShowMainMenuItems();
    gameOptionsDrawn = 0;
    Click(3);
    EXPECT_EQ(CurGame.HumanFlags[1].get(), -1);
    for (int s = 2; s <= 10; ++s) EXPECT_EQ(CurGame.HumanFlags[s].get(), 0) << s;
    EXPECT_EQ(CurGame.EmailGame.get(), 0);
    EXPECT_EQ(CurPage, 2);
    EXPECT_EQ(gameOptionsDrawn, 1);
    EXPECT_TRUE(SubMenuText(2).Visible);
}

TEST_F(MainMenuTest, LoadItemWithNoGameChosenClearsItsRegisters) {
    ShowMainMenuPanel();
    UserChoice = 17;
    Click(5);
    EXPECT_EQ(UserChoice, 0);
    EXPECT_EQ(WorkText, "");
    EXPECT_EQ(CurGame.EmailGame.get(), 0);
}

TEST_F(MainMenuTest, EditorItemsSetTheirScreenCodes) {
    // item, CurScreen after the click
    const std::pair<int, int> cases[] = {{23, 104}, {25, 107}};
    for (const auto& [item, screen] : cases) {
        ShowMainMenuPanel();
        Click(item);
        EXPECT_EQ(CurScreen, screen) << item;
    }
}

TEST_F(MainMenuTest, TutorialChooserListsTheFourTopicsAndOpensTheChosenPage) {
    ShowMainMenuPanel();
    Click(31);
    EXPECT_EQ(PopUpKind, 89);
    ASSERT_EQ(PopUpItems.Count(), 4);  // the pop-up kinds' list of the four topics
    EXPECT_EQ(ItemText(PopUpItems[1].EntryText), "Making Your First Movie");
    EXPECT_EQ(ItemText(PopUpItems[4].EntryText), "Writing A Screenplay");
    EXPECT_EQ(PopUpItems[3].EntryValue, 3);
    PopUpValue = 3;
    Hooks.ApplyPopUpChoice();
    EXPECT_EQ(ManualUp, -1);
    EXPECT_EQ(ScratchCyA, Money());
    EXPECT_EQ(CurScreen, 1);
    EXPECT_EQ(ItemText(ScreenItems[33].Caption1), "Exit The Tutorial");
    EXPECT_FALSE(CurGame.MenuBarReady.isSet()) << "no game: the menu bar stays shut";
}

TEST_F(MainMenuTest, TabsLeftByThePanelWithAndWithoutAGame) {
    CurGame.GameRunning = false;
    CurScreen = 1;  // the caller's part
    ShowMainMenuItems();
    for (int tab = 1; tab <= 7; ++tab)
        EXPECT_EQ(SubMenuText(tab).Visible, tab == 1 || tab == 7) << tab;
    EXPECT_EQ(CurPage, 1);
    EXPECT_EQ(CurScreen, 1);

    CurGame.GameRunning = true;
    ShowMainMenuPanel();
    EXPECT_FALSE(SubMenuText(1).Visible);
}

TEST_F(MainMenuTest, MainMenuSetWhileAGameRuns) {
    CurGame.GameRunning = true;
    CurScreen = 1;  // the caller's part
    ShowMainMenuItems();
    EXPECT_FALSE(SubMenuText(1).Visible);
    EXPECT_FALSE(SubMenuText(7).Visible);
    for (int tab = 2; tab <= 6; ++tab) EXPECT_TRUE(SubMenuText(tab).Visible) << tab;
    EXPECT_EQ(SubMenuText(5).Caption, "RETURN TO GAME");
    EXPECT_EQ(gameOptionsDrawn, 1);
    EXPECT_EQ(CurPage, 2);
    EXPECT_EQ(CurScreen, 1);
}

TEST_F(MainMenuTest, FileSetShowsSixTabsWithoutChoosing) {
    CurPage = 9;
    ShowFileSubMenu();
    EXPECT_EQ(CurScreen, 0);
    EXPECT_EQ(CurPage, 9);  // nothing chosen
    for (int tab = 1; tab <= 6; ++tab) {
        EXPECT_TRUE(SubMenuText(tab).Visible) << tab;
        EXPECT_TRUE(SubMenuText(tab).Enabled) << tab;
    }
    EXPECT_EQ(SubMenuText(6).Caption, "Exit Velmora...");
    EXPECT_EQ(SubMenuText(6).ForeColor, CurGame.HiliteColor);
}

// Regression: choosing any tab of the file set switched its tab 6 ("Exit Velmora...") off.
TEST_F(MainMenuTest, FileSetExitStaysUsableAfterAnyChoice) {
    ShowFileSubMenu();
    for (int tab : {2, 5, 1}) {
        SelectSubMenuItem(tab);
        EXPECT_TRUE(SubMenuText(6).Enabled) << tab;
    }
    test::ExpectMessage(AnsNo);
    SelectSubMenuItem(6);
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text, "Are you sure you want to quit Velmora?");
    EXPECT_TRUE(SubMenuText(6).Enabled);
    EXPECT_EQ(CurScreen, 0);
}

TEST_F(MainMenuTest, FileSetQuitQuestion) {
    ShowFileSubMenu();
    test::ExpectMessage(AnsNo);
    CurPage = 6;
    FileMenuClick();
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    const MessageRequest& m = test::ShownMessages()[0];
    EXPECT_EQ(m.text, "Are you sure you want to quit Velmora?");
    EXPECT_EQ(m.buttons(), MbYesNo);
    EXPECT_EQ(m.icon(), MbQuestion);
    EXPECT_EQ(m.defaultButton(), MbDefaultButton2);
    EXPECT_EQ(CurScreen, 0);

    test::ExpectMessage(AnsYes);
    EXPECT_THROW(FileMenuClick(), ProgramEnded);
}

TEST_F(MainMenuTest, FileSaveWithoutAGameOnlyResetsTheWorkBankFlag) {
    CurGame.GameRunning = false;
    ShowFileSubMenu();
    WorkBankLoaded = 3;
    UserChoice = 5;
    CurPage = 1;
    FileMenuClick();
    EXPECT_EQ(WorkBankLoaded, 0);
    EXPECT_EQ(UserChoice, 5);
    EXPECT_EQ(CurScreen, 0);
}

TEST_F(MainMenuTest, BackToTheGameLeavesNoScreen) {
    CurGame.GameRunning = true;
    ShowFileSubMenu();
    UserChoice = 9;
    CurPage = 3;
    FileMenuClick();
    EXPECT_EQ(CurScreen, -1);
    EXPECT_EQ(UserChoice, 0);
    EXPECT_FALSE(WindowBoxes().SubMenu.Visible());
}

TEST_F(MainMenuTest, QuitToMainMenuDropsTheGameAndEndsOnThePanel) {
    CurGame.GameRunning = true;
    CurGame.AutoSave = true;
    CurGame.SlotName = "SG004";
    test::WriteDataFile("SavedGames/SG000/game.dat", "live");
    WriteGameMaster();
    WritePlayerMaster();
    Players[1].StudioName = "Changed In Play";
    ShowFileSubMenu();
    CurPage = 4;
    // The studio's name changed since the game was started: the quit asks before it drops it.
    test::ExpectMessage(AnsYes);
    FileMenuClick();
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_NE(test::ShownMessages()[0].text.find("(SG004) will be lost."), std::string::npos);
    EXPECT_FALSE(CurGame.GameRunning.isSet());
    EXPECT_FALSE(CurGame.AutoSave.isSet());
    EXPECT_EQ(CurGame.SlotName.trimmed(), "SG000");
    EXPECT_FALSE(CurGame.MenuBarReady.isSet());
    EXPECT_EQ(CurScreen, 1);
    EXPECT_EQ(ItemText(ScreenItems[3].Caption1), "Start A New Game");
    EXPECT_TRUE(SubMenuText(1).Visible);
    EXPECT_TRUE(SubMenuText(7).Visible);
    EXPECT_FALSE(SubMenuText(2).Visible);
    EXPECT_NE(Players[1].StudioName.trimmed(), "Changed In Play");
    EXPECT_FALSE(FileExists(DataPath + "\\SavedGames\\SG000\\game.dat"));
}

// The options a game is played with, as a record of the few that tell one set from another.
struct MenuOptions {
    int ageing, pitches, tier, studios, difficulty, human2;
    std::string skin, font1, font2;
    bool operator==(const MenuOptions&) const = default;
};

MenuOptions MenuOptionsOf(const GameRec& g) {
    return {g.AgeingYears,
            g.PitchMeetingsOn.get(),
            g.DefaultTierCounts(1, 1),
            g.NumStudios,
            g.Difficulty,
            g.HumanFlags[2].get(),
            g.SkinBGFile.trimmed(),
            Players[1].StyleFontName.trimmed(),
            Players[2].StyleFontName.trimmed()};
}

std::ostream& operator<<(std::ostream& os, const MenuOptions& o) {
    return os << "ageing " << o.ageing << ", pitches " << o.pitches << ", tier " << o.tier
              << ", studios " << o.studios << ", difficulty " << o.difficulty << ", studio 2 "
              << o.human2 << ", skin " << o.skin << ", fonts " << o.font1 << "/" << o.font2;
}

// Sets a game's options, as the options pages set them.
void SetMenuOptions(const MenuOptions& o) {
    GameRec& g = CurGame;
    g.AgeingYears = static_cast<std::uint8_t>(o.ageing);
    g.PitchMeetingsOn = o.pitches == -1;
    g.DefaultTierCounts(1, 1) = static_cast<std::int16_t>(o.tier);
    g.NumStudios = static_cast<std::uint8_t>(o.studios);
    g.Difficulty = static_cast<std::int16_t>(o.difficulty);
    for (int s = 1; s <= 10; ++s) g.HumanFlags[s] = s == 1 || (s == 2 && o.human2 == -1);
    g.SkinBGFile = o.skin;
    // The own ideas of the people's studios.
    for (int s = 1; s <= 2; ++s) g.OwnIdeaDBFiles[s] = "Westerns.sdb";
    Players[1].StyleFontName = o.font1;
    Players[2].StyleFontName = o.font2;
}

// The master game record as game.mst holds it.
GameRec MasterGameRecord() {
    GameRec rec;
    ReadGameRecFile("\\MstFiles\\game.mst", rec);
    return rec;
}

using PlayersOwnRecords = test::StudioOneRoad;

// Fault pinned: leaving a game kept its options (ageing, pitch meetings, talent tiers) in the
// main menu, which started the next game on them and, at the next look at its option pages, wrote
// them into game.mst as the player's own; a saved game's options and look went the same way, and
// the main menu was drawn in the style of the person whose turn the game was left in.
TEST_F(PlayersOwnRecords, LeavingAGameGivesTheMainMenuThePlayersOwnOptionsBack) {
    // The player's own: what the option pages wrote.
    const MenuOptions own{1, -1, 40, 6, 2, -1, "DefaultGold.jpg", "Verdana", "Arial"};
    // Another game's, in a saved game: another look, the second studio the program's.
    const MenuOptions saved{3, 0, 25, 8, 4, 0, "Blue.bmp", "Courier New", "Verdana"};
    test::WriteDataFile("SourceMyOwnIdeaDB/Westerns.sdb", std::string(2 * 1000, ' '));
    constexpr Colour kBlue = RGB(0, 0, 255);
    test::WriteSolidPicture("PicBG/Blue.bmp", 64, 64, kBlue);
    const auto skinShown = [] { return WindowBoxes().Form1Face.ShownPixel(5, 5); };
    SetMenuOptions(saved);
    StartOrResumeGame();
    CurGame.SlotName = "SG001";
    CurGame.CopyLiveFiles = true;
    ASSERT_TRUE(SaveTheGame());
    ToMainMenu();
    SetMenuOptions(own);
    WriteGameMaster();
    WritePlayerMaster();

    const struct {
        const char* name;
        std::function<void()> start;
    } starts[] = {
        {"a new hot-seat game whose options were changed in play, left in the second turn",
         [] {
             StartOrResumeGame();
             SetPlayerWaitScript(AnswerAsTheDriver);
             EndGameTurn();
             SetPlayerWaitScript(nullptr);
             ASSERT_EQ(CurPlayer, 2);
             // The advanced options a running game lets the person change.
             CurGame.AgeingYears = 2;
             CurGame.PitchMeetingsOn = false;
             CurGame.DefaultTierCounts(1, 1) = 12;
         }},
        {"a saved game of other options and another look, loaded from the main menu",
         [] {
             KeepMenuRecordsBeforeLoad();
             StampSavedGameSlot("SG001");
             StartGame();
         }},
    };
    const struct {
        const char* name;
        std::function<void()> leave;
    } ways[] = {
        {"File > Quit To Main Menu",
         [] {
             if (!PlayLostByLeaving().empty()) test::ExpectMessage(AnsYes);
             CurPage = 4;
             FileMenuClick();
         }},
        {"the game's end: Exit Game",
         [] {
             Hooks.OpenDailyFlixPaper = [] {};
             DeclareGameOver();
             CurItem = 28;
             GameOverScreenClick();
         }},
        {"a write given up for want of disk space",
         [] {
             test::ExpectMessage(AnsOk);
             RunGuardedEntry("Write", [] { throw OperationAbandoned{"Disk full"}; });
         }},
    };
    for (const auto& start : starts) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(start.name) + ", left by " + way.name);
            start.start();
            ASSERT_TRUE(CurGame.GameRunning.isSet());
            ASSERT_NE(MenuOptionsOf(CurGame), own) << "the game plays on other options";
            const bool blue = CurGame.SkinBGFile.trimmed() == "Blue.bmp";
            if (blue) {
                ASSERT_EQ(skinShown(), kBlue) << "the saved game shows its own look";
            }
            way.leave();
            ASSERT_FALSE(CurGame.GameRunning.isSet());
            EXPECT_EQ(MenuOptionsOf(CurGame), own);
            EXPECT_NE(skinShown(), kBlue) << "the main menu shows the player's own look";
            // The main menu is drawn in the first player's own style.
            EXPECT_EQ(CurPlayer, 1);
            ASSERT_NE(Panel(0), nullptr);
            EXPECT_EQ(Panel(0)->Font().name, "Verdana");
            // The option pages the player looks at write the main menu's records: his own.
            velmora::Run(Hooks.DrawGameOptionsPanel);
            DrawAdvancedGameOptions();
            EXPECT_EQ(MenuOptionsOf(MasterGameRecord()), own) << "game.mst";
            // And the next game starts from them.
            StartOrResumeGame();
            EXPECT_EQ(MenuOptionsOf(CurGame), own) << "the next game";
            ToMainMenu();
        }
    }
}

}  // namespace
}  // namespace velmora
