// The about screen: its three columns, rows and rules, the office picture under them and the
// buzz picture over the first column.
#include "assistant/about_screen.h"

#include <cstdio>

#include "base/money.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/picture_blits.h"
#include "gfx/sprites.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/picture_box.h"
#include "records/report_pages.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

// Builds the credits page and paints it from back to front: columns and background first, then the
// text rows and the two upright rules, then one picture on top. OpenAboutScreen lays out the
// columns and hands over to FillAboutScreenItems, which turns a fixed table into screen items,
// draws them and ends with the blit. The fill step reads column edges out of ScreenLayout, so the
// columns must be set before it runs. Texts come from the dictionary, from literals or from a file
// that AboutLine searches again for each key.
constexpr double kColumnShare = 0.3323;  // each column's width as a share of the screen
// Must stay equal to the row counts given to the three columns in OpenAboutScreen: 7 + 30 + 30 =
// 67.
constexpr int kItems = 67;

// A tie goes to the even neighbour: 60.5 gives 60, while 61.5 gives 62.
int Nearest(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

// One row: its text (a dictionary number, a literal, or a key of the about file) and look.
enum class Row { Blank, Heading, Value };
// With none of the three sources set the caption stays empty, except for item 9, which takes the
// version text.
struct AboutRow {
    int item;
    Row kind;
    int dictText;          // 0: none
    const char* literal;   // nullptr: none
    const char* fileKey;   // nullptr: none
    int colour;            // 0 text, 1 gain, 2 white, 3 heading
};

// Items number on from column to column: 1 to 7, 8 to 37, 38 to 67. An item left out, such as 2 or
// 5, stays hidden; an item listed without a text is still marked as shown, with an empty caption.
const AboutRow kRows[] = {
    // item kind        dict  literal                                  file key        colour
    {1, Row::Heading, 0, nullptr, "author", 0},
    {3, Row::Heading, 1216, nullptr, nullptr, 0},
    {4, Row::Heading, 0, nullptr, "support", 0},
    {6, Row::Heading, 1218, nullptr, nullptr, 0},
    {7, Row::Heading, 1219, nullptr, nullptr, 0},
    {8, Row::Heading, 0, "Velmora", nullptr, 1},
    {9, Row::Heading, 0, nullptr, nullptr, 1},  // the version
    {11, Row::Heading, 1220, nullptr, nullptr, 0},
    {12, Row::Heading, 0, nullptr, "web", 0},
    {14, Row::Heading, 0, nullptr, nullptr, 0},
    {16, Row::Heading, 0, nullptr, nullptr, 0},
    {18, Row::Heading, 0, nullptr, nullptr, 0},
    {19, Row::Heading, 0, nullptr, nullptr, 0},
    {21, Row::Value, 0, nullptr, nullptr, 0},
    {22, Row::Value, 0, nullptr, nullptr, 0},
    {23, Row::Value, 0, nullptr, nullptr, 0},
    {24, Row::Value, 0, nullptr, nullptr, 0},
    {30, Row::Heading, 0, "The .mp3 files installed with Velmora", nullptr, 0},
    {31, Row::Heading, 0, nullptr, "music1", 0},
    {32, Row::Heading, 0, nullptr, "music2", 0},
    {33, Row::Heading, 0, nullptr, "music3", 0},
    {35, Row::Heading, 0, "Velmora", nullptr, 2},
    {36, Row::Heading, 0, nullptr, "notice", 2},
    {37, Row::Heading, 1230, nullptr, nullptr, 2},
    {38, Row::Heading, 399, nullptr, nullptr, 3},
    {40, Row::Heading, 0, nullptr, "chief_tester", 0},
    {41, Row::Heading, 0, "Chief Game Tester", nullptr, 0},
    {43, Row::Heading, 0, nullptr, "second_person", 0},
    {45, Row::Heading, 1231, nullptr, nullptr, 0},
    {49, Row::Heading, 0, "Thanks also to", nullptr, 0},
    {50, Row::Heading, 0, nullptr, "first_names", 0},
    {53, Row::Heading, 0, nullptr, nullptr, 0},
    {54, Row::Heading, 0, "Thanks to testers", nullptr, 0},
    {55, Row::Heading, 0, nullptr, "tester1", 0},
    {56, Row::Heading, 0, nullptr, "tester2", 0},
    {57, Row::Heading, 0, nullptr, "tester3", 0},
    {58, Row::Heading, 0, nullptr, "tester4", 0},
    {59, Row::Heading, 0, nullptr, "tester5", 0},
    {62, Row::Heading, 0, nullptr, nullptr, 0},
    {63, Row::Heading, 0, nullptr, nullptr, 0},
    {64, Row::Heading, 0, nullptr, nullptr, 0},
    {66, Row::Heading, 0, nullptr, nullptr, 2},
    {67, Row::Heading, 0, nullptr, nullptr, 0},
};

Colour StyleColour(ReportColour which) {
    return ViewerColour(1, which);
}

}  // namespace

