// The whole main window with the shipped look on the talent pool: actors with the list under
// the search settings, and directors (build/renders/talent_pool_window_*.png, to look at).
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <string>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/dictionary.h"
#include "deals/pool_clicks.h"
#include "deals/pool_fixture.h"
#include "deals/pool_screen.h"
#include "gfx/main_window_boxes.h"
#include "support/shipped_data.h"
#include "ui/screen_drawing.h"

namespace velmora {
namespace {

TEST(PoolScreenWindowRender, ActorsAndDirectors) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(test::UseShippedData());
    Form1 form;
    SetUpMainWindow();
    test::MakeWorkingFolder();
    test::MakePoolGame();
    test::GiveDeal(3, 1, 250000);
    test::PoolDefaults();
    CurPlayer = 1;
    ResetPlayerCounters(1);
    CurScreen = 18;
    StartTalentPool();
    ASSERT_EQ(DrawFailed, 0);
    EXPECT_TRUE(TalList.Visible);
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    form.SyncLabels();
    EXPECT_TRUE(form.Render().save(
        QString::fromStdString((dir / "talent_pool_window_actors.png").string())));
    CurItem = 69;
    TalentPoolClick();
    form.SyncLabels();
    EXPECT_TRUE(form.Render().save(
        QString::fromStdString((dir / "talent_pool_window_directors.png").string())));
}

}  // namespace
}  // namespace velmora
