// The hall of fame drawn offscreen at 1024 x 768 and 1280 x 1024 with the shipped data folder's
// pictures and texts: two places taken and the running game's figures
// (build/renders/hall_of_fame_<width>.png, to look at).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../tools/datagen/fame_hall_art.h"
#include "core/data_files_fixture.h"
#include "core/fame_hall.h"
#include "core/game_records.h"
#include "core/record_file.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "platform/files.h"
#include "records/hall_of_fame.h"
#include "setup/master_files.h"
#include "support/drawn_boxes.h"
#include "support/form_render.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "ui/menu_router.h"

namespace velmora {
namespace {

class HallOfFameRender : public ::testing::TestWithParam<int> {};

// The hall picture's "HALL OF FAME" stood in the middle of the panel, under the running game's
// "Films Released" and "Income": no text of the screen stands on the picture's title.
TEST_P(HallOfFameRender, TheTitleStandsClearOfTheFigures) {
    const int width = GetParam();
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    test::RenderWindow form(test::RenderSize(width));
    CreateEmptyFameHallFile();
    {
        RecordFileScope file("\\MstFiles\\famehall.dat", kFameHallRecLen);
        for (int i : {1, 2}) {
            FameHallRec place;
            place.PlayerName = i == 1 ? "Eleanor Vance" : "Bartholomew Quennell-Ashby";
            place.StudioName = "Old Studio";
            place.GameId = Money(i);
            place.FameTotal = Money(i == 1 ? 903280948 : 45000000);
            PutRecord(file.number(), i, place);
        }
    }
    const PictureBox* mb0 = Panel(0);
    ASSERT_NE(mb0, nullptr);
    test::DrawnBoxes drawn(mb0);
    RouteMenuBarEntry(14);
    ASSERT_EQ(CurScreen, 14);
    EXPECT_EQ(DrawFailed, 0);

    const fame_hall_art::Box& t = fame_hall_art::kTitle;
    const double sx = static_cast<double>(mb0->Width()) / fame_hall_art::kWidth;
    const double sy = static_cast<double>(mb0->Height()) / fame_hall_art::kHeight;
    const TextRect title{static_cast<int>(t.left * sx), static_cast<int>(t.top * sy),
                         static_cast<int>((t.left + t.width) * sx),
                         static_cast<int>((t.top + t.height) * sy)};
    std::vector<std::string> onTitle;
    for (const test::DrawnBox& b : drawn.Boxes())
        if (test::Overlap(b.rect, title)) onTitle.push_back(b.what);
    EXPECT_EQ(onTitle, std::vector<std::string>());
    // The total's button stood on "HALL OF FAME TOTAL" and its amount, and "Best Supporting
    // Actress" and the long place name were cut at 1024: nothing stands on another or is cut.
    EXPECT_EQ(drawn.Overlaps(), std::vector<std::string>());
    EXPECT_EQ(drawn.CutTexts(), std::vector<std::string>());
    EXPECT_GT(drawn.TextBox("Films Released").right, 0);  // the figures were drawn
    EXPECT_LE(title.right, mb0->Width());
    const std::string name = "hall_of_fame_" + std::to_string(width) + ".png";
    test::SaveRender(form, name.c_str());
}

INSTANTIATE_TEST_SUITE_P(Widths, HallOfFameRender, ::testing::Values(1024, 1280));

}  // namespace
}  // namespace velmora
