// The game-over screen over a person's winning studio's dimmed office, drawn offscreen with
// the shipped data folder (build/renders/game_over.png).
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "gfx/alpha_panels.h"
#include "gfx/graphics_host.h"
#include "gfx/sound.h"
#include "platform/paths.h"
#include "support/shipped_data.h"
#include "support/test_support.h"
#include "turn/game_over.h"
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

}  // namespace
}  // namespace velmora
