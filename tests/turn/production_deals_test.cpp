// The monthly production-deal check: deals that end, the yearly subsidy, the projects the
// holders start; and ending one deal slot.
#include <gtest/gtest.h>

#include <vector>

#include "core/screen_state.h"
#include "deals/deal_source_buy.h"
#include "platform/random.h"
#include "rivals/rival_turn.h"
#include "turn/deal_world.h"
#include "turn/production_deals.h"

namespace velmora {
namespace {

using test::kDealStudio;
using test::kNewsMonth;
using test::kNewsYear;

constexpr int kHolder = 650;  // an actress
const Money kSubsidy = Money(2000000);
const Money kRich = Money(800000000);

// One call of the computer studios' deal step: the studio, UserChoice, the marker in
// ScratchCyD, the talent and the screen code it ran under.
struct AIProductionDealCall {
    int studio = 0;
    int slot = 0;
    long long marker = 0;
    int talentId = 0;
    int screen = 0;
};

class ProductionDeals : public ::testing::Test {
  protected:
    std::vector<AIProductionDealCall> AIProductionDealCalls;

    void SetUp() override {
        test::OpenDealWorld();
        RivalTurnSteps.MakeProductionDeal = [this] {
            AIProductionDealCalls.push_back({CurPlayer, UserChoice,
                                             RoundHalfEven(ScratchCyD.toDouble()), CurTalentId,
                                             CurScreen});
        };
        Defaults();
    }
    void Defaults() {
        CurGame.HumanFlags[kDealStudio] = true;
        Players[kDealStudio].StudioCash = kRich;
        Players[kDealStudio].SlotsInUse = 10;
        CurScreen = 3;
        for (int id = 1; id <= kTalentIdCount; ++id) TalentStatus.TalentActive[id] = true;
    }
    // The studio, the tables and the noted calls as a new case finds them.
    void Fresh() {
        Players[kDealStudio].Deals = DealSlots();
        Players[kDealStudio].MonthStepByte = 0;
        ResetTalentTables();
        ResetAgenda();
        ClearWorkBanks();
        ResetDealSourceBuyState();
        AIProductionDealCalls.clear();
        Defaults();
    }
};

TEST_F(ProductionDeals, EachDealEndsPaysOrWaitsByItsEndDate) {
    enum Outcome { Ends, Pays, Waits };
    struct Case {
        const char* name;
        int endMonth, endYear;
        int projects;
        Outcome outcome;
    } const cases[] = {
        // name, end month, end year, projects -> outcome
        {"the last year's end month ends the deal", kNewsMonth, kNewsYear, 10, Ends},
        {"the end month of an earlier year pays", kNewsMonth, kNewsYear + 2, 10, Pays},
        {"another month does nothing", kNewsMonth + 1, kNewsYear, 10, Waits},
        {"another month of a later year does nothing", kNewsMonth - 1, kNewsYear + 1, 10, Waits},
        // Regression: an end month passed over (30 projects) left the deal running for ever.
        {"an end month passed over ends the deal", kNewsMonth - 1, kNewsYear, 10, Ends},
        {"an end year passed over ends the deal", kNewsMonth + 3, kNewsYear - 1, 10, Ends},
        {"30 projects: nothing ends that month", kNewsMonth, kNewsYear, 30, Waits},
        {"30 projects: nothing is paid that month", kNewsMonth, kNewsYear + 1, 30, Waits},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        test::PutTalent(kHolder, "Mara", "Quint", Money(100));
        test::PutDeal(kDealStudio, 4, kHolder, c.endMonth, c.endYear, kSubsidy);
        PlayerRec& p = Players[kDealStudio];
        p.StudioCash = Money(1000000);  // too little for a project start
        p.SlotsInUse = static_cast<std::int16_t>(c.projects);
        UserChoice = 99;
        CheckProductionDeals();

        const TalentRec holder = test::TalentOnDisk(kHolder);
        switch (c.outcome) {
            case Ends:
                EXPECT_EQ(test::AgendaKinds(), std::vector<int>{17});
                EXPECT_EQ(Agenda[1].DealSlot, 4);
                EXPECT_NE(Agenda[1].Text.str().find("Bungalow 4"), std::string::npos);
                EXPECT_NE(Agenda[1].Text.str().find("Mara Quint"), std::string::npos);
                EXPECT_TRUE(test::DealSlotEmpty(kDealStudio, 4));
                EXPECT_EQ(p.Deals.DealNames[4].trimmed(), "Holder 650");  // the names stay
                EXPECT_EQ(TalentStatus.TalentDealStudio[kHolder], 0);
                EXPECT_EQ(holder.DealStudio, 0);
                EXPECT_EQ(holder.DealAnnualSubsidy[3], Money());
                EXPECT_EQ(holder.DealRemainingSubsidy, Money());
                EXPECT_EQ(p.StudioCash, Money(1000000));
                break;
            case Pays:
                EXPECT_EQ(test::AgendaKinds(), std::vector<int>{148});
                EXPECT_EQ(p.StudioCash, Money(1000000) - kSubsidy);
                EXPECT_EQ(holder.DealRemainingSubsidy, kSubsidy + Money(100));
                EXPECT_EQ(p.Deals.DealTalentId[4], kHolder);
                EXPECT_EQ(ScratchCyA, Money());
                EXPECT_EQ(UserChoice, 0);
                break;
            case Waits:
                EXPECT_EQ(AgendaCount, 0);
                EXPECT_EQ(p.StudioCash, Money(1000000));
                EXPECT_EQ(holder.DealRemainingSubsidy, Money(100));
                EXPECT_EQ(p.Deals.DealTalentId[4], kHolder);
                break;
        }
        EXPECT_EQ(CurScreen, 3);
    }
}

TEST_F(ProductionDeals, APassedOverEndMonthEndsTheDealNextMonth) {
    test::PutTalent(kHolder, "Mara", "Quint");
    test::PutDeal(kDealStudio, 2, kHolder, kNewsMonth, kNewsYear, kSubsidy);
    Players[kDealStudio].StudioCash = Money(1000000);
    Players[kDealStudio].SlotsInUse = 30;
    CheckProductionDeals();
    EXPECT_EQ(Players[kDealStudio].Deals.DealTalentId[2], kHolder);

    test::SetMonthsPlayed(kNewsMonth + 1);
    Players[kDealStudio].SlotsInUse = 29;
    CheckProductionDeals();
    EXPECT_TRUE(test::DealSlotEmpty(kDealStudio, 2));
    EXPECT_EQ(test::AgendaKinds(), std::vector<int>{17});
}

// The draw that makes the 0-999 roll come up n.
float Roll(int n) {
    return (static_cast<float>(n) + 0.5f) / 1000.0f;
}

TEST_F(ProductionDeals, HoldersStartProjectsByCashProjectsAndChance) {
    struct Case {
        const char* name;
        bool human;
        Money cash;
        int projects;
        std::vector<int> holders;  // deal slots with a free holder who has subsidy left
        std::vector<float> draws;
        std::vector<int> started;  // deal slots whose holder started a project
        long long drawsTaken;
    } const cases[] = {
        {"a person's studio starts at most two",
         true,
         kRich,
         10,
         {1, 2, 3},
         {Roll(700), Roll(50), Roll(999), Roll(50), Roll(601)},  // each start draws its kind
         {1, 2},
         4},
        {"a computer-run studio has no cap",
         false,
         kRich,
         10,
         {1, 2, 3},
         {Roll(700), Roll(999), Roll(601)},
         {1, 2, 3},
         3},
        {"a roll of 600 or less starts nothing",
         true,
         kRich,
         10,
         {2, 5},
         {Roll(600), Roll(0)},
         {},
         2},
        // Fault: the check asked $500,000,000 where the deal's source purchase, the step it
        // starts, asks $160,000,000.
        {"exactly 160,000,000 in cash may start",
         true,
         Money(160000000),
         10,
         {4},
         {Roll(601), Roll(50)},
         {4},
         2},
        {"159,999,999 in cash starts nothing", true, Money(159999999), 10, {4}, {Roll(900)}, {}, 0},
        {"28 projects may start", true, kRich, 28, {6}, {Roll(900), Roll(50)}, {6}, 2},
        {"29 projects start nothing", false, kRich, 29, {6}, {Roll(900)}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        CurGame.HumanFlags[kDealStudio] = c.human;
        Players[kDealStudio].StudioCash = c.cash;
        Players[kDealStudio].SlotsInUse = static_cast<std::int16_t>(c.projects);
        for (int k : c.holders) {
            const int id = 1800 + k;  // producers
            test::PutTalent(id, "Holder", std::to_string(k), Money(300000));
            test::PutDeal(kDealStudio, k, id, kNewsMonth + 1, kNewsYear + 1, kSubsidy);
        }
        ScriptRandomDraws(c.draws);
        const long long before = RandomDrawCount();
        CheckProductionDeals();

        EXPECT_EQ(RandomDrawCount() - before, c.drawsTaken);
        std::vector<int> started;
        if (c.human) {
            for (const DealSourceBuyCall& call : DealSourceBuyCalls) {
                EXPECT_EQ(call.studio, kDealStudio);
                EXPECT_EQ(call.screen, 115);
                started.push_back(call.slot);
            }
            EXPECT_TRUE(AIProductionDealCalls.empty());
            EXPECT_EQ(Players[kDealStudio].MonthStepByte, c.started.size());
        } else {
            for (const AIProductionDealCall& call : AIProductionDealCalls) {
                EXPECT_EQ(call.studio, kDealStudio);
                EXPECT_EQ(call.marker, 939321);
                EXPECT_EQ(call.talentId, 1800 + call.slot);
                EXPECT_EQ(call.screen, 115);
                started.push_back(call.slot);
            }
            EXPECT_TRUE(DealSourceBuyCalls.empty());
            EXPECT_EQ(ScratchCyD, Money());
            EXPECT_EQ(UserChoice, 0);
        }
        EXPECT_EQ(started, c.started);
        EXPECT_EQ(CurScreen, 3);
    }
}

TEST_F(ProductionDeals, AHolderAtWorkWithoutSubsidyOrOutOfPlayStartsNothing) {
    struct Case {
        const char* name;
        Money remaining;
        bool working;
        int talentId;
        bool dead = false;
        bool retired = false;
    } const cases[] = {
        {"booked for some month", Money(300000), true, 1805},
        {"no subsidy left", Money(), false, 1805},
        {"a holder id outside 1-2400 is skipped", Money(300000), false, 2401},
        // Fault: a dead or retired holder's deal started films with him in them.
        {"a holder out of play", Money(300000), false, 1805, true},
        {"a retired holder", Money(300000), false, 1805, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        if (c.talentId <= 2400) {
            test::PutTalent(c.talentId, "Busy", "Holder", c.remaining);
            test::PutDeal(kDealStudio, 5, c.talentId, 1, kNewsYear + 2, kSubsidy);
        } else {
            Players[kDealStudio].Deals.DealTalentId[5] = static_cast<std::int16_t>(c.talentId);
        }
        if (c.working) test::BookMonth(c.talentId, 17, 6, 2);
        if (c.dead) TalentStatus.TalentActive[c.talentId] = false;
        if (c.retired) {
            TalentRec t = test::TalentOnDisk(c.talentId);
            t.Retired = true;
            PutRecord(CurGame.TalentFileNo, c.talentId, t);
        }
        ScriptRandomDraws({Roll(999)});
        const long long before = RandomDrawCount();
        CheckProductionDeals();
        EXPECT_EQ(RandomDrawCount() - before, 0);
        EXPECT_TRUE(DealSourceBuyCalls.empty());
        EXPECT_EQ(Players[kDealStudio].Deals.DealTalentId[5], c.talentId);
    }
}

// Fault: the check took the pitch entry, which holds no deal, for one; with an end date left
// there it told the person a deal had ended and ended the deal another studio had since
// signed with the pitch's talent.
TEST_F(ProductionDeals, OnlyAnEntryThatHoldsADealIsWalked) {
    constexpr int kOther = kDealStudio + 1;
    constexpr int kPitchEntry = 10;
    struct Case {
        const char* name;
        int entry;
        int dealStudio;  // the studio the talent's deal is with
        int endMonth, endYear;
    } const cases[] = {
        {"the pitch entry, its end date come", kPitchEntry, kOther, kNewsMonth, kNewsYear},
        {"the pitch entry, its end month of a later year", kPitchEntry, kOther, kNewsMonth,
         kNewsYear + 1},
        {"the pitch entry, its talent's deal with this studio", kPitchEntry, kDealStudio,
         kNewsMonth, kNewsYear},
        {"an entry whose talent's deal is another studio's, its end month of a later year", 3,
         kOther, kNewsMonth, kNewsYear + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Players[kOther].Deals = DealSlots();
        // The talent's own deal, in the deal studio's bungalow 2, runs two more years.
        test::PutTalent(kHolder, "Mara", "Quint", kSubsidy);
        test::PutDeal(c.dealStudio, 2, kHolder, kNewsMonth + 1, kNewsYear + 2, kSubsidy);
        // This studio's entry names him with an end date and subsidy an earlier use left.
        DealSlots& d = Players[kDealStudio].Deals;
        d.DealTalentId[c.entry] = kHolder;
        d.DealEndMonth[c.entry] = static_cast<std::uint8_t>(c.endMonth);
        d.DealEndYear[c.entry] = static_cast<std::int16_t>(c.endYear);
        d.DealSubsidy[c.entry] = kSubsidy;
        d.DealAct[c.entry] = true;
        // Busy with another film, his own deal starts nothing here; free, a walked entry would.
        if (c.dealStudio == kDealStudio) test::BookMonth(kHolder, 17, 6, 2);
        const Money cash = Players[kDealStudio].StudioCash;
        ScriptRandomDraws({Roll(999), Roll(999)});

        CheckProductionDeals();

        EXPECT_EQ(AgendaCount, 0);
        EXPECT_EQ(Players[kDealStudio].StudioCash, cash);
        EXPECT_TRUE(DealSourceBuyCalls.empty());
        EXPECT_EQ(d.DealTalentId[c.entry], kHolder);
        EXPECT_EQ(Players[c.dealStudio].Deals.DealTalentId[2], kHolder);
        EXPECT_EQ(TalentStatus.TalentDealStudio[kHolder], c.dealStudio);
        const TalentRec holder = test::TalentOnDisk(kHolder);
        EXPECT_EQ(holder.DealStudio, c.dealStudio);
        EXPECT_EQ(holder.DealAnnualSubsidy[3], kSubsidy);
        EXPECT_EQ(holder.DealRemainingSubsidy, kSubsidy);
    }
}

// A studio's slot cleared (its deal ended, the studio leaving the game) frees only a holder
// whose deal is with that studio; another studio's deal with the same talent stands.
TEST_F(ProductionDeals, ClearingASlotLeavesAnotherStudiosDealAlone) {
    constexpr int kOther = kDealStudio + 1;
    test::PutTalent(kHolder, "Mara", "Quint", kSubsidy);
    test::PutDeal(kOther, 2, kHolder, kNewsMonth, kNewsYear + 2, kSubsidy);
    Players[kDealStudio].Deals.DealTalentId[10] = kHolder;
    CurProject = ProjectRec();
    ClearDealSlot(10);
    EXPECT_TRUE(test::DealSlotEmpty(kDealStudio, 10));
    EXPECT_EQ(TalentStatus.TalentDealStudio[kHolder], kOther);
    EXPECT_EQ(test::TalentOnDisk(kHolder).DealStudio, kOther);
    EXPECT_EQ(test::TalentOnDisk(kHolder).DealRemainingSubsidy, kSubsidy);
}

// Fault: an entry whose holder had died and whose id a newcomer had taken (the tables hold no
// deal of this studio for the id) was never walked again: the bungalow stayed taken for ever,
// and a computer studio, which signs only into an empty one, lost it for good.
TEST_F(ProductionDeals, AnEntryWhoseHolderIsGoneEndsOnItsDate) {
    constexpr int kOther = kDealStudio + 1;
    for (const int dealStudio : {0, kOther}) {
        SCOPED_TRACE(dealStudio == 0 ? "the id under no deal" : "the id under another's deal");
        Fresh();
        Players[kOther].Deals = DealSlots();
        test::PutTalent(kHolder, "Newcomer", "Nine", Money(100));
        test::PutDeal(kDealStudio, 4, kHolder, kNewsMonth, kNewsYear, kSubsidy);
        if (dealStudio == kOther)
            test::PutDeal(kOther, 2, kHolder, kNewsMonth + 1, kNewsYear + 2, kSubsidy);
        else
            TalentStatus.TalentDealStudio[kHolder] = 0;
        const TalentRec before = test::TalentOnDisk(kHolder);
        Players[kDealStudio].StudioCash = Money(1000000);

        CheckProductionDeals();

        EXPECT_TRUE(test::DealSlotEmpty(kDealStudio, 4));
        EXPECT_EQ(test::AgendaKinds(), std::vector<int>{17});
        EXPECT_NE(Agenda[1].Text.str().find("Holder 650"), std::string::npos)
            << "the holder the deal was made with";
        EXPECT_EQ(Players[kDealStudio].StudioCash, Money(1000000));
        EXPECT_EQ(TalentStatus.TalentDealStudio[kHolder], dealStudio);
        const TalentRec after = test::TalentOnDisk(kHolder);
        EXPECT_EQ(after.DealStudio, before.DealStudio);
        EXPECT_EQ(after.DealRemainingSubsidy, before.DealRemainingSubsidy);
        if (dealStudio == kOther) {
            EXPECT_EQ(Players[kOther].Deals.DealTalentId[2], kHolder);
        }
    }
}

TEST_F(ProductionDeals, ClearingADealSlotClearsTheCurrentProjectsAuditionCounts) {
    test::PutTalent(kHolder, "Mara", "Quint", Money(5000));
    test::PutDeal(kDealStudio, 9, kHolder, 8, kNewsYear + 1, kSubsidy);
    PlayerRec& p = Players[kDealStudio];
    for (int r = 1; r <= 12; ++r) {
        p.CastingCounts(7, r) = 4;
        p.CastingCounts(8, r) = 5;
    }
    CurProject = ProjectRec();
    CurProject.ProjectIdx = 7;
    ClearDealSlot(9);
    EXPECT_TRUE(test::DealSlotEmpty(kDealStudio, 9));
    EXPECT_EQ(test::TalentOnDisk(kHolder).DealRemainingSubsidy, Money());
    for (int r = 1; r <= 12; ++r) {
        EXPECT_EQ(p.CastingCounts(7, r), 0);
        EXPECT_EQ(p.CastingCounts(8, r), 5);
    }
    // A slot number outside 1-18 touches nothing.
    ClearDealSlot(19);
    ClearDealSlot(0);
}

}  // namespace
}  // namespace velmora
