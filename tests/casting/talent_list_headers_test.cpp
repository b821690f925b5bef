// The talent list's headings: placed relative to the list's left edge and measured from the
// panel's bottom by the list's height, in white "Small Fonts" 7, and the player's own style on
// the panel afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casting/talent_list_headers.h"
#include "core/data_files_fixture.h"
#include "gfx/main_window_boxes.h"
#include "platform/picture_box.h"
#include "ui/player_style.h"
#include "ui/screen_fixture.h"

namespace velmora {
namespace {

struct TalentListHeaders : test::ScreenFixture {};

TEST_F(TalentListHeaders, TheHeadingsFollowTheList) {
    test::OpenTestGameDict({{1995, "Rtg"}, {1997, "Bk"}, {1999, "Co"}});
    const int panelHeight = mb0->Height();
    const struct {
        int left, height;
    } places[] = {{100, 200}, {312, 150}};
    // The two places differ in both left edge and height, so a heading at a fixed x or y would
    // fail in at least one of them.
    for (const auto& place : places) {
        SCOPED_TRACE(place.left);
        TalList.Left = place.left;
        TalList.Height = place.height;
        std::vector<TextDrawCall> calls;
        // The recorder writes into a vector local to this pass, so it is taken off again straight
        // after the drawing, before the vector goes out of scope.
        SetTextRecorder([&calls](const TextDrawCall& c) { calls.push_back(c); });
        DrawTalentListHeaders();
        SetTextRecorder({});

        const int a = place.left;
        // With a list height of 200, y0 is the panel height less 222, the lower row stands at less
        // 212, and y1 at less 211, one pixel below that row.
        const int y0 = panelHeight - place.height - 22;
        const int y1 = panelHeight - place.height - 11;
        const struct {
            int x, y;
            std::string text;
        } want[] = {{a + 325, y0, "Aud"},      {a + 320, y0 + 10, "Rtg"}, {a + 350, y0, "Wrk"},
                    {a + 350, y0 + 10, "Sch"}, {a + 370, y1, "Bk"},       {a + 383, y0, "Nw"},
                    {a + 383, y0 + 10, "Tal"}, {a + 402, y0, "Prod"},     {a + 402, y0 + 10, "Co"}};
        // The count must stop the test on a mismatch, because the loop below uses the index of
        // each call on the wanted headings as well. The order of drawing is therefore checked too.
        ASSERT_EQ(calls.size(), std::size(want));
        for (std::size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].text, want[i].text);
            EXPECT_EQ(calls[i].rect.left, want[i].x) << want[i].text;
            EXPECT_EQ(calls[i].rect.top, want[i].y) << want[i].text;
            EXPECT_EQ(calls[i].colour, RGB(255, 255, 255));
            EXPECT_EQ(calls[i].font.name, "Small Fonts");
            EXPECT_EQ(calls[i].font.size, 7);
            EXPECT_FALSE(calls[i].font.bold);
        }
        EXPECT_EQ(mb0->Font().name, "Arial");
        EXPECT_EQ(mb0->ForeColor(), MainTextColor());
    }
}

}  // namespace
}  // namespace velmora
