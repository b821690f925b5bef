// The font grabber's rules.
#include "credits/credit_font_grabber.h"

#include <algorithm>

#include "base/money.h"
#include "base/text_utils.h"
#include "credits/credit_text_page.h"
#include "credits/opening_credits.h"

namespace velmora {

// Lets the user compose an element's text by clicking characters in a grid that shows the 255
// codes of one font. LoadFontGrabber must run first, as it resets the state and lays out the
// cells; ChooseGrabFont then gives the cells their characters and draws them, and PickGrabCell
// appends the clicked one to GrabText. Each change of that text flows into the text page's row for
// CurTextElement. The font, size and place reach CreditsDesign only in CloseFontGrabber, which
// restores the row's earlier font when the text is empty.
FontGrabberState FontGrabber;
PictureBox GrabPicture{"Picture1", 770, 677};
// When set, this supplies the size of "A" in place of GrabPicture, so the fitting in DrawFontGrab
// can run on chosen measures.
GrabLetterMeasure GrabLetterStub;

namespace {

constexpr Colour kWhite = RGB(255, 255, 255);
constexpr Colour kGridGreen = RGB(0, 64, 0);
constexpr std::size_t kMostElementText = 50;

FontGrabberState& G() {
    return FontGrabber;
}

void LetterSize(const FontSpec& font, int& w, int& h) {
    if (GrabLetterStub) {
        GrabLetterStub(font, w, h);
        return;
    }
    // Measuring leaves this font set on the picture, but not when the stub answers; DrawFontGrab
    // therefore sets the font itself as well.
    GrabPicture.SetFont(font);
    w = static_cast<int>(RoundHalfEven(GrabPicture.TextWidth("A")));
    h = static_cast<int>(RoundHalfEven(GrabPicture.TextHeight("A")));
}

void Outline(const GrabCell& c) {
    GrabPicture.Box(c.left, c.top, c.right, c.bottom, kWhite);
}

// The grab text flows into the element's row, which stores it as the element's text.
void FlowIntoRow() {
    const int e = CurTextElement;
    if (e < 1 || e > 11) return;
    // Only the row's copy is cut to 50 characters; GrabText itself may grow longer.
    StoreRowText(e, G().GrabText.substr(0, kMostElementText));
}

}  // namespace

bool GrabCodeSkipped(int code) {
    static constexpr int kSkipped[] = {2, 8, 9, 10, 13, 28, 29, 30, 31, 32, 143, 144, 160};
    // Drawing and picking both ask this, so a cell left undrawn cannot be picked either.
    return std::find(std::begin(kSkipped), std::end(kSkipped), code) != std::end(kSkipped);
}

void LoadFontGrabber() {
    FontGrabberState& g = G();
    g = FontGrabberState{};
    // While this is -1, SetGrabText changes GrabText alone and leaves the element's row untouched.
    g.GrabLoading = -1;
    GrabPicture.SetWidth(770);
    GrabPicture.SetHeight(677);
    GrabPicture.SetBackColor(kGridGreen);
    GrabPicture.SetAutoRedraw(true);
    GrabPicture.SetFont(FontSpec{});
    SetGrabXY();
    g.Fonts = ScreenFontFamilies();
    std::sort(g.Fonts.begin(), g.Fonts.end());
    g.GrabFontSize = static_cast<float>(GrabPicture.Font().size);
    // The row's font is kept because PickGrabCell overwrites it, and CloseFontGrabber needs it
    // when no text was grabbed.
    const int e = CurTextElement;
    if (e >= 1 && e <= 11)
        g.SavedTextFont = OpeningCreditsTextPage.RowFont[static_cast<std::size_t>(e)];
    g.GrabLoading = 0;
}

void SetGrabXY() {
    GrabPicture.ClearPicture();
    GrabPicture.Cls();
    for (int n = 1; n <= 255; ++n) {
        GrabCell& c = G().Cells[static_cast<std::size_t>(n)];
        // Codes start at 1 but columns and rows at 0, hence n - 1: code 1 sits at (0, 0) and code
        // kGrabColumns + 1 starts the second row. PickGrabCell reverses this sum, so the two must
        // change together.
        const int col = (n - 1) % kGrabColumns;
        const int row = (n - 1) / kGrabColumns;
        c.left = kGrabCellSize * col;
        c.top = kGrabCellSize * row;
        c.right = c.left + kGrabCellSize;
        c.bottom = c.top + kGrabCellSize;
        Outline(c);
    }
}

void ChooseGrabFont(int row) {
    FontGrabberState& g = G();
    if (row < 0 || row >= static_cast<int>(g.Fonts.size())) return;
    g.FontSelected = row;
    // An element has one font, so text picked in the previous font is dropped, and the row is
    // emptied with it.
    SetGrabText("");
    g.GrabFont.name = g.Fonts[static_cast<std::size_t>(row)];
    // Byte n of the game's text code page; cell 1 offers nothing.
    for (int n = 2; n <= 255; ++n)
        g.Cells[static_cast<std::size_t>(n)].character = std::string(1, static_cast<char>(n));
    // The fitting only ever shrinks, so each font must start again from 100; otherwise it would
    // inherit the smaller size found for the last one.
    g.GrabFontSize = 100;
    DrawFontGrab();
}

void DrawFontGrab() {
    FontGrabberState& g = G();
    FontSpec font;
    font.name = g.GrabFont.name;
    font.size = g.GrabFontSize;
    GrabPicture.SetForeColor(kWhite);
    GrabPicture.SetFont(font);
    GrabPicture.ClearPicture();
    GrabPicture.Cls();
    int w = 0;
    int h = 0;
    LetterSize(font, w, h);
    // Counts down a point at a time until "A" fits, and never below 1 point.
    while ((w > kGrabLetterFit || h > kGrabLetterFit) && g.GrabFontSize > 1) {
        // The fitted size stays in the state and later becomes the element's font size. If "A"
        // first fits at 37 points, the loop steps from 100 down to 37 and CloseFontGrabber stores
        // 37.
        g.GrabFontSize -= 1;
        font.size = g.GrabFontSize;
        GrabPicture.SetFont(font);
        LetterSize(font, w, h);
    }
    GrabPicture.SetFont(font);
    for (int n = 1; n <= 255; ++n) {
        if (GrabCodeSkipped(n)) continue;
        const GrabCell& c = g.Cells[static_cast<std::size_t>(n)];
        TextRect r{c.left, c.top, c.right, c.bottom};
        // Without DT_NOPREFIX an "&" would be taken as an underline mark and not drawn, and
        // DT_VCENTER works only together with DT_SINGLELINE.
        GrabPicture.DrawText(std::string(1, static_cast<char>(n)), r,
                             DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        Outline(c);
    }
    GrabPicture.Refresh();
}

void PickGrabCell(int x, int y) {
    if (x < 0 || y < 0 || x >= kGrabColumns * kGrabCellSize || y >= kGrabRows * kGrabCellSize)
        return;
    // A point at x = 0, y = kGrabCellSize gives 0 + kGrabColumns + 1, the first cell of the second
    // row. The last row may have room past code 255, which the next test refuses.
    const int n = x / kGrabCellSize + kGrabColumns * (y / kGrabCellSize) + 1;
    if (n > 255 || GrabCodeSkipped(n)) return;
    FontGrabberState& g = G();
    const std::string character = TrimBlanks(g.Cells[static_cast<std::size_t>(n)].character);
    if (character.empty()) return;  // cell 1, and every cell before a font is chosen
    SetGrabText(TrimBlanks(g.GrabText) + character);
    // This changes only the font the text page shows for the row.
    const int e = CurTextElement;
    if (e >= 1 && e <= 11)
        OpeningCreditsTextPage.RowFont[static_cast<std::size_t>(e)] = g.GrabFont.name;
}

void SetGrabText(const std::string& text) {
    G().GrabText = text;
    if (G().GrabLoading != -1) FlowIntoRow();
}

void ClearGrabText() {
    SetGrabText("");
}

void CloseFontGrabber() {
    FontGrabberState& g = G();
    const int t = CurCreditType;
    const int e = CurTextElement;
    if (e < 1 || e > 11) return;
    // With nothing grabbed, the row gets back the font it had on loading and the design is not
    // written here.
    if (g.GrabText.empty()) {
        OpeningCreditsTextPage.RowFont[static_cast<std::size_t>(e)] = g.SavedTextFont;
        return;
    }
    CreditsRec& d = CreditsDesign;
    CreditsElements.ElementText(t, e) = g.GrabText.substr(0, kMostElementText);
    // From here the grabbed look replaces the element's own: its colour turns white and its place
    // becomes (10, 10), whatever they were.
    d.FontName(t, e) = g.GrabFont.name.substr(0, kCreditFontNameLength);
    d.FontColor(t, e) = static_cast<std::int32_t>(RGB(255, 255, 255));
    d.TextX(t, e) = 10;
    d.TextY(t, e) = 10;
    d.FontBold(t, e) = g.GrabFont.bold;
    d.FontUnderline(t, e) = g.GrabFont.underline;
    d.FontStrikethru(t, e) = g.GrabFont.strikethru;
    d.FontItalic(t, e) = g.GrabFont.italic;
    // A size fitted down from 100 is already whole; a fractional one taken from the picture on
    // loading, such as 8.25, would be stored as 8.
    d.FontSize(t, e) = static_cast<int>(RoundHalfEven(g.GrabFontSize));
}

void ResetFontGrabberState() {
    FontGrabber = FontGrabberState{};
    GrabLetterStub = nullptr;
    GrabPicture.ClearPicture();
    GrabPicture.SetFont(FontSpec{});
}

}  // namespace velmora
