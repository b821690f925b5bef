// Hiring a talent onto a role: the booking by role, the terms that stand, the markers and
// screen modes, the buzz, final cut, the trade-paper item and the talent's job; the role's
// terms cleared and a project's bookings removed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "events/news_file.h"
#include "events/news_fixture.h"
#include "negotiation/contract_record.h"
#include "platform/files.h"
#include "platform/random.h"
#include "schedules/project_withdrawals.h"
#include "schedules/talent_hire.h"
#include "schedules/work_schedule.h"
#include "support/test_support.h"

namespace velmora {
namespace {

constexpr int kStudio = 3;  // the news world's current studio
constexpr int kSlot = 7;
constexpr int kActor = 17;  // bank 1, index 17

// The draw that makes Roll1To100 come up d.
float D100(int d) {
    return (static_cast<float>(d) - 0.5f) / 100.0f;
}

// One month of the hired talent's schedule, from the bank.
WorkBooking BankMonth(int id, int m) {
    std::int16_t k = static_cast<std::int16_t>(id);
    ToBankIndex(k);
    const WorkBankArrays& b = WorkBanks[WorkBankOf(id)];
    return {b.WorkJobs(k, m), b.WorkStudio(k, m), b.WorkProject(k, m), b.WorkMonths(k, m)};
}

// The talent's 30 months as one character each: '.' free, '#' booked.
std::string Booked(int id) {
    std::string s;
    for (int m = 1; m <= kWorkMonths; ++m) s += BankMonth(id, m).Studio != 0 ? '#' : '.';
    return s;
}

// The talent record as it stands in the game talent file.
TalentRec OnDisk(int id) {
    TalentRec t;
    GetRecord(CurGame.TalentFileNo, id, t);
    return t;
}

// A game in May 2004 (studio 3 a person's) with a talent file, and studio 3's project in
// slot 7: phases 2, 4, 2 from this month, every role a kind 3 part. The talent "Kit Marlow"
// of rank 20 is current for role 1, and column 1 of the negotiation record holds his terms.
class TalentHire : public ::testing::Test {
  protected:
    void SetUp() override {
        test::OpenNewsWorld();
        test::WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb",
                            std::string(2400LL * kTalentRecLen, '\0'));
        OpenTalentFile();
        SetMonthsOut();
        CurGame.HumanFlags[kStudio] = true;
        CurScreen = 3;
        SetUpHire(kActor, 1);
    }

    // The standard project and talent, hired for role r.
    void SetUpHire(int id, int role) {
        CurProject = ProjectRec();
        CurProject.ProjectIdx = kSlot;
        CurProject.Title = "Tidewater";
        CurProject.PhaseStartMonth[1] = 5;
        CurProject.PhaseStartYear[1] = 2004;
        CurProject.PhaseMonths[1] = 2;
        CurProject.PhaseMonths[2] = 4;
        CurProject.PhaseMonths[3] = 2;
        for (int r = 1; r <= 10; ++r) CurProject.RoleKind[r] = 3;
        CurSlot = kSlot;
        CurRole = role;
        CurTalentId = id;
        ReadTalentRec();
        CurTalent.GameDbIndex = id;
        CurTalent.FirstName = "Kit";
        CurTalent.MiddleName = "";
        CurTalent.LastName = "Marlow";
        CurTalent.UniqueIdx = "KM0000000017";
        CurTalent.TalentRating = 66;
        CurTalent.MovieStar = true;
        CurTalent.DirectorSecretRating = -1;
        CurTalent.SalaryAsTalent = Money(3000000);
        CurTalent.SalaryAsDirector = Money(2000000);
        CurTalent.SalaryAsProducer = Money(1500000);
        CurTalent.PointsAsTalent = 4;
        CurTalent.PerDiemMonthly = Money(2000);
        TalentMarks.Rank[id] = 20;
        TalentStatus.TalentActive[id] = true;
        ResetContractRec();
        NegotiationRec.Salary[1] = Money(2500000);
        NegotiationRec.Points[1] = 3;
        NegotiationRec.PerDiem[1] = Money(1000);
        NegotiationRec.PayOrPlay[1] = true;
        ScratchCyE = Money();
    }

