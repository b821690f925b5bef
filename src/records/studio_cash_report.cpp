// The studio cash report: the cash statement on the left, every studio's cash and loan on the
// right.
#include "records/studio_cash_report.h"

#include <string>

#include "core/game_records.h"
#include "core/money_text.h"
#include "finance/ledger.h"
#include "records/bankrupt_stamp.h"
#include "records/report_pages.h"
#include "records/reports_screen.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/text_fit.h"

namespace velmora {

namespace {

constexpr int kRows = 31;
// Column 2 starts at item 32, so its heading at 33 is the second row and the first studio the
// third. Studio s takes items 34 + 3 * (s - 1) and the one after it, with the third left hidden as
// a gap: studio 2 has 37 and 38, studio 10 has 61 and 62, the column's last row.
constexpr int kFirstStudioItem = 34;

void Help(ScreenItem& it, int record) {
    it.HasHelp = -1;
    it.HelpNo = static_cast<std::int16_t>(record);
}

// Caption3 keeps its own colour, so a row that also fills the third caption has to set that one
// separately.
void Colour2(ScreenItem& it, Colour c) {
    it.Caption1Colour = c;
    it.Caption2Colour = c;
}

// Hides all 31 rows of column 1 first, then shows just the ones it fills, so the skipped rows stay
// as gaps. s indexes the player and studio records directly and must already be 1-10.
void FillStatement(int s) {
    const PlayerRec& p = Players[s];
    const StudioRec& st = Studios[s];
    const Colour gain = StudioColour(s, GainColor);
    const Colour warning = StudioColour(s, WarningColor);
    for (int k = 1; k <= kRows; ++k) ScreenItems[k].IsShown = 0;
    auto row = [](int item, const char* label) -> ScreenItem& {
        ScreenItem& it = ScreenItems[item];
        it.IsShown = -1;
        it.Caption1 = label;
        return it;
    };

    ScreenItem& start = row(6, "Starting Cash");
    start.Caption3 = FormatMoney(p.StartingStudioCash);
    start.Caption1Colour = StudioColour(s, HighlightColor);
    start.Caption3Colour = ViewerColour(s, HighlightColor);
    Help(start, 320);

    ScreenItem& revenue = row(8, "Total Revenue");
    revenue.Caption2 = FormatMoney(p.RevenueLedger[RevenueAccount::Total].Total);
    Colour2(revenue, gain);
    Help(revenue, 321);

    ScreenItem& expenses = row(9, "Total Expenses");
    expenses.Caption2 = FormatMoney(st.ExpenseLedger[ExpenseAccount::Total].Total);
    Colour2(expenses, warning);
    Help(expenses, 322);

    ScreenItem& loan = row(10, "Outstanding Loan");
    loan.Caption2 = FormatMoney(p.OutstandingLoan);
    Colour2(loan, warning);

    // The net is the stored result, not a sum of the rows above it. It stands in both amount
    // spans, and a net of exactly zero takes the warning colour because the test is strictly
    // greater.
    const Money net = st.NetResult.Total;
    ScreenItem& result = row(12, "Net");
    result.Caption2 = FormatMoney(net);
    result.Caption3 = FormatMoney(net);
    Colour2(result, net > Money() ? gain : warning);
    result.Caption3Colour = result.Caption1Colour;
    Help(result, 323);

    ScreenItem& cash = row(14, "Studio Cash");
    cash.Caption3 = FormatMoney(p.StudioCash);
    cash.Caption1Colour = gain;
    cash.Caption3Colour = gain;
    Help(cash, 324);
}

// `shown` only picks the colours; the list itself runs over the studios in play. Clearing starts
// at item 32, where FillStatement stops, so together the two cover every screen item.
void FillStudios(int shown) {
    for (int k = kRows + 1; k <= kScreenItemCount; ++k) ScreenItems[k].IsShown = 0;
    ScreenItem& heading = ScreenItems[33];
    heading.IsShown = -1;
    heading.Caption1 = "Studio Cash Amounts";
    heading.Heading = -1;
    heading.Caption1Colour = ViewerColour(shown, HighlightColor);
    const int studios = CurGame.NumStudios;
    // The cap of 10 keeps the items inside column 2 whatever NumStudios holds. With three studios
    // the names land on 34, 37 and 40, and the rows after 41 stay hidden.
    for (int s = 1; s <= studios && s <= 10; ++s) {
        const int item = kFirstStudioItem + 3 * (s - 1);
        ScreenItem& name = ScreenItems[item];
        name.IsShown = -1;
        name.Caption1 = Players[s].StudioName.trimmed();
        name.ValueText = FormatMoney(Players[s].StudioCash);
        name.ValueAlign = 1;
        name.ValueColour = ViewerColour(shown, GainColor);
        ScreenItem& loan = ScreenItems[item + 1];
        loan.IsShown = -1;
        loan.Caption1 = "Loan Amount";
        loan.ValueText = FormatMoney(Players[s].OutstandingLoan);
        loan.ValueAlign = 1;
        loan.ValueColour = ViewerColour(shown, WarningColor);
        // The empty row after the tenth studio (item 63) lies past the column's last row.
    }
}

// Column 1 gets two amount spans for Caption2 and Caption3, column 2 a single value span for
// ValueText, matching what the fill functions write.
void LayOut() {
    ScreenLayoutRec& L = ScreenLayout;
    const int m = ColumnMargin;
    auto set = [](ColumnWords& w, int c, int v) { w[c] = static_cast<std::int16_t>(v); };
    L.ColumnCount = 2;
    for (int c = 1; c <= 2; ++c) {
        const int left = c == 1 ? 5 : EdgeAfter(0, 0.547);
        const int capRight = EdgeAfter(left + m, c == 1 ? 0.1368 : 0.1954);
        SetReportColumn(c, left, EdgeAfter(left, c == 1 ? 0.4883 : 0.4297), 0, kRows, left + m,
                        capRight);
        if (c == 1) {
            const int second = EdgeAfter(capRight + m, 0.1515);
            set(L.Cap2Left, c, capRight + m);
            set(L.Cap2Right, c, second);
            set(L.Cap3Left, c, second + 5);
            set(L.Cap3Right, c, EdgeAfter(second + 5, 0.1515));
        } else {
            set(L.ValueLeft, c, capRight + m);
            set(L.ValueRight, c, EdgeAfter(capRight + m, 0.1465));
        }
    }
}

}  // namespace

void DrawStudioCashReport() {
    // SelStudio is 0 until the reports screen has been opened, and it indexes the records below.
    // The fallback to 1 is written to the shared variable, so it outlasts this call.
    if (SelStudio < 1 || SelStudio > 10) SelStudio = 1;
    ResetReportItems(StudioColour(SelStudio, NormalColor));
    FillStatement(SelStudio);
    FillStudios(SelStudio);
    LayOut();
    // A studio's name is its rows' only label: the page's font steps down before a name
    // gives up letters at its end.
    DrawScreenRowsFitting({{2, kRows + 1, kScreenItemCount}});
    // Stamped after the rows are drawn, so that it lies over them.
    if (Players[SelStudio].InDebtFlag.get() == -1) DrawBankruptStamp();
}

}  // namespace velmora
