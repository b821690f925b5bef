// The box-office report: the genre list with its counts, the month filter, the totals of the
// chosen films and the switches that take revenue and expense lines out of them.
#include "records/box_office_report.h"

#include <string>
#include <vector>

#include "core/code_texts.h"
#include "core/game_records.h"
#include "core/money_text.h"
#include "core/popup_lists.h"
#include "core/screen_state.h"
#include "records/bankrupt_stamp.h"
#include "records/personal_assets.h"
#include "records/report_pages.h"
#include "records/reports_screen.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

// The page is a grid of columns with 31 item slots each: column c starts at item 31 * (c - 1) + 1,
// so the genre columns start at 1, 32 and 63 and the totals column at 94. The item numbers below
// all depend on this value.
constexpr int kRows = 31;
constexpr int kGenreColumnRows = 30;  // genre entries per column, from row 2
constexpr int kAllGenresItem = 2;
constexpr int kAllMonthsItem = 95;
// Column 5 starts here, after four columns of 31 slots (4 * 31 + 1 = 125).
constexpr int kFirstMonthItem = 125;
// A filter row shows the chosen or the unchosen mark. A switchable line keeps one mark in both
// states and tells its state by its amount or "Off".
constexpr int kChosen = 26;
constexpr int kUnchosen = 23;
constexpr int kSwitch = 20;
constexpr int kAllGenresShift = -75;  // pixels: "All Genres" sits left of the genre rows

// The items of the switchable lines and of the totals column.
enum Item {
    // These are slots of column 4, so 101 is its row 8 and 124 its last row. FillTotals blanks the
    // numbers skipped between the groups (106, 110, 114, 123), which makes the gaps on the page.
    kCountHeading = 101,
    kDomesticGross = 102,
    kForeignGross = 103,
    kWorldwideGross = 104,
    kStudioGross = 105,
    kRevenueHeading = 107,
    kStudioDomestic = 108,
    kStudioForeign = 109,
    kDomesticAncillary = 111,
    kForeignAncillary = 112,
    kTotalRevenue = 113,
    kExpenseHeading = 115,
    kProduction = 116,
    kSfx = 117,
    kDomesticPandA = 118,
    kForeignPandA = 119,
    kOtherMarketing = 120,
    kTalentPoints = 121,
    kTotalExpenses = 122,
    kNet = 124,
};

bool On(std::int16_t flag) {
    return flag != 0;
}

// Flags are written as -1 for on and 0 for off; a value other than -1 becomes -1.
void Toggle(std::int16_t& flag) {
    flag = flag == -1 ? 0 : -1;
}

// Code 0 is refused although GenreSelected has an entry 0: that entry stands for "All Genres", not
// for a genre.
bool ValidGenre(int g) {
    return g >= 1 && g <= kReportGenres;
}

bool ValidMonth(int m) {
    return m >= 1 && m <= kReportMonths;
}

// The running totals of the films that pass the filters.
struct Sums {
    Money domesticGross, foreignGross, studioDomestic, studioForeign;
    Money domesticAncillary, foreignAncillary;
    Money production, sfx, domesticPandA, foreignPandA, otherMarketing, talentPoints;
    int films = 0;

    // Adds money only. SumFilms counts the films itself, because the count follows different rules
    // with and without filters.
    void Add(const ReportFilm& f) {
        domesticGross += f.DomesticGross;
        foreignGross += f.ForeignGross;
        studioDomestic += f.StudioDomestic;
        studioForeign += f.StudioForeign;
        domesticAncillary += f.DomesticAncillary;
        foreignAncillary += f.ForeignAncillary;
        production += f.ProductionCost;
        sfx += f.SfxCost;
        domesticPandA += f.DomesticPandA;
        foreignPandA += f.ForeignPandA;
        otherMarketing += f.OtherMarketing;
        talentPoints += f.TalentPoints;
    }
    bool AnyAboveZero() const {
        for (Money m : {domesticGross, foreignGross, studioDomestic, studioForeign,
                        domesticAncillary, foreignAncillary, production, sfx, domesticPandA,
                        foreignPandA, otherMarketing, talentPoints})
            if (m > Money()) return true;
        return false;
    }
};

