// The top ten editor with the longest texts of an entry, drawn offscreen at 1024 x 768 and
// 1280 x 1024 with the shipped data folder: the chosen film's title, studio and names show whole
// and nothing of the screen stands on another (build/renders/top_ten_editor_fit_<width>.png, to
// look at).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/award_files.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "setup/master_files.h"
#include "support/drawn_boxes.h"
#include "support/form_render.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "ui/panel_styles.h"

namespace velmora {
namespace {

// The editor's title read "Crooked Man and the Dragon's Egg" at 1024 x 768.
TEST(TopTenEditorFitRender, TheChosenFilmsLongTextsShowWhole) {
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    CreateEmptyTopTenFile();
    TopTenRec& list = TopTen[21];
    list.FilmTitle[1] = "The Crooked Man and the Dragon's Egg";
    list.StudioName[1] = "Bluebird Motion Pictures";
    list.ReleaseDate[1] = "12/2005";
    list.WorldwideGross[1] = Money(1234567890);
    list.ListGross[1] = Money(734567890);
    list.TalentNames(1, 11) = "Bartholomew Keene";
    list.TalentNames(1, 12) = "Maximilian Ashgrove";
    list.WriterName[1] = "Gwenette Calcombe";
    list.TalentNames(1, 1) = "Xanmund Quenstone";
    list.AwardText(1, 2) = "Bartholomew Keene";
    WriteTopTenFile();
    const std::vector<std::string> expected = {
        "The Crooked Man and the Dragon's Egg",
        "Bluebird Motion Pictures",
        "Bartholomew Keene",
        "Maximilian Ashgrove",
        "Gwenette Calcombe",
        "Xanmund Quenstone",
    };
    for (const auto& [width, height] : test::kRenderSizes) {
        SCOPED_TRACE(width);
        test::RenderWindow form({width, height});
        CurPlayer = 1;
        ActivePanel = 0;
        ApplyPlayerStyleToPanel();
        CurScreen = 106;
        {
            test::DrawnBoxes drawn(Panel(0));
            Hooks.OpenTopTen();
            EXPECT_EQ(drawn.NotDrawn(expected), std::vector<std::string>());
            EXPECT_EQ(drawn.CutTexts(), std::vector<std::string>());
            EXPECT_EQ(drawn.Overlaps(), std::vector<std::string>());
        }
        test::SaveRender(form, ("top_ten_editor_fit_" + std::to_string(width) + ".png").c_str());
    }
}

}  // namespace
}  // namespace velmora
