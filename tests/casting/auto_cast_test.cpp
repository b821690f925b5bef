// Automatic casting of a project: the shortlist's order and size, its free auditions and the
// hire of the best result, the limits and caps, the second pass, nudity and small roles, the
// approval holders, the sequel options by rank, the roles nobody qualifies for, a computer
// studio, and a failure part-way through the run.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "casting/auto_cast.h"
#include "casting/casting_screen_fixture.h"
#include "core/dictionary.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/mouse_pointer.h"
#include "schedules/work_schedule.h"
#include "support/test_support.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

constexpr int kStudio = 1;
constexpr int kSlot = test::CastingScreenFixture::kSlot;

// The requirement profile of a candidate: nine attributes, then small roles and nudity (1/0).
using Profile = std::array<int, 11>;
constexpr Profile kPlain = {50, 50, 50, 50, 50, 50, 50, 50, 50, 0, 0};

struct Person {
    int id;
    int rating = 50;
    Profile profile = kPlain;
    long long salary = 2000000;
    int age = 30;
    int points = 2;
    int rank = 100;
};

class AutoCast : public test::CastingScreenFixture {
  protected:
    std::vector<std::string> messages;

    void SetUp() override {
        CastingScreenFixture::SetUp();
        CurGame.HumanFlags[kStudio] = true;
        CurGame.TalentAlwaysYes = true;
        CurGame.GameMonth[2] = 5;  // months played: the trade paper's month index
        CurRole = 1;
        ProjectRec& p = CurProject;
        for (int r = 1; r <= kRoles; ++r) p.RoleActive[r] = r == 1;
        SetMessageResponder([this](const MessageRequest& m) {
            messages.push_back(m.text);
            return int(AnsOk);
        });
    }

    static void Roles(std::initializer_list<int> roles) {
        for (int r = 1; r <= kRoles; ++r) CurProject.RoleActive[r] = false;
        for (const int r : roles) CurProject.RoleActive[r] = true;
    }

    static void Add(const Person& c) {
        TalentStatus.TalentActive[c.id] = true;
        TalentStatus.TalentRating[c.id] = c.rating;
        TalentStatus.TalentPoints[c.id] = c.points;
        TalentMarks.Mark[c.id] = c.age;
        TalentMarks.Salary[c.id] = Money(c.salary);
        TalentMarks.Rank[c.id] = c.rank;
        for (int k = 1; k <= 11; ++k) TalentStatus2.TalentRatings(k, c.id) = c.profile[k - 1];
        TalentRec t;
        t.GameDbIndex = c.id;
        t.Category = c.id <= 600 ? 1 : c.id <= 1200 ? 2 : c.id <= 1800 ? 3 : 4;
        t.Active = true;
        t.FirstName = "Cand";
        t.MiddleName = "";
        t.LastName = "No" + std::to_string(c.id);
        t.TalentRating = c.rating;
        t.AgentRating = 50;
        t.SalaryAsTalent = t.SalaryAsDirector = t.SalaryAsProducer = Money(c.salary);
        t.PointsAsTalent = t.PointsAsDirector = t.PointsAsProducer = c.points;
        t.PerDiemMonthly = Money(1000);
        CurTalentId = c.id;
        CurTalent = t;
        WriteTalentRec();
    }

    // The talent ids in entries 1-15 of role r, in entry order (empty entries left out).
    static std::vector<int> Entries(int r) {
        std::vector<int> ids;
        for (int e = 1; e <= kAuditionEntries; ++e) {
            const int id =
                AuditionResults[kStudio].TalentIds[AuditionResultsRec::Cell(e, r, kSlot)];
            if (id != 0) ids.push_back(id);
        }
        return ids;
    }
    static std::set<int> EntrySet(int r) {
        const std::vector<int> ids = Entries(r);
        return {ids.begin(), ids.end()};
    }
    // The id of the first entry with the best result of role r.
    static int BestAudition(int r) {
        int best = 0, id = 0;
        for (int e = 1; e <= kAuditionEntries; ++e) {
            const int cell = AuditionResultsRec::Cell(e, r, kSlot);
            if (AuditionResults[kStudio].Ratings[cell] > best) {
                best = AuditionResults[kStudio].Ratings[cell];
                id = AuditionResults[kStudio].TalentIds[cell];
            }
        }
        return id;
    }
    static int Used(int r) { return Players[kStudio].CastingCounts(kSlot, r); }