// Returns at the first match, so when a key is repeated its first line counts.
std::string AboutLine(const std::string& key) {
    const std::string path = DataPath + kAboutFile;
    if (!FileExists(path)) return {};
    for (const std::string& line : ReadTextLines(path)) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t tab = line.find('\t');
        // The part before the tab must be the whole key: "tester1" does not match a line that
        // starts with "tester10". A line without a tab is passed over.
        if (tab == std::string::npos || line.compare(0, tab, key) != 0 || tab != key.size())
            continue;
        std::string text = TrimBlanks(line.substr(tab + 1));
        if (!text.empty() && text.back() == '\r') text.pop_back();
        return text.substr(0, 50);  // a caption holds 50 characters
    }
    return {};
}

void OpenAboutScreen() {
    ResetReportItems(StyleColour(NormalColor));
    int left = 5;
    const int tops[3] = {24 * LineHeight, 16, 16};
    const int rows[3] = {7, 30, 30};
    for (int c = 1; c <= 3; ++c) {
        const int right = EdgeAfter(left, kColumnShare);
        SetReportColumn(c, left, right, tops[c - 1], rows[c - 1], left, right);
        ScreenLayout.HelpLeft[c] = 0;
        ScreenLayout.HelpRight[c] = 0;
        // FillAboutScreenItems takes this gap of 5 off again to find the right edge where a rule
        // stands, so the two numbers must change together.
        left = right + 5;
    }
    ScreenLayout.ColumnCount = 3;

    char name[16];
    // Pads to two digits: player 3 gives "offcD03.bmp".
    std::snprintf(name, sizeof name, "offcD%02d.bmp", CurPlayer);
    SetMainPanelPicture(name, DataPath + "\\PicDim\\");
    // Has to come before the fill step, or it would wipe the rows just drawn.
    if (PictureBox* mb0 = Panel(0)) mb0->Cls();
    FillAboutScreenItems();
}

void FillAboutScreenItems() {
    const Colour text = StyleColour(NormalColor);
    for (int k = 1; k <= kItems; ++k) {
        ScreenItem& it = ReportRow(k, "");
        it.Caption1Colour = text;
        it.IsShown = 0;  // blank unless a row below says otherwise
    }
    for (const AboutRow& row : kRows) {
        std::string caption;
        // The later source wins: a file key replaces a literal, and a literal replaces a
        // dictionary text.
        if (row.dictText) caption = GetDictText(row.dictText);
        if (row.literal) caption = row.literal;
        if (row.fileKey) caption = AboutLine(row.fileKey);
        if (row.item == 9) caption = VersionText;
        ScreenItem& it = ReportRow(row.item, caption);
        it.IsShown = -1;
        it.Heading = row.kind == Row::Heading ? -1 : 0;
        switch (row.colour) {
            case 1:
                it.Caption1Colour = StyleColour(GainColor);
                break;
            case 2:
                it.Caption1Colour = CurGame.ItemColorWhite;
                break;
            case 3:
                it.Caption1Colour = StyleColour(HighlightColor);
                break;
            default:
                break;
        }
    }

    ScreenLayoutRec& L = ScreenLayout;
    for (int line = 1; line <= 2; ++line) {
        const int x = L.ColLeft[line + 1] - 5;  // the right edges of columns 1 and 2
        L.LineX1[line] = static_cast<std::int16_t>(x);
        L.LineX2[line] = static_cast<std::int16_t>(x);
        L.LineY1[line] = 10;
        L.LineY2[line] = 490;
    }
    DrawScreenItems();

    // Without a panel the screen height stands in, so the picture still gets a place.
    const int panelHeight = Panel(0) ? Panel(0)->Height() : ScrHeight;
    // BlitInfoScreenPicture takes no arguments: the file, mode and position go to it through these
    // shared registers, so they are set just before the call.
    WorkText = DataPath + "\\MstPics\\OscarBuzz.jpg";
    SpriteMode = 0;
    // On a screen 1,024 wide the middle of the first share is 170.14, and 125 less gives x = 45.
    SpriteX = static_cast<std::int16_t>(Nearest(ScrWidth * kColumnShare / 2 - 125));
    // Dividing by 2.0 keeps the half of an odd height for the rounding. A panel 600 high gives y =
    // 60; one lower than 480 gives a negative y, so the picture starts above the panel.
    SpriteY = static_cast<std::int16_t>(Nearest(panelHeight / 2.0 - 240));
    BlitInfoScreenPicture();
}

}  // namespace velmora
