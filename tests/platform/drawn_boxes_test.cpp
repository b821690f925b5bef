// The render tests' overlap checker: it finds the texts and pictures that overlap and the texts
// that are cut, passes a screen whose draws stand apart, and cannot be blinded by a second
// recorder.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/picture_box.h"
#include "support/drawn_boxes.h"

namespace velmora {
namespace {

// One draw onto the checked box: a text into a rectangle (left-aligned on one line), or with no
// text a picture blitted to the rectangle.
struct CheckedDraw {
    std::string text;
    TextRect rect;
};

class DrawnBoxesCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        box.SetAutoRedraw(true);
        box.SetFont(FontSpec{"Arial", 10});
        w = box.TextWidth("Studio");
        h = box.TextHeight("Studio");
    }
    void Draw(const CheckedDraw& d) {
        TextRect r = d.rect;
        if (d.text.empty())
            BitBlt(&box, r.left, r.top, r.Width(), r.Height(), &picture, 0, 0, SRCCOPY);
        else
            box.DrawText(d.text, r, DT_SINGLELINE | DT_NOPREFIX);
    }
    // The checker's name of a drawn box: where a text stands, or where a picture was put.
    std::string At(const std::string& text, int left, int top) const {
        const int right = text.empty() ? left + 20 : left + box.TextWidth(text);
        const int bottom = text.empty() ? top + 20 : top + h;
        return "\"" + (text.empty() ? std::string("picture") : text) + "\" at " +
               std::to_string(left) + "," + std::to_string(top) + "-" + std::to_string(right) +
               "," + std::to_string(bottom);
    }
    PictureBox box{"checked", 400, 300};
    PictureBox picture{"picture", 20, 20};
    int w = 0;
    int h = 0;
};

