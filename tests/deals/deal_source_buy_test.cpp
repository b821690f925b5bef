// A deal holder's source purchase on a small market: the cash and project gates, the kind
// searched by the draw and the strongest genre, the scan from the top position, the price
// against the remaining subsidy, the lead's gender, the computer studio's retries, and the
// deal project as it is stored with its holder hired.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data_files_fixture.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "deals/deal_source_buy.h"
#include "platform/random.h"
#include "rivals/rival_scratch.h"
#include "turn/deal_world.h"

namespace velmora {
namespace {

using test::kDealStudio;

constexpr int kHolder = 30;  // an actor
constexpr int kSlot = 5;     // his deal slot

// The draw that makes Roll1To100 come up r.
float Draw(int r) {
    return (static_cast<float>(r) - 0.5f) / 100.0f;
}

class DealSourceBuyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::OpenDealWorld();
        test::MakeWorkingFolder();
        OpenGameSourceFile();
        Fresh();
    }
    // A rich person's studio with one deal holder (an action actor with $5,000,000 left), an
    // empty market and free project slots.
    static void Fresh() {
        ResetTalentTables();
        ResetAgenda();
        ClearWorkBanks();
        WorkBankLoaded = 0;
        for (int k = 1; k <= 13; ++k)
            for (int p = 1; p <= 250; ++p) AgentSystem.PoolSlotTaken(k, p) = false;
        CurPlayer = kDealStudio;
        CurScreen = 115;
        CurGame.HumanFlags[kDealStudio] = true;
        CurGame.Difficulty = 3;
        PlayerRec& studio = Players[kDealStudio];
        studio.StudioCash = Money(kDealSourceCash);
        studio.SlotsInUse = 28;
        for (int s = 1; s <= 30; ++s) studio.SlotFlags[s] = s >= 20;  // slots 20-30 free
        studio.Deals = DealSlots();
        studio.Deals.DealTalentId[kSlot] = kHolder;
        studio.Deals.DealKind[kSlot] = 1;
        studio.Deals.DealAct[kSlot] = true;
        Holder(70, 40, 40, Money(5000000));
        TalentMarks.Mark[kHolder] = 28;
        TalentMarks.Rank[kHolder] = 40;
    }
    static void Holder(int action, int comedy, int drama, Money remaining) {
        test::PutTalent(kHolder, "Rex", "Hold", remaining);
        TalentStatus.TalentActive[kHolder] = true;
        CurTalent.Category = 1;
        CurTalent.ActionRating = action;
        CurTalent.ComedyRating = comedy;
        CurTalent.DramaRating = drama;
        CurTalent.SalaryAsTalent = Money(1000000);
        CurTalent.AgentRating = 50;
        WriteTalentRec();
    }
    // A source on offer at position pos of kind k.
    static void Offer(int kind, int offset, int pos, int genre, Money price, int lead = 1,
                      int medium = 1) {
        CurSource = SourceRec();
        CurSource.Title = "Kind " + std::to_string(kind) + " pos " + std::to_string(pos);
        CurSource.Kind = static_cast<std::uint8_t>(kind);
        CurSource.KindDbIndex = static_cast<std::int16_t>(pos);
        CurSource.Genre = static_cast<std::uint8_t>(genre);
        CurSource.StoryType = static_cast<std::uint8_t>(medium);
        CurSource.Price = price;
        CurSource.RoleTalentKind[1] = static_cast<std::uint8_t>(lead);
        for (int k = 1; k <= 7; ++k) CurSource.StoryLevels[k] = 3;
        WriteGameSourceRec(offset + pos);
        AgentSystem.PoolSlotTaken(kind, pos) = true;
    }
    // Runs the purchase with Roll1To100 coming up r; the position taken from `kind` (0 none).
    static int Buy(int r, int kind = 2) {
        std::vector<bool> before(251);
        for (int p = 1; p <= 250; ++p) before[p] = AgentSystem.PoolSlotTaken(kind, p) == Flag::True;
        ScriptRandomDraws({Draw(r)});
        std::int16_t slot = kSlot;
        DealSourceBuy(slot);
        if (EventFlag != -1) return 0;
        for (int p = 1; p <= 250; ++p)
            if (before[p] && AgentSystem.PoolSlotTaken(kind, p) == Flag::False) return p;
        return -1;
    }
};

