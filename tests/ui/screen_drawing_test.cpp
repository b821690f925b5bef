// Drawing item screens: the geometry stored back into the items, sprite boxes, the active
// flag, the texts drawn (recorded draw calls), frames and separators, and the refusal of rows
// that do not fit.
#include <gtest/gtest.h>

#include <vector>

#include "core/registers.h"
#include "core/startup_files.h"
#include "gfx/sprites.h"
#include "screen_fixture.h"
#include "support/test_support.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

using test::LayOutColumn;
using test::LayOutThreeColumns;

struct Recorder {
    std::vector<TextDrawCall> calls;
    Recorder() {
        SetTextRecorder([this](const TextDrawCall& c) { calls.push_back(c); });
    }
    ~Recorder() { SetTextRecorder({}); }
    std::vector<TextDrawCall> WithText(const std::string& t) const {
        std::vector<TextDrawCall> out;
        for (const auto& c : calls)
            if (c.text == t) out.push_back(c);
        return out;
    }
};

using ScreenDrawing = test::ScreenFixture;

TEST_F(ScreenDrawing, ResetGivesShownItemsWithoutSpritesAndGeneralHelp) {
    ScreenItems[7].Caption1 = "x";
    ScreenItems[7].IsShown = 0;
    ResetScreenItems();
    ResetSecondaryItems();
    for (int k = 1; k <= kScreenItemCount; ++k) {
        const ScreenItem& it = ScreenItems[k];
        ASSERT_EQ(it.IsShown, -1);
        ASSERT_EQ(it.Sprite1Type, -1);
        ASSERT_EQ(it.Sprite2Type, -1);
        ASSERT_EQ(it.LastSpriteBox, 5);
        ASSERT_EQ(it.HelpNo, 100);
        ASSERT_EQ(it.Inactive, 0);
        ASSERT_EQ(ItemText(it.Caption1), "");
    }
    EXPECT_EQ(SecondaryItems[1].LastSpriteBox, 0);
    EXPECT_EQ(SecondaryItems[10].HelpNo, 100);
    EXPECT_EQ(ScreenLayout.ColumnCount, 0);
}

// Items are dealt down the columns; every drawn item gets its column, row box, default hit
// edges, amount strip and help box, for several row heights.
TEST_F(ScreenDrawing, GeometryWrittenBackByDrawing) {
    for (int lineHeight : {16, 20, 13}) {
        SCOPED_TRACE(lineHeight);
        LineHeight = static_cast<std::int16_t>(lineHeight);
        ResetScreenItems();
        LayOutColumn(1, 5, 300, 10);
        LayOutColumn(2, 310, 300, 0);  // takes no items
        LayOutColumn(3, 615, 300, 12);
        ScreenLayout.ColTop[3] = 40;
        ScreenLayout.ColAmountInset[3] = -1;
        ScreenLayout.ColumnCount = 3;
        for (int k = 1; k <= 22; ++k) ScreenItems[k].HasHelp = -1;
        ScreenItems[4].HitLeft = 50;  // a builder's narrower hit box stays
        ScreenItems[4].HitRight = 90;
        ScreenItems[6].IsShown = 0;  // hidden: keeps its old geometry, the next row moves on
        ScreenItems[6].RowBox.Top = 777;

        DrawScreenItems();
        ASSERT_EQ(DrawFailed, 0);

        struct Case {
            int item, column, left, top, right, amtLeft, amtRight, hitLeft, hitRight;
        };
        // item | column | row box left, top, right | amount strip | hit edges
        const int lh = lineHeight;
        const Case cases[] = {
            {1, 1, 5, 0, 305, 25, 305, 5, 305},
            {4, 1, 5, 3 * lh, 305, 25, 305, 50, 90},
            {7, 1, 5, 6 * lh, 305, 25, 305, 5, 305},
            {10, 1, 5, 9 * lh, 305, 25, 305, 5, 305},
            {11, 3, 615, 40, 915, 615, 895, 615, 915},
            {22, 3, 615, 40 + 11 * lh, 915, 615, 895, 615, 915},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.item);
            const ScreenItem& it = ScreenItems[c.item];
            EXPECT_EQ(it.ColumnNo, c.column);
            EXPECT_EQ(it.RowBox.Left, c.left);
            EXPECT_EQ(it.RowBox.Top, c.top);
            EXPECT_EQ(it.RowBox.Right, c.right);
            EXPECT_EQ(it.RowBox.Bottom, c.top + lh);
            EXPECT_EQ(it.AmountBox.Left, c.amtLeft);
            EXPECT_EQ(it.AmountBox.Right, c.amtRight);
            EXPECT_EQ(it.AmountBox.Top, c.top);
            EXPECT_EQ(it.AmountBox.Bottom, c.top + lh);
            EXPECT_EQ(it.HitLeft, c.hitLeft);
            EXPECT_EQ(it.HitRight, c.hitRight);
            EXPECT_EQ(it.HelpBox.Left, c.left);
            EXPECT_EQ(it.HelpBox.Top, c.top + 1);
            EXPECT_EQ(it.HelpBox.Right, c.left + 20);
            EXPECT_EQ(it.HelpBox.Bottom, c.top + 16);
        }
        EXPECT_EQ(ScreenItems[6].RowBox.Top, 777);
        EXPECT_EQ(ScreenItems[6].ColumnNo, 0);
        EXPECT_EQ(ScreenItems[23].ColumnNo, 0);  // beyond the rows of all columns
        EXPECT_EQ(PressedColumn, 0);
    }
}

