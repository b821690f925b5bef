// The owner's possessions: house prices over worked designs, the room and garage limits, a
// house bought from a rented home and from an owned one, and aircraft and ship deals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assistant/assistant_help.h"
#include "core/hooks.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "events/news_fixture.h"
#include "finance/house_design.h"
#include "finance/ledger.h"
#include "finance/personal_wealth.h"
#include "platform/random.h"
#include "support/money_print.h"

namespace velmora {
namespace {

using test::T;

constexpr int kOwner = 3;  // the news world's studio

// One ledger posting as the recorder reports it. The defaulted comparison lets a test compare
// whole vectors, so a missing, extra or misordered posting fails as much as a wrong amount.
struct Posting {
    int category;
    int studio;
    Money amount;
    bool operator==(const Posting&) const = default;
};

class PersonalWealth : public ::testing::Test {
  protected:
    std::vector<Posting> postings;
    // One counter shared by the house, aircraft and ship screens, so a test sees that something
    // was redrawn but not which screen.
    int redraws = 0;

    void SetUp() override {
        // The world is opened before the prices and hooks are set, so the values below are the
        // ones the tests work with.
        test::OpenNewsWorld();
        GameRec& g = CurGame;
        g.HousePriceFactors[1] = Money(1000000);
        g.HousePriceFactors[3] = Money(2000000);
        const long long aircraft[] = {20000000, 75000000, 125000000, 250000000, 2000000000};
        const long long aircraftRate[] = {4000000, 10000000, 40000000, 50000000, 100000000};
        const long long ships[] = {10000000, 25000000, 100000000, 350000000, 25000000000};
        const long long shipRate[] = {2000000, 5000000, 10000000, 50000000, 500000000};
        // The game's price arrays count kinds from 1 and the local arrays from 0, hence k - 1.
        // Kind 2 is then an aircraft at 75,000,000 with 10,000,000 upkeep, or a ship at 25,000,000
        // with 5,000,000.
        for (int k = 1; k <= 5; ++k) {
            g.AircraftPrices[k] = Money(aircraft[k - 1]);
            g.AircraftUpkeep[k] = Money(aircraftRate[k - 1]);
            g.ShipPrices[k] = Money(ships[k - 1]);
            g.ShipUpkeep[k] = Money(shipRate[k - 1]);
        }
        // Enough for the 1,400,000 default house but not for the 23,500,000 one or for any craft
        // of kind 2, so several deals below run into negative cash.
        Players[kOwner].PersonalCash = Money(10000000);
        LedgerPostingRecorder = [this](int c, int s, Money a) { postings.push_back({c, s, a}); };
        Hooks.DrawHouseScreen = [this] { ++redraws; };
        Hooks.DrawAircraftScreen = [this] { ++redraws; };
        Hooks.DrawShipScreen = [this] { ++redraws; };
    }

    // Counts the headline items by dividing the file's length by the record length. A negative
    // length counts as no items, so a test can ask before anything is written.
    static long long ItemsWritten() {
        const long long len = test::NewsFileLength(NewsFile::Headlines);
        return len < 0 ? 0 : len / kNewsRecLen;
    }