    // Hires the current talent with the terms of column 1; the column the hire ended with.
    int Hire() {
        int column = 1;
        TalentHired(column);
        return column;
    }
};

TEST_F(TalentHire, EachRoleBooksTheMonthsItNeeds) {
    struct Case {
        const char* name;
        int role, kind, voice;
        bool direct, produce, write;  // column 1's WillDirect, WillProduce, WillWrite
        int screen;
        bool scheduled;  // false: no pre-production start month yet
        const char* months;
        int jobs, length;
    };
    const Case cases[] = {
        {"a part", 1, 3, 0, false, false, false, 3, true, "..####........................", 8, 4},
        {"a cameo", 2, 7, 0, false, false, false, 3, true, ".....#........................", 32, 1},
        {"a voice part", 3, 3, 10, false, false, false, 3, true, "#.............................",
         16, 1},
        {"kind 8 books nothing", 4, 8, 0, false, false, false, 3, true,
         "..............................", 0, 0},
        {"a part that also directs", 1, 3, 0, true, false, false, 3, true,
         "########......................", 12, 8},
        {"director", 11, 0, 0, false, false, false, 3, true, "########......................", 4,
         8},
        {"director who also produces", 11, 0, 0, false, true, false, 3, true,
         "########......................", 6, 8},
        {"producer", 12, 0, 0, false, false, false, 3, true, "########......................", 2,
         8},
        {"producer who also directs", 12, 0, 0, true, false, false, 3, true,
         "########......................", 6, 8},
        {"not scheduled: from next month", 1, 3, 0, false, false, false, 3, false,
         "...####.......................", 8, 4},
        {"writes while deals are processed", 11, 0, 0, false, false, true, 115, true,
         "########......................", 5, 8},
        {"writing counts only then", 11, 0, 0, false, false, true, 3, true,
         "########......................", 4, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorkScheduleState();
        SetMonthsOut();
        SetUpHire(kActor, c.role);
        CurScreen = c.screen;
        if (c.role <= 10) {
            CurProject.RoleKind[c.role] = c.kind;
            CurProject.RoleDesc5[c.role] = c.voice;
        }
        if (!c.scheduled) CurProject.PhaseStartMonth[1] = 0;
        NegotiationRec.WillDirect[1] = c.direct;
        NegotiationRec.WillProduce[1] = c.produce;
        NegotiationRec.WillWrite[1] = c.write;
        Hire();
        EXPECT_EQ(Booked(kActor), c.months);
        for (int m = 1; m <= kWorkMonths; ++m) {
            const WorkBooking b = BankMonth(kActor, m);
            if (b.Studio == 0) continue;
            EXPECT_EQ(b.Jobs, c.jobs);
            EXPECT_EQ(b.Studio, kStudio);
            EXPECT_EQ(b.Project, kSlot);
            EXPECT_EQ(b.Months, c.length);
        }
        EXPECT_EQ(TalentStatus.TalentWorking[kActor], -1);
        EXPECT_EQ(TalentFlags2[kActor], -1);
    }
}

TEST_F(TalentHire, ABookingStaysWithinTheThirtyMonthsAndItsLengthHoldsAt255) {
    // Fault: a start outside the months-out table, a booking past month 30 or a length
    // above 255 reached outside the schedule or ended the program.
    // Fault: a hire onto a film whose start had passed booked nothing, so the film counted a
    // talent whom no month held; and a hire counted its months through a months-out table left
    // from another month. The months are counted from the game's month, and only those from
    // this month on are booked.
    struct Case {
        const char* name;
        int startMonth, startYear, pre, prod, post;
        int tableMonth;  // the month of 2004 the months-out table was built in
        const char* months;
        int length;
    };
    const Case cases[] = {
        {"300 months from this month", 5, 2004, 100, 100, 100, 5, "##############################",
         255},
        {"from month 28", 8, 2006, 2, 4, 2, 5, "...........................###", 8},
        {"a start last month: what is left", 4, 2004, 2, 4, 2, 5, "#######.......................",
         8},
        {"a start in January: what is left", 1, 2004, 2, 4, 2, 5, "####..........................",
         8},
        {"a film over before this month", 9, 2003, 2, 4, 2, 5, "..............................", 0},
        {"a start 36 months ahead", 5, 2007, 2, 4, 2, 5, "..............................", 0},
        {"the table left from September", 6, 2004, 2, 4, 2, 9, ".########.....................", 8},
        {"the table left from January", 6, 2004, 2, 4, 2, 1, ".########.....................", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorkScheduleState();
        CurGame.GameMonth[1] = c.tableMonth;
        SetMonthsOut();
        CurGame.GameMonth[1] = 5;
        SetUpHire(kActor, 11);
        CurProject.PhaseStartMonth[1] = c.startMonth;
        CurProject.PhaseStartYear[1] = c.startYear;
        CurProject.PhaseMonths[1] = c.pre;
        CurProject.PhaseMonths[2] = c.prod;
        CurProject.PhaseMonths[3] = c.post;
        Hire();
        EXPECT_EQ(Booked(kActor), c.months);
        for (int m = 1; m <= kWorkMonths; ++m) {
            if (BankMonth(kActor, m).Studio != 0) {
                EXPECT_EQ(BankMonth(kActor, m).Months, c.length) << m;
            }
        }
        EXPECT_EQ(CurProject.RoleTalentId[11], kActor) << "the hire itself goes on";
    }
}

TEST_F(TalentHire, AHireFillsTheRoleSlotTermsAndTheTalentsJob) {
    CurTalent.ActionRating = 11;
    CurTalent.HumilityRating = 14;
    CurTalent.TakesDirectionRating = 19;
    NegotiationRec.Trailer[1] = 0;
    NegotiationRec.WardrobeBudget[1] = 3;
    NegotiationRec.SparePerk2[1] = 6;
    NegotiationRec.SequelContract[1] = true;
    NegotiationRec.SequelSalary[1] = Money(900000);
    CurRole = 2;
    const long long news = NewsRecordCount(NewsFile::Headlines);
    int column = 1;
    TalentHired(column);

    EXPECT_EQ(column, 1);
    EXPECT_EQ(CurRole, 2);
    const ProjectRec& p = CurProject;
    EXPECT_EQ(p.TalentHiredFlag, -1);
    EXPECT_EQ(p.RoleTalentId[2], kActor);
    EXPECT_EQ(p.RoleHiredId[2], kActor);
    EXPECT_EQ(p.RoleTalentCode[2].trimmed(), "KM0000000017");
    EXPECT_EQ(p.RoleTalentName[2].trimmed(), "Kit Marlow");
    EXPECT_EQ(p.RoleHireByte2[2], 66);
    EXPECT_EQ(p.RoleStarFlag[2], -1);
    EXPECT_EQ(p.LastHireValueA, -1);
    EXPECT_EQ(p.LastHireValueB, -1);
    EXPECT_EQ(p.RoleTalentSnapshot[1][2], 11);
    EXPECT_EQ(p.RoleTalentSnapshot[4][2], 14);
    EXPECT_EQ(p.RoleTalentSnapshot[9][2], 19);
    // The terms of column 1, with the per diem priced for the 4 production months.
    EXPECT_EQ(p.RoleSalary[2], Money(2500000));
    EXPECT_EQ(p.RolePoints[2], 3);
    EXPECT_EQ(p.RolePayOrPlay[2], -1);
    EXPECT_EQ(p.RolePerDiem[2], Money(1000));
    EXPECT_EQ(p.RoleMoneyItems[9][2], Money(4000));
    EXPECT_EQ(p.RolePerksCost[2], Money(4000) + p.RoleMoneyItems[7][2]);
    EXPECT_EQ(p.RoleContractCost[2], Money(2500000) + p.RolePerksCost[2]);
    EXPECT_EQ(p.RoleWardrobeBudget[2], Money(3));
    EXPECT_EQ(p.RolePerk11[2], 6);
    EXPECT_EQ(p.RoleSequelContract[2], -1);
    EXPECT_EQ(p.RoleDiscovered[2], -1);
    EXPECT_EQ(p.RoleSequelAmount2[2], Money(900000));
    // The talent's job, the trade-paper item.
    const TalentRec t = OnDisk(kActor);
    EXPECT_EQ(t.JobStudio, kStudio);
    EXPECT_EQ(t.JobSlot, kSlot);
    EXPECT_EQ(t.HireMark, -1);
    ASSERT_EQ(NewsRecordCount(NewsFile::Headlines), news + 1);
    EXPECT_EQ(test::ItemOnDisk(NewsFile::Headlines, news + 1).NewsType, 58);
}

TEST_F(TalentHire, RatingsAreFrozenInTheJobsOrder) {
    CurTalent.DirectorAttrs = {};
    CurTalent.ProducerAttrs = {};
    for (int j = 1; j <= 9; ++j) {
        CurTalent.DirectorAttrs[j] = 10 + j;
        CurTalent.ProducerAttrs[j] = 20 + j;
    }
    struct Case {
        int role;
        std::vector<int> ratings;
    };
    // Visionary (talent record's 5th) comes before authority (its 4th) in the slot.
    const Case cases[] = {
        {11, {11, 12, 13, 15, 14, 16, 17, 18, 19}},
        {12, {21, 22, 23, 25, 24, 26, 27, 28, 29}},
        {13, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        CurProject = ProjectRec();
        StoreSlotRatingSnapshot(c.role);
        for (int j = 1; j <= 9; ++j)
            for (int r = 1; r <= 12; ++r)
                EXPECT_EQ(CurProject.RoleTalentSnapshot[j][r], r == c.role ? c.ratings[j - 1] : 0);
    }
}

TEST_F(TalentHire, DirectorAndProducerTakeTheOtherRoleAtTheirSalaryForIt) {
    struct Case {
        int role;       // hired for
        bool produce;   // column 1's WillProduce, else WillDirect
        int otherRole;  // also hired for
        Money salary;   // the other role's salary
    };
    const Case cases[] = {
        {11, true, 12, Money(1500000)},
        {12, false, 11, Money(2000000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        ResetWorkScheduleState();
        SetMonthsOut();
        SetUpHire(kActor, c.role);
        NegotiationRec.WillProduce[1] = c.produce;
        NegotiationRec.WillDirect[1] = !c.produce;
        NegotiationRec.FinalCut[1] = true;  // the other role's fresh terms give no final cut
        EXPECT_EQ(Hire(), 2);
        EXPECT_EQ(CurRole, c.role);
        const ProjectRec& p = CurProject;
        EXPECT_EQ(p.RoleTalentId[c.role], kActor);
        EXPECT_EQ(p.RoleSalary[c.role], Money(2500000));
        EXPECT_EQ(p.RoleTalentId[c.otherRole], kActor);
        EXPECT_EQ(p.RoleHiredId[c.otherRole], kActor);
        EXPECT_EQ(p.RoleSalary[c.otherRole], c.salary);
        EXPECT_EQ(p.RoleContractCost[c.otherRole], c.salary);
        EXPECT_EQ(p.RolePerksCost[c.otherRole], Money());
        EXPECT_EQ(p.RolePayOrPlay[c.otherRole], 0);
        EXPECT_EQ(p.AttachedFlag, 0);
        EXPECT_EQ(Booked(kActor), "########......................");
        EXPECT_EQ(BankMonth(kActor, 1).Jobs, JobDirect | JobProduce);
    }
}

TEST_F(TalentHire, FinalCutGoesToTheTalentWhoseTermsGiveIt) {
    for (const bool finalCut : {true, false}) {
        SCOPED_TRACE(finalCut);
        SetUpHire(kActor, 1);
        NegotiationRec.FinalCut[1] = finalCut;
        Hire();
        EXPECT_EQ(CurProject.RoleFinalCut[1], finalCut ? -1 : 0);
        EXPECT_EQ(CurProject.AttachedFlag, finalCut ? kActor : 0);
        EXPECT_EQ(CurProject.AttachedName.str(),
                  finalCut ? FixedText<50>("Kit Marlow").str() : std::string(50, '\0'));
    }
}

TEST_F(TalentHire, WhichTermsStand) {
    struct Case {
        const char* name;
        bool human, sequel;
        int marker;
        Money roleSalary;  // the sequel role's salary; 0: the role held nobody
        int column;        // the column the hire ends with
        Money salary;      // the role's salary afterwards
        int points;
        int payOrPlay;
    };
    const Case cases[] = {
        {"a person's studio: the caller's terms", true, false, 0, Money(), 1, Money(2500000), 3,
         -1},
        {"a sequel keeps the role's terms", true, true, 0, Money(1800000), 2, Money(1800000), 6,
         -1},
        {"a sequel role without salary asks the talent's", true, true, 0, Money(), 2,
         Money(3000000), 4, -1},
        {"a computer studio takes the starting offer", false, false, 0, Money(), 2, Money(3000000),
         4, -1},
        {"a computer studio's terms already in column 2", false, false, kHireRivalTermsReady,
         Money(), 2, Money(777777), 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpHire(kActor, 1);
        CurGame.HumanFlags[kStudio] = c.human;
        ScratchCyE = Money(c.marker);
        if (c.sequel) {
            CurProject.sqIsSequel = true;
            CurProject.RoleTalentId[1] = kActor;
            CurProject.RoleSalary[1] = c.roleSalary;
            CurProject.RolePoints[1] = 6;
            CurProject.RolePayOrPlay[1] = c.roleSalary > Money();
        }
        NegotiationRec.Salary[2] = Money(777777);
        NegotiationRec.Points[2] = 9;
        NegotiationRec.WillDirect[2] = true;
        int column = 1;
        if (c.marker != 0) column = 2;
        TalentHired(column);
        EXPECT_EQ(column, c.column);
        EXPECT_EQ(CurProject.RoleSalary[1], c.salary);
        EXPECT_EQ(CurProject.RolePoints[1], c.points);
        EXPECT_EQ(CurProject.RolePayOrPlay[1], c.payOrPlay);
        if (!c.human && c.marker == 0) {
            // A talent paid 3,000,000: the starting offer is his agent's demands.
            EXPECT_EQ(CurProject.RolePerDiem[1], Money(100000)) << "the starting offer's per diem";
            EXPECT_EQ(CurProject.RoleWillDirect[1], 0);
        }
    }
}

// Fault: a hire that works out its own terms on the project screen held the agent's first
// round, which accepted and hired again from inside the hire, without end.
TEST_F(TalentHire, AHireNeverReentersANegotiation) {
    struct Case {
        const char* name;
        bool human, sequel;
    };
    for (const Case& c : {Case{"a computer studio's hire", false, false},
                          Case{"a person's sequel role", true, true}}) {
        SCOPED_TRACE(c.name);
        SetUpHire(kActor, 1);
        CurGame.HumanFlags[kStudio] = c.human;
        CurProject.Greenlight = true;
        CurProject.StoryType = 1;
        if (c.sequel) {
            CurProject.sqIsSequel = true;
            CurProject.RoleTalentId[1] = kActor;
            CurProject.RoleSalary[1] = Money(3000000);
        }
        // An agent seen before, patient with a talent far down the ranks whose starting
        // offer meets every demand: a round held now would accept.
        TalentMarks.Rank[kActor] = 300;
        CurTalent.AgentRating = 15;
        AuditionResults[kStudio] = {};
        AuditionResults[kStudio].TalentIds[AuditionResultsRec::Cell(1, 1, kSlot)] = kActor;
        AuditionResults[kStudio].Marks[AuditionResultsRec::Cell(1, 1, kSlot)] = 8;
        std::vector<OwnerStep> steps;
        Hooks.RunOwnerStep = [&](OwnerStep step, int, int, Money) { steps.push_back(step); };
        Hire();
        // The mark 8 resumes seven rounds held; a round held inside the hire would count the
        // eighth.
        EXPECT_EQ(static_cast<int>(NegotiationRec.RoundCount), 7)
            << "no negotiation round was held";
        EXPECT_EQ(CurScreen, 3) << "the project screen stays";
        EXPECT_TRUE(steps.empty()) << "no negotiation screen was drawn or left";
        EXPECT_EQ(CurProject.RoleTalentId[1], kActor);
        EXPECT_EQ(AuditionResults[kStudio].Marks[AuditionResultsRec::Cell(1, 1, kSlot)], 1);
    }
}

// Fault: a hire onto a studio's scratch project (record 301-310) stored the project's number
// in the schedule's byte and ended the game.
TEST_F(TalentHire, AHireOntoAScratchProjectBooksNoMonths) {
    for (const int role : {1, 11}) {
        SCOPED_TRACE(role);
        ResetWorkScheduleState();
        SetMonthsOut();
        SetUpHire(kActor, role);
        CurGame.HumanFlags[kStudio] = false;
        CurScreen = -1;  // the computer studio's turn
        CurProject.ProjectIdx = 300 + kStudio;
        CurSlot = 300 + kStudio;
        Hire();
        EXPECT_EQ(Booked(kActor), std::string(30, '.'));
        EXPECT_EQ(CurProject.RoleTalentId[role], kActor);
    }
}

TEST_F(TalentHire, TheAuditionEntryOfTheHire) {
    struct Case {
        const char* name;
        bool discovery;
        long long entryRegister;  // ScratchCyA for a discovery
        int entry;                // the entry that gives the role its rating
    };
    const Case cases[] = {
        {"the talent's own entry", false, 0, 2},
        {"discovered into entry 3", true, 3, 3},
        {"entry 0 becomes 1", true, 0, 1},
        {"entry 20 becomes 15", true, 20, 15},
        // Fault: a talent without an entry of his own took entry 1's rating and marked it
        // hired, hiding that entry's talent from the candidate list.
        {"no entry of his own", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpHire(kActor, 4);
        AuditionResults[kStudio] = {};
        AuditionResultsRec& a = AuditionResults[kStudio];
        a.TalentIds[AuditionResultsRec::Cell(1, 4, kSlot)] = 300;
        a.TalentIds[AuditionResultsRec::Cell(2, 4, kSlot)] = kActor;
        a.Ratings[AuditionResultsRec::Cell(2, 4, kSlot)] = 64;
        if (c.entry == 0) a.TalentIds[AuditionResultsRec::Cell(2, 4, kSlot)] = 0;
        if (c.discovery) {
            ScratchCyE = Money(kHireFromDiscovery);
            ScratchCyA = Money(c.entryRegister);
            UserChoice = 77;
        }
        a.Ratings[AuditionResultsRec::Cell(1, 4, kSlot)] = 51;
        Hire();
        if (c.entry == 0) {
            EXPECT_EQ(a.Marks[AuditionResultsRec::Cell(1, 4, kSlot)], 0);
            EXPECT_EQ(a.TalentIds[AuditionResultsRec::Cell(1, 4, kSlot)], 300);
            EXPECT_EQ(CurProject.RoleHireByte[4], 0);
            EXPECT_EQ(CurProject.RoleTalentId[4], kActor);
            continue;
        }
        const int cell = AuditionResultsRec::Cell(c.entry, 4, kSlot);
        EXPECT_EQ(a.TalentIds[cell], kActor);
        EXPECT_EQ(a.Ratings[cell], c.discovery ? 77 : 64);
        EXPECT_EQ(a.Marks[cell], 1);
        EXPECT_EQ(CurProject.RoleHireByte[4], c.discovery ? 77 : 64);
        if (c.entry != 1) {
            EXPECT_EQ(a.Marks[AuditionResultsRec::Cell(1, 4, kSlot)], 0);
        }
    }
}

TEST_F(TalentHire, APersonsStudioTakesOverWhileDealsAreProcessed) {
    struct Case {
        bool human;
        int rating;  // of the deal holder's audition entry 3
    };
    for (const Case& c : {Case{true, 0}, Case{false, 58}}) {
        SCOPED_TRACE(c.human);
        ResetWorkScheduleState();
        SetMonthsOut();
        SetUpHire(kActor, 1);
        CurGame.HumanFlags[kStudio] = c.human;
        CurScreen = 115;
        ScratchCyE = Money(kHireRivalTermsReady);
        AuditionResults[kStudio] = {};
        AuditionResults[kStudio].TalentIds[AuditionResultsRec::Cell(3, 1, kSlot)] = kActor;
        AuditionResults[kStudio].Ratings[AuditionResultsRec::Cell(3, 1, kSlot)] = 58;
        const long long news = NewsRecordCount(NewsFile::Headlines);
        Hire();
        EXPECT_EQ(Booked(kActor), "..####........................");
        EXPECT_EQ(TalentStatus.TalentWorking[kActor], -1);
        EXPECT_EQ(TalentFlags2[kActor], -1);
        EXPECT_EQ(CurProject.RoleTalentId[1], c.human ? 0 : kActor);
        EXPECT_EQ(CurProject.RoleHireByte[1], c.rating);
        EXPECT_EQ(OnDisk(kActor).JobStudio, c.human ? 0 : kStudio);
        EXPECT_EQ(NewsRecordCount(NewsFile::Headlines), news + (c.human ? 0 : 1));
    }
}

TEST_F(TalentHire, BuzzRisesByRankAndHoldsAt255) {
    struct Case {
        int rank, roll;  // roll 0: no roll is expected
        int buzzBefore, buzzAfter, raised;
    };
    const Case cases[] = {
        // rank  roll  before after raised
        {3, 85, 10, 12, 12},
        {3, 100, 10, 12, 12},
        {3, 84, 10, 10, 0},
        {3, 25, 10, 11, 11},
        {3, 34, 10, 11, 11},
        {3, 35, 10, 10, 0},
        {6, 24, 10, 10, 0},
        {7, 25, 10, 11, 11},
        {14, 30, 10, 11, 11},
        {10, 31, 10, 10, 0},
        {10, 85, 10, 10, 0},
        {15, 0, 10, 10, 0},
        {20, 0, 10, 10, 0},
        // Fault: a buzz raised past 255 ended the program.
        {3, 85, 254, 255, 255},
        {3, 85, 255, 255, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rank) + " rolls " + std::to_string(c.roll));
        SetUpHire(kActor, 1);
        CurProject.PitchDeal = true;  // no trade-paper item, so the only draw is the buzz
        CurProject.BuzzFactor = c.buzzBefore;
        TalentMarks.Rank[kActor] = c.rank;
        BuzzRaised = -5;
        if (c.roll != 0) ScriptRandomDraws({D100(c.roll)});
        const long long draws = RandomDrawCount();
        Hire();
        EXPECT_EQ(RandomDrawCount() - draws, c.roll != 0 ? 1 : 0);
        EXPECT_EQ(CurProject.BuzzFactor, c.buzzAfter);
        EXPECT_EQ(BuzzRaised, c.raised);
    }
}

TEST_F(TalentHire, NoTradePaperItemForAPitchMeetingsProject) {
    for (const bool pitch : {false, true}) {
        SCOPED_TRACE(pitch);
        SetUpHire(kActor, 1);
        CurProject.PitchDeal = pitch;
        const long long news = NewsRecordCount(NewsFile::Headlines);
        Hire();
        EXPECT_EQ(NewsRecordCount(NewsFile::Headlines), news + (pitch ? 0 : 1));
        EXPECT_EQ(OnDisk(kActor).JobStudio, kStudio) << "the job is stamped either way";
    }
}

TEST_F(TalentHire, ClearRoleSlotTermsKeepsPayAndSequelTerms) {
    ProjectRec& p = CurProject;
    CurRole = 5;
    p.RoleSalary[5] = Money(400000);
    p.RoleContractCost[5] = Money(450000);
    p.RoleSequelAmount1[5] = Money(100000000);
    p.RolePerDiem[5] = Money(500);
    p.RoleWardrobeBudget[5] = Money(4);
    p.RolePoints[5] = 2;
    p.RolePerk12[5] = 3;
    p.RoleTransportation[5] = 1;
    p.RoleFinalCut[5] = true;
    p.RoleDvdParticipation[5] = true;
    p.RoleWillDirect[5] = true;
    p.RolePoints[6] = 8;
    ClearRoleSlotTerms();
    EXPECT_EQ(p.RoleSalary[5], Money(400000));
    EXPECT_EQ(p.RoleContractCost[5], Money(450000));
    EXPECT_EQ(p.RoleSequelAmount1[5], Money(100000000));
    EXPECT_EQ(p.RolePayOrPlay[5], -1);
    EXPECT_EQ(p.RolePerDiem[5], Money());
    EXPECT_EQ(p.RoleWardrobeBudget[5], Money());
    EXPECT_EQ(p.RolePoints[5] + p.RolePerk12[5] + p.RoleTransportation[5], 0);
    EXPECT_EQ(p.RoleFinalCut[5] | p.RoleDvdParticipation[5] | p.RoleWillDirect[5], 0);
    EXPECT_EQ(p.RolePoints[6], 8) << "other roles stay";
}

TEST_F(TalentHire, RemoveTalentBookingsFreesOneProjectsMonths) {
    CurTalentId = kActor;
    EnsureWorkBankLoaded();
    SetWorkBooking(1, 4, {JobAct, kStudio, kSlot, 4});
    SetWorkBooking(5, 6, {JobAct, 5, kSlot, 2});      // a rival's project in the same slot
    SetWorkBooking(7, 7, {JobCameo, kStudio, 8, 1});  // another of our projects
    StoreWorkBank();
    RemoveTalentBookings(kSlot, kStudio);
    EXPECT_EQ(Booked(kActor), "....###.......................");
}

// A talent let go by one film keeps his hired marks while another film has him booked, and
// loses them with the last film's months.
TEST_F(TalentHire, ATalentLetGoByOneFilmStaysHiredForTheNext) {
    CurTalentId = kActor;
    EnsureWorkBankLoaded();
    SetWorkBooking(1, 4, {JobAct, kStudio, kSlot, 4});
    SetWorkBooking(9, 12, {JobAct, 5, 2, 4});  // a rival's later film
    StoreWorkBank();
    TalentStatus.TalentWorking[kActor] = true;
    TalentFlags2[kActor] = true;
    LetTalentGoFromFilm(kActor, kSlot, kStudio);
    EXPECT_EQ(Booked(kActor), "........####..................");
    EXPECT_TRUE(TalentStatus.TalentWorking[kActor].isSet());
    EXPECT_TRUE(TalentFlags2[kActor].isSet());
    LetTalentGoFromFilm(kActor, 2, 5);
    EXPECT_EQ(Booked(kActor), std::string(30, '.'));
    EXPECT_FALSE(TalentStatus.TalentWorking[kActor].isSet());
    EXPECT_FALSE(TalentFlags2[kActor].isSet());
}

// A reserve not yet in play was put on a package's film, and the new-talent step later took
// his record as free: only a talent in play is ever hired, by any road.
TEST_F(TalentHire, OnlyATalentInPlayIsHired) {
    struct Case {
        const char* name;
        bool active;  // the tables hold him in play
        bool retired;
        bool dead;
        bool human;
    };
    const Case cases[] = {
        {"a reserve not yet in play", false, false, false, true},
        {"retired", true, true, false, true},
        {"dead", false, false, true, true},
        {"a reserve, for a computer studio", false, false, false, false},
        {"retired, for a computer studio", true, true, false, false},
        {"in play", true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurGame.HumanFlags[kStudio] = c.human;
        SetUpHire(kActor, 1);
        TalentStatus.TalentActive[kActor] = c.active;
        CurTalent.Retired = c.retired;
        CurTalent.Dead = c.dead;
        const bool inPlay = c.active && !c.retired && !c.dead;
        const std::size_t shown = test::ShownMessages().size();
        if (!inPlay && c.human) test::ExpectMessage();

        int column = 1;
        EXPECT_EQ(TalentHired(column), inPlay);

        EXPECT_EQ(CurProject.RoleTalentId[1], inPlay ? kActor : 0);
        EXPECT_EQ(CurProject.RoleHiredId[1], inPlay ? kActor : 0);
        EXPECT_EQ(TalentStatus.TalentWorking[kActor].isSet(), inPlay);
        EXPECT_EQ(TalentFlags2[kActor].isSet(), inPlay);
        EXPECT_EQ(Booked(kActor).substr(0, 8), inPlay ? "..####.." : "........");
        EXPECT_EQ(OnDisk(kActor).JobStudio, inPlay ? kStudio : 0);
        if (!inPlay && c.human) {
            ASSERT_EQ(test::ShownMessages().size(), shown + 1);
            EXPECT_EQ(test::ShownMessages().back().text, "Kit Marlow is not available for hire.");
        } else {
            EXPECT_EQ(test::ShownMessages().size(), shown);
        }
    }
}

}  // namespace
}  // namespace velmora
