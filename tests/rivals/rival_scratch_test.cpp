// The computer studios' project-start scratch record: the lead's schedule fit and whether a
// talent is free for the months of a role.
#include <gtest/gtest.h>

#include <initializer_list>

#include "core/game_records.h"
#include "core/project_file.h"
#include "core/talent_file.h"
#include "rivals/rival_cast_world.h"
#include "rivals/rival_scratch.h"
#include "schedules/work_schedule.h"

namespace velmora {
namespace {

// Checks how a lead talent's booked months fix the start of a computer studio's film, and whether
// a talent can then take a role in it. The two halves are tested apart: SetAITArrayValues turns
// bookings into free months, a production start and a project start in AIScratch, while the
// AITalentCanWork cases write those results by hand. Months are offsets, with 1 for the current
// month. The state is global (CurGame, CurProject, AIScratch, CurTalentId and the work schedule),
// so phases and bookings must be in place before a candidate is judged.
constexpr int kLead = 5;       // an actor
constexpr int kSecond = 7;     // another actor
constexpr int kDirector = 1805;

class RivalScratch : public ::testing::Test {
  protected:
    // April 2003 becomes offset 1, so a project start of 1 reads back as month 4 of 2003.
    void SetUp() override {
        CurGame.GameMonth[1] = 4;
        CurGame.GameYear = 2003;
        SetMonthsOut();
        Phases(2, 6, 3);
    }
    // The project's pre-production, production and post-production months, then the reset.
    void Phases(int pre, int production, int post, bool deal = false) {
        CurProject = ProjectRec();
        CurProject.PhaseMonths[1] = pre;
        CurProject.PhaseMonths[2] = production;
        CurProject.PhaseMonths[3] = post;
        CurProject.ProductionDeal = deal;
        // Has to come last: the reset adds up TotalMonths from the phases just stored, so 4, 7 and
        // 5 give 16.
        ResetAIScratchRec();
    }
    static void Book(int id, int from, int to) { test::BookTalent(id, from, to); }
    // Success goes in as True so that a case can show whether the search takes it away: a project
    // too long to fit clears it, a lead without a free run does not.
    static void Lead(int id, int role, int needed) {
        AIScratch.CandidateId = id;
        AIScratch.RoleCode = role;
        AIScratch.NeededMonths = needed;
        AIScratch.Success = Flag::True;
        SetAITArrayValues();
    }
};

TEST_F(RivalScratch, TheResetEmptiesTheRecordAndTakesTheProjectsMonths) {
    // SetUp has already run a reset, so the fields are made non-zero first; otherwise the zeros
    // below would prove nothing.
    AIScratch.Success = Flag::True;
    AIScratch.FreeMonths[30] = Flag::True;
    AIScratch.DealSource = 12;
    Phases(4, 7, 5);
    EXPECT_EQ(AIScratch.TotalMonths, 16);
    EXPECT_EQ(AIScratch.Success, 0);
    EXPECT_EQ(AIScratch.FreeMonths[30], 0);
    EXPECT_EQ(AIScratch.DealSource, 0);
}

// With 2 months of pre-production, production cannot begin before month 3, and the project starts
// 2 months ahead of it. A lead booked from 3 to 10 has his six free months from 11, so the project
// starts at 9. On a deal film the lead holds all 11 months from the project start: a booking in
// month 2 breaks the run from month 1, so the project starts at 3 and production at 5.
TEST_F(RivalScratch, TheLeadsScheduleGivesTheProjectsStart) {
    struct Case {
        const char* name;
        int pre, production, post;
        bool deal;
        int role, needed;
        int bookedFrom, bookedTo;  // the lead's booked months; 0 = none
        bool found;
        int productionStart, projectStart;
        bool success;
    } const cases[] = {
        {"free lead: production from month 3", 2, 6, 3, false, 1, 6, 0, 0, true, 3, 1, true},
        {"lead booked 3-10: production from 11", 2, 6, 3, false, 1, 6, 3, 10, true, 11, 9, true},
        {"deal holder free from month 2", 2, 6, 3, true, 1, 0, 1, 1, true, 4, 2, true},
        {"deal holder booked in month 2 waits", 2, 6, 3, true, 1, 0, 2, 2, true, 5, 3, true},
        {"29 months and pre-production 1 cannot fit", 1, 20, 8, false, 1, 20, 0, 0, false, 0, 0,
         false},
        {"no free run: no start, the start goes on", 2, 6, 3, false, 1, 6, 5, 30, false, 0, 0,
         true},
        {"nothing to hold free: no start", 2, 6, 3, false, 1, 0, 0, 0, false, 0, 0, true},
        {"a director holds the whole project", 2, 6, 3, false, 11, 6, 10, 12, true, 13, 11, true},
        {"a lead needing 6 fits before a booking", 2, 6, 3, false, 1, 6, 10, 12, true, 3, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorkScheduleState();
        SetMonthsOut();
        Phases(c.pre, c.production, c.post, c.deal);
        // The booking must precede Lead, which runs the search at once.
        if (c.bookedFrom > 0) Book(c.role >= 11 ? kDirector : kLead, c.bookedFrom, c.bookedTo);
        Lead(c.role >= 11 ? kDirector : kLead, c.role, c.needed);
        const AIScratchRec& s = AIScratch;
        EXPECT_EQ(CurTalentId, c.role >= 11 ? kDirector : kLead);
        EXPECT_EQ(s.StartFound == Flag::True, c.found);
        EXPECT_EQ(s.Success == Flag::True, c.success);
        // ProductionStart and ProjectStart are offsets; StartMonth and StartYear are the date
        // MonthsOut holds for ProjectStart, and stay 0 when no start is found.
        if (c.found) {
            EXPECT_EQ(s.ProductionStart, c.productionStart);
            EXPECT_EQ(s.ProjectStart, c.projectStart);
            EXPECT_EQ(s.StartMonth, MonthsOut[c.projectStart].Month);
            EXPECT_EQ(s.StartYear, MonthsOut[c.projectStart].Year);
        } else {
            EXPECT_EQ(s.StartMonth, 0);
            EXPECT_EQ(s.StartYear, 0);
        }
    }
    // The free example starts this month.
    ResetWorkScheduleState();
    SetMonthsOut();
    Phases(2, 6, 3);
    Lead(kLead, 1, 6);
    EXPECT_EQ(AIScratch.StartMonth, 4);
    EXPECT_EQ(AIScratch.StartYear, 2003);
}

// Fault: on a deal film the lead's months alone moved its start, over months the deal holder
// attached as director or producer was booked for elsewhere.
TEST_F(RivalScratch, ADealFilmsLeadFitsTheStartToTheAttachedHoldersMonthsToo) {
    for (const int role : {11, 12}) {
        SCOPED_TRACE(role);
        ResetWorkScheduleState();
        SetMonthsOut();
        Phases(2, 6, 3, true);  // 11 months, a deal film: the lead holds them all
        // Phases replaces CurProject, so the holder is attached after it. The lead has no bookings
        // and alone could start at 1; the holder's leave four free months before 5, so the run of
        // 11 begins at 11.
        CurProject.RoleTalentId[role] = kDirector;
        Book(kDirector, 5, 10);
        Lead(kLead, 1, 0);
        EXPECT_EQ(AIScratch.StartFound, Flag::True);
        EXPECT_EQ(AIScratch.ProjectStart, 11) << "after the holder's booked months";
        EXPECT_EQ(CurTalentId, kLead);
    }
}

TEST_F(RivalScratch, ASecondCandidateIsJudgedOnHisOwnMonths) {
    ResetWorkScheduleState();
    Book(kLead, 1, 30);
    Lead(kLead, 1, 6);
    EXPECT_NE(AIScratch.StartFound, Flag::True);
    EXPECT_EQ(AIScratch.FreeMonths[5], 0);

    // Nothing is reset between the candidates, so months 1, 2, 5 and 30 turn True only if the
    // search fills FreeMonths anew. The booking cuts off months 1 and 2, which makes 5 to 10 the
    // first six free months.
    Book(kSecond, 3, 4);
    Lead(kSecond, 1, 6);
    EXPECT_EQ(AIScratch.StartFound, Flag::True);
    EXPECT_EQ(AIScratch.ProductionStart, 5);
    for (int m : {1, 2, 5, 30}) EXPECT_EQ(AIScratch.FreeMonths[m], Flag::True) << m;
    for (int m : {3, 4}) EXPECT_EQ(AIScratch.FreeMonths[m], 0) << m;
}

// An ordinary role needs the production months: 6 from month 3 are 3 to 8, so a booking in 8
// refuses and one from 9 does not. A director needs TotalMonths from the project start, here 1 to
// 11. Post-production may end in month 29 at the latest: 19 + 6 + 5 - 1 is 29, while a start at 20
// gives 30. Role 1 passes even with a failed start and every month booked.
TEST_F(RivalScratch, ATalentCanWorkOnlyInTheRolesWindowWithinTheSchedule) {
    struct Case {
        const char* name;
        int role;
        bool success;
        int productionStart, projectStart;
        int production, post, total;
        int id;
        int bookedFrom, bookedTo;
        bool canWork;
    } const cases[] = {
        {"the lead is always free", 1, false, 0, 0, 6, 3, 11, kLead, 1, 30, true},
        {"a failed start hires nobody", 2, false, 3, 1, 6, 3, 11, kSecond, 0, 0, false},
        {"free in the production months", 2, true, 3, 1, 6, 3, 11, kSecond, 9, 30, true},
        {"booked in the last production month", 2, true, 3, 1, 6, 3, 11, kSecond, 8, 8, false},
        {"post-production ending in month 29", 4, true, 19, 17, 6, 5, 13, kSecond, 0, 0, true},
        {"post-production past month 29", 4, true, 20, 18, 6, 5, 13, kSecond, 0, 0, false},
        {"a director needs the whole project", 11, true, 3, 1, 6, 3, 11, kDirector, 11, 11, false},
        {"a director free for the whole project", 11, true, 3, 1, 6, 3, 11, kDirector, 12, 30,
         true},
        {"no production start", 2, true, 0, 0, 6, 3, 11, kSecond, 0, 0, false},
        {"no talent", 2, true, 3, 1, 6, 3, 11, 0, 0, 0, false},
        {"an id past the banks", 2, true, 3, 1, 6, 3, 11, 2401, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorkScheduleState();
        Phases(2, c.production, c.post);
        // Phases has just reset the record, so the case's values must go in after it.
        AIScratch.TotalMonths = c.total;
        AIScratch.RoleCode = c.role;
        AIScratch.Success = c.success;
        AIScratch.ProductionStart = c.productionStart;
        AIScratch.ProjectStart = c.projectStart;
        // A talent loaded before must not answer for this one.
        CurTalentId = kLead;
        LoadWorkBank();
        if (c.bookedFrom > 0) Book(c.id, c.bookedFrom, c.bookedTo);
        CurTalentId = c.id;
        EXPECT_EQ(AITalentCanWork() == Flag::True, c.canWork);
    }
}

}  // namespace
}  // namespace velmora