// A film passes a filter only with a genre and month the filter can hold; the empty entries
// of other studios' films (genre and month 0) and codes from a damaged vault match nothing.
bool GenreChosen(int g) {
    // The range is tested first because g is used as an index.
    return ValidGenre(g) && On(GenreSelected[g]);
}

bool MonthChosen(int m) {
    return ValidMonth(m) && On(MonthSelected[m]);
}

// Chosen genres are alternatives to each other, and so are chosen months, but a film must pass
// both filters. With genres 3 and 5 and month 6 chosen, a genre 5 film of month 6 counts and one
// of month 7 does not.
Sums SumFilms() {
    Sums s;
    const bool genres = On(GenreFilterOn);
    const bool months = On(MonthFilterOn);
    for (int n = 1; n <= ReportFilmCount; ++n) {
        const ReportFilm& f = ReportFilms[n];
        if (!genres && !months) {
            s.Add(f);
            // The running totals are tested, not this film's own money: empty entries ahead of the
            // first one with money go uncounted, later ones are counted. Entries that are empty,
            // paid, empty give 2, which the cap after the loop limits to StudioFilmCount.
            if (s.AnyAboveZero()) ++s.films;
            continue;
        }
        if (genres && !GenreChosen(f.Genre)) continue;
        if (months && !MonthChosen(f.ReleaseMonth)) continue;
        s.Add(f);
        ++s.films;
    }
    if (!genres && !months && s.films > StudioFilmCount) s.films = StudioFilmCount;
    return s;
}

// No genre chosen means "All Genres" and no genre filter; no month chosen, no month filter.
void MakeFiltersConsistent() {
    // Filters are only switched off here; a click switches them on. This is what brings "All
    // Genres" back when a click takes away the last chosen genre.
    bool anyGenre = false;
    for (int g = 1; g <= kReportGenres; ++g) anyGenre = anyGenre || On(GenreSelected[g]);
    if (!anyGenre) {
        GenreSelected[0] = -1;
        GenreFilterOn = 0;
    }
    bool anyMonth = false;
    for (int m = 1; m <= kReportMonths; ++m) anyMonth = anyMonth || On(MonthSelected[m]);
    if (!anyMonth) MonthFilterOn = 0;
}

// The genre codes in the text order of their names; entry 0 is "All Genres".
struct GenreEntry {
    std::string text;
    int code = 0;
};

std::vector<GenreEntry> GenreList() {
    // The box does the sorting, and each code travels with its text as item data, so a row still
    // knows its genre after the sort.
    PopUpListBox sorted(true);
    for (int g = 1; g <= kReportGenres; ++g) {
        std::string text;
        GenreText(g, text);
        sorted.AddItem(text, g);
    }
    // "All Genres" is put in front after the sort, so its place does not depend on the alphabet.
    std::vector<GenreEntry> list{{"All Genres", 0}};
    for (int i = 0; i < sorted.ListCount(); ++i)
        list.push_back({sorted.List(i), sorted.ItemData(i)});
    return list;
}

// The count beside a genre: its films, or under the month filter the chosen months that
// have at least one film of it.
int GenreCount(int code) {
    const PlayerRec& p = Players[SelStudio];
    if (code == 0) return p.PremiereCount;
    if (!On(MonthFilterOn)) return p.PremiereTableA[code];
    // Months are counted here, not films: with January (3 films of the genre), March (1) and May
    // (0) chosen, the result is 2.
    int months = 0;
    for (int m = 1; m <= kReportMonths; ++m)
        if (On(MonthSelected[m]) && GenreMonthFilms(m, code) > 0) ++months;
    return months;
}

