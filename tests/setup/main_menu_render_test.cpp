// The main menu over the main window, drawn offscreen with the shipped data folder's pictures
// and texts (build/renders/main_menu.png, to look at).
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

#include "app/form1.h"
#include "app/main_window_boxes.h"
#include "app/main_window_setup.h"
#include "app/main_window_values.h"
#include "app/startup_files.h"
#include "app/window_chrome.h"
#include "app/window_labels.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "platform/paths.h"
#include "setup/default_records.h"
#include "setup/main_menu.h"
#include "support/test_support.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

TEST(MainMenuRender, PanelOverTheMainWindowWithTheShippedData) {
    namespace fs = std::filesystem;
    const fs::path image = fs::path(VELMORA_BINARY_DIR) / "VelmoraData";
    ASSERT_TRUE(fs::exists(image / "MstPics" / "DefaultD.jpg"));
    fs::copy(image, test::DataDir(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);

    AppTitle = "Velmora";
    OpenGameDict();
    LoadDictMarks();
    OpenPlayerDict();
    SetDefaultGameRecord();
    SetDefaultPlayerRecords();
    CurPlayer = 1;

    Form1 form;
    SetUpMainWindow();
    InstallMainMenuHandlers();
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
}

}  // namespace
}  // namespace velmora
