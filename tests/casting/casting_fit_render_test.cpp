// The casting screen of a screenplay not yet greenlit, with ten roles of every kind, drawn
// offscreen at 1024 x 768 and 1280 x 1024 in the plain and the bold font with the shipped data
// folder: the role captions and the filters' captions show whole or cut at their end with the
// mark, inside the panel and clear of their help marks and buttons
// (build/renders/casting_fit_<font>_<width>.png, to look at).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casting/casting_screen.h"
#include "casting/casting_screen_fixture.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "gfx/graphics_host.h"
#include "support/drawn_boxes.h"
#include "support/form_render.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "ui/panel_styles.h"

namespace velmora {
namespace {

// In the bold font at 1024 x 768, "3) Featured" lost its "3" at the panel's left edge without
// a mark, and "Expressed Interest Only" started under its help mark.
TEST(CastingFitRender, RoleAndFilterCaptionsStandWholeInsideTheirRoom) {
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    test::MakeCastingGame();
    for (const bool bold : {false, true}) {
        for (const auto& size : test::kRenderSizes) {
            SCOPED_TRACE(std::string(bold ? "bold " : "plain ") + std::to_string(size.width));
            test::RenderWindow form(size);
            ProjectRec& p = CurProject;
            p.Greenlight = false;
            p.Status = ProjectStatus::CastingIncomplete;
            // Ten roles, the kinds from "Lead" to "Narrator" and round again.
            for (int r = 1; r <= 10; ++r) {
                p.RoleActive[r] = true;
                p.RoleKind[r] = static_cast<std::uint8_t>((r - 1) % 7 + 1);
            }
            p.RoleKind[3] = 4;  // "Featured"
            Players[1].StyleBold = bold ? Flag::True : Flag::False;
            ActivePanel = 0;
            ApplyPlayerStyleToPanel();
            const FontSpec own = Panel(0)->Font();
            test::DrawnBoxes drawn(Panel(0));
            SortLimit = 0;
            ActionCode = 0;
            OpenCastingScreen();
            ASSERT_EQ(DrawFailed, 0);
            EXPECT_EQ(Panel(0)->Font(), own);  // the smaller font was the screen's drawing's
            EXPECT_EQ(drawn.NotDrawn({"3) Featured", "9) Co-Lead", "10) Support",
                                      "Expressed Interest Only", "Auditioned Only"}),
                      std::vector<std::string>());
            EXPECT_EQ(drawn.CutTexts(), std::vector<std::string>());
            // The filter column and the role panel's first column, from the panel's left edge
            // to the filter column's right.
            const ScreenLayoutRec& L = ScreenLayout;
            const TextRect columns{0, 0, L.ColRight[5], L.ColBottom[6]};
            EXPECT_EQ(drawn.OverlapsWithin({columns}), std::vector<std::string>());
            test::SaveRender(form, ("casting_fit_" + std::string(bold ? "bold_" : "plain_") +
                                    std::to_string(size.width) + ".png")
                                       .c_str());
        }
    }
}

}  // namespace
}  // namespace velmora
