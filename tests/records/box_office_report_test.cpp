// The box-office report over a small tally: the count and the totals under the four filter
// cases, the genre list and its counts, the coupled switches and their "Off" rules, the
// edges of the net, codes no filter can hold, the layout and a bankrupt studio's stamp.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/money_text.h"
#include "core/screen_state.h"
#include "records/box_office_report.h"
#include "records/reports_fixture.h"
#include "support/test_support.h"

namespace velmora {
namespace {

using test::kShown;

// A film whose amounts are multiples of k thousand dollars, by line: domestic gross 100,
// foreign gross 200, studio domestic 50, studio foreign 80, domestic ancillary 10, foreign
// ancillary 20, production (talent 300 + budget 400 - sfx 30) 670, sfx 30, talent points 5,
// domestic P & A 40, foreign P & A 60, other marketing 7.
ProjectRec MoneyFilm(int owner, int month, int genre, long long k) {
    ProjectRec p = test::ReportsFixture::Film(owner, month, genre);
    const auto at = [k](long long amount) { return Money(amount * 1000 * k); };
    p.RevenueA[1] = at(100);
    p.RevenueB[1] = at(200);
    p.RevenueA[2] = at(50);
    p.RevenueB[2] = at(80);
    p.FranchiseValue1 = at(10);
    p.FranchiseValue2 = at(20);
    p.TalentCostTotal = at(300);
    p.ProductionBudget = at(400);
    p.BudgetItem7 = at(30);
    p.RevenueTotal3 = at(5);
    p.DomesticPA = at(40);
    p.ForeignPA = at(60);
    p.OtherCost = at(7);
    return p;
}

std::string Dollars(long long thousands) {
    return FormatMoney(Money(thousands * 1000));
}

struct BoxOffice : test::ReportsFixture {
    void SetUp() override {
        ReportsFixture::SetUp();
        CurPage = 4;
        SelStudio = 2;
        Players[2].PremiereCount = 0;
    }
    // Stores studio 2's film (other owners' films too) and counts it as the premiere does.
    void Release(const ProjectRec& film) {
        Store(film);
        if (film.OwnerStudio != 2) return;
        ++Players[2].PremiereCount;
        if (film.Genre >= 1 && film.Genre <= 82) ++Players[2].PremiereTableA[film.Genre];
    }
    void Open() {
        LoadStudioReportFilms();
        DrawBoxOfficeReport();
    }
    static void Click(int item) {
        CurItem = static_cast<std::int16_t>(item);
        BoxOfficeReportClick();
    }
    // The genre row of a genre code (0: "All Genres").
    static int GenreItem(int code) {
        if (code == 0) return 2;
        for (int k = 3; k <= 86; ++k)
            if (ScreenItems[k].ActionNo == code) return k;
        ADD_FAILURE() << "no row for genre " << code;
        return 2;
    }
    static int MonthItem(int month) { return 124 + month; }
};

TEST_F(BoxOffice, AnEmptyVaultReadsZeroMoviesAndANetGain) {
    Open();
    EXPECT_EQ(ReportFilmCount, 1);
    EXPECT_EQ(C1(101), "Box Office Gross");
    EXPECT_EQ(C2(101), "0 Movies");
    for (int k :
         {102, 103, 104, 105, 108, 109, 111, 112, 113, 116, 117, 118, 119, 120, 121, 122, 124})
        EXPECT_EQ(C2(k), "$0") << k;
    EXPECT_EQ(C1(124), "Net Gain");
    EXPECT_EQ(ScreenItems[124].Caption1Colour, kShown[1]);
    // No film at all: "All Genres" and every genre dimmed, without a button.
    const ScreenItem& all = ScreenItems[2];
    EXPECT_EQ(C1(2), "All Genres");
    EXPECT_EQ(V(2), "0");
    EXPECT_EQ(all.Sprite1Type, -1);
    EXPECT_EQ(all.Caption1Colour, kShown[5]);
    EXPECT_EQ(ScreenItems[GenreItem(5)].Sprite1Type, -1);
}

TEST_F(BoxOffice, TheNetReadsAGainDownToMinusOneDollarExclusive) {
    struct Case {
        long long studioDomestic;  // dollars of revenue against 1,000 of production
        const char* label;
        int colourSlot;
    } const cases[] = {{1000, "Net Gain", 1}, {1001, "Net Gain", 1}, {999, "Net Loss", 2}};
    for (const Case& c : cases) {
        ResetReportsScreenState();
        SelStudio = 2;
        ReportFilms.Empty();
        ReportFilms.Resize(1);
        StudioFilmCount = 1;
        ReportFilm& f = ReportFilms[1];
        f.Genre = 5;
        f.ReleaseMonth = 3;
        f.StudioDomestic = Money(c.studioDomestic);
        f.ProductionCost = Money(1000);
        DrawBoxOfficeReport();
        EXPECT_EQ(C1(124), c.label) << c.studioDomestic;
        EXPECT_EQ(ScreenItems[124].Caption1Colour, kShown[c.colourSlot]);
        EXPECT_EQ(C2(124), FormatMoney(Money(c.studioDomestic - 1000)));
    }
    // Half a dollar of loss is still above -1.
    ReportFilms[1].StudioDomestic = Money::FromRaw(9995000);
    DrawBoxOfficeReport();
    EXPECT_EQ(C1(124), "Net Gain");
}

TEST_F(BoxOffice, OneFilmIsOneMovieWithEveryLineSummed) {
    Release(MoneyFilm(1, 3, 5, 8));  // another studio's film is no part of the report
    Release(MoneyFilm(2, 3, 5, 1));
    Open();
    EXPECT_EQ(C2(101), "1 Movie");
    const std::pair<int, long long> lines[] = {
        {102, 100}, {103, 200}, {104, 300}, {105, 130}, {108, 50},  {109, 80}, {111, 10},
        {112, 20},  {113, 160}, {116, 670}, {117, 30},  {118, 40},  {119, 60}, {120, 7},
        {121, 5},   {122, 812}, {124, -652},
    };
    for (const auto& [item, amount] : lines) EXPECT_EQ(C2(item), Dollars(amount)) << item;
    EXPECT_EQ(C1(124), "Net Loss");
    EXPECT_EQ(ScreenItems[124].Caption1Colour, kShown[2]);
    EXPECT_EQ(ScreenItems[101].Heading, -1);
    EXPECT_EQ(ScreenItems[101].Caption2Colour, kShown[4]);
    for (int k : {108, 109, 111, 112, 117, 121}) EXPECT_EQ(ScreenItems[k].Sprite1Type, 20) << k;
    for (int k : {102, 113, 116, 118, 119, 120, 122})
        EXPECT_EQ(ScreenItems[k].Sprite1Type, -1) << k;
}

TEST_F(BoxOffice, GenreAndMonthFilters) {
    // March: genre 5 twice and genre 7; June: genre 5. Studio 1's March genre-5 film is not ours.
    Release(MoneyFilm(2, 3, 5, 1));
    Release(MoneyFilm(2, 3, 7, 2));
    Release(MoneyFilm(2, 6, 5, 4));
    Release(MoneyFilm(1, 3, 5, 100));
    Release(MoneyFilm(2, 3, 5, 16));
    Open();
    EXPECT_EQ(C2(101), "4 Movies");
    EXPECT_EQ(C2(102), Dollars(100 * 23));
    EXPECT_EQ(ScreenItems[2].Sprite1Type, 26);
    EXPECT_EQ(V(2), "4");
    EXPECT_EQ(V(GenreItem(5)), "3");
    EXPECT_EQ(ScreenItems[GenreItem(5)].Sprite1Type, 23);
    const ScreenItem& none = ScreenItems[GenreItem(9)];
    EXPECT_EQ(none.Sprite1Type, -1);
    EXPECT_EQ(none.ValueColour, kShown[5]);
    EXPECT_EQ(ScreenItems[MonthItem(2)].Sprite1Type, -1);  // no film in February
    EXPECT_EQ(ScreenItems[MonthItem(3)].Sprite1Type, 23);

    // A genre: only its films count; clicked again, "All Genres" is back.
    Click(GenreItem(5));
    EXPECT_EQ(GenreFilterOn, -1);
    EXPECT_EQ(ScreenItems[2].Sprite1Type, 23);
    EXPECT_EQ(ScreenItems[GenreItem(5)].Sprite1Type, 26);
    EXPECT_EQ(C2(101), "3 Movies");
    EXPECT_EQ(C2(102), Dollars(100 * 21));
    Click(GenreItem(5));
    EXPECT_EQ(GenreFilterOn, 0);
    EXPECT_EQ(GenreSelected[0], -1);
    EXPECT_EQ(ScreenItems[2].Sprite1Type, 26);
    EXPECT_EQ(C2(101), "4 Movies");

    // A month after a genre drops the genre; counts become chosen months with such a film.
    Click(GenreItem(7));
    Click(MonthItem(3));
    EXPECT_EQ(MonthFilterOn, -1);
    EXPECT_EQ(GenreFilterOn, 0);
    EXPECT_EQ(GenreSelected[7], 0);
    EXPECT_EQ(GenreSelected[0], -1);
    EXPECT_EQ(ScreenItems[2].Sprite1Type, 23);  // "All Genres" while a month is chosen
    EXPECT_EQ(V(2), "4");                       // still the studio's films released
    EXPECT_EQ(V(GenreItem(5)), "1");            // two March films, one month
    EXPECT_EQ(V(GenreItem(7)), "1");
    EXPECT_EQ(ScreenItems[95].Sprite1Type, 23);
    EXPECT_EQ(ScreenItems[MonthItem(3)].Sprite1Type, 26);
    EXPECT_EQ(C2(101), "3 Movies");
    EXPECT_EQ(C2(102), Dollars(100 * 19));

    // A genre after a month keeps the month: both must match.
    Click(GenreItem(5));
    EXPECT_EQ(MonthSelected[3], -1);
    EXPECT_EQ(C2(101), "2 Movies");
    EXPECT_EQ(C2(102), Dollars(100 * 17));
    Click(MonthItem(6));  // a second month drops the genre again
    EXPECT_EQ(GenreFilterOn, 0);
    EXPECT_EQ(V(GenreItem(5)), "2");
    EXPECT_EQ(C2(101), "4 Movies");

    // "All Months" clears the months; "All Genres" clears both filters.
    Click(95);
    EXPECT_EQ(MonthFilterOn, 0);
    EXPECT_EQ(MonthSelected[3], 0);
    EXPECT_EQ(ScreenItems[95].Sprite1Type, 26);
    Click(MonthItem(6));
    Click(GenreItem(5));
    Click(2);
    EXPECT_EQ(MonthFilterOn, 0);
    EXPECT_EQ(GenreFilterOn, 0);
    EXPECT_EQ(MonthSelected[6], 0);
    EXPECT_EQ(C2(101), "4 Movies");
}

TEST_F(BoxOffice, AFilmWithCodesNoFilterHoldsCountsOnlyUnfiltered) {
    Release(MoneyFilm(2, 3, 5, 1));
    Release(MoneyFilm(2, 13, 200, 2));  // a damaged vault record
    Open();
    EXPECT_EQ(C2(101), "2 Movies");
    Click(MonthItem(3));
    EXPECT_EQ(C2(101), "1 Movie");
    Click(GenreItem(5));
    EXPECT_EQ(C2(101), "1 Movie");
    EXPECT_EQ(C2(102), Dollars(100));
}

TEST_F(BoxOffice, TheSwitchesAndTheirOffRules) {
    Release(MoneyFilm(2, 3, 5, 1));
    Open();
    struct Case {
        std::vector<int> clicks;
        std::vector<int> off;
        long long worldwide, studioGross, revenue, expenses;  // thousands; -1 = "Off"
        long long foreignPandA;
    } const cases[] = {
        // Studio "Domestic Gross" off: the foreign figures alone.
        {{108}, {102, 108, 111, 118, 120, 121}, 200, 80, 100, 670 + 30 + 60, 60},
        // Both grosses off: Production plus SFX Cost.
        {{108, 109}, {102, 103, 104, 105, 108, 109, 111, 112, 118, 119, 120, 121}, -1, -1, 0, 700,
         -1},
        // Domestic ancillary off: its lines read "Off", yet domestic P & A still counts.
        {{111}, {111, 118, 120}, 300, 130, 150, 670 + 30 + 40 + 60 + 5, 60},
        // Foreign off, then foreign ancillary on: Foreign P & A shows but does not count.
        {{109, 112}, {103, 109, 121}, 100, 50, 80, 670 + 30 + 40 + 7, 60},
        // SFX Cost and Talent Points on their own.
        {{117, 121}, {117, 121}, 300, 130, 160, 670 + 40 + 60 + 7, 60},
    };
    for (const Case& c : cases) {
        ResetReportsScreenState();
        SelStudio = 2;
        Open();
        std::string label;
        for (int k : c.clicks) {
            Click(k);
            label += std::to_string(k) + " ";
        }
        for (int k = 102; k <= 122; ++k) {
            const bool off = std::find(c.off.begin(), c.off.end(), k) != c.off.end();
            EXPECT_EQ(C2(k) == "Off", off) << label << "item " << k;
            if (off) {
                EXPECT_EQ(ScreenItems[k].Caption2Align, 1) << label << k;
            }
        }
        const auto amount = [](long long v) { return v < 0 ? std::string("Off") : Dollars(v); };
        EXPECT_EQ(C2(104), amount(c.worldwide)) << label;
        EXPECT_EQ(C2(105), amount(c.studioGross)) << label;
        EXPECT_EQ(C2(113), Dollars(c.revenue)) << label;
        EXPECT_EQ(C2(122), Dollars(c.expenses)) << label;
        EXPECT_EQ(C2(119), amount(c.foreignPandA)) << label;
        EXPECT_EQ(C2(116), Dollars(670)) << label;
    }
}

TEST_F(BoxOffice, TheLayoutOnAWindow1024Wide) {
    Open();
    const ScreenLayoutRec& L = ScreenLayout;
    EXPECT_EQ(L.ColumnCount, 7);
    const int edges[4][6] = {
        // left right cap1 end  value/second caption
        {5, 228, 5, 178, 198, 228},
        {238, 461, 238, 411, 431, 461},
        {471, 694, 471, 644, 664, 694},
        {703, 1003, 723, 858, 878, 1018},
    };
    for (int c = 1; c <= 4; ++c) {
        const int* e = edges[c - 1];
        EXPECT_EQ(L.ColLeft[c], e[0]) << c;
        EXPECT_EQ(L.ColRight[c], e[1]) << c;
        EXPECT_EQ(L.Cap1Left[c], e[2]) << c;
        EXPECT_EQ(L.Cap1Right[c], e[3]) << c;
        EXPECT_EQ(L.Sprite1X[c], e[3]) << c;
        EXPECT_EQ(c == 4 ? L.Cap2Left[c] : L.ValueLeft[c], e[4]) << c;
        EXPECT_EQ(c == 4 ? L.Cap2Right[c] : L.ValueRight[c], e[5]) << c;
        EXPECT_EQ(L.ColRows[c], 31);
    }
    EXPECT_EQ(L.ColLeft[5], 703);
    EXPECT_EQ(L.ColTop[5], 32);
    const int lines[3] = {233, 466, 689};
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(L.LineX1[n], lines[n - 1]);
        EXPECT_EQ(L.LineY1[n], 10);
        EXPECT_EQ(L.LineY2[n], mb0->Height() - 10);
    }
    EXPECT_EQ(ScreenItems[2].SplitOffset, -75);
    EXPECT_EQ(ScreenItems[1].IsShown, 0);
    EXPECT_EQ(ScreenItems[32].IsShown, 0);
    EXPECT_EQ(ScreenItems[63].IsShown, 0);
    EXPECT_NE(ScreenItems[86].ActionNo, 0);  // the 82nd genre closes column 3 on row 24
    EXPECT_EQ(ScreenItems[87].IsShown, 0);
}

TEST_F(BoxOffice, ABankruptStudiosPageIsStamped) {
    std::vector<TextDrawCall> calls;
    SetTextRecorder([&](const TextDrawCall& c) { calls.push_back(c); });
    Open();
    const auto stamped = [&] {
        for (const TextDrawCall& c : calls)
            if (c.text == "Bankrupt") return true;
        return false;
    };
    EXPECT_FALSE(stamped());
    Players[2].InDebtFlag = Flag::True;
    DrawBoxOfficeReport();
    SetTextRecorder({});
    ASSERT_TRUE(stamped());
    for (const TextDrawCall& c : calls)
        if (c.text == "Bankrupt") {
            EXPECT_EQ(c.rect.left, 467);
        }
}

}  // namespace
}  // namespace velmora
