// A computer studio's owner buys a house, an aircraft and a yacht: the designer's draws, the
// bands of cash, the vetoes and the agenda messages.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "agenda/agenda.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "events/news_fixture.h"
#include "finance/house_design.h"
#include "finance/ledger.h"
#include "platform/random.h"
#include "rivals/rival_possessions.h"
#include "rivals/waiting_periods.h"
#include "support/money_print.h"

namespace velmora {
namespace {

constexpr int kOwner = 3;

// A value v of an n-sided die becomes the middle of the v-th of n equal slices of 0 to 1, so float
// rounding cannot tip it into the next face. Draw(5, 10) is 0.45.
float Draw(int value, int sides) {
    return (static_cast<float>(value) - 0.5f) / static_cast<float>(sides);
}

class RivalPossessions : public ::testing::Test {
  protected:
    // Filled by the recorder set in SetUp, in posting order. Studio and amount are dropped, so
    // tests check prices through the owner's cash instead.
    std::vector<int> categories;

    void SetUp() override {
        test::OpenNewsWorld();
        GameRec& g = CurGame;
        g.HousePriceFactors[1] = Money(1000000);
        g.HousePriceFactors[3] = Money(2000000);
        const long long aircraft[] = {20000000, 75000000, 125000000, 250000000, 2000000000};
        const long long ships[] = {10000000, 25000000, 100000000, 350000000, 25000000000};
        // The game's price tables count kinds from 1 and the two literals from 0, hence k - 1.
        // Kind 4 is thus a $250,000,000 aircraft and a $350,000,000 yacht.
        for (int k = 1; k <= 5; ++k) {
            g.AircraftPrices[k] = Money(aircraft[k - 1]);
            g.ShipPrices[k] = Money(ships[k - 1]);
        }
        LedgerPostingRecorder = [this](int c, int, Money) { categories.push_back(c); };
    }

