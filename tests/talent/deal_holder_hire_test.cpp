// Hiring the deal talent onto his project: the jobs of his deal entry, the contracts of the
// directing and producing jobs, the audition rating of the acting role, the agenda item and the
// trade-paper item (none for a pitch).
#include <gtest/gtest.h>

#include <string>

#include "core/game_records.h"
#include "core/project_file.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "talent/deal_holder_hire.h"
#include "turn/deal_world.h"

namespace velmora {
namespace {

using test::kDealStudio;

constexpr int kTalent = 12;
constexpr int kSlot = 4;

class DealHolderHire : public ::testing::Test {
  protected:
    void SetUp() override {
        test::OpenDealWorld();
        CurGame.HumanFlags[kDealStudio] = true;
        TalentMarks.Rank[kTalent] = 40;  // no buzz roll
        test::PutTalent(kTalent, "Nora", "Vance");
        CurTalent.Category = 1;
        CurTalent.SalaryAsTalent = Money(2000000);
        CurTalent.SalaryAsProducer = Money(500000);
        CurTalent.SalaryAsDirector = Money(700000);
        CurTalent.PointsAsProducer = 3;
        WriteTalentRec();
        CurProject = ProjectRec();
        CurProject.ProjectIdx = kSlot;
        CurSlot = kSlot;
        CurProject.Title = "Low Tide";
        CurProject.SourceKind = 1;
        CurProject.WritingCredit = "Ann Writer";
        for (int m = 1; m <= 3; ++m) CurProject.PhaseMonths[m] = 2;
        CurProject.RoleActive[1] = true;
        CurProject.RoleKind[1] = 1;
    }

    void Entry(bool act, bool direct, bool produce) {
        DealSlots& d = Players[kDealStudio].Deals;
        d.DealTalentId[10] = kTalent;
        d.DealAct[10] = act;
        d.DealDirect[10] = direct;
        d.DealProduce[10] = produce;
    }
};

TEST_F(DealHolderHire, APitchingTalentWhoActsAndProducesIsHiredInBothRolesWithoutNews) {
    CurProject.PitchDeal = true;
    CurProject.RoleWillProduce[1] = true;
    Entry(true, false, true);
    std::int16_t entry = 10;
    TalentHiredDealSource(entry);

    const ProjectRec& p = CurProject;
    for (int r : {1, 12}) {
        EXPECT_EQ(p.RoleTalentId[r], kTalent) << r;
        EXPECT_EQ(p.RoleHiredId[r], kTalent) << r;
        EXPECT_EQ(p.RoleNoFire[r], Flag::True) << r;
        EXPECT_EQ(p.RoleTalentName[r].trimmed(), "Nora Vance") << r;
    }
    EXPECT_EQ(p.RoleTalentId[11], 0);
    EXPECT_EQ(p.RoleSalary[12], Money(500000));
    EXPECT_EQ(p.RoleContractCost[12], Money(500000));  // no perks beside an acting contract
    EXPECT_GE(p.RoleHireByte[1], 80);
    EXPECT_LE(p.RoleHireByte[1], 100);
    EXPECT_EQ(p.RoleFromDealSource[1], Flag::True);
    EXPECT_EQ(TalentStatus.TalentWorking[kTalent], Flag::True);
    EXPECT_EQ(p.WritingCredit.trimmed(), "Ann Writer");  // a screenplay keeps its writer
    EXPECT_EQ(test::AgendaKinds(), std::vector<int>{37});
    EXPECT_LE(test::NewsFileLength(NewsFile::Headlines), 0);
}

TEST_F(DealHolderHire, AProductionDealProjectNamesTheJobsInTheTradePaper) {
    CurProject.ProductionDeal = true;
    CurProject.SourceKind = 4;
    Entry(true, false, true);
    std::int16_t entry = 10;
    TalentHiredDealSource(entry);
    EXPECT_EQ(test::AgendaKinds(), std::vector<int>{18});
    // The hire's own talent-deal item, then the deal's.
    ASSERT_EQ(test::NewsFileLength(NewsFile::Headlines), 2 * kNewsRecLen);
    const NewsRec item = test::ItemOnDisk(NewsFile::Headlines, 2);
    EXPECT_EQ(item.NewsType, 76);
    EXPECT_EQ(item.Headline.trimmed(), "Low Tide");
    EXPECT_EQ(item.Line3.trimmed(), "Nora Vance");
    EXPECT_EQ(item.Story.trimmed(), "T562 T1317, T1320");
}

}  // namespace
}  // namespace velmora
