// The personal assets report, its click handler and the box-office report's month buttons.
#include "records/personal_assets.h"

#include <string>

#include "core/code_table.h"
#include "core/code_texts.h"
#include "core/game_records.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "finance/art_gallery.h"
#include "finance/ledger.h"
#include "core/hooks.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/text_cut.h"
#include "records/bankrupt_stamp.h"
#include "records/report_pages.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

constexpr int kKinds = 5;
constexpr int kRows = 31;
constexpr int kArtValueRow = 29;
// Five kinds fill items 12 to 16 and the group's total stands at 17; the aircraft fill 20 to 24
// with the total at 25. The total rows are written as plain numbers in FillAssets and must move
// along with these.
constexpr int kFirstShipRow = 12;
constexpr int kFirstAircraftRow = 20;
constexpr int kCountRoom = 20;  // pixels: a count of two digits
constexpr int kArtMarketList = 52;
constexpr int kChooserButton = 18;
// The twelve months take items 125 to 136, laid out in columns 5 to 7 with four rows each.
constexpr int kFirstMonthItem = 125;
constexpr int kMonthColumn = 5;

// The order is that of the kind numbers: entry k - 1 names kind k of YachtsOwned and YachtValue.
// The aircraft names below follow the same rule.
const char* const kShipKinds[kKinds] = {"60 Foot Yacht", "90 Foot Yacht", "200 Foot Yacht",
                                        "300 Foot Yacht", "De-Commissioned Aircraft Carrier"};
const char* const kAircraftKinds[kKinds] = {"Private", "Luxury", "Boeing 727", "Boeing 747",
                                            "De-Commissioned Stealth Bomber"};
const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The totals of the page.
struct Wealth {
    int ships = 0;
    Money shipValue;
    int aircraft = 0;
    Money aircraftValue;
    int art = 0;
    // What was paid for the works still owned, shown for comparison; assets takes artValue, their
    // present price.
    Money artPaid;
    Money artValue;
    Money assets;
    // Starting cash, salary, bonuses and transfers from the studio. Sales of possessions are kept
    // apart in revenue.
    Money moneyIn;
    Money expenses;
    Money revenue;
    // Worked out from the flows on the page, not read from the player's PersonalCash.
    Money cash;
    Money netWorth;
};

// Gathers the figures both columns print, so that the asset total in column 1 and the one in
// column 2 come from the same sum. The studio number indexes Players and Studios directly and must
// already be in range.
Wealth Totals(int s) {
    const PlayerRec& p = Players[s];
    const StudioRec& st = Studios[s];
    Wealth w;
    // A kind with a count of zero is passed over together with its value, so an amount left
    // standing there cannot enter the total. KindRows prints $0 in the same case, which keeps the
    // rows adding up to their total.
    for (int k = 1; k <= kKinds; ++k) {
        if (p.YachtsOwned[k] > 0) {
            w.ships += p.YachtsOwned[k];
            w.shipValue += p.YachtValue[k];
        }
        if (p.AircraftOwned[k] > 0) {
            w.aircraft += p.AircraftOwned[k];
            w.aircraftValue += p.AircraftValue[k];
        }
    }
    // Works in the gallery (owner 0) and owners outside 1-10 count for nobody.
    for (int i = 1; i <= kArtWorks; ++i) {
        if (WealthTable.Owner[i] != s) continue;
        ++w.art;
        // A work bought for 2,000,000 and now priced at 3,000,000 adds 2,000,000 to artPaid and
        // 3,000,000 to artValue.
        w.artPaid += WealthTable.PurchasePaid[i];
        w.artValue += WealthTable.Price[i];
    }
    w.assets = p.Home.HomeMarketValue + w.shipValue + w.aircraftValue + w.artValue;
    // The starting cash belongs in this sum: it makes the cash below a balance and not just the
    // change since the start.
    w.moneyIn = p.StartingPersonalCash + st.ExpenseLedger[ExpenseAccount::Salary].Total +
                st.ExpenseLedger[ExpenseAccount::Bonus].Total +
                st.ExpenseLedger[ExpenseAccount::TransfersOut].Total;
    // These nine amounts are the lines FillCashFlow prints as items 41 to 48 and 50. An expense
    // added in one place has to be added in the other, or the printed lines no longer add up to
    // the total.
    w.expenses = p.HousePurchase + p.PropertyTax + p.StaffCost + p.YachtPurchase +
                 p.YachtMaintenance + p.AircraftPurchase + p.AircraftMaintenance + p.ArtPurchase +
                 p.RevenueLedger[RevenueAccount::TransfersIn].Total;
    w.revenue = p.TotalHouseSales + p.TotalArtSales + p.TotalAircraftSales + p.TotalYachtSales;
    // With 500,000 in, 100,000 of sales and 250,000 spent the cash is 350,000, and assets of
    // 1,000,000 make the net worth 1,350,000. Nothing holds the cash at zero, so heavy spending
    // takes it below. A purchase lowers the cash by its price and comes back through assets at its
    // present value.
    w.cash = w.moneyIn + w.revenue - w.expenses;
    w.netWorth = w.cash + w.assets;
    return w;
}

