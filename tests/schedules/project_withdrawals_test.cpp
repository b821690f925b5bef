// Talent leaving a project: schedule-conflict withdrawals, the release at each phase end,
// firing and the walk-off with its partners.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/money_text.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "events/news_file.h"
#include "finance/ledger.h"
#include "platform/random.h"
#include "schedules/project_withdrawals.h"
#include "schedules/schedule_window.h"
#include "schedules/talent_firing.h"
#include "schedules/work_schedule.h"
#include "turn/deal_world.h"
#include "turn/turn_fixture.h"

namespace velmora {
namespace {

using test::kDealStudio;

constexpr int kSlot = 4;
constexpr int kBusy = 21;    // booked by another studio for every month
constexpr int kFree = 1810;  // a director with free months
constexpr int kPartner = 2;

class Leaving : public ::testing::Test {
  protected:
    void SetUp() override {
        test::OpenDealWorld();
        ResetAgenda();
        ClearWorkBanks();
        LedgerPostingRecorder = [this](int category, int studio, Money amount) {
            postings.emplace_back(category, studio, amount);
        };
        test::PutTalent(kBusy, "Kit", "Marlow");
        test::PutTalent(kFree, "Rae", "Dunn");
        for (int m = 1; m <= 30; ++m) test::BookMonth(kBusy, m, 5, 9);
        Players[kPartner].StudioName = "Coastline Films";
        CurPlayer = kDealStudio;
        PutProject();
    }
    void TearDown() override { LedgerPostingRecorder = nullptr; }

    // The project of every test: the actor on pay-or-play, the director not.
    static void PutProject() {
        CurProject = ProjectRec();
        ProjectRec& p = CurProject;
        p.ProjectIdx = kSlot;
        p.Title = "Night Ferry";
        p.ScriptDone = true;
        p.Greenlight = true;
        for (int i = 1; i <= 3; ++i) p.PhaseMonths[i] = 2;
        p.PhaseStartMonth[1] = test::kNewsMonth + 1;
        p.PhaseStartYear[1] = test::kNewsYear;
        Role(1, kBusy, "Kit Marlow", Money(2000000), true);
        Role(11, kFree, "Rae Dunn", Money(3000000), false);
        p.TalentHiredFlag = true;
        p.HireStep = 2;
    }

    // Role r alone is hired: every other role of the project is empty.
    static void OnlyRole(int r, int id, Money salary, bool payOrPlay) {
        for (int k = 1; k <= 12; ++k) {
            CurProject.RoleTalentId[k] = 0;
            CurProject.RoleHiredId[k] = 0;
        }
        Role(r, id, "Kit Marlow", salary, payOrPlay);
    }
    static void MonthlyPass(int screen) {
        CurScreen = static_cast<std::int16_t>(screen);
        ScheduleTestOnly = 0;
        ScheduleStudio = kDealStudio;
        ScheduleProject = kSlot;
        ListScheduleConflictWithdrawals();
    }
    static void Role(int r, int id, const std::string& name, Money salary, bool payOrPlay) {
        ProjectRec& p = CurProject;
        p.RoleTalentId[r] = static_cast<std::int16_t>(id);
        p.RoleHiredId[r] = static_cast<std::int16_t>(id);
        p.RoleTalentName[r] = name;
        p.RoleSalary[r] = salary;
        p.RolePayOrPlay[r] = payOrPlay;
        TalentStatus.TalentWorking[id] = true;
    }

