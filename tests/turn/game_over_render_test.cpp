// The game-over screen over a person's winning studio's dimmed office, drawn offscreen with
// the shipped data folder (build/renders/game_over.png), and a finished game of two people
// loaded on its game-over screen (build/renders/game_over_loaded.png).
#include <gtest/gtest.h>

#include <QImage>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/main_menu_actions.h"
#include "app/main_window_setup.h"
#include "app/startup_fixture.h"
#include "app/startup_sequence.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "events/news_file.h"
#include "gfx/alpha_panels.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/sound.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/picture_box.h"
#include "setup/game_start.h"
#include "setup/main_menu.h"
#include "setup/saved_games.h"
#include "support/shipped_data.h"
#include "support/test_support.h"
#include "turn/game_over.h"
#include "turn/game_report.h"
#include "turn/monthly_expense.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

std::string RenderPath(const std::string& name) {
    const auto dir = std::filesystem::path(VELMORA_BINARY_DIR) / "renders";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

TEST(GameOverRender, TheScreenOverTheWinnersDimmedOffice) {
    ASSERT_TRUE(test::UseShippedData());
    std::filesystem::create_directories(test::DataDir() / "SavedGames" / "SG000");
    Form1 form;
    SetUpMainWindow();
    PictureBox office("office");
    office.SetAutoSize(true);
    ASSERT_TRUE(office.LoadPicture(DataPath + "\\PicOffice\\office01.jpg"));
    office.SetAutoRedraw(true);
    PictureBox shade("shade", office.Width(), office.Height());
    shade.SetAutoRedraw(true);
    shade.SetBackColor(RGB(0, 0, 0));
    shade.Cls();
    ASSERT_TRUE(AlphaBlend(&office, 0, 0, office.Width(), office.Height(), &shade, 0, 0,
                           office.Width(), office.Height(), ConstantAlphaBlend(150)));
    std::filesystem::create_directories(test::DataDir() / "PicDim");
    ASSERT_TRUE(office.SaveImageBmp(DataPath + "\\PicDim\\offcD01.bmp"));

    SoundOn = 0;
    Hooks.OpenDailyFlixPaper = [] {};
    CurGame.NumStudios = 2;
    CurGame.HumanFlags[1] = Flag::True;
    CurGame.GameId = Money(55555);
    Players[1].StudioName = "Bright Lot Pictures";
    Players[1].StudioCash = Money(250000000);
    Players[2].StudioCash = Money(90000000);
    CurPlayer = 1;
    DeclareGameOver();
    EXPECT_EQ(CurScreen, 109);
    EXPECT_EQ(DrawFailed, 0);
    form.SyncLabels();
    const QImage image = form.Render();
    EXPECT_TRUE(image.save(QString::fromStdString(RenderPath("game_over.png"))));
}

// The end items ("... Wins!", "Nobody Wins!") in the game's paper.
int EndItemsInPaper() {
    int n = 0;
    for (long long k = 1; k <= NewsRecordCount(NewsFile::Headlines); ++k)
        if (ReadNewsRec(NewsFile::Headlines, k) &&
            (CurNews.NewsType == 79 || CurNews.NewsType == 87))
            ++n;
    return n;
}

// Fault: a finished game loaded wrote its end's item again (once a load, kept by a save after
// it) and showed no studio name in the top bar; after two people's bankruptcies the screen stood
// on one person's office while the top bar named the other's studio.
TEST(GameOverRender, AFinishedGameOfTwoPeopleLoadedStandsOnOneStudio) {
    Form1 form;
    DataImageFolder = test::ImageDir();
    test::WriteFullSizeDatabases();
    PrepareDataFolders();
    ASSERT_EQ(CurScreen, 1);
    CurItem = 3;
    MainMenuPanelClick();
    for (int s = 1; s <= 10; ++s) CurGame.HumanFlags[s] = s == 1 || s == 3;
    StartOrResumeGame();
    ASSERT_TRUE(CurGame.GameRunning.isSet());
    SoundOn = 0;
    int papers = 0;
    Hooks.OpenDailyFlixPaper = [&papers] { ++papers; };
    Players[1].StudioName = "Bright Lot Pictures";
    Players[3].StudioName = "Harbor Light Films";
    const std::string first = "Bright Lot Pictures";

    // Studio 3's person goes bankrupt and plays on; then studio 1's, whose owner's own fortune
    // still makes him the winner, ends the game.
    Players[1].PersonalCash = Money(90000000000LL);
    for (const int studio : {3, 1}) {
        CurPlayer = studio;
        Players[studio].StudioCash = Money(-1);
        Players[studio].BankruptcyStage = 2;
        DeductMonthlyExpense();
    }
    ASSERT_TRUE(CurGame.GameOver.isSet());
    ShowFinishedGame();
    EXPECT_EQ(CurPlayer, 1) << "the winner, on whose office the screen stands";
    ASSERT_EQ(EndItemsInPaper(), 1);
    const int papersAtTheEnd = papers;

    // Saved, left, then loaded twice with a save between.
    CurGame.SlotName = "SG001";
    CurGame.CopyLiveFiles = true;
    ASSERT_TRUE(SaveTheGame());
    const PictureBox* bar = &WindowBoxes().StudioBack;
    // The main menu's Load, its window answered with the slot as the window opens a game.
    Hooks.ShowSaveForm = [] {
        KeepMenuRecordsBeforeLoad();
        StampSavedGameSlot("SG001");
        UserChoice = 2004;
    };
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE(load);
        ReturnToMainMenu(true);
        std::vector<std::string> named;
        SetTextRecorder([&](const TextDrawCall& c) {
            if (c.box == bar) named.push_back(c.text);
        });
        CurItem = 5;
        MainMenuPanelClick();
        SetTextRecorder({});
        EXPECT_EQ(CurScreen, kGameOverScreen);
        EXPECT_EQ(CurPlayer, 1);
        EXPECT_EQ(named, std::vector<std::string>{first});
        EXPECT_TRUE(bar->Visible());
        EXPECT_EQ(EndItemsInPaper(), 1);
        EXPECT_EQ(papers, papersAtTheEnd) << "the paper is not opened over the loaded game";
        ASSERT_TRUE(SaveTheGame());
    }
    form.SyncLabels();
    EXPECT_TRUE(form.Render().save(QString::fromStdString(RenderPath("game_over_loaded.png"))));
}

