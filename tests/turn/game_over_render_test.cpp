// The game-over screen over a person's winning studio's dimmed office, drawn offscreen with
// the shipped data folder (build/renders/game_over.png).
#include <gtest/gtest.h>

#include <QImage>

#include <cstring>
#include <filesystem>
#include <memory>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "gfx/alpha_panels.h"
#include "gfx/graphics_host.h"
#include "gfx/sound.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "support/shipped_data.h"
#include "support/test_support.h"
#include "turn/game_over.h"
#include "turn/game_report.h"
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
