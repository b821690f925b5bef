// The cost-to-date page: the cost lines, their running total and the cost-to-date mark.
#include "projects/cost_to_date_page.h"

#include "assistant/assistant_help.h"
#include "assistant/help_text.h"
#include "base/money.h"
#include "core/dictionary.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "projects/project_costs.h"
#include "projects/project_page_colours.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

// The page's items are rows 1-25 of a single column, so an item's number is also its row on the
// screen.
constexpr int kRows = 25;
constexpr int kPushButton = 23;
constexpr int kHeadingHelp = 9;
constexpr int kDealSourceHelp = 359;
constexpr int kVoiceAndCastHelp = 330;
constexpr int kDealNoteHelp = 360;
constexpr int kCentredWrapped = 21;  // centred, vertically centred, word-wrapped

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Nearest(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

// LayOut keeps its positions as doubles and rounds each one only when it is stored, so rounding
// errors do not add up across the columns.
std::int16_t Px(double v) {
    return static_cast<std::int16_t>(Nearest(v));
}

void Caption(int row, int text) {
    ScreenItems[row].Caption1 = GetDictText(text);
}

void Help(int row, int helpNo) {
    ScreenItems[row].HasHelp = -1;
    ScreenItems[row].HelpNo = static_cast<std::int16_t>(helpNo);
}

// The money rows: row, caption text (0: "DVD Cost"), shown before the greenlight and the start.
struct CostRow {
    int row;
    int text;
    // The row appears in either case; false only holds its amount at $0 until the film is greenlit
    // and its pre-production has started.
    bool always;
};
// The order matters: the running total is built in it, and the cost-to-date mark depends on that
// total. A row added here also needs a case in RowAmount, which otherwise counts it as $0.
constexpr CostRow kCostRows[] = {
    {4, 1088, true},   {5, 1089, true},   {7, 532, false},   {8, 2064, false}, {9, 1028, false},
    {11, 1029, false}, {13, 1090, false}, {14, 557, true},   {16, 620, false}, {17, 623, false},
    {18, 138, false},  {19, 1031, false}, {20, 1032, false}, {21, 0, false},
};

// Each line as the ledger charges it: so the lines add up to what the film has cost so far,
// row by row as its costs come, and to the total the summary and the release display show.
Money RowAmount(const FilmCosts& c, int row) {
    switch (row) {
        case 4:
            return c.source;
        case 5:
            return c.writing;
        case 7:
            return c.preProduction;
        case 8:
            return c.voiceFees;
        case 9:
            return c.shooting;  // its own lines: the talent paid off is row 14's
        case 11:
            return c.cast;  // the rest of the cast: the voice fees are row 8's
        case 13:
            return c.postProduction;
        case 14:
            return c.talentPaid;
        case 16:
            return c.soundtrack;
        case 17:
            return c.prints;
        case 18:
            return c.addOns;
        case 19:
            return c.advertising;
        case 20:
            return c.foreignRelease;
        case 21:
            return c.dvd;
        default:
            return Money(0);
    }
}

// Widths are given as pixels of a 1024-pixel screen and scaled by ScrWidth. At 1024 the column
// runs from 5 to 505, with captions 200 wide, values 100, a gap of 25 and the second caption 150;
// the margin stays ColumnMargin at any width.
void LayOut() {
    ScreenLayoutRec& L = ScreenLayout;
    const double w = ScrWidth;
    const int m = ColumnMargin;
    const PictureBox* panel = Panel(ActivePanel);
    const int left = 5;
    L.ColumnCount = 1;
    L.ColRows[1] = kRows;
    L.ColLeft[1] = left;
    L.ColTop[1] = 0;
    L.ColRight[1] = Px(left + w * 500 / 1024);
    // Without an active panel the screen height stands in for the panel's.
    L.ColBottom[1] = Px((panel ? panel->Height() : ScrHeight) - 2.0);
    L.HelpLeft[1] = left;
    L.HelpRight[1] = static_cast<std::int16_t>(left + m);
    const double captionLeft = left + m;
    const double captionRight = captionLeft + w * 200 / 1024;
    const double valueLeft = captionRight + m;
    const double valueRight = valueLeft + w * 100 / 1024;
    const double secondLeft = valueRight + w * 25 / 1024;
    L.Cap1Left[1] = Px(captionLeft);
    L.Cap1Right[1] = Px(captionRight);
    // The button picture sits in the margin between the caption and the value.
    L.Sprite1X[1] = Px(captionRight);
    L.Sprite1End[1] = Px(valueLeft);
    L.ValueLeft[1] = Px(valueLeft);
    L.ValueRight[1] = Px(valueRight);
    L.Cap2Left[1] = Px(secondLeft);
    L.Cap2Right[1] = Px(secondLeft + w * 150 / 1024);
}

}  // namespace

