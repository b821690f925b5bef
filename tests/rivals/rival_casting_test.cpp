// A computer studio casts its new film: the rule tables, then whole casts over a small talent
// fixture with scripted draws.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "core/talent_record.h"
#include "core/talent_tables.h"
#include "platform/files.h"
#include "platform/random.h"
#include "schedules/work_schedule.h"
#include "rivals/rival_cast_world.h"
#include "rivals/rival_casting.h"
#include "rivals/rival_scratch.h"
#include "support/test_support.h"

namespace velmora {
namespace {

constexpr int kStudio = test::kRivalStudio;

float D100(int v) {
    return (static_cast<float>(v) - 0.5f) / 100.0f;
}

TEST(RivalCastingRules, StarTierAndRankWindows) {
    struct Case {
        int d100, genre, tier;
    } const cases[] = {
        // d100, genre, tier
        {24, 3, 0}, {25, 3, 2}, {40, 3, 2},  {41, 3, 0},  {60, 3, 0},  {61, 3, 1},
        {80, 3, 1}, {81, 3, 0}, {30, 16, 0}, {70, 78, 0}, {30, 17, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StarTierOfDraw(c.d100, c.genre), c.tier) << c.d100 << " genre " << c.genre;
    EXPECT_EQ(LeadRankWindow(0).min, 201);
    EXPECT_EQ(LeadRankWindow(0).max, 600);
    EXPECT_EQ(LeadRankWindow(1).min, 36);
    EXPECT_EQ(LeadRankWindow(1).max, 200);
    EXPECT_EQ(LeadRankWindow(2).min, 1);
    EXPECT_EQ(LeadRankWindow(2).max, 35);
    EXPECT_EQ(CastRoleRanks(1).min, 105);
    EXPECT_EQ(CastRoleRanks(5).min, 85);
    EXPECT_EQ(CastRoleRanks(3).max, 600);
}

TEST(RivalCastingRules, RoleFocusAndMinimums) {
    struct Case {
        int type, focus, second;
        int cast[9];  // the cast column
        int head[9];  // the director's column at tier 1
    } const cases[] = {
        // type, focus, second, cast minimums, head minimums (tier 1)
        {1, 1, 0, {3, 0, 0, 1, 3, 3, 1, 1, 1}, {4, 3, 3, 3, 3, 3, 3, 3, 3}},
        {3, 3, 0, {0, 0, 3, 1, 3, 3, 1, 1, 1}, {3, 3, 4, 3, 3, 3, 3, 3, 3}},
        {4, 1, 2, {3, 3, 1, 1, 3, 3, 1, 1, 1}, {4, 3, 1, 3, 3, 3, 3, 3, 3}},
        {5, 1, 3, {3, 1, 3, 1, 3, 3, 1, 1, 1}, {4, 1, 3, 3, 3, 3, 3, 3, 3}},
        {9, 3, 2, {1, 3, 3, 1, 3, 3, 1, 1, 1}, {1, 3, 4, 3, 3, 3, 3, 3, 3}},
        {10, 0, 0, {0, 0, 0, 1, 3, 3, 1, 1, 1}, {3, 3, 3, 3, 3, 3, 3, 3, 3}},
        {19, 0, 0, {0, 0, 0, 1, 3, 3, 1, 1, 1}, {3, 3, 3, 3, 3, 3, 3, 3, 3}},
        {0, 3, 0, {0, 0, 3, 1, 3, 3, 1, 1, 1}, {3, 3, 4, 3, 3, 3, 3, 3, 3}},
        {20, 3, 0, {0, 0, 3, 1, 3, 3, 1, 1, 1}, {3, 3, 4, 3, 3, 3, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const RoleFocusPair f = RoleFocusOfType(c.type);
        EXPECT_EQ(f.focus, c.focus);
        EXPECT_EQ(f.second, c.second);
        const auto cast = CastMinimums(f);
        const auto head = HeadMinimums(1, f);
        for (int a = 1; a <= 9; ++a) {
            EXPECT_EQ(cast[a], c.cast[a - 1]) << "cast attribute " << a;
            EXPECT_EQ(head[a], c.head[a - 1]) << "head attribute " << a;
        }
    }
    EXPECT_EQ(HeadMinimums(0, {3, 0})[3], 3);
    EXPECT_EQ(HeadMinimums(0, {3, 0})[9], 2);
}

TEST(RivalCastingRules, AgeWindows) {
    struct Case {
        int age, minus, plus, fallbackMinus, fallbackPlus;
    } const cases[] = {
        // target age, main window, fallback window of roles 4-10
        {0, 5, 5, 10, 10}, {4, 5, 5, 5, 3},  {5, 1, 2, 5, 3},    {8, 1, 3, 5, 3},
        {10, 1, 3, 5, 3},  {11, 1, 2, 3, 2}, {14, 1, 2, 3, 3},   {16, 1, 2, 3, 3},
        {17, 1, 3, 3, 2},  {19, 2, 4, 3, 1}, {21, 3, 5, 3, 3},   {23, 3, 5, 4, 5},
        {24, 3, 5, 4, 5},  {25, 5, 5, 4, 5}, {26, 5, 5, 10, 10}, {60, 5, 5, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        EXPECT_EQ(MainAgeWindow(c.age).minus, c.minus);
        EXPECT_EQ(MainAgeWindow(c.age).plus, c.plus);
        EXPECT_EQ(CastFallbackAgeWindow(c.age).minus, c.fallbackMinus);
        EXPECT_EQ(CastFallbackAgeWindow(c.age).plus, c.fallbackPlus);
    }
}

TEST(RivalCastingRules, DirectorAndProducerScanDirections) {
    struct Case {
        int d100;
        int directorFrom, directorTo, producerFrom, producerTo;
    } const cases[] = {
        {9, 2200, 1801, 1201, 1800},
        {10, 1801, 2400, 1600, 1201},
        {50, 1801, 2400, 1600, 1201},
        {51, 2200, 1801, 1201, 1800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d100);
        const IdScan d = DirectorScan(c.d100);
        const IdScan p = ProducerScan(c.d100);
        EXPECT_EQ(d.from, c.directorFrom);
        EXPECT_EQ(d.to, c.directorTo);
        EXPECT_EQ(d.step, c.directorTo > c.directorFrom ? 1 : -1);
        EXPECT_EQ(p.from, c.producerFrom);
        EXPECT_EQ(p.to, c.producerTo);
        EXPECT_EQ(p.step, c.producerTo > c.producerFrom ? 1 : -1);
    }
}

// The talent fixture: nobody is in play until a test puts him there.
class RivalCasting : public ::testing::Test {
  protected:
    static constexpr int kActor = 10;     // rank 300, age 30: the tier-0 lead
    static constexpr int kActress = 610;  // rank 300, age 28
    static constexpr int kDirector = 1900;
    static constexpr int kProducer = 1300;

    void SetUp() override {
        test::OpenRivalGame();
        NewProject();
        Put(kActor, 300, 30);
        Put(kActress, 300, 28);
        Put(kDirector, 1, 50);
        Put(kProducer, 1, 50);
    }

    static void NewProject(int pre = 2, int production = 6, int post = 3) {
        CurProject = ProjectRec();
        CurProject.ProjectIdx = 1;
        CurProject.Genre = 3;
        CurProject.PhaseMonths[1] = pre;
        CurProject.PhaseMonths[2] = production;
        CurProject.PhaseMonths[3] = post;
        Role(1, 1, 30);
        ResetAIScratchRec();
    }
    static void Role(int r, int gender, int age, int type = 3, int nudity = 0) {
        ProjectRec& p = CurProject;
        p.RoleActive[r] = true;
        p.RoleTalentKind[r] = gender;
        p.RoleAge[r] = age;
        p.RoleDesc5[r] = type;
        p.RoleDesc9[r] = nudity;
    }
    static void Put(int id, int rank, int age, int attribute = 50, int small = 0, int nudity = 0) {
        test::PutTalent(id, rank, age, attribute, small, nudity);
    }
    static void Book(int id, int from, int to) { test::BookTalent(id, from, to); }
    // One cast with the star-tier draw, then the director's and the producer's draws.
    static void Cast(int tierD100 = 90, int directorD100 = 60, int producerD100 = 60) {
        ScriptRandomDraws({D100(tierD100), D100(directorD100), D100(producerD100)});
        AIAutoCast();
    }
    // Nobody hired or engaged (between the cases of one test).
    static void FreeEveryone() {
        TalentFlags2 = {};
        TalentStatus.TalentWorking = {};
    }
    static int Hired(int r) { return CurProject.RoleTalentId[r]; }
    static bool Succeeded() { return AIScratch.Success == Flag::True; }
};

TEST_F(RivalCasting, AWholeCastIsWrittenAndItsTalentMarkedHired) {
    Role(2, 2, 28);
    Put(kActor + 1, 310, 30);  // the same rank band, a higher id: not taken
    EventFlag = -1;
    UserChoice = 7;
    Cast();
    ASSERT_TRUE(Succeeded());
    EXPECT_EQ(Hired(1), kActor);
    EXPECT_EQ(Hired(2), kActress);
    EXPECT_EQ(Hired(11), kDirector);
    EXPECT_EQ(Hired(12), kProducer);
    EXPECT_EQ(AIScratch.ProductionStart, 3);
    EXPECT_EQ(AIScratch.ProjectStart, 1);
    EXPECT_EQ(AIScratch.StartMonth, 4);
    EXPECT_EQ(AIScratch.StartYear, 2003);
    // Roles 11 and 12 are not active, so only the cast is marked hired; all four are engaged.
    EXPECT_EQ(TalentStatus.TalentWorking[kActor], Flag::True);
    EXPECT_EQ(TalentStatus.TalentWorking[kActress], Flag::True);
    EXPECT_EQ(TalentStatus.TalentWorking[kDirector], Flag::False);
    for (int id : {kActor, kActress, kDirector, kProducer}) EXPECT_EQ(TalentFlags2[id], Flag::True);
    EXPECT_EQ(TalentFlags2[kActor + 1], Flag::False);
    EXPECT_EQ(AITried[kActor], Flag::False);  // emptied again at the end
    EXPECT_EQ(EventFlag, 0);
    EXPECT_EQ(UserChoice, 0);
    const ProjectRec cast = CurProject;
    ReadProjectRec(1);
    EXPECT_EQ(CurProject.RoleTalentId[2], kActress);
    EXPECT_EQ(CurProject.RoleTalentId[12], kProducer);
    EXPECT_EQ(CurProject.ProjectIdx, cast.ProjectIdx);
}

TEST_F(RivalCasting, TheMonthsTheLeadMustBeFree) {
    struct Case {
        bool deal;
        int leadType, needed;
    } const cases[] = {
        // production deal, role 1's type code, months (phases 2, 6, 3)
        {false, 3, 6},
        {false, 9, 6},
        {false, 10, 1},
        {true, 10, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.deal << " " << c.leadType);
        FreeEveryone();
        NewProject();
        CurProject.ProductionDeal = c.deal;
        CurProject.RoleDesc5[1] = c.leadType;
        Cast();
        EXPECT_TRUE(Succeeded());
        EXPECT_EQ(AIScratch.NeededMonths, c.needed);
    }
}

TEST_F(RivalCasting, TheStarTierChoosesTheLeadsRankWindowAndTheHeadsMinimums) {
    Put(3, 20, 30);   // a star
    Put(5, 100, 30);  // a known name
    struct Case {
        int d100, genre, lead;
        int headMinimum, headFocus;  // the director's column after the cast
    } const cases[] = {
        // d100, genre, lead taken, director minimums (tier + 2, drama tier + 3)
        {90, 3, kActor, 2, 3},
        {70, 3, 5, 3, 4},
        {30, 3, 3, 3, 4},  // tier 2 searches the stars, then counts as tier 1
        {30, 16, kActor, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d100);
        FreeEveryone();
        NewProject();
        CurProject.Genre = c.genre;
        Cast(c.d100);
        ASSERT_TRUE(Succeeded());
        EXPECT_EQ(Hired(1), c.lead);
        const auto& column = Players[kStudio].DeptHeads.HeadAttributeMinimums;
        EXPECT_EQ(column(2, 1), c.headMinimum);
        EXPECT_EQ(column(2, 3), c.headFocus);
        EXPECT_EQ(column(2, 9), c.headMinimum);
    }
}

TEST_F(RivalCasting, AnEmptyRankWindowWidensByTenAPass) {
    Put(1, 100, 30, 0);  // fails the requirements: only a fallback would take him
    Put(20, 250, 30);
    Cast(70);  // tier 1: ranks 36-200, then 26-210, ... 1-250 in pass 6
    EXPECT_EQ(Hired(1), 20);
}

TEST_F(RivalCasting, ALeadWhoGaveNoStartIsNeverTriedAgain) {
    Role(2, 2, 28);
    Book(kActor, 1, 30);  // passes every test, but his months leave the film no start
    Put(20, 400, 30);
    Book(kActress, 3, 8);  // busy in the production months: the availability test fails
    Put(620, 400, 28);
    TalentStatus.TalentActive[kDirector] = false;  // the cast then fails at the director
    Cast();
    EXPECT_FALSE(Succeeded());
    EXPECT_EQ(Hired(1), 20);
    EXPECT_EQ(Hired(2), 620);
    EXPECT_EQ(AITried[kActor], Flag::True);
    EXPECT_EQ(AITried[20], Flag::True);
    EXPECT_EQ(AITried[kActress], Flag::False);
    EXPECT_EQ(AITried[620], Flag::True);
}

// Fault: a retired talent stays in the tables of talent in play, and the computer studios cast
// him again. The record of a talent is looked at before he is taken.
TEST_F(RivalCasting, ARetiredTalentIsNotCast) {
    test::WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb",
                        std::string(2400LL * kTalentRecLen, '\0'));
    OpenTalentFile();
    TalentRec retired;
    retired.Retired = true;
    PutRecord(CurGame.TalentFileNo, kActor, retired);
    Role(2, 2, 28);
    Put(kActor + 1, 310, 30);  // the same rank band, a higher id
    Cast();
    ASSERT_TRUE(Succeeded());
    EXPECT_EQ(Hired(1), kActor + 1);
    EXPECT_EQ(Hired(2), kActress);
    EXPECT_EQ(TalentStatus.TalentWorking[kActor], Flag::False);
}

TEST_F(RivalCasting, ALeadFallbackTakesTheFirstFreeTalentOfTheAgeGiveOrTakeTen) {
    TalentStatus.TalentActive[kActor] = false;
    Put(1, 300, 45, 0);  // outside 20-40
    Put(2, 5, 38, 0);    // any rank, no requirements
    Put(3, 300, 38, 0);
    Cast();
    ASSERT_TRUE(Succeeded());
    EXPECT_EQ(Hired(1), 2);
    EXPECT_EQ(AIScratch.StartFound, Flag::True);
    EXPECT_EQ(AIScratch.CandidateId, 2);
}

TEST_F(RivalCasting, ProjectWithoutAStartFailsRightAfterTheLead) {
    NewProject(1, 20, 8);  // 29 months: no start month at all
    Cast();
    EXPECT_FALSE(Succeeded());
    EXPECT_EQ(Hired(1), kActor);  // found by the fallback, then the cast fails
    EXPECT_EQ(Hired(11), 0);
    EXPECT_EQ(TalentFlags2[kActor], Flag::False);
}

// Fault: a fallback took talent without the schedule test, and the hiring then overwrote
// another film's months.
TEST_F(RivalCasting, FallbacksTakeOnlyTalentFreeForTheFilmsMonths) {
    struct Case {
        const char* name;
        int role, gender, age;
        int busy, free;  // fallback candidates: one booked in the production months, one free
    } const cases[] = {
        {"second lead", 2, 2, 28, 601, 602},
        {"cast role", 4, 1, 0, 30, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreeEveryone();
        NewProject();
        Role(c.role, c.gender, c.age);
        TalentStatus.TalentActive[kActress] = false;
        // Both fail the main search (requirements or rank) and fit the fallback's age.
        Put(c.busy, 50, c.age == 0 ? 8 : c.age, 0);
        Put(c.free, 50, c.age == 0 ? 9 : c.age, 0);
        Book(c.busy, 3, 8);
        Cast();
        ASSERT_TRUE(Succeeded());
        EXPECT_EQ(Hired(c.role), c.free);

        // With nobody free for the film's months the role stays open and the cast fails.
        FreeEveryone();
        NewProject();
        Role(c.role, c.gender, c.age);
        Book(c.free, 1, 30);
        Cast();
        EXPECT_FALSE(Succeeded());
        EXPECT_EQ(Hired(c.role), 0);
    }
}

// Fault: a voice part books the film's first month, and the casting tested the production
// months alone; the hire then took the month another film held.
TEST_F(RivalCasting, NoTalentIsCastWhomAnotherFilmHoldsInAMonthHisRoleBooks) {
    // Phases 2, 6, 3 from this month: the voice part's month is month 1, production 3-8.
    struct Case {
        const char* name;
        int role, gender, age;
        int held, free;  // the first candidate, held in month 1, and the next one
    } const cases[] = {
        {"the lead", 1, 1, 30, kActor, 11},
        {"the second lead", 2, 2, 28, kActress, 611},
        {"a cast role", 4, 1, 40, 30, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreeEveryone();
        NewProject();
        Role(c.role, c.gender, c.age, 10);
        Put(c.held, 300, c.age);
        Put(c.free, 300, c.age);
        ClearWorkBanks();
        Book(c.held, 1, 1);
        Cast();
        ASSERT_TRUE(Succeeded());
        EXPECT_EQ(AIScratch.ProjectStart, 1);
        EXPECT_EQ(Hired(c.role), c.free);
    }
}

// Fault: a lead candidate was tried against the start fitted to the candidate before him, who
// was held in its first month, and passed over though his own start was free.
TEST_F(RivalCasting, ALeadIsTriedFromHisOwnStartNotTheOneBeforeHim) {
    // A voice lead (phases 2, 6, 3): the start is fitted to his production month, his role
    // books the film's first month.
    CurProject.RoleDesc5[1] = 10;
    Put(kActor + 1, 300, 30);
    Put(kActor + 2, 300, 30);
    Book(kActor, 1, 1);      // fitted start 1, held in it
    Book(kActor + 1, 1, 1);  // held in month 1 and 3: fitted start 2, free in it
    Book(kActor + 1, 3, 3);
    Cast();
    ASSERT_TRUE(Succeeded());
    EXPECT_EQ(Hired(1), kActor + 1);
    EXPECT_EQ(AIScratch.ProjectStart, 2);
}

TEST_F(RivalCasting, ALeadWithoutAFittingStartLeavesEveryoneElseUnableToWork) {
    Book(kActor, 1, 30);  // the only actor: the fallback takes him without a start
    for (const bool second : {true, false}) {
        SCOPED_TRACE(second ? "fails at role 2" : "fails at the director");
        FreeEveryone();
        NewProject();
        if (second) Role(2, 2, 28);
        Cast();
        EXPECT_FALSE(Succeeded());
        EXPECT_EQ(Hired(1), kActor);
        EXPECT_EQ(Hired(2), 0);
        EXPECT_EQ(Hired(11), 0);
        EXPECT_EQ(TalentFlags2[kActor], Flag::False);
    }
}

TEST_F(RivalCasting, CastRolesSearchFromTheDifficultysRankFloor) {
    struct Case {
        int difficulty, below, atFloor;
    } const cases[] = {{1, 104, 105}, {5, 84, 85}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        FreeEveryone();
        NewProject();
        CurGame.Difficulty = c.difficulty;
        Role(4, 1, 40);
        Put(40, c.below, 40);
        Put(41, c.atFloor, 40);
        Cast();
        ASSERT_TRUE(Succeeded());
        EXPECT_EQ(Hired(4), 41);
    }
}

TEST_F(RivalCasting, CastRolesMatchSmallRolesNudityAndGender) {
    Role(5, 1, 40);        // a lead-sized role: no small-roles talent
    Role(6, 1, 40, 3, 1);  // a small role with nudity
    Role(7, 3, 40);        // a gender left open searches the actors
    Put(50, 200, 40, 50, 1, 0);
    Put(51, 200, 40, 50, 0, 0);
    Put(52, 200, 40, 50, 1, 1);
    Put(53, 200, 40, 50, 1, 0);
    Cast();
    ASSERT_TRUE(Succeeded());
    EXPECT_EQ(Hired(5), 51);
    EXPECT_EQ(Hired(6), 52);
    EXPECT_EQ(Hired(7), 50);
}

TEST_F(RivalCasting, AnUnfilledCastRoleStopsTheCast) {
    Role(4, 1, 70);  // nobody of that age, not even in the fallback
    Role(5, 2, 28);
    Put(611, 200, 28);
    Cast();
    EXPECT_FALSE(Succeeded());
    EXPECT_EQ(Hired(4), 0);
    EXPECT_EQ(Hired(5), 0);
    EXPECT_EQ(TalentFlags2[611], Flag::False);
    EXPECT_EQ(AITried[611], Flag::False);
}

TEST_F(RivalCasting, DirectorsAndProducersAreScannedInTheDrawnDirection) {
    TalentStatus.TalentActive[kDirector] = false;
    TalentStatus.TalentActive[kProducer] = false;
    struct Case {
        int draw;
        std::initializer_list<int> inPlay;
        int director, producer;  // 0 = the cast fails there
    } const cases[] = {
        {30, {1801, 2200, 2300, 1201, 1600, 1700}, 1801, 1600},
        {60, {1801, 2200, 2300, 1201, 1600, 1700}, 2200, 1201},
        {60, {2300, 1201}, 0, 0},     // 2201-2400 lie beyond a downward scan
        {30, {1801, 1700}, 1801, 0},  // so do 1601-1800 for an upward producer draw
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        FreeEveryone();
        NewProject();
        for (int id = 1201; id <= 2400; ++id) TalentStatus.TalentActive[id] = false;
        for (int id : c.inPlay) Put(id, 1, 50);
        Cast(90, c.draw, c.draw);
        EXPECT_EQ(Succeeded(), c.director != 0 && c.producer != 0);
        EXPECT_EQ(Hired(11), c.director);
        EXPECT_EQ(Hired(12), c.producer);
    }
}

TEST_F(RivalCasting, HeadMinimumsAreLoweredByOneAfterEachEmptyPass) {
    Put(kDirector, 1, 50, 1);  // attributes 1: taken in pass 3 (minimums 0, drama 1)
    Put(kProducer, 1, 50, 0);  // attributes 0: taken in pass 4
    Cast();
    ASSERT_TRUE(Succeeded());
    EXPECT_EQ(Hired(11), kDirector);
    EXPECT_EQ(Hired(12), kProducer);
    const auto& m = Players[kStudio].DeptHeads.HeadAttributeMinimums;
    for (int a = 1; a <= 9; ++a) {
        EXPECT_EQ(m(2, a), a == 3 ? 1 : 0) << a;
        EXPECT_EQ(m(3, a), 0) << a;
    }

    // Tier 1 starts one higher, so attributes 0 need all five passes.
    FreeEveryone();
    NewProject();
    Put(kDirector, 1, 50, 0);
    Cast(70);
    EXPECT_EQ(Hired(11), kDirector);
    EXPECT_EQ(m(2, 3), 0);
}

// Fault: a failed cast kept the engaged marks of the roles it had cast, and with no person
// playing nothing cleared them, so those talent left play for good.
TEST_F(RivalCasting, AFailedCastTakesBackTheMarksItSet) {
    Role(2, 2, 28);
    Role(4, 1, 40);
    Put(30, 200, 40);
    TalentFlags2[99] = true;  // engaged by another film
    TalentStatus.TalentActive[kProducer] = false;
    Cast();
    EXPECT_FALSE(Succeeded());
    EXPECT_EQ(Hired(1), kActor);
    EXPECT_EQ(Hired(2), kActress);
    EXPECT_EQ(Hired(4), 30);
    EXPECT_EQ(Hired(11), kDirector);
    for (int id : {kActor, kActress, 30, kDirector}) {
        EXPECT_EQ(TalentFlags2[id], Flag::False) << id;
        EXPECT_EQ(TalentStatus.TalentWorking[id], Flag::False) << id;
    }
    EXPECT_EQ(TalentFlags2[99], Flag::True);
}

TEST_F(RivalCasting, ACastReadsEachBankOnce) {
    Role(2, 2, 28);
    const long long before = WorkBankReads;
    Cast();
    ASSERT_TRUE(Succeeded());
    EXPECT_EQ(WorkBankReads - before, 4);  // actors, actresses, directors, producers
}

}  // namespace
}  // namespace velmora
