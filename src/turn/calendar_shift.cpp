// The calendar shift.
#include "turn/calendar_shift.h"

#include "core/error_trace.h"
#include "setup/calendar_tables.h"

namespace velmora {

void UpdateCalendar() try {
    ErrorGuard guard("Update Calendar");
    // Walks upward so each month is read before it is overwritten; walking down would spread the
    // last month over the whole calendar.
    for (int m = 1; m < kCalendarMonths; ++m) Calendar[m] = Calendar[m + 1];
    // After the shift the last two months hold the same bookings, so the last one is emptied here.
    CalendarMonthRec& last = Calendar[kCalendarMonths];
    for (int c = 1; c <= kCalendarColumns; ++c) {
        for (int r = 1; r <= kCalendarRows; ++r) {
            last.BookedSlot(c, r) = 0;
            last.BookedStudio(c, r) = 0;
            last.BookedReserved1(c, r) = 0;
            last.BookedYear(c, r) = 0;
            last.BookedReserved2(c, r) = 0;
            last.BookedTitle(c, r) = "";
            last.BookedGenre(c, r) = 0;
            last.BookedMarketing(c, r) = Money();
            last.BookedColumnValue(c, r) = 0;
        }
    }
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