// Sets the label alone and hands back the item itself, so the caller fills in the other captions,
// colours and flags; what it leaves out stays as the reset left it.
ScreenItem& Row(int item, const std::string& label) {
    ScreenItem& it = ScreenItems[item];
    it.Caption1 = label;
    return it;
}

// Blank rows keep their item number, so the numbers of the rows after them do not shift.
void Empty(int item) {
    ScreenItems[item].IsShown = 0;
}

// A group title of column 1: centred, in the shown studio's highlight colour.
void Title(int item, const std::string& label, Colour highlight) {
    ScreenItem& it = Row(item, label);
    it.Caption1Align = 2;
    it.Caption1Colour = highlight;
}

// Colours all three captions, whichever of them the row uses. The value text has a colour of its
// own, which CountTotal sets as well.
void GainCaptions(ScreenItem& it, Colour gain) {
    it.Caption1Colour = gain;
    it.Caption2Colour = gain;
    it.Caption3Colour = gain;
}

// A total row of column 1: the count as value, the amount as third caption, all in gain.
void CountTotal(int item, const std::string& label, const std::string& count, Money amount,
                Colour gain) {
    ScreenItem& it = Row(item, label);
    it.ValueText = count;
    it.Caption3 = FormatMoney(amount);
    GainCaptions(it, gain);
    it.ValueColour = gain;
}

// Kinds k = 1-5 from `first`: the count as value, the value as second caption ($0 when none).
// The names stand at the column's left edge (LayOut runs them on towards the count), as
// "De-Commissioned Aircraft Carrier" is wider than the column's labels.
void KindRows(int first, const char* const (&names)[kKinds], const Array1<Int16, kKinds>& owned,
              const Array1<Money, kKinds>& value) {
    // Kinds count from 1 and the names from 0: with first at 12, kind 5 goes to item 16 and takes
    // names[4].
    for (int k = 1; k <= kKinds; ++k) {
        ScreenItem& it = Row(first + k - 1, names[k - 1]);
        it.Caption1Align = 1;  // left
        it.ValueText = CountText(owned[k]);
        it.Caption2 = FormatMoney(owned[k] > 0 ? value[k] : Money());
    }
}

