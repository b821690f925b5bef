// The casting screen of a screenplay not yet greenlit, with ten roles of every kind, drawn
// offscreen at 1024 x 768 and 1280 x 1024 in the plain and the bold font with the shipped data
// folder: the role captions and the filters' captions show whole or cut at their end with the
// mark, inside the panel and clear of their help marks and buttons; so does the studio of the
// sheet's talent's production deal, under its default name and a name of 50 letters
// (build/renders/casting_fit_[long_names_]<font>_<width>.png, to look at).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casting/casting_screen.h"
#include "casting/casting_screen_fixture.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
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
    // The talent on the sheet holds a production deal with studio 2, under its default name
    // or a name of 50 wide letters.
    test::ChangeFirstTalent([](TalentRec& t) { t.DealStudio = 2; });
    const std::string defaultName = Players[2].StudioName.trimmed();
    const std::string longName = "Wow Mammoth Worldwide Movie Works of Warm Memories";
    for (const std::string& studio : {defaultName, longName})
        for (const bool bold : {false, true}) {
            for (const auto& size : test::kRenderSizes) {
                const std::string names = studio == longName ? "long_names_" : "";
                const std::string font = bold ? "bold_" : "plain_";
                SCOPED_TRACE(names + font + std::to_string(size.width));
                Players[2].StudioName = studio;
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
                                          "Expressed Interest Only", "Auditioned Only",
                                          "Production Deal"}),
                          std::vector<std::string>());
                EXPECT_EQ(drawn.CutTexts(), std::vector<std::string>());
                // The filter column and the role panel's first column, from the panel's left edge
                // to the filter column's right; the sheet's attribute column, to the status lines.
                const ScreenLayoutRec& L = ScreenLayout;
                const TextRect columns{0, 0, L.ColRight[5], L.ColBottom[6]};
                const TextRect attributes{L.ColLeft[3], L.ColTop[3], ScrWidth, L.ColBottom[3]};
                // The talent list, a box of its own at the panel's foot, reaches under the
                // attributes' last rows at 1024 x 768.
                const int foot = Panel(0)->Height();
                drawn.Add("talent list", {TalList.Left, foot - TalList.Height,
                                          TalList.Left + TalList.Width, foot});
                EXPECT_EQ(drawn.OverlapsWithin({columns, attributes}), std::vector<std::string>());
                test::SaveRender(
                    form,
                    ("casting_fit_" + names + font + std::to_string(size.width) + ".png").c_str());
            }
        }
}

}  // namespace
}  // namespace velmora
