// The end credits' layout, the credits panel's picture and the designer's picture lists.
#include "credits/end_credits_layout.h"

#include <algorithm>
#include <string>

#include "base/money.h"
#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/startup_files.h"
#include "credits/end_credit_lines.h"
#include "gfx/alpha_panels.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/sprites.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velmora {

// Places the end credits on the credits panel, builds that panel's picture and fills the lists of
// pictures to choose from. The layout pass sets each entry's font on the panel, measures its rows
// there, and writes positions and font data back into the entry. The picture is built in layers:
// background, optional dim, then the design, which is drawn by way of the shared BlitBack box.
// CurProject supplies the settings throughout, and the panel's current font is shared state, so a
// measurement holds only for the font set last.
std::int16_t CreditsRightX = 0;
std::int16_t CreditsBottomY = 0;
CreditTextMeasure EndCreditsMeasureStub;

namespace {

constexpr const char* kBackgroundFolder = "\\PicCreditsBG";
constexpr const char* kDesignFolder = "\\PicCreditsBG\\Fyrandel";

int Nearest(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

// The result depends on the panel's current font, for the stub too, so SetFont has to come first.
double Measure(std::string_view text, bool height) {
    PictureBox& panel = CreditsPanel();
    if (EndCreditsMeasureStub) return EndCreditsMeasureStub(panel.Font(), text, height);
    return height ? panel.TextHeight(text) : panel.TextWidth(text);
}

// A file name of the project that counts as empty: blank, or never written.
bool EmptyName(const FixedText<100>& name) {
    return name[0] == '\0' || name.trimmed().empty();
}

// The name row of name format f from the two name parts; nullopt-like false for a format
// outside 1-7 (the row stays).
bool ComposeName(int f, const std::string& a, const std::string& b, std::string& row) {
    // Formats 4 and 5 join the parts without a space: "Ada" and "Byron" give "adaBYRON" in format
    // 4 and "ADAbyron" in format 5. The other formats keep their space even when one part is
    // blank.
    auto lo = [](const std::string& s) { return TrimBlanks(LowerCaseText(s)); };
    auto up = [](const std::string& s) { return TrimBlanks(UpperCaseText(s)); };
    switch (f) {
        case 1:
            row = TrimBlanks(a) + " " + TrimBlanks(b);
            return true;
        case 2:
            row = lo(a) + " " + up(b);
            return true;
        case 3:
            row = up(a) + " " + lo(b);
            return true;
        case 4:
            row = lo(a) + up(b);
            return true;
        case 5:
            row = up(a) + lo(b);
            return true;
        case 6:
            row = up(a) + " " + up(b);
            return true;
        case 7:
            row = lo(a) + " " + lo(b);
            return true;
        default:
            return false;
    }
}

// Sets style s on the panel before measuring anything, then fills the entry's name row, Y, X and
// font fields in turn. CreditsRightX must already match the panel, since centred rows use it.
void LayOutEntry(CreditLineRec& e, int s) {
    PictureBox& panel = CreditsPanel();
    const ProjectRec& p = CurProject;
    FontSpec font;
    font.name = p.CreditsTexts[s].trimmed();
    font.size = static_cast<float>(p.CreditsSize[s]);
    font.bold = p.CreditsSwitchA[s].get() != 0;
    font.italic = p.CreditsSwitchB[s].get() != 0;
    font.underline = p.CreditsSwitchC[s].get() != 0;
    font.strikethru = false;
    panel.SetFont(font);
    panel.SetForeColor(static_cast<Colour>(static_cast<std::int32_t>(p.CreditsColour[s])));

    // The height of one "A" serves as the pitch of all three rows, so spacing doesn't vary with
    // their text.
    const int h = Nearest(Measure("A", true));
    const int mid = panel.Height() / 2 - 5;
    const int hAlign = p.CreditsStyleB[s];
    const int vAlign = p.CreditsStyleC[s];
    // c is the anchor for X: the rows' left edge, centre or right edge. On a panel 600 wide it is
    // 25, 575 / 2 = 287 or 575, so centred rows sit a little left of the true middle.
    int c = 0;
    if (hAlign == 1) c = 25;
    if (hAlign == 2) c = CreditsRightX / 2;
    if (hAlign == 3) c = panel.Width() - 25;
    const int b = panel.Height() - 25;

    std::string row;
    // With a format outside 1-7, Text[5] keeps its earlier content, and that is what gets measured
    // below.
    if (ComposeName(p.CreditsStyleA[s], e.Text[2].str(), e.Text[3].str(), row)) e.Text[5] = row;

    double tops[3] = {};
    bool placeRows = true;
    // With a panel 400 high and h = 20, top alignment gives 10, 30, 50; middle (mid = 195) gives
    // 165, 185, 205; bottom (b = 375) gives 315, 335, 355, the last row ending at the margin.
    switch (vAlign) {
        case 1:
            tops[0] = 10;
            tops[1] = 10 + h;
            tops[2] = 10 + 2 * h;
            break;
        case 2:
            tops[0] = mid - 1.5 * h;
            tops[1] = mid - 0.5 * h;
            tops[2] = mid + 0.5 * h;
            break;
        case 3:
            tops[0] = b - 3 * h;
            tops[1] = b - 2 * h;
            tops[2] = b - h;
            break;
        default:
            placeRows = false;
            break;
    }
    // An unknown vertical alignment leaves the entry's earlier Y values; the horizontal check
    // below does the same for X.
    if (placeRows)
        for (int r = 1; r <= 3; ++r) e.Y[r] = ToInt16(Nearest(tops[r - 1]));

    if (hAlign >= 1 && hAlign <= 3) {
        // The rows from top to bottom are Text[1], the composed name in Text[5], then Text[4], so
        // text indexes don't follow row numbers.
        const std::string rows[3] = {e.Text[1].trimmed(), e.Text[5].trimmed(), e.Text[4].trimmed()};
        for (int r = 1; r <= 3; ++r) {
            const int w = Nearest(Measure(rows[r - 1], false));
            // For w = 100, a centred row with c = 287 starts at 237, and a right-aligned one with
            // c = 575 starts at 475.
            const int x = hAlign == 1 ? c : hAlign == 2 ? c - w / 2 : c - w;
            e.X[r] = ToInt16(x);
        }
    }

    const FontSpec& used = panel.Font();
    e.FontName = used.name;
    e.FontSize = static_cast<float>(used.size);
    e.Bold = used.bold ? -1 : 0;
    e.Italic = used.italic ? -1 : 0;
    e.Underline = used.underline ? -1 : 0;
    e.ForeColor = panel.ForeColor();
    // Style 2's format goes into every entry here, the title included; LayoutEndCredits corrects
    // the title after its loop.
    e.NameFormat = p.CreditsStyleA[2];
}

// The list under the credits panel, emptied and styled for a new fill.
void PrepareChangeList(int mode) {
    // Styling also hides and empties the list, so it is filled out of sight until ShowChangeList.
    StyleCreditsList(qvChangeList, 186);
    ScratchCyC = Money(mode);
}

void AddFiles(const char* folder, const char* pattern) {
    std::vector<std::string> names;
    try {
        names = ListFiles(DataPath + folder, pattern);
    } catch (const RuntimeError&) {
        return;  // a folder that cannot be listed gives no names
    }
    for (const std::string& name : names)
        if (!TrimBlanks(name).empty()) AddListItem(qvChangeList, name, 0);
}

void ShowChangeList() {
    qvChangeList.Visible = true;
}

}  // namespace

void StyleCreditsList(WindowList& list, int height) {
    list.Visible = false;
    list.Font = FontSpec{};
    list.Font.name = TrimBlanks(MainFontName);
    list.Font.size = 10;
    list.Font.bold = true;
    // Player colours are read only for players 1-10; otherwise the list keeps the colours it had.
    if (CurPlayer >= 1 && CurPlayer <= 10) {
        list.ForeColor =
            static_cast<Colour>(static_cast<std::int32_t>(Players[CurPlayer].StyleColors[8]));
        list.BackColor =
            static_cast<Colour>(static_cast<std::int32_t>(Players[CurPlayer].StyleColors[7]));
    }
    // Items and ItemData are cleared together so that rows and their data stay matched.
    list.Items.clear();
    list.ItemData.clear();
    list.ListIndex = -1;
    const PictureBox& panel = CreditsPanel();
    list.Top = panel.Top() + panel.Height() + 1;
    list.Left = 5;
    list.Height = height;
    list.Width = 250;
}

PictureBox& CreditsPanel() {
    if (PictureBox* box = Panel(5)) return *box;
    return WindowBoxes().mb[5];
}

double MeasureCreditText(std::string_view text) {
    return Measure(text, false);
}

void LayoutEndCredits() {
    PictureBox& panel = CreditsPanel();
    // The margins are refreshed before the loop because LayOutEntry centres rows on CreditsRightX.
    CreditsRightX = ToInt16(panel.Width() - 25);
    CreditsBottomY = ToInt16(panel.Height() - 25);
    const int top = std::min(CreditLineTop(), kCreditLineCount);
    for (int i = 1; i <= top; ++i) {
        CreditLineRec& e = CreditLine(i);
        if (e.Used != -1) continue;
        LayOutEntry(e, i == CurProject.CreditsByte ? 1 : 2);
    }
    // Must follow the loop, which would overwrite it with style 2's format. The range check keeps
    // an unset or too large title number from indexing the entries.
    const int title = CurProject.CreditsByte;
    if (title >= 1 && title <= top) CreditLine(title).NameFormat = CurProject.CreditsStyleA[1];
}

void LoadCreditsDesignPicture() {
    if (EmptyName(CurProject.CreditsBgDesign)) return;
    try {
        const std::string path =
            SafeJoin(DataPath + kDesignFolder, CurProject.CreditsBgDesign.trimmed());
        BlitBack.SetAutoSize(true);
        BlitBack.SetAutoRedraw(true);
        if (!BlitBack.LoadPicture(path)) return;
        PictureBox& panel = CreditsPanel();
        // Read after loading with autosize on, so the design is drawn at its own size.
        const int w = BlitBack.Width();
        const int h = BlitBack.Height();
        // A design 200 wide on a panel 600 wide starts at 200; one 800 wide starts at -100,
        // overhanging both sides equally.
        const int x = panel.Width() / 2 - w / 2;
        const int y = panel.Height() / 2 - h / 2;
        MaskedBlit(&panel, x, y, w, h, &BlitBack, 0, 0, w, h, KeyMagenta);
    } catch (const RuntimeError&) {
        // A design that cannot be drawn leaves the panel as it was.
    }
}

void ComposeCreditsPanel(bool dim) {
    PictureBox& panel = CreditsPanel();
    const ProjectRec& p = CurProject;
    // Clearing first means an empty background name leaves no earlier picture behind.
    panel.ClearPicture();
    if (!EmptyName(p.CreditsBgImage)) {
        try {
            if (!panel.LoadPicture(
                    SafeJoin(DataPath + kBackgroundFolder, p.CreditsBgImage.trimmed())))
                panel.ClearPicture();
        } catch (const RuntimeError&) {
            // A background that is gone or not a plain name: the panel has none.
            panel.ClearPicture();
        }
    }
    // Dimming comes before the design is drawn, so only the background is darkened or tinted.
    // ScratchCyE must hold the dim colour by now; this method doesn't set it.
    if (dim) BlendCreditsPanel();
    if (!EmptyName(p.CreditsBgDesign)) {
        panel.SetAutoRedraw(true);
        LoadCreditsDesignPicture();
        panel.PictureFromImage();
        // BlitBack is shared, so the design is dropped from it once the panel holds the result.
        BlitBack.ClearPicture();
    }
    panel.PictureFromImage();
}

int CreditDimStrength(const ProjectRec& p) {
    // A stored 1 gives 26, 120 stays 120, and 255 gives 200.
    return std::clamp(static_cast<int>(p.CreditsDimValue), kCreditDimLowest, kCreditDimHighest);
}

void LoadCreditsBackground() {
    // Set before composing, because the blend takes its colour from here.
    ScratchCyE = Money(static_cast<std::int32_t>(CurProject.CreditsDimColour));
    ComposeCreditsPanel(CurProject.CreditsDim.get() == -1);
}

void ListEndCreditsBackgrounds() {
    PrepareChangeList(kCreditsImageList);
    // One pass per pattern keeps the file types grouped; a folder without matches still ends in a
    // visible, empty list.
    for (const char* pattern : {"*.jpg", "*.bmp", "*.gif"}) AddFiles(kBackgroundFolder, pattern);
    ShowChangeList();
}

void ListEndCreditsDesigns() {
    PrepareChangeList(kCreditsDesignList);
    AddFiles(kDesignFolder, "*.bmp");
    ShowChangeList();
}

void ResetEndCreditsLayoutState() {
    CreditsRightX = CreditsBottomY = 0;
    EndCreditsMeasureStub = nullptr;
}

}  // namespace velmora