// Sprite boxes laid out by each kind and mode of button, and the item's active flag.
TEST_F(ScreenDrawing, SpriteBoxesAndActiveFlag) {
    struct Box {
        int l, t, r, b;
    };
    struct Case {
        const char* what;
        int type1, size1, type2, rating2, split;
        int inactive;
        int boxes;      // how many boxes from 0 are checked
        Box expect[6];  // boxes 0.. at Sprite1X = 200, row top 0
    };
    const Case cases[] = {
        {"no sprite", -1, 0, -1, 0, 0, -1, 0, {}},
        {"single button", 18, 0, -1, 0, 0, 0, 1, {{200, 0, 218, 15}}},
        {"single button moved", 105, 0, -1, 0, 7, 0, 1, {{207, 0, 225, 15}}},
        {"amount pair", 22, 0, -1, 0, 3, 0, 2, {{203, 0, 212, 15}, {213, 0, 222, 15}}},
        {"stars 1-5",
         3,
         0,
         -1,
         0,
         0,
         0,
         6,
         {{0, 0, 0, 0},
          {218, 1, 236, 15},
          {237, 1, 255, 15},
          {256, 1, 274, 15},
          {275, 1, 293, 15},
          {294, 1, 312, 15}}},
        {"stars 0-5",
         2,
         6,
         -1,
         0,
         0,
         0,
         6,
         {{200, 1, 218, 15},
          {218, 1, 236, 15},
          {237, 1, 255, 15},
          {256, 1, 274, 15},
          {275, 1, 293, 15},
          {294, 1, 312, 15}}},
        {"stars shown only", 4, 12, -1, 0, 0, -1, 0, {}},
        {"stars size 100", 4, 100, -1, 0, 0, -1, 0, {}},
        {"rating before caption 2", 18, 0, -1, 3, 0, -1, 1, {{200, 0, 218, 15}}},
        {"second sprite keeps it active", 4, 12, 18, 0, 0, 0, 0, {}},
        {"other kind: no boxes", 27, 0, -1, 0, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetScreenItems();
        LayOutColumn(1, 5, 600, 1);
        ScreenLayout.Sprite1X[1] = 200;
        ScreenLayout.Sprite2X[1] = 400;
        ScreenLayout.ColumnCount = 1;
        ScreenItem& it = ScreenItems[1];
        it.Sprite1Type = static_cast<std::int16_t>(c.type1);
        it.Sprite1Size = static_cast<std::int16_t>(c.size1);
        it.Sprite2Type = static_cast<std::int16_t>(c.type2);
        it.Rating2 = static_cast<std::uint8_t>(c.rating2);
        it.SplitOffset = static_cast<std::int16_t>(c.split);
        it.Inactive = 5;  // a value stored before the draw does not survive it
        it.LastSpriteBox = 0;
        DrawScreenItems();
        EXPECT_EQ(it.Inactive, c.inactive);
        EXPECT_EQ(it.LastSpriteBox, (c.type1 >= 0 || c.type2 >= 0 || c.rating2) ? 5 : 0);
        for (int j = 0; j < c.boxes; ++j) {
            SCOPED_TRACE(j);
            EXPECT_EQ(it.SpriteBox.Left[j], c.expect[j].l);
            EXPECT_EQ(it.SpriteBox.Top[j], c.expect[j].t);
            EXPECT_EQ(it.SpriteBox.Right[j], c.expect[j].r);
            EXPECT_EQ(it.SpriteBox.Bottom[j], c.expect[j].b);
        }
    }
}

// Captions and values: rectangles, formats (caption 0 = right but value 0 = left), colours,
// the heading span, empty texts not drawn, and the shadow and outline copies.
TEST_F(ScreenDrawing, TextsDrawnWithTheirRectanglesFormatsAndEffects) {
    ResetScreenItems();
    LayOutColumn(1, 5, 400, 3);
    ScreenLayout.ColumnCount = 1;
    // Cap1 25..205, value 225..405, caption 2 345..405
    ScreenItem& a = ScreenItems[1];
    a.Caption1 = "Loan & Interest";
    a.Caption1Align = 0;
    a.Caption1Colour = RGB(255, 255, 255);
    a.SplitOffset = 10;
    a.Caption1Extra = 4;
    a.ValueText = "  $5,000  ";
    a.ValueAlign = 0;
    a.ValueColour = RGB(1, 2, 3);
    a.ValueExtra = 6;
    ScreenItem& b = ScreenItems[2];
    b.Caption1 = "Heading";
    b.Heading = -1;
    b.HeadingWidth = 100;
    b.Caption1Align = 1;
    b.ValueText = "Right";
    b.ValueAlign = 1;
    b.Caption2 = "Two";
    b.Caption2Align = 1;
    b.Caption2Colour = RGB(9, 9, 9);
    ScreenItem& c = ScreenItems[3];
    c.Caption1 = "Whole column";
    c.Heading = -1;
    c.ValueAlign = 2;
    c.ValueText = "Mid";
    c.Caption1Align = 2;

    struct Expect {
        const char* text;
        TextRect rect;
        int flags;
        Colour colour;
    };
    const Expect expected[] = {
        {"Loan & Interest", {25, 0, 205 + 10 + 4, 16}, 2086, RGB(255, 255, 255)},
        {"$5,000", {225 + 10, 0, 405 + 6, 16}, 2084, RGB(1, 2, 3)},
        {"Heading", {5, 16, 105, 32}, 2085, 0},
        {"Right", {225, 16, 405, 32}, 2086, 0},
        {"Two", {345, 16, 405, 32}, 2084, RGB(9, 9, 9)},
        {"Whole column", {5, 32, 405, 48}, 2085, 0},
        {"Mid", {225, 32, 405, 48}, 2085, 0},
    };

    for (bool outline : {false, true}) {
        SCOPED_TRACE(outline);
        Players[1].StyleOutline = outline;
        Recorder rec;
        DrawScreenItems();
        for (const Expect& e : expected) {
            SCOPED_TRACE(e.text);
            const auto calls = rec.WithText(e.text);
            ASSERT_EQ(calls.size(), outline ? 5u : 2u);
            const TextDrawCall& shadow = calls.front();
            EXPECT_EQ(shadow.colour, RGB(32, 32, 32));
            EXPECT_EQ(shadow.rect, (TextRect{e.rect.left + 1, e.rect.top + 1, e.rect.right + 1,
                                             e.rect.bottom + 1}));
            const TextDrawCall& main = calls.back();
            EXPECT_EQ(main.kind, TextDrawCall::DrawText);
            EXPECT_EQ(main.rect, e.rect);
            EXPECT_EQ(main.flags, e.flags);
            EXPECT_EQ(main.colour, e.colour);
            if (outline) {
                EXPECT_EQ(calls[1].rect.left, e.rect.left - 1);
                EXPECT_EQ(calls[1].rect.top, e.rect.top + 1);
                EXPECT_EQ(calls[2].rect.top, e.rect.top - 1);
                EXPECT_EQ(calls[3].rect.left, e.rect.left + 1);
                EXPECT_EQ(calls[3].rect.top, e.rect.top - 1);
            }
        }
        // Only these texts were drawn: blank captions and values draw nothing.
        EXPECT_EQ(rec.calls.size(), std::size(expected) * (outline ? 5u : 2u));
    }

    // Outline without shadow: one plain draw.
    Players[1].StyleShadow = Flag::False;
    Players[1].StyleOutline = Flag::True;
    Recorder rec;
    DrawScreenItems();
    EXPECT_EQ(rec.WithText("Heading").size(), 1u);
}

// Help boxes: the green number for help 100 and 0 (then the player's size comes back), the
// help sprite for any other number.
TEST_F(ScreenDrawing, HelpBoxShowsNumberOrSprite) {
    test::MakeSpriteSheet();
    ResetScreenItems();
    LayOutColumn(1, 5, 400, 4);
    ScreenLayout.ColumnCount = 1;
    for (int k = 1; k <= 4; ++k) ScreenItems[k].HasHelp = -1;
    ScreenItems[1].HelpNo = 100;
    ScreenItems[2].HelpNo = 0;
    ScreenItems[3].HelpNo = 42;
    ScreenItems[4].HelpNo = 43;
    ScreenItems[4].HelpAlt = -1;
    FontSpec f = mb0->Font();
    f.size = 11;
    mb0->SetFont(f);
    Recorder rec;
    DrawScreenItems();
    ASSERT_EQ(rec.calls.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const TextDrawCall& c = rec.calls[static_cast<std::size_t>(i)];
        EXPECT_EQ(c.kind, TextDrawCall::Print);
        EXPECT_EQ(c.text, i == 0 ? "100" : "0");
        EXPECT_EQ(c.colour, RGB(0, 255, 0));
        EXPECT_EQ(c.font.name, "Arial");
        EXPECT_EQ(c.font.size, 8);
        EXPECT_EQ(c.rect.left, 5);
        EXPECT_EQ(c.rect.top, 16 * i + 1);
    }
    EXPECT_EQ(mb0->Font().size, 8);  // the player's size, not the 11 set before
    // Help sprites: type 21 at (57, 306) for item 3, type 31 at (38, 340) for item 4.
    EXPECT_EQ(mb0->Point(5 + 10, 32 + 1 + 5), SpriteBack.Point(57 + 10, 306 + 5));
    EXPECT_EQ(mb0->Point(5 + 10, 48 + 1 + 5), SpriteBack.Point(38 + 10, 340 + 5));
}

// Rows that do not fit the game background at the row height are refused with the font
// message; rows that fill it exactly are drawn.
TEST_F(ScreenDrawing, RefusesRowsThatDoNotFit) {
    struct Case {
        int lineHeight, rows;
        bool refused;
    };
    // 768-pixel game background
    const Case cases[] = {{16, 48, false}, {16, 49, true}, {24, 32, false}, {24, 33, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        LineHeight = static_cast<std::int16_t>(c.lineHeight);
        LayOutThreeColumns(31);
        ScreenLayout.ColRows[2] = static_cast<std::int16_t>(c.rows);
        ScreenItems[1].Caption1 = "first";
        mb0->SetAutoRedraw(false);
        if (c.refused) test::ExpectMessage(AnsOk);
        Recorder rec;
        DrawScreenItems();
        EXPECT_EQ(DrawFailed, c.refused ? -1 : 0);
        EXPECT_EQ(rec.calls.empty(), c.refused);
        EXPECT_EQ(mb0->AutoRedraw(), c.refused);  // left on after a refusal, else put back
        mb0->SetAutoRedraw(true);
    }
    ASSERT_EQ(test::ShownMessages().size(), 2u);
    const MessageRequest& m = test::ShownMessages()[0];
    EXPECT_EQ(m.text,
              "The font you have selected is incorrect for this screen resolution.\r\n\r\n"
              "Please select Game Options from the Title Bar and Player Options from the Mid "
              "Menu.\r\n\r\nThen select Font Size and try a different size font.");
    EXPECT_EQ(m.icon(), MbCritical);
    EXPECT_EQ(m.buttons(), MbOkOnly);
}

// Frames, separator lines with their shadow, the block text and its colour selector.
TEST_F(ScreenDrawing, FramesSeparatorsAndBlockText) {
    ResetScreenItems();
    LayOutColumn(1, 10, 200, 2);
    ScreenLayout.ColTop[1] = 20;
    ScreenLayout.ColBottom[1] = 100;
    ScreenLayout.ColFramed[1] = -1;
    ScreenLayout.ColumnCount = 1;
    ScreenLayout.LineX1[1] = 300;
    ScreenLayout.LineY1[1] = 10;
    ScreenLayout.LineX2[1] = 300;
    ScreenLayout.LineY2[1] = 60;
    ScreenLayout.LineX1[2] = 0;  // not drawn
    ScreenLayout.LineY1[2] = 5;
    ScreenLayout.LineX2[2] = 900;
    ScreenLayout.LineY2[2] = 5;
    ScreenLayout.LineColour[3] = RGB(255, 0, 0);
    ScreenLayout.LineX1[3] = 400;
    ScreenLayout.LineY1[3] = 200;
    ScreenLayout.LineX2[3] = 500;
    ScreenLayout.LineY2[3] = 200;
    ScreenLayout.BlockText = "  A block of text  ";
    ScreenLayout.BlockLeft = 20;
    ScreenLayout.BlockTop = 300;
    ScreenLayout.BlockRight = 400;
    ScreenLayout.BlockBottom = 400;
    ScreenLayout.BlockFormat = 17;
    ScreenLayout.BlockFontSize = 14;
    const Colour light = FrameLightColor, dark = FrameDarkColor;

    struct Case {
        int colourCode;
        Colour colour;
    };
    const Case cases[] = {{0, RGB(234, 234, 0)},
                          {1, RGB(255, 255, 255)},
                          {2, RGB(150, 150, 150)},
                          {3, RGB(255, 166, 166)},
                          {4, RGB(0, 255, 0)}};
    for (const Case& c : cases) {
        ScreenLayout.BlockColour = static_cast<std::uint8_t>(c.colourCode);
        Recorder rec;
        DrawScreenItems();
        const auto calls = rec.WithText("A block of text");
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[1].colour, c.colour);
        EXPECT_EQ(calls[1].flags, 17);
        EXPECT_EQ(calls[1].font.size, 14);
        EXPECT_EQ(calls[1].rect, (TextRect{20, 300, 400, 400}));
    }
    EXPECT_EQ(mb0->Font().size, 8);  // the player's style is put back after the block text

    EXPECT_EQ(mb0->Point(10, 20), dark);    // top-left corner
    EXPECT_EQ(mb0->Point(209, 20), dark);   // top edge
    EXPECT_EQ(mb0->Point(210, 20), light);  // the right edge is drawn over it
    EXPECT_EQ(mb0->Point(10, 99), dark);    // left edge
    EXPECT_EQ(mb0->Point(210, 50), light);  // right edge
    EXPECT_EQ(mb0->Point(10, 100), light);  // bottom edge
    EXPECT_EQ(mb0->Point(210, 100), light);
    EXPECT_EQ(mb0->Point(300, 30), light);  // separator
    EXPECT_EQ(mb0->Point(301, 30), dark);   // its shadow, one pixel right
    EXPECT_EQ(mb0->Point(450, 200), RGB(255, 0, 0));
    EXPECT_EQ(mb0->Point(401, 201), dark);  // a horizontal line's shadow is one point
    EXPECT_EQ(mb0->Point(450, 201), RGB(0, 0, 0));
    EXPECT_EQ(mb0->Point(600, 5), RGB(0, 0, 0));  // LineX1 0: no line
}

// No columns: no rows and no font check; the block text and the separators still come.
TEST_F(ScreenDrawing, NoColumnsDrawsOnlyBlockTextAndSeparators) {
    ResetScreenItems();
    ScreenLayout.ColRows[1] = 500;  // would not fit, but column 1 is not drawn
    ScreenItems[1].Caption1 = "never";
    ScreenLayout.BlockText = "Only this";
    ScreenLayout.BlockRight = 200;
    ScreenLayout.BlockBottom = 40;
    ScreenLayout.LineX1[1] = 10;
    ScreenLayout.LineY1[1] = 100;
    ScreenLayout.LineX2[1] = 10;
    ScreenLayout.LineY2[1] = 200;
    Recorder rec;
    DrawScreenItems();
    EXPECT_EQ(DrawFailed, 0);
    EXPECT_TRUE(rec.WithText("never").empty());
    EXPECT_EQ(rec.WithText("Only this").size(), 2u);
    EXPECT_EQ(mb0->Point(10, 150), static_cast<Colour>(FrameLightColor));
}

// Texts end at their first NUL, as the text routine reads them.
TEST(ItemTextTest, StopsAtNulAndTrimsBlanks) {
    FixedText<10> t;
    EXPECT_EQ(ItemText(t), "");
    t = "  ab ";
    EXPECT_EQ(ItemText(t), "ab");
    t.chars[3] = '\0';
    EXPECT_EQ(ItemText(t), "a");
}

// A page drawn over its background is not cleared first; others are.
TEST_F(ScreenDrawing, DrawOverKeepsWhatIsOnThePanel) {
    for (int over : {0, -1}) {
        ResetScreenItems();
        ScreenLayout.DrawOver = static_cast<std::int16_t>(over);
        mb0->PSet(700, 400, RGB(1, 1, 1));
        DrawScreenItems();
        EXPECT_EQ(mb0->Point(700, 400) == RGB(1, 1, 1), over == -1);
    }
}

}  // namespace
}  // namespace velmora
