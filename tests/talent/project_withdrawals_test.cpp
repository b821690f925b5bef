// Talent leaving a project: schedule-conflict withdrawals and the walk-off with its partners.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/registers.h"
#include "core/screen_state.h"
#include "events/news_file.h"
#include "finance/ledger.h"
#include "talent/project_withdrawals.h"
#include "talent/schedule_window.h"
#include "turn/deal_world.h"

namespace velmora {
namespace {

using test::kDealStudio;

constexpr int kSlot = 4;
constexpr int kBusy = 21;      // booked by another studio for every month
constexpr int kFree = 1810;    // a director with free months
constexpr int kPartner = 2;

// A greenlit project of the deal studio with two hired roles: role 1 held by a talent whose months
// are taken, role 11 by one who is free. The tests differ in how talent leaves it. Ledger postings
// are caught in a list, in the order they are made, so that the tests can compare the whole
// sequence.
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
        // Thirty booked months reach far past the six that the project's three phases of two
        // months take.
        for (int m = 1; m <= 30; ++m) test::BookMonth(kBusy, m, 5, 9);
        Players[kPartner].StudioName = "Coastline Films";
        CurPlayer = kDealStudio;
        CurProject = ProjectRec();
        ProjectRec& p = CurProject;
        p.ProjectIdx = kSlot;
        p.Title = "Night Ferry";
        p.ScriptDone = true;
        p.Greenlight = true;
        for (int i = 1; i <= 3; ++i) p.PhaseMonths[i] = 2;
        // The phases start in the month after the news month, so the whole schedule still lies
        // ahead.
        p.PhaseStartMonth[1] = test::kNewsMonth + 1;
        p.PhaseStartYear[1] = test::kNewsYear;
        Role(1, kBusy, "Kit Marlow", Money(2000000), true);
        Role(11, kFree, "Rae Dunn", Money(3000000), false);
        p.TalentHiredFlag = true;
        p.HireStep = 2;
    }
    // The recorder holds this fixture's address and is a global, so it must be cleared before the
    // fixture goes away; a later posting would otherwise write into a dead list.
    void TearDown() override { LedgerPostingRecorder = nullptr; }

    // Fills a role as a finished hire: the talent and hired ids agree, and the talent is marked as
    // working, the mark that the walk-off test expects to be cleared.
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

// With the test-only flag at 0 the pass acts on what it finds: role 1 is emptied, paid and
// reported, while role 11 stays as it was.
TEST_F(Leaving, TheMonthlyPassWithdrawsTheTalentWhoCannotKeepTheMonths) {
    CurScreen = -1;
    ScheduleTestOnly = 0;
    ScheduleStudio = kDealStudio;
    ScheduleProject = kSlot;
    // Talent 7 has no part in the project; the last check shows that the pass puts the current
    // talent back after working through the others.
    CurTalentId = 7;
    ListScheduleConflictWithdrawals();
    // Read back from disk, not from CurProject, so the checks also prove that the pass saved the
    // project.
    const ProjectRec p = test::ProjectOnDisk(kDealStudio, kSlot);
    EXPECT_EQ(p.RoleTalentId[1], 0);
    EXPECT_EQ(p.RoleHiredId[1], 0);
    EXPECT_EQ(p.RolePayOrPlay[1].get(), -1);  // the cleared terms are pay-or-play again
    EXPECT_EQ(p.RoleTalentId[11], kFree);
    EXPECT_EQ(p.HireCodes[1], 3);
    EXPECT_EQ(p.HireAmounts[1], Money(2000000));
    // One posting alone: the salary of the pay-or-play role 1. The free director in role 11 costs
    // nothing here.
    EXPECT_EQ(postings, (std::vector<std::tuple<int, int, Money>>{
                            {Ledger::CastPay, kDealStudio, Money(2000000)}}));
    EXPECT_EQ(test::AgendaKinds(), std::vector<int>{411});
    EXPECT_EQ(WorkText, "\r\nKit Marlow");
    EXPECT_EQ(ScratchCyB, Money(2000000));
    EXPECT_EQ(test::ItemOnDisk(NewsFile::Headlines, 1).NewsType, 75);
    const int cell = AuditionResultsRec::Cell(15, 1, kSlot);
    EXPECT_EQ(AuditionResults[kDealStudio].Marks[cell], 128);
    EXPECT_EQ(AuditionResults[kDealStudio].TalentIds[cell], kBusy);
    EXPECT_EQ(CurTalentId, 7);
}

// With the flag at -1 the same call gives the same name and the same 2,000,000 sum, but posts
// nothing and leaves the roles filled.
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
    // The setup fills the project in memory only, so an index of 0 on disk, and not 4, shows that
    // the preview wrote nothing.
    EXPECT_EQ(test::ProjectOnDisk(kDealStudio, kSlot).ProjectIdx, 0);
}

TEST_F(Leaving, AWalkOffPaysTheTalentAndAPartnerPullsOut) {
    // A reference, not a copy: the checks after the call see what the walk-off changed in the
    // current project.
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
    // A walk-off adds 3 to the studio's count, here from 10 to 13.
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

}  // namespace
}  // namespace velmora
