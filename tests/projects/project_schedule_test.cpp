// The phase calendar of a project: the year turn, phases of no months, chosen starts and the
// calendar of a started project.
#include <gtest/gtest.h>

#include "core/game_records.h"
#include "core/project_file.h"
#include "projects/project_schedule.h"

namespace velmora {
namespace {

// Lays out three back-to-back project phases with ScheduleProjectPhases and checks where they
// fall. The function takes its input from the globals CurGame and CurProject and leaves the phase
// months and years in CurProject, so both have to be filled before the call. The first test runs a
// table of dates and lengths on a fresh project per row. The second lays a calendar out, marks the
// project as started, changes the inputs and expects the same calendar after another call.
TEST(PhaseCalendar, PhasesFollowEachOtherFromTheStart) {
    // current month and year, chosen start (month, year; 0 = none), phase lengths; then per
    // phase start month, start year, end month, end year
    struct Case {
        const char* name;
        int month, year, chosenMonth, chosenYear;
        int months[3];
        // End months are inclusive: from November 1990 the first phase starts in December and its
        // 3 months end in February 1991. A length of 0 puts the end one month before the start.
        int want[3][4];
    } cases[] = {
        {"from November over the year turn",
         11,
         1990,
         0,
         0,
         {3, 4, 2},
         {{12, 1990, 2, 1991}, {3, 1991, 6, 1991}, {7, 1991, 8, 1991}}},
        {"from December: next January",
         12,
         1990,
         0,
         0,
         {2, 0, 1},
         {{1, 1991, 2, 1991}, {3, 1991, 2, 1991}, {3, 1991, 3, 1991}}},
        {"a first phase of 0 months in January ends in month 0",
         12,
         1990,
         0,
         0,
         {0, 2, 1},
         {{1, 1991, 0, 1991}, {1, 1991, 2, 1991}, {3, 1991, 3, 1991}}},
        {"a phase of 0 months after December ends in December",
         9,
         1990,
         0,
         0,
         {3, 0, 2},
         {{10, 1990, 12, 1990}, {1, 1991, 12, 1990}, {1, 1991, 2, 1991}}},
        {"a chosen start",
         3,
         1990,
         7,
         1990,
         {3, 3, 3},
         {{7, 1990, 9, 1990}, {10, 1990, 12, 1990}, {1, 1991, 3, 1991}}},
        {"a chosen start next year",
         11,
         1990,
         1,
         1991,
         {14, 4, 5},
         {{1, 1991, 2, 1992}, {3, 1992, 6, 1992}, {7, 1992, 11, 1992}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CurGame.GameMonth[1] = c.month;
        CurGame.GameYear = c.year;
        CurProject = ProjectRec();
        // A reference, so the results ScheduleProjectPhases writes to CurProject are read back
        // through p.
        ProjectRec& p = CurProject;
        p.Scheduled = c.chosenMonth > 0 ? 1 : 0;
        // With the current month at November, a result of May instead of December would show that
        // this unchosen month had been used.
        p.ScheduleValue1 = c.chosenMonth > 0 ? c.chosenMonth : 5;  // ignored without a chosen start
        p.ScheduleValue2 = c.chosenYear;
        for (int k = 1; k <= 3; ++k) p.PhaseMonths[k] = c.months[k - 1];
        ScheduleProjectPhases();
        for (int k = 1; k <= 3; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(int(p.PhaseStartMonth[k]), c.want[k - 1][0]);
            EXPECT_EQ(int(p.PhaseStartYear[k]), c.want[k - 1][1]);
            EXPECT_EQ(int(p.PhaseEndMonth[k]), c.want[k - 1][2]);
            EXPECT_EQ(int(p.PhaseEndYear[k]), c.want[k - 1][3]);
        }
    }
}

TEST(PhaseCalendar, AStartedProjectKeepsItsCalendar) {
    CurGame.GameMonth[1] = 4;
    CurGame.GameYear = 1990;
    CurProject = ProjectRec();
    for (int k = 1; k <= 3; ++k) CurProject.PhaseMonths[k] = 3;
    ScheduleProjectPhases();
    // A copy by value, taken before the inputs change; the later call works on CurProject and
    // cannot alter it.
    const ProjectRec scheduled = CurProject;
    // Set after the first call, because that call still has to lay the calendar out.
    CurProject.PreProductionStarted = true;
    CurProject.PhaseMonths[1] = 9;
    // A new layout from these inputs would run phase 1 from September 1990 to May 1991 instead of
    // May to July 1990.
    CurGame.GameMonth[1] = 8;
    ScheduleProjectPhases();
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(int(CurProject.PhaseStartMonth[k]), int(scheduled.PhaseStartMonth[k]));
        EXPECT_EQ(int(CurProject.PhaseEndMonth[k]), int(scheduled.PhaseEndMonth[k]));
        EXPECT_EQ(int(CurProject.PhaseEndYear[k]), int(scheduled.PhaseEndYear[k]));
    }
}

}  // namespace
}  // namespace velmora
