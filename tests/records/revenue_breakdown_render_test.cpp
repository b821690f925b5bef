// The revenue breakdown in the whole main window with the shipped look, at 1024 x 768 and
// 1280 x 1024 (build/renders/revenue_breakdown_*.png, to look at).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/main_window_boxes.h"
#include "platform/picture_box.h"
#include "records/revenue_breakdown.h"
#include "support/drawn_boxes.h"
#include "support/form_render.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

// A hit whose figures run to the hundreds of millions, its rights kept on both sides.
ProjectRec BigFilm() {
    ProjectRec f;
    f.Title = "The Afternoon on the Night";
    f.OwnerStudio = 1;
    for (const int side : {0, 1}) {
        auto& block = side == 0 ? f.RevenueA : f.RevenueB;
        block[1] = Money(487654321);
        block[2] = Money(243827160);
        for (int k = 4; k <= 9; ++k) block[k] = Money(23456789LL + k);
    }
    f.FranchiseValue1 = Money(156789012);
    f.FranchiseValue2 = Money(156789012);
    f.RevenueTotal9 = Money(887654321);
    f.OtherCost = Money(23456789);
    f.ForeignPA = Money(23456789);
    f.NegativeCost = Money(134567890);
    f.TotalCost = Money(181481468);
    f.RevenueTotal3 = Money(98765432);
    f.RevenueTotal2 = Money(500000000);
    return f;
}

// Fault: at 1024 pixels the labels "Sound Track Album", "Talent Profit Points", "Studio Net
// Revenue" and "Net Gain After Points" were cut by their places. Every text drawn on the
// breakdown fits the place it is drawn in, at either size.
TEST(RevenueBreakdownRender, EveryTextFitsItsPlace) {
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    for (const auto& [width, height] : test::kRenderSizes) {
        SCOPED_TRACE(width);
        test::RenderWindow form({width, height});
        CurPlayer = 1;
        CurScreen = 17;
        CurProject = BigFilm();
        OtherProject = CurProject;
        UserChoice = 0;
        test::DrawnBoxes drawn(Panel(0));
        OpenRevenueBreakdown();
        EXPECT_EQ(drawn.CutTexts(), std::vector<std::string>());
        EXPECT_EQ(drawn.NotDrawn({"Sound Track Album", "Talent Profit Points", "Studio Net Revenue",
                                  "Net Gain After Points"}),
                  std::vector<std::string>());
        // Fault: the line holding the studio gross read "Studio Rentals", as the summary's
        // rentals lines do; its label names the studio's income as its twin in column 2 does.
        EXPECT_NE(ItemText(ScreenItems[29].Caption1), ItemText(ScreenItems[62 + 5].Caption1));
        EXPECT_NE(ItemText(ScreenItems[29].Caption1).find(ItemText(ScreenItems[35].Caption1)),
                  std::string::npos);
        test::SaveRender(form, ("revenue_breakdown_" + std::to_string(width) + ".png").c_str());
    }
}

}  // namespace
}  // namespace velmora
