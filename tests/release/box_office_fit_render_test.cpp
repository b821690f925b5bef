// The box-office display's cast row with long star names, drawn offscreen at 1024 x 768 and
// 1280 x 1024 with the shipped data folder: every name shows whole and stands apart from the
// next (build/renders/box_office_names_<width>.png, to look at).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "platform/paths.h"
#include "release/box_office_display.h"
#include "release/release_summary.h"
#include "setup/default_records.h"
#include "support/drawn_boxes.h"
#include "support/form_render.h"
#include "support/render_window.h"
#include "support/shipped_data.h"

namespace velmora {
namespace {

// The last name ran past its 125 pixels at both ends: "Xanmund Quenstone" at 1024 x 768.
const std::vector<std::string> kLongCast = {
    "Marisol Underhill",   "Bartholomew Keene", "Cordelia Wexford",
    "Maximilian Ashgrove", "Josephine Larkin",  "Xanmund Quenstone",
};

TEST(BoxOfficeFitRender, EveryCastNameShowsWholeAtBothSizes) {
    ASSERT_TRUE(test::UseShippedData());
    CurGame.HumanFlags[1] = Flag::True;
    CurGame.NumStudios = 4;
    ResetGameVariables();
    CurGame.GameYear = 2004;
    CurGame.GameMonth[1] = 5;
    test::MakeWorkingFolder();
    CurPlayer = 1;
    for (const auto& [width, height] : test::kRenderSizes) {
        SCOPED_TRACE(width);
        test::RenderWindow form({width, height});
        ProjectRec p;
        p.ProjectIdx = 4;
        p.Title = "Harbour Lights";
        p.Genre = 1;
        p.RevenueA[1] = Money(42000000);
        for (int r = 1; r <= 6; ++r) {
            p.RoleTalentName[r] = kLongCast[static_cast<std::size_t>(r - 1)];
            p.RoleActive[r] = true;  // names without portraits
        }
        CurProject = p;
        PictureBox& box = *Panel(4);
        box.Move(0, 0, ScrWidth, ScrHeight);
        box.ZOrder();
        box.SetVisible(true);
        ActivePanel = 4;
        StretchPictureToPanel(DataPath + "\\MstPics\\world.jpg", 4);
        CurScreen = 120;
        DisplayDelayOn = 0;
        {
            test::DrawnBoxes drawn(&box);
            RunBoxOfficeDisplay();
            EXPECT_EQ(drawn.NotDrawn(kLongCast), std::vector<std::string>());
            EXPECT_EQ(drawn.CutTexts(), std::vector<std::string>());
            for (std::size_t k = 0; k + 1 < kLongCast.size(); ++k)
                EXPECT_FALSE(
                    test::Overlap(drawn.TextBox(kLongCast[k]), drawn.TextBox(kLongCast[k + 1])))
                    << kLongCast[k] << " / " << kLongCast[k + 1];
        }
        test::SaveRender(form, ("box_office_names_" + std::to_string(width) + ".png").c_str());
    }
}

}  // namespace
}  // namespace velmora
