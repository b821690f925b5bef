// The main-menu panel's actions, the checks before a game starts or resumes, the skin pictures
// and hiding the lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/router_fixture.h"
#include "app/main_menu_actions.h"
#include "assistant/assistant_form.h"
#include "assistant/assistant_help.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "gfx/main_window_boxes.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "platform/mouse_pointer.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "support/test_support.h"
#include "ui/project_list_state.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

// Every test starts from a game record that passes all the start checks, so a test has only to
// spoil the one thing it is about. The click and start functions are then run directly, and the
// results are read from the global state, the message lists and the log of hook names in calls.
// Flags in this record use -1 for yes and 0 for no.
struct MainMenuActions : test::RouterFixture {
    void SetUp() override {
        RouterFixture::SetUp();
        // Three studios, studio 1 human, everything chosen and present.
        CurGame.NumStudios = 3;
        CurGame.HumanFlags[1] = -1;
        // All thirteen source types need a name: a blank in a single slot is enough to stop the
        // start, as the unchosen source type case further down shows with slot 9.
        for (int k = 1; k <= 13; ++k) CurGame.SourceDBFiles[k] = "Source" + std::to_string(k);
        CurGame.ActorDBFile = "Actors.tdb";
        CurGame.ActressDBFile = "Actresses.tdb";
        CurGame.ProducerDBFile = "Producers.tdb";
        CurGame.DirectorDBFile = "Directors.tdb";
        for (int j = 1; j <= 3; ++j) {
            PlayerRec& p = Players[j];
            p.FirstName = "Ann";
            // Left empty on purpose, so that the joined full name shows what happens to the blanks
            // around a missing part.
            p.MiddleName = "";
            p.LastName = "Reel" + std::to_string(j);
            p.StudioName = "Studio " + std::to_string(j);
            p.OfficePicture = "office.bmp";
            p.AssistantPicture = "asst.jpg";
            p.LogoPicture = "logo.jpg";
            const std::string db = "MyDB0" + std::to_string(j) + ".sdb";
            CurGame.OwnIdeaDBFiles[j] = db;
            // The start checks want this file to be present. One byte will do, because the tests
            // that start a game pass with it.
            test::WriteDataFile("SourceMyOwnIdeaDB/" + db, "x");
        }
        // Dimmed office pictures are made from this one during a start, so it has to be a real
        // bitmap and not just a name.
        test::WriteSolidPicture("PicOffice/office.bmp", 80, 60, RGB(90, 90, 90));
        // Writing a file here makes sure the folder that receives the dimmed pictures exists.
        test::WriteDataFile("PicDim/keep.txt", "");
        WriteOwnIdeaTexts();
    }
    // Adds the entries used by the missing-database message to the main window's texts. Each of
    // 1831 to 1836 reads as "M" plus its own number, so an expected message shows which entry
    // landed where.
    void WriteOwnIdeaTexts() {
        std::map<int, std::string> t = test::MainWindowTexts();
        t[1422] = "In";
        for (int n = 1831; n <= 1836; ++n) t[n] = "M" + std::to_string(n);
        test::WriteDataFile("MstFiles/gamedict.dat", test::DictionaryBytes(t, 2200));
        // The dictionary is closed and opened again so that lookups go to the file just written
        // and not to one opened earlier.
        CloseAllFiles();
        OpenGameDict();
    }
    // Clears the log first, so the result holds only what this one start attempt ran. The result
    // is a copy, and later calls do not change it.
    std::vector<std::string> Start() {
        calls.clear();
        StartOrResumeGame();
        return calls;
    }
};

TEST_F(MainMenuActions, ANewGameStartsWhenEveryCheckPasses) {
    const std::vector<std::string> ran = Start();
    // Stops the test here on an empty log, since back() on an empty vector is undefined.
    ASSERT_FALSE(ran.empty());
    EXPECT_EQ(ran.back(), "StartGame");
    EXPECT_TRUE(AsstHelpShown.empty());
    EXPECT_EQ(CurScreen, -1);
    EXPECT_EQ(CurPage, -1);
    EXPECT_EQ(CurGame.SingleHuman, -1);
    // First, middle and last name are joined with a blank between each, so "Ann", "" and "Reel2"
    // give two blanks in the middle. trimmed() only takes off the outer padding.
    EXPECT_EQ(CurGame.OwnerFullNames[2].trimmed(), "Ann  Reel2")
        << "the empty middle name's blanks stay";
    EXPECT_EQ(CurGame.StudioNames[3].trimmed(), "Studio 3");
    EXPECT_EQ(MousePointer(), PointerShape::Arrow);
}