void FillGenreRows() {
    const Colour dim = StudioColour(SelStudio, DimColor);
    // The first slot of each genre column (1, 32, 63) stays empty, and so does the end of the
    // third column below the last genre.
    for (int c = 0; c < 3; ++c) ScreenItems[c * kRows + 1].IsShown = 0;
    for (int k = 87; k <= 93; ++k) ScreenItems[k].IsShown = 0;
    const std::vector<GenreEntry> list = GenreList();
    for (int e = 0; e < static_cast<int>(list.size()); ++e) {
        // Turns a list position into an item, 30 entries to a column from row 2: entry 0 goes to
        // item 2, entry 29 to 31, entry 30 to 33 and entry 60 to 64. IsGenreItem repeats these
        // ranges, so change both together.
        const int item = (e / kGenreColumnRows) * kRows + e % kGenreColumnRows + 2;
        ScreenItem& it = ScreenItems[item];
        const int code = list[e].code;
        const int count = GenreCount(code);
        it.Caption1 = list[e].text;
        // The rows are in text order, so the item number does not give the genre; the click
        // handler reads the code back from here.
        it.ActionNo = static_cast<std::int16_t>(code);
        it.ValueText = CountText(count);
        // A genre with a count of 0 is dimmed and loses its mark, even when it is chosen.
        if (count != 0) {
            it.Sprite1Type =
                static_cast<std::int16_t>(On(GenreSelected[code]) ? kChosen : kUnchosen);
        } else {
            it.Caption1Colour = dim;
            it.ValueColour = dim;
            it.Sprite1Type = -1;
        }
        if (code == 0) {
            // GenreSelected[0] stays set while only months are chosen, yet the row must not look
            // chosen then, because the month filter is already narrowing the totals.
            if (On(MonthFilterOn)) it.Sprite1Type = kUnchosen;
            it.SplitOffset = kAllGenresShift;
        }
    }
}

void Blank(int item) {
    ScreenItems[item].IsShown = 0;
}

// Returns the item so that the amount and the switch mark can be chained onto the same line.
ScreenItem& Line(int item, const char* label, Colour colour) {
    ScreenItem& it = ScreenItems[item];
    it.Caption1 = label;
    it.Caption1Colour = colour;
    it.Caption2Colour = colour;
    return it;
}

ScreenItem& Heading(int item, const char* label, Colour colour) {
    ScreenItem& it = Line(item, label, colour);
    it.Heading = -1;
    return it;
}

// An amount right-aligned, or "Off" left-aligned in its place.
ScreenItem& Amount(ScreenItem& it, bool on, Money amount) {
    // The alignment is set in both branches along with the text, since a line can change between
    // an amount and "Off" from one draw to the next.
    if (on) {
        it.Caption2 = FormatMoney(amount);
        it.Caption2Align = 0;
    } else {
        it.Caption2 = "Off";
        it.Caption2Align = 1;
    }
    return it;
}

// A gross of both sides: the sum while both are counted, one side alone, "Off" for neither.
void BothSides(ScreenItem& it, Money domestic, Money foreign) {
    // With 40 domestic and 25 foreign, the line shows 65 with both switches on, 25 with only
    // foreign on, and "Off" with neither.
    const bool dom = On(ShowDomestic);
    const bool fgn = On(ShowForeign);
    Amount(it, dom || fgn, (dom ? domestic : Money()) + (fgn ? foreign : Money()));
}

