// The schedule window of a project and the schedule test of a role's talent, in test and
// move mode.
#include <gtest/gtest.h>

#include "core/game_records.h"
#include "core/project_file.h"
#include "core/talent_file.h"
#include "schedules/schedule_window.h"
#include "schedules/work_schedule.h"

namespace velmora {
namespace {

constexpr int kStudio = 3;
constexpr int kSlot = 7;
constexpr int kDirector = 1801;  // bank 4, index 1

// A game in May 2004; studio 3's project in slot 7 with phases pre, prod, post starting in
// schedule month `start` (0: no start month yet); director id 1801 current and loaded.
void SetUpProject(int start, int pre, int prod, int post) {
    CurGame.GameMonth[1] = 5;
    CurGame.GameYear = 2004;
    SetMonthsOut();
    CurPlayer = kStudio;
    CurProject = ProjectRec();
    CurProject.ProjectIdx = kSlot;
    if (start > 0) {
        CurProject.PhaseStartMonth[1] = MonthsOut[start].Month;
        CurProject.PhaseStartYear[1] = MonthsOut[start].Year;
    }
    CurProject.PhaseMonths[1] = pre;
    CurProject.PhaseMonths[2] = prod;
    CurProject.PhaseMonths[3] = post;
    CurTalentId = kDirector;
    LoadWorkBank();
}

void Book(int from, int to, WorkBooking b) {
    SetWorkBooking(from, to, b);
    StoreWorkBank();
}

// The studio of each of the 30 months of the current talent, in the bank.
std::string BankMonths() {
    std::string s;
    for (int m = 1; m <= kWorkMonths; ++m)
        s += static_cast<char>('0' + WorkBanks[4].WorkStudio(WorkBankIndex, m));
    return s;
}

TEST(ScheduleWindow, WindowAndProductionConflict) {
    struct Case {
        const char* name;
        int start, pre, prod, post;
        int bookFrom, bookTo, studio, slot;  // one booking; studio 0 = none
        int windowStart, windowEnd, windowMonths, conflict;
    };
    const Case cases[] = {
        {"phases 2, 4, 2 from this month", 1, 2, 4, 2, 0, 0, 0, 0, 1, 8, 8, 0},
        {"no start month yet", 0, 2, 4, 2, 0, 0, 0, 0, 1, 8, 8, 0},
        {"a start in the past", -1, 2, 4, 2, 0, 0, 0, 0, 1, 8, 8, 0},
        {"later start", 5, 1, 2, 1, 0, 0, 0, 0, 5, 8, 4, 0},
        {"a rival's project in the same slot", 1, 2, 4, 2, 4, 4, 5, kSlot, 1, 8, 8, -1},
        {"another of our projects", 1, 2, 4, 2, 6, 6, kStudio, 8, 1, 8, 8, -1},
        {"our own project never conflicts", 1, 2, 4, 2, 3, 6, kStudio, kSlot, 1, 8, 8, 0},
        {"booked in pre-production only", 1, 2, 4, 2, 1, 2, 5, 1, 1, 8, 8, 0},
        {"booked in post-production only", 1, 2, 4, 2, 7, 8, 5, 1, 1, 8, 8, 0},
        {"production past month 30", 26, 2, 6, 2, 30, 30, 5, 1, 26, 35, 10, -1},
        {"production wholly past month 30", 30, 2, 6, 2, 30, 30, 5, 1, 30, 39, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorkScheduleState();
        SetUpProject(c.start < 0 ? 0 : c.start, c.pre, c.prod, c.post);
        if (c.start < 0) {
            CurProject.PhaseStartMonth[1] = 4;
            CurProject.PhaseStartYear[1] = 2004;
        }
        if (c.studio != 0)
            Book(c.bookFrom, c.bookTo, {JobAct, ToByte(c.studio), ToByte(c.slot), 1});
        CurTalentId = 5;  // ComputeScheduleWindow loads the talent's bank itself
        LoadWorkBank();
        CurTalentId = kDirector;
        ComputeScheduleWindow();
        EXPECT_EQ(WorkBankLoaded, 4);
        EXPECT_EQ(WorkBankIndex, 1);
        EXPECT_EQ(WindowStart, c.windowStart);
        EXPECT_EQ(WindowEnd, c.windowEnd);
        EXPECT_EQ(WindowMonths, c.windowMonths);
        EXPECT_EQ(ProductionConflict, c.conflict);
    }
}

TEST(ScheduleWindow, TheRoleBeingCastConflictsInEveryMonthItsHireWouldBook) {
    // Fault: the casting sheet offered "Contact Agent" for a director, a producer or a voice
    // part whom another film held in a month the role takes outside production, and the hire
    // then took that film's month.
    struct Case {
        const char* name;
        int role, voice;
        int booked;  // the month another film holds
        int conflict;
    };
    // Phases 2, 4, 2 from this month: pre-production 1-2, production 3-6, post-production 7-8.
    const Case cases[] = {
        {"no role being cast: production only", 0, 0, 1, 0},
        {"the director, in pre-production", 11, 0, 1, -1},
        {"the producer, in post-production", 12, 0, 8, -1},
        {"a voice part, in its month", 2, 10, 1, -1},
        {"a part, in pre-production", 2, 0, 1, 0},
        {"the director, after the film", 11, 0, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorkScheduleState();
        SetUpProject(1, 2, 4, 2);
        CurProject.RoleKind[2] = 3;
        CurProject.RoleDesc5[2] = c.voice;
        Book(c.booked, c.booked, {JobAct, 5, 9, 1});
        CurRole = c.role;
        ComputeScheduleWindow();
        EXPECT_EQ(ProductionConflict, c.conflict);
    }
}

// One role of a project with phases 2, 4, 2 from schedule month `start`: s = start,
// production p1 = start + 2 to p2 = start + 5, window end start + 7.
struct RoleCase {
    const char* name;
    int role, kind, voice;
    int start;
    int bookFrom, bookTo, studio, slot;  // the talent's other booking; studio 0 = none
    int result;
    int needed;  // months of 1-30 the role needs
};

const RoleCase kRoleCases[] = {
    {"director, free", 11, 0, 0, 1, 0, 0, 0, 0, 0, 8},
    {"director, booked at the window start", 11, 0, 0, 1, 1, 1, 5, 9, -1, 8},
    {"director, booked at the window end", 12, 0, 0, 1, 8, 8, 5, 9, -1, 8},
    {"director, booked after the window", 11, 0, 0, 1, 9, 9, 5, 9, 0, 8},
    {"director, same slot of a rival", 11, 0, 0, 1, 4, 4, 5, kSlot, -1, 8},
    {"cast, booked in pre-production", 2, 3, 0, 1, 1, 2, 5, 9, 0, 4},
    {"cast, booked in production", 2, 3, 0, 1, 6, 6, 5, 9, -1, 4},
    {"voice part, booked in month s", 4, 3, 10, 3, 3, 3, 5, 9, -1, 1},
    {"voice part, booked after month s", 4, 3, 12, 3, 4, 8, 5, 9, 0, 1},
    {"cameo, booked in the last production month", 5, 7, 0, 1, 6, 6, 5, 9, -1, 1},
    {"cameo, booked in the other production months", 5, 7, 0, 1, 3, 5, 5, 9, 0, 1},
    {"director, window past month 30, booked in month 30", 11, 0, 0, 28, 30, 30, 5, 9, -1, 3},
    {"cast, production wholly past month 30", 1, 3, 0, 30, 30, 30, 5, 9, 0, 0},
};

void SetUpRole(const RoleCase& c) {
    ResetWorkScheduleState();
    SetUpProject(c.start, 2, 4, 2);
    if (c.role <= 10) {
        CurProject.RoleKind[c.role] = c.kind;
        CurProject.RoleDesc5[c.role] = c.voice;
    }
    if (c.studio != 0) Book(c.bookFrom, c.bookTo, {JobAct, ToByte(c.studio), ToByte(c.slot), 1});
    ScheduleStudio = kStudio;
    ScheduleProject = kSlot;
}

TEST(RoleScheduleConflict, TestModeLooksAtTheMonthsTheRoleNeeds) {
    for (const RoleCase& c : kRoleCases) {
        SCOPED_TRACE(c.name);
        SetUpRole(c);
        // The talent's own bookings on the project never count.
        Book(1, 30, {JobAct, kStudio, kSlot, 30});
        if (c.studio != 0)
            Book(c.bookFrom, c.bookTo, {JobAct, ToByte(c.studio), ToByte(c.slot), 1});
        const std::string before = BankMonths();
        ScheduleTestOnly = -1;
        std::int16_t result = 5;
        CheckRoleScheduleConflict(c.role, result);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(BankMonths(), before) << "the schedule is not changed";
    }
}

TEST(RoleScheduleConflict, MoveModeTakesTheBookingsToTheNewDates) {
    for (const RoleCase& c : kRoleCases) {
        SCOPED_TRACE(c.name);
        SetUpRole(c);
        // The talent was booked on the project at its old dates, away from his other booking.
        const int old = c.bookFrom == 1 ? 30 : 1;
        Book(old, old, {JobAct | JobWrite, kStudio, kSlot, 4});
        ScheduleTestOnly = 0;
        std::int16_t result = 5;
        CheckRoleScheduleConflict(c.role, result);
        EXPECT_EQ(result, c.result);
        int onProject = 0;
        for (int m = 1; m <= kWorkMonths; ++m)
            if (WorkBanks[4].WorkStudio(1, m) == kStudio) ++onProject;
        // Moved onto the months the role needs, or removed when it cannot keep them.
        EXPECT_EQ(onProject, c.result == 0 ? c.needed : 0);
    }
}

TEST(RoleScheduleConflict, MoveModeKeepsTheBookingsValues) {
    struct Case {
        const char* name;
        int other;  // a month booked elsewhere, 0 none
        int result;
        const char* months;  // studio of months 1-10 afterwards
    };
    const Case cases[] = {
        {"months 7-8 free", 0, 0, "0000333300"},
        {"month 8 booked elsewhere", 8, -1, "0000000500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorkScheduleState();
        // Production moves from months 3-6 to months 5-8: a start in month 3, 2 months ahead.
        SetUpProject(3, 2, 4, 1);
        CurProject.RoleKind[1] = 2;
        Book(3, 6, {JobAct, kStudio, kSlot, 4});
        if (c.other != 0) Book(c.other, c.other, {JobVoice, 5, 2, 1});
        ScheduleStudio = kStudio;
        ScheduleProject = kSlot;
        ScheduleTestOnly = 0;
        std::int16_t result = 5;
        CheckRoleScheduleConflict(1, result);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(BankMonths().substr(0, 10), c.months);
        if (c.result == 0)
            for (int m = 5; m <= 8; ++m) {
                EXPECT_EQ(WorkBanks[4].WorkJobs(1, m), JobAct);
                EXPECT_EQ(WorkBanks[4].WorkProject(1, m), kSlot);
                EXPECT_EQ(WorkBanks[4].WorkMonths(1, m), 4);
            }
    }
}

TEST(RoleScheduleConflict, ALeadWhoAlsoDirectsOrProducesKeepsHisWholeBooking) {
    // Fault: a moved start tested and rewrote only the lead's acting months; his other months
    // were taken off, and another film holding one of the new pre-production months left him
    // the lead with no month booked.
    struct Case {
        const char* name;
        bool direct, produce;
        int other;  // a month another film holds, 0 none
        int result;
        const char* months;  // studio of months 1-12 afterwards
    };
    // The film moves from a start in month 1 to month 3: pre-production 3-4, acting 5-8,
    // post-production 9-10.
    const Case cases[] = {
        {"directs, free", true, false, 0, 0, "003333333300"},
        {"produces, free", false, true, 0, 0, "003333333300"},
        {"directs, new pre-production held", true, false, 3, -1, "005000000000"},
        {"produces, new post-production held", false, true, 10, -1, "000000000500"},
        {"only acts: pre-production held is no clash", false, false, 3, 0, "005033330000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int jobs = JobAct + (c.direct ? JobDirect : 0) + (c.produce ? JobProduce : 0);
        for (const bool testOnly : {true, false}) {
            SCOPED_TRACE(testOnly ? "test mode" : "move mode");
            ResetWorkScheduleState();
            SetUpProject(3, 2, 4, 2);
            CurProject.RoleKind[1] = 3;
            CurProject.RoleWillDirect[1] = c.direct;
            CurProject.RoleWillProduce[1] = c.produce;
            if (c.direct || c.produce)
                Book(1, 8, {ToByte(jobs), kStudio, kSlot, 8});
            else
                Book(3, 6, {JobAct, kStudio, kSlot, 4});
            if (c.other != 0) Book(c.other, c.other, {JobAct, 5, 2, 1});
            const std::string before = BankMonths();
            ScheduleStudio = kStudio;
            ScheduleProject = kSlot;
            ScheduleTestOnly = testOnly ? -1 : 0;
            std::int16_t result = 5;
            CheckRoleScheduleConflict(1, result);
            EXPECT_EQ(result, c.result);
            if (testOnly) {
                EXPECT_EQ(BankMonths(), before);
                continue;
            }
            EXPECT_EQ(BankMonths().substr(0, 12), c.months);
            for (int m = 1; m <= kWorkMonths; ++m) {
                if (WorkBanks[4].WorkStudio(1, m) == kStudio) {
                    EXPECT_EQ(WorkBanks[4].WorkJobs(1, m), jobs) << "month " << m;
                }
            }
        }
    }
}

TEST(RoleScheduleConflict, AStartOutsideTheTableOrPastMonthThirtyStaysInsideTheSchedule) {
    // Fault: a start not in the months-out table (s = 0) or a window past month 30 read and
    // wrote months that do not exist.
    struct Case {
        const char* name;
        int startMonth, startYear;  // the pre-production start
        int role;
        const char* months;  // studio of months 1-30 afterwards
    };
    const Case cases[] = {
        {"start in the past: nothing booked", 4, 2004, 11, "000000000000000000000000000000"},
        {"start 36 months ahead: nothing booked", 5, 2007, 11, "000000000000000000000000000000"},
        {"start in month 27: months 27-30", 7, 2006, 11, "000000000000000000000000003333"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorkScheduleState();
        SetUpProject(1, 2, 4, 2);
        CurProject.PhaseStartMonth[1] = c.startMonth;
        CurProject.PhaseStartYear[1] = c.startYear;
        Book(1, 8, {JobDirect, kStudio, kSlot, 8});
        ScheduleStudio = kStudio;
        ScheduleProject = kSlot;
        ScheduleTestOnly = 0;
        std::int16_t result = 5;
        CheckRoleScheduleConflict(c.role, result);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(BankMonths(), c.months);
    }
}

}  // namespace
}  // namespace velmora
