// The financial statement: the expense accounts and production counts on the left, the
// revenue accounts, the totals, the loan and the net result on the right, each for one year
// and for all years.
#include "records/financial_statement.h"

#include <string>

#include "core/game_records.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "finance/ledger.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/window_labels.h"
#include "records/bankrupt_stamp.h"
#include "records/report_pages.h"
#include "records/reports_screen.h"
#include "ui/popup_panel.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"

namespace velmora {

// Rewritten by DrawFinancialStatement on each call, even when the statement is only built and not
// drawn; the start value matches the one ResetFinancialStatementState puts back.
std::int16_t ReportYear = 1;

namespace {

constexpr int kItems = 62;
// Rows in a column. Items 1 to 31 fill the left column and 32 to 62 the right, so one item more on
// the left would push the items that follow out of their places.
constexpr int kRows = 31;
constexpr int kYearButton = 18;
constexpr int kLastShownYear = 100;  // the accounts hold 101 years; the last is never shown
const char* const kYearToDate = "Year-To-Date";
const char* const kTotalHistory = "Total History";

// Says which record an account number is looked up in, since expenses and revenues are stored
// apart and each has its own numbering.
enum class Ledger { Expense, Revenue };

// A line of one account: its item, label, ledger and account, and its help record (0 none).
struct AccountLine {
    // Index into ScreenItems. The numbers the table skips (18, 24 to 33, 44 to 46 and so on) are
    // rows that FillItems sets one by one.
    int item;
    const char* label;
    Ledger ledger;
    // Index within the ledger named beside it, so the two fields must be changed together.
    int account;
    int help;
};

// The money lines drawn in the viewer's normal colour.
const AccountLine kPlainLines[] = {
    // item  label                   ledger            account                              help
    {3, "Source", Ledger::Expense, ExpenseAccount::Source, 0},
    {4, "Development", Ledger::Expense, ExpenseAccount::Development, 0},
    {5, "Partner Production", Ledger::Expense, ExpenseAccount::PartnerProduction, 0},
    {6, "Pre-Production", Ledger::Expense, ExpenseAccount::PreProduction, 0},
    {7, "Production", Ledger::Expense, ExpenseAccount::Production, 0},
    {8, "Post-Production", Ledger::Expense, ExpenseAccount::PostProduction, 0},
    {9, "Talent", Ledger::Expense, ExpenseAccount::Talent, 331},
    {10, "P & A", Ledger::Expense, ExpenseAccount::PandA, 0},
    {11, "Foreign P & A", Ledger::Expense, ExpenseAccount::ForeignPandA, 0},
    {12, "DVD", Ledger::Expense, ExpenseAccount::Dvd, 0},
    {13, "Next-Generation DVD", Ledger::Expense, ExpenseAccount::NextGenDvd, 0},
    {14, "Sound Track", Ledger::Expense, ExpenseAccount::SoundTrack, 0},
    {15, "Promotional", Ledger::Expense, ExpenseAccount::Promotional, 0},
    {16, "Increase-In-Costs", Ledger::Expense, ExpenseAccount::IncreaseInCosts, 297},
    {17, "Talent Participation", Ledger::Expense, ExpenseAccount::TalentParticipation, 0},
    {19, "Bungalow Subsidies", Ledger::Expense, ExpenseAccount::BungalowSubsidy, 147},
    {20, "Loan Interest", Ledger::Expense, ExpenseAccount::LoanInterest, 0},
    {21, "Studio Payroll/Other", Ledger::Expense, ExpenseAccount::PayrollOther, 144},
    {22, "Money Transfers Out", Ledger::Expense, ExpenseAccount::TransfersOut, 145},
    {23, "Salary Expense", Ledger::Expense, ExpenseAccount::Salary, 0},
    {34, "Money Transfers In", Ledger::Revenue, RevenueAccount::TransfersIn, 145},
    {35, "Turnaround", Ledger::Revenue, RevenueAccount::Turnaround, 0},
    {36, "Rental Revenue", Ledger::Revenue, RevenueAccount::Rental, 428},
    {37, "Partner", Ledger::Revenue, RevenueAccount::DomesticPartner, 429},
    {38, "Cable TV", Ledger::Revenue, RevenueAccount::CableTv, 0},
    {39, "Broadcast TV", Ledger::Revenue, RevenueAccount::BroadcastTv, 0},
    {40, "DVD", Ledger::Revenue, RevenueAccount::Dvd, 0},
    {41, "Pay-Per-View", Ledger::Revenue, RevenueAccount::PayPerView, 0},
    {42, "M & L", Ledger::Revenue, RevenueAccount::MerchandiseAndLicensing, 0},
    {43, "Sound Track", Ledger::Revenue, RevenueAccount::SoundTrack, 0},
    {47, "Rental Revenue", Ledger::Revenue, RevenueAccount::ForeignRental, 428},
    {48, "Partner", Ledger::Revenue, RevenueAccount::ForeignPartner, 430},
    {49, "Cable TV", Ledger::Revenue, RevenueAccount::ForeignCableTv, 0},
    {50, "Broadcast TV", Ledger::Revenue, RevenueAccount::ForeignBroadcastTv, 0},
    {51, "DVD", Ledger::Revenue, RevenueAccount::ForeignDvd, 0},
    {52, "Pay-Per-View", Ledger::Revenue, RevenueAccount::ForeignPayPerView, 0},
    {53, "M & L", Ledger::Revenue, RevenueAccount::ForeignMerchandiseAndLicensing, 0},
    {54, "Sound Track", Ledger::Revenue, RevenueAccount::ForeignSoundTrack, 0},
};

// Expenses live in the studio record and revenues in the player record, and one number selects
// both. The result refers to the record itself, so no account is copied.
const LedgerAccount& AccountOf(int studio, Ledger ledger, int account) {
    return ledger == Ledger::Expense ? Studios[studio].ExpenseLedger[account]
                                     : Players[studio].RevenueLedger[account];
}

// Sets the texts only. Colours and alignment stay as they were, which lets the callers set them
// before or after.
void SetCaptions(ScreenItem& it, const std::string& first, const std::string& year,
                 const std::string& history) {
    it.Caption1 = first;
    it.Caption2 = year;
    it.Caption3 = history;
}

void Colour3(ScreenItem& it, Colour c) {
    it.Caption1Colour = c;
    it.Caption2Colour = c;
    it.Caption3Colour = c;
}

// A money line: the account's entry of the year and its total.
ScreenItem& MoneyLine(int item, const char* label, const LedgerAccount& account, int year) {
    // Handing the item back lets the caller colour the row in the same statement; a caller that
    // does not, such as the table loop, leaves the colours of the reset in place.
    ScreenItem& it = ScreenItems[item];
    SetCaptions(it, label, FormatMoney(account.Years[year]), FormatMoney(account.Total));
    return it;
}

// A blank row: no captions, not shown.
void Blank(int item) {
    // Only the flag changes here. The item keeps its number, so the rows below it stay where they
    // are.
    ScreenItems[item].IsShown = 0;
}

// A heading row of captions in a colour: the label, "Year-To-Date" and "Total History" centred.
ScreenItem& ColumnHeads(int item, const std::string& label, Colour c) {
    ScreenItem& it = ScreenItems[item];
    SetCaptions(it, label, kYearToDate, kTotalHistory);
    Colour3(it, c);
    it.Caption2Align = 2;
    it.Caption3Align = 2;
    return it;
}

// Counts go through CountText instead of the money format and are centred to stand under the
// centred column heads.
void CountLine(int item, const char* label, const YearCount& count, int year) {
    ScreenItem& it = ScreenItems[item];
    SetCaptions(it, label, CountText(count.Years[year]), CountText(count.Total));
    it.Caption2Align = 2;
    it.Caption3Align = 2;
}

// Expects s to be a real studio number, y to lie in 1 to 100 and the items to be freshly reset,
// because many rows set only the fields in which they differ from a reset item.
void FillItems(int s, int y) {
    const PlayerRec& player = Players[s];
    const StudioRec& studio = Studios[s];
    const Colour gain = StudioColour(s, GainColor);
    const Colour warning = StudioColour(s, WarningColor);
    const Colour highlight = StudioColour(s, HighlightColor);
    const Colour viewerHighlight = ViewerColour(s, HighlightColor);

    // Column 1: the expenses and the production counts.
    ScreenItem& expenses = ScreenItems[1];
    expenses.Caption1 = "EXPENSES";
    // Flags in these records hold -1 for true, as HasHelp does below.
    expenses.Heading = -1;
    expenses.Caption1Colour = warning;

    // Year index 1 is the first year itself, hence the minus 1: with a first year of 2024, index 3
    // gives 2026.
    ScreenItem& yearRow = ColumnHeads(2, std::to_string(CurGame.FirstYears[0] + y - 1), highlight);
    yearRow.Sprite1Type = kYearButton;
    yearRow.HasHelp = -1;
    yearRow.HelpNo = 66;

    for (const AccountLine& line : kPlainLines) {
        ScreenItem& it =
            MoneyLine(line.item, line.label, AccountOf(s, line.ledger, line.account), y);
        // Help number 0 means no help record, so such a row is left without the flag.
        if (line.help != 0) {
            it.HasHelp = -1;
            it.HelpNo = static_cast<std::int16_t>(line.help);
        }
    }
    Blank(18);
    // The ledger books the bonus paid in a year under the year before.
    const LedgerAccount& bonus = studio.ExpenseLedger[ExpenseAccount::Bonus];
    // Year index 5 therefore shows Years[4]. Index 1 has no year before it and shows a zero amount
    // instead of reading element 0. The all-years total needs no shift.
    SetCaptions(ScreenItems[24], "Bonus Expense", FormatMoney(y > 1 ? bonus.Years[y - 1] : Money()),
                FormatMoney(bonus.Total));
    Blank(25);
    // The total is an account of its own in the ledger and is not added up from the rows above.
    // Row 60 uses it again.
    const LedgerAccount& totalExp = studio.ExpenseLedger[ExpenseAccount::Total];
    Colour3(MoneyLine(26, "Total Expenses", totalExp, y), warning);
    Blank(27);
    ColumnHeads(28, "Studio Production", highlight);
    CountLine(29, "Put In Development", studio.ProjectCounts[ProjectCount::InDevelopment], y);
    CountLine(30, "Released", studio.ProjectCounts[ProjectCount::Released], y);
    CountLine(31, "Turnaround", studio.ProjectCounts[ProjectCount::Turnaround], y);

    // Column 2: the revenue, the totals and the result.
    ScreenItem& revenue = ScreenItems[32];
    revenue.Caption1 = "REVENUE";
    revenue.Heading = -1;
    revenue.Caption1Colour = gain;
    ColumnHeads(33, "Domestic", highlight).Caption1Align = 1;
    const auto& ledger = player.RevenueLedger;
    Colour3(MoneyLine(44, "Total Domestic", ledger[RevenueAccount::TotalDomestic], y),
            viewerHighlight);
    Blank(45);
    // This heading has a label only; the year and history heads of row 33 serve the foreign rows
    // as well.
    ScreenItem& foreign = ScreenItems[46];
    foreign.Caption1 = "Foreign";
    foreign.Caption1Colour = highlight;
    foreign.Caption1Align = 1;
    Colour3(MoneyLine(55, "Total Foreign", ledger[RevenueAccount::TotalForeign], y),
            viewerHighlight);
    Blank(56);
    Colour3(MoneyLine(57, "Total Revenue", ledger[RevenueAccount::Total], y), gain);
    Blank(58);
    // The same account as row 57, repeated on purpose of layout: row 57 closes the revenue list,
    // while rows 59 to 62 form a short summary below the line.
    Colour3(MoneyLine(59, "Total Revenue", ledger[RevenueAccount::Total], y), gain);
    Colour3(MoneyLine(60, "Total Expenses", totalExp, y), warning);
    ScreenItem& loan = ScreenItems[61];
    // The loan is one current balance with no yearly figures, so both columns show the same amount
    // whichever year is chosen.
    const std::string balance = FormatMoney(player.OutstandingLoan);
    SetCaptions(loan, "Outstanding Loan", balance, balance);
    Colour3(loan, warning);

    // Amounts are whole units, so a net of exactly 0 counts as a gain.
    ScreenItem& result = MoneyLine(62, "", studio.NetResult, y);
    const bool gainToDate = studio.NetResult.Total > Money(-1);
    // Label and history figure follow the all-years total, while the year figure is coloured by
    // its own sign. With -500 for the year and 2000 in total, the row reads "Studio Net Gain" in
    // the gain colour with a middle figure in the warning colour.
    result.Caption1 = gainToDate ? "Studio Net Gain" : "Studio Net Loss";
    result.Caption1Colour = gainToDate ? gain : warning;
    result.Caption3Colour = result.Caption1Colour;
    result.Caption2Colour = studio.NetResult.Years[y] > Money(-1) ? gain : warning;
}

// Two columns of 31 rows: help buttons, label, year button, year figure, history figure.
void LayOut() {
    // Works from left to right: each edge is derived from the one before it, so changing one
    // fraction moves everything to its right. The layout arrays count columns from 1.
    ScreenLayoutRec& L = ScreenLayout;
    const int m = ColumnMargin;
    const int bottom = ReportPanelHeight() - 2;
    L.ColumnCount = 2;
    int left = 5;
    for (int c = 1; c <= 2; ++c) {
        const int right = EdgeAfter(left, 0.4883);
        const int a = EdgeAfter(left + m, 0.1368);
        const int b = EdgeAfter(a + m, 0.1515);
        L.ColLeft[c] = static_cast<std::int16_t>(left);
        L.ColRight[c] = static_cast<std::int16_t>(right);
        L.ColTop[c] = 0;
        L.ColBottom[c] = static_cast<std::int16_t>(bottom);
        L.ColRows[c] = kRows;
        L.HelpLeft[c] = static_cast<std::int16_t>(left);
        L.HelpRight[c] = static_cast<std::int16_t>(left + m);
        L.Cap1Left[c] = static_cast<std::int16_t>(left + m);
        L.Cap1Right[c] = static_cast<std::int16_t>(a);
        // The year button gets a strip one margin wide between the label and the year figure.
        L.Sprite1X[c] = static_cast<std::int16_t>(a);
        L.Sprite1End[c] = static_cast<std::int16_t>(a + m);
        L.Cap2Left[c] = static_cast<std::int16_t>(a + m);
        L.Cap2Right[c] = static_cast<std::int16_t>(b);
        L.Cap3Left[c] = static_cast<std::int16_t>(b + 5);
        L.Cap3Right[c] = static_cast<std::int16_t>(EdgeAfter(b + 5, 0.1515));
        // Leaves a gap of 10 between the columns; the vertical line below runs through its middle.
        // If column 1 ends at 500, column 2 starts at 510 and the line stands at 505.
        left = right + 10;
    }
    // A vertical line between the columns and a line through row 27 of each column.
    const PictureBox* mb0 = Panel(0);
    // 26 full rows plus half a row is the middle of row 27. That row is blank in both columns
    // (items 27 and 58), so the line crosses no text. A LineHeight of 20 gives 530; one of 17
    // gives 450.5, which rounds to the even 450.
    const int lineY = static_cast<int>(RoundHalfEven(26 * LineHeight + LineHeight / 2.0));
    // Each row holds x1, y1, x2, y2. The values use the column edges, so the loop above must have
    // run. Without a panel the screen height stands in for the panel height.
    const int rows[3][4] = {
        {L.ColLeft[2] - 5, 10, L.ColLeft[2] - 5, (mb0 ? mb0->Height() : ScrHeight) - 10},
        {10, lineY, L.ColRight[1] - 5, lineY},
        {L.ColLeft[2] + 5, lineY, L.ColRight[2] - 5, lineY},
    };
    for (int n = 1; n <= 3; ++n) {
        L.LineX1[n] = static_cast<std::int16_t>(rows[n - 1][0]);
        L.LineY1[n] = static_cast<std::int16_t>(rows[n - 1][1]);
        L.LineX2[n] = static_cast<std::int16_t>(rows[n - 1][2]);
        L.LineY2[n] = static_cast<std::int16_t>(rows[n - 1][3]);
    }
}

}  // namespace

void DrawFinancialStatement() {
    // Studio 0 means none is selected yet; it is replaced first because the number indexes the
    // studio and player records below.
    if (SelStudio == 0) SelStudio = 1;
    ResetReportItems(ViewerColour(SelStudio, NormalColor));
    // An index out of range goes back to year 1, not to the nearest end: 101 gives 1, not 100. The
    // corrected value is stored so that the caller sees it too.
    if (ActionCode < 1 || ActionCode > kLastShownYear) ActionCode = 1;
    ReportYear = static_cast<std::int16_t>(ActionCode);

    // Any other value leaves the shown studio as it is. SelStudio is set before the film tally is
    // rebuilt, since LoadStudioReportFilms is not told the studio.
    if (UserChoice >= 1 && UserChoice <= 10) {
        SelStudio = static_cast<std::uint8_t>(UserChoice);
        ShowChosenStudioName(SelStudio);
        LoadStudioReportFilms();
    }
    // Cleared once used, so that the same choice does not switch the studio again at the next
    // call.
    UserChoice = 0;
    PopUpState.PopPlace = 1;

    FillItems(SelStudio, ReportYear);
    LayOut();
    // By now the items and the layout are complete, so a caller that wants only the figures can
    // read them from ScreenItems; just the drawing and the stamp are left out.
    if (ScratchCyE == Money(kStatementBuildOnly)) return;
    DrawScreenItems();
    // Comes after the items so that the stamp lies on top of them.
    if (Players[SelStudio].InDebtFlag.get() == -1) DrawBankruptStamp();
}

void ResetFinancialStatementState() {
    ReportYear = 1;
}

}  // namespace velmora
