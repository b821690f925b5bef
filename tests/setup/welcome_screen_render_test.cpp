// A new game started from the options at 1024 x 768 with the shipped data folder: the welcome
// screen, its line marks, and the January office after its close line, drawn offscreen
// (build/renders/welcome_*.png, to look at).
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

#include "app/form1.h"
#include "app/main_menu_actions.h"
#include "app/startup_fixture.h"
#include "app/startup_sequence.h"
#include "core/game_records.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/window_labels.h"
#include "platform/system.h"
#include "setup/main_menu.h"
#include "setup/welcome_screen.h"
#include "support/drawn_boxes.h"
#include "support/render_window.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

void Press(int item) {
    const ScreenItem& it = ScreenItems[item];
    const int x = (it.SpriteBox.Left[0] + it.SpriteBox.Right[0]) / 2;
    const int y = (it.SpriteBox.Top[0] + it.SpriteBox.Bottom[0]) / 2;
    PanelMouseDown(0, 1, x, y);
    PanelMouseUp(0, 1, x, y);
}

TEST(WelcomeScreenRender, ANewGameOpensOnItAndItsCloseLineLeadsToTheOffice) {
    namespace fs = std::filesystem;
    Form1 form;
    DataImageFolder = test::ImageDir();
    test::WriteFullSizeDatabases();
    PrepareDataFolders();
    ASSERT_EQ(CurScreen, 1);
    // The main menu's new game (studio 1 alone human), then the start tab of the options.
    CurItem = 3;
    MainMenuPanelClick();
    StartOrResumeGame();
    ASSERT_EQ(CurScreen, 24);

    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    const auto save = [&form, &dir](const char* name) {
        form.SyncLabels();
        const QImage image = form.Render();
        EXPECT_TRUE(image.save(QString::fromStdString((dir / name).string())));
        return image;
    };
    const QImage welcome = save("welcome_screen.png");
    EXPECT_EQ(welcome.width(), 1024);
    EXPECT_EQ(welcome.height(), 768);

    Press(33);
    EXPECT_EQ(WelcomeLineMarks, -1);
    save("welcome_line_marks.png");

    Press(85);
    EXPECT_EQ(CurScreen, -1);
    save("welcome_closed_office.png");
    EXPECT_EQ(DateLabel.Caption.substr(0, 7), "JANUARY");
    EXPECT_FALSE(MoneyLabel.Caption.empty());
}

class WelcomeScreenLayout : public ::testing::TestWithParam<ScreenSize> {};

// At 1024 x 768 the help icon of the last line of column 1 stood on "Ri" of "Right Click Lines
// That Are": no caption, value, icon, button or legend picture of the page stands on another.
TEST_P(WelcomeScreenLayout, NothingOnThePageStandsOnAnother) {
    SetMonitorSizeOverride(GetParam());
    test::SetScreenSize(GetParam());
    Form1 form;
    DataImageFolder = test::ImageDir();
    test::WriteFullSizeDatabases();
    PrepareDataFolders();
    CurItem = 3;
    MainMenuPanelClick();
    StartOrResumeGame();
    ASSERT_EQ(CurScreen, 24);
    ASSERT_EQ(ScrWidth, GetParam().width);

    test::DrawnBoxes drawn(Panel(0));
    DrawWelcomeScreen();
    EXPECT_EQ(drawn.Overlaps(), std::vector<std::string>());
    // The line still reads whole, right of its icon.
    EXPECT_GE(drawn.TextBox("Right Click Lines That Are").left, ScreenItems[29].HelpBox.Right);
    const auto dir = std::filesystem::path(VELMORA_BINARY_DIR) / "renders";
    std::filesystem::create_directories(dir);
    form.SyncLabels();
    const std::string name = "welcome_screen_" + std::to_string(ScrWidth) + ".png";
    EXPECT_TRUE(form.Render().save(QString::fromStdString((dir / name).string())));
}

INSTANTIATE_TEST_SUITE_P(BothScreenSizes, WelcomeScreenLayout,
                         ::testing::ValuesIn(test::kRenderSizes), test::RenderSizeName);

}  // namespace
}  // namespace velmora
