// The casting screen's talent sheet with a talent under a production deal with a rival studio,
// drawn offscreen at 1024 x 768 and 1280 x 1024 with the shipped data folder: the studio's
// name shows whole and no text of the sheet's attribute column stands on another
// (build/renders/talent_sheet_deal_<width>.png, to look at).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casting/casting_screen.h"
#include "casting/casting_screen_fixture.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "gfx/graphics_host.h"
#include "support/drawn_boxes.h"
#include "support/form_render.h"
#include "support/render_window.h"
#include "support/shipped_data.h"

namespace velmora {
namespace {

// "Production Deal" read "Paragon Reel Com" at 1024 x 768.
TEST(TalentSheetFitRender, ARivalsDealShowsItsStudioWhole) {
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    test::MakeCastingGame();
    // studios 5 "Paragon Reel Company" and 7 "Bluebird Motion Pictures", the longest shipped
    for (const int studio : {5, 7}) {
        const std::string name = Players[studio].StudioName.trimmed();
        SCOPED_TRACE(name);
        test::ChangeFirstTalent(
            [&](TalentRec& t) { t.DealStudio = static_cast<std::int16_t>(studio); });
        for (const auto& [width, height] : test::kRenderSizes) {
            SCOPED_TRACE(width);
            test::RenderWindow form({width, height});
            ASSERT_NO_FATAL_FAILURE(test::OpenCastingOnFirstRow());
            {
                test::DrawnBoxes drawn(Panel(0));
                DrawCastingScreen();
                EXPECT_EQ(drawn.NotDrawn({"Production Deal", name}), std::vector<std::string>());
                EXPECT_EQ(drawn.CutTexts(), std::vector<std::string>());
                // What stands in the attribute column, from its top to the status lines.
                const ScreenLayoutRec& L = ScreenLayout;
                const TextRect column{L.ColLeft[3], L.ColTop[3], ScrWidth, L.ColBottom[3]};
                EXPECT_EQ(drawn.OverlapsWithin({column}), std::vector<std::string>());
            }
            if (studio == 5)
                test::SaveRender(form,
                                 ("talent_sheet_deal_" + std::to_string(width) + ".png").c_str());
        }
    }
}

}  // namespace
}  // namespace velmora
