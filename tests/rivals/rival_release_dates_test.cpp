// A computer studio's release date on the shared calendar: the target month, the seasonal
// draw, the week and row it takes, months past the calendar, full months and the booking.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "platform/random.h"
#include "rivals/rival_release_dates.h"
#include "schedules/work_schedule.h"
#include "setup/calendar_tables.h"
#include "support/money_print.h"

namespace velmora {
namespace {

constexpr int kStudio = 2;
constexpr int kOther = 6;
constexpr int kSlot = 4;

struct Place {
    int week, row, studio;
};

float D100(int v) {
    return (static_cast<float>(v) - 0.5f) / 100.0f;
}

class RivalReleaseDates : public ::testing::Test {
  protected:
    void SetUp() override { Game(5, 2002, 2); }

    // The game in month `month` of `year`, `yearsPlayed` years in; a fresh calendar and a
    // film of studio 2 in pre-production whose post-production ends in (endMonth, endYear).
    void Game(int month, int year, int yearsPlayed) {
        CurGame.GameMonth[1] = month;
        CurGame.GameYear = year;
        CurGame.YearsPlayed = yearsPlayed;
        for (int s = 1; s <= 10; ++s) CurGame.HumanFlags[s] = s == 1;
        CurPlayer = kStudio;
        MonthsOut = {};
        SetMonthsOut();
        ResetCalendarTables();
        Film(0, 0);
    }
    // A greenlit film in post-production, which ends (its last month the one before) as month
    // endMonth of endYear begins; 0 and 0: none laid out.
    static void Film(int endMonth, int endYear, int pre = 4, int post = 5) {
        ProjectRec& p = CurProject;
        p = ProjectRec();
        p.ProjectIdx = kSlot;
        p.Title = "Night Harbor";
        p.Genre = 12;
        p.ProductionBudget = Money(45000000);  // the cost total stays 0 until the premiere
        p.Greenlight = true;
        p.PreProductionStarted = true;
        p.ProductionStarted = true;
        p.PostProductionStarted = true;
        p.PhaseMonths[1] = pre;
        p.PhaseMonths[2] = 6;
        p.PhaseMonths[3] = post;
        const bool last = endMonth == 1;  // the December before
        p.PhaseEndMonth[3] = endMonth == 0 ? 0 : last ? 12 : endMonth - 1;
        p.PhaseEndYear[3] = last ? endYear - 1 : endYear;
    }
    // The calendar offset of a month (1: the current month).
    static int Offset(int month, int year) {
        return month - CurGame.GameMonth[1] + 1 + (year - CurGame.GameYear) * 12;
    }
    static void Take(int month, int year, std::initializer_list<Place> places) {
        for (const Place& p : places)
            Calendar[Offset(month, year)].BookedStudio(p.week, p.row) = p.studio;
    }
    // Five places of another studio: the month is full.
    static void Fill(int month, int year) {
        Take(month, year, {{1, 1, kOther}, {2, 1, kOther}, {3, 1, kOther}, {4, 1, kOther},
                           {1, 2, kOther}});
    }
    struct Result {
        int month, year;
        long long draws;
    };
    static Result Choose(std::vector<float> draws) {
        ScriptRandomDraws(draws);
        const long long before = RandomDrawCount();
        std::int16_t month = 77;
        std::int16_t year = 77;
        AIChooseReleaseDate(month, year);
        EXPECT_EQ(UserChoice, 0);
        EXPECT_EQ(ActionCode, 0);
        return {month, year, RandomDrawCount() - before};
    }
    // The studio booked at a place, 0 for a free one.
    static int At(int month, int year, int week, int row) {
        return Calendar[Offset(month, year)].BookedStudio(week, row);
    }
    // The places of all 30 months taken by studio 2.
    static int OwnPlaces() {
        int n = 0;
        for (int i = 1; i <= kStoredCalendarMonths; ++i)
            for (int w = 1; w <= 5; ++w)
                for (int r = 1; r <= 5; ++r) n += Calendar[i].BookedStudio(w, r) == kStudio;
        return n;
    }
};

TEST_F(RivalReleaseDates, TheSeasonalDrawKeepsTheTargetsThirdOfTheYear) {
    struct Case {
        int target, d100, month;
    } const cases[] = {
        {1, 1, 1},   {4, 20, 1},  {2, 21, 2},  {3, 30, 2},  {1, 31, 3},  {4, 60, 3},
        {2, 61, 4},  {1, 100, 4}, {5, 1, 5},   {8, 25, 5},  {6, 26, 6},  {7, 50, 6},
        {5, 51, 7},  {8, 75, 7},  {6, 76, 8},  {7, 100, 8}, {9, 20, 9},  {12, 21, 10},
        {10, 30, 10}, {11, 31, 11}, {9, 60, 11}, {12, 61, 12}, {10, 100, 12}, {13, 50, 13},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SeasonalReleaseMonth(c.target, c.d100), c.month)
            << "target " << c.target << ", d100 " << c.d100;
}

TEST_F(RivalReleaseDates, TheBookingGoesIntoTheCalendarAndTheProject) {
    struct Case {
        const char* name;
        long long domestic, foreign;
        int partner;
    } const cases[] = {
        {"no partner leaves the place's partner byte", 0, 0, 9},
        {"a domestic partner", 1000, 0, 3},
        {"a foreign partner", 0, 1000, 7},
        {"both: the foreign partner", 1000, 1000, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game(5, 2002, 2);
        Film(7, 2002);
        CurProject.DomesticPartner = 3;
        CurProject.DomesticPartnerAmount = Money(c.domestic);
        CurProject.ForeignPartner = 7;
        CurProject.ForeignPartnerAmount = Money(c.foreign);
        const int o = Offset(7, 2002);
        Calendar[o].BookedPartner(1, 1) = 9;
        const Result r = Choose({D100(60)});  // July, whose featured week is 1

        EXPECT_EQ(r.month, 7);
        EXPECT_EQ(r.year, 2002);
        EXPECT_EQ(r.draws, 1);
        const CalendarMonthRec& m = Calendar[o];
        EXPECT_EQ(m.BookedStudio(1, 1), kStudio);
        EXPECT_EQ(m.BookedYear(1, 1), 2002);
        EXPECT_EQ(m.BookedSlot(1, 1), kSlot);
        EXPECT_EQ(m.BookedTitle(1, 1).trimmed(), "Night Harbor");
        EXPECT_EQ(m.BookedGenre(1, 1), 12);
        // The booking took the premiere's cost total, still 0, and the calendar showed "$".
        EXPECT_EQ(m.BookedMarketing(1, 1), Money(45000000));
        EXPECT_EQ(m.BookedColumnValue(1, 1), 1);
        EXPECT_EQ(m.BookedPartner(1, 1), c.partner);
        EXPECT_EQ(CurProject.ReleaseWeek, 1);
        EXPECT_EQ(CurProject.ReleaseMonth, 7);
        EXPECT_EQ(CurProject.ReleaseYear, 2002);
        EXPECT_EQ(CurProject.ReleaseByte, 1);
        EXPECT_EQ(OwnPlaces(), 1);
    }
}

TEST_F(RivalReleaseDates, TheTargetMonthComesFromTheEndOfPostProduction) {
    struct Case {
        const char* name;
        int gameMonth, gameYear;
        int endMonth, endYear, delay;
        int d100;
        int month, year, week;
    } const cases[] = {
        {"post-production ends in July", 5, 2002, 7, 2002, 0, 100, 8, 2002, 3},
        {"a re-edit delay carries into the next year", 5, 2002, 11, 2002, 3, 60, 3, 2003, 2},
        {"a January drawn before a February earliest month", 5, 2002, 11, 2002, 3, 20, 2, 2003, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game(c.gameMonth, c.gameYear, 2);
        Film(c.endMonth, c.endYear);
        CurProject.ReleaseDelay = c.delay;
        const Result r = Choose({D100(c.d100)});
        EXPECT_EQ(r.month, c.month);
        EXPECT_EQ(r.year, c.year);
        EXPECT_EQ(CurProject.ReleaseWeek, c.week);
        EXPECT_EQ(At(c.month, c.year, c.week, 1), kStudio);
    }
}

// In the first year a film that could come out in October aims at November or December. A
// drawn month before the target month has no place limit; one from the target on has.
TEST_F(RivalReleaseDates, AFirstYearOctoberFilmAimsAtNovemberOrDecember) {
    struct Case {
        const char* name;
        int yearsPlayed, d100;
        int month, week;
        long long draws;
    } const cases[] = {
        {"40: November, full from the target on", 0, 40, 12, 5, 2},
        {"41: December, November before it has room", 0, 41, 11, 1, 2},
        {"a later year keeps October as the target", 1, 41, 12, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game(5, 2002, c.yearsPlayed);
        Film(10, 2002);
        // Five places of November taken, its featured week 4 to the top.
        Take(11, 2002, {{4, 1, kOther}, {4, 2, kOther}, {4, 3, kOther}, {4, 4, kOther},
                        {4, 5, kOther}});
        std::vector<float> draws = {D100(50)};  // November
        if (c.yearsPlayed == 0) draws.insert(draws.begin(), D100(c.d100));
        const Result r = Choose(draws);
        EXPECT_EQ(r.month, c.month);
        EXPECT_EQ(r.year, 2002);
        EXPECT_EQ(r.draws, c.draws);
        EXPECT_EQ(CurProject.ReleaseWeek, c.week);
        EXPECT_EQ(At(c.month, 2002, c.week, 1), kStudio);
    }
}

TEST_F(RivalReleaseDates, TheFeaturedWeekThenTheOtherWeeksOneRowDeeperEachPass) {
    struct Case {
        const char* name;
        int month;  // of 2003; its seasonal d100 follows
        int d100;
        std::vector<Place> taken;
        int bookedMonth, week, row, marker;
    } const cases[] = {
        {"an empty month: the featured week", 5, 10, {}, 5, 5, 1, 5},
        {"own film atop the featured week", 5, 10, {{5, 1, kStudio}}, 5, 1, 1, 0},
        {"own film above another's", 5, 10, {{5, 1, kOther}, {5, 2, kStudio}}, 5, 1, 1, 0},
        {"another's film above its own: row 1 of week 1", 5, 10,
         {{5, 1, kStudio}, {5, 2, kOther}}, 5, 1, 1, 0},
        {"three places taken: the featured week", 5, 10,
         {{1, 1, kOther}, {2, 1, kOther}, {3, 1, kOther}}, 5, 5, 1, 5},
        {"four places taken: no featured week, row 2", 5, 10,
         {{1, 1, kOther}, {2, 1, kOther}, {3, 1, kOther}, {4, 1, kOther}}, 5, 1, 2, 0},
        {"weeks taken by own films are skipped", 5, 10,
         {{5, 1, kOther}, {1, 1, kStudio}, {2, 1, kStudio}}, 5, 3, 1, 0},
        {"five places taken: the next month", 5, 10,
         {{1, 1, kOther}, {2, 1, kOther}, {3, 1, kOther}, {4, 1, kOther}, {5, 1, kOther}}, 6, 2,
         1, 2},
        {"a four-week month never books week 5", 2, 25,
         {{1, 1, kStudio}, {2, 1, kStudio}, {3, 1, kStudio}, {4, 1, kStudio}}, 3, 2, 1, 2},
        {"places of unknown studios are another studio's", 5, 10,
         {{5, 1, 11}, {1, 1, -3}, {2, 1, 300}}, 5, 3, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game(5, 2002, 2);
        Film(c.month, 2003);
        for (const Place& p : c.taken) Take(c.month, 2003, {p});
        const Result r = Choose({D100(c.d100)});
        EXPECT_EQ(r.month, c.bookedMonth);
        EXPECT_EQ(r.year, 2003);
        EXPECT_EQ(CurProject.ReleaseWeek, c.week);
        EXPECT_EQ(CurProject.ReleaseByte, c.marker);
        EXPECT_EQ(At(c.bookedMonth, 2003, c.week, c.row), kStudio);
        EXPECT_EQ(Calendar[Offset(c.bookedMonth, 2003)].BookedColumnValue(c.week, c.row),
                  c.marker);
        EXPECT_EQ(OwnPlaces(), 1 + static_cast<int>(std::count_if(
                                       c.taken.begin(), c.taken.end(),
                                       [](const Place& p) { return p.studio == kStudio; })));
        // The places held by others are left as they were.
        for (const Place& p : c.taken) EXPECT_EQ(At(c.month, 2003, p.week, p.row), p.studio);
    }
}

TEST_F(RivalReleaseDates, FullMonthsWalkOnAndPastTheCalendarPhasesAreShortened) {
    // The game is in May 2002: offset 30 is October 2004.
    struct Case {
        const char* name;
        int targetMonth, targetYear, d100;
        std::vector<std::pair<int, int>> full;  // (month, year)
        int pre, post;
        int month, year;  // 0: nothing booked
        int preAfter, postAfter;
    } const cases[] = {
        {"a full December: January of the next year", 12, 2002, 100, {{12, 2002}}, 9, 10, 1,
         2003, 9, 10},
        {"drawn past the calendar, the target inside", 10, 2004, 100, {}, 9, 10, 10, 2004, 9, 9},
        {"target past: post-production 10, 9, 8, then pre-production 6, then none", 11, 2004,
         100, {}, 9, 10, 0, 0, 6, 8},
        {"target past, phases short already: none at once", 11, 2004, 100, {}, 6, 8, 0, 0, 6, 8},
        {"three full months, then past: none, phases kept", 8, 2004, 76,
         {{8, 2004}, {9, 2004}, {10, 2004}}, 9, 10, 0, 0, 9, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game(5, 2002, 2);
        Film(c.targetMonth, c.targetYear, c.pre, c.post);
        for (const auto& [m, y] : c.full) Fill(m, y);
        const Result r = Choose({D100(c.d100)});
        EXPECT_EQ(r.month, c.month);
        EXPECT_EQ(r.year, c.year);
        EXPECT_EQ(CurProject.ReleaseMonth, c.month);
        EXPECT_EQ(CurProject.ReleaseYear, c.year);
        EXPECT_EQ(CurProject.PhaseMonths[1], c.preAfter);
        EXPECT_EQ(CurProject.PhaseMonths[3], c.postAfter);
        EXPECT_EQ(OwnPlaces(), c.month == 0 ? 0 : 1);
    }
}

// Regression: a month drawn before the current one indexed the calendar outside its 30 months;
// such a month counts as full. The draw now starts no earlier than the film's earliest month.
TEST_F(RivalReleaseDates, AMonthBeforeTheCurrentOneCountsAsFull) {
    Game(3, 2003, 3);
    Film(12, 2002);  // post-production ended with the year: ready for release
    CurProject.ReadyForRelease = true;
    const Result r = Choose({D100(1)});  // January
    EXPECT_EQ(r.month, 3);
    EXPECT_EQ(r.year, 2003);
    EXPECT_EQ(At(3, 2003, 2, 1), kStudio);  // March's featured week
    EXPECT_EQ(OwnPlaces(), 1);
}

// Fault: the seasonal draw took any month of the earliest month's third of the year, so 78 of
// 247 computer premieres came before their films' post-production ended.
TEST_F(RivalReleaseDates, TheDateIsNeverBeforeTheFilmsEarliestMonth) {
    for (const int d100 : {1, 25, 26, 50, 51, 75, 76, 100}) {
        SCOPED_TRACE(d100);
        Game(3, 2003, 3);
        Film(7, 2003);  // ready as July begins
        const Result r = Choose({D100(d100)});
        EXPECT_EQ(r.year, 2003);
        EXPECT_EQ(r.month, d100 <= 75 ? 7 : 8);
    }
}

TEST_F(RivalReleaseDates, AFilmNoWeekCanHoldGetsNoDate) {
    struct Case {
        const char* name;
        void (*unmake)(ProjectRec&);
    } const cases[] = {
        {"not greenlit", [](ProjectRec& p) { p.Greenlight = false; }},
        {"not in production", [](ProjectRec& p) { p.PreProductionStarted = false; }},
        {"its post-production's end passed without it",
         [](ProjectRec& p) {
             p.PhaseEndMonth[3] = 1;
             p.PhaseEndYear[3] = 2003;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game(3, 2003, 3);
        Film(7, 2003);
        c.unmake(CurProject);
        const Result r = Choose({});
        EXPECT_EQ(r.month, 0);
        EXPECT_EQ(r.year, 0);
        EXPECT_EQ(r.draws, 0);
        EXPECT_EQ(CurProject.ReleaseMonth, 0);
        EXPECT_EQ(OwnPlaces(), 0);
    }
}

}  // namespace
}  // namespace velmora
