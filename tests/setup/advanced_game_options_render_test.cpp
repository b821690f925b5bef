// The advanced game options over the main window at 1024 x 768: the short screen and the full
// one with each pair of talent kinds, drawn offscreen with the shipped data folder's pictures
// and texts (build/renders/advanced_game_options_*.png, to look at).
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <string>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "setup/advanced_game_options.h"
#include "setup/file_form_window.h"
#include "setup/screen_pictures.h"
#include "ui/custom_file_picker.h"
#include "ui/file_chooser.h"
#include "support/shipped_data.h"
#include "ui/main_menu_flags.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

void Save(Form1& form, const std::string& name) {
    namespace fs = std::filesystem;
    form.SyncLabels();
    const QImage shot = form.Render();
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    EXPECT_TRUE(shot.save(QString::fromStdString((dir / (name + ".png")).string())));
    EXPECT_EQ(shot.width(), 1024);
}

TEST(AdvancedGameOptionsRender, ShortAndFullWithBothPairs) {
    ASSERT_TRUE(test::UseShippedData());
    Form1 form;
    SetUpMainWindow();
    OptPlayer = 1;
    CurPlayer = 1;
    CurScreen = 1;
    CurPage = 4;
    AdvGameOptionsShowAll = 0;
    DrawAdvancedGameOptions();
    Save(form, "advanced_game_options_short");

    CurItem = 14;
    AdvancedGameOptionsClick();
    EXPECT_EQ(AdvGameOptionsShowAll, -1);
    Save(form, "advanced_game_options_pair1");
    CurItem = 92;
    AdvancedGameOptionsClick();
    EXPECT_EQ(TierPair, 3);
    Save(form, "advanced_game_options_pair3");
}

// The chooser in picture mode over the shipped PicOther folder, before and after a click.
TEST(AdvancedGameOptionsRender, TheChooserWindow) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(test::UseShippedData());
    Form1 form;
    SetUpMainWindow();
    CurScreen = 1;
    CurPage = 4;
    ChooserCaption = "Velmora Bank & Trust (bank.jpg)";
    UserChoice = 20;
    ScreenPicKind = 3;
    ScratchCyC = Money(3);
    QImage before, after;
    Hooks.ShowFileForm = [&] {
        before = RenderFileFormWindow(-1);
        after = RenderFileFormWindow(4);
    };
    PickCustomFile();
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    EXPECT_TRUE(before.save(QString::fromStdString((dir / "file_form_picture.png").string())));
    EXPECT_TRUE(
        after.save(QString::fromStdString((dir / "file_form_picture_clicked.png").string())));
    EXPECT_EQ(before.width(), 475);
    form.SyncLabels();
    EXPECT_TRUE(
        form.Render().save(QString::fromStdString((dir / "file_form_preview.png").string())));
}

}  // namespace
}  // namespace velmora
