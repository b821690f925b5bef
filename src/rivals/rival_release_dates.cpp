// A computer studio's release date on the shared release calendar.
#include "rivals/rival_release_dates.h"

#include <algorithm>
#include <array>

#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "release/release_bookings.h"
#include "schedules/work_schedule.h"
#include "setup/calendar_tables.h"
#include "setup/dice.h"

namespace velmora {

namespace {

constexpr int kCalendarSpan = kStoredCalendarMonths;  // month offsets 1-30
constexpr int kMaxDepth = kCalendarRows;
// A month accepts no more films in its featured week once this many places are taken, and
// none at all from a computer studio at the second.
constexpr int kFeaturedWeekLimit = 4;
constexpr int kMonthLimit = 5;
// Beyond the calendar: the attempts that shorten post-production (above 8 months, by one),
// and the attempt that cuts pre-production above 6 months to 6.
constexpr int kLastPostCutAttempt = 2;
constexpr int kPreCutAttempt = 3;
constexpr int kShortestCutPost = 8;
constexpr int kCutPre = 6;

// The calendar as this search sees it, built afresh on every call.
struct CalendarSurvey {
    // The studio in each place (0: free). A place holding any other value is taken: a studio
    // outside 1-10 from a saved game counts as another studio's place.
    std::array<std::array<std::array<int, kCalendarRows + 1>, kCalendarColumns + 1>,
               kCalendarSpan + 1>
        place{};
    // The studio of each week's highest taken row (0: the week is empty).
    std::array<std::array<int, kCalendarColumns + 1>, kCalendarSpan + 1> week{};
    // Taken places per month, counted from the target month on; 0 for months before it.
    std::array<int, kCalendarSpan + 1> count{};
};

void Survey(CalendarSurvey& s, int targetOffset) {
    for (int i = 1; i <= kCalendarSpan; ++i) {
        ErrLoop1 = i;
        const CalendarMonthRec& m = Calendar[i];
        int taken = 0;
        for (int r = 1; r <= kCalendarRows; ++r)
            for (int w = 1; w <= kCalendarColumns; ++w) {
                const int studio = m.BookedStudio(w, r);
                if (studio == 0) continue;
                s.place[i][w][r] = studio;
                s.week[i][w] = studio;  // rows run upward: the highest taken row wins
                ++taken;
            }
        s.count[i] = i >= targetOffset ? taken : 0;
    }
}

// The offset of month `month` of `year` on the calendar (1: the current month). A month of
// an earlier year lies before the current month (below 1), not in this year's months.
int MonthOffset(int month, int year) {
    return month - CurGame.GameMonth[1] + 1 + (year - CurGame.GameYear) * 12;
}

// The place of the month at offset o that the studio may take at the given depth: the
// featured week first, then the other weeks in ascending order, rows 1 to depth in each.
bool FindPlace(const CalendarSurvey& s, int o, int month, int depth, int& week, int& row) {
    const int featured = SpecialWeekOfMonth(month);
    const int weeks = CalendarWeeksInMonth(month);
    auto open = [&](int w, int r, int limit) {
        return s.place[o][w][r] == 0 && s.week[o][w] != CurPlayer && s.count[o] < limit;
    };
    for (int r = 1; r <= depth; ++r)
        if (open(featured, r, kFeaturedWeekLimit)) {
            week = featured;
            row = r;
            return true;
        }
    for (int w = 1; w <= weeks; ++w) {
        if (w == featured) continue;
        for (int r = 1; r <= depth; ++r)
            if (open(w, r, kMonthLimit)) {
                week = w;
                row = r;
                return true;
            }
    }
    return false;
}

// Writes the booking into the calendar place and the project.
void Book(int o, int week, int row, int month, int year) {
    ProjectRec& p = CurProject;
    const int marker = week == SpecialWeekOfMonth(month) ? week : 0;
    CalendarMonthRec& m = Calendar[o];
    m.BookedStudio(week, row) = CurPlayer;
    m.BookedYear(week, row) = year;
    m.BookedSlot(week, row) = p.ProjectIdx;
    m.BookedTitle(week, row) = p.Title;
    m.BookedGenre(week, row) = p.Genre.value;
    m.BookedMarketing(week, row) = p.ProductionBudget;  // with the talent paid so far
    m.BookedColumnValue(week, row) = marker;
    if (p.DomesticPartnerAmount > Money(0)) m.BookedPartner(week, row) = p.DomesticPartner.get();
    if (p.ForeignPartnerAmount > Money(0)) m.BookedPartner(week, row) = p.ForeignPartner.get();
    p.ReleaseWeek = week;
    p.ReleaseMonth = month;
    p.ReleaseYear = year;
    p.ReleaseByte = marker;
}

}  // namespace

int SeasonalReleaseMonth(int targetMonth, int d100) {
    if (targetMonth >= 1 && targetMonth <= 4)
        return d100 <= 20 ? 1 : d100 <= 30 ? 2 : d100 <= 60 ? 3 : 4;
    if (targetMonth >= 5 && targetMonth <= 8)
        return d100 <= 25 ? 5 : d100 <= 50 ? 6 : d100 <= 75 ? 7 : 8;
    if (targetMonth >= 9 && targetMonth <= 12)
        return d100 <= 20 ? 9 : d100 <= 30 ? 10 : d100 <= 60 ? 11 : 12;
    return targetMonth;
}

void AIChooseReleaseDate(std::int16_t& month, std::int16_t& year) try {
    ErrorGuard guard("AI Choose Release Date");
    month = 0;
    year = 0;
    const GameRec& g = CurGame;

    ErrCallLine = 1001;
    ComputeEarliestReleaseDate();  // the earliest month in UserChoice, its year in ActionCode

    // A film that can be booked in no week (not greenlit, not in production, stalled) gets no
    // date; it is tried again next month.
    if (ReleaseReadinessOf(CurProject).bar != ReleaseBar::None) {
        UserChoice = 0;
        ActionCode = 0;
        return;
    }

    ErrCallLine = 1002;
    const int earliest = UserChoice;  // the month, in the year of the target month
    int m0 = 0;
    if (UserChoice > 0) {
        m0 = UserChoice;
        UserChoice = 0;
        // In the first year a film that could come out in October waits for the year's end.
        if (g.YearsPlayed == 0 && m0 == 10) {
            UserChoice = Roll1To100();
            m0 = UserChoice > 40 ? 12 : 11;
            UserChoice = 0;
        }
    } else {
        m0 = g.GameMonth[1] + 1;
    }

    ErrCallLine = 1003;
    int y0 = 0;
    if (ActionCode > 0) {
        y0 = ActionCode;
        ActionCode = 0;
    } else if (m0 == 13) {
        m0 = 1;
        y0 = g.GameYear + 1;
    } else {
        y0 = g.GameYear;
    }
    if (m0 <= 0 || y0 <= 0) return;

    ErrCallLine = 1004;
    CalendarSurvey survey;
    Survey(survey, GetMonthsOutIndex(static_cast<std::int16_t>(m0), static_cast<std::int16_t>(y0)));
    ErrAtPosition = 101;

    ErrAtPosition = 2;
    // The draw keeps to the third of the year, but never before the film can be ready: a month
    // drawn before its earliest month starts the walk at the earliest.
    int m = m0 >= 1 && m0 <= 12 ? std::max(SeasonalReleaseMonth(m0, Roll1To100()), earliest) : m0;
    int y = y0;

    ProjectRec& p = CurProject;
    for (int attempt = 1;; ++attempt) {
        ErrAtPosition = 13;
        ErrLoop2 = attempt;
        ErrValue1 = m;
        ErrValue2 = y;
        const int o = MonthOffset(m, y);
        ErrValue3 = o;
        if (o > kCalendarSpan) {
            ErrAtPosition = 14;
            if (attempt <= kLastPostCutAttempt && p.PhaseMonths[3] > kShortestCutPost) {
                p.PhaseMonths[3] -= 1;
                m = m0;
                continue;
            }
            if (attempt == kPreCutAttempt && p.PhaseMonths[1] > kCutPre) {
                p.PhaseMonths[1] = kCutPre;
                m = m0;
                continue;
            }
            return;
        }
        // A month before the current one, or a month number past December, has no place on
        // the calendar: it counts as full.
        if (o >= 1 && m <= 12) {
            ErrAtPosition = 20;
            for (int depth = 1; depth <= kMaxDepth; ++depth) {
                ErrLoop3 = depth;
                int week = 0;
                int row = 0;
                if (!FindPlace(survey, o, m, depth, week, row)) continue;
                ErrAtPosition = 30;
                Book(o, week, row, m, y);
                month = static_cast<std::int16_t>(m);
                year = static_cast<std::int16_t>(y);
                ErrAtPosition = 38;
                return;
            }
        }
        ErrAtPosition = 36;
        if (m >= 12) {
            m = 1;
            ++y;
        } else {
            ++m;
        }
    }
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
