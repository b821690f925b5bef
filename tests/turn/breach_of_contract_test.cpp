// Paying off a project's talent and the breach of contract of a project that never reached
// pre-production.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/money_text.h"
#include "core/talent_tables.h"
#include "events/news_file.h"
#include "gfx/menu_bar.h"
#include "turn/breach_of_contract.h"
#include "turn/deal_world.h"

namespace velmora {
namespace {

using test::kDealStudio;

constexpr int kSlot = 7;
constexpr int kActor = 17;
constexpr int kDirector = 1805;
constexpr int kProducer = 1210;
constexpr int kHolder = 650;
constexpr int kDealSlot = 3;
const Money kCash = Money(900000000);
const Money kActorPay = Money(1000000);     // pay-or-play
const Money kDirectorPay = Money(2000000);  // not pay-or-play
const Money kProducerPay = Money(500000);   // pay-or-play
const Money kPayOrPlay = kActorPay + kProducerPay;

class Breach : public ::testing::Test {
  protected:
    void SetUp() override {
        test::OpenDealWorld();
        MenuItems(3).Enabled = -1;
    }

    // A fresh studio with one project in slot 7 cast with an actor, a director and a
    // producer, audition entries and bookings for slots 7 and 8, and deal slot 3 held.
    void SetUpProject(bool human, bool sequels, bool pitch, bool package, int dealSlot) {
        Players[kDealStudio] = PlayerRec();
        Players[kDealStudio].FirstName = "Ada";
        Players[kDealStudio].MiddleName = "Q";
        Players[kDealStudio].LastName = "Lovell";
        Players[kDealStudio].StudioCash = kCash;
        Players[kDealStudio].SlotsInUse = 1;
        Players[kDealStudio].BreachCount = 10;
        Players[kDealStudio].SlotFlags[kSlot] = false;
        CurGame.HumanFlags[kDealStudio] = human;
        ResetAgenda();
        ResetTalentTables();
        ClearWorkBanks();
        test::PutTalent(kActor, "Kit", "Marlow");
        test::PutTalent(kDirector, "Rae", "Dunn");
        test::PutTalent(kProducer, "Lou", "Park");
        test::PutTalent(kHolder, "Mara", "Quint", Money(70000));
        test::PutDeal(kDealStudio, kDealSlot, kHolder, 9, 2006, Money(1000000));
        for (int id : {kActor, kDirector, kProducer}) {
            test::BookMonth(id, 2, kDealStudio, kSlot);
            test::BookMonth(id, 9, kDealStudio, 8);
            test::BookMonth(id, 12, 5, kSlot);
            CurTalentId = id;
            ReadTalentRec();
            CurTalent.HireMark = true;
            WriteTalentRec();
        }
        for (int r = 1; r <= 12; ++r) {
            Players[kDealStudio].CastingCounts(kSlot, r) = 3;
            AuditionResults[kDealStudio].CurrentResults[r] = 40;
            AuditionResults[kDealStudio].RoleBytes[r] = 41;
            for (int s : {kSlot, 8}) {
                const int cell = AuditionResultsRec::Cell(15, r, s);
                AuditionList[kDealStudio].TalentIds[cell] = 99;
                AuditionResults[kDealStudio].TalentIds[cell] = 99;
                AuditionResults[kDealStudio].Ratings[cell] = 50;
                AuditionResults[kDealStudio].Marks[cell] = 8;
            }
        }
        CurProject = ProjectRec();
        MarkCurProjectFresh();
        ProjectRec& p = CurProject;
        p.ProjectIdx = kSlot;
        p.Title = "Tidewater";
        p.ShootingTwoSequels = sequels;
        p.PitchDeal = pitch;
        p.PackageDeal = package;
        p.DealKind = static_cast<std::uint8_t>(dealSlot);
        if (!sequels && !pitch && !package) p.DealValue = kHolder;
        Cast(1, kActor, "Kit Marlow", kActorPay, true);
        Cast(11, kDirector, "Rae Dunn", kDirectorPay, false);
        Cast(12, kProducer, "Lou Park", kProducerPay, true);
        WriteProjectRec(kSlot);
        // The project asked for a domestic partner; another slot's request is not its own.
        CurGame.ProjectBids(kDealStudio, kSlot) = true;
        CurGame.BidChecks1(kDealStudio, kSlot) = true;
        CurGame.ProjectBids2(kDealStudio, 8) = true;
        CurSlot = 0;
        WorkText.clear();
        ScratchCyB = Money();
    }