// Fills items 1 to 31, which make up column 1. Single amounts go into the second caption and group
// totals into the third, so the two line up in separate columns.
void FillAssets(int s, const Wealth& w) {
    const PlayerRec& p = Players[s];
    const Colour gain = StudioColour(s, GainColor);
    const Colour highlight = StudioColour(s, HighlightColor);

    Empty(1);
    ScreenItem& assets = Row(2, "Assets");
    assets.Heading = -1;
    assets.Caption1Colour = ViewerColour(s, HighlightColor);
    std::string location;
    CodeText749(p.Home.HomeLocation, location);  // a code outside 0-6 has no name
    Title(3, location, highlight);
    const int house[5] = {p.Home.HomeAcres, p.Home.HomeSquareFeet, p.Home.HomeIndoorServants,
                          p.Home.HomeBedrooms, p.Home.HomeClosets};
    const char* const houseLabels[5] = {"Acres", "Sq. Feet", "Servants", "Bedrooms", "Closets"};
    // The five house figures take items 4 to 8, straight above their total at 9. The house has no
    // count, so that total is built with Row and not with CountTotal.
    for (int i = 0; i < 5; ++i) Row(4 + i, houseLabels[i]).ValueText = CountText(house[i]);
    ScreenItem& houseTotal = Row(9, "Total");
    houseTotal.Caption3 = FormatMoney(p.Home.HomeMarketValue);
    GainCaptions(houseTotal, gain);
    Empty(10);

    Title(11, "Yachts", highlight);
    KindRows(kFirstShipRow, kShipKinds, p.YachtsOwned, p.YachtValue);
    CountTotal(17, "Total", CountText(w.ships), w.shipValue, gain);
    Empty(18);

    Title(19, "Aircraft", highlight);
    KindRows(kFirstAircraftRow, kAircraftKinds, p.AircraftOwned, p.AircraftValue);
    CountTotal(25, "Total", CountText(w.aircraft), w.aircraftValue, gain);
    Empty(26);

    Title(27, "Artwork", highlight);
    // Both art rows show the same count; this one gives the price paid and the next the present
    // value, the one that enters the asset total.
    ScreenItem& bought = Row(28, "Purchased");
    bought.ValueText = FormatSmall(w.art);
    bought.Caption2 = FormatMoney(w.artPaid);
    CountTotal(kArtValueRow, "Value", FormatSmall(w.art), w.artValue, gain);
    // ReportsScreenClick tests for this same row, so the button and its click stay together if the
    // constant changes.
    ScreenItems[kArtValueRow].Sprite1Type = kChooserButton;
    Empty(30);
    ScreenItem& total = Row(31, "Total Asset Value");
    // The sum of the four group totals in items 9, 17, 25 and 29.
    total.Caption3 = FormatMoney(w.assets);
    GainCaptions(total, gain);
}

// Fills items 32 to 62, which make up column 2: money in, expenses, sales and the closing balance.
// The sums come ready from Totals; nothing is added up here.
void FillCashFlow(int s, const Wealth& w) {
    const PlayerRec& p = Players[s];
    const StudioRec& st = Studios[s];
    const Colour gain = ViewerColour(s, GainColor);
    const Colour warning = ViewerColour(s, WarningColor);
    const Colour highlight = ViewerColour(s, HighlightColor);
    // The three helpers differ in where the money goes: amount and spent use the second caption,
    // total the third. Each returned reference points into ScreenItems, so a caller can recolour
    // the row afterwards.
    auto amount = [](int item, const char* label, Money value) -> ScreenItem& {
        ScreenItem& it = Row(item, label);
        it.Caption2 = FormatMoney(value);
        return it;
    };
    auto spent = [&](int item, const char* label, Money value) {
        amount(item, label, value).Caption2Colour = warning;
    };
    auto total = [&](int item, const char* label, Money value) -> ScreenItem& {
        ScreenItem& it = Row(item, label);
        it.Caption3 = FormatMoney(value);
        it.Caption3Colour = gain;
        return it;
    };

    Empty(32);
    // An owner's whole name (two names of 25 letters and the blank between them) is longer than
    // the caption holds: its end gives way to the cut mark rather than going unmarked.
    ScreenItem& name = Row(33, "");
    name.Caption1 = CutTextToLength(AsStudio(s, GetPlayerFullName), name.Caption1.size());
    name.Heading = -1;
    name.Caption1Colour = highlight;

    amount(34, "Starting Cash", p.StartingPersonalCash);
    amount(35, "Salary", st.ExpenseLedger[ExpenseAccount::Salary].Total);
    amount(36, "Bonuses", st.ExpenseLedger[ExpenseAccount::Bonus].Total);
    // What the studio moved out to its owner came in to the owner.
    amount(37, "Money Transfers In", st.ExpenseLedger[ExpenseAccount::TransfersOut].Total);
    total(38, "Total", w.moneyIn).Caption1Colour = gain;
    Empty(39);

    // The section's title stands in the amount column, so the row's own label stays empty; the
    // revenue section below does the same.
    ScreenItem& expenses = Row(40, "");
    expenses.Caption2 = "EXPENSES";
    expenses.Caption2Colour = warning;
    spent(41, "House Purchase", p.HousePurchase);
    spent(42, "Property Tax", p.PropertyTax);
    spent(43, "Staff Cost", p.StaffCost);
    spent(44, "Yacht Purchase", p.YachtPurchase);
    spent(45, "Yacht Maintenance", p.YachtMaintenance);
    spent(46, "Aircraft Purchase", p.AircraftPurchase);
    spent(47, "Aircraft Maintenance", p.AircraftMaintenance);
    spent(48, "Art Purchase", p.ArtPurchase);
    Empty(49);
    // What the owner moved in to the studio went out of the owner's pocket.
    spent(50, "Money Transfers Out", p.RevenueLedger[RevenueAccount::TransfersIn].Total);
    // The helper colours every total as a gain, so this one is turned to the warning colour
    // afterwards.
    total(51, "Total Expenses", w.expenses).Caption3Colour = warning;
    Empty(52);

    ScreenItem& revenue = Row(53, "");
    revenue.Caption2 = "REVENUE";
    revenue.Caption2Colour = highlight;
    amount(54, "Total House Sales", p.TotalHouseSales);
    amount(55, "Total Art Sales", p.TotalArtSales);
    amount(56, "Total Aircraft Sales", p.TotalAircraftSales);
    amount(57, "Total Yacht Sales", p.TotalYachtSales);
    total(58, "Total Revenue", w.revenue);
    Empty(59);
    // Item 38 plus item 58 less item 51. Adding the assets in the next row gives the net worth
    // that closes the column.
    total(60, "Current Cash", w.cash);
    total(61, "Total Asset Value", w.assets);
    total(62, "Total Net Worth", w.netWorth);
}