TEST_F(MainMenuActions, ResumingARunningGameOpensTheMenuBarAgain) {
    CurGame.GameRunning = -1;
    CurGame.MenuBarReady = 0;
    // The whole log is compared, which also proves that resuming does not run StartGame a second
    // time.
    EXPECT_EQ(Start(), std::vector<std::string>{"SetMenuBarEntry3Flag"});
    EXPECT_EQ(CurGame.MenuBarReady, -1);
    EXPECT_TRUE(WindowBoxes().MenuBar.Visible());
}

TEST_F(MainMenuActions, EachFailedCheckStopsOnThePageThatMendsIt) {
    struct Case {
        const char* what;
        // A lambda without captures converts to this plain function pointer; the cases can do
        // without captures because CurGame and Players are globals.
        void (*spoil)();
        // Help numbers in the order the assistant shows them.
        std::vector<int> help;
        int page;
    };
    const Case cases[] = {
        {"no human studio", [] { CurGame.HumanFlags[1] = 0; }, {67}, 2},
        {"a source type unchosen", [] { CurGame.SourceDBFiles[9] = " "; }, {55}, 2},
        {"a talent kind unchosen", [] { CurGame.DirectorDBFile = ""; }, {56}, 2},
        {"both",
         [] {
             // Two missing source types still give a single 55, and the talent check runs after it
             // and adds 56. So one kind of gap is reported once, and these two checks do not cut
             // each other short.
             CurGame.SourceDBFiles[1] = "";
             CurGame.SourceDBFiles[2] = "";
             CurGame.ActressDBFile = "";
         },
         {55, 56},
         2},
        {"no office picture", [] { Players[1].OfficePicture = ""; }, {6}, 3},
        {"no assistant picture", [] { Players[1].AssistantPicture = " "; }, {6}, 3},
        {"no logo", [] { Players[1].LogoPicture = ""; }, {7}, 3},
    };
    // Copies of the good state, put back before each case. Otherwise the first case's missing
    // human would still be there in all the later ones.
    const GameRec game = CurGame;
    const auto players = Players;
    for (const Case& c : cases) {
        CurGame = game;
        Players = players;
        AsstHelpShown.clear();
        // Zeroed so that the 1 expected by the page 3 cases must come from this run.
        StatusTalentId = 0;
        // A successful start sets CurScreen to -1, so a value still at 1 afterwards shows that the
        // start was stopped.
        CurScreen = 1;
        c.spoil();
        Start();
        EXPECT_EQ(AsstHelpShown, c.help) << c.what;
        EXPECT_EQ(CurPage, c.page) << c.what;
        EXPECT_EQ(CurScreen, 1) << c.what << ": the game did not start";
        // The picture cases all spoil studio 1, and that studio must be the one selected when page
        // 3 opens.
        if (c.page == 3) {
            EXPECT_EQ(StatusTalentId, 1) << c.what;
        }
    }
}

TEST_F(MainMenuActions, OnlyTheHumanStudiosAreCheckedAndDimmed) {
    CurGame.HumanFlags[1] = 0;
    CurGame.HumanFlags[2] = -1;
    Players[1].LogoPicture = "";  // a computer studio's gaps do not matter
    // Studio 3 is not human at this point, so its missing database must not stop the start either.
    DeleteFile("\\SourceMyOwnIdeaDB\\MyDB03.sdb");
    Start();
    EXPECT_TRUE(AsstHelpShown.empty());
    EXPECT_EQ(CurGame.SingleHuman, -1);
    EXPECT_TRUE(FileExists("\\PicDim\\OffcD02.bmp"));
    EXPECT_FALSE(FileExists("\\PicDim\\OffcD01.bmp"));
    // Two humans: not single; a dimmed picture already there is kept.
    CurGame.HumanFlags[3] = -1;
    // Studio 3 is now human and its database is checked, so the file deleted above has to be back
    // or the start would stop there.
    test::WriteDataFile("SourceMyOwnIdeaDB/MyDB03.sdb", "x");
    // These bytes are no picture at all; finding them unchanged afterwards proves the file was not
    // drawn again.
    test::WriteDataFile("PicDim/OffcD03.bmp", "old");
    Start();
    EXPECT_EQ(CurGame.SingleHuman, 0);
    EXPECT_EQ(test::ReadNativeFile(test::DataDir() / "PicDim" / "OffcD03.bmp"), "old");
}