    static void Cast(int role, int id, const char* name, Money salary, bool payOrPlay) {
        CurProject.RoleTalentId[role] = static_cast<std::int16_t>(id);
        CurProject.RoleTalentName[role] = name;
        CurProject.RoleSalary[role] = salary;
        CurProject.RolePayOrPlay[role] = payOrPlay;
    }
};

TEST_F(Breach, EachCaseWritesItsNewsAgendaChargesAndClearsTheProject) {
    struct Case {
        const char* name;
        bool human, sequels, pitch, package;
        int dealSlot;
        const char* story;  // line 5 of the trade-paper item
        int agendaKind;     // 0: none
        Money charged;
        bool dealCleared;
    } const cases[] = {
        {"a person's deal project", true, false, false, false, kDealSlot,
         "Bungalow 3 Empty Once Again", 391, kPayOrPlay, true},
        {"a computer studio's deal project", false, false, false, false, kDealSlot,
         "Studio Bungalow #3 Empty Once Again", 391, kPayOrPlay, true},
        {"a person's pitch deal", true, false, true, false, 0, "Pitch Deal Goes Sour!", 478,
         kPayOrPlay, false},
        {"a person's package deal", true, false, false, true, 0, "Package Deal Goes Sour!", 478,
         kPayOrPlay, false},
        {"a computer studio's pitch deal", false, false, true, false, 0, "", 478, kPayOrPlay,
         false},
        {"a computer studio's package deal", false, false, false, true, 0,
         "Studio Bungalow #0 Empty Once Again", 478, kPayOrPlay, false},
        // The lost sequels' agenda item names what the contracts cost; they are paid once.
        {"a person's sequel pair", true, true, false, false, 0, "Studio Loses Both Sequels!", 448,
         kPayOrPlay, false},
        {"a computer studio's sequel pair", false, true, false, false, 0,
         "Studio Loses Both Sequels!", 0, kPayOrPlay, false},
        {"a deal slot outside 1-18 reads and clears no deal slot", true, false, false, false, 25,
         "", 391, kPayOrPlay, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpProject(c.human, c.sequels, c.pitch, c.package, c.dealSlot);
        const long long newsBefore = NewsRecordCount(NewsFile::Headlines);
        CheckBreachOfContract();

        // The trade paper.
        ASSERT_EQ(NewsRecordCount(NewsFile::Headlines), newsBefore + 1);
        const NewsRec item = test::ItemOnDisk(NewsFile::Headlines, newsBefore + 1);
        EXPECT_EQ(item.Headline.trimmed(), "Tidewater");
        EXPECT_EQ(item.Line2.trimmed(), "Breach Of Contract - Talent Walks!");
        EXPECT_EQ(item.Line3.trimmed(), "Ada Q Lovell");
        EXPECT_EQ(item.Line4.trimmed(), "Fails To Start Pre-Production");
        EXPECT_EQ(item.Story.trimmed(), c.story);
        EXPECT_EQ(item.NewsType, 77);
        EXPECT_EQ(item.Prominence, 77);
        EXPECT_EQ(item.Studio, kDealStudio);

        // The agenda and the money.
        const std::vector<int> kinds = test::AgendaKinds();
        EXPECT_EQ(kinds, c.agendaKind ? std::vector<int>{c.agendaKind} : std::vector<int>{});
        const PlayerRec& p = Players[kDealStudio];
        EXPECT_EQ(p.StudioCash, kCash - c.charged);
        EXPECT_EQ(p.BreachCount, 13);
        EXPECT_EQ(UserChoice, 0);

        // The deal.
        EXPECT_EQ(test::DealSlotEmpty(kDealStudio, kDealSlot), c.dealCleared);
        EXPECT_EQ(TalentStatus.TalentDealStudio[kHolder], c.dealCleared ? 0 : kDealStudio);
        // Fault pinned: a pitch, package or sequel breach left the slot's casting rounds to the
        // next film there.
        for (int r = 1; r <= 12; ++r) EXPECT_EQ(p.CastingCounts(kSlot, r), 0) << "role " << r;

        // The talent: released, the project's bookings and audition entries gone.
        for (int id : {kActor, kDirector, kProducer}) {
            SCOPED_TRACE(id);
            EXPECT_EQ(test::TalentOnDisk(id).HireMark, 0);
            EXPECT_FALSE(test::MonthBooked(id, 2));
            EXPECT_TRUE(test::MonthBooked(id, 9));   // another project of the studio
            EXPECT_TRUE(test::MonthBooked(id, 12));  // another studio's slot 7
        }
        for (int r = 1; r <= 12; ++r) {
            const int here = AuditionResultsRec::Cell(15, r, kSlot);
            const int other = AuditionResultsRec::Cell(15, r, 8);
            EXPECT_EQ(AuditionList[kDealStudio].TalentIds[here], 0);
            EXPECT_EQ(AuditionResults[kDealStudio].TalentIds[here], 0);
            EXPECT_EQ(AuditionResults[kDealStudio].Ratings[here], 0);
            EXPECT_EQ(AuditionResults[kDealStudio].Marks[here], 0);
            EXPECT_EQ(AuditionResults[kDealStudio].CurrentResults[r], 0);
            EXPECT_EQ(AuditionResults[kDealStudio].RoleBytes[r], 0);
            EXPECT_EQ(AuditionList[kDealStudio].TalentIds[other], 99);
            EXPECT_EQ(AuditionResults[kDealStudio].Marks[other], 8);
        }

        // The project is gone and its slot free, with no partner request left for it.
        EXPECT_FALSE(CurGame.ProjectBids(kDealStudio, kSlot).isSet());
        EXPECT_FALSE(CurGame.BidChecks1(kDealStudio, kSlot).isSet());
        EXPECT_TRUE(CurGame.ProjectBids2(kDealStudio, 8).isSet());
        EXPECT_EQ(test::ProjectOnDisk(kDealStudio, kSlot).ProjectIdx, 0);
        EXPECT_EQ(test::ProjectOnDisk(kDealStudio, kSlot).Title.trimmed(), "");
        EXPECT_EQ(p.SlotFlags[kSlot], -1);
        EXPECT_EQ(p.SlotsInUse, 0);
        EXPECT_EQ(MenuItems(3).Enabled, 0);
        MenuItems(3).Enabled = -1;
    }
}

// Fault: a deal film whose holder's deal had ended since, his bungalow given to another
// talent, ended that other talent's deal at its breach.
TEST_F(Breach, ADealFilmsBreachLeavesTheBungalowsNewHolderHisDeal) {
    constexpr int kNewHolder = 651;
    for (const bool human : {true, false}) {
        SCOPED_TRACE(human ? "a person's studio" : "a computer studio");
        SetUpProject(human, false, false, false, kDealSlot);
        test::PutTalent(kNewHolder, "Noor", "Vale", Money(70000));
        test::PutDeal(kDealStudio, kDealSlot, kNewHolder, 4, 2007, Money(1000000));
        TalentStatus.TalentDealStudio[kHolder] = 0;  // his own deal is over
        const long long newsBefore = NewsRecordCount(NewsFile::Headlines);
        CheckBreachOfContract();

        const DealSlots& d = Players[kDealStudio].Deals;
        EXPECT_EQ(d.DealTalentId[kDealSlot], kNewHolder);
        EXPECT_EQ(d.DealEndYear[kDealSlot], 2007);
        EXPECT_EQ(TalentStatus.TalentDealStudio[kNewHolder], kDealStudio);
        EXPECT_EQ(test::TalentOnDisk(kNewHolder).DealStudio, kDealStudio);
        // The item names no bungalow: it is not empty again.
        EXPECT_EQ(test::ItemOnDisk(NewsFile::Headlines, newsBefore + 1).Story.trimmed(), "");
        // The breach itself stands: the agenda, the damage, the emptied slot with no rounds.
        EXPECT_EQ(test::AgendaKinds(), std::vector<int>{391});
        EXPECT_EQ(Players[kDealStudio].BreachCount, 13);
        EXPECT_EQ(test::ProjectOnDisk(kDealStudio, kSlot).ProjectIdx, 0);
        for (int r = 1; r <= 12; ++r)
            EXPECT_EQ(Players[kDealStudio].CastingCounts(kSlot, r), 0) << "role " << r;
    }
}

// A breach left a talent with no other work marked hired on no film: no studio's casting would
// take him again.
TEST_F(Breach, TalentWithNoOtherWorkIsNoLongerMarkedHired) {
    SetUpProject(true, false, false, false, kDealSlot);
    for (int id : {kActor, kDirector, kProducer}) {
        TalentStatus.TalentWorking[id] = true;
        TalentFlags2[id] = true;
    }
    test::BookMonth(kActor, 9, 0, 0);
    test::BookMonth(kActor, 12, 0, 0);
    CheckBreachOfContract();
    EXPECT_FALSE(TalentStatus.TalentWorking[kActor].isSet());
    EXPECT_FALSE(TalentFlags2[kActor].isSet());
    // The director and the producer are still booked by other films.
    for (int id : {kDirector, kProducer}) {
        EXPECT_TRUE(TalentStatus.TalentWorking[id].isSet()) << id;
        EXPECT_TRUE(TalentFlags2[id].isSet()) << id;
    }
}

TEST_F(Breach, TheProjectSheetStaysWhileOtherProjectsRemain) {
    SetUpProject(true, false, true, false, 0);
    Players[kDealStudio].SlotsInUse = 4;
    CheckBreachOfContract();
    EXPECT_EQ(Players[kDealStudio].SlotsInUse, 3);
    EXPECT_EQ(MenuItems(3).Enabled, -1);
}

TEST_F(Breach, PayingOffTheTalent) {
    SetUpProject(true, false, false, false, 0);
    ScratchCyB = Money(7);
    WorkText = "Cast:";
    PayProjectTalent();
    EXPECT_EQ(ScratchCyA, kPayOrPlay);
    EXPECT_EQ(ScratchCyB, kPayOrPlay + Money(7));
    EXPECT_EQ(WorkText, "Cast:\r\nKit Marlow\r\n(D) Rae Dunn\r\n(P) Lou Park");
    EXPECT_EQ(Players[kDealStudio].StudioCash, kCash - kPayOrPlay);
    EXPECT_EQ(CurProject.CostToDate, kPayOrPlay);
    // The hire table: the actor as cast (3), the producer (1); the director was not
    // pay-or-play.
    EXPECT_EQ(CurProject.HireCodes[1], 3);
    EXPECT_EQ(CurProject.HireAmounts[1], kActorPay);
    EXPECT_EQ(CurProject.HireCodes[2], 1);
    EXPECT_EQ(CurProject.HireAmounts[2], kProducerPay);
    EXPECT_EQ(CurProject.HireCodes[3], 0);
    EXPECT_EQ(CurProject.HireTableTotal, kPayOrPlay);
    for (int id : {kActor, kDirector, kProducer}) EXPECT_EQ(test::TalentOnDisk(id).HireMark, 0);
}

// Regression: the pay-or-play salaries were charged with their cents cut off, a dollar below
// each "Salary" shown: $66,999.60 and $44,999.9994 cost $111,998 where $112,000 was shown.
TEST_F(Breach, EachContractIsChargedAsItsSalaryIsShown) {
    const struct {
        const char* name;
        bool sequels;
        int times;  // how often the pay-or-play is charged
    } cases[] = {
        {"a person's pitch deal", false, 1},
        {"a person's sequel pair", true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpProject(true, c.sequels, !c.sequels, false, 0);
        CurProject.RoleSalary[1] = Money::FromRaw(669996000);
        CurProject.RoleSalary[12] = Money::FromRaw(449999994);
        ASSERT_EQ(FormatMoney(CurProject.RoleSalary[1]), "$67,000");
        ASSERT_EQ(FormatMoney(CurProject.RoleSalary[12]), "$45,000");
        CheckBreachOfContract();
        EXPECT_EQ(Players[kDealStudio].StudioCash, kCash - Money(112000) * c.times);
    }
}

TEST_F(Breach, PayingOffWithAFullHireTablePostsButListsNothing) {
    SetUpProject(true, false, false, false, 0);
    for (int e = 1; e <= 60; ++e) {
        CurProject.HireCodes[e] = 2;
        CurProject.HireAmounts[e] = Money(1);
    }
    CurProject.HireTableTotal = Money(60);
    PayProjectTalent();
    EXPECT_EQ(Players[kDealStudio].StudioCash, kCash - kPayOrPlay);
    EXPECT_EQ(CurProject.HireTableTotal, Money(60));
    EXPECT_EQ(CurProject.HireAmounts[60], Money(1));
}

TEST_F(Breach, PayingOffAProjectWithoutTalentChangesNothing) {
    SetUpProject(true, false, false, false, 0);
    for (int r = 1; r <= 12; ++r) CurProject.RoleTalentId[r] = 0;
    CurProject.RoleTalentId[4] = 2401;  // outside 1-2400: skipped
    const ProjectRec before = CurProject;
    ScratchCyA = Money(55);
    WorkText = "unchanged";
    PayProjectTalent();
    EXPECT_EQ(ScratchCyA, Money());
    EXPECT_EQ(WorkText, "unchanged");
    EXPECT_EQ(Players[kDealStudio].StudioCash, kCash);
    EXPECT_EQ(std::memcmp(&before, &CurProject, sizeof before), 0);
}

}  // namespace
}  // namespace velmora