// Works out each edge from the one before it, so a change to an early edge moves those after it.
// It writes to the ship and aircraft items as well as to the layout, and so has to run after the
// reset and before the drawing.
void LayOut() {
    ScreenLayoutRec& L = ScreenLayout;
    const int m = ColumnMargin;
    // The dividing rule adds the 2 back and takes off 10, so it ends 10 pixels above the panel's
    // foot, just as it starts 10 below the top.
    const int bottom = ReportPanelHeight() - 2;
    auto set = [](ColumnWords& words, int c, int v) { words[c] = static_cast<std::int16_t>(v); };
    L.ColumnCount = 2;

    // Column 1: label, button, count, value, total.
    const int left1 = 5;
    // Column 2 begins 10 pixels past this edge and the rule is drawn 5 pixels before column 2, in
    // the middle of the gap.
    const int right1 = EdgeAfter(left1, 0.5);
    const int cap1 = EdgeAfter(left1 + m, 0.137);
    // The kind names' extra width is measured up to this edge. With cap1 at 150 and value1 at 225
    // it is 225 - 20 - 150 = 55, so a name may run to 205 and the last 20 pixels stay for the
    // count.
    const int value1 = EdgeAfter(cap1 + m, 0.0685);
    const int second1 = EdgeAfter(value1, 0.117);
    set(L.ColLeft, 1, left1);
    set(L.ColRight, 1, right1);
    set(L.Cap1Left, 1, left1);  // the column has no help buttons: its labels may start there
    set(L.Cap1Right, 1, cap1);
    set(L.Sprite1X, 1, cap1);
    set(L.Sprite1End, 1, cap1 + m);
    set(L.ValueLeft, 1, cap1 + m);
    set(L.ValueRight, 1, value1);
    set(L.Cap2Left, 1, value1);
    set(L.Cap2Right, 1, second1);
    set(L.Cap3Left, 1, second1 + 5);
    set(L.Cap3Right, 1, EdgeAfter(second1 + 5, 0.117));
    // The ship and aircraft names run on over the count's empty left part, leaving it room
    // for two digits.
    for (const int first : {kFirstShipRow, kFirstAircraftRow})
        for (int k = 0; k < kKinds; ++k)
            ScreenItems[first + k].Caption1Extra =
                static_cast<std::int16_t>(value1 - kCountRoom - cap1);

    // Column 2: label, amount, total.
    const int left2 = right1 + 10;
    const int cap2 = EdgeAfter(left2 + m, 0.137);
    const int second2 = EdgeAfter(cap2 + m, 0.1515);
    set(L.ColLeft, 2, left2);
    set(L.ColRight, 2, EdgeAfter(left2, 0.4885));
    set(L.Cap1Left, 2, left2 + m);
    set(L.Cap1Right, 2, cap2);
    set(L.Sprite1X, 2, cap2);
    set(L.Sprite1End, 2, cap2 + m);
    set(L.Cap2Left, 2, cap2 + m);
    set(L.Cap2Right, 2, second2);
    set(L.Cap3Left, 2, second2 + 5);
    set(L.Cap3Right, 2, EdgeAfter(second2 + 5, 0.1515) - 5);

    // Equal top, bottom and row count keep the rows of both columns level with each other.
    for (int c = 1; c <= 2; ++c) {
        set(L.ColTop, c, 0);
        set(L.ColBottom, c, bottom);
        set(L.ColRows, c, kRows);
    }
    set(L.LineX1, 1, left2 - 5);
    set(L.LineY1, 1, 10);
    set(L.LineX2, 1, left2 - 5);
    set(L.LineY2, 1, bottom + 2 - 10);
}

}  // namespace