// A finished game of three studios, the first and third people's, in the main window.
struct GameOverWindow : ::testing::Test {
    std::unique_ptr<Form1> form;
    void SetUp() override {
        ASSERT_TRUE(test::UseShippedData());
        std::filesystem::create_directories(test::DataDir() / "SavedGames" / "SG000");
        std::filesystem::create_directories(test::DataDir() / "GameHTML");
        form = std::make_unique<Form1>();
        SetUpMainWindow();
        OpenProjectFile();
        SoundOn = 0;
        Hooks.OpenDailyFlixPaper = [] {};
        SetFixedClock(ClockDateTime{2007, 5, 6, 10, 0, 0, 0});
        CurGame.NumStudios = 3;
        for (int s = 1; s <= 10; ++s) CurGame.HumanFlags[s] = 0;
        CurGame.HumanFlags[1] = Flag::True;
        CurGame.HumanFlags[3] = Flag::True;
        CurGame.GameRunning = Flag::True;
        CurGame.GameDesc = "";
        CurPlayer = 1;
        DeclareGameOver();
    }
    static std::filesystem::path Html(const std::string& name) {
        return test::DataDir() / "GameHTML" / name;
    }
};

TEST_F(GameOverWindow, ExitGameReturnsToTheMainMenuWithNoGame) {
    // What the owner ended the game with.
    Players[1].StudioCash = Money(987654321);
    Players[1].BonusPercent = 44;
    Players[1].LoanStep = Money(55000000);
    CurItem = 28;
    GameOverScreenClick();
    EXPECT_EQ(CurScreen, 1);
    EXPECT_NE(CurGame.GameRunning, -1);
    EXPECT_EQ(CurGame.MenuBarReady, 0);
    EXPECT_FALSE(std::filesystem::exists(Html("05-06-2007_Player1.htm")));
    // Fault pinned: the way out of a finished game left the owners' end-of-game cash and pay
    // as the main menu's options, from which the next game started.
    const std::string master = test::ReadNativeFile(test::DataDir() / "MstFiles" / "player.mst");
    ASSERT_GE(master.size(), sizeof(PlayerRec));
    PlayerRec first;
    std::memcpy(static_cast<void*>(&first), master.data(), sizeof first);
    EXPECT_EQ(Players[1].StudioCash, first.StudioCash);
    EXPECT_EQ(Players[1].BonusPercent, first.BonusPercent);
    EXPECT_EQ(Players[1].LoanStep, first.LoanStep);
}

TEST_F(GameOverWindow, PrintWritesAReportForEachPersonThenReturnsToTheMainMenu) {
    CurPlayer = 2;
    CurItem = 30;
    GameOverScreenClick();
    EXPECT_TRUE(std::filesystem::exists(Html("05-06-2007_Player1.htm")));
    EXPECT_TRUE(std::filesystem::exists(Html("05-06-2007_Player3.htm")));
    EXPECT_FALSE(std::filesystem::exists(Html("05-06-2007_Player2.htm")));
    EXPECT_EQ(CurScreen, 1);
    EXPECT_NE(CurGame.GameRunning, -1);
}

TEST_F(GameOverWindow, AReportThatCannotBeMadeIsToldAndTheGameStillEnds) {
    // Regression: a report that could not be created went unnoticed.
    std::filesystem::remove_all(test::DataDir() / "GameHTML");
    test::WriteDataFile("GameHTML", "not a folder");
    test::ExpectMessage(AnsOk);
    CurItem = 30;
    GameOverScreenClick();
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_NE(test::ShownMessages()[0].text.find("could not be written"), std::string::npos);
    EXPECT_EQ(CurScreen, 1);
}

}  // namespace
}  // namespace velmora
