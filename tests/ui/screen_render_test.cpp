// An offscreen render to look at: a three-column screen with captions, values, star and
// button sprites, help boxes and an open amount field. The PNG goes to build/renders.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/registers.h"
#include "screen_fixture.h"
#include "ui/amount_field.h"
#include "ui/screen_drawing.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

// Creates the directory when it is absent and leaves an existing one alone, so a caller can write
// to the returned path straight away. A directory that cannot be created throws, which fails the
// calling test.
std::string RenderPath(const std::string& name) {
    const auto dir = std::filesystem::path(VELMORA_BINARY_DIR) / "renders";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// Fills a three-column screen of 31 rows: headings, money lines with amount fields, rating
// rows, buttons and help boxes.
void BuildSampleScreen() {
    // This call resets the items first, so it has to come before anything below fills them.
    test::LayOutThreeColumns(31);
    for (int c = 1; c <= 3; ++c) ScreenLayout.ColFramed[c] = -1;
    const Colour white = RGB(255, 255, 255), yellow = RGB(234, 234, 0), green = RGB(0, 230, 0);
    const char* headings[] = {"Studio Finances", "Talent Ratings", "Marketing Plan"};
    for (int c = 0; c < 3; ++c) {
        // Items are numbered from 1, column by column, so the headings are items 1, 32 and 63. The
        // 31 must match the row count passed to the layout above.
        const int first = 31 * c + 1;
        ScreenItem& h = ScreenItems[first];
        h.Caption1 = headings[c];
        h.Heading = -1;
        h.Caption1Colour = yellow;
        // Rows 25 to 31 stay empty to leave room for the line at y 410 and the text block under
        // it.
        for (int r = 2; r <= 24; ++r) {
            ScreenItem& it = ScreenItems[first + r - 1];
            it.Caption1 = (std::string(c == 1 ? "Talent " : "Line ") + std::to_string(r)).c_str();
            it.Caption1Colour = white;
            it.HasHelp = (r % 3 == 0) ? -1 : 0;
            // Set on each row, though only every third row has a help box: row 3 gets 43, row 6
            // gets 100.
            it.HelpNo = static_cast<std::int16_t>(r % 2 == 0 ? 100 : 40 + r);
            switch (c) {
                case 0:
                    it.ValueText = ("$" + std::to_string(r * 125) + ",000").c_str();
                    it.ValueColour = green;
                    it.ValueAlign = 1;
                    // Rows 4, 8, 12 and so on get the amount pair; the render test presses the one
                    // in row 8.
                    if (r % 4 == 0) {
                        it.Sprite1Type = 22;
                        it.IsAmount = -1;
                        it.MaxAmount = Money(100000000);
                        it.AmountStep = Money(250000);
                        it.AmountSource = 25;
                        it.AmountPrefix = "$";
                    }
                    break;
                case 1:
                    // Cycles through types 0 to 5, the star strips that MakeSpriteSheet draws: row
                    // 8 gets 2, row 12 gets 0.
                    it.Sprite1Type = static_cast<std::int16_t>(r % 6);
                    it.Sprite1Size = 0;
                    // Layout columns count from 1, so index 2 is this case's column. The value is
                    // column-wide, and each row sets the same one.
                    ScreenLayout.ValueLeft[2] = ScreenLayout.Sprite1X[2] + 100;
                    it.ValueText = (std::to_string(40 + r) + " yrs").c_str();
                    it.ValueColour = RGB(150, 150, 150);
                    it.ValueAlign = 1;
                    break;
                default:
                    it.Sprite1Type = static_cast<std::int16_t>(r % 2 == 0 ? 18 : 23);
                    it.ValueText = r % 2 == 0 ? "On" : "Off";
                    it.ValueColour = RGB(255, 166, 166);
                    it.Caption2 = "Cost";
                    it.Caption2Colour = RGB(150, 150, 150);
                    break;
            }
        }
    }
    ScreenLayout.BlockText =
        "Press a button to change a line; hold the arrows to change an amount.";
    ScreenLayout.BlockLeft = 20;
    ScreenLayout.BlockTop = 420;
    ScreenLayout.BlockRight = 1000;
    ScreenLayout.BlockBottom = 480;
    ScreenLayout.BlockFormat = 17;
    ScreenLayout.BlockColour = 1;
    ScreenLayout.LineX1[1] = 20;
    ScreenLayout.LineY1[1] = 410;
    ScreenLayout.LineX2[1] = 1000;
    ScreenLayout.LineY2[1] = 410;
}

using ScreenRender = test::ScreenFixture;

TEST_F(ScreenRender, ThreeColumnScreenWithAnOpenAmountField) {
    // The sheet and the background must be in place before DrawScreenItems runs, as the items are
    // drawn from the one and over the other.
    test::MakeSpriteSheet();
    mb0->SetPicture(Picture::Solid(1024, 501, RGB(24, 32, 56)));
    BuildSampleScreen();
    DrawScreenItems();
    ASSERT_EQ(DrawFailed, 0);

    // Hold the up button of line 8 of the first column for a few ticks.
    ScratchCyA = Money(1000000);
    const ScreenItem& amount = ScreenItems[8];
    // The sprite boxes hold positions only after DrawScreenItems. Box 0 is the up half, and the
    // offset lands inside it because the strip's left edge itself does not count.
    PanelMouseDown(0, 1, amount.SpriteBox.Left[0] + 3, amount.SpriteBox.Top[0] + 5);
    ASSERT_EQ(CurItem, 8);
    // Ticks are called directly, so the result does not depend on real time: 1,000,000 plus six
    // steps of 250,000 gives the 2,500,000 expected below.
    for (int i = 0; i < 6; ++i) AmtTimerTick();
    const AmountLabel& label = AmtLabel(0);
    ASSERT_TRUE(label.Visible);
    EXPECT_EQ(label.Caption, "$2,500,000 ");  // the blank suffix is kept
    // The label is a window control over the panel; paint it for the picture.
    mb0->FilledBox(label.Left, label.Top, label.Left + label.Width - 1,
                   label.Top + label.Height - 1, label.BackColor);
    mb0->SetForeColor(label.ForeColor);
    // Right and bottom are one past the last pixel here, whereas the fill above names the last
    // pixel itself.
    TextRect r{label.Left, label.Top, label.Left + label.Width, label.Top + label.Height};
    mb0->DrawText(label.Caption, r, DT_LEFT | DT_NOPREFIX);

    const std::string path = RenderPath("screen_three_columns.png");
    // Asserted, because file_size below throws if the file does not exist.
    ASSERT_TRUE(mb0->SaveShownPng(path));
    // Only rules out a missing or near-empty image; the picture's content is not compared with
    // anything.
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

}  // namespace
}  // namespace velmora
