// Offscreen renders of the talent sheet's status lines on the casting tab: an auditioned,
// interested talent with the audition level and the Contact Agent button, and the greenlight
// band of a project without its production greenlight (build/renders/casting_status_*.png).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/money.h"
#include "casting/casting_status.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "gfx/main_window_values.h"
#include "ui/screen_drawing.h"
#include "ui/screen_fixture.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

// Creates the directory on each call, which does no harm when it exists, so the render can be
// saved into a fresh build tree.
std::string RenderPath(const std::string& name) {
    const auto dir = std::filesystem::path(VELMORA_BINARY_DIR) / "renders";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// The talent sheet's columns (8, 1, 17 and 5 rows), the status lines in the bottom one.
void LayOutTalentSheet() {
    ResetScreenItems();
    test::LayOutColumn(1, 5, 330, 8);
    test::LayOutColumn(2, 340, 330, 1);
    test::LayOutColumn(3, 675, 340, 17);
    test::LayOutColumn(4, 5, 1010, 5);
    // Needs LineHeight set beforehand: at 15 pixels a row this gives 27 * 15 + 4 = 409 for the
    // bottom column's top.
    ScreenLayout.ColTop[4] = static_cast<std::int16_t>(27 * LineHeight + 4);
    ScreenLayout.ColumnCount = 4;
    // The four columns hold 8 + 1 + 17 + 5 = 31 items; filling 1 to 27 leaves 28 to 31 for
    // DrawCastingStatus.
    for (int n = 1; n <= 27; ++n) {
        ScreenItems[n].Caption1 = ("Sheet line " + std::to_string(n)).c_str();
        ScreenItems[n].Caption1Colour = RGB(150, 150, 150);
    }
}

using CastingStatusRender = test::ScreenFixture;

TEST_F(CastingStatusRender, InterestedAuditionedAndNotGreenlit) {
    test::MakeSpriteSheet();
    ScrWidth = 1024;
    LineHeight = 15;
    CurScreen = 3;
    CurPage = 5;
    CurSlot = 4;
    CurRole = 2;
    CurProject = ProjectRec();
    CurProject.StoryType = 1;
    CurProject.Greenlight = true;
    CurProject.RoleDesc6[2] = 60;
    CurProject.ProductionBudget = Money(30000000);
    for (Money* m : {&CurProject.BudgetItem1, &CurProject.BudgetItem2, &CurProject.BudgetItem4,
                     &CurProject.BudgetItem5, &CurProject.BudgetItem6})
        *m = Money(1000000);
    CurProject.ReleaseCostItems[1] = CurProject.ReleaseCostA = Money(8000000);
    CurTalentId = 40;
    CurTalent.GameDbIndex = 40;
    TalentMarks.Rank[40] = 130;
    // Entry 3 of the audition list marks the interest and entry 1 of the results holds the rating;
    // both use role 2 and slot 4 to match CurRole and CurSlot.
    AuditionList[1].TalentIds[AuditionResultsRec::Cell(3, 2, 4)] = 40;
    AuditionResults[1].TalentIds[AuditionResultsRec::Cell(1, 2, 4)] = 40;
    AuditionResults[1].Ratings[AuditionResultsRec::Cell(1, 2, 4)] = 74;
    // CastingCounts takes the slot before the role, the reverse of the order in Cell.
    Players[1].CastingCounts(4, 2) = 1;

    const char* names[] = {"casting_status_open.png", "casting_status_no_greenlight.png"};
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        // A fresh background for each pass keeps the first picture's text out of the second.
        mb0->SetPicture(Picture::Solid(1024, 501, RGB(24, 32, 56)));
        LayOutTalentSheet();
        // Pass 0 is greenlit and pass 1 is not, in the order of the file names.
        CurProject.Greenlight = pass == 0;
        DrawCastingStatus();
        DrawScreenItems();
        ASSERT_EQ(DrawFailed, 0);
        const std::string path = RenderPath(names[pass]);
        ASSERT_TRUE(mb0->SaveShownPng(path));
        // Only the file's size is tested; the pictures themselves are for viewing.
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
    }
}

}  // namespace
}  // namespace velmora
