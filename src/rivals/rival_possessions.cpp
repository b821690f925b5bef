// A computer studio owner's purchases.
#include "rivals/rival_possessions.h"

#include <array>
#include <utility>

#include "agenda/agenda.h"
#include "base/text_utils.h"
#include "core/code_table.h"
#include "core/code_texts.h"
#include "core/error_trace.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "finance/house_design.h"
#include "finance/personal_wealth.h"
#include "platform/random.h"
#include "rivals/waiting_periods.h"
#include "setup/dice.h"

namespace velmora {

namespace {

// Gives a computer studio's owner a house, an aircraft or a yacht, working on the shared CurPlayer
// record. The house path draws designs into the shared HouseDesign until one costs less than the
// owner's cash, restarts the waiting period, buys it and reports it. Aircraft and yachts share one
// path: a veto, a band chosen by cash, the waiting period, the trade and the report. Messages are
// built in WorkText before the agenda item is set, and WorkText is cleared afterwards.
constexpr const char* kCrLf = "\r\n";
constexpr int kAircraftAgenda = 7;
constexpr int kHouseAgenda = 8;
constexpr int kYachtAgenda = 9;
const Money kVehicleLoanLimit = Money(500000000);
constexpr int kMostOfSmallKind = 5;
constexpr int kLargestKind = 5;

// A die's bands: a draw up to `upTo` gives `value`.
template <typename T>
struct Band {
    // Inclusive. The bands of a table must stand in ascending order, because the first one that
    // reaches the draw is taken.
    int upTo;
    T value;
};

template <typename T, std::size_t N>
T FromBands(const std::array<Band<T>, N>& bands, int draw) {
    // With kServants a draw of 5 passes over the bands ending at 2 and 4 and stops at the one
    // ending at 6, which gives 5.
    for (const Band<T>& b : bands)
        if (draw <= b.upTo) return b.value;
    // A draw above the last band still gets the last band's value, so a table must hold at least
    // one band.
    return bands.back().value;
}

// Draws 1-2 and 9-10 both give no servants, so the highest draw is not the largest staff.
constexpr std::array<Band<int>, 5> kServants{{{2, 0}, {4, 2}, {6, 5}, {8, 10}, {10, 0}}};
// The bands differ in width: 40,000 square feet takes the forty draws 241-280, while 80,000 takes
// only the ten draws 291-300.
constexpr std::array<Band<long>, 16> kSquareFeet{{{20, 2000},
                                                  {40, 3000},
                                                  {60, 4000},
                                                  {80, 5000},
                                                  {100, 6000},
                                                  {120, 7000},
                                                  {140, 8000},
                                                  {160, 9000},
                                                  {180, 10000},
                                                  {190, 15000},
                                                  {200, 20000},
                                                  {220, 25000},
                                                  {240, 30000},
                                                  {280, 40000},
                                                  {290, 50000},
                                                  {300, 80000}}};
constexpr std::array<Band<int>, 5> kTheaterMillions{
    {{20, 1}, {40, 2}, {60, 4}, {80, 6}, {100, 10}}};
// Half of the 200 draws give a single acre; 10 acres needs 198 or more.
constexpr std::array<Band<int>, 10> kAcres{{{100, 1},
                                            {130, 2},
                                            {160, 3},
                                            {170, 4},
                                            {175, 5},
                                            {180, 6},
                                            {185, 7},
                                            {190, 8},
                                            {197, 9},
                                            {200, 10}}};

// A band of the owner's cash, from `from` (whole dollars) up to but not including `below`
// (0: no upper end).
struct CashBand {
    long long from;
    long long below;
    bool fromExclusive;  // the lowest band of kind 5 starts just above its figure
    RivalVehicleBand band;
};

// The lower end belongs to a band and the upper end does not: 75,000,000 in cash fails the first
// aircraft band and takes the second, kind 2. Cash in no band, such as zero or a debt, gives
// nullopt, and the owner then buys nothing.
std::optional<RivalVehicleBand> BandOfCash(const std::array<CashBand, 5>& bands, Money cash) {
    for (const CashBand& b : bands) {
        const bool above = b.fromExclusive ? cash > Money(b.from) : cash >= Money(b.from);
        if (above && (b.below == 0 || cash < Money(b.below))) return b.band;
    }
    return std::nullopt;
}

// The inner braces are kind, months to wait and page item. Cash of 100,000,000 gives kind 2, a
// wait of 30 months and item 40.
constexpr std::array<CashBand, 5> kAircraftBands{{
    {1, 75000000, false, {1, 18, 35}},
    {75000000, 125000000, false, {2, 30, 40}},
    {125000000, 250000000, false, {3, 48, 45}},
    {250000000, 2000000000, false, {4, 60, 50}},
    {2500000000, 0, true, {5, 120, 55}},
}};
constexpr std::array<CashBand, 5> kYachtBands{{
    {1, 75000000, false, {1, 18, 35}},
    {75000000, 125000000, false, {2, 32, 40}},
    {125000000, 250000000, false, {3, 55, 45}},
    {250000000, 1000000000, false, {4, 75, 50}},
    {26000000000, 0, true, {5, 120, 55}},
}};

// The cast cuts off the fraction: for n = 6 a random number of 0.5 gives 3. Callers add 1 so that
// their die starts at 1.
int WholeDraw(int n) {
    return static_cast<int>(static_cast<float>(n) * NextRandom());
}

std::string OwnerAtStudio() {
    return GetPlayerFullName() + " at " + TrimBlanks(Players[CurPlayer].StudioName.str());
}

// One aircraft or yacht for the owner of CurPlayer, when the veto and the cash allow it.
void BuyVehicle(const Array1<Int16, 5>& owned, WaitingPeriod period,
                std::optional<RivalVehicleBand> (*bandOf)(Money),
                void (*kindText)(int, std::string&), const Array1<Money, 5>& prices,
                void (*trade)(), int agendaKind) {
    PlayerRec& p = Players[CurPlayer];
    ErrCallLine = 1;
    // The veto and the cash band are settled before anything is written, so an owner who is
    // refused keeps the old waiting period.
    if (RivalVehicleVetoed(p, owned)) return;
    ErrCallLine = 2;
    const std::optional<RivalVehicleBand> band = bandOf(p.PersonalCash);
    if (!band) return;
    // The interval is stored in a single byte; the longest one in the band tables, 120, fits.
    PeriodInterval(p, period) = static_cast<std::uint8_t>(band->interval);
    PeriodMonths(p, period) = 0;
    ErrCallLine = 3;
    // The kind serves as the index into the five prices. The price itself is not compared with the
    // cash here; the band alone decides.
    const Money price = prices[band->kind];
    ErrValue1 = price;
    std::string kind;
    kindText(band->kind, kind);
    WorkText = OwnerAtStudio() + " purchased a " + kind + " for " + FormatMoney(price) + ".";
    ErrCallLine = 4;
    // The trade takes no arguments and finds its item in the shared CurItem, so the caller's value
    // is kept and put back afterwards.
    const std::int16_t item = CurItem;
    CurItem = static_cast<std::int16_t>(band->item);
    trade();
    CurItem = item;
    ErrCallLine = 5;
    SetAgendaItem(agendaKind);
    WorkText.clear();
}

}  // namespace

int RivalHouseServants(int d10) {
    return FromBands(kServants, d10);
}

long RivalHouseSquareFeet(int d300) {
    return FromBands(kSquareFeet, d300);
}

Money RivalHomeTheater(int d100) {
    return Money(1000000LL * FromBands(kTheaterMillions, d100));
}

int RivalHouseAcres(int d200) {
    return FromBands(kAcres, d200);
}

void DesignRivalHouse() {
    HouseDesignRec& d = HouseDesign;
    // The draws run in a fixed order; moving one would change which random number each later field
    // receives.
    d.Location = ToInt16(1 + WholeDraw(6));
    d.IndoorServants = ToInt16(RivalHouseServants(1 + WholeDraw(10)));
    d.OutdoorStaff = 0;
    d.Decor = 1;
    d.SquareFeet = static_cast<std::int32_t>(RivalHouseSquareFeet(Roll1To300()));
    // One figure serves all five room counts: 15,000 square feet gives 15 of each.
    const auto rooms = ToInt16(d.SquareFeet / 1000);
    d.Bedrooms = d.Bathrooms = d.Closets = d.GameRooms = d.Garage = rooms;
    d.HomeTheater = RivalHomeTheater(Roll1To100());
    d.Acres = ToInt16(RivalHouseAcres(Roll1To200()));
    d.Pool = 0;
    d.TennisCourt = 0;
    d.GuestHouse = Roll1To100() > 50 ? 1 : 0;
    d.GuestPool = 1;
    d.Reserved40 = Money();
    d.Reserved48 = Money();
    d.PurchasePrice = Money();
    // Pricing comes last, when every field of the design is filled; AIBuyHouse then reads
    // PurchasePrice.
    HousePrice();
}

// Only the top limit is exclusive: exactly 40,000,000 waits 90 months, one dollar more waits 120,
// and exactly 5,000,000 waits 48.
int RivalHouseInterval(Money price) {
    if (price > Money(40000000)) return 120;
    if (price >= Money(25000000)) return 90;
    if (price >= Money(10000000)) return 60;
    if (price >= Money(5000000)) return 48;
    return 36;
}

// Reads the shared HouseDesign, so it must run before another design is drawn.
std::string RivalHousePurchaseText() {
    const HouseDesignRec& d = HouseDesign;
    std::string location;
    CodeText749(d.Location, location);
    std::string t = OwnerAtStudio() + " purchased a " + location + " home on " +
                    FormatCount(d.Acres) + " " + (d.Acres == 1 ? "acre" : "acres") + " for " +
                    FormatMoney(d.PurchasePrice) + ".";
    t += std::string(kCrLf) + kCrLf + "It includes:" + kCrLf;
    t += FormatCount(d.SquareFeet) + " Square Feet" + kCrLf;
    if (d.HomeTheater > Money()) t += FormatMoney(d.HomeTheater) + " Home Theater" + kCrLf;
    const std::pair<int, const char*> extras[] = {{d.Pool, "Pool"},
                                                  {d.TennisCourt, "Tennis Court"},
                                                  {d.GuestHouse, "Guest House"},
                                                  {d.GuestPool, "Guest Pool"}};
    // Only extras that are present get a line; a design from DesignRivalHouse has no pool or
    // tennis court, so those two are left out.
    for (const auto& [present, name] : extras)
        if (present > 0) t += std::string(name) + kCrLf;
    t += "There are " + GroupThousands(d.IndoorServants) + " indoor servants and " +
         GroupThousands(d.OutdoorStaff) + " outdoor servants.";
    return t;
}

std::optional<RivalVehicleBand> RivalAircraftBand(Money personalCash) {
    return BandOfCash(kAircraftBands, personalCash);
}

std::optional<RivalVehicleBand> RivalYachtBand(Money personalCash) {
    return BandOfCash(kYachtBands, personalCash);
}

// The limits themselves still pass: a loan of exactly $500,000,000, or five of a small kind,
// allows another purchase, while a single one of kind 5 stops them all.
bool RivalVehicleVetoed(const PlayerRec& p, const Array1<Int16, 5>& owned) {
    if (p.OutstandingLoan > kVehicleLoanLimit) return true;
    for (int k = 1; k < kLargestKind; ++k)
        if (owned[k] > kMostOfSmallKind) return true;
    return owned[kLargestKind] > 0;
}

void AIBuyHouse() try {
    ErrorGuard guard("AI Buy House");
    PlayerRec& p = Players[CurPlayer];
    ErrCallLine = 1;
    bool found = false;
    for (int n = 1; n <= kRivalHouseDesigns && !found; ++n) {
        ErrLoop1 = n;
        DesignRivalHouse();
        // Strictly below: a house costing exactly the owner's cash is turned down and another
        // design is drawn over it.
        found = HouseDesign.PurchasePrice < p.PersonalCash;
    }
    // Giving up leaves the waiting period as it was, so no new wait begins without a purchase.
    if (!found) return;
    ErrCallLine = 2;
    ErrValue1 = HouseDesign.PurchasePrice;
    PeriodInterval(p, WaitingPeriod::House) =
        static_cast<std::uint8_t>(RivalHouseInterval(HouseDesign.PurchasePrice));
    PeriodMonths(p, WaitingPeriod::House) = 0;
    ErrCallLine = 3;
    BuyHouse();
    // The name is set again after the call so that an error in the steps below is reported under
    // this procedure.
    ErrProcName = "AI Buy House";
    ErrCallLine = 4;
    WorkText = RivalHousePurchaseText();
    SetAgendaItem(kHouseAgenda);
    WorkText.clear();
} catch (...) {
    // This handler belongs to the whole function body, so `guard` has already been destroyed when
    // it runs.
    GuardedProcedureFailed();
}

void AIBuyPlane() try {
    ErrorGuard guard("AI Buy Plane");
    // The counts, waiting period, band function, text, prices, trade and agenda kind must all
    // belong to the same sort of vehicle; BuyVehicle cannot tell if they are mixed.
    BuyVehicle(Players[CurPlayer].AircraftOwned, WaitingPeriod::Aircraft, RivalAircraftBand,
               AircraftKindText, CurGame.AircraftPrices, BuyOrSellAircraft, kAircraftAgenda);
} catch (...) {
    GuardedProcedureFailed();
}

void AIBuyYacht() try {
    ErrorGuard guard("AI Buy Yacht");
    BuyVehicle(Players[CurPlayer].YachtsOwned, WaitingPeriod::Yacht, RivalYachtBand,
               ShipKindText, CurGame.ShipPrices, BuyOrSellShip, kYachtAgenda);
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