// Gives each slot of the totals column, 94 to 124, either a text or a blank. It reads the switches
// without changing them; the sums arrive with the filters already applied.
void FillTotals(const Sums& s) {
    const int st = SelStudio;
    const Colour normal = StudioColour(st, NormalColor);
    const Colour highlight = StudioColour(st, HighlightColor);
    const Colour gain = StudioColour(st, GainColor);
    const Colour warning = StudioColour(st, WarningColor);

    Blank(94);
    ScreenItem& allMonths = Line(kAllMonthsItem, "All Months", normal);
    allMonths.Sprite1Type = static_cast<std::int16_t>(On(MonthFilterOn) ? kUnchosen : kChosen);
    for (int k = 96; k <= 100; ++k) Blank(k);

    Heading(kCountHeading, "Box Office Gross", highlight).Caption2 =
        std::to_string(s.films) + (s.films == 1 ? " Movie" : " Movies");
    Amount(Line(kDomesticGross, "Domestic Gross", normal), On(ShowDomestic), s.domesticGross);
    Amount(Line(kForeignGross, "Foreign Gross", normal), On(ShowForeign), s.foreignGross);
    BothSides(Line(kWorldwideGross, "Worldwide Gross", highlight), s.domesticGross, s.foreignGross);
    BothSides(Line(kStudioGross, "Studio Gross", highlight), s.studioDomestic, s.studioForeign);
    Blank(106);

    Heading(kRevenueHeading, "Studio Revenue", gain);
    Amount(Line(kStudioDomestic, "Domestic Gross", normal), On(ShowDomestic), s.studioDomestic)
        .Sprite1Type = kSwitch;
    Amount(Line(kStudioForeign, "Foreign Gross", normal), On(ShowForeign), s.studioForeign)
        .Sprite1Type = kSwitch;
    Blank(110);
    Amount(Line(kDomesticAncillary, "Domestic Ancillary", normal), On(ShowDomAncillary),
           s.domesticAncillary)
        .Sprite1Type = kSwitch;
    Amount(Line(kForeignAncillary, "Foreign Ancillary", normal), On(ShowForAncillary),
           s.foreignAncillary)
        .Sprite1Type = kSwitch;
    // Revenue adds the same four lines under the same switches that show them, so it matches the
    // visible amounts.
    Money revenue;
    if (On(ShowDomestic)) revenue += s.studioDomestic;
    if (On(ShowForeign)) revenue += s.studioForeign;
    if (On(ShowDomAncillary)) revenue += s.domesticAncillary;
    if (On(ShowForAncillary)) revenue += s.foreignAncillary;
    Amount(Line(kTotalRevenue, "Total Revenue", gain), true, revenue);
    Blank(114);

    // The three marketing lines show by their own rules; the total counts each of them by
    // its own switch alone, so the two may differ.
    Heading(kExpenseHeading, "Expenses", warning);
    Amount(Line(kProduction, "Production", normal), true, s.production);
    Amount(Line(kSfx, "SFX Cost", normal), On(ShowSfx), s.sfx).Sprite1Type = kSwitch;
    Amount(Line(kDomesticPandA, "Domestic P & A", normal),
           On(ShowDomestic) && On(ShowDomAncillary) && On(ShowDomPandA), s.domesticPandA);
    Amount(Line(kForeignPandA, "Foreign P & A", normal),
           On(ShowForeign) || On(ShowForAncillary) || On(ShowForPandA), s.foreignPandA);
    Amount(Line(kOtherMarketing, "Other Marketing", normal),
           On(ShowDomestic) && On(ShowDomAncillary), s.otherMarketing);
    Amount(Line(kTalentPoints, "Talent Points", normal), On(ShowTalentPoints), s.talentPoints)
        .Sprite1Type = kSwitch;
    // Production has no switch and is always counted. An example of a difference: switch foreign
    // gross off, then foreign ancillary on again. The Foreign P & A line shows its amount, but
    // ShowForPandA is still off, so the total leaves it out.
    Money expenses = s.production;
    if (On(ShowSfx)) expenses += s.sfx;
    if (On(ShowDomPandA)) expenses += s.domesticPandA;
    if (On(ShowForPandA)) expenses += s.foreignPandA;
    if (On(ShowOtherMarketing)) expenses += s.otherMarketing;
    if (On(ShowTalentPoints)) expenses += s.talentPoints;
    Amount(Line(kTotalExpenses, "Total Expenses", warning), true, expenses);
    Blank(123);

    const Money net = revenue - expenses;
    // A net of 0 reads "Net Gain"; a net of exactly -1 reads "Net Loss".
    const bool gainOrEven = net > Money(-1);
    Amount(Line(kNet, gainOrEven ? "Net Gain" : "Net Loss", gainOrEven ? gain : warning), true,
           net);
}

// Three genre columns, the totals column and its separators; columns 5-7 hold the months.
void LayOut() {
    ScreenLayoutRec& L = ScreenLayout;
    const int m = ColumnMargin;
    const int bottom = ReportPanelHeight() - 2;
    auto set = [](ColumnWords& w, int c, int v) { w[c] = static_cast<std::int16_t>(v); };
    int left = 5;
    for (int c = 1; c <= 4; ++c) {
        const bool totals = c == 4;
        // The totals column ignores the running left edge and is placed from the panel's own left
        // side.
        if (totals) left = EdgeAfter(0, 0.68656);
        const int right = EdgeAfter(left, totals ? 0.293 : 0.21778);
        const int capLeft = totals ? left + m : left;
        const int capRight = EdgeAfter(capLeft, totals ? 0.1319 : 0.16895);
        SetReportColumn(c, left, right, 0, kRows, capLeft, capRight);
        if (totals) {
            set(L.Cap2Left, c, capRight + m);
            set(L.Cap2Right, c, EdgeAfter(capRight + m, 0.13675));
        } else {
            set(L.ValueLeft, c, capRight + m);
            set(L.ValueRight, c, capRight + m + 30);
        }
        left = right + 10;
    }
    // The first two lines fall in the middle of the 10 pixel gap between columns: if column 2
    // starts at 210, its line is at 205. The edges are read back from the layout, so the columns
    // must be set first.
    const int xs[3] = {L.ColLeft[2] - 5, L.ColLeft[3] - 5, L.ColRight[3] - 5};
    for (int n = 1; n <= 3; ++n) {
        set(L.LineX1, n, xs[n - 1]);
        set(L.LineY1, n, 10);
        set(L.LineX2, n, xs[n - 1]);
        set(L.LineY2, n, bottom + 2 - 10);
    }
}