TEST_F(DealSourceBuyTest, CashProjectsAndTheSlotsHolderGate) {
    struct Case {
        const char* name;
        long long cash;
        int projects;
        int holder;
        bool taken;
    } const cases[] = {
        {"exactly $160,000,000 and 28 projects", 160000000, 28, kHolder, true},
        {"a dollar less", 159999999, 28, kHolder, false},
        {"29 projects", 160000000, 29, kHolder, false},
        {"a slot holding no talent id", 160000000, 28, 2401, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Players[kDealStudio].StudioCash = Money(c.cash);
        Players[kDealStudio].SlotsInUse = static_cast<std::int16_t>(c.projects);
        Players[kDealStudio].Deals.DealTalentId[kSlot] = static_cast<std::int16_t>(c.holder);
        Offer(2, 150, 10, 1, Money(1000000));
        ScriptRandomDraws({Draw(5)});
        std::int16_t slot = kSlot;
        DealSourceBuy(slot);
        EXPECT_EQ(EventFlag == -1, c.taken);
    }
}

TEST_F(DealSourceBuyTest, TheKindSearchedByDrawAndStrongestGenre) {
    struct Case {
        int action, comedy, drama;
        std::vector<std::pair<int, int>> drawKind;
    } const cases[] = {
        {70, 40, 40,
         {{1, 2}, {10, 2}, {11, 4}, {20, 4}, {21, 7}, {30, 7}, {31, 3}, {40, 3}, {41, 1},
          {100, 1}}},
        {40, 70, 70, {{1, 5}, {11, 11}, {21, 12}, {31, 1}, {99, 1}}},  // a comedy-drama tie: Comedy
        {40, 40, 70, {{10, 13}, {20, 8}, {30, 10}, {40, 1}, {41, 1}}},
        {0, 0, 0, {{5, 2}}},  // all three at 0: Action
        {70, 70, 10, {{5, 2}}},  // an action-comedy tie: Action
    };
    for (const Case& c : cases) {
        for (const auto& [r, kind] : c.drawKind) {
            SCOPED_TRACE(std::to_string(c.action) + "/" + std::to_string(c.comedy) + "/" +
                         std::to_string(c.drama) + " draw " + std::to_string(r));
            Fresh();
            Holder(c.action, c.comedy, c.drama, Money(5000000));
            EXPECT_EQ(Buy(r), 0);  // nothing on offer
            EXPECT_EQ(ModeCode, kind);
        }
    }
}

TEST_F(DealSourceBuyTest, TheScanTakesTheHighestPositionThatSuits) {
    struct Case {
        const char* name;
        void (*offer)();
        int position;  // of kind 2 taken, 0 none
    } const cases[] = {
        {"the highest of two",
         [] { Offer(2, 150, 3, 1, Money(100)); Offer(2, 150, 200, 2, Money(100)); }, 200},
        {"a genre that does not suit is passed over",
         [] { Offer(2, 150, 3, 1, Money(100)); Offer(2, 150, 200, 7, Money(100)); }, 3},
        {"a price equal to the subsidy is passed over",
         [] { Offer(2, 150, 9, 1, Money(5000000)); }, 0},
        {"a dollar less is taken", [] { Offer(2, 150, 9, 1, Money(4999999)); }, 9},
        {"animation is passed over", [] { Offer(2, 150, 9, 1, Money(100), 1, 2); }, 0},
        {"an actor needs a male lead", [] { Offer(2, 150, 9, 1, Money(100), 2); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        c.offer();
        EXPECT_EQ(Buy(5), c.position);
    }
    // An actress needs a female lead.
    Fresh();
    Players[kDealStudio].Deals.DealKind[kSlot] = 2;
    Offer(2, 150, 3, 1, Money(100), 2);
    Offer(2, 150, 9, 1, Money(100), 1);
    EXPECT_EQ(Buy(5), 3);
}

TEST_F(DealSourceBuyTest, AComputerStudioTriesFiveKindsAPersonsStudioOne) {
    for (const bool human : {true, false}) {
        SCOPED_TRACE(human);
        Fresh();
        CurGame.HumanFlags[kDealStudio] = human;
        const long long before = RandomDrawCount();
        EXPECT_EQ(Buy(5), 0);
        EXPECT_EQ(RandomDrawCount() - before, 1);
        // Action: kind 2, then 1, 2, 4 and 7 (draws 70, 5, 15, 25).
        EXPECT_EQ(ModeCode, human ? 2 : 7);
        EXPECT_EQ(DealSourceBuyCalls.back().screen, 115);
    }
    // The second attempt (kind 1) finds a screenplay.
    Fresh();
    CurGame.HumanFlags[kDealStudio] = false;
    Offer(1, 0, 40, 2, Money(100));
    EXPECT_EQ(Buy(5, 1), 40);
    EXPECT_EQ(ModeCode, 1);
    EXPECT_EQ(AIScratch.DealSource, 40);
    EXPECT_EQ(AIScratch.DealIndex, 40);
    EXPECT_EQ(AIScratch.DealMode, 1);
}

TEST_F(DealSourceBuyTest, TheDealProjectAsStored) {
    Offer(2, 150, 12, 1, Money(1500000));
    ASSERT_EQ(Buy(5), 12);
    const int slot = CurProject.ProjectIdx;
    ASSERT_EQ(slot, 20);  // the first free slot
    const ProjectRec p = test::ProjectOnDisk(kDealStudio, slot);
    EXPECT_EQ(p.Title.trimmed(), "Kind 2 pos 12");
    EXPECT_EQ(p.Status, 101);
    EXPECT_EQ(p.ProductionDeal, Flag::True);
    EXPECT_EQ(p.Greenlight, Flag::True);
    EXPECT_EQ(p.ScriptDone, Flag::True);
    EXPECT_EQ(p.OnLocation, Flag::True);
    EXPECT_EQ(p.WriterValue, 0);
    EXPECT_EQ(p.DealValue, kHolder);
    EXPECT_EQ(p.DealKind, kSlot);
    EXPECT_EQ(p.SourceCost, Money());
    EXPECT_EQ(p.CostToDate, Money());
    EXPECT_EQ(p.DealAmount, Money(1500000));
    for (int k = 3; k <= 7; ++k) {
        EXPECT_GE(p.StoryLevels[k], 2) << k;
        EXPECT_LE(p.StoryLevels[k], 5) << k;
    }
    // Difficulty 3 keeps cast roles 1-7.
    EXPECT_EQ(p.RoleActive[8], Flag::False);
    // A 28-year-old actor: his co-star is 23 and of the other gender.
    EXPECT_EQ(p.RoleAge[1], 28);
    EXPECT_EQ(p.RoleAge[2], 23);
    EXPECT_EQ(p.RoleTalentKind[2], 2);
    EXPECT_FALSE(p.WritingCredit.trimmed().empty());
    // The person's studio has him hired at once: acting, and the producing months booked.
    EXPECT_EQ(p.RoleTalentId[1], kHolder);
    EXPECT_EQ(p.RoleFromDealSource[12], Flag::True);
    EXPECT_EQ(test::TalentOnDisk(kHolder).DealRemainingSubsidy, Money(3500000));
    EXPECT_TRUE(test::MonthBooked(kHolder, 2));
    EXPECT_EQ(test::AgendaKinds(), std::vector<int>{18});
}

TEST_F(DealSourceBuyTest, AHolderWithoutSubsidyStartsWithThreeMillion) {
    Holder(70, 40, 40, Money());
    Offer(2, 150, 12, 1, Money(2999999));
    EXPECT_EQ(Buy(5), 12);
    const TalentRec t = test::TalentOnDisk(kHolder);
    EXPECT_EQ(t.DealRemainingSubsidy, Money(1));
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(t.DealAnnualSubsidy[c], Money(3000000)) << c;
    // The age rule for actors: 27 gives the co-star 32; an actress of 40 gives 45.
    for (const auto& [kind, age, second] :
         std::vector<std::tuple<int, int, int>>{{1, 27, 32}, {2, 40, 45}}) {
        SCOPED_TRACE(age);
        Fresh();
        Players[kDealStudio].Deals.DealKind[kSlot] = static_cast<std::uint8_t>(kind);
        TalentMarks.Mark[kHolder] = static_cast<std::uint8_t>(age);
        Offer(2, 150, 12, 1, Money(100), kind);
            ASSERT_EQ(Buy(5), 12);
        EXPECT_EQ(CurProject.RoleAge[2], second);
    }
}

}  // namespace
}  // namespace velmora