    static ProjectRec OnDisk() {
        ProjectRec p;
        GetRecord(CurGame.ProjectFileNo, kSlot, p);
        return p;
    }

    // Months of talent id booked on the schedule bank.
    static int BookedMonths(int id) {
        std::int16_t k = static_cast<std::int16_t>(id);
        ToBankIndex(k);
        const WorkBankArrays& b = WorkBanks[WorkBankOf(id)];
        int n = 0;
        for (int m = 1; m <= kWorkMonths; ++m) n += b.WorkStudio(k, m) != 0;
        return n;
    }

    static std::string Uncast(int r) {
        const std::string label = r == 11   ? GetDictText(862)
                                  : r == 12 ? GetDictText(861)
                                            : GetDictText(378) + " " + std::to_string(r);
        return label + " " + GetDictText(2066);
    }
};

TEST_F(AutoCast, TheShortlistRanksByScoreLowerIdFirstAuditionsFreeAndHiresTheBestResult) {
    // Score = rating + drama (the role's genre 0 reads as drama alone).
    Profile drama20 = kPlain, drama10 = kPlain, drama0 = kPlain;
    drama20[2] = 20;
    drama10[2] = 10;
    drama0[2] = 0;
    Add({5, 60, drama10});  // 70
    Add({3, 50, drama20});  // 70: ties with 5 and stands above him
    Add({4, 80, drama10});  // 90
    Add({7, 10, drama0});   // 10
    Add({8, 0, drama0});    // 0 never enters the list
    CurGame.OptValue60 = 3;
    Players[kStudio].TalentsDiscovered = 0;
    CurTalentId = 2;

    TalentAutoCast();

    EXPECT_EQ(Entries(1), (std::vector<int>{4, 3, 5, 7}));
    EXPECT_EQ(Used(1), 4);
    EXPECT_EQ(Players[kStudio].TalentsDiscovered, 0);  // the auditions were free
    const int winner = BestAudition(1);
    const ProjectRec& p = CurProject;
    EXPECT_EQ(p.RoleTalentId[1], winner);
    EXPECT_EQ(p.RoleHiredId[1], winner);
    EXPECT_EQ(p.RoleAutoCast[1], -1);
    EXPECT_EQ(p.RoleAutoCastMark[1], 0);
    EXPECT_EQ(p.AutoCastDone, Flag::True);
    EXPECT_EQ(ItemText(p.RoleTalentName[1]), "Cand No" + std::to_string(winner));
    EXPECT_EQ(p.RolePerDiem[1], Money(1000));
    EXPECT_EQ(TalentStatus.TalentWorking[winner], Flag::True);
    EXPECT_EQ(TalentFlags2[winner], Flag::True);
    EXPECT_GT(BookedMonths(winner), 0);
    EXPECT_EQ(OnDisk().RoleTalentId[1], winner);
    EXPECT_TRUE(messages.empty());
    // Input back, the marker registers cleared, the casting screen drawn again.
    EXPECT_TRUE(CurGame.MenuBarReady.isSet());
    EXPECT_TRUE(CurGame.ScreenReady.isSet());
    EXPECT_TRUE(CurGame.ListReady.isSet());
    EXPECT_EQ(MousePointer(), PointerShape::Arrow);
    EXPECT_EQ(ScratchInt, 0);
    EXPECT_EQ(ScratchCyB, Money(0));
    EXPECT_EQ(InNegotiation[1], 0);
    EXPECT_EQ(CurTalentId, winner);  // role 1 is shown again, with its new talent
    EXPECT_EQ(Cap(63), "Auto-Cast");
}