// The studio number goes in and out: a number outside 1 to 10 becomes 1, and a choice waiting in
// UserChoice replaces it in the caller's variable too. The items are filled and laid out before
// they are drawn.
void DrawPersonalAssetsReport(std::uint8_t& studio) {
    if (studio < 1 || studio > 10) studio = 1;
    ResetReportItems(ViewerColour(studio, NormalColor));
    for (int k = 1; k <= kScreenItemCount; ++k) ScreenItems[k].ValueAlign = 1;  // right
    // With studio at 3 and UserChoice at 7 the report turns to studio 7. Clearing the choice uses
    // it up, so the next drawing stays with 7; a choice outside 1 to 10 is dropped.
    if (UserChoice >= 1 && UserChoice <= 10) studio = static_cast<std::uint8_t>(UserChoice);
    UserChoice = 0;

    const Wealth w = Totals(studio);
    FillAssets(studio, w);
    FillCashFlow(studio, w);
    LayOut();
    DrawScreenItems();
    // The flag holds -1 for true. The stamp comes after the items, so it lies over the finished
    // report.
    if (Players[studio].InDebtFlag.get() == -1) DrawBankruptStamp();
}

// The hook takes no argument: the list to open is passed through PopUpKind, which must be set
// before the hook runs. A click on another item does nothing.
void ReportsScreenClick() {
    if (CurItem != kArtValueRow) return;
    PopUpKind = kArtMarketList;
    Run(Hooks.BuildPopUpPanel);
}

// Adds the month items and their three columns to a screen being built; it neither resets the
// items, sets ColumnCount nor draws. In monthSelected -1 means chosen, and in monthHasFilms 0
// means the month has none.
void BuildMonthButtons(const Array1<std::int16_t, 12>& monthSelected,
                       const Array1<std::int16_t, 12>& monthHasFilms) {
    const Colour dim = ViewerColour(1, DimColor);
    for (int month = 1; month <= 12; ++month) {
        // January falls on item 125 and December on 136.
        ScreenItem& it = ScreenItems[kFirstMonthItem - 1 + month];
        it.Caption1 = kMonths[month - 1];
        it.ActionNo = static_cast<std::int16_t>(month);
        it.Sprite1Type = static_cast<std::int16_t>(monthSelected[month] == -1 ? 26 : 23);
        // Comes after the choice of button so that it wins: a month without films loses its button
        // even when it is selected.
        if (monthHasFilms[month] == 0) {
            it.Caption1Colour = dim;
            it.Sprite1Type = -1;
        }
    }
    ScreenLayoutRec& L = ScreenLayout;
    const int m = ColumnMargin;
    int left = EdgeAfter(0, 0.68656);
    // Each pass starts 30 pixels right of the previous column. The height from 2 to 6 line heights
    // gives each of the four rows one line.
    for (int c = kMonthColumn; c <= kMonthColumn + 2; ++c) {
        const int right = EdgeAfter(left, 0.0784);
        const int button = EdgeAfter(left + m, 0.0391);
        L.ColLeft[c] = static_cast<std::int16_t>(left);
        L.ColRight[c] = static_cast<std::int16_t>(right);
        L.ColTop[c] = static_cast<std::int16_t>(2 * LineHeight);
        L.ColBottom[c] = static_cast<std::int16_t>(6 * LineHeight);
        L.ColRows[c] = 4;
        L.Cap1Left[c] = static_cast<std::int16_t>(left + m);
        // One edge serves twice: the month's name ends where its button begins, and the second
        // caption takes what is left after the button.
        L.Cap1Right[c] = static_cast<std::int16_t>(button);
        L.Sprite1X[c] = static_cast<std::int16_t>(button);
        L.Sprite1End[c] = static_cast<std::int16_t>(button + m);
        L.Cap2Left[c] = static_cast<std::int16_t>(button + m);
        L.Cap2Right[c] = static_cast<std::int16_t>(right);
        left = right + 30;
    }
}

}  // namespace velmora