TEST_F(DrawnBoxesCheck, FindsOverlapsAndCutTextsAndPassesDrawsThatStandApart) {
    const struct {
        const char* name;
        std::vector<CheckedDraw> draws;
        std::vector<std::string> overlaps;
        std::vector<std::string> cut;
    } cases[] = {
        {"apart",
         {{"Studio", {10, 10, 200, 40}}, {"Budget", {10, 50, 200, 80}}, {"", {250, 10, 270, 30}}},
         {},
         {}},
        {"two texts",
         {{"Studio", {10, 10, 200, 40}}, {"Budget", {14, 12, 200, 40}}},
         {At("Studio", 10, 10) + " / " + At("Budget", 14, 12)},
         {}},
        {"a picture on a text",
         {{"Studio", {10, 10, 200, 40}}, {"", {12, 12, 32, 32}}},
         {At("Studio", 10, 10) + " / " + At("", 12, 12)},
         {}},
        {"a text over its shadow",
         {{"Studio", {11, 11, 200, 40}}, {"Studio", {10, 10, 200, 40}}},
         {},
         {}},
        {"a cut text", {{"Studio", {10, 10, 10 + w - 1, 40}}}, {}, {"Studio"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::DrawnBoxes drawn(&box);
        std::vector<std::string> texts;
        for (const CheckedDraw& d : c.draws) {
            Draw(d);
            if (!d.text.empty()) texts.push_back(d.text);
        }
        EXPECT_EQ(drawn.Overlaps(), c.overlaps);
        EXPECT_EQ(drawn.CutTexts(), c.cut);
        EXPECT_EQ(drawn.NotDrawn(texts), std::vector<std::string>());
        EXPECT_EQ(drawn.NotDrawn({"Never Drawn"}), std::vector<std::string>{"Never Drawn"});
    }
}

// The texts that lose letters or stand hidden, each found with what it ran into, and those that
// stand whole: a text cut by its room, one printed past its box's edge, one under a picture drawn
// after it (a backdrop too) or across one drawn before, one on another text; a text inside a
// picture drawn before it is the picture's label, and a text a plain copy or the box's clearing
// covered no longer counts. Every box is recorded, each with its own.
TEST_F(DrawnBoxesCheck, UnfitTextsAreTheTextsThatLoseLettersOrStandHidden) {
    const auto fault = [&](const std::string& text, int left, int top, TextRect room,
                           const std::string& what) {
        return "checked: " + At(text, left, top) + " in room " + test::RectText(room) + ": " + what;
    };
    const TextRect wide{10, 10, 200, 40};
    const TextRect narrow{10, 10, 10 + w - 1, 40};
    const TextRect edges{0, 0, 400, 300};
    const int top = 10;
    const struct {
        const char* name;
        std::vector<CheckedDraw> draws;
        bool print;  // the last text printed at its rectangle's corner, not drawn into it
        std::vector<std::string> unfit;
    } cases[] = {
        {"whole and apart", {{"Studio", wide}, {"", {250, 10, 270, 30}}}, false, {}},
        {"cut by its room",
         {{"Studio", narrow}},
         false,
         {fault("Studio", 10, top, narrow, "runs past its room")}},
        {"printed past its box",
         {{"Studio", {395, 10, 500, 40}}},
         true,
         {fault("Studio", 395, 10, edges, "runs past its box 0,0-400,300")}},
        {"under a picture drawn after it",
         {{"Studio", wide}, {"", {12, 12, 32, 32}}},
         false,
         {fault("Studio", 10, top, wide, "stands under " + At("", 12, 12))}},
        {"across a picture drawn before it",
         {{"", {12, 12, 32, 32}}, {"Studio", wide}},
         false,
         {fault("Studio", 10, top, wide, "stands across " + At("", 12, 12))}},
        {"a picture's label", {{"", {0, 0, 300, 60}}, {"Studio", wide}}, false, {}},
        {"on another text",
         {{"Budget", wide}, {"Studio", {14, 12, 200, 42}}},
         false,
         {fault("Studio", 14, 12, {14, 12, 200, 42}, "stands on " + At("Budget", 10, top))}},
        {"covered by a copy", {{"Studio", narrow}, {"", {0, 0, 300, 60}}}, false, {}},
        // Fault: a picture of a quarter of the box or more copied over a part of a text drawn
        // before it went unnamed (a 50-letter title under the assistant's picture).
        {"under a backdrop copied after it",
         {{"Studio", wide}, {"", {30, 0, 230, 160}}},
         false,
         {fault("Studio", 10, top, wide, "stands under \"picture\" at 30,0-230,160")}},
        {"on a backdrop copied before it", {{"", {0, 0, 230, 160}}, {"Studio", wide}}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box.Cls();
        test::DrawnBoxes drawn;
        PictureBox other("other", 100, 100);
        other.SetAutoRedraw(true);
        TextRect away{0, 0, 5, 20};
        other.DrawText("Studio", away, DT_SINGLELINE);  // cut, on a box of its own
        ASSERT_EQ(drawn.UnfitTexts().size(), 1u);
        other.Cls();  // cleared: it counts no longer
        for (std::size_t k = 0; k < c.draws.size(); ++k) {
            const CheckedDraw& d = c.draws[k];
            if (c.print && k + 1 == c.draws.size()) {
                box.SetCurrentX(d.rect.left);
                box.SetCurrentY(d.rect.top);
                box.Print(d.text);
            } else {
                Draw(d);
            }
        }
        EXPECT_EQ(drawn.UnfitTexts(), c.unfit);
        // The text looked at was recorded, unless the copy over it took it away.
        const bool covered = std::string_view(c.name) == "covered by a copy";
        EXPECT_EQ(drawn.NotDrawn({"Studio"}).empty(), !covered);
    }
}

// Fault: a render test put its own text recorder in the checker's place, and the checker, having
// seen only the pictures, found nothing overlapping.
TEST_F(DrawnBoxesCheck, ASecondRecorderIsRefusedWhileTheCheckerRecords) {
    {
        test::DrawnBoxes drawn(&box);
        EXPECT_THROW(SetTextRecorder([](const TextDrawCall&) {}), std::logic_error);
        EXPECT_THROW(SetBlitRecorder([](const BlitCall&) {}), std::logic_error);
        Draw({"Studio", {10, 10, 200, 40}});
        Draw({"", {12, 12, 32, 32}});
        EXPECT_EQ(drawn.NotDrawn({"Studio"}), std::vector<std::string>());
        EXPECT_EQ(drawn.Overlaps(),
                  std::vector<std::string>{At("Studio", 10, 10) + " / " + At("", 12, 12)});
    }
    // Once the checker is gone its slots take another recorder.
    int texts = 0;
    int blits = 0;
    SetTextRecorder([&](const TextDrawCall&) { ++texts; });
    SetBlitRecorder([&](const BlitCall&) { ++blits; });
    Draw({"Studio", {10, 10, 200, 40}});
    Draw({"", {12, 12, 32, 32}});
    SetTextRecorder({});
    SetBlitRecorder({});
    EXPECT_EQ(texts, 1);
    EXPECT_EQ(blits, 1);
}

}  // namespace
}  // namespace velmora
