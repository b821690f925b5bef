// Offscreen renders of the customisation screen over the main window and of the companion
// lines editor, to build/renders for a person to look at.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/hooks.h"
#include "core/popup_lists.h"
#include "core/screen_state.h"
#include "editors/companion_lines.h"
#include "editors/companion_lines_window.h"
#include "editors/customise_screen.h"
#include "gfx/main_window_values.h"
#include "setup/main_menu.h"
#include "support/shipped_data.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

void Save(const QImage& shot, const char* name) {
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    EXPECT_TRUE(shot.save(QString::fromStdString((dir / name).string())));
}

TEST(CustomiseRender, TheScreenWithTheExampleAndWithAList) {
    ASSERT_TRUE(test::UseShippedData());
    Form1 form;
    SetUpMainWindow();
    CurScreen = 1;
    ShowMainMenuItems();
    Hooks.ShowScreenSizeBoxes(false);  // as the main menu's click does first
    OpenChangeScreen();
    CurItem = 6;
    ChangeScreenClick();  // the awards: list and example
    EXPECT_TRUE(ChangeListViews[0].Visible);
    form.SyncLabels();
    Save(form.Render(), "customise_awards.png");
    CurItem = 17;
    ChangeScreenClick();  // the last names, sorted, the long list
    form.SyncLabels();
    const QImage shot = form.Render();
    EXPECT_EQ(shot.width(), ScrWidth);
    Save(shot, "customise_last_names.png");
}

TEST(CustomiseRender, TheCompanionLinesEditor) {
    ASSERT_TRUE(test::UseShippedData());
    LoveFormLoad();
    LoveListClick(1);
    const QImage shot = RenderCompanionLines();
    EXPECT_EQ(shot.size(), QSize(644, 462));
    Save(shot, "companion_lines.png");
}

}  // namespace
}  // namespace velmora
