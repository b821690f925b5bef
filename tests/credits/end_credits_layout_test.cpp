// The end credits' layout on the 560 x 315 credits panel, the panel's picture and the
// designer's picture lists.
#include <gtest/gtest.h>

#include <string>

#include "core/project_file.h"
#include "core/registers.h"
#include "credits/end_credit_lines.h"
#include "credits/end_credits_fixture.h"
#include "credits/end_credits_layout.h"
#include "gfx/main_window_boxes.h"
#include "platform/picture_box.h"

namespace velmora::test {
namespace {

// These tests lay out credit entries and compose the credits panel's picture, then compare
// coordinates, texts and pixels with values worked out by hand. SetUp fixes the panel's size and
// replaces text measuring, so the numbers don't depend on installed fonts. It fills entry 1, which
// takes style 2 because it isn't the title entry. A layout test changes a setting in CurProject,
// calls LayoutEndCredits and reads the entry back; the picture and list tests write their own
// files first and then call the loading or listing routine.
class Layout : public EndCreditsGame {
  protected:
    void SetUp() override {
        EndCreditsGame::SetUp();
        CreditsPanel().Move(5, 5, 560, 315);
        // "A" is rowHeight high; every character is 10 pixels wide.
        EndCreditsMeasureStub = [this](const FontSpec&, std::string_view text, bool height) {
            // The height flag selects which measure is returned. Capturing this lets a test change
            // rowHeight between two layouts.
            return height ? rowHeight : 10.0 * static_cast<double>(text.size());
        };
        ProjectRec& p = CurProject;
        for (int s = 1; s <= 2; ++s) {
            p.CreditsStyleA[s] = 1;
            p.CreditsStyleB[s] = 2;
            p.CreditsStyleC[s] = 2;
            p.CreditsTexts[s] = "Arial";
            p.CreditsColour[s] = static_cast<std::int32_t>(RGB(255, 255, 255));
        }
        p.CreditsSize[1] = 15;
        p.CreditsSize[2] = 12;
        // One element more than the entry count, because entries are numbered from 1. The
        // reference below is taken after this, as assigning can move the elements.
        CreditLines.assign(kCreditLineCount + 1, EmptyCreditLine());
        CreditLineRec& e = CreditLine(1);
        e.Used = -1;
        e.Text[1] = "Top";
        // Texts 2 and 3 are the two halves of the name. The layout joins them into text 5, so
        // three rows are placed: text 1, the name row and text 4.
        e.Text[2] = "Red";
        e.Text[3] = "Fox";
        e.Text[4] = "Bottom";
    }
    // A double, so that an odd height such as 19 produces half pixels and exercises the rounding.
    double rowHeight = 20;
};

// Formats 4 and 5 join the halves without a space; format 1 keeps the letters as typed.
TEST_F(Layout, NameFormatsComposeTheNameRow) {
    // format: the name row from "Red" and "Fox"
    const std::pair<int, const char*> cases[] = {{1, "Red Fox"}, {2, "red FOX"}, {3, "RED fox"},
                                                 {4, "redFOX"},  {5, "REDfox"},  {6, "RED FOX"},
                                                 {7, "red fox"}};
    for (const auto& [format, row] : cases) {
        CurProject.CreditsStyleA[2] = static_cast<std::uint8_t>(format);
        LayoutEndCredits();
        EXPECT_EQ(CreditLine(1).Text[5].rtrimmed(), row) << format;
        EXPECT_EQ(CreditLine(1).NameFormat, format);
    }
    // The expected row is what format 7, the last case, left behind, so this check depends on the
    // order of the table.
    CurProject.CreditsStyleA[2] = 9;  // outside 1-7: the row stays
    LayoutEndCredits();
    EXPECT_EQ(CreditLine(1).Text[5].rtrimmed(), "red fox");
}

TEST_F(Layout, RowTopsByVerticalAlignmentHalvesToEven) {
    struct Case {
        int vAlign;
        double h;
        int y1, y2, y3;
    };
    // vertical alignment, row height: the three row tops (mid = 152, bottom anchor 290)
    const Case cases[] = {{1, 20, 10, 30, 50},    {1, 19, 10, 29, 48},    {2, 20, 122, 142, 162},
                          {2, 19, 124, 142, 162}, {3, 20, 230, 250, 270}, {3, 19, 233, 252, 271}};
    // The three rows are stacked as one block. Centred at height 19, the block starts at 152 -
    // 28.5 = 123.5, giving 124; the next tops are 142.5 and 161.5, giving 142 and 162. Each top is
    // rounded by itself, so the gaps can differ by a pixel. At the bottom the block ends at 290:
    // 290 - 57 = 233.
    for (const Case& c : cases) {
        rowHeight = c.h;
        CurProject.CreditsStyleC[2] = static_cast<std::uint8_t>(c.vAlign);
        LayoutEndCredits();
        const CreditLineRec& e = CreditLine(1);
        EXPECT_EQ(e.Y[1], c.y1) << c.vAlign << " h " << c.h;
        EXPECT_EQ(e.Y[2], c.y2) << c.vAlign << " h " << c.h;
        EXPECT_EQ(e.Y[3], c.y3) << c.vAlign << " h " << c.h;
    }
    // Both edges keep 25 pixels clear of the panel: 560 - 25 = 535 and 315 - 25 = 290.
    EXPECT_EQ(CreditsRightX, 535);
    EXPECT_EQ(CreditsBottomY, 290);
}

TEST_F(Layout, RowLeftEndsByHorizontalAlignment) {
    CreditLine(1).Text[3] = "";  // format 1 leaves "Red " measured as "Red"
    struct Case {
        int hAlign;
        int x1, x2, x3;
    };
    // horizontal alignment: the left ends of "Top" (30 px), "Red" (30) and "Bottom" (60)
    const Case cases[] = {{1, 25, 25, 25}, {2, 252, 252, 237}, {3, 505, 505, 475}};
    // Centred rows share the middle 267: 267 - 15 = 252 for the 30-pixel rows and 267 - 30 = 237
    // for the 60-pixel one. Right-aligned rows end at 535, so they start at 505 and 475.
    for (const Case& c : cases) {
        CurProject.CreditsStyleB[2] = static_cast<std::uint8_t>(c.hAlign);
        LayoutEndCredits();
        const CreditLineRec& e = CreditLine(1);
        EXPECT_EQ(e.X[1], c.x1) << c.hAlign;
        EXPECT_EQ(e.X[2], c.x2) << c.hAlign;
        EXPECT_EQ(e.X[3], c.x3) << c.hAlign;
    }
}

TEST_F(Layout, TitleEntryTakesStyleOne) {
    ProjectRec& p = CurProject;
    // CreditsByte names the title's entry, which is what makes entry 2 take style 1 while entry 1
    // keeps size 12 from style 2.
    p.CreditsByte = 2;
    p.CreditsStyleA[1] = 6;
    p.CreditsTexts[1] = "Times New Roman";
    p.CreditsSwitchA[1] = true;
    CreditLineRec& title = CreditLine(2);
    // Needed because the layout skips entries that aren't marked used.
    title.Used = -1;
    title.Text[2] = "Night Harbor";
    LayoutEndCredits();
    EXPECT_EQ(title.FontName.trimmed(), "Times New Roman");
    EXPECT_EQ(title.FontSize, 15.0f);
    EXPECT_EQ(title.Bold, -1);
    EXPECT_EQ(title.NameFormat, 6);
    EXPECT_EQ(title.Text[5].rtrimmed(), "NIGHT HARBOR");
    EXPECT_EQ(CreditLine(1).FontSize, 12.0f);
    EXPECT_EQ(CreditLine(1).Bold, 0);
    EXPECT_EQ(CreditLine(3).Text[5].trimmed(), "") << "unused entries are left alone";
}

// A design picture: blue with a magenta hole in its middle.
void WriteDesign(const char* name, int w, int h) {
    PictureBox box("design", w, h);
    box.SetAutoRedraw(true);
    box.FilledBox(0, 0, w - 1, h - 1, RGB(0, 0, 255));
    // The hole is 5 pixels square around the point (w / 2, h / 2), which the tests later sample.
    box.FilledBox(w / 2 - 2, h / 2 - 2, w / 2 + 2, h / 2 + 2, KeyMagenta);
    std::filesystem::create_directories(DataDir() / "PicCreditsBG" / "Fyrandel");
    // On failure this returns from the helper alone, which is why the helper must be void; the
    // calling test carries on.
    ASSERT_TRUE(box.SaveImageBmp(DataPath + "\\PicCreditsBG\\Fyrandel\\" + name));
}

// Corners are rounded down, unlike the row tops: (315 - 100) / 2 = 107.5 gives 107, and (315 -
// 400) / 2 = -42.5 gives -43. A design larger than the panel gets a negative corner and is cropped
// evenly.
TEST_F(Layout, DesignsAreCentredAndKeyed) {
    PictureBox& panel = CreditsPanel();
    struct Case {
        const char* name;
        int w, h;
        int left, top;
    };
    // design size: its top-left corner on the panel
    const Case cases[] = {{"small.bmp", 200, 100, 180, 107}, {"large.bmp", 600, 400, -20, -43}};
    for (const Case& c : cases) {
        WriteDesign(c.name, c.w, c.h);
        CurProject.CreditsBgDesign = c.name;
        // Each case starts from an empty black panel, so blue found later comes from its own
        // design.
        panel.SetBackColor(RGB(0, 0, 0));
        panel.SetAutoRedraw(true);
        panel.ClearPicture();
        panel.Cls();
        LoadCreditsDesignPicture();
        // The large design's corner lies outside the panel, so the nearest visible point is
        // sampled instead.
        const int x = std::max(c.left, 0);
        const int y = std::max(c.top, 0);
        EXPECT_EQ(panel.Point(x, y), RGB(0, 0, 255)) << c.name;
        // The large design leaves no panel showing beside it, so this applies to the small one.
        if (c.left > 0) {
            EXPECT_EQ(panel.Point(c.left - 1, c.top), RGB(0, 0, 0)) << c.name;
        }
        EXPECT_EQ(panel.Point(c.left + c.w / 2, c.top + c.h / 2), RGB(0, 0, 0))
            << "magenta shows the panel: " << c.name;
    }
    // A name that is not one plain file name draws nothing.
    CurProject.CreditsBgDesign = "../small.bmp";
    // The sampled point lies within the centred small design and above its hole, which covers rows
    // 155 to 159, so blue would show there if it had been drawn.
    panel.Cls();
    LoadCreditsDesignPicture();
    EXPECT_EQ(panel.Point(280, 150), RGB(0, 0, 0));
}

// The order of composing matters: background, then dim, then design. Point (10, 10) shows dimmed
// background, while (181, 108) is one pixel inside the design's corner at (180, 107) and must keep
// its full blue.
TEST_F(Layout, BackgroundDimThenDesignUndimmed) {
    std::filesystem::create_directories(DataDir() / "PicCreditsBG");
    PictureBox bg("bg", 560, 315);
    bg.SetAutoRedraw(true);
    bg.FilledBox(0, 0, 559, 314, RGB(200, 200, 200));
    ASSERT_TRUE(bg.SaveImageBmp(DataPath + "\\PicCreditsBG\\grey.bmp"));
    WriteDesign("small.bmp", 200, 100);
    ProjectRec& p = CurProject;
    p.CreditsBgImage = "grey.bmp";
    p.CreditsBgDesign = "small.bmp";
    p.CreditsDim = true;
    p.CreditsDimColour = static_cast<std::int32_t>(RGB(0, 0, 0));
    // The strength of the blend is read from here, so it must be set before loading. At 128
    // towards black, the grey 200 must end strictly between 0 and 200.
    ScratchCyB = Money(128);
    LoadCreditsBackground();
    PictureBox& panel = CreditsPanel();
    panel.Cls();  // the composed picture survives a clear
    const Colour dimmed = panel.Point(10, 10);
    EXPECT_LT(RedOf(dimmed), 200);
    EXPECT_GT(RedOf(dimmed), 0);
    EXPECT_EQ(panel.Point(181, 108), RGB(0, 0, 255)) << "the design is not dimmed";
    // The dim colour is left here as a number, and black is 0.
    EXPECT_EQ(ScratchCyE, Money(0));
}

// Kinds go in the order jpg, bmp, gif, with names sorted inside each kind, so z.jpg comes before
// a.bmp. The files hold just an x, as listing doesn't need real pictures.
TEST_F(Layout, PictureListsGoByKindThenName) {
    for (const char* name : {"b.gif", "a.jpg", "c.bmp", "z.jpg", "a.bmp"})
        WriteDataFile(std::string("PicCreditsBG/") + name, "x");
    // Lies in the designs' subfolder and must not turn up among the backgrounds.
    WriteDataFile("PicCreditsBG/Fyrandel/frame.bmp", "x");
    ListEndCreditsBackgrounds();
    EXPECT_EQ(qvChangeList.Items,
              (std::vector<std::string>{"a.jpg", "z.jpg", "a.bmp", "c.bmp", "b.gif"}));
    // ScratchCyC records which of the two lists is showing, since both share qvChangeList.
    EXPECT_EQ(ScratchCyC, Money(kCreditsImageList));
    EXPECT_TRUE(qvChangeList.Visible);
    EXPECT_EQ(qvChangeList.Top, 5 + 315 + 1);
    EXPECT_EQ(qvChangeList.Height, 186);
    ListEndCreditsDesigns();
    EXPECT_EQ(qvChangeList.Items, (std::vector<std::string>{"frame.bmp"}));
    EXPECT_EQ(ScratchCyC, Money(kCreditsDesignList));
    // A fresh list starts with nothing selected.
    EXPECT_EQ(qvChangeList.ListIndex, -1);
}

}  // namespace
}  // namespace velmora::test
