// The studio comparison: the year button and the 13 comparison buttons on the left, the
// studios ranked by the chosen figure in blocks of five on the right.
#include "records/studio_comparison.h"

#include <string>
#include <vector>

#include "base/money.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/popup_lists.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "finance/art_gallery.h"
#include "finance/ledger.h"
#include "records/report_pages.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/text_fit.h"

namespace velmora {

// Ranks the studios by the first figure of one comparison and writes the result into the shared
// ScreenItems: buttons within items 1-30, studio blocks in 31-90. CompareYear and CompareCode hold
// the page's choice; a click or the year chooser's answer changes one of them and the whole page
// is filled again from the records. Value reads each figure as Money, Ranking orders the studios
// by it, and FillBlocks writes them out. OpenStudioComparison has to run first, as it alone makes
// the column layout that later draws rely on.
std::int16_t CompareYear = 0;
std::uint8_t CompareCode = 1;

namespace {

constexpr int kYearItem = 1;
constexpr int kYearChooser = 75;
constexpr int kComparisonYearAsk = 2;  // ActionCode: the year chooser answers this page
// The highest year index; index 1 is the game's first year and 0 stands for all years.
constexpr int kLastYear = 101;
// Rows per column, so the columns hold items 1-30, 31-60 and 61-90.
constexpr int kRows = 30;
constexpr int kBlockRows = 6;
constexpr int kHelpRecord = 255;
constexpr int kChosen = 26;
constexpr int kUnchosen = 23;
constexpr int kYearButton = 18;

// The figures a comparison can show.
enum class Source {
    None,
    TotalRevenue,
    DomesticRental,
    ForeignRental,
    Released,
    Net,
    Nominations,
    AwardsWon,
    HouseValue,
    SquareFeet,
    Staff,
    AircraftNet,
    AircraftCount,
    ShipsNet,
    ShipsCount,
    ArtValue,
    ArtCount,
};

// Besides choosing the text format, Money is the only form whose negative values FigureRow shows
// in the warning colour.
enum class Form { Money, Digits, Grouped };

// A figure: its heading (a game text; negative: player text) and how it is read and shown.
struct Figure {
    int text = 0;
    // None is what an empty {} figure gets, and FillBlocks hides the third row when it finds it.
    Source source = Source::None;
    Form form = Form::Money;
};

struct Comparison {
    // Kept in CompareCode while the comparison is chosen. Codes 1-5 also make StudioLine lead with
    // the studio's name instead of its owner's.
    int code;
    int item;     // its choice button
    int caption;  // a game text; negative: player text
    // f1 alone decides the ranking; f2 and f3 are only shown under it.
    Figure f1, f2, f3;
};

constexpr int kAwardsText = -82;  // player text 82, the awards' name

// Each item number occurs once, so a click matches one row at most. A button's caption may differ
// from its first figure's heading: code 4 sits on item 8 with text 1609, ranks by Net under text
// 1946, then shows total revenue and the released count.
const Comparison kComparisons[] = {
    {1, 5, 1093, {1093, Source::TotalRevenue, Form::Money}, {1941, Source::Released, Form::Digits},
     {1946, Source::Net, Form::Money}},
    {2, 6, 1939, {1939, Source::DomesticRental, Form::Money},
     {1941, Source::Released, Form::Digits}, {1946, Source::Net, Form::Money}},
    {3, 7, 1940, {1940, Source::ForeignRental, Form::Money},
     {1941, Source::Released, Form::Digits}, {1946, Source::Net, Form::Money}},
    {4, 8, 1609, {1946, Source::Net, Form::Money}, {1093, Source::TotalRevenue, Form::Money},
     {1941, Source::Released, Form::Digits}},
    {5, 9, 1941, {1941, Source::Released, Form::Digits}, {1093, Source::TotalRevenue, Form::Money},
     {1946, Source::Net, Form::Money}},
    {6, 13, 1611, {1611, Source::Nominations, Form::Grouped},
     {kAwardsText, Source::AwardsWon, Form::Grouped}, {}},
    {7, 14, kAwardsText, {kAwardsText, Source::AwardsWon, Form::Grouped},
     {1611, Source::Nominations, Form::Grouped}, {}},
    {10, 18, 1943, {1943, Source::HouseValue, Form::Money},
     {1947, Source::SquareFeet, Form::Grouped}, {1945, Source::Staff, Form::Digits}},
    {11, 19, 1944, {1947, Source::SquareFeet, Form::Grouped},
     {1943, Source::HouseValue, Form::Money}, {1945, Source::Staff, Form::Digits}},
    {12, 20, 1945, {1945, Source::Staff, Form::Grouped}, {1943, Source::HouseValue, Form::Money},
     {1947, Source::SquareFeet, Form::Grouped}},
    {13, 21, 1620, {1948, Source::AircraftNet, Form::Money},
     {1949, Source::AircraftCount, Form::Grouped}, {}},
    {14, 22, 1622, {1950, Source::ShipsNet, Form::Money}, {1951, Source::ShipsCount, Form::Grouped},
     {}},
    {15, 23, 890, {1952, Source::ArtValue, Form::Money}, {1953, Source::ArtCount, Form::Grouped},
     {}},
};

const Comparison& ChosenComparison() {
    for (const Comparison& c : kComparisons)
        if (c.code == CompareCode) return c;
    // An unknown code shows the first comparison but leaves CompareCode as it is, so no button is
    // drawn as chosen.
    return kComparisons[0];
}

std::string Text(int n) {
    // The sign picks the dictionary: 1093 reads game text 1093, -82 reads player text 82, and 0,
    // the default of an empty figure, gives no text.
    if (n == 0) return {};
    return n < 0 ? GetPlayerDictText(-n) : GetDictText(n);
}

// An account of a year index, or its all-years total for year 0.
Money OfYear(const LedgerAccount& account, int year) {
    // The index is used as it stands, so the year must already lie in 0-101; DrawStudioComparison
    // sees to that before any figure is read.
    return year == 0 ? account.Total : account.Years[year];
}

// The awards of every award year judged so far, the year judged this February included (a
// year not yet judged holds zeros).
int AwardTotal(const Array2<Int16, 101, 8>& counts) {
    int total = 0;
    const int played = CurGame.YearsPlayed;
    // Keeps y inside the table's 101 years in a longer game. With 3 years played the loops add 3 *
    // 8 = 24 cells.
    const int years = played < kLastYear ? played : kLastYear;
    for (int y = 1; y <= years; ++y)
        for (int c = 1; c <= 8; ++c) total += counts(y, c);
    return total;
}

// Counts come back as Money too, so ranking and display can treat every figure alike. Only the
// revenue, released and net sources follow CompareYear; awards are summed over the years played,
// and home, aircraft, ships and art do not look at the year at all. The number s serves both as
// player and as studio index.
Money Value(Source source, int s) {
    const PlayerRec& p = Players[s];
    const StudioRec& st = Studios[s];
    const int year = CompareYear;
    switch (source) {
        case Source::None:
            return Money();
        case Source::TotalRevenue:
            return OfYear(p.RevenueLedger[RevenueAccount::Total], year);
        case Source::DomesticRental:
            return OfYear(p.RevenueLedger[RevenueAccount::Rental], year);
        case Source::ForeignRental:
            return OfYear(p.RevenueLedger[RevenueAccount::ForeignRental], year);
        case Source::Released: {
            const YearCount& released = st.ProjectCounts[ProjectCount::Released];
            return Money(year == 0 ? released.Total.get() : released.Years[year].get());
        }
        case Source::Net:
            return OfYear(st.NetResult, year);
        case Source::Nominations:
            return Money(AwardTotal(st.Nominations));
        case Source::AwardsWon:
            return Money(AwardTotal(st.AwardsWon));
        case Source::HouseValue:
            return p.Home.HomeMarketValue;
        case Source::SquareFeet:
            return Money(p.Home.HomeSquareFeet.get());
        case Source::Staff:  // indoor servants and outdoor staff
            return Money(p.Home.HomeIndoorServants + p.Home.HomeOutdoorStaff);
        case Source::AircraftNet:
            // Falls below zero once sales exceed purchases: 2,000,000 bought and 3,000,000 sold
            // gives -1,000,000, which ranks among the negative figures.
            return p.AircraftPurchase - p.TotalAircraftSales;
        case Source::ShipsNet:
            return p.YachtPurchase - p.TotalYachtSales;
        case Source::AircraftCount:
        // Both counts add up the same five slots, and the source decides which array is read.
        case Source::ShipsCount: {
            int n = 0;
            for (int k = 1; k <= 5; ++k)
                n += source == Source::AircraftCount ? p.AircraftOwned[k] : p.YachtsOwned[k];
            return Money(n);
        }
        case Source::ArtValue:
        case Source::ArtCount: {
            Money value;
            int n = 0;
            // Walks all the art works and gathers price and count together, though only one is
            // returned. A studio that owns none gets zero for either.
            for (int i = 1; i <= kArtWorks; ++i) {
                if (WealthTable.Owner[i] != s) continue;
                value += WealthTable.Price[i];
                ++n;
            }
            return source == Source::ArtValue ? value : Money(n);
        }
    }
    return Money();
}

long long Whole(Money m) {
    // Digits, Grouped and the sort keys all take their whole number from here, so a count is
    // ranked by the same number that is shown.
    return static_cast<long long>(RoundForDisplay(m.toDouble()));
}

std::string Shown(Money m, Form form) {
    switch (form) {
        case Form::Money:
            return FormatMoney(m);
        case Form::Digits:
            return std::to_string(Whole(m));
        case Form::Grouped:
            return CountText(Whole(m));
    }
    return {};
}

// The figure zero-padded to `digits` digits, a "-" before a negative one, so that text order
// is the order of the figures within the non-negative and within the negative keys.
std::string SortKey(Money m, int digits) {
    // Text order alone would put "9" after "1500"; with equal lengths the digits compare like
    // numbers. For 21 digits, 1500 becomes 17 zeros followed by 1500, and -20 becomes "-", 19
    // zeros and 20.
    const long long whole = Whole(m);
    std::string number = std::to_string(whole < 0 ? -whole : whole);
    // A number already long enough is left whole. The test also keeps the difference from going
    // negative, which the cast to size_t would turn into a huge count.
    if (static_cast<int>(number.size()) < digits)
        number.insert(0, static_cast<std::size_t>(digits - static_cast<int>(number.size())), '0');
    return whole < 0 ? "-" + number : number;
}

// The studios from the highest first figure to the lowest: the non-negative keys from the
// last, then the negative keys from the first (the smallest loss first).
std::vector<int> Ranking(const Comparison& cmp) {
    // The two signs are kept in separate sorted lists because their keys run in opposite
    // directions: a longer loss has the higher text. Zero passes the test against -1 and joins the
    // plus list, ahead of everything in the minus list.
    PopUpListBox plus(true);
    PopUpListBox minus(true);
    // The width only has to be the same for all keys of one ranking.
    const int digits = cmp.code == 5 ? 18 : 21;
    // Ten studios are all the page can hold: ten blocks of six items fill items 31-90.
    for (int s = 1; s <= CurGame.NumStudios && s <= 10; ++s) {
        // The studio number travels as the entry's item data, since the key no longer tells whose
        // figure it is.
        const Money f1 = Value(cmp.f1.source, s);
        (f1 > Money(-1) ? plus : minus).AddItem(SortKey(f1, digits), s);
    }
    std::vector<int> order;
    // With 500, 0, -20 and -300 for studios 1 to 4, the plus list read backwards gives 1, 2 and
    // the minus list read forwards gives 3, 4. Equal keys get no further tie-break here.
    for (int i = plus.ListCount() - 1; i >= 0; --i) order.push_back(plus.ItemData(i));
    for (int i = 0; i < minus.ListCount(); ++i) order.push_back(minus.ItemData(i));
    return order;
}

std::string OwnerFullName(int s) {
    return AsStudio(s, GetPlayerFullName);
}

std::string StudioLine(int s, int code) {
    const PlayerRec& p = Players[s];
    // The revenue and release comparisons show the studio's name and mark a bankrupt one. The
    // others lead with the owner's full name and put the studio's name between two marks.
    if (code <= 5)
        return p.StudioName.trimmed() + (p.InDebtFlag.get() == -1 ? " (Bankrupt)" : "");
    return OwnerFullName(s) + " " + DictMark441 + p.StudioName.trimmed() + DictMark442;
}

Colour Viewer(ReportColour which) {
    return ViewerColour(1, which);
}

void FillButtons() {
    const Colour highlight = Viewer(HighlightColor);
    ScreenItem& year = ScreenItems[kYearItem];
    year.Caption1 = GetDictText(949);
    // Index 1 is the first year itself, hence the -1: with a first year of 1930, index 5 shows
    // 1934.
    year.ValueText = CompareYear == 0
                         ? std::string("All Years")
                         : std::to_string(CurGame.FirstYears[0] + CompareYear - 1);
    year.Sprite1Type = kYearButton;
    year.HasHelp = -1;
    year.HelpNo = kHelpRecord;
    // These rows are blank spacers between the groups of buttons.
    for (int k : {2, 10, 15}) ScreenItems[k].IsShown = 0;
    // Pairs of item and game text. The row under each heading, items 4, 12 and 17, gets the same
    // text 1938.
    const int headings[3][2] = {{3, 1937}, {11, 1825}, {16, 1942}};
    for (const auto& h : headings) {
        ScreenItem& it = ScreenItems[h[0]];
        it.Caption1 = GetDictText(h[1]);
        it.Heading = -1;
        it.Caption1Colour = highlight;
        ScreenItems[h[0] + 1].Caption1 = GetDictText(1938);
    }
    for (const Comparison& c : kComparisons) {
        ScreenItem& it = ScreenItems[c.item];
        it.Caption1 = Text(c.caption);
        it.ActionNo = static_cast<std::int16_t>(c.code);
        // Set for every button on each draw, so the one chosen before goes back to the plain
        // sprite.
        it.Sprite1Type = static_cast<std::int16_t>(c.code == CompareCode ? kChosen : kUnchosen);
    }
}

void FigureRow(ScreenItem& it, const Figure& f, Money value, Colour own, Colour warning) {
    it.Caption1 = Text(f.text);
    it.ValueText = Shown(value, f.form);
    it.Caption1Colour = own;
    it.ValueColour = own;
    // A negative count keeps the block's own colour; only amounts of money turn to the warning
    // colour.
    if (f.form == Form::Money && value < Money()) it.ValueColour = warning;
}

void FillBlocks(const Comparison& cmp) {
    const Colour normal = Viewer(NormalColor);
    const Colour highlight = Viewer(HighlightColor);
    const Colour warning = Viewer(WarningColor);
    const std::vector<int> order = Ranking(cmp);
    // Item is raised before each use, so the first block starts at 31. A block takes six items:
    // rank, name, three figure rows and a hidden spacer.
    int item = 30;
    for (int r = 1; r <= static_cast<int>(order.size()); ++r) {
        // Five blocks of six rows fill column 2 up to item 60, so rank 6 opens column 3 at item
        // 61.
        if (r == 6) item = 60;
        const int s = order[r - 1];
        const Colour own = s == CurPlayer ? highlight : normal;

        ScreenItem& rank = ScreenItems[++item];
        rank.Caption1 = std::to_string(r);
        rank.Heading = -1;
        rank.Caption1Colour = highlight;

        ScreenItem& line = ScreenItems[++item];
        line.Caption1 = StudioLine(s, cmp.code);
        line.Heading = -1;
        line.Caption1Colour = own;
        line.ValueColour = own;
        // Overrides the highlight even for the current player's own studio, and only in the
        // comparisons whose name line also says it is bankrupt.
        if (cmp.code <= 5 && Players[s].InDebtFlag.get() == -1) line.Caption1Colour = warning;

        FigureRow(ScreenItems[++item], cmp.f1, Value(cmp.f1.source, s), own, warning);
        ScreenItem& second = ScreenItems[++item];
        FigureRow(second, cmp.f2, Value(cmp.f2.source, s), own, warning);
        second.ValueColour = own;  // a negative second figure keeps the block's colour

        ScreenItem& third = ScreenItems[++item];
        // Items keep their texts between draws, so the row is emptied as well as hidden; otherwise
        // it would still hold the third figure of the comparison shown before.
        if (cmp.f3.source == Source::None) {
            third.Caption1 = "";
            third.ValueText = "";
            third.IsShown = 0;
        } else {
            FigureRow(third, cmp.f3, Value(cmp.f3.source, s), own, warning);
        }
        ScreenItems[++item].IsShown = 0;
    }
}

void LayOut() {
    ScreenLayoutRec& L = ScreenLayout;
    const int m = ColumnMargin;
    // The layout's column words are 16 bits wide while the edges are worked out as int.
    auto set = [](ColumnWords& w, int c, int v) { w[c] = static_cast<std::int16_t>(v); };
    int left = 10;
    for (int c = 1; c <= 3; ++c) {
        // Column 1 holds only the buttons and is narrower than the two studio columns, which share
        // one set of widths.
        const int right = EdgeAfter(left, c == 1 ? 0.2444 : 0.342);
        const int capRight = EdgeAfter(left + m, c == 1 ? 0.127 : 0.1465);
        SetReportColumn(c, left, right, 16, kRows, left + m, capRight);
        set(L.ValueLeft, c, capRight + m);
        set(L.ValueRight, c, EdgeAfter(capRight + m, c == 1 ? 0.0785 : 0.1565));
        left = right + (c == 1 ? 10 : 20);
    }
    L.ColumnCount = 3;
}

}  // namespace

void OpenStudioComparison() {
    // The items are cleared before the layout is made, and the choice is set before the draw,
    // which reads it.
    ResetScreenItems();
    LayOut();
    CompareCode = 1;
    CompareYear = 0;
    ActionCode = 0;
    DrawStudioComparison();
}

void StudioComparisonClick() {
    const int item = CurItem;
    if (item == kYearItem) {
        // ActionCode names this page as the asker and PopUpKind the chooser. Nothing is redrawn
        // yet; that waits for ApplyComparisonYear.
        ActionCode = kComparisonYearAsk;
        PopUpKind = kYearChooser;
        Run(Hooks.BuildPopUpPanel);
        return;
    }
    // Headings and spacers inside this range match no row of the table and so do nothing.
    if (item < 5 || item > 30) return;
    for (const Comparison& c : kComparisons) {
        if (c.item != item) continue;
        CompareCode = static_cast<std::uint8_t>(c.code);
        DrawStudioComparison();
    }
}

void ApplyComparisonYear() {
    // ActionCode no longer holds the request code here but the chosen year index. An answer of 150
    // becomes 101 and one of -3 becomes 0, all years.
    int year = ActionCode;
    if (year < 0) year = 0;
    if (year > kLastYear) year = kLastYear;
    CompareYear = static_cast<std::int16_t>(year);
    DrawStudioComparison();
}

void DrawStudioComparison() {
    const Colour normal = Viewer(NormalColor);
    // The fill functions set only what differs from these defaults. Without the reset, a row
    // hidden for a two-figure comparison would stay hidden when a three-figure one follows, and a
    // warning colour would stick to its row.
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItem& it = ScreenItems[k];
        it.Caption1Colour = normal;
        it.ValueColour = normal;
        it.IsShown = -1;
        it.HitLeft = 0;
        it.HitRight = 0;
    }
    // Must come before the fills, because OfYear uses the year as an array index. Unlike the
    // chooser's answer, a bad value here falls back to all years and not to the nearest valid one.
    if (CompareYear < 0 || CompareYear > kLastYear) CompareYear = 0;
    FillButtons();
    FillBlocks(ChosenComparison());
    // A block's heading is its studio's name, centred over the column: the page's font steps
    // down before a name gives up letters at its end, never at both.
    DrawScreenRowsFitting(
        {{1, 1, kRows}, {2, kRows + 1, 2 * kRows}, {3, 2 * kRows + 1, 3 * kRows}});
}

void ResetStudioComparisonState() {
    CompareYear = 0;
    CompareCode = 1;
}

}  // namespace velmora
