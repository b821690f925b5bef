// Test helpers for the release calendar: a film booked into a week's row of a month, and the
// calendar opened from the project sheet of a greenlit film.
#pragma once

#include "base/money.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "release/release_calendar.h"
#include "setup/calendar_tables.h"

namespace velmora::test {

// Books `title` of `studio` (its project slot `slot`) into row r of week w of calendar month
// `month` in 2004, with its genre, marketing budget and distribution partner (0 for none).
inline void Book(int month, int w, int r, int studio, int slot, const char* title, int genre,
                 long long budget, int partner = 0) {
    CalendarMonthRec& m = Calendar[month];
    m.BookedStudio(w, r) = studio;
    m.BookedSlot(w, r) = slot;
    m.BookedYear(w, r) = 2004;
    m.BookedTitle(w, r) = title;
    m.BookedGenre(w, r) = genre;
    m.BookedMarketing(w, r) = Money(budget);
    m.BookedPartner(w, r) = partner;
}

// The calendar opened from the project sheet of "Night Shift", greenlit and in the
// post-production that ends as July 2004 begins (`started` false: its pre-production not begun).
inline void OpenNightShiftCalendar(bool started = true) {
    CurProject = ProjectRec();
    CurProject.ProjectIdx = 7;
    CurProject.Title = "Night Shift";
    CurProject.Greenlight = true;
    CurProject.PreProductionStarted = started;
    CurProject.ProductionStarted = started;
    CurProject.PostProductionStarted = started;
    CurProject.PhaseEndMonth[3] = 6;
    CurProject.PhaseEndYear[3] = 2004;
    CurScreen = kProjectSheetScreen;
    CurPage = 7;
    CurItem = 0;
    OpenReleaseCalendar();
}

}  // namespace velmora::test
