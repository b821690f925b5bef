// Hiring the deal talent onto his project: the jobs of his deal entry, the contracts of the
// directing and producing jobs, the audition rating of the acting role, the agenda item and the
// trade-paper item (none for a pitch).
#include <gtest/gtest.h>

#include <string>

#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "deals/deal_holder_hire.h"
#include "platform/random.h"
#include "schedules/booking_clash_world.h"
#include "schedules/work_schedule.h"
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
        Fresh();
    }
    // The talent, the project and the tables as every case finds them.
    static void Fresh() {
        ResetTalentTables();
        ResetAgenda();
        ClearWorkBanks();
        WorkBankLoaded = 0;
        Players[kDealStudio].Deals = DealSlots();
        CurGame.HumanFlags[kDealStudio] = true;
        TalentMarks.Rank[kTalent] = 40;  // no buzz roll
        test::PutTalent(kTalent, "Nora", "Vance");
        TalentStatus.TalentActive[kTalent] = true;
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

    static void Entry(bool act, bool direct, bool produce, bool write = false) {
        DealSlots& d = Players[kDealStudio].Deals;
        d.DealTalentId[10] = kTalent;
        d.DealAct[10] = act;
        d.DealDirect[10] = direct;
        d.DealProduce[10] = produce;
        d.DealWrite[10] = write;
    }
    // The job bits booked for the talent in schedule month m.
    static int Jobs(int m) {
        std::int16_t k = kTalent;
        ToBankIndex(k);
        return WorkBanks[1].WorkJobs(k, m);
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

// A production-deal project of a person's studio while the deal check runs (screen 115): the
// roles, contracts, approvals and per diem of each job combination, and the months booked.
TEST_F(DealHolderHire, EachJobCombinationOfADealProject) {
    struct Case {
        const char* name;
        bool act, direct, produce;
        int bookedJobs;  // over the project's whole window (months 2-7)
    } const cases[] = {
        {"acts, directs and produces", true, true, true, 8 + 4 + 2},
        {"produces only", false, false, true, 2},
        {"directs and produces", false, true, true, 4 + 2},
        {"acts only: booked as producer too", true, false, false, 8 + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        CurScreen = 115;
        CurProject.ProductionDeal = true;
        Entry(c.act, c.direct, c.produce);
        std::int16_t entry = 10;
        TalentHiredDealSource(entry);
        CurScreen = 3;
        const ProjectRec& p = CurProject;

        EXPECT_EQ(p.RoleTalentId[1], c.act ? kTalent : 0);
        EXPECT_EQ(p.RoleTalentId[11], c.direct ? kTalent : 0);
        EXPECT_EQ(p.RoleTalentId[12], c.produce ? kTalent : 0);
        // Producing is forced on a deal project: role 12 is the holder's even when empty.
        EXPECT_EQ(p.RoleFromDealSource[12], Flag::True);
        EXPECT_EQ(p.RoleFromDealSource[11] == Flag::True, c.direct);
        EXPECT_EQ(p.RoleFromDealSource[1] == Flag::True, c.act);
        if (c.act) {
            EXPECT_EQ(p.RoleNoFire[1], Flag::True);
            EXPECT_EQ(p.RoleSalary[1], Money(2000000));
            EXPECT_EQ(p.RoleDirectorApproval[1] == Flag::True, !c.direct);
            EXPECT_EQ(p.RoleCastingApproval[1], Flag::True);
        }
        if (c.direct) {
            EXPECT_EQ(p.RoleSalary[11], Money(700000));
            EXPECT_EQ(p.RoleCastingApproval[11] == Flag::True, !c.act);
            if (c.act) {
                EXPECT_EQ(p.RolePerDiem[11], Money());
                EXPECT_EQ(p.RoleContractCost[11], Money(700000));
            } else {
                EXPECT_GT(p.RoleContractCost[11], Money(700000));  // opening demands, perks priced
            }
        }
        if (c.produce) {
            EXPECT_EQ(p.RoleSalary[12], Money(500000));
            EXPECT_EQ(p.RolePoints[12], 3);
            EXPECT_EQ(p.RoleCastingApproval[12] == Flag::True, !c.act);
            if (c.act || c.direct) {
                EXPECT_EQ(p.RolePerDiem[12], Money());
            }
            if (c.act) {
                EXPECT_EQ(p.RoleContractCost[12], Money(500000));
            } else if (!c.direct) {
                EXPECT_GT(p.RoleContractCost[12], Money(500000));
            }
        }
        EXPECT_EQ(Jobs(1), 0);
        for (int m = 2; m <= 7; ++m) EXPECT_EQ(Jobs(m), c.bookedJobs) << m;
        EXPECT_EQ(Jobs(8), 0);
        EXPECT_EQ(test::TalentOnDisk(kTalent).HireMark, Flag::True);
        EXPECT_EQ(TalentFlags2[kTalent], Flag::True);
    }
}

TEST_F(DealHolderHire, AHolderAnotherFilmHoldsInAMonthOfHisJobsIsNotEntered) {
    // Fault: the deal talent's hire booked his whole film over months another film held.
    // The film runs from next month, months 2-7; another studio's film holds month 3.
    struct Case {
        const char* name;
        bool pitch;
        bool act, direct, produce;
    } const cases[] = {
        {"a pitch: acts and produces", true, true, false, true},
        {"a deal project: acts and directs", false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        test::PutHoldingFilm();
        test::BookHoldingFilm(kTalent, 3, 3);
        CurScreen = c.pitch ? 121 : 115;
        CurProject.PitchDeal = c.pitch;
        CurProject.ProductionDeal = !c.pitch;
        CurProject.RoleWillProduce[1] = c.pitch && c.produce;
        Entry(c.act, c.direct, c.produce);
        test::ExpectMessage();
        std::int16_t entry = 10;
        TalentHiredDealSource(entry);
        CurScreen = 3;
        EXPECT_EQ(test::MonthsOfTalent(kTalent, kDealStudio, kSlot).substr(0, 8), "..H.....");
        for (int r : {1, 11, 12}) {
            EXPECT_EQ(CurProject.RoleTalentId[r], 0) << r;
            EXPECT_EQ(CurProject.RoleFromDealSource[r], Flag::False) << r;
        }
        EXPECT_FALSE(TalentStatus.TalentWorking[kTalent].isSet());
        EXPECT_FALSE(test::TalentOnDisk(kTalent).HireMark.isSet());
        EXPECT_TRUE(test::AgendaKinds().empty());
        EXPECT_LE(test::NewsFileLength(NewsFile::Headlines), 0);
    }
}

TEST_F(DealHolderHire, TheActingRoleRollsItsAuditionRating) {
    const struct {
        int roll, rating;
    } cases[] = {{1, 85}, {59, 85}, {60, 80}, {80, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roll);
        Fresh();
        CurProject.ProductionDeal = true;
        Entry(true, false, false);
        ScriptRandomDraws({(static_cast<float>(c.roll) - 0.5f) / 80.0f});
        std::int16_t entry = 10;
        TalentHiredDealSource(entry);
        EXPECT_EQ(CurProject.RoleHireByte[1], c.rating);
        const int cell = AuditionResultsRec::Cell(1, 1, kSlot);
        EXPECT_EQ(AuditionResults[kDealStudio].TalentIds[cell], kTalent);
        EXPECT_EQ(AuditionResults[kDealStudio].Ratings[cell], c.rating);
    }
}

TEST_F(DealHolderHire, TheWriterOfTheScreenplay) {
    // A holder who writes is the writing credit.
    CurProject.ProductionDeal = true;
    CurProject.SourceKind = 4;
    Entry(false, false, true, true);
    std::int16_t entry = 10;
    TalentHiredDealSource(entry);
    EXPECT_EQ(CurProject.WritingCredit.trimmed(), "Nora Vance");
    EXPECT_EQ(CurProject.WritingFlag, -1);

    // One who does not gets a drawn writer; a screenplay (kind 1) keeps its own.
    for (int kind : {4, 1}) {
        SCOPED_TRACE(kind);
        Fresh();
        CurProject.ProductionDeal = true;
        CurProject.SourceKind = kind;
        for (int w = 1; w <= 300; ++w) WriterNames.Names[w] = "Drawn Writer";
        Entry(false, false, true);
        TalentHiredDealSource(entry);
        EXPECT_EQ(CurProject.WritingFlag, 0);
        EXPECT_EQ(CurProject.WritingCredit.trimmed(), kind == 1 ? "Ann Writer" : "Drawn Writer");
    }
}

}  // namespace
}  // namespace velmora
