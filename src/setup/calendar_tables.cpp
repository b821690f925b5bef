// The stage table and the release calendar.
#include "setup/calendar_tables.h"

namespace velmora {

StageTableRec StageTable;
Array1<CalendarMonthRec, kCalendarMonths> Calendar;

void ResetCalendarTables() {
    StageTable = StageTableRec();
    Calendar = {};
}

}  // namespace velmora
