// The game options over the main window at 1024 x 768, short and full, drawn offscreen with the
// shipped data folder's pictures and texts (build/renders/game_options_*.png, to look at).
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "setup/main_menu.h"
#include "support/shipped_data.h"
#include "ui/main_menu_flags.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

TEST(GameOptionsRender, ShortAndFullPanels) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(test::UseShippedData());

    Form1 form;
    SetUpMainWindow();
    CurScreen = 1;
    ShowMainMenuItems();
    // The new-game item of the main menu opens the options.
    const ScreenItem& newGame = ScreenItems[3];
    const int x = (newGame.RowBox.Left + newGame.RowBox.Right) / 2;
    const int y = (newGame.RowBox.Top + newGame.RowBox.Bottom) / 2;
    PanelMouseDown(0, 1, x, y);
    PanelMouseUp(0, 1, x, y);
    ASSERT_EQ(CurPage, 2);
    ASSERT_EQ(CurScreen, 1);
    EXPECT_EQ(ScreenItems[8].IsShown, 0);

    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    form.SyncLabels();
    const QImage shortPanel = form.Render();
    EXPECT_TRUE(shortPanel.save(QString::fromStdString((dir / "game_options_short.png").string())));
    EXPECT_EQ(shortPanel.width(), 1024);
    EXPECT_EQ(shortPanel.height(), 768);

    // The "Advanced Options" switch shows every item; the default-game switch on locks the
    // game length and the number of studios.
    CurGame.DefaultGameSetup = true;
    const ScreenItem& advanced = ScreenItems[7];
    const int ax = (advanced.RowBox.Left + advanced.RowBox.Right) / 2;
    const int ay = (advanced.RowBox.Top + advanced.RowBox.Bottom) / 2;
    PanelMouseDown(0, 1, ax, ay);
    PanelMouseUp(0, 1, ax, ay);
    EXPECT_EQ(GameOptionsShowAll, -1);
    EXPECT_EQ(ScreenItems[90].IsShown, -1);
    form.SyncLabels();
    const QImage fullPanel = form.Render();
    EXPECT_TRUE(fullPanel.save(QString::fromStdString((dir / "game_options_full.png").string())));
}

}  // namespace
}  // namespace velmora