    std::vector<std::tuple<int, int, Money>> postings;
};

TEST_F(Leaving, TheMonthlyPassWithdrawsTheTalentWhoCannotKeepTheMonths) {
    CurScreen = -1;
    ScheduleTestOnly = 0;
    ScheduleStudio = kDealStudio;
    ScheduleProject = kSlot;
    CurTalentId = 7;
    ListScheduleConflictWithdrawals();
    const ProjectRec p = test::ProjectOnDisk(kDealStudio, kSlot);
    EXPECT_EQ(p.RoleTalentId[1], 0);
    EXPECT_EQ(p.RoleHiredId[1], 0);
    EXPECT_EQ(p.RolePayOrPlay[1].get(), -1);  // the cleared terms are pay-or-play again
    EXPECT_EQ(p.RoleTalentId[11], kFree);
    EXPECT_EQ(p.HireCodes[1], 3);
    EXPECT_EQ(p.HireAmounts[1], Money(2000000));
    EXPECT_EQ(
        postings,
        (std::vector<std::tuple<int, int, Money>>{{Ledger::CastPay, kDealStudio, Money(2000000)}}));
    EXPECT_EQ(test::AgendaKinds(), std::vector<int>{411});
    EXPECT_EQ(WorkText, "\r\nKit Marlow");
    EXPECT_EQ(ScratchCyB, Money(2000000));
    EXPECT_EQ(test::ItemOnDisk(NewsFile::Headlines, 1).NewsType, 75);
    const int cell = AuditionResultsRec::Cell(15, 1, kSlot);
    EXPECT_EQ(AuditionResults[kDealStudio].Marks[cell], 128);
    EXPECT_EQ(AuditionResults[kDealStudio].TalentIds[cell], kBusy);
    EXPECT_EQ(CurTalentId, 7);
}

TEST_F(Leaving, ThePreviewOnlyLists) {
    CurScreen = 117;
    ScheduleTestOnly = -1;
    ScheduleStudio = kDealStudio;
    ScheduleProject = kSlot;
    WorkText.clear();
    ListScheduleConflictWithdrawals();
    EXPECT_EQ(WorkText, "\r\nKit Marlow");
    EXPECT_EQ(EventFlag, -1);
    EXPECT_EQ(ScratchCyB, Money(2000000));
    EXPECT_TRUE(postings.empty());
    EXPECT_EQ(CurProject.RoleTalentId[1], kBusy);
    EXPECT_EQ(test::ProjectOnDisk(kDealStudio, kSlot).ProjectIdx, 0);
}

TEST_F(Leaving, AWalkOffPaysTheTalentAndAPartnerPullsOut) {
    ProjectRec& p = CurProject;
    p.DomesticPartner = kPartner;
    p.DomesticPartnerAmount = Money(9000000);
    p.BidAmount[kPartner] = Money(9000000);
    p.MarketBid1 = Money(8000000);
    p.BidFlag1 = true;
    p.BidFlag3 = true;
    p.ForeignPartner = kDealStudio;  // the studio itself: left alone
    Players[kDealStudio].BreachCount = 10;
    TalentWalksOffProject(kSlot, kDealStudio);
    EXPECT_EQ(p.Status, 110);
    EXPECT_EQ(p.TalentHiredFlag.get(), 0);
    EXPECT_EQ(p.HireStep, 0);
    EXPECT_EQ(p.RoleTalentId[1], 0);  // the role tables are cleared
    EXPECT_EQ(Players[kDealStudio].BreachCount, 13);
    EXPECT_EQ(TalentStatus.TalentWorking[kFree].get(), 0);
    // Both roles are paid (their terms became pay-or-play), then the partner's refund.
    EXPECT_EQ(postings, (std::vector<std::tuple<int, int, Money>>{
                            {Ledger::CastPay, kDealStudio, Money(2000000)},
                            {Ledger::DirectorPay, kDealStudio, Money(3000000)},
                            {Ledger::DomesticPartnerRefund, kDealStudio, Money(9000000)}}));
    EXPECT_EQ(test::AgendaKinds(), (std::vector<int>{413, 422}));
    EXPECT_EQ(p.DomesticPartner, 0);
    EXPECT_EQ(p.DomesticPartnerAmount, Money());
    EXPECT_EQ(p.BidAmount[kPartner], Money());
    EXPECT_EQ(p.BidFlag1.get(), 0);
    EXPECT_EQ(p.ForeignPartner, kDealStudio);
    const NewsRec news = test::ItemOnDisk(NewsFile::Headlines, 1);
    EXPECT_EQ(news.NewsType, 78);
    EXPECT_EQ(news.Line4.trimmed(), "Coastline Films Walks, Too");
    EXPECT_EQ(test::ProjectOnDisk(kDealStudio, kSlot).DomesticPartner, 0);
}

TEST_F(Leaving, APaidOutRoleGoesToItsLedgerCategoryAndHireKind) {
    const struct {
        int role, category, kind;
    } cases[] = {
        {1, Ledger::CastPay, 3}, {11, Ledger::DirectorPay, 2}, {12, Ledger::ProducerPay, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role);
        postings.clear();
        CurProject.HireCodes[1] = 0;
        OnlyRole(c.role, kBusy, Money(2000000), true);
        MonthlyPass(-1);
        EXPECT_EQ(
            postings,
            (std::vector<std::tuple<int, int, Money>>{{c.category, kDealStudio, Money(2000000)}}));
        EXPECT_EQ(CurProject.HireCodes[1], c.kind);
        EXPECT_EQ(test::ProjectOnDisk(kDealStudio, kSlot).RoleTalentId[c.role], 0);
    }
}

TEST_F(Leaving, AFullHireTableSkipsOnlyTheEntry) {
    ProjectRec& p = CurProject;
    for (int k = 1; k <= 60; ++k) p.HireCodes[k] = 3;
    p.HireTableTotal = Money(7);
    MonthlyPass(-1);
    EXPECT_EQ(postings.size(), 1u);
    EXPECT_EQ(test::ProjectOnDisk(kDealStudio, kSlot).HireTableTotal, Money(7));
}

// The agenda message and the list come only while the turn engine works with no screen up.
TEST_F(Leaving, OnlyThePassWithNoScreenListsAndPostsTheAgendaItem) {
    MonthlyPass(3);
    EXPECT_EQ(CurProject.RoleTalentId[1], 0);  // he withdraws all the same
    EXPECT_TRUE(test::AgendaKinds().empty());
    EXPECT_EQ(test::ItemOnDisk(NewsFile::Headlines, 1).Line4.trimmed(),
              "Withdraws Due To Schedule Conflict");
    // Nobody collides: the project is written, with no news and no message.
    OnlyRole(11, kFree, Money(3000000), false);
    MonthlyPass(-1);
    EXPECT_TRUE(test::AgendaKinds().empty());
    EXPECT_EQ(test::NewsFileLength(NewsFile::Headlines), kNewsRecLen);
    EXPECT_EQ(test::ProjectOnDisk(kDealStudio, kSlot).RoleTalentId[11], kFree);
}

TEST_F(Leaving, ThePreviewMarksTheDirectorAndTotalsThePayOrPlaySalaries) {
    test::BookMonth(kFree, 3, 6, 2);  // inside the window the director needs
    CurProject.RolePayOrPlay[11] = true;
    CurScreen = 117;
    ScheduleTestOnly = -1;
    ScheduleStudio = kDealStudio;
    ScheduleProject = kSlot;
    WorkText.clear();
    ListScheduleConflictWithdrawals();
    EXPECT_EQ(WorkText, "\r\nKit Marlow\r\n(D) Rae Dunn");
    EXPECT_EQ(ScratchCyB, Money(5000000));
    EXPECT_TRUE(postings.empty());
    EXPECT_EQ(CurProject.RoleTalentId[11], kFree);
}

// Fault: the pass moved a lead who also directs or produces by his acting months only; when
// another film held a month of the new pre-production, his director's role went and the lead
// stayed with no month booked, so another film could hire him over this one's shoot.
TEST_F(Leaving, ALeadWhoAlsoDirectsMovesOrLeavesWithHisWholeBooking) {
    // The film's new window: pre-production 2-3, acting 4-5, post-production 6-7.
    const struct {
        const char* what;
        int other;  // a month another film holds, 0 none
        bool stays;
    } cases[] = {
        {"the new window free", 0, true},
        {"a new pre-production month held", 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearWorkBanks();
        PutProject();
        OnlyRole(1, kFree, Money(1000000), false);
        Role(11, kFree, "Rae Dunn", Money(1000000), false);
        CurProject.RoleKind[1] = 3;
        CurProject.RoleWillDirect[1] = true;
        for (int m = 5; m <= 10; ++m) test::BookMonth(kFree, m, kDealStudio, kSlot);  // old dates
        if (c.other != 0) test::BookMonth(kFree, c.other, 6, 2);
        MonthlyPass(-1);
        const ProjectRec disk = test::ProjectOnDisk(kDealStudio, kSlot);
        EXPECT_EQ(disk.RoleTalentId[1], c.stays ? kFree : 0);
        EXPECT_EQ(disk.RoleTalentId[11], c.stays ? kFree : 0);
        std::int16_t k = kFree;
        ToBankIndex(k);
        const WorkBankArrays& bank = WorkBanks[WorkBankOf(kFree)];
        std::string months;
        for (int m = 1; m <= 10; ++m)
            months += bank.WorkStudio(k, m) == kDealStudio && bank.WorkProject(k, m) == kSlot
                          ? 'X'
                          : '.';
        EXPECT_EQ(months, c.stays ? ".XXXXXX..." : "..........");
    }
}

// The release at the end of each phase, by the flags the monthly check has set.
TEST_F(Leaving, EachPhaseEndReleasesItsTalent) {
    constexpr int kVoice = 30, kActor = 31, kDirector = 1830, kProducer = 1230;
    const struct {
        const char* phase;
        bool production, post, ready;
        int group;
        std::vector<int> released, kept;
    } cases[] = {
        {"pre-production", true, false, false, 0, {kVoice}, {kActor, kDirector, kProducer}},
        {"production", true, true, false, 0, {kVoice, kActor}, {kDirector, kProducer}},
        {"post-production", true, true, true, 1, {kDirector, kProducer}, {kVoice, kActor}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        ClearWorkBanks();
        ProjectRec& p = CurProject;
        for (int k = 1; k <= 12; ++k) p.RoleTalentId[k] = 0;
        const int ids[] = {kVoice, kActor, kDirector, kProducer};
        for (int id : ids) {
            test::PutTalent(id, "T", std::to_string(id));
            CurTalent.HireMark = true;
            WriteTalentRec();
            for (int m = 1; m <= 8; ++m) test::BookMonth(id, m, kDealStudio, kSlot);
        }
        Role(1, kVoice, "Voice", Money(), false);
        p.RoleDesc5[1] = 10;
        Role(2, kActor, "Actor", Money(), false);
        Role(3, kDirector, "Director", Money(), false);  // a voice part the director plays
        p.RoleDesc5[3] = 10;
        Role(4, kProducer, "Producer", Money(), false);  // a part the producer plays
        Role(11, kDirector, "Director", Money(), false);
        Role(12, kProducer, "Producer", Money(), false);
        p.ProductionStarted = c.production;
        p.PostProductionStarted = c.post;
        p.ReadyForRelease = c.ready;
        const int cell = AuditionResultsRec::Cell(3, 2, kSlot);
        AuditionResults[kDealStudio].TalentIds[cell] = 99;
        Players[kDealStudio].CastingCounts(kSlot, 2) = 4;
        ReleaseProjectTalent(c.group);
        for (int id : c.released) {
            SCOPED_TRACE(id);
            EXPECT_EQ(TalentStatus.TalentWorking[id].get(), 0);
            EXPECT_EQ(test::TalentOnDisk(id).HireMark.get(), 0);
            for (int m = 1; m <= 8; ++m) EXPECT_FALSE(test::MonthBooked(id, m));
        }
        for (int id : c.kept) {
            SCOPED_TRACE(id);
            EXPECT_EQ(TalentStatus.TalentWorking[id].get(), -1);
            EXPECT_TRUE(test::MonthBooked(id, 1));
        }
        EXPECT_EQ(p.RoleTalentId[1], kVoice);  // the film keeps its cast
        // Audition data goes once post-production has started; the counts always.
        EXPECT_EQ(AuditionResults[kDealStudio].TalentIds[cell], c.post && c.group == 0 ? 0 : 99);
        EXPECT_EQ(Players[kDealStudio].CastingCounts(kSlot, 2), c.group == 0 ? 0 : 4);
    }
}

TEST_F(Leaving, FiringPaysOutAPayOrPlayContractOrGoesAtNoCost) {
    const struct {
        int role, id;
        bool payOrPlay;
        const char* job;
        const char* line5;
        std::vector<std::tuple<int, int, Money>> postings;
        int kind;
    } cases[] = {
        {1, kBusy, false, "Actor", "Studio Says Bye-Bye At No Cost", {}, 0},
        {11,
         kFree,
         true,
         "Director",
         "Pay Or Play $3,000,000",
         {{Ledger::DirectorPay, kDealStudio, Money(3000000)}},
         2},
    };
    int item = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role);
        postings.clear();
        ProjectRec& p = CurProject;
        p.HireCodes[1] = 0;
        p.ProductionBudget = Money(10000000);
        p.RolePayOrPlay[c.role] = c.payOrPlay;
        p.RolePoints[c.role] = 5;
        p.RoleSalary[c.role] = Money(c.role == 11 ? 3000000 : 2000000);
        for (int m = 1; m <= 3; ++m) test::BookMonth(c.id, m, kDealStudio, kSlot);
        CurTalentId = c.id;
        ReadTalentRec();
        CurTalent.HireMark = true;
        CurTalent.Gender = 1;
        WriteTalentRec();
        CurTalentId = 7;
        CurRole = c.role;
        FireTalentFromProject();
        EXPECT_EQ(CurTalentId, 7);
        EXPECT_EQ(postings, c.postings);
        const ProjectRec disk = test::ProjectOnDisk(kDealStudio, kSlot);
        EXPECT_EQ(disk.Status, 110);
        EXPECT_EQ(disk.RoleTalentId[c.role], 0);
        EXPECT_EQ(disk.RoleHiredId[c.role], 0);
        EXPECT_EQ(disk.RoleTalentName[c.role].trimmed(), "");
        EXPECT_EQ(disk.RoleSalary[c.role], Money());
        EXPECT_EQ(disk.RolePoints[c.role], 0);
        EXPECT_EQ(disk.RolePayOrPlay[c.role].get(), c.payOrPlay ? -1 : 0);  // kept
        EXPECT_EQ(disk.HireCodes[1], c.kind);
        EXPECT_EQ(disk.ProductionBudget, Money(c.payOrPlay ? 13000000 : 10000000));
        for (int m = 1; m <= 3; ++m) EXPECT_FALSE(test::MonthBooked(c.id, m));
        EXPECT_EQ(test::TalentOnDisk(c.id).HireMark.get(), 0);
        // A fired talent stayed marked hired, passed over by every casting for good; one whom
        // another studio still books stays so.
        EXPECT_EQ(TalentStatus.TalentWorking[c.id].get(), c.id == kBusy ? -1 : 0);
        const NewsRec news = test::ItemOnDisk(NewsFile::Headlines, ++item);
        EXPECT_EQ(news.NewsType, 74);
        EXPECT_EQ(news.Line2.trimmed(), c.job);
        EXPECT_EQ(news.Line4.trimmed(), "Rumors Run Rampant");
        EXPECT_EQ(news.Story.trimmed(), c.line5);
    }
}

// Regression: a contract paid out posted its salary with the cents cut off, a dollar below the
// "Salary $45,000" the screens show for $44,999.9994.
TEST_F(Leaving, EveryRoadPaysAContractAsItsSalaryIsShown) {
    using Postings = std::vector<std::tuple<int, int, Money>>;
    const Money actor = Money::FromRaw(669996000);     // $66,999.60, shown $67,000
    const Money director = Money::FromRaw(449999994);  // $44,999.9994, shown $45,000
    const auto fire = [] {
        CurTalentId = kFree;
        ReadTalentRec();
        CurTalent.Gender = 1;
        WriteTalentRec();
        CurRole = 11;
        FireTalentFromProject();
    };
    const struct {
        const char* road;
        std::function<void()> run;
        Postings postings;
        Money listed;  // the pay-or-play total the message shows (ScratchCyB)
        Money budget;  // the production budget afterwards: it holds what was paid off
    } cases[] = {
        // road, what the player or the month does, postings, total shown, budget
        {"fired",
         fire,
         {{Ledger::DirectorPay, kDealStudio, Money(45000)}},
         Money(),
         Money(10045000)},
        {"withdrawn",
         [] { MonthlyPass(-1); },
         {{Ledger::CastPay, kDealStudio, Money(67000)}},
         Money(67000),
         Money(10067000)},
        {"walked off",
         [] { TalentWalksOffProject(kSlot, kDealStudio); },
         {{Ledger::CastPay, kDealStudio, Money(67000)},
          {Ledger::DirectorPay, kDealStudio, Money(45000)}},
         Money(112000),
         Money(10112000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        PutProject();
        postings.clear();
        ScratchCyB = Money();
        ProjectRec& p = CurProject;
        p.RoleSalary[1] = actor;
        p.RoleSalary[11] = director;
        p.RolePayOrPlay[11] = true;
        p.ProductionBudget = Money(10000000);
        ASSERT_EQ(FormatMoney(director), "$45,000");
        c.run();
        EXPECT_EQ(postings, c.postings);
        EXPECT_EQ(ScratchCyB, c.listed);
        Money paid;
        for (const auto& posting : postings) paid += std::get<2>(posting);
        EXPECT_EQ(CurProject.HireTableTotal, paid);
        EXPECT_EQ(CurProject.ProductionBudget, c.budget);
    }
    // The fired director's headline names what was paid.
    EXPECT_EQ(test::ItemOnDisk(NewsFile::Headlines, 1).Story.trimmed(), "Pay Or Play $45,000");
}

TEST_F(Leaving, TheFiringHeadlineFollowsTheDraw) {
    const struct {
        float draw;
        const char* headline;
    } cases[] = {{0.205f, "Gets The Boot!"}, {0.215f, "Canned!"},       {0.605f, "Shown The Door!"},
                 {0.805f, "Fired!"},         {0.815f, "Sent Packing!"}, {0.995f, "Sent Packing!"}};
    int item = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headline);
        Role(11, kFree, "Rae Dunn", Money(3000000), false);
        ScriptRandomDraws({c.draw});
        CurRole = 11;
        FireTalentFromProject();
        EXPECT_EQ(test::ItemOnDisk(NewsFile::Headlines, ++item).Line3.trimmed(),
                  std::string("Rae Dunn ") + c.headline);
    }
}

TEST_F(Leaving, FiringLowersTheBuzzByTheTalentsRank) {
    const struct {
        int rank, before, after;
    } cases[] = {{10, 5, 1}, {74, 5, 1}, {200, 5, 4}, {200, 2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rank << " " << c.before);
        Role(11, kFree, "Rae Dunn", Money(3000000), false);
        TalentMarks.Rank[kFree] = static_cast<std::int16_t>(c.rank);
        CurProject.BuzzFactor = static_cast<std::uint8_t>(c.before);
        CurRole = 11;
        FireTalentFromProject();
        EXPECT_EQ(CurProject.BuzzFactor, c.after);
        EXPECT_EQ(test::ProjectOnDisk(kDealStudio, kSlot).BuzzFactor, c.after);
    }
}

// He leaves the other sequel too, and his months under its slot no longer hold him.
TEST_F(Leaving, FiringFromOneOfTwoSequelsEmptiesTheOtherWithItsMonths) {
    constexpr int kTwin = 6;
    ProjectRec& p = CurProject;
    p.ShootingTwoSequels = true;
    p.SiblingSlots[1] = kSlot;
    p.SiblingSlots[2] = kTwin;
    p.RolePayOrPlay[11] = true;
    ProjectRec twin = p;
    twin.ProjectIdx = kTwin;
    twin.Title = "Night Ferry II";
    twin.RoleSalary[11] = Money(1000000);
    const ProjectRec first = p;
    CurProject = twin;
    WriteProjectRec(kTwin);
    CurProject = first;
    for (int m = 1; m <= 2; ++m) test::BookMonth(kFree, m, kDealStudio, kSlot);
    for (int m = 3; m <= 4; ++m) test::BookMonth(kFree, m, kDealStudio, kTwin);
    CurRole = 11;
    FireTalentFromProject();
    for (int m = 1; m <= 4; ++m) EXPECT_FALSE(test::MonthBooked(kFree, m)) << m;
    const ProjectRec other = test::ProjectOnDisk(kDealStudio, kTwin);
    EXPECT_EQ(other.RoleTalentId[11], 0);
    EXPECT_EQ(other.Status, 110);
    EXPECT_EQ(test::ProjectOnDisk(kDealStudio, kSlot).RoleTalentId[11], 0);
    EXPECT_EQ(CurProject.ProjectIdx, kSlot);  // the project fired from is current again
    EXPECT_EQ(CurProject.Title.trimmed(), "Night Ferry");
    // Each pays out its own contract and gets its own news item.
    EXPECT_EQ(postings, (std::vector<std::tuple<int, int, Money>>{
                            {Ledger::DirectorPay, kDealStudio, Money(3000000)},
                            {Ledger::DirectorPay, kDealStudio, Money(1000000)}}));
    EXPECT_EQ(test::ItemOnDisk(NewsFile::Headlines, 2).Headline.trimmed(), "Night Ferry II");
    EXPECT_EQ(test::NewsFileLength(NewsFile::Headlines), 2 * kNewsRecLen);
}

// Fault: a talent who acted in a film and directed or produced it, fired from one of the two, was
// marked free while the other role held him, and his months for the film were freed: the next
// month another studio hired the film's director. He keeps his months for the role he keeps
// and stays hired; fired from his only role he goes free.
// Fault: a lead who would also direct, fired as director, kept all nine months of the film
// booked as "Act" and his contract still read "Will Direct Yes". He keeps only the months of
// the role he holds, with its job, and his contract no longer names the job he lost.
TEST_F(Leaving, ATalentFiredFromOneOfHisTwoRolesKeepsOnlyTheMonthsOfTheOther) {
    constexpr int kBoth = 30;  // an actor's id
    // The film starts next month, schedule month 2: pre-production 2-3, production 4-5,
    // post-production 6-7. His months 1-8 after the firing: '.' free, 'A' act, 'D' direct,
    // 'P' produce.
    const struct {
        const char* what;
        std::vector<int> roles;        // the roles of the film he holds
        bool willDirect, willProduce;  // his cast role's terms
        int fired;
        bool booked;  // his months for the film are booked
        int jobsBefore;
        const char* monthsAfter;
        int lengthAfter;
    } cases[] = {
        {"acts and directs, fired as actor",
         {1, 11},
         true,
         false,
         1,
         true,
         JobAct | JobDirect,
         ".DDDDDD.",
         6},
        {"acts and directs, fired as director",
         {1, 11},
         true,
         false,
         11,
         true,
         JobAct | JobDirect,
         "...AA...",
         2},
        {"acts and produces, fired as actor",
         {1, 12},
         false,
         true,
         1,
         true,
         JobAct | JobProduce,
         ".PPPPPP.",
         6},
        {"acts and produces, fired as producer",
         {1, 12},
         false,
         true,
         12,
         true,
         JobAct | JobProduce,
         "...AA...",
         2},
        {"directed, then cast, fired as actor",
         {1, 11},
         false,
         false,
         1,
         true,
         JobAct,
         ".DDDDDD.",
         6},
        {"acts and directs, no month booked yet",
         {1, 11},
         true,
         false,
         11,
         false,
         0,
         "........",
         0},
        {"only acts", {1}, false, false, 1, true, JobAct, "........", 0},
        {"only directs", {11}, false, false, 11, true, JobDirect, "........", 0},
    };
    CurGame.NumStudios = kDealStudio;
    Players[kDealStudio].SlotFlags[kSlot] = false;
    std::int16_t k = kBoth;
    ToBankIndex(k);
    WorkBankArrays& bank = WorkBanks[WorkBankOf(kBoth)];
    const auto monthsOf = [&] {
        std::string months;
        for (int m = 1; m <= 8; ++m) {
            const int jobs = bank.WorkStudio(k, m) == 0 ? 0 : bank.WorkJobs(k, m);
            months += jobs == JobAct       ? 'A'
                      : jobs == JobDirect  ? 'D'
                      : jobs == JobProduce ? 'P'
                      : jobs == 0          ? '.'
                                           : '?';
        }
        return months;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearWorkBanks();
        test::PutTalent(kBoth, "Lee", "Vance");
        CurTalent.HireMark = true;
        WriteTalentRec();
        ProjectRec& p = CurProject;
        for (int r = 1; r <= 12; ++r) p.RoleTalentId[r] = 0;
        for (int r : c.roles) Role(r, kBoth, "Lee Vance", Money(1000000), false);
        p.RoleWillDirect[1] = c.willDirect;
        p.RoleWillProduce[1] = c.willProduce;
        TalentFlags2[kBoth] = true;
        for (int m = 2; m <= 7 && c.booked; ++m) {
            test::BookMonth(kBoth, m, kDealStudio, kSlot);
            bank.WorkJobs(k, m) = static_cast<std::uint8_t>(c.jobsBefore);
            bank.WorkMonths(k, m) = 6;
        }
        CurRole = c.fired;
        FireTalentFromProject();
        const bool stays = c.roles.size() > 1;
        EXPECT_EQ(TalentStatus.TalentWorking[kBoth].isSet(), stays);
        EXPECT_EQ(TalentFlags2[kBoth].isSet(), stays);
        EXPECT_EQ(test::TalentOnDisk(kBoth).HireMark.isSet(), stays);
        EXPECT_EQ(monthsOf(), c.monthsAfter);
        for (int m = 1; m <= 8; ++m) {
            if (bank.WorkStudio(k, m) != 0) {
                EXPECT_EQ(bank.WorkMonths(k, m), c.lengthAfter) << m;
            }
        }
        const ProjectRec disk = test::ProjectOnDisk(kDealStudio, kSlot);
        for (int r : c.roles) EXPECT_EQ(disk.RoleTalentId[r], r == c.fired ? 0 : kBoth) << r;
        if (c.fired != 1) {
            EXPECT_EQ(disk.RoleWillDirect[1].isSet(), c.willDirect && c.fired != 11);
            EXPECT_EQ(disk.RoleWillProduce[1].isSet(), c.willProduce && c.fired != 12);
        }
    }
}

// Fault: a talent let go by one film lost his hired marks while another studio's film, running
// past its booked months, still held him; a third studio could sign him or he could retire in
// mid-film. He stays hired until no live film holds him.
TEST_F(Leaving, ATalentStillOnAnotherFilmStaysHiredWithoutBookings) {
    CurGame.NumStudios = 6;
    ProjectRec other;
    other.Title = "Harbor Lights";
    other.RoleTalentId[11] = kFree;  // he directs it
    other.ProductionStarted = true;
    other.PostProductionStarted = true;
    test::PutProject(5, 2, other);
    Players[5].SlotFlags[2] = false;
    TalentStatus.TalentWorking[kFree] = true;
    TalentFlags2[kFree] = true;
    LetTalentGoFromFilm(kFree, kSlot, kDealStudio);
    EXPECT_TRUE(TalentStatus.TalentWorking[kFree].isSet());
    EXPECT_TRUE(TalentFlags2[kFree].isSet());
    // A free slot's leftover record holds nobody.
    Players[5].SlotFlags[2] = true;
    LetTalentGoFromFilm(kFree, kSlot, kDealStudio);
    EXPECT_FALSE(TalentStatus.TalentWorking[kFree].isSet());
    // Once that film is finished it lets him go too, and so it does while it is edited again
    // after its first cut (regression: a new edit, its release put off, held its director and
    // producer again, whom the first cut had let go).
    for (const bool reEdit : {false, true}) {
        SCOPED_TRACE(reEdit ? "edited again" : "finished");
        Players[5].SlotFlags[2] = false;
        TalentStatus.TalentWorking[kFree] = true;
        TalentFlags2[kFree] = true;
        other.ReadyForRelease = !reEdit;
        other.ReleaseDelay = reEdit ? 2 : 0;
        test::PutProject(5, 2, other);
        LetTalentGoFromFilm(kFree, kSlot, kDealStudio);
        EXPECT_FALSE(TalentStatus.TalentWorking[kFree].isSet());
        EXPECT_FALSE(TalentFlags2[kFree].isSet());
    }
}

TEST_F(Leaving, AWalkOffWithoutPartnersOrWithoutTalent) {
    // No partners: every hired talent loses his months and marks; one message, no news.
    for (int m = 1; m <= 2; ++m) test::BookMonth(kFree, m, kDealStudio, kSlot);
    Players[kDealStudio].BreachCount = 0;
    TalentWalksOffProject(kSlot, kDealStudio);
    EXPECT_FALSE(test::MonthBooked(kFree, 1));
    EXPECT_TRUE(test::MonthBooked(kBusy, 1));  // another studio's booking stays
    // ... and with it his hired marks: he is still signed for that film.
    EXPECT_EQ(TalentStatus.TalentWorking[kBusy].get(), -1);
    EXPECT_EQ(test::AgendaKinds(), std::vector<int>{413});
    EXPECT_LE(test::NewsFileLength(NewsFile::Headlines), 0);
    EXPECT_EQ(Players[kDealStudio].BreachCount, 3);
    // A domestic partner and nobody hired: the partner alone pulls out.
    ResetAgenda();
    postings.clear();
    ProjectRec& p = CurProject;
    for (int k = 1; k <= 12; ++k) p.RoleTalentId[k] = 0;
    p.DomesticPartner = kPartner;
    p.DomesticPartnerAmount = Money(4000000);
    TalentWalksOffProject(kSlot, kDealStudio);
    EXPECT_EQ(test::AgendaKinds(), std::vector<int>{422});
    EXPECT_EQ(postings, (std::vector<std::tuple<int, int, Money>>{
                            {Ledger::DomesticPartnerRefund, kDealStudio, Money(4000000)}}));
    EXPECT_EQ(test::ItemOnDisk(NewsFile::Headlines, 1).NewsType, 78);
}

}  // namespace
}  // namespace velmora
