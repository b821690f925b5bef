// The schedule window of a project and the schedule test of a role's talent.
#include "schedules/schedule_window.h"

#include "core/game_records.h"
#include "core/project_file.h"
#include "projects/project_schedule.h"
#include "schedules/talent_hire.h"
#include "schedules/work_schedule.h"

namespace velmora {

std::int16_t WindowStart = 0;
std::int16_t WindowEnd = 0;
std::int16_t WindowMonths = 0;
std::int16_t ProductionConflict = 0;
std::int16_t ScheduleStudio = 0;
std::int16_t ScheduleProject = 0;
std::int16_t ScheduleTestOnly = 0;

namespace {

// The months of the three phases of CurProject, as its calendar has them.
struct Phases {
    int pre, prod, post;
    int whole() const { return pre + prod + post; }
};

Phases ProjectPhases() {
    const PhaseCalendar c = PhaseCalendarOf(CurProject);
    return {c.Offset(2), c.Months(2), c.Whole() - c.Offset(2) - c.Months(2)};
}

// The schedule month of CurProject's pre-production start; 0 when it is not in the table.
int ProjectStartIndex() {
    return GetMonthsOutIndex(CurProject.PhaseStartMonth[1], CurProject.PhaseStartYear[1]);
}

// True when month m of the current talent is booked by another booking than (studio, slot).
bool BookedElsewhere(int m, int studio, int slot) {
    const int k = WorkBankIndex;
    const int bookedBy = WorkCopy.WorkStudio(k, m);
    return bookedBy != 0 && (bookedBy != studio || WorkCopy.WorkProject(k, m) != slot);
}

}  // namespace

void ComputeScheduleWindow() {
    EnsureWorkBankLoaded();
    SetTalentBankIndex();
    const Phases ph = ProjectPhases();
    WindowMonths = static_cast<std::int16_t>(ph.whole());
    int s = ProjectStartIndex();
    if (s == 0) s = GetMonthsOutIndex(CurGame.GameMonth[1], CurGame.GameYear);
    if (s == 0) s = 1;
    WindowStart = static_cast<std::int16_t>(s);
    WindowEnd = static_cast<std::int16_t>(s + ph.whole() - 1);
    ProductionConflict = 0;
    int from = s + ph.pre;
    int to = s + ph.pre + ph.prod - 1;
    const bool months = ClipToSchedule(from, to);
    for (int m = from; months && m <= to; ++m) {
        if (BookedElsewhere(m, CurPlayer, CurProject.ProjectIdx)) {
            ProductionConflict = -1;
            return;
        }
    }
    // A hire onto the role being cast books months outside production too (the director's and
    // the producer's whole film, a voice part's first month), and is refused when another film
    // holds one of them: the casting sheet shows that as a conflict as well.
    if (CurRole >= 1 && CurRole <= kRoles &&
        FindBookingClash(CurProject, CurRole, false, false).month != 0)
        ProductionConflict = -1;
}

void CheckRoleScheduleConflict(int role, std::int16_t& result) {
    const Phases ph = ProjectPhases();
    const int s = ProjectStartIndex();
    const int p1 = s + ph.pre;
    const int p2 = p1 + ph.prod - 1;
    int from = s;
    int to = s + ph.whole() - 1;
    // A cast role whose talent also directs or produces holds him for the whole film, as his
    // hire booked it: his acting months alone would move or test only part of his booking.
    const bool alsoWholeFilm = role >= 1 && role <= 10 &&
                               (CurProject.RoleWillDirect[role] == Flag::True ||
                                CurProject.RoleWillProduce[role] == Flag::True);
    if (role <= 10 && !alsoWholeFilm) {
        if (CurProject.RoleDesc5[role] >= 10) {  // a voice part: its one month
            to = s;
        } else if (CurProject.RoleKind[role] == 7) {  // a cameo: the last production month
            from = to = p2;
        } else {
            from = p1;
            to = p2;
        }
    }
    const bool months = ClipToSchedule(from, to);

    if (ScheduleTestOnly != 0) {
        result = 0;
        for (int m = from; months && m <= to; ++m) {
            if (BookedElsewhere(m, ScheduleStudio, ScheduleProject)) {
                result = -1;
                break;
            }
        }
        return;
    }

    // Move mode: take the talent's bookings on the project off the schedule, remembering
    // them (the last month's values win), then put them back on the project's dates.
    WorkBooking kept;
    for (int m = 1; m <= kWorkMonths; ++m) {
        const WorkBooking b = GetWorkBooking(m);
        if (b.Studio != 0 && b.Studio == ScheduleStudio && b.Project == ScheduleProject) {
            kept = b;
            SetWorkBooking(m, m, WorkBooking{});
        }
    }
    result = 0;
    for (int m = from; months && m <= to; ++m) {
        if (WorkCopy.WorkStudio(WorkBankIndex, m) != 0) {
            result = -1;
            break;
        }
    }
    if (result == 0 && s != 0 && months) SetWorkBooking(from, to, kept);
    StoreWorkBank();
}

void ResetScheduleWindowState() {
    WindowStart = WindowEnd = WindowMonths = ProductionConflict = 0;
    ScheduleStudio = ScheduleProject = ScheduleTestOnly = 0;
}

}  // namespace velmora
