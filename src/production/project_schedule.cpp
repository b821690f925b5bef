// The phase calendar of a project and the start of its pre-production.
#include "production/project_schedule.h"

#include <cstdint>

#include "core/game_records.h"
#include "core/helpers.h"
#include "core/project_file.h"

namespace velmora {

void ScheduleProjectPhases() {
    ProjectRec& p = CurProject;
    if (p.PreProductionStarted.get() == Flag::True) return;
    std::int16_t month, year;
    if (p.Scheduled > 0) {
        month = p.ScheduleValue1;
        year = p.ScheduleValue2;
    } else {
        month = static_cast<std::int16_t>(CurGame.GameMonth[1] + 1);
        year = CurGame.GameYear;
        NormaliseMonthYear(month, year);
    }
    // Phase 1 starts there; each later phase starts the month after the previous one ends.
    // A phase's last month is the month before its start plus its length, counted in the
    // year of that month before, then folded (so a phase of 0 months ends the month before).
    std::int16_t lastMonth = static_cast<std::int16_t>(month - 1);
    std::int16_t lastYear = year;
    for (int phase = 1; phase <= 3; ++phase) {
        if (phase > 1) {
            month = static_cast<std::int16_t>(lastMonth + 1);
            year = lastYear;
            NormaliseMonthYear(month, year);
        }
        p.PhaseStartMonth[phase] = month;
        p.PhaseStartYear[phase] = year;
        lastMonth = static_cast<std::int16_t>(lastMonth + p.PhaseMonths[phase]);
        NormaliseMonthYear(lastMonth, lastYear);
        p.PhaseEndMonth[phase] = lastMonth;
        p.PhaseEndYear[phase] = lastYear;
    }
}

}  // namespace velmora