TEST_F(MainMenuActions, AMissingOwnIdeaDatabaseIsToldByTheAssistant) {
    DeleteFile("\\SourceMyOwnIdeaDB\\MyDB01.sdb");
    Start();
    const std::string folder = DataPath + "\\SourceMyOwnIdeaDB";
    // Studio 1 is named by number after M1832, and the folder stands on its own line.
    std::string expected = "M1831 \"MyDB01.sdb\" M1832 1 in " + AppTitle + " M1833\r\n" + folder +
                           "\r\n\r\nM1834 M1835 M1836";
    // The assistant's text gets a line break before each backslash, so a path such as C:\Data\Db
    // is shown as "C:", "\Data" and "\Db" on three lines. The expected text is broken in the same
    // way.
    std::string broken;
    for (char c : expected) {
        if (c == '\\') broken += "\r\n";
        broken += c;
    }
    EXPECT_EQ(AsstMessageShown, broken);
    EXPECT_EQ(CurPage, 2);
    // An empty name leaves the quoted part out.
    CurGame.OwnIdeaDBFiles[1] = "";
    Start();
    // rfind with position 0 can match only at the very start, which makes this a "begins with"
    // test that ignores the rest of the message.
    EXPECT_EQ(AsstMessageShown.rfind("M1831 M1832 1 in ", 0), 0u) << AsstMessageShown;
    // A name that is not a plain file name counts as missing.
    CurGame.OwnIdeaDBFiles[1] = "..\\MyDB02.sdb";
    // Emptied so that the message from the previous start cannot satisfy the check below.
    AsstMessageShown.clear();
    Start();
    EXPECT_FALSE(AsstMessageShown.empty());
}

TEST_F(MainMenuActions, TheNewGameItemMakesStudioOneTheOnlyHuman) {
    // All ten flags are set, beyond the three studios in play, to show that the item clears every
    // slot from 2 to 10.
    for (int j = 1; j <= 10; ++j) CurGame.HumanFlags[j] = -1;
    CurGame.EmailGame = -1;
    CurItem = 3;
    CurScreen = 1;
    MainMenuPanelClick();
    EXPECT_EQ(CurGame.HumanFlags[1], -1);
    for (int j = 2; j <= 10; ++j) EXPECT_EQ(CurGame.HumanFlags[j], 0);
    EXPECT_EQ(CurGame.EmailGame, 0);
    EXPECT_EQ(CurScreen, 0);
    EXPECT_EQ(CurPage, 2);
    EXPECT_TRUE(SubMenuText(2).Visible);
    EXPECT_EQ(calls.back(), "DrawGameOptionsPanel");
}

// The screen-size boxes stand beside the Load window, as the rest of the main menu does, and go
// only when an opened slot starts its game.
TEST_F(MainMenuActions, LoadingAGameStartsItOnlyWhenASlotWasOpened) {
    for (const bool opened : {true, false}) {
        SCOPED_TRACE(opened ? "a slot opened" : "closed without a game");
        calls.clear();
        // Stands in for the Load window and reports its outcome through UserChoice, 2004 for an
        // opened slot and 0 for none. WorkText is logged at the moment of the call because the
        // click empties it afterwards.
        Hooks.ShowSaveForm = [this, opened] {
            calls.push_back("SaveForm:" + WorkText);
            UserChoice = opened ? 2004 : 0;
        };
        CurItem = 5;
        MainMenuPanelClick();
        std::vector<std::string> expected{"HideAssistantWindow", "SaveForm:Open"};
        if (opened) expected.insert(expected.end(), {"HideScreenSizeBoxes", "StartGame"});
        EXPECT_EQ(calls, expected);
        // The choice must be used up by the click, even after a slot was opened, so that no later
        // step takes it for a new one.
        EXPECT_EQ(UserChoice, 0);
        EXPECT_EQ(WorkText, "");
        EXPECT_EQ(MousePointer(), PointerShape::Arrow);
    }
}

