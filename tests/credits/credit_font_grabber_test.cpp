// The font grabber: its cells, the skipped codes, fitting the font on a stubbed measurer, picking
// characters into the element's text, and what closing stores.
#include <gtest/gtest.h>

#include <string>

#include "credits/credit_design.h"
#include "credits/credit_font_grabber.h"
#include "credits/credit_text_page.h"
#include "credits/credits_fixture.h"
#include "credits/opening_credits.h"

namespace velmora::test {
namespace {

// The font grabber shows a font's characters in a grid, and picked cells build up the text of one
// element of this credit type. SetUp ticks element 2 and opens the grabber on it, with letter
// measuring replaced by a stub so that the fitted size is predictable. Choosing a font fits its
// size and empties the text, each pick flows on into the element, and closing decides whether the
// design takes over the font.
constexpr int kType = 14;

// The row's font is set before LoadFontGrabber, because closing without text has to bring that
// font back. The stub is also in place before loading, so no real font measuring enters the
// results.
class FontGrabberTest : public CreditsGame {
  protected:
    void SetUp() override {
        CreditsGame::SetUp();
        MakeProjectOpeningCredits();
        InitTextElementsPage();
        CurCreditType = kType;
        CreditsElements.ElementText(kType, 2) = "Old words";
        ShowTypeTextRows();
        TickTextElement(2, true);
        OpeningCreditsTextPage.RowFont[2] = "Page Font";
        // "A" is 32 pixels narrower and lower than the size in points: it fits at 80.
        GrabLetterStub = [](const FontSpec& f, int& w, int& h) {
            w = h = static_cast<int>(f.size) - 32;
        };
        LoadFontGrabber();
    }
    // Clicks the middle of cell n.
    static void Pick(int n) {
        const GrabCell& c = FontGrabber.Cells[static_cast<std::size_t>(n)];
        PickGrabCell((c.left + c.right) / 2, (c.top + c.bottom) / 2);
    }
    // An unknown name gives row 0, so callers that depend on the font also check the name that was
    // chosen.
    static int FontRow(const std::string& name) {
        const auto& fonts = FontGrabber.Fonts;
        for (std::size_t i = 0; i < fonts.size(); ++i)
            if (fonts[i] == name) return static_cast<int>(i);
        return 0;
    }
};

TEST_F(FontGrabberTest, CellsAndSkippedCodes) {
    struct Case {
        int n, left, top;
    };
    // cell: its top-left corner; 17 cells a row, 45 pixels each
    for (const Case c : {Case{1, 0, 0}, Case{17, 720, 0}, Case{18, 0, 45}, Case{52, 0, 135},
                         Case{255, 720, 630}}) {
        // Cell n starts at column (n - 1) % 17 and row (n - 1) / 17, each times 45. For 52 that is
        // column 0 and row 3, so (0, 135); for 255 it is column 16 and row 14, so (720, 630).
        const GrabCell& cell = FontGrabber.Cells[static_cast<std::size_t>(c.n)];
        EXPECT_EQ(cell.left, c.left) << c.n;
        EXPECT_EQ(cell.top, c.top) << c.n;
        EXPECT_EQ(cell.right - cell.left, 45);
        EXPECT_EQ(cell.bottom - cell.top, 45);
    }
    for (int n : {2, 8, 9, 10, 13, 28, 29, 30, 31, 32, 143, 144, 160})
        EXPECT_TRUE(GrabCodeSkipped(n));
    for (int n : {1, 33, 65, 161, 255}) EXPECT_FALSE(GrabCodeSkipped(n));

    Pick(65);
    EXPECT_EQ(FontGrabber.GrabText, "") << "no font chosen: no cell has a character";
    EXPECT_EQ(Line(kType, 2), "Old words");
}

TEST_F(FontGrabberTest, ChoosingAFontFitsItAndEmptiesTheText) {
    ChooseGrabFont(FontRow("Arial"));
    EXPECT_EQ(FontGrabber.GrabFont.name, "Arial");
    // With the stub, size 81 measures 49 and is still too large, while size 80 measures 48 and
    // fits.
    EXPECT_EQ(FontGrabber.GrabFontSize, 80.0f) << "counted down from 100 until A fits 48";
    EXPECT_EQ(Line(kType, 2), "") << "the element's text flows from the emptied grab box";

    // A font too large at every size stops at 1 point.
    GrabLetterStub = [](const FontSpec&, int& w, int& h) { w = h = 60; };
    ChooseGrabFont(FontRow("Arial"));
    EXPECT_EQ(FontGrabber.GrabFontSize, 1.0f);
}

TEST_F(FontGrabberTest, PicksAppendTrimmedCharacters) {
    ChooseGrabFont(FontRow("Arial"));
    // Cell numbers are character codes: 52 is the digit 4, and 65 to 67 are A to C.
    Pick(52);
    EXPECT_EQ(FontGrabber.GrabText, "4");
    EXPECT_EQ(Line(kType, 2), "4") << "each pick flows into the element";
    EXPECT_EQ(OpeningCreditsTextPage.RowFont[2], "Arial");
    // Codes 13 and 160 are skipped ones. Code 1 is not skipped, yet it must not add anything
    // either.
    Pick(13);
    Pick(160);
    Pick(1);
    // The grid is 17 times 45, or 765 pixels wide, so x = 800 hits no cell.
    PickGrabCell(800, 10);  // outside the grid
    EXPECT_EQ(FontGrabber.GrabText, "4");

    // The trailing blank is dropped when the next character is added, which gives ABC without a
    // gap.
    SetGrabText("AB ");
    Pick(67);
    EXPECT_EQ(FontGrabber.GrabText, "ABC");
    ClearGrabText();
    EXPECT_EQ(Line(kType, 2), "");
}

TEST_F(FontGrabberTest, ClosingWithTextGivesTheElementTheFont) {
    CreditsRec& d = CreditsDesign;
    // Values away from the defaults, so that the reset of place, colour and bold on closing is
    // visible, as is the highlight being left alone.
    d.TextX(kType, 2) = 200;
    d.FontColor(kType, 2) = 5;
    d.FontBold(kType, 2) = true;
    d.HighlightDistance(kType, 2) = 3;
    ChooseGrabFont(FontRow("Arial"));
    Pick(65);
    Pick(66);
    CloseFontGrabber();
    EXPECT_EQ(Line(kType, 2), "AB");
    EXPECT_EQ(CreditFieldText(d.FontName(kType, 2)), "Arial");
    EXPECT_EQ(d.FontSize(kType, 2), 80);
    EXPECT_EQ(d.FontColor(kType, 2), static_cast<std::int32_t>(RGB(255, 255, 255)));
    EXPECT_EQ(d.TextX(kType, 2), 10);
    EXPECT_EQ(d.TextY(kType, 2), 10);
    EXPECT_EQ(d.FontBold(kType, 2).get(), 0);
    EXPECT_EQ(d.HighlightDistance(kType, 2), 3) << "highlight left as it was";
}

TEST_F(FontGrabberTest, ClosingEmptyOrWithoutAFont) {
    const CreditsRec before = CreditsDesign;
    ChooseGrabFont(FontRow("Arial"));
    // Imitates a row showing the grabbed font; with no text picked, closing must undo this.
    OpeningCreditsTextPage.RowFont[2] = "Arial";
    CloseFontGrabber();
    EXPECT_EQ(OpeningCreditsTextPage.RowFont[2], "Page Font") << "the row's own font again";
    EXPECT_EQ(std::memcmp(&before, &CreditsDesign, sizeof before), 0) << "no attribute stored";

    // Typed text and no font chosen: the grab box's own font, at the grid's size.
    LoadFontGrabber();
    // Loading again has cleared the chosen font, so closing has to fall back on the grab box's
    // own.
    SetGrabText("Hi");
    CloseFontGrabber();
    EXPECT_EQ(CreditFieldText(CreditsDesign.FontName(kType, 2)), "Verdana");
    EXPECT_EQ(CreditsDesign.FontSize(kType, 2), 8) << "the grid picture's font size, 8.25";
}

}  // namespace
}  // namespace velmora::test
