// The year end: salaries, the ageing pass, the art market and the new-talent order.
#include "turn/year_end.h"

#include <array>

#include "casting/talent_entry.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "finance/art_gallery.h"
#include "setup/dice.h"
#include "setup/random_whole.h"
#include "turn/talent_ranking.h"

namespace velmora {

namespace {

// At the turn of the year the talent salaries are refreshed, talents are aged when the interval is
// up, and the art market and the order of new talent are drawn. RunYearEnd leads: it loads each
// talent into the shared CurTalent, lets AgeCurTalent change that buffer and the TalentMarks
// entries, and writes the record back. Ranking, art and talent order follow once the loop has
// finished. Results stay in CurGame, TalentMarks and WealthTable.
const Money kIdleSalaryFloor = Money(50000);  // a cut salary below it ...
const Money kIdleSalaryLeft = Money(20000);   // ... becomes this
const Money kArtValueFloor = Money(1000000);
constexpr int kSexAppealLow = 10;
constexpr int kSexAppealCap = 96;
constexpr int kNoBuyerBelow = 26;  // a draw of 1-100 below it: no buyer this year

// The salary factor of an idle talent by B (0-49).
double IdleFactor(int b) {
    // Of the 50 equally likely draws, 20 keep 80 % of the salary, 26 keep 85 % and the remaining 4
    // keep 75 %.
    if (b >= 1 && b <= 20) return 0.8;
    if (b >= 21 && b <= 46) return 0.85;
    return 0.75;
}

// The Sex Appeal a young performer gains by V (1-100).
int SexAppealGain(int v) {
    // The gaps between the bands matter: 59 of the 100 draws match none of them and give 2, while
    // 38 alone gives 15.
    if (v >= 15 && v <= 24) return 8;
    if (v == 38) return 15;
    if (v >= 45 && v <= 54) return 6;
    if (v >= 65 && v <= 74) return 4;
    if (v >= 85 && v <= 94) return 5;
    return 2;
}

// The market falls on these draws of 0-99 (30 of the 100).
bool ArtMarketFalls(int c) {
    return (c >= 4 && c <= 13) || (c >= 27 && c <= 36) || (c >= 83 && c <= 92);
}

// The new-talent order by band of ten of a draw of 1-160.
constexpr std::array<std::array<int, 4>, 16> kOrders = {{
    {1, 2, 3, 4}, {1, 3, 4, 2}, {3, 4, 1, 2}, {1, 2, 3, 4},
    {4, 2, 3, 1}, {2, 3, 4, 1}, {3, 1, 4, 2}, {1, 4, 2, 3},
    {4, 3, 2, 1}, {2, 4, 1, 3}, {2, 1, 4, 3}, {1, 3, 2, 4},
    {3, 2, 1, 4}, {2, 1, 3, 4}, {4, 3, 2, 1}, {3, 1, 2, 4},
}};

}  // namespace

void AgeCurTalent(int year) {
    const int id = CurTalentId;
    TalentRec& t = CurTalent;
    // A mark of 0 stays 0 and so fails every age test below. The idle salary cut does not look at
    // the age.
    if (TalentMarks.Mark[id] > 0) TalentMarks.Mark[id] = TalentMarks.Mark[id] + 1;
    // Read after the increase, so the limits apply to the new age: a talent turning 51 keeps the
    // Action rating, one turning 52 can lose some.
    const int age = TalentMarks.Mark[id];

    ErrCallLine = 5;
    if (age > kActionFallAge && t.ActionRating > kRatingFloor) {
        int action = t.ActionRating - (1 + RandomWholeBelow(6));
        // The 4 points given back can still leave the rating under the floor: 26 less 6 is 20,
        // then 24. From there the test above stops further falls.
        if (action < kRatingFloor) action += 4;
        t.ActionRating = action;
    }
    ErrCallLine = 6;
    if (age > kComedyFallAge && t.ComedyRating > kRatingFloor) {
        int comedy = t.ComedyRating - RandomWholeBelow(3);
        if (comedy < kRatingFloor) comedy += 2;
        t.ComedyRating = comedy;
    }

    ErrCallLine = 7;
    // A LastFilmYear of 0 means no cut. With a last film in year 4, the first year that can cut is
    // 7.
    if (t.LastFilmYear > 0 && year - t.LastFilmYear > kIdleYears) {
        const int b = RandomWholeBelow(50);
        ErrCallLine = 8;
        ErrValue1 = Money(b);
        ErrCallLine = 9;
        // This is a reference, so the cut changes the talent's own salary, which the caller then
        // saves with the record.
        Money& salary = JobSalary(t, id);
        salary = salary * IdleFactor(b);
        // A salary of 60,000 cut by 0.8 gives 48,000 and drops to 20,000; 80,000 gives 64,000 and
        // stays.
        if (salary < kIdleSalaryFloor) salary = kIdleSalaryLeft;
        // RunYearEnd filled this column before the ageing pass, so it has to be set again after a
        // cut.
        TalentMarks.Salary[id] = salary;
    }

    ErrCallLine = 10;
    if (id <= kPerformerIdCount && age >= kYoungFrom && age <= kYoungTo) {
        const int g = Roll1To100();
        ErrCallLine = 11;
        ErrValue2 = Money(g);
        if (g > 54) {
            ErrCallLine = 12;
            int appeal = t.SexAppealRating;
            // Raised before the gain is added: a rating of 3 with a gain of 8 ends at 18, not 11.
            if (appeal < kSexAppealLow) appeal = kSexAppealLow;
            const int v = Roll1To100();
            ErrCallLine = 13;
            ErrValue3 = Money(v);
            appeal += SexAppealGain(v);
            if (appeal > kSexAppealCap) appeal = kSexAppealCap;
            if (appeal < kSexAppealLow) appeal = kSexAppealLow;
            t.SexAppealRating = appeal;
        }
    }
}

void RunYearEnd() try {
    ErrorGuard guard("Year End");
    GameRec& g = CurGame;
    const int year = g.GameYear;

    // Whether the ageing pass is due this year end.
    bool ageing = false;
    // With an interval of 0 the counter is left alone as well.
    if (g.AgeingYears != 0) {
        ErrCallLine = 2;
        g.YearsSinceAgeing = g.YearsSinceAgeing + 1;
        ageing = g.YearsSinceAgeing >= g.AgeingYears;
        if (ageing) ErrCallLine = 3;
    }

    // The salary column, and the ageing pass on the same read.
    for (int id = 1; id <= kTalentIdCount; ++id) {
        ErrLoop1 = Money(id);
        ErrCallLine = 12345;
        CurTalentId = id;
        ReadTalentRec();
        ErrCallLine = 54321;
        // Skipped before the copy, so the salary column keeps its earlier value for this id.
        if (CurTalentReadFailed()) continue;  // an empty buffer: nothing to copy or write
        TalentMarks.Salary[id] = JobSalary(CurTalent, id);
        if (!ageing) continue;
        ErrCallLine = 4;
        AgeCurTalent(year);
        ErrLoop4 = Money(id);
        ErrCallLine = 14;
        WriteTalentRec();
        ErrCallLine = 15;
    }
    // Reset only after the whole loop; if the pass breaks off, the count stays at or above the
    // interval and the pass is due again next year end.
    if (ageing) g.YearsSinceAgeing = 0;

    ErrCallLine = 16;
    RankTheTalent();
    // The called procedures run under their own names, so the name is set back for errors raised
    // here.
    ErrProcName = "Year End";
    ErrCallLine = 17;
    UpdateArtValues();
    ErrProcName = "Year End";
    ErrCallLine = 18;
    GetNewTalentOrder();
    ErrProcName = "Year End";
    ErrCallLine = 19;
} catch (...) {
    GuardedProcedureFailed();
}

void UpdateArtValues() try {
    ErrorGuard guard("Update Art");
    ArtGalleryRec& w = WealthTable;
    ErrCallLine = 1;
    const int c = RandomWholeBelow(100);
    ErrValue1 = Money(c);
    ErrCallLine = 2;
    // The size is drawn only for the side chosen: 1-15 down or 1-10 up.
    const int change = ArtMarketFalls(c) ? -(1 + RandomWholeBelow(15)) : 1 + RandomWholeBelow(10);
    ErrValue2 = Money(change);
    ErrCallLine = 3;
    CurGame.ArtChangeByYear[CurGame.YearsPlayed] = change;
    const double fraction = change / 100.0;
    ErrValue3 = Money::FromDouble(fraction);
    ErrCallLine = 4;
    for (int k = 1; k <= kArtWorks; ++k) {
        ErrLoop1 = Money(k);
        if (w.Owner[k] <= 0) continue;
        ErrCallLine = 5;
        // With a change of -8, a work at 2,000,000 falls to 1,840,000, while one at 1,050,000
        // would reach 966,000 and is held at 1,000,000.
        w.Price[k] = w.Price[k] + Money::FromDouble(w.Price[k].toDouble() * fraction);
        if (w.Price[k] < kArtValueFloor) w.Price[k] = kArtValueFloor;
    }
    ErrCallLine = 6;
    for (int k = 1; k <= kArtWorks; ++k) {
        ErrLoop1 = Money(k);
        ErrCallLine = 7;
        w.NoBuyer[k] = false;
        // The flag is cleared first so last year's result does not linger. Works without an owner
        // use no draw.
        if (w.Owner[k] > 0 && Roll1To100() < kNoBuyerBelow) w.NoBuyer[k] = true;
    }
    ErrCallLine = 8;
} catch (...) {
    GuardedProcedureFailed();
}

void GetNewTalentOrder() try {
    ErrorGuard guard("Get New Talent Order");
    const int e = 1 + RandomWholeBelow(160);
    ErrValue1 = Money(e);
    ErrCallLine = 1;
    // Draws 1-10 pick row 0, 11-20 row 1 and 151-160 row 15. The orders 1-2-3-4 and 4-3-2-1 each
    // fill two rows, so they are twice as likely as the others.
    const auto& order = kOrders[static_cast<std::size_t>((e - 1) / 10)];
    // NewTalentOrder counts from 1 and the table row from 0, hence the shift.
    for (int k = 1; k <= 4; ++k) CurGame.NewTalentOrder[k] = order[static_cast<std::size_t>(k - 1)];
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
