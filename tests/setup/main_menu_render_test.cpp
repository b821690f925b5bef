// The main menu over the main window, drawn offscreen with the shipped data folder's pictures
// and texts (build/renders/main_menu.png, to look at).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <filesystem>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "app/master_checks.h"
#include "app/startup_sequence.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/window_labels.h"
#include "platform/paths.h"
#include "setup/default_records.h"
#include "setup/main_menu.h"
#include "support/mouse_clicks.h"
#include "support/shipped_data.h"
#include "support/test_support.h"
#include "ui/screen_items.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

TEST(MainMenuRender, PanelOverTheMainWindowWithTheShippedData) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(test::UseShippedData());

    Form1 form;
    SetUpMainWindow();
    CurScreen = 1;
    ShowMainMenuItems();

    EXPECT_EQ(CurScreen, 1);
    EXPECT_EQ(ItemText(ScreenItems[3].Caption1), "Start A New Game");
    EXPECT_TRUE(SubMenuText(1).Visible);
    EXPECT_TRUE(SubMenuText(7).Visible);
    EXPECT_FALSE(SubMenuText(3).Visible);

    form.SyncLabels();
    const QImage shot = form.Render();
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    EXPECT_TRUE(shot.save(QString::fromStdString((dir / "main_menu.png").string())));
    EXPECT_EQ(shot.width(), ScrWidth);

    // A press and release on the new-game row through the window reach the panel's handler.
    const ScreenItem& newGame = ScreenItems[3];
    const QPoint at((newGame.RowBox.Left + newGame.RowBox.Right) / 2,
                    Panel(0)->Top() + (newGame.RowBox.Top + newGame.RowBox.Bottom) / 2);
    QWidget* target = form.childAt(at);
    ASSERT_NE(target, nullptr);
    test::ClickWidget(target, target->mapFrom(&form, at));
    EXPECT_EQ(CurItem, 3);
    EXPECT_TRUE(SubMenuText(2).Visible);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The window after the whole start-up (databases generated): the main menu stands, and a press
// on its new-game row lands on the main panel and picks the item.
TEST(MainMenuRender, AfterStartUpThePanelTakesThePress) {
    DataImageFolder = std::filesystem::path(VELMORA_BINARY_DIR) / "VelmoraData";
    test::ExpectMessage(AnsYes);  // write the story databases
    test::ExpectMessage(AnsYes);  // write the talent databases
    Form1 form;
    Form1Load();
    ASSERT_EQ(test::ShownMessages().size(), 2u);
    EXPECT_EQ(test::ShownMessages()[0].text.rfind(
                  "Velmora found none of its story source databases.", 0),
              0u);
    EXPECT_EQ(test::ShownMessages()[1].text.rfind("Velmora found none of its talent databases", 0),
              0u);
    form.SyncLabels();
    QApplication::processEvents();
    const ScreenItem& newGame = ScreenItems[3];
    const QPoint at((newGame.RowBox.Left + newGame.RowBox.Right) / 2,
                    Panel(0)->Top() + (newGame.RowBox.Top + newGame.RowBox.Bottom) / 2);
    QWidget* target = form.childAt(at);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(CurScreen, 1);
    const QPointF local = target->mapFrom(&form, at);
    QMouseEvent press(QEvent::MouseButtonPress, local, form.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    EXPECT_EQ(CurItem, 3);
}

}  // namespace
}  // namespace velmora