    PlayerRec& Owner() { return Players[kOwner]; }
    // The agenda counts from 1, so its count is also the index of the newest item. Check that the
    // count is at least 1 before calling this.
    const AgendaRec& LastItem() { return Agenda[AgendaCount]; }
};

// The draws of one design: location, servants, square feet, theatre, acres, guest house.
std::vector<float> DesignDraws(int location, int servantsDie, int feetDie, int theaterDie,
                               int acresDie, int guestDie) {
    // The order must match the order in which the designer rolls, and each divisor must be that
    // roll's number of sides. A swapped pair would still run but yield another house.
    return {Draw(location, 6), Draw(servantsDie, 10), Draw(feetDie, 300),
            Draw(theaterDie, 100), Draw(acresDie, 200), Draw(guestDie, 100)};
}

TEST_F(RivalPossessions, TheDesignersDiceFollowTheirBands) {
    struct Case {
        int die;
        long value;
    };
    // The rolls sit on both sides of the band edges: 20 still gives 2,000 square feet and 21 gives
    // 3,000.
    for (const Case& c : {Case{1, 2000}, Case{20, 2000}, Case{21, 3000}, Case{180, 10000},
                          Case{181, 15000}, Case{190, 15000}, Case{191, 20000},
                          Case{241, 40000}, Case{280, 40000}, Case{290, 50000},
                          Case{300, 80000}})
        EXPECT_EQ(RivalHouseSquareFeet(c.die), c.value) << c.die;
    // The bands do not rise steadily: 8 gives ten servants, while 9 and 10 give none, as 1 and 2
    // do.
    for (const Case& c : {Case{1, 0}, Case{2, 0}, Case{3, 2}, Case{6, 5}, Case{8, 10},
                          Case{9, 0}, Case{10, 0}})
        EXPECT_EQ(RivalHouseServants(c.die), c.value) << c.die;
    // Here the value counts millions of dollars, so a roll of 81 is a $10,000,000 theatre.
    for (const Case& c : {Case{20, 1}, Case{21, 2}, Case{60, 4}, Case{80, 6}, Case{81, 10}})
        EXPECT_EQ(RivalHomeTheater(c.die), Money(1000000 * c.value)) << c.die;
    for (const Case& c : {Case{100, 1}, Case{101, 2}, Case{160, 3}, Case{170, 4}, Case{175, 5},
                          Case{176, 6}, Case{190, 8}, Case{197, 9}, Case{198, 10}})
        EXPECT_EQ(RivalHouseAcres(c.die), c.value) << c.die;
    // The die field holds a house price here and the value is the waiting interval. A price of
    // exactly $40,000,000 still gives 90, one dollar more gives 120, and $25,000,000 is the lowest
    // price that gives 90.
    for (const Case& c : {Case{40000001, 120}, Case{40000000, 90}, Case{25000000, 90},
                          Case{24999999, 60}, Case{10000000, 60}, Case{9999999, 48},
                          Case{5000000, 48}, Case{4999999, 36}})
        EXPECT_EQ(RivalHouseInterval(Money(c.die)), c.value) << c.die;
}

TEST_F(RivalPossessions, AnAffordableFirstDesignIsBoughtAndTold) {
    // More than the $28,000,000 the scripted design costs, so the first design is taken and six
    // draws are enough.
    Owner().PersonalCash = Money(30000000);
    // Location 1, 5 servants, 50,000 square feet, a $10,000,000 theatre, 5 acres, a guest
    // house: $28,000,000.
    ScriptRandomDraws(DesignDraws(1, 5, 286, 91, 174, 71));
    AIBuyHouse();
    const HouseDesignRec& d = HouseDesign;
    EXPECT_EQ(d.PurchasePrice, Money(28000000));
    EXPECT_EQ(d.Bedrooms, 50);  // square feet / 1,000, within the price's limits
    EXPECT_EQ(d.Garage, 25);    // capped at square feet / 2,000
    // $28,000,000 lies in the price band from $25,000,000 to $40,000,000, which sets 90. The count
    // of months starts again at 0.
    EXPECT_EQ(PeriodInterval(Owner(), WaitingPeriod::House), 90);
    EXPECT_EQ(PeriodMonths(Owner(), WaitingPeriod::House), 0);
    EXPECT_EQ(Owner().Home.HomeSquareFeet, 50000);
    EXPECT_EQ(Owner().PersonalCash, Money(2000000));
    EXPECT_EQ(categories, std::vector<int>{Ledger::HousePurchase});
    ASSERT_EQ(AgendaCount, 1);
    EXPECT_EQ(LastItem().Kind, 8);
    EXPECT_EQ(LastItem().Studio, kOwner);
    EXPECT_EQ(LastItem().SecondLine.trimmed(), "New House Purchase");
    EXPECT_EQ(LastItem().Text.trimmed(),
              "Ada Q Lovell at Northstar Pictures purchased a T750 home on 5 acres for "
              "$28,000,000.\r\n\r\nIt includes:\r\n50,000 Square Feet\r\n$10,000,000 Home "
              "Theater\r\nGuest House\r\nGuest Pool\r\nThere are 5 indoor servants and 0 outdoor "
              "servants.");
    // The purchase builds its message in this shared text and must leave it empty for the next
    // user.
    EXPECT_TRUE(WorkText.empty());
}

TEST_F(RivalPossessions, FiftyDesignsTooDearBuyNothing) {
    Owner().PersonalCash = Money(2900000);  // the cheapest design costs exactly this
    // A marker value: if it is still 7 at the end, the failed search did not restart the waiting
    // period.
    PeriodInterval(Owner(), WaitingPeriod::House) = 7;
    std::vector<float> draws;
    for (int n = 0; n < 50; ++n) {
        const std::vector<float> one = DesignDraws(1, 1, 1, 1, 1, 1);
        draws.insert(draws.end(), one.begin(), one.end());
    }
    draws.push_back(Draw(1, 6));  // a 51st design would take this one
    ScriptRandomDraws(draws);
    const long long before = RandomDrawCount();
    AIBuyHouse();
    // 50 designs of six draws each. The cash equals the price and still buys nothing, so a design
    // must cost less than the owner has.
    EXPECT_EQ(RandomDrawCount() - before, 300);
    // The last rejected design stays in the shared record, so a price there is no sign of a
    // purchase.
    EXPECT_EQ(HouseDesign.PurchasePrice, Money(2900000));
    EXPECT_EQ(AgendaCount, 0);
    EXPECT_TRUE(categories.empty());
    EXPECT_EQ(PeriodInterval(Owner(), WaitingPeriod::House), 7);
}

TEST_F(RivalPossessions, CashBandsChooseTheKind) {
    struct Case {
        long long cash;
        int aircraftKind, yachtKind;  // 0: nothing
    };
    // Each row is cash, aircraft kind, yacht kind, with amounts placed at the band edges. Kinds
    // can drop back to nothing as cash grows: $1,999,999,999 gives aircraft 4, but $2,000,000,000
    // gives none until cash passes $2,500,000,000.
    const Case cases[] = {
        {0, 0, 0},
        {1, 1, 1},
        {74999999, 1, 1},
        {75000000, 2, 2},
        {249999999, 3, 3},
        {250000000, 4, 4},  // a $350,000,000 yacht bought with $250,000,000
        {999999999, 4, 4},
        {1000000000, 4, 0},
        {1999999999, 4, 0},
        {2000000000, 0, 0},
        {2500000000, 0, 0},
        {2500000001, 5, 0},
        {26000000000, 5, 0},
        {26000000001, 5, 5},
    };
    for (const Case& c : cases) {
        const auto plane = RivalAircraftBand(Money(c.cash));
        const auto yacht = RivalYachtBand(Money(c.cash));
        // An empty result means no purchase at this cash. It is mapped to 0, which is free because
        // kinds start at 1.
        EXPECT_EQ(plane ? plane->kind : 0, c.aircraftKind) << c.cash;
        EXPECT_EQ(yacht ? yacht->kind : 0, c.yachtKind) << c.cash;
    }
    // The same cash gives different waiting intervals for the two crafts, 30 and 32, so the tables
    // cannot be merged.
    EXPECT_EQ(RivalAircraftBand(Money(100000000))->interval, 30);
    EXPECT_EQ(RivalYachtBand(Money(100000000))->interval, 32);
    EXPECT_EQ(RivalYachtBand(Money(300000000))->item, 50);
}

TEST_F(RivalPossessions, AnAircraftAndAYachtAreBoughtThroughThePages) {
    // Aircraft band 4. The $250,000,000 price leaves $450,000,000, which is still yacht band 4,
    // and the yacht then leaves $100,000,000.
    Owner().PersonalCash = Money(700000000);
    // The purchase goes through pages that use this register, so a marker shows that the caller's
    // value is put back.
    CurItem = 17;
    AIBuyPlane();
    EXPECT_EQ(CurItem, 17);
    EXPECT_EQ(Owner().AircraftOwned[4], 1);
    EXPECT_EQ(PeriodInterval(Owner(), WaitingPeriod::Aircraft), 60);
    ASSERT_EQ(AgendaCount, 1);
    EXPECT_EQ(LastItem().Kind, 7);
    EXPECT_EQ(LastItem().SecondLine.trimmed(), "Aircraft Purchase");
    EXPECT_EQ(LastItem().Text.trimmed(),
              "Ada Q Lovell at Northstar Pictures purchased a T821 for $250,000,000.");
    AIBuyYacht();  // $450,000,000 left: band 4, a $350,000,000 yacht
    EXPECT_EQ(Owner().YachtsOwned[4], 1);
    EXPECT_EQ(PeriodInterval(Owner(), WaitingPeriod::Yacht), 75);
    ASSERT_EQ(AgendaCount, 2);
    EXPECT_EQ(LastItem().Kind, 9);
    EXPECT_EQ(LastItem().Text.trimmed(),
              "Ada Q Lovell at Northstar Pictures purchased a T886 for $350,000,000.");
    EXPECT_EQ(Owner().PersonalCash, Money(100000000));
    EXPECT_EQ(categories, (std::vector<int>{Ledger::AircraftPurchase, Ledger::YachtPurchase}));
    EXPECT_TRUE(WorkText.empty());
}

TEST_F(RivalPossessions, VetoesStopAircraftAndYachts) {
    struct Case {
        const char* name;
        long long loan;
        int kind, count;  // what the owner already has of both crafts
        bool vetoed;
    };
    // Both limits are inclusive: a loan of $500,000,000 and five crafts of one kind still pass.
    // For kind 5 a single craft is enough to veto.
    const Case cases[] = {
        {"nothing owned", 0, 1, 0, false},
        {"loan at the limit", 500000000, 1, 0, false},
        {"loan above it", 500000001, 1, 0, true},
        {"five of a kind", 0, 2, 5, false},
        {"six of a kind", 0, 2, 6, true},
        {"one of kind 5", 0, 5, 1, true},
    };
    for (const Case& c : cases) {
        PlayerRec& p = Owner();
        // A fresh record keeps purchases and waiting periods of one case out of the next. It also
        // clears the studio name, which is therefore set again.
        p = PlayerRec();
        p.StudioName = "Northstar Pictures";
        p.OutstandingLoan = Money(c.loan);
        // Enough for both purchases: the $250,000,000 aircraft leaves $50,000,000, which falls in
        // yacht band 1 at $10,000,000.
        p.PersonalCash = Money(300000000);
        p.AircraftOwned[c.kind] = ToInt16(c.count);
        p.YachtsOwned[c.kind] = ToInt16(c.count);
        EXPECT_EQ(RivalVehicleVetoed(p, p.AircraftOwned), c.vetoed) << c.name;
        categories.clear();
        AIBuyPlane();
        AIBuyYacht();
        // Two postings mean both crafts were bought and none that both were stopped. The yacht
        // veto is checked only through this count.
        EXPECT_EQ(categories.size(), c.vetoed ? 0u : 2u) << c.name;
    }
}

}  // namespace
}  // namespace velmora
