// The owner's possessions: house prices and purchases, aircraft and ship deals.
#include "finance/personal_wealth.h"

#include "assistant/assistant_help.h"
#include "core/error_trace.h"
#include "core/hooks.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "events/news_owner_writers.h"
#include "finance/house_design.h"
#include "finance/ledger.h"

namespace velmora {

namespace {

// Prices a designed house and carries out the owner's deals for CurPlayer. A page click becomes a
// kind and a direction, and one shared trade routine then updates holdings, ledger and news, with
// a table of member pointers choosing aircraft or ships. HousePrice must run after the last change
// to HouseDesign, because BuyHouse copies the costs it finds there without computing them again.
constexpr int kKinds = 5;
constexpr int kSellItemStep = 5;    // items 5, 10, ... 25 sell kind 1-5
constexpr int kBuyFirstItem = 35;   // items 35, 40, ... 55 buy kind 1-5
constexpr int kNegativeCashHelp = 151;
constexpr long kRoomSquareFeet = 1000;
constexpr long kGarageSquareFeet = 2000;
constexpr int kPricePerSquareFoot = 200;
const Money kStaffPay = Money(50000);
constexpr double kPropertyTaxRate = 0.1;

bool IsHuman(int studio) {
    return CurGame.HumanFlags[studio] == Flag::True;
}

// The hook may be unset, so it is tested before the call; a computer studio passes through without
// drawing.
void Redraw(const ScreenAction& draw) {
    if (IsHuman(CurPlayer) && draw) draw();
}

// A room or garage field above its limit comes down to it.
void Cap(Int16& field, int limit) {
    if (field > limit) field = ToInt16(limit);
}

}  // namespace

// Built on the first call and shared afterwards, so the returned reference stays valid. The
// initialisers follow the field order of CraftFamily, where neighbours of the same type could be
// swapped without a compile error.
const CraftFamily& AircraftFamily() {
    static const CraftFamily f{&PlayerRec::AircraftOwned,     &PlayerRec::AircraftValue,
                               &PlayerRec::AircraftUpkeepPaid, &GameRec::AircraftPrices,
                               &GameRec::AircraftUpkeep,       Ledger::AircraftSale,
                               Ledger::AircraftPurchase,       WriteNewsAircraftDeal};
    return f;
}

const CraftFamily& ShipFamily() {
    static const CraftFamily f{&PlayerRec::YachtsOwned,     &PlayerRec::YachtValue,
                               &PlayerRec::YachtUpkeepPaid, &GameRec::ShipPrices,
                               &GameRec::ShipUpkeep,        Ledger::YachtSale,
                               Ledger::YachtPurchase,       WriteNewsShipDeal};
    return f;
}

// Item 15 gives 15 / 5 = 3, a sale of kind 3; item 45 gives (45 - 35) / 5 + 1 = 3, a purchase of
// kind 3. Item 30 is a multiple of 5 but lies between the ranges, so it gives kind 0.
CraftAction CraftActionOfItem(int item) {
    if (item % kSellItemStep != 0) return {};
    if (item >= kSellItemStep && item <= kKinds * kSellItemStep)
        return {item / kSellItemStep, false};
    if (item >= kBuyFirstItem && item <= kBuyFirstItem + (kKinds - 1) * kSellItemStep)
        return {(item - kBuyFirstItem) / kSellItemStep + 1, true};
    return {};
}

bool TradeCraft(const CraftFamily& family, int kind, bool buys) {
    if (kind < 1 || kind > kKinds) return false;
    PlayerRec& p = Players[CurPlayer];
    Int16& count = (p.*family.count)[kind];
    // The refusals come before the first change, so a refused deal leaves count, totals, ledger
    // and news alone.
    if (buys ? count >= kMaxCraftsOfKind : count <= 0) return false;
    const Money price = (CurGame.*family.prices)[kind];
    count = ToInt16(count + (buys ? 1 : -1));
    Money& cost = (p.*family.costTotal)[kind];
    cost = buys ? cost + price : cost - price;
    // The total follows the rate of the day, also after a rise made before the owner's next
    // maintenance charge.
    (p.*family.maintenanceTotal)[kind] = (CurGame.*family.rates)[kind] * static_cast<double>(count);
    Money amount = price;
    PostLedgerEntry(buys ? family.purchaseCategory : family.saleCategory, amount);
    family.writeNews(amount, buys ? Flag::True : Flag::False, kind);
    return true;
}

void BuyOrSellAircraft() {
    const CraftAction a = CraftActionOfItem(CurItem);
    TradeCraft(AircraftFamily(), a.kind, a.buys);
    Redraw(Hooks.DrawAircraftScreen);
}

void BuyOrSellShip() {
    const CraftAction a = CraftActionOfItem(CurItem);
    TradeCraft(ShipFamily(), a.kind, a.buys);
    Redraw(Hooks.DrawShipScreen);
}

int RoundedLimit(double value) {
    return static_cast<int>(RoundHalfEven(value));
}

int RoomLimit(long squareFeet) {
    // The cast keeps the fraction that integer division would drop: 3,500 square feet give 3.5 and
    // so 4 rooms, while 2,500 give 2.5 and so 2.
    return RoundedLimit(static_cast<double>(squareFeet) / kRoomSquareFeet);
}

int GarageLimit(long squareFeet) {
    return RoundedLimit(static_cast<double>(squareFeet) / kGarageSquareFeet);
}

void HousePrice() {
    HouseDesignRec& d = HouseDesign;
    const Money landPerAcre = CurGame.HousePriceFactors[1];
    const Money amenity = CurGame.HousePriceFactors[3];
    const long feet = d.SquareFeet;
    d.LandCost = landPerAcre * static_cast<double>(d.Location * d.Acres);
    // The test uses the unrounded quotient, but Cap compares again with the rounded limit, so a
    // field is never raised. At 3,500 square feet the quotient is 1.75 and the limit 2, and a
    // garage of 2 stays 2.
    if (d.Garage > static_cast<double>(feet) / kGarageSquareFeet) Cap(d.Garage, GarageLimit(feet));
    const double rooms = static_cast<double>(feet) / kRoomSquareFeet;
    for (Int16* f : {&d.Bedrooms, &d.Bathrooms, &d.Closets, &d.GameRooms})
        if (*f > rooms) Cap(*f, RoomLimit(feet));
    d.LocationDecorFactor = Money(d.Location * d.Decor);
    // Widened first so that the product is formed in 64 bits. 2,000 square feet at location 3 and
    // decor 2 give 2,000 x 200 x 3 x 2 = $2,400,000.
    const Money building = Money(static_cast<long long>(feet) * kPricePerSquareFoot *
                                 d.Location * d.Decor);
    d.HouseCost = building + d.HomeTheater;
    const Money decorAmenity = amenity * static_cast<double>(d.Decor);
    d.TennisCourtCost = d.TennisCourt >= 1 ? decorAmenity / 4.0 : Money();
    d.PoolCost = d.Pool >= 1 ? decorAmenity / 2.0 : Money();
    // Needs HouseCost from above; the theater is taken out again, so the guest house costs a
    // quarter of the building alone.
    d.GuestHouseCost = d.GuestHouse >= 1 ? (d.HouseCost - d.HomeTheater) / 4.0 : Money();
    d.GuestPoolCost = d.GuestPool >= 1 ? decorAmenity / 4.0 : Money();
    // Kept out of PurchasePrice; BuyHouse stores it separately.
    d.StaffCost = kStaffPay * static_cast<double>(d.OutdoorStaff + d.IndoorServants);
    d.PurchasePrice = d.HouseCost + d.LandCost +
                      (d.TennisCourtCost + d.PoolCost + d.GuestHouseCost + d.GuestPoolCost);
}

// The function-level try sends an exception from the body to GuardedProcedureFailed, and
// ErrCallLine is advanced between the steps to mark how far the purchase came.
void BuyHouse() try {
    ErrorGuard guard("House Buy");
    PlayerRec& p = Players[CurPlayer];
    HomeRec& h = p.Home;
    const HouseDesignRec& d = HouseDesign;
    ErrCallLine = 1;
    ErrValue1 = h.HomeMarketValue;
    ErrValue2 = Money(static_cast<int>(d.Location));
    // Read before the new design overwrites the home below. Zero means there is no home to sell,
    // so no sale is posted or reported.
    Money value = h.HomeMarketValue;
    if (value > Money()) {
        ErrCallLine = 2;
        if (IsHuman(CurPlayer))
            ShowAsstMessage("Your current home has sold for " + FormatMoney(value));
        PostLedgerEntry(Ledger::HouseSale, value);
        WriteNewsHomeSold(value);
    }
    ErrCallLine = 3;
    h.HomeLocation = d.Location;
    h.HomeIndoorServants = d.IndoorServants;
    h.HomeOutdoorStaff = d.OutdoorStaff;
    h.HomeDecor = d.Decor;
    h.HomeSquareFeet = d.SquareFeet;
    h.HomeBedrooms = d.Bedrooms;
    h.HomeBathrooms = d.Bathrooms;
    h.HomeClosets = d.Closets;
    h.HomeGameRooms = d.GameRooms;
    h.HomeTheaterCost = d.HomeTheater;
    h.HomeGarage = d.Garage;
    h.HomeAcres = d.Acres;
    h.HomePool = d.Pool;
    h.HomeTennisCourt = d.TennisCourt;
    h.HomeGuestHouse = d.GuestHouse;
    h.HomeGuestPool = d.GuestPool;
    h.HomePurchasePrice = d.PurchasePrice;
    h.HomePropertyTax = d.PurchasePrice * kPropertyTaxRate;
    h.HomeMarketValue = d.PurchasePrice;
    p.HomePrice = d.StaffCost;  // the home's staff cost
    ErrCallLine = 4;
    Money price = h.HomeMarketValue;
    PostLedgerEntry(Ledger::HousePurchase, price);
    ErrCallLine = 5;
    int location = d.Location;
    WriteNewsHomeBought(price, location);
    ErrCallLine = 6;
    if (IsHuman(CurPlayer)) {
        if (p.PersonalCash < Money()) ShowAsstHelp(kNegativeCashHelp);
        if (Hooks.DrawHouseScreen) Hooks.DrawHouseScreen();
    }
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