// Fills the items from fixed defaults to the film's own values: colours and alignment, all rows
// hidden, the heading, the cost lines with their running total, the sum and the note, then the
// positions. Nothing is drawn, so DrawScreenItems has to follow.
void BuildCostToDateItems() {
    ResetScreenItems();
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItem& it = ScreenItems[k];
        it.Caption1Colour = ColorNormal();
        it.ValueColour = ColorNormal();
        it.Caption2Colour = ColorActive();
        it.ValueAlign = 1;
        it.Caption2Align = 1;
        it.HasHelp = 0;
    }
    // Rows are hidden here and shown again one by one as they are filled; those that are not, such
    // as 6 and 10, stay as gaps between the groups.
    for (int row = 1; row <= kRows; ++row) {
        ScreenItems[row].Caption1 = "";
        ScreenItems[row].IsShown = 0;
    }
    const ProjectRec& p = CurProject;
    // Both flags are needed: a greenlit film that has not started pre-production still shows $0 in
    // the making and release rows.
    const bool started = p.Greenlight == Flag::True && p.PreProductionStarted == Flag::True;

    ScreenItem& heading = ScreenItems[2];
    Caption(2, 1086);
    heading.Caption2 = GetDictText(1087);
    heading.Heading = -1;
    heading.Caption1Colour = ColorHeading();
    heading.Caption2Colour = ColorHeading();
    heading.IsShown = -1;
    Help(2, kHeadingHelp);

    const FilmCosts costs = ShownFilmCosts();
    Money total;
    const Money costToDate = p.CostToDate;
    for (const CostRow& c : kCostRows) {
        ScreenItem& it = ScreenItems[c.row];
        it.IsShown = -1;
        if (c.text == 0)
            it.Caption1 = "DVD Cost";
        else
            Caption(c.row, c.text);
        const Money amount = c.always || started ? RowAmount(costs, c.row) : Money(0);
        it.ValueText = FormatMoney(amount);
        total += amount;
        // Marks the row at which the running total meets the recorded cost. With source 2, writing
        // 3, pre-production 4 and a cost to date of 5, the totals are 2, 5 and 9, so the writing
        // row gets the mark. The test for a positive amount keeps later $0 rows from repeating it;
        // if no total matches, no row is marked.
        if (amount > Money(0) && total == costToDate) it.Caption2 = FormatMoney(costToDate);
    }
    if (p.ProductionDeal == Flag::True) Help(4, kDealSourceHelp);
    Help(8, kVoiceAndCastHelp);
    Help(11, kVoiceAndCastHelp);
    // The button appears only when there are payments to list; CostToDateClick tests the same
    // amount before it opens them.
    if (p.HireTableTotal > Money(0)) ScreenItems[kCostTalentPaidRow].Sprite1Type = kPushButton;

    ScreenItem& sum = ScreenItems[kCostTotalRow];
    sum.IsShown = -1;
    Caption(kCostTotalRow, 1091);
    // This is the sum of the lines shown, not CostToDate. Before the start it therefore holds only
    // source, writing and talent paid.
    sum.ValueText = FormatMoney(total);
    sum.Caption1Colour = ColorHighlight();
    sum.ValueColour = ColorHighlight();

    ScreenLayoutRec& L = ScreenLayout;
    if (p.ProductionDeal == Flag::True) {
        L.BlockText = GetHelpText(kDealNoteHelp);
        L.BlockLeft = 5;
        // Puts the note below the 25 rows. A LineHeight of 16 gives 400 to 500, and one of 20
        // gives 500 to 625.
        L.BlockTop = static_cast<std::int16_t>(LineHeight * 25);
        L.BlockRight = 500;
        // A hundred pixels at 1024 x 768, growing with the line height, so that the larger
        // screens' lower start still leaves the note its room.
        L.BlockBottom = static_cast<std::int16_t>(L.BlockTop + 100 * LineHeight / 16);
        L.BlockFormat = kCentredWrapped;
        L.BlockColour = 1;
    } else {
        // The layout record is shared, so the text is emptied to keep another film's note off this
        // page.
        L.BlockText = "";
    }
    LayOut();
}

void DrawCostToDatePage() {
    BuildCostToDateItems();
    DrawScreenItems();
}

void CostToDateClick() {
    // A press on the row of a film without payments is ignored, just as the row then shows no
    // button.
    if (CurItem != kCostTalentPaidRow || CurProject.HireTableTotal <= Money(0)) return;
    ShowAsstProjectItemCosts();
    DrawCostToDatePage();
}

}  // namespace velmora
