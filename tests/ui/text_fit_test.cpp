// Fitting a page's texts into their places: a row's split moves first, then the page's font
// steps down, and only then does a text give up its end with the cut mark.
#include "ui/text_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/drawn_boxes.h"
#include "ui/screen_drawing.h"
#include "ui/screen_fixture.h"

namespace velmora {
namespace {

using test::LayOutColumn;

struct TextFit : test::ScreenFixture {
    // One column 200 pixels wide: caption 1 from 25 to 105, the value from 125 to 205.
    void SetUp() override {
        ScreenFixture::SetUp();
        ResetScreenItems();
        LayOutColumn(1, 5, 200, 4);
        ScreenLayout.ColumnCount = 1;
    }

    // Row k, shown, with a right-aligned caption and a left-aligned value.
    static ScreenItem& Row(int k, const std::string& caption, const std::string& value) {
        ScreenItem& it = ScreenItems[k];
        it.IsShown = -1;
        it.Caption1 = caption;
        it.Caption1Align = 0;
        it.ValueText = value;
        it.ValueAlign = 0;
        return it;
    }

    // As many letters `letter` as make a text wider than `width` in the panel's own font.
    std::string WiderThan(int width, char letter = 'x') const {
        std::string text;
        while (mb0->TextWidth(text) <= width) text += letter;
        return text;
    }