    static void Design(int location, int decor, int feet, long long theater, int acres,
                       int pool, int tennis, int guestHouse, int guestPool) {
        HouseDesignRec& d = HouseDesign;
        // Starting from a fresh record clears the costs and staff of an earlier design. Servants
        // and outdoor staff must therefore be set after this call.
        d = HouseDesignRec();
        d.Location = ToInt16(location);
        d.Decor = ToInt16(decor);
        d.SquareFeet = feet;
        // Two rooms of each sort and one garage place are exactly the limits at 2,000 square feet,
        // so pricing leaves them alone in the designs used here.
        d.Bedrooms = d.Bathrooms = d.Closets = d.GameRooms = 2;
        d.Garage = 1;
        d.HomeTheater = Money(theater);
        d.Acres = ToInt16(acres);
        d.Pool = ToInt16(pool);
        d.TennisCourt = ToInt16(tennis);
        d.GuestHouse = ToInt16(guestHouse);
        d.GuestPool = ToInt16(guestPool);
    }
};

TEST_F(PersonalWealth, HousePriceOverTheWorkedDesigns) {
    struct Case {
        int location, decor, feet;
        long long theater;
        int acres, pool, tennis, guestHouse, guestPool, staff;
        long long house, land, tennisCost, poolCost, guestHouseCost, guestPoolCost, price,
            staffCost;
    };
    const Case cases[] = {
        // The default design.
        {1, 1, 2000, 0, 1, 0, 0, 0, 0, 0, 400000, 1000000, 0, 0, 0, 0, 1400000, 0},
        {3, 2, 5000, 2000000, 4, 1, 0, 1, 0, 0, 8000000, 12000000, 0, 2000000, 1500000, 0,
         23500000, 0},
        // The largest design: 100 indoor and 100 outdoor staff stay out of the price.
        {6, 3, 100000, 100000000, 100, 1, 1, 1, 1, 100, 460000000, 600000000, 1500000, 3000000,
         90000000, 1500000, 1156000000, 10000000},
    };
    for (const Case& c : cases) {
        Design(c.location, c.decor, c.feet, c.theater, c.acres, c.pool, c.tennis, c.guestHouse,
               c.guestPool);
        HouseDesign.IndoorServants = HouseDesign.OutdoorStaff = ToInt16(c.staff);
        // HousePrice takes no arguments: it reads the shared HouseDesign and writes the costs back
        // into it, so the design must be complete before the call.
        HousePrice();
        const HouseDesignRec& d = HouseDesign;
        SCOPED_TRACE(c.price);
        // The expected house costs fit 200 a square foot times location times decor, plus the
        // theater. The second design gives 5,000 * 200 * 3 * 2 = 6,000,000, and its 2,000,000
        // theater makes 8,000,000.
        EXPECT_EQ(d.HouseCost, Money(c.house));
        // The land figures fit acres times location times 1,000,000, with no part for decor: 4 * 3
        // * 1,000,000 = 12,000,000 in the second design.
        EXPECT_EQ(d.LandCost, Money(c.land));
        EXPECT_EQ(d.TennisCourtCost, Money(c.tennisCost));
        EXPECT_EQ(d.PoolCost, Money(c.poolCost));
        EXPECT_EQ(d.GuestHouseCost, Money(c.guestHouseCost));
        EXPECT_EQ(d.GuestPoolCost, Money(c.guestPoolCost));
        // The price is the sum of the six costs above. For the second design that is 8,000,000 +
        // 12,000,000 + 2,000,000 + 1,500,000 = 23,500,000.
        EXPECT_EQ(d.PurchasePrice, Money(c.price));
        // Staff cost is kept apart from the price. The largest design has 100 of each sort, and
        // 200 people at 50,000 make 10,000,000.
        EXPECT_EQ(d.StaffCost, Money(c.staffCost));
        EXPECT_EQ(d.LocationDecorFactor, Money(c.location * c.decor));
    }
}

TEST_F(PersonalWealth, RoomAndGarageLimitsRoundHalfToEven) {
    struct Case {
        int feet, rooms, garage;  // asked for
        int roomsAfter, garageAfter, roomLimit, garageLimit;
    };
    // The limits are one room of each sort per 1,000 square feet and one car per 2,000. The halves
    // matter: 2.5 must give 2 and 3.5 must give 4, which rounding half up would get wrong for 2.5.
    const Case cases[] = {
        {3000, 6, 3, 3, 2, 3, 2},    // 1.5 cars: 2
        {5000, 6, 3, 5, 2, 5, 2},    // 2.5 cars: 2
        {7000, 9, 4, 7, 4, 7, 4},    // 3.5 cars: 4, so 4 stays
        {2500, 3, 1, 2, 1, 2, 1},    // 2.5 rooms: 2; 1.25 cars: 1 stays
        {3500, 4, 2, 4, 2, 4, 2},    // 3.5 rooms: 4, so 4 stays
        {8000, 8, 8, 8, 4, 8, 4},    // the computer studios' 8 of each
        {2000, 1, 1, 1, 1, 2, 1},    // below the limits: unchanged
    };
    for (const Case& c : cases) {
        Design(1, 1, c.feet, 0, 1, 0, 0, 0, 0);
        HouseDesignRec& d = HouseDesign;
        d.Bedrooms = d.Bathrooms = d.Closets = d.GameRooms = ToInt16(c.rooms);
        d.Garage = ToInt16(c.garage);
        HousePrice();
        SCOPED_TRACE(c.feet);
        // The unary plus promotes each field to int, so the list has the loop variable's type.
        for (int v : {+d.Bedrooms, +d.Bathrooms, +d.Closets, +d.GameRooms})
            EXPECT_EQ(v, c.roomsAfter);
        EXPECT_EQ(d.Garage, c.garageAfter);
        // The limits are also asked for directly, because a design below them does not show them:
        // the last row keeps 1 room although 2 are allowed.
        EXPECT_EQ(RoomLimit(c.feet), c.roomLimit);
        EXPECT_EQ(GarageLimit(c.feet), c.garageLimit);
    }
}

TEST_F(PersonalWealth, BuyingFromARentedHomePostsOnlyThePurchase) {
    Design(3, 2, 5000, 2000000, 4, 1, 0, 1, 0);
    HouseDesign.IndoorServants = 5;
    HouseDesign.OutdoorStaff = 2;
    HousePrice();
    BuyHouse();
    const PlayerRec& p = Players[kOwner];
    EXPECT_EQ(postings, (std::vector<Posting>{{Ledger::HousePurchase, kOwner, Money(23500000)}}));
    // The purchase is not refused for lack of cash; the balance goes to -13,500,000.
    EXPECT_EQ(p.PersonalCash, Money(10000000 - 23500000));
    const HomeRec& h = p.Home;
    EXPECT_EQ(h.HomeLocation, 3);
    EXPECT_EQ(h.HomeDecor, 2);
    EXPECT_EQ(h.HomeSquareFeet, 5000);
    EXPECT_EQ(h.HomeAcres, 4);
    EXPECT_EQ(h.HomePool, 1);
    EXPECT_EQ(h.HomeGuestHouse, 1);
    EXPECT_EQ(h.HomeTennisCourt, 0);
    EXPECT_EQ(h.HomeIndoorServants, 5);
    EXPECT_EQ(h.HomeOutdoorStaff, 2);
    EXPECT_EQ(h.HomeTheaterCost, Money(2000000));
    EXPECT_EQ(h.HomePurchasePrice, Money(23500000));
    EXPECT_EQ(h.HomeMarketValue, Money(23500000));
    // The property tax is a tenth of the purchase price.
    EXPECT_EQ(h.HomePropertyTax, Money(2350000));
    // Five servants and two outdoor staff at 50,000 each.
    EXPECT_EQ(p.HomePrice, Money(350000));  // the home's staff cost
    ASSERT_EQ(ItemsWritten(), 1);
    const NewsRec item = test::ItemOnDisk(NewsFile::Headlines, 1);
    EXPECT_EQ(item.NewsType, 11);
    // A computer studio's purchase shows and draws nothing, even with a negative cash.
    EXPECT_EQ(redraws, 0);
    EXPECT_TRUE(AsstHelpShown.empty());
}

TEST_F(PersonalWealth, BuyingFromAnOwnedHomeSellsItFirst) {
    // Only a person's studio gets the sale message, the redraw and the help checked below.
    CurGame.HumanFlags[kOwner] = true;
    // A location and a market value make the current home an owned one. The market value is what
    // the sale brings in.
    Players[kOwner].Home.HomeLocation = 2;
    Players[kOwner].Home.HomeMarketValue = Money(5000000);
    Design(1, 1, 2000, 0, 1, 0, 0, 0, 0);
    HousePrice();
    BuyHouse();
    EXPECT_EQ(postings, (std::vector<Posting>{{Ledger::HouseSale, kOwner, Money(5000000)},
                                              {Ledger::HousePurchase, kOwner, Money(1400000)}}));
    EXPECT_EQ(Players[kOwner].PersonalCash, Money(10000000 + 5000000 - 1400000));
    EXPECT_EQ(Players[kOwner].Home.HomePropertyTax, Money(140000));
    EXPECT_EQ(AsstMessageShown, "Your current home has sold for $5,000,000");
    ASSERT_EQ(ItemsWritten(), 2);
    EXPECT_EQ(test::ItemOnDisk(NewsFile::Headlines, 1).NewsType, 10);
    EXPECT_EQ(test::ItemOnDisk(NewsFile::Headlines, 2).NewsType, 11);
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(AsstHelpShown.empty());

    // The same design again, now beyond the owner's cash: sold at the unchanged value, bought
    // again, and the shortfall brings help 151.
    Players[kOwner].PersonalCash = Money(-1);
    // HousePrice is not run again, so the design still carries its 1,400,000 price. The house just
    // bought sells for that same amount and the cash ends where it began, at -1.
    BuyHouse();
    EXPECT_EQ(Players[kOwner].PersonalCash, Money(-1));
    EXPECT_EQ(AsstHelpShown, std::vector<int>{151});
}

TEST_F(PersonalWealth, ItemsChooseKindAndDirection) {
    struct Case {
        int item, kind;
        bool buys;
    };
    // Multiples of 5 from 5 to 25 sell kinds 1 to 5, and those from 35 to 55 buy them. The gap at
    // 30, the end at 60, zero and a number between steps such as 12 give kind 0, meaning no
    // action.
    const Case cases[] = {{5, 1, false},  {25, 5, false}, {35, 1, true}, {55, 5, true},
                          {30, 0, false}, {60, 0, false}, {0, 0, false}, {12, 0, false}};
    for (const Case& c : cases) {
        const CraftAction a = CraftActionOfItem(c.item);
        EXPECT_EQ(a.kind, c.kind) << c.item;
        // The direction has a meaning only for a real kind, so it is not checked for kind 0.
        if (a.kind > 0) {
            EXPECT_EQ(a.buys, c.buys) << c.item;
        }
    }
}

TEST_F(PersonalWealth, BuyingThenSellingACraftGivesTheMoneyBack) {
    // The family holds member pointers into the game and player records, so one loop body can
    // check aircraft and ships alike. The two types are the news items expected for a purchase and
    // a sale.
    struct Family {
        void (*handler)();
        const CraftFamily& family;
        int boughtType, soldType;
    };
    const Family families[] = {{BuyOrSellAircraft, AircraftFamily(), 12, 13},
                               {BuyOrSellShip, ShipFamily(), 16, 17}};
    int items = 0;
    for (const Family& f : families) {
        PlayerRec& p = Players[kOwner];
        // The postings are cleared for each family, but the headlines file keeps growing, which is
        // why items runs on across both.
        postings.clear();
        CurItem = 40;  // buy kind 2
        f.handler();
        // The parentheses are needed because indexing binds tighter than the member pointer
        // operator.
        const Money price = (CurGame.*f.family.prices)[2];
        const Money rate = (CurGame.*f.family.rates)[2];
        EXPECT_EQ((p.*f.family.count)[2], 1);
        EXPECT_EQ((p.*f.family.costTotal)[2], price);
        EXPECT_EQ((p.*f.family.maintenanceTotal)[2], rate);
        EXPECT_EQ(p.PersonalCash, Money(10000000) - price);
        CurItem = 10;  // sell kind 2
        f.handler();
        EXPECT_EQ((p.*f.family.count)[2], 0);
        EXPECT_EQ((p.*f.family.costTotal)[2], Money());
        EXPECT_EQ((p.*f.family.maintenanceTotal)[2], Money());
        EXPECT_EQ(p.PersonalCash, Money(10000000));
        EXPECT_EQ(postings, (std::vector<Posting>{{f.family.purchaseCategory, kOwner, price},
                                                  {f.family.saleCategory, kOwner, price}}));
        items += 2;
        ASSERT_EQ(ItemsWritten(), items);
        EXPECT_EQ(test::ItemOnDisk(NewsFile::Headlines, items - 1).NewsType, f.boughtType);
        const NewsRec sold = test::ItemOnDisk(NewsFile::Headlines, items);
        EXPECT_EQ(sold.NewsType, f.soldType);
        EXPECT_EQ(sold.Line4.trimmed(), T(1310) + " " + FormatMoney(price));
    }
    EXPECT_EQ(redraws, 0);  // a computer studio's deals draw nothing
}

TEST_F(PersonalWealth, MaintenanceFollowsTheCurrentRateAfterARise) {
    PlayerRec& p = Players[kOwner];
    p.AircraftOwned[1] = 2;
    p.AircraftUpkeepPaid[1] = Money(8000000);  // charged at the old rate
    p.AircraftValue[1] = Money(40000000);
    CurGame.AircraftUpkeep[1] = Money(5000000);  // the rates rose since
    CurItem = 5;
    BuyOrSellAircraft();
    // Upkeep is worked out anew as count times current rate: one craft left at 5,000,000. Taking
    // the new rate off the old total would leave 3,000,000 here and -2,000,000 after the next
    // sale.
    EXPECT_EQ(p.AircraftUpkeepPaid[1], Money(5000000));
    BuyOrSellAircraft();
    EXPECT_EQ(p.AircraftOwned[1], 0);
    EXPECT_EQ(p.AircraftUpkeepPaid[1], Money());  // never below zero at a count of 0
    // Nothing left to sell: nothing happens.
    BuyOrSellAircraft();
    EXPECT_EQ(p.AircraftOwned[1], 0);
    EXPECT_EQ(postings.size(), 2u);
}

TEST_F(PersonalWealth, NoCraftBeyondTheCountLimit) {
    PlayerRec& p = Players[kOwner];
    // Ample cash, so the refusal below can come only from the count.
    p.PersonalCash = Money(1000000000);
    p.YachtsOwned[1] = ToInt16(kMaxCraftsOfKind);
    EXPECT_FALSE(TradeCraft(ShipFamily(), 1, true));
    EXPECT_EQ(p.YachtsOwned[1], kMaxCraftsOfKind);
    EXPECT_TRUE(postings.empty());
    // One below the limit is the last count at which a purchase goes through, and it lands exactly
    // on the limit.
    p.YachtsOwned[1] = ToInt16(kMaxCraftsOfKind - 1);
    EXPECT_TRUE(TradeCraft(ShipFamily(), 1, true));
    EXPECT_EQ(p.YachtsOwned[1], kMaxCraftsOfKind);
}

}  // namespace
}  // namespace velmora