TEST_F(AutoCast, TheShortlistHoldsOnlyTheAuditionsLeftForTheRole) {
    for (int e = 1; e <= 5; ++e)
        AuditionResults[kStudio].TalentIds[AuditionResultsRec::Cell(e, 1, kSlot)] = 500 + e;
    Players[kStudio].CastingCounts(kSlot, 1) = 5;
    for (int id = 10; id < 30; ++id) Add({id, id});  // the higher id, the higher score

    TalentAutoCast();

    EXPECT_EQ(Used(1), 15);
    const std::vector<int> ids = Entries(1);
    ASSERT_EQ(ids.size(), 15u);
    EXPECT_EQ(std::vector<int>(ids.begin() + 5, ids.end()),
              (std::vector<int>{29, 28, 27, 26, 25, 24, 23, 22, 21, 20}));
}

TEST_F(AutoCast, ARoleNobodyQualifiesForIsReportedFlaggedAndStartedAfresh) {
    struct Case {
        const char* what;
        int used;     // auditions held for role 1 before the run
        int rating;   // the one candidate's score is rating + 50
        bool active;  // the candidate is in the game
    } cases[] = {
        {"every audition used", 15, 50, true},
        {"a score of 0", 0, -50, true},
        {"nobody in the game", 0, 50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        AuditionResults[kStudio] = {};
        AuditionList[kStudio] = {};
        CurProject.RoleAutoCastMark[1] = 0;
        CurProject.RoleAutoCast[1] = -1;
        Players[kStudio].TalentLists[1].ListC[17] = 1;
        for (int e = 1; e <= c.used; ++e) {
            const int cell = AuditionResultsRec::Cell(e, 1, kSlot);
            AuditionResults[kStudio].TalentIds[cell] = 700;
            AuditionResults[kStudio].Ratings[cell] = 40;
            AuditionList[kStudio].TalentIds[cell] = 700;
        }
        Players[kStudio].CastingCounts(kSlot, 1) = c.used;
        Profile profile = kPlain;
        profile[2] = c.rating < 0 ? 0 : 50;
        Add({9, c.rating < 0 ? 0 : c.rating, profile});
        TalentStatus.TalentActive[9] = c.active;

        TalentAutoCast();

        EXPECT_EQ(messages, std::vector<std::string>{Uncast(1)});
        EXPECT_EQ(CurProject.RoleTalentId[1], 0);
        EXPECT_EQ(CurProject.RoleAutoCastMark[1], -1);
        EXPECT_EQ(CurProject.RoleAutoCast[1], 0);
        // Started afresh: no count and no entry left for later auditions to write over.
        EXPECT_EQ(Used(1), 0);
        EXPECT_TRUE(Entries(1).empty());
        EXPECT_EQ(AuditionList[kStudio].TalentIds[AuditionResultsRec::Cell(1, 1, kSlot)], 0);
        EXPECT_EQ(AuditionResults[kStudio].Ratings[AuditionResultsRec::Cell(1, 1, kSlot)], 0);
        EXPECT_EQ(Players[kStudio].TalentLists[1].ListC[17], 0);
        EXPECT_EQ(ScratchCyB, Money(0));  // the next audition of the player counts again
    }
}

// Regression: a market screenplay whose love interest is 7 years old, cast by Auto-Cast, showed
// one error box for each role nobody qualified for. One message names them all, once every role
// has been tried, and each is flagged as before.
TEST_F(AutoCast, TheRolesNobodyQualifiesForAreNamedInOneMessage) {
    Roles({1, 2, 5, 7, 11});
    ProjectRec& p = CurProject;
    p.RoleAge[1] = 30;
    p.RoleTalentKind[2] = 2;
    p.RoleAge[2] = 7;  // the love interest
    p.RoleTalentKind[5] = 2;
    p.RoleAge[5] = 30;
    p.RoleTalentKind[7] = 1;
    p.RoleAge[7] = 70;
    Add({10});   // an actor of 30
    Add({620});  // an actress of 30; no director in the game

    TalentAutoCast();

    EXPECT_EQ(p.RoleTalentId[1], 10);
    EXPECT_EQ(p.RoleTalentId[5], 620);
    const std::string role = GetDictText(378);
    EXPECT_EQ(messages, std::vector<std::string>{role + " 2, " + role + " 7 and " +
                                                 GetDictText(862) + " " + GetDictText(2066)});
    for (const int r : {2, 7, 11}) {
        EXPECT_EQ(p.RoleTalentId[r], 0) << r;
        EXPECT_EQ(p.RoleAutoCastMark[r], -1) << r;
        EXPECT_EQ(p.RoleAutoCast[r], 0) << r;
    }
    EXPECT_EQ(p.RoleAutoCastMark[5], 0);
}

TEST_F(AutoCast, TheSecondPassLowersEveryMinimumByTenAndThereIsNoThird) {
    Roles({1, 2});
    CurProject.RoleTalentKind[2] = 2;
    for (int a = 1; a <= 9; ++a) Players[kStudio].DeptHeads.HeadAttributeMinimums(1, a) = 70;
    Profile at60 = kPlain, at59 = kPlain;
    for (int a = 0; a < 9; ++a) {
        at60[a] = 60;
        at59[a] = 59;
    }
    Add({11, 50, at60});   // role 1: met on the second pass
    Add({611, 50, at59});  // role 2: met on neither

    TalentAutoCast();

    EXPECT_EQ(CurProject.RoleTalentId[1], 11);
    EXPECT_EQ(CurProject.RoleTalentId[2], 0);
    EXPECT_EQ(messages, std::vector<std::string>{Uncast(2)});
}

TEST_F(AutoCast, TheStudiosSalaryAndPointsLimits) {
    Roles({1, 4});
    CurProject.RoleTalentKind[4] = 2;
    DeptHeadSettings& heads = Players[kStudio].DeptHeads;
    heads.HeadMode[1] = 1;
    heads.HeadAmountA[1] = Money(1000000);
    heads.HeadAmountB[1] = Money(3000000);
    heads.HeadByteA[1] = 1;
    heads.HeadByteB[1] = 5;
    // Role 1 keeps 1,000,000 to 2,999,999 and points 1-5; role 4 has no minimum salary.
    const struct {
        int id;
        long long salary;
        int points;
    } people[] = {{10, 1000000, 2}, {11, 999999, 2},  {12, 3000000, 2}, {13, 2999999, 5},
                  {14, 2000000, 6}, {15, 2000000, 0}, {610, 500000, 2}, {611, 3000000, 2}};
    for (const auto& c : people) Add({c.id, 50, kPlain, c.salary, 30, c.points});

    TalentAutoCast();

    EXPECT_EQ(EntrySet(1), (std::set<int>{10, 13}));
    EXPECT_EQ(EntrySet(4), (std::set<int>{610}));
}

TEST_F(AutoCast, LowerRolesAreCappedTheDirectorAndProducerToo) {
    Roles({4, 7, 11, 12});
    CurProject.RoleTalentKind[4] = 2;
    // Under 5,000,000 above role 3, under 1,000,000 above role 6 (whose talent take small
    // roles).
    Profile small = kPlain;
    small[9] = 1;
    for (const auto& [id, salary] :
         std::initializer_list<std::pair<int, long long>>{{610, 5000000},
                                                          {611, 4999999},
                                                          {70, 1000000},
                                                          {71, 999999},
                                                          {1810, 1000000},
                                                          {1811, 999999},
                                                          {1210, 1000000},
                                                          {1211, 999999}})
        Add({id, 50, id < 600 ? small : kPlain, salary});

    TalentAutoCast();

    EXPECT_EQ(EntrySet(4), (std::set<int>{611}));
    EXPECT_EQ(EntrySet(7), (std::set<int>{71}));
    EXPECT_EQ(EntrySet(11), (std::set<int>{1811}));
    EXPECT_EQ(EntrySet(12), (std::set<int>{1211}));
}

TEST_F(AutoCast, NudityAndSmallRolesMatchTheRole) {
    Roles({1, 6});
    CurProject.RoleDesc9[1] = 3;  // role 1 has nude scenes
    CurProject.RoleTalentKind[6] = 2;
    const auto with = [](int small, int nudity) {
        Profile p = kPlain;
        p[9] = small;
        p[10] = nudity;
        return p;
    };
    Add({30, 50, with(0, 1)});
    Add({31, 50, with(0, 0)});
    Add({32, 50, with(1, 1)});
    Add({630, 50, with(1, 0)});
    Add({631, 50, with(0, 0)});
    Add({632, 50, with(1, 1)});

    TalentAutoCast();

    EXPECT_EQ(EntrySet(1), (std::set<int>{30}));
    EXPECT_EQ(EntrySet(6), (std::set<int>{630}));
}

// Fault: a retired talent stays in the tables of talent in play and was auditioned and hired
// again; his record now keeps him off the shortlist.
TEST_F(AutoCast, ARetiredTalentIsNotShortlisted) {
    Roles({1});
    Add({30, 50, kPlain});
    Add({31, 50, kPlain});
    CurTalentId = 30;
    ReadTalentRec();
    CurTalent.Retired = true;
    WriteTalentRec();

    TalentAutoCast();

    EXPECT_EQ(EntrySet(1), (std::set<int>{31}));
    EXPECT_EQ(CurProject.RoleTalentId[1], 31);
}

TEST_F(AutoCast, TheAgeWindowOfTheStudioAndOfYoungRoles) {
    Roles({1, 2});
    CurProject.RoleTalentKind[2] = 2;
    CurProject.RoleAge[1] = 30;
    CurProject.RoleAge[2] = 12;  // minus 1, plus 2
    Players[kStudio].DeptHeads.HeadByteC = 4;
    Players[kStudio].DeptHeads.HeadByteD = 2;
    for (const int age : {27, 28, 34, 35}) Add({age, 50, kPlain, 2000000, age});
    for (const int age : {10, 11, 14, 15}) Add({600 + age, 50, kPlain, 2000000, age});

    TalentAutoCast();

    EXPECT_EQ(EntrySet(1), (std::set<int>{28, 34}));
    EXPECT_EQ(EntrySet(2), (std::set<int>{611, 614}));
}

TEST_F(AutoCast, TalentRankedBelowTheFirst24TakeTheStudiosSequelOptions) {
    Roles({1, 2});
    DeptHeadSettings& heads = Players[kStudio].DeptHeads;
    heads.HeadFlagB[1] = true;
    heads.HeadAmountC[1] = Money(7000000);
    heads.HeadAmountD[1] = Money(2500000);
    heads.HeadByteG[1] = 3;
    CurProject.RoleTalentKind[2] = 2;
    Add({40, 50, kPlain, 2000000, 30, 2, 24});
    Add({641, 40, kPlain, 2000000, 30, 2, 25});

    TalentAutoCast();

    const ProjectRec& p = CurProject;
    ASSERT_EQ(p.RoleTalentId[1], 40);
    ASSERT_EQ(p.RoleTalentId[2], 641);
    EXPECT_EQ(p.RoleSequelContract[2], Flag::True);
    EXPECT_EQ(p.RoleSequelAmount1[2], Money(7000000));
    EXPECT_EQ(p.RoleSequelAmount2[2], Money(2500000));
    EXPECT_EQ(p.RoleSequelByte[2], 3);
    // The 24th keeps what his agent asks.
    EXPECT_NE(p.RoleSequelAmount1[1], Money(7000000));
    EXPECT_NE(p.RoleSequelAmount2[1], Money(2500000));
}

// The holder of casting approval in role 1 (sex appeal 95, screen presence 20, work ethic 60)
// and of director approval; role 2's minimums 5-7 become 80, 40 and 60, the director's 66.
class AutoCastApproval : public AutoCast, public ::testing::WithParamInterface<int> {};

TEST_P(AutoCastApproval, HoldersRaiseTheMinimumsOfLiveActionProjectsOnly) {
    const bool live = GetParam() == 1;
    Roles({1, 2, 11});
    ProjectRec& p = CurProject;
    p.StoryType = GetParam();
    Attach(1, 1, 5000000);
    p.RoleCastingApproval[1] = true;
    p.RoleDirectorApproval[1] = true;
    p.RoleTalentSnapshot[5][1] = 95;
    p.RoleTalentSnapshot[6][1] = 20;
    p.RoleTalentSnapshot[7][1] = 60;
    const auto with = [](int a5, int a6, int a7) {
        Profile q = kPlain;
        q[4] = a5;
        q[5] = a6;
        q[6] = a7;
        return q;
    };
    Add({51, 50, with(80, 40, 60)});
    Add({52, 50, with(79, 40, 60)});
    Add({53, 50, with(80, 39, 60)});
    Add({1851, 50, with(66, 66, 66), 500000});  // a director is paid under 1,000,000
    Add({1852, 50, with(66, 65, 66), 500000});

    TalentAutoCast();

    const std::set<int> role2 = live ? std::set<int>{51} : std::set<int>{51, 52, 53};
    const std::set<int> director = live ? std::set<int>{1851} : std::set<int>{1851, 1852};
    EXPECT_EQ(EntrySet(2), role2);
    EXPECT_EQ(EntrySet(11), director);
}

INSTANTIATE_TEST_SUITE_P(StoryTypes, AutoCastApproval, ::testing::Values(1, 2));

TEST_F(AutoCast, AComputerStudioAuditionsNobodyAndIsToldNothing) {
    CurGame.HumanFlags[kStudio] = false;
    Add({10});
    CurTalentId = 2;

    TalentAutoCast();

    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Used(1), 0);
    EXPECT_EQ(CurProject.RoleTalentId[1], 0);
    EXPECT_EQ(CurProject.RoleAutoCastMark[1], 0);
    EXPECT_EQ(OnDisk().AutoCastDone, Flag::True);  // written all the same
}