TEST_F(MainMenuActions, ItemsOpenTheirToolsAndPanels) {
    struct Case {
        int item;
        std::vector<std::string> ran;
    };
    // An entry that leaves the main menu first hides the screen-size boxes; a window or message
    // opened over the menu leaves them standing (they vanished while the Load window, the
    // history, the image manager or the data-folder window was open).
    const std::string hide = "HideScreenSizeBoxes";
    const Case cases[] = {
        {8, {hide, "ShowManual", "ShowMainMenuPanel"}},
        {10, {"HideAssistantWindow", "ShowLoveForm", "ShowMainMenuPanel"}},
        {12, {"ShowHistoryForm"}},
        {14, {"OpenImageManager"}},
        {19, {hide, "OpenChangeScreen"}},
        {21, {hide, "OpenTalentDBEditor"}},
        {23, {hide, "OpenSourceDBEditor"}},
        {25, {hide, "OpenSourceDBEditor"}},
        {27, {"ShowSourceBGForm", "ShowMainMenuPanel"}},
        {30, {"ShowPathForm"}},
        {31, {hide, "BuildPopUpPanel"}},
        {33, {hide, "CloseManual", "ShowMainMenuPanel"}},
        {4, {hide}},
    };
    for (const Case& c : cases) {
        calls.clear();
        CurItem = static_cast<std::int16_t>(c.item);
        // Screen, manual and image flags are set again for each item, so a value checked below was
        // changed by this click and not left by an earlier one.
        CurScreen = 1;
        ManualUp = -1;
        ImagePickMode = -1;
        MainMenuPanelClick();
        EXPECT_EQ(calls, c.ran) << "item " << c.item;
        // Items 23 and 25 open the same editor and leave identical logs; only CurScreen, 104 or
        // 107, tells them apart.
        if (c.item == 23) {
            EXPECT_EQ(CurScreen, 104);
        }
        if (c.item == 25) {
            EXPECT_EQ(CurScreen, 107);
        }
        if (c.item == 31) {
            EXPECT_EQ(PopUpKind, 89);
        }
        if (c.item == 33) {
            EXPECT_EQ(ManualUp, 0);
        }
        if (c.item == 14) {
            EXPECT_EQ(ImagePickMode, 0);
        }
    }
}

TEST_F(MainMenuActions, UseFullScreenStoresTheMonitorSizeForTheNextStart) {
    SetMonitorSizeOverride(ScreenSize{1920, 1080});
    // Sets the answer for the message box that the click brings up.
    test::ExpectMessage(AnsOk);
    CurItem = 52;  // "Use Full Screen": row 24 of column 2 (28 + 24)
    MainMenuPanelClick();
    // The override is put back to 1024 by 768 before any check, so a failed assertion cannot leave
    // the large size behind.
    SetMonitorSizeOverride(ScreenSize{1024, 768});
    GameRec stored;
    // Read from the file rather than from CurGame, since the next start can only know what was
    // written to disk.
    ReadGameRecFile("\\MstFiles\\game.mst", stored);
    EXPECT_EQ(stored.ForcedWidth, 1920);
    EXPECT_EQ(static_cast<float>(stored.ForcedHeight), 1080.0f);
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text,
              "You will have to re-start Velmora to use the new screen size.");
    EXPECT_EQ(test::ShownMessages()[0].icon(), MbInformation);
}

