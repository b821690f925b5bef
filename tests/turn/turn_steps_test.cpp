// The turn engine's own phases, each run alone: the waiting periods, the owner's March
// payments and bonus, the projects' monthly marks and count, and the small per-turn resets.
#include <gtest/gtest.h>

#include <string>

#include "core/talent_tables.h"
#include "finance/ledger.h"
#include "schedules/work_schedule.h"
#include "turn/turn_fixture.h"
#include "turn/turn_steps.h"
#include "ui/project_list_state.h"

namespace velmora {
namespace {

using test::GetProject;
using test::PutProject;

struct TurnSteps : test::TurnFixture {};

// TurnCounters holds nine pairs, each a length at 2 * period - 1 and the months elapsed at 2 *
// period, so period 3 lives at indexes 5 and 6. For periods 8 and 9 the turn that brings 9 up to
// 10 leaves 10/10 standing, and the turn after it clears both numbers.
TEST_F(TurnSteps, WaitingPeriods) {
    struct Case {
        int period, length, elapsed;  // before the turn starts
        int lengthAfter, elapsedAfter;
    } cases[] = {
        // period length elapsed -> length elapsed
        {1, 10, 0, 10, 1},  // a period just started counts its first month
        {1, 10, 8, 10, 9},
        {1, 10, 9, 0, 0},  // periods 1-7 end when elapsed reaches the length
        {7, 10, 9, 0, 0},
        {8, 10, 9, 10, 10},  // periods 8 and 9 run one month longer
        {9, 10, 10, 0, 0},
        {3, 0, 0, 0, 0},  // an idle period returns to 0 at every turn
        {8, 0, 0, 0, 0},
        {5, 200, 100, 200, 100},  // elapsed stays at 100
        {6, 200, 150, 200, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "period " << c.period << " " << c.length << "/" << c.elapsed);
        // Wipes what the previous case left, so that no period runs except the one under test.
        Players[2].TurnCounters = {};
        Players[2].TurnCounters[2 * c.period - 1] = c.length;
        Players[2].TurnCounters[2 * c.period] = c.elapsed;
        AdvanceWaitingPeriods();
        EXPECT_EQ(Players[2].TurnCounters[2 * c.period - 1], c.lengthAfter);
        EXPECT_EQ(Players[2].TurnCounters[2 * c.period], c.elapsedAfter);
    }
}

TEST_F(TurnSteps, APeriodOfTenEndsAfterTenTurnsOrElevenForPeriodsEightAndNine) {
    // Period 4 stands for the group 1-7 and period 8 for the pair that runs longer.
    for (int period : {4, 8}) {
        Players[2].TurnCounters = {};
        Players[2].TurnCounters[2 * period - 1] = 10;
        int turns = 0;
        // A length of 0 is the sign that a period is over. Period 4 is cleared on the turn that
        // brings elapsed to 10; period 8 still reads 10/10 there and needs one more. If the length
        // were not cleared, this loop would not end.
        while (Players[2].TurnCounters[2 * period - 1] != 0) {
            AdvanceWaitingPeriods();
            ++turns;
        }
        EXPECT_EQ(turns, period == 8 ? 11 : 10) << "period " << period;
    }
}

// One whole unit of Money is 10,000 raw units, so Raw(1000000015) is 100,000.0015.
Money Raw(long long raw) {
    return Money::FromRaw(raw);
}

// Ten percent of 1,000,000 comes out 15 raw units too high because 0.1 held as a float is slightly
// above 0.1. With 20 percent the three accounts give raw 1000000015, 200000003 and 100000001,
// which add up to 1300000019. Three accounts of one raw unit at 50 percent give 0.5 each, and each
// rounds to 0 before the sum.
TEST_F(TurnSteps, OwnerBonusOfLastYearsRevenue) {
    struct Case {
        const char* name;
        int percent, yearsPlayed;
        Money total, domesticPartner, foreignPartner;  // last year's accounts
        Money bonus;
    } cases[] = {
        {"the first year has none", 10, 0, 1000000, 0, 0, 0},
        {"the percentage is a single-precision factor", 10, 1, 1000000, 0, 0, Raw(1000000015)},
        {"each account is rounded on its own", 50, 1, Raw(1), Raw(1), Raw(1), 0},
        {"half to even", 50, 1, Raw(3), 0, 0, Raw(2)},
        {"partner revenue counts again beside the total", 20, 2, 500000, 100000, 50000,
         Raw(1300000019)},
        {"no percentage", 0, 3, 10000000, 1000000, 1000000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurGame.YearsPlayed = c.yearsPlayed;
        PlayerRec& p = Players[2];
        p = PlayerRec{};
        p.BonusPercent = c.percent;
        // In year 0 the revenue goes into slot 1, so the record is not empty and the bonus of 0
        // has to come from the rule for the first year.
        const int y = std::max(c.yearsPlayed, 1);
        p.RevenueLedger[RevenueAccount::Total].Years[y] = c.total;
        p.RevenueLedger[RevenueAccount::DomesticPartner].Years[y] = c.domesticPartner;
        p.RevenueLedger[RevenueAccount::ForeignPartner].Years[y] = c.foreignPartner;
        // The running year's accounts are not last year's.
        p.RevenueLedger[RevenueAccount::Total].Years[y + 1] = 999999999;
        EXPECT_EQ(OwnerBonus(2), c.bonus);
    }
}

// At 10 percent of 2,000,000 the float factor leaves a small fraction on the bonus, yet exactly
// 200,000 moves between the accounts: the payment drops what is below a whole unit.
TEST_F(TurnSteps, MarchPaysTheSalaryWithItsItemAndABonusOnlyAboveZero) {
    for (int yearsPlayed : {0, 1}) {
        SCOPED_TRACE(yearsPlayed);
        ResetAgenda();
        CurGame.YearsPlayed = yearsPlayed;
        PlayerRec& p = Players[2];
        p.StudioCash = 10000000;
        p.PersonalCash = 0;
        // PayOwner takes the salary from this field: 250,000 leaves the studio and reaches the
        // owner's own cash.
        p.LoanStep = 250000;
        p.BonusPercent = 10;
        p.RevenueLedger[RevenueAccount::Total].Years[1] = 2000000;
        PayOwner();
        const Money bonus = yearsPlayed == 0 ? Money() : Money(200000);
        EXPECT_EQ(p.StudioCash, Money(10000000 - 250000) - bonus);
        EXPECT_EQ(p.PersonalCash, Money(250000) + bonus);
        // One item is expected with and without a bonus, so the bonus adds none of its own. The
        // assertion stops the test before Agenda[1] is read from an empty agenda.
        ASSERT_EQ(AgendaCount, 1);
        EXPECT_EQ(Agenda[1].Kind, 2);
    }
}

// A positive WriterHireMark counts months and goes up by one, while 0 and -1 stay as they are.
TEST_F(TurnSteps, RecountTheProjectsAndClearTheirMonthlyMarks) {
    struct Slot {
        int slot;
        bool project;
        int writerMonths, writerMonthsAfter;
    } slots[] = {
        // slot  project  writer months -> after
        {1, true, 0, 0},    {2, true, 1, 2},
        {7, true, 5, 6},    {12, false, 0, 0},  // an empty slot is still read and written back
        {30, true, -1, -1},
    };
    for (const Slot& s : slots) {
        ProjectRec p;
        p.ListMark = Flag::True;
        p.WritingDoneMark = Flag::True;
        p.WriterHireMark = s.writerMonths;
        PutProject(2, s.slot, p);
        // ProjectIdx 0 is what makes a slot empty, so slot 12 is written again with it and must
        // drop out of the count.
        if (!s.project) {
            CurPlayer = 2;
            CurProject.ProjectIdx = 0;
            WriteProjectRec(s.slot);
        }
    }
    CurPlayer = 2;
    // A count that is wrong on purpose: the 4 expected below can only come from counting slots 1,
    // 2, 7 and 30 afresh.
    Players[2].SlotsInUse = 17;
    ListScroll.PickedSlot = 7;
    RecountProjects();
    EXPECT_EQ(Players[2].SlotsInUse, 4);
    EXPECT_EQ(ListScroll.PickedSlot, 0);
    for (const Slot& s : slots) {
        SCOPED_TRACE(s.slot);
        const ProjectRec p = GetProject(2, s.slot);
        EXPECT_EQ(p.ListMark, 0);
        EXPECT_EQ(p.WritingDoneMark, 0);
        EXPECT_EQ(p.WriterHireMark, s.writerMonthsAfter);
    }
}

TEST_F(TurnSteps, TheClosingTurnsSmallResets) {
    CurPlayer = 2;
    PlayerRec& p = Players[2];
    // Values above 100 are cut to 100, and 100 itself is already allowed.
    struct Case {
        int breach, breachAfter;
    } cases[] = {{150, 100}, {101, 100}, {100, 100}, {3, 3}};
    for (const Case& c : cases) {
        p.BreachCount = c.breach;
        CapBreachCount();
        EXPECT_EQ(p.BreachCount, c.breachAfter) << c.breach;
    }
    WorkBankLoaded = 3;
    WorkBankIndex = 44;
    ResetWorkBank();
    EXPECT_EQ(WorkBankLoaded, 0);
    EXPECT_EQ(WorkBankIndex, 0);

    // Talent 2 is set only in the target table, so the copy has to clear flags as well as set
    // them. A set flag reads back as -1.
    TalentStatus.TalentWorking[1] = Flag::True;
    TalentStatus.TalentWorking[2400] = Flag::True;
    TalentFlags2[2] = Flag::True;
    CopyHiredFlags();
    EXPECT_EQ(TalentFlags2[1], -1);
    EXPECT_EQ(TalentFlags2[2], 0);
    EXPECT_EQ(TalentFlags2[2400], -1);

    p.TalentsDiscovered = 4;
    p.NewsItemCount = 9;
    ClearAuditions();
    ClearNewsCount();
    EXPECT_EQ(p.TalentsDiscovered, 0);
    EXPECT_EQ(p.NewsItemCount, 0);
}

TEST_F(TurnSteps, AutoSaveOnlyWithTheOptionAndASlot) {
    Game(2, {2}, 2);
    int saves = 0;
    // The hook stands in for the real save and looks at CopyLiveFiles while it runs, so AutoSave
    // has to set the flag before it calls the hook. It holds a reference to a local variable and
    // must not be called after this test.
    TurnPhases.SaveTheGame = [&] {
        ++saves;
        EXPECT_EQ(CurGame.CopyLiveFiles, -1);
    };
    struct Case {
        bool autoSave;
        const char* slot;
        int saves;
    } cases[] = {{false, "SG004", 0},
                 {true, "     ", 0},
                 {true, "SG004", 1},
                 // A new game's slot is the working folder: saving into it copied files onto
                 // themselves.
                 {true, "SG000", 0},
                 {true, "sg000", 0}};
    for (const Case& c : cases) {
        saves = 0;
        CurGame.AutoSave = c.autoSave;
        CurGame.SlotName = c.slot;
        // Cleared before each call, so the -1 seen inside the hook was set by AutoSave itself.
        CurGame.CopyLiveFiles = 0;
        AutoSave();
        EXPECT_EQ(saves, c.saves) << c.autoSave << " " << c.slot;
    }
}

}  // namespace
}  // namespace velmora