TEST_F(AutoCast, AProjectWithEveryRoleHiredIsOnlyWrittenAndRedrawn) {
    Roles({1});
    Attach(1, 1, 5000000);
    Add({10});
    TalentAutoCast();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Used(1), 0);
    EXPECT_EQ(OnDisk().AutoCastDone, Flag::True);
    EXPECT_EQ(Cap(63), "Auto-Cast");
}

// A failure after a hire left the talent booked on a project whose record never held him.
TEST_F(AutoCast, AFailureMidRunKeepsEveryHireWrittenWithItsProject) {
    Roles({1, 2});
    CurProject.RoleTalentKind[2] = 2;
    Add({60});
    const std::string uncast = Uncast(2);
    std::vector<MessageRequest> shown;
    SetMessageResponder([&](const MessageRequest& m) -> int {
        shown.push_back(m);
        if (m.text == uncast) RaiseError(ErrSubscriptOutOfRange);
        return AnsOk;
    });

    TalentAutoCast();

    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, "Could not complete Talent Automatic Casting.");
    EXPECT_EQ(shown[1].title, "Casting Error  " + AppTitle);
    EXPECT_EQ(shown[1].icon(), MbInformation);
    EXPECT_GT(BookedMonths(60), 0);
    EXPECT_EQ(OnDisk().RoleTalentId[1], 60);
    EXPECT_TRUE(CurGame.MenuBarReady.isSet());
    EXPECT_EQ(MousePointer(), PointerShape::Arrow);
    EXPECT_EQ(ScratchInt, 0);
}

}  // namespace
}  // namespace velmora