void ChooseOnlyAllGenres() {
    GenreFilterOn = 0;
    GenreSelected[0] = -1;
    for (int g = 1; g <= kReportGenres; ++g) GenreSelected[g] = 0;
}

void ClearMonths() {
    MonthFilterOn = 0;
    for (int m = 1; m <= kReportMonths; ++m) MonthSelected[m] = 0;
}

// Slots 32 and 63 are the empty column heads, and item 2, "All Genres", has its own branch in the
// click handler.
bool IsGenreItem(int item) {
    return (item >= 3 && item <= 31) || (item >= 33 && item <= 62) || (item >= 64 && item <= 86);
}

}  // namespace

void DrawBoxOfficeReport() {
    // SelStudio indexes Players and picks the colours below, so a number outside 1 to 10 falls
    // back to studio 1 before anything uses it.
    if (SelStudio < 1 || SelStudio > 10) SelStudio = 1;
    ResetReportItems(StudioColour(SelStudio, NormalColor));
    // Must run before the rows and the sums are made, because both read the filter flags it may
    // change.
    MakeFiltersConsistent();
    FillGenreRows();
    FillTotals(SumFilms());
    LayOut();
    BuildMonthButtons(MonthSelected, MonthHasFilms);
    ScreenLayout.ColumnCount = 7;
    DrawScreenItems();
    // Drawn last so that the stamp lies over the report.
    if (Players[SelStudio].InDebtFlag.get() == -1) DrawBankruptStamp();
}

void BoxOfficeReportClick() {
    const int item = CurItem;
    // An item outside the list gives tag 0, which neither ValidGenre nor ValidMonth accepts.
    const int tag = item >= 1 && item <= kScreenItemCount ? ScreenItems[item].ActionNo : 0;
    if (item == kAllGenresItem) {
        ClearMonths();
        ChooseOnlyAllGenres();
    } else if (IsGenreItem(item)) {
        if (!ValidGenre(tag)) return;
        // A genre click keeps the month filter, while a month click clears the genres. To use both
        // filters, the months have to be chosen first.
        GenreFilterOn = -1;
        GenreSelected[0] = 0;
        Toggle(GenreSelected[tag]);
    } else if (item == kAllMonthsItem) {
        ClearMonths();
    } else if (item == kStudioDomestic) {
        Toggle(ShowDomestic);
        // The lines that depend on domestic gross take its new state, whatever they were before.
        // Talent points are set by both the domestic and the foreign switch, so they follow the
        // one clicked last.
        ShowDomAncillary = ShowDomPandA = ShowOtherMarketing = ShowTalentPoints = ShowDomestic;
    } else if (item == kStudioForeign) {
        Toggle(ShowForeign);
        ShowForAncillary = ShowForPandA = ShowTalentPoints = ShowForeign;
    } else if (item == kDomesticAncillary) {
        Toggle(ShowDomAncillary);
        // ShowDomPandA is left alone here: the Domestic P & A line turns to "Off" with the
        // ancillary switch, but its cost stays in the total.
        ShowOtherMarketing = ShowDomAncillary;
    } else if (item == kForeignAncillary) {
        Toggle(ShowForAncillary);
    } else if (item == kSfx) {
        Toggle(ShowSfx);
    } else if (item == kTalentPoints) {
        Toggle(ShowTalentPoints);
    } else if (item >= kFirstMonthItem && item < kFirstMonthItem + kReportMonths) {
        if (!ValidMonth(tag)) return;
        MonthFilterOn = -1;
        ChooseOnlyAllGenres();
        Toggle(MonthSelected[tag]);
    } else {
        // Leaves without a redraw, since nothing has changed.
        return;
    }
    DrawBoxOfficeReport();
}

}  // namespace velmora