    double FontSize() const { return mb0->Font().size; }
};

const std::vector<PageColumn> kOneColumn = {{1, 1, 4}};

// A value a little wider than its place starts further left into its caption's room, in the
// page's own font; where its row's split may not move, the font steps down instead; neither
// gives up a letter.
TEST_F(TextFit, AMovedSplitKeepsTheFontAndAFixedOneStepsTheFontDown) {
    const std::string value = WiderThan(ItemTextRoom(1, ItemPlace::Value) + 3);
    for (const bool moving : {true, false}) {
        SCOPED_TRACE(moving ? "split moves" : "split stays");
        const KeepFont own(mb0.get());
        ScreenItem& it = Row(1, "Budget", value);
        it.SplitOffset = 0;
        FitItemTexts({{1, ItemPlace::Value}}, moving ? kOneColumn : std::vector<PageColumn>{});
        EXPECT_EQ(ItemText(it.ValueText), value);
        EXPECT_LE(mb0->TextWidth(value), ItemTextRoom(1, ItemPlace::Value));
        if (moving) {
            EXPECT_LT(it.SplitOffset, 0);
            EXPECT_EQ(FontSize(), 8);
        } else {
            EXPECT_EQ(it.SplitOffset, 0);
            EXPECT_LT(FontSize(), 8);
            EXPECT_GE(FontSize(), 8 - kMostFontStepDown);
        }
    }
    EXPECT_EQ(FontSize(), 8);  // KeepFont gave the panel its own font back
}

// A value even the smallest font cannot hold beside its caption gives up its end, with the
// mark; its split then moves only as far as the cut value needs, the caption keeping the rest.
// A text not given to fit (caption 2) is fitted by the drawing itself, in the same font.
TEST_F(TextFit, ATextTooWideForTheSmallestFontIsCutAndTheSplitMovesOnlyAsFarAsItNeeds) {
    const std::string value(50, 'W');
    const std::string second = WiderThan(200);
    ScreenItem& it = Row(1, "Budget", value);
    it.Caption2 = second;
    DrawScreenItemsFitting({{1, ItemPlace::Value}}, kOneColumn);
    EXPECT_EQ(FontSize(), 8);  // given back after drawing
    const std::string shown = ItemText(it.ValueText);
    ASSERT_TRUE(shown.ends_with(kCutMark)) << shown;
    EXPECT_EQ(shown.substr(0, 5), "WWWWW");
    const std::string cutSecond = ItemText(it.Caption2);
    EXPECT_TRUE(cutSecond.ends_with(kCutMark) && second.starts_with(cutSecond.substr(0, 3)))
        << cutSecond;

    FontSpec smallest = mb0->Font();
    smallest.size -= kMostFontStepDown;
    mb0->SetFont(smallest);
    EXPECT_EQ(mb0->TextWidth(shown), ItemTextRoom(1, ItemPlace::Value));
    EXPECT_LE(mb0->TextWidth("Budget"), ItemTextRoom(1, ItemPlace::Caption1));
    EXPECT_LE(mb0->TextWidth(cutSecond), ItemTextRoom(1, ItemPlace::Caption2));
}

// Fault: a page drawn by DrawScreenItems alone, fitting nothing, lost the start of a right-aligned
// caption at its column's edge and both ends of a centred heading ("ext-Generation DVD" on the
// reports' Finances in the bold font). Every text of the rows is fitted as it is drawn: the font
// steps down for the drawing, a text still too wide gives up its end with the mark, and the panel
// takes its font back.
TEST_F(TextFit, DrawingTheItemsFitsEveryTextOfTheRows) {
    const int room = ItemTextRoom(1, ItemPlace::Caption1);
    const struct {
        const char* what;
        std::string caption;
        bool heading;
        bool cut;
    } cases[] = {
        {"a caption a little too wide", WiderThan(room + 3), false, false},
        {"a caption too wide for any font", std::string(40, 'W'), false, true},
        {"a heading too wide for its column", std::string(40, 'W'), true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenItem& it = Row(1, c.caption, c.heading ? "" : "Yes");
        it.Heading = c.heading ? -1 : 0;
        std::vector<std::string> unfit;
        {
            test::DrawnBoxes drawn(mb0.get());
            DrawScreenItems();
            unfit = drawn.UnfitTexts();
            EXPECT_TRUE(drawn.NotDrawn({ItemText(it.Caption1)}).empty());
        }
        EXPECT_EQ(unfit, std::vector<std::string>());
        EXPECT_EQ(FontSize(), 8);
        const std::string shown = ItemText(it.Caption1);
        EXPECT_EQ(shown.ends_with(kCutMark), c.cut) << shown;
        EXPECT_TRUE(c.caption.starts_with(c.cut ? shown.substr(0, 5) : shown)) << shown;
    }
}

// The fittings of one page (its own fitting, then the drawing's) step its font no further than
// the routine allows below the page's own font, which the page's guard holds.
TEST_F(TextFit, TheFittingsOfOnePageStepItsFontNoFurtherThanItsLimit) {
    Row(1, std::string(40, 'W'), "Yes");
    Row(2, "Budget", std::string(40, 'W'));
    double least = 8;
    SetTextRecorder([&](const TextDrawCall& call) {
        if (call.box == mb0.get()) least = std::min(least, call.font.size);
    });
    {
        const KeepFont own(mb0.get());
        FitItemTexts({{2, ItemPlace::Value}});
        EXPECT_EQ(FontSize(), 8 - kMostFontStepDown);
        DrawScreenItems();
    }
    SetTextRecorder({});
    EXPECT_EQ(least, 8 - kMostFontStepDown);
    EXPECT_EQ(FontSize(), 8);
}

// A caption set to the left is a cell of a table's first column: a value too wide for its place
// does not start further left in its row, out of line with the column's other values; the font
// steps down instead (the release calendar's titles of 50 letters started up to 68 pixels left
// of their column).
TEST_F(TextFit, AValueAfterACaptionSetToTheLeftKeepsItsColumnsLine) {
    const std::string value = WiderThan(ItemTextRoom(1, ItemPlace::Value) + 3);
    ScreenItem& cell = Row(1, "Drama", value);
    cell.Caption1Align = 1;
    ScreenItem& other = Row(2, "Epic", "Short Title");
    other.Caption1Align = 1;
    const KeepFont own(mb0.get());
    FitItemTexts(RowTexts(kOneColumn), kOneColumn);
    EXPECT_EQ(cell.SplitOffset, 0);
    EXPECT_EQ(other.SplitOffset, 0);
    EXPECT_LT(FontSize(), 8);
    EXPECT_LE(mb0->TextWidth(ItemText(cell.ValueText)), ItemTextRoom(1, ItemPlace::Value));
}

// The splits start where the page's builder set them, or where the layout puts them so that a
// page drawn again with other texts is fitted afresh; a hidden row is neither moved nor cut.
TEST_F(TextFit, SplitsStartWhereTheBuilderOrTheLayoutPutsThem) {
    const struct {
        const char* what;
        SplitStart from;
        int split;
    } cases[] = {{"builder", SplitStart::Builder, -30}, {"layout", SplitStart::Layout, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const KeepFont own(mb0.get());
        Row(1, "Budget", "Yes").SplitOffset = -30;
        ScreenItem& hidden = Row(2, "Budget", std::string(50, 'W'));
        hidden.IsShown = 0;
        hidden.SplitOffset = -5;
        FitItemTexts(RowTexts(kOneColumn), kOneColumn, c.from);
        EXPECT_EQ(ScreenItems[1].SplitOffset, c.split);
        EXPECT_EQ(hidden.SplitOffset, -5);
        EXPECT_EQ(ItemText(hidden.ValueText), std::string(50, 'W'));
        EXPECT_EQ(FontSize(), 8);
    }
}

}  // namespace
}  // namespace velmora