TEST_F(MainMenuActions, HidingTheListsForgetsThePickedProject) {
    WindowBoxes().ProjList.SetVisible(true);
    SrcList.Visible = true;
    SrcList.Items = {"a", "b"};
    SrcGenreLabel.Visible = true;
    WindowBoxes().mb[1].SetVisible(true);
    // Given a value other than the expected one, as are the visible lists and FreewayUp, so that
    // each check shows a real change.
    SelectedProjectSlot = 7;
    CurGame.FreewayUp = -1;
    HideScreenLists();
    EXPECT_FALSE(WindowBoxes().ProjList.Visible());
    EXPECT_FALSE(SrcList.Visible);
    EXPECT_TRUE(SrcList.Items.empty());
    EXPECT_FALSE(SrcGenreLabel.Visible);
    EXPECT_FALSE(WindowBoxes().mb[1].Visible());
    EXPECT_EQ(SelectedProjectSlot, 0);
    EXPECT_EQ(ListTabByStatus, -1);
    EXPECT_EQ(CurGame.FreewayUp, 0);
}

TEST_F(MainMenuActions, AMissingSkinPictureFallsBackToTheDefaultOnce) {
    test::WriteSkinPictures();
    test::WriteSolidPicture("PicAsstBG/AsstBG_DefaultGold.jpg", 40, 40, RGB(1, 2, 3));
    test::WriteSolidPicture("PicAsstBG/mine.JPG", 40, 40, RGB(1, 2, 3));
    CurGame.SkinBGFile = "Gone.jpg";
    CurGame.GameBGFile = "GameBG_DefaultGold.jpg";
    CurGame.AsstBGFile = "MINE.jpg";  // differs only in letter case: present
    test::ExpectMessage(AnsOk);
    calls.clear();
    LoadSavedGamePictures(100);
    // Guards the index below, and proves that only the skin background was reported: the other two
    // names were found.
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    const std::string folder = DataPath + "\\PicBG\\";
    EXPECT_EQ(test::ShownMessages()[0].text, "Cannot find saved game image:\r\n\r\n" + folder +
                                                 "Gone.jpg\r\n\r\nUsing " + folder +
                                                 "DefaultGold.jpg instead.");
    // The replacement is written into the game record itself, which is why the second load finds
    // its picture and stays silent.
    EXPECT_EQ(CurGame.SkinBGFile.trimmed(), "DefaultGold.jpg");
    EXPECT_EQ(CurGame.AsstBGFile.trimmed(), "MINE.jpg");
    EXPECT_EQ(CurPage, 2) << "mode 100 ends on the game options";
    // Stored, so the next load says nothing; mode 0 leaves the tabs alone.
    CurPage = 4;
    LoadSavedGamePictures(0);
    // The list of shown messages keeps growing, so a count still at 1 means the second load added
    // none.
    EXPECT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(CurPage, 4);
}

// The skin loader left its mark in ActionCode, so an assistant background chosen after a skin
// change was never drawn: the painter took the mark for pictures just loaded.
TEST_F(MainMenuActions, TheSkinLoaderDressesTheAssistantWindowAndLeavesNoMark) {
    test::WriteSkinPictures();
    // Bitmaps keep their colours exactly, so the pixel checks below can compare for equality.
    test::WriteSolidPicture("PicAsstBG/Mine.bmp", 724, 484, RGB(10, 20, 30));
    test::WriteSolidPicture("PicAsstBG/Next.bmp", 724, 484, RGB(90, 80, 70));
    CurGame.AsstBGFile = "Mine.bmp";
    // Any value other than 0 would do here; the loader has to hand it back unchanged.
    ActionCode = 7;
    LoadSavedGamePictures(0);
    EXPECT_EQ(ActionCode, 7);
    for (PictureBox* box : {&AsstFaceBox(), &Picture1Box(), &AsstFrmBox()})
        EXPECT_EQ(box->ShownPixel(5, 5), RGB(10, 20, 30)) << box->Name();
    // Only the name changes and the loader is not called again, so the redraw itself has to fetch
    // the new picture.
    CurGame.AsstBGFile = "Next.bmp";
    // The namespace is needed because testing::Test has a member called Run, which would be found
    // first inside a test body.
    velmora::Run(Hooks.DrawAssistantBackground);  // the skin chooser's redraw
    EXPECT_EQ(AsstFaceBox().ShownPixel(5, 5), RGB(90, 80, 70));
    EXPECT_EQ(AsstFrmBox().ShownPixel(5, 5), RGB(90, 80, 70));
}

}  // namespace
}  // namespace velmora
