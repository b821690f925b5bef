// The release calendar's booking rules.
#include "release/release_bookings.h"

#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "events/news_project_writers.h"
#include "projects/project_schedule.h"
#include "projects/project_status.h"
#include "setup/calendar_tables.h"
#include "ui/screen_modes.h"

namespace velmora {

int EarliestReleaseMonth = 0;
int EarliestReleaseYear = 0;
int CalClearSlot = 0;

namespace {

// The special week of each month 1-12.
constexpr int kSpecialWeeks[13] = {0, 3, 2, 2, 2, 5, 2, 1, 3, 1, 4, 4, 5};

// Calls f(month, week, row) for every slot of months 1-30 in search order, until f says it
// is done.
template <typename F>
void ForEachBookedSlot(F f) {
    for (int m = 1; m <= kStoredCalendarMonths; ++m)
        for (int w = 1; w <= kCalendarColumns; ++w)
            for (int r = 1; r <= kCalendarRows; ++r)
                if (f(Calendar[m], w, r)) return;
}

void ClearCalendarSlot(CalendarMonthRec& m, int w, int r) {
    m.BookedSlot(w, r) = 0;
    m.BookedStudio(w, r) = 0;
    m.BookedReserved1(w, r) = 0;
    m.BookedYear(w, r) = 0;
    m.BookedReserved2(w, r) = 0;
    m.BookedGenre(w, r) = 0;
    m.BookedColumnValue(w, r) = 0;
    m.BookedPartner(w, r) = 0;
    m.BookedTitle(w, r) = "";
    m.BookedMarketing(w, r) = Money(0);
}

// The status, the record, the trade-paper item and the project list after a change of the
// release date.
void StoreReleaseChange(void (*writeNews)()) {
    ComputeProjectStatus();
    WriteProjectRec(CurProject.ProjectIdx);
    writeNews();
    Run(Hooks.RefreshProjectList);
}

}  // namespace

int CalendarWeeksInMonth(int month) {
    return month == 1 || month == 5 || month == 8 || month == 12 ? 5 : 4;
}

int SpecialWeekOfMonth(int month) {
    return month >= 1 && month <= 12 ? kSpecialWeeks[month] : 0;
}

void ComputeEarliestReleaseDate() {
    const ProjectRec& p = CurProject;
    // The film is finished as post-production ends, in the month after its last; a project
    // without a calendar (an empty buffer) has no earliest month.
    CalendarMonth finished;
    if (p.PhaseEndMonth[3] != 0 || p.PhaseEndYear[3] != 0) finished = PhaseCalendarOf(p).EndsIn(3);
    int month = finished.month + p.ReleaseDelay;
    int year = finished.year;
    while (month > 12) {
        month -= 12;
        ++year;
    }
    EarliestReleaseMonth = month;
    EarliestReleaseYear = year;
    if (CurPlayer >= 1 && CurPlayer <= 10 && CurGame.HumanFlags[CurPlayer] == 0) {
        UserChoice = month;
        ActionCode = year;
    }
}

void RemoveProjectBooking() {
    ForEachBookedSlot([](CalendarMonthRec& m, int w, int r) {
        if (m.BookedSlot(w, r) != CalClearSlot || m.BookedStudio(w, r) != CurPlayer) return false;
        ClearCalendarSlot(m, w, r);
        return true;
    });
}

void SetCalendarBookingStatus(int partner, int slot) {
    ForEachBookedSlot([&](CalendarMonthRec& m, int w, int r) {
        if (m.BookedStudio(w, r) != CurPlayer || m.BookedSlot(w, r) != slot) return false;
        m.BookedPartner(w, r) = partner;
        return true;
    });
}

void BookProjectRelease(int monthIndex, int week, int row, int month, int year, int specialWeek) {
    CalClearSlot = CurSlot;
    ReadProjectRec(CurSlot);
    RemoveProjectBooking();

    CalendarMonthRec& m = Calendar[monthIndex];
    m.BookedStudio(week, row) = CurPlayer;
    m.BookedYear(week, row) = year;
    m.BookedSlot(week, row) = CurSlot;
    m.BookedTitle(week, row) = CurProject.Title;
    m.BookedGenre(week, row) = CurProject.Genre.value;
    m.BookedMarketing(week, row) = CurProject.ProductionBudget;
    m.BookedColumnValue(week, row) = specialWeek;

    CurProject.ReleaseMonth = month;
    CurProject.ReleaseWeek = week;
    CurProject.ReleaseYear = year;
    CurProject.ReleaseByte = specialWeek;
    StoreReleaseChange(WriteNewsReleaseDateSet);
}

void WithdrawProjectRelease() {
    CalClearSlot = CurSlot;
    RemoveProjectBooking();
    CurProject.ReleaseMonth = 0;
    CurProject.ReleaseWeek = 0;
    CurProject.ReleaseYear = 0;
    CurProject.ReleaseByte = 0;
    StoreReleaseChange(WriteNewsReleaseDateCleared);
}

void ResetReleaseBookingState() {
    EarliestReleaseMonth = 0;
    EarliestReleaseYear = 0;
    CalClearSlot = 0;
}

}  // namespace velmora
