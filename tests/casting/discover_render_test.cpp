// Offscreen renders of the Discover New Talent screen over the whole main window with the
// shipped look (build/renders/discover_screen_*.png, to look at): as it opens with auditions
// left, and a designed talent with a high cost that the auditions left do not cover.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "casting/casting_screen.h"
#include "casting/casting_screen_fixture.h"
#include "casting/discover.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "platform/files.h"
#include "setup/dimmed_office.h"
#include "support/form_render.h"
#include "support/shipped_data.h"
#include "support/test_support.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

TEST(DiscoverRender, OpenAndNotEnoughAuditions) {
    ASSERT_TRUE(test::UseShippedData());
    Form1 form;
    SetUpMainWindow();
    test::MakeWorkingFolder();
    test::MakeCastingGame();
    CurGame.TalentAlwaysYes = -1;
    CurGame.OptValue60 = 10;
    Players[1].DiscoveryAllowance = 10;
    Players[1].TalentsDiscovered = 3;
    CurProject.RoleDiscovered[1] = -1;
    std::filesystem::create_directories(test::DataDir() / "PicDim");
    MakeDimmedOffice(1);
    EXPECT_TRUE(FileExists(DimmedOfficePath(1)));
    ActionCode = 1;
    OpenCastingScreen();
    OpenDiscoverScreen();
    ASSERT_EQ(InDiscover, -1);
    ASSERT_EQ(DrawFailed, 0);
    test::SaveRender(form, "discover_screen_open.png");

    CurTalent.Biography = "Spotted reading lines at a summer theatre by the lake.";
    for (int item = 11; item <= 19; ++item) {
        CurItem = static_cast<std::int16_t>(item);
        AmtStep = static_cast<std::int16_t>(item % 2 == 0 ? 5 : 3);
        DiscoverTalentClick();
    }
    CurItem = 21;
    DiscoverTalentClick();  // the sequel lock off: its terms dimmed
    ASSERT_EQ(ItemText(ScreenItems[29].ValueText), "Not Enough Auditions");
    test::SaveRender(form, "discover_screen_not_enough.png");
}

}  // namespace
}  // namespace velmora
