// The wealth map's aircraft and ship pages: one page pair, driven by what differs between them.
#include "finance/wealth_pages.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "base/text_utils.h"
#include "core/code_table.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/hooks.h"
#include "core/game_records.h"
#include "core/money_text.h"
#include "core/screen_state.h"
#include "finance/house_design.h"
#include "finance/personal_wealth.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "platform/paths.h"
#include "ui/amount_field.h"
#include "ui/popup_panel.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/tab_sets.h"

namespace velmora {

namespace {

// Builds the owner's aircraft, ship and house pages and applies the clicks and edits made on the
// house page. A draw resets the shared ScreenItems table, fills items 1-30 with what is owned and
// the items from 31 on with what is on offer, sets two columns in ScreenLayout and then draws. The
// item numbers are the link between drawing and acting: the craft deals and the house actions find
// their target by number, so a row can't move on one side alone. House edits go into HouseDesign,
// and the redraw that follows limits and prices them again.
constexpr int kKinds = 5;
constexpr int kPushButton = 23;
constexpr int kNoButton = -1;
constexpr int kColumnRows = 30;

int Nearest(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

PlayerRec& Owner() {
    return Players[CurPlayer];
}

// Sets the first caption and leaves the rest of the item as it was, so the fill functions rely on
// the reset in StartWealthPage. The reference is returned so that a caller can set the value or
// button in the same statement.
ScreenItem& Item(int k, const std::string& caption) {
    ScreenItem& it = ScreenItems[k];
    it.Caption1 = caption;
    return it;
}

void Heading(int k, const std::string& caption) {
    ScreenItem& it = Item(k, caption);
    it.Heading = -1;
    it.Caption1Colour = WealthColour(4);
}

void Blank(int k) {
    ScreenItem& it = ScreenItems[k];
    it.Caption1 = "";
    it.ValueText = "";
    it.IsShown = 0;
}

// What tells the two pages apart.
struct CraftPage {
    // A function rather than a reference: the family is fetched when a page is filled, so these
    // constants don't depend on it being built earlier.
    const CraftFamily& (*family)();
    void (*kindText)(int, std::string&);
    const char* ownedHeading;
    const char* offerHeading;
    const char* sellCaption;
    bool countFirst;  // items 28-30: count, cost, maintenance (aircraft) or cost, count, ...
    const char* countCaption;
    // Changes the displayed text alone; the cash test and the deal still use the price in the
    // table.
    const char* priceOfLargest;  // the "Cost" of kind 5; empty: the price
    bool aircraftColumn;         // the left edge of the offer column
};

const CraftPage kAircraftPage{AircraftFamily, AircraftKindText, "Aircraft Owned",
                              "Purchase Aircraft", "Sell 1", true, "Total Planes", "", true};
const CraftPage kShipPage{ShipFamily, ShipKindText, "Ships Owned", "Purchase Ship", "Sell",
                          false, "Total Ships", "$25 Billion", false};

// Kind k takes items 5k-3 to 5k+1: kind 1 has 2-6 and kind 5 has 22-26. The sell button therefore
// falls on item 5k, the number CraftActionOfItem reads as a sale of kind k.
void FillOwned(const CraftPage& page) {
    const CraftFamily& f = page.family();
    const PlayerRec& p = Owner();
    Heading(1, page.ownedHeading);
    long long count = 0;
    Money cost;
    Money upkeep;
    for (int k = 1; k <= kKinds; ++k) {
        std::string kind;
        page.kindText(k, kind);
        const int n = (p.*f.count)[k];
        count += n;
        cost += (p.*f.costTotal)[k];
        upkeep += (p.*f.maintenanceTotal)[k];
        Item(5 * k - 3, kind).ValueText = GroupThousands(n);
        Item(5 * k - 2, "Cost").ValueText = FormatMoney((p.*f.costTotal)[k]);
        Item(5 * k - 1, "Annual Maintenance").ValueText = FormatMoney((p.*f.maintenanceTotal)[k]);
        // With none owned the row loses both caption and button, so nothing is offered for a sale
        // that TradeCraft would refuse.
        ScreenItem& sell = Item(5 * k, n >= 1 ? page.sellCaption : "");
        sell.Sprite1Type = static_cast<std::int16_t>(n >= 1 ? kPushButton : kNoButton);
        Blank(5 * k + 1);
    }
    Blank(27);
    // Aircraft show the count in item 28 and the cost in 29, ships the other way round; item 30 is
    // the maintenance on both pages.
    ScreenItem& total = Item(page.countFirst ? 28 : 29, page.countCaption);
    total.ValueText = GroupThousands(count);
    ScreenItem& totalCost = Item(page.countFirst ? 29 : 28, "Total Cost");
    totalCost.ValueText = FormatMoney(cost);
    totalCost.ValueColour = WealthColour(2);
    ScreenItem& totalUpkeep = Item(30, "Annual Maintenance");
    totalUpkeep.ValueText = FormatMoney(upkeep);
    totalUpkeep.ValueColour = WealthColour(2);
}

// Kind k takes items 5k+27 to 5k+31, which puts its purchase button on 5k+30: 35 for kind 1 and 55
// for kind 5, the numbers CraftActionOfItem reads as purchases.
void FillOffer(const CraftPage& page) {
    const CraftFamily& f = page.family();
    const PlayerRec& p = Owner();
    Heading(31, page.offerHeading);
    for (int k = 1; k <= kKinds; ++k) {
        std::string kind;
        page.kindText(k, kind);
        Heading(5 * k + 27, kind);
        const Money price = (CurGame.*f.prices)[k];
        Item(5 * k + 28, "Cost").ValueText = k == kKinds && *page.priceOfLargest != '\0'
                                                 ? std::string(page.priceOfLargest)
                                                 : FormatMoney(price);
        Item(5 * k + 29, "Annual Maintenance").ValueText = FormatMoney((CurGame.*f.rates)[k]);
        ScreenItem& buy = Item(5 * k + 30, "Purchase");
        // The holding limit is tested before the cash, so an owner at the limit loses the button
        // without being told that cash is short. A price equal to the cash can still be paid.
        if ((p.*f.count)[k] >= kMaxCraftsOfKind) {
            buy.Sprite1Type = kNoButton;
        } else if (price <= p.PersonalCash) {
            buy.Sprite1Type = kPushButton;
        } else {
            buy.Sprite1Type = kNoButton;
            buy.ValueText = "Not Enough Player Cash";
            buy.ValueColour = WealthColour(2);
        }
        Blank(5 * k + 31);
    }
    Item(57, "Player Cash").ValueText = FormatMoney(p.PersonalCash);
    Blank(58);
    Blank(59);
}

// Sets the edges of one column from left to right, with later edges read back from earlier ones,
// so the order of the assignments matters. The help strip lies on the outer side: left in the
// first column, right in the second. For a first column from 5 to 345 with margin 20, half the
// width is 170, the caption runs from 25 to 175, the button from 175 to 195 and the value from 195
// to 345.
void LayOutColumn(int c, int left, int right, int top, int bottom, int margin, bool first) {
    ScreenLayoutRec& L = ScreenLayout;
    const int h = (right - left) / 2;
    L.ColRows[c] = kColumnRows;
    L.ColLeft[c] = ToInt16(left);
    L.ColRight[c] = ToInt16(right);
    L.ColTop[c] = ToInt16(top);
    L.ColBottom[c] = ToInt16(bottom);
    L.HelpLeft[c] = ToInt16(first ? left : right - margin);
    L.HelpRight[c] = ToInt16(first ? left + margin : right);
    const int captionLeft = first ? left + margin : left;
    L.Cap1Left[c] = ToInt16(captionLeft);
    L.Cap1Right[c] = ToInt16(captionLeft + h - margin);
    L.Sprite1X[c] = L.Cap1Right[c];
    L.Sprite1End[c] = ToInt16(L.Sprite1X[c] + margin);
    L.ValueLeft[c] = L.Sprite1End[c];
    L.ValueRight[c] = ToInt16(right);
}

void LayOut(const CraftPage& page) {
    const double w = ScrWidth;
    const int m = CurGame.ColumnMargin;
    const int bottom = WealthPanelBottom();
    ScreenLayout.ColumnCount = 2;
    LayOutColumn(1, 5, Nearest(5 + 0.3323 * w), 16, bottom, m, true);
    // At a screen width of 1,000 the aircraft offer starts at 659 and the ship offer at 1,000 -
    // 342.3, rounded to 658.
    const int left = page.aircraftColumn ? Nearest(0.6593 * w) : Nearest(w - (0.3323 * w + 10));
    LayOutColumn(2, left, Nearest(left + 0.3323 * w), 16, bottom, m, false);
}

// The start must come first, because it clears the items and gives them the default colour that
// the fill functions then override in places. The layout has to be set before the items are drawn.
void DrawCraftPage(const CraftPage& page) {
    StartWealthPage();
    FillOwned(page);
    FillOffer(page);
    LayOut(page);
    DrawScreenItems();
}



constexpr int kChooser = 18;
constexpr int kToggle = 20;
constexpr int kAmountButtons = 22;
constexpr int kHouseAmountSource = 6;
constexpr int kLocationChooser = 69;
constexpr int kDecorChooser = 73;

std::string Location(int code) {
    std::string t;
    CodeText749(code, t);
    return t;
}

std::string Decor(int code) {
    std::string t;
    CodeText711(code, t);
    return t;
}

std::string YesNo(int flag) {
    std::string t;
    YesNoVarText(flag > 0 ? 1 : 0, t);
    return t;
}

// Makes the item an editable amount with its range and step. The value already in the design is
// not brought into that range here.
void Amount(ScreenItem& it, long long low, long long high, long long step) {
    it.Sprite1Type = kAmountButtons;
    it.IsAmount = -1;
    it.MinAmount = Money(low);
    it.MaxAmount = Money(high);
    it.AmountStep = Money(step);
    it.AmountSource = kHouseAmountSource;
}

std::string WithLimit(const std::string& caption, int limit) {
    return caption + " " + DictMark441 + "Max: " + std::to_string(limit) + DictMark442;
}

// Shows the stored home, not the design. Rows about the same subject lie 30 apart on the two
// sides, such as decor in 9 and 39 or the pool in 22 and 52, so the columns can be compared line
// by line.
void FillHome() {
    const PlayerRec& p = Owner();
    const HomeRec& h = p.Home;
    Heading(1, "Current Home");
    Item(2, "Location").ValueText = Location(h.HomeLocation);
    Blank(3);
    Heading(4, "Staff ($50,000 Each)");
    Item(5, "Indoor Servants").ValueText = GroupThousands(h.HomeIndoorServants);
    Item(6, "Outdoor Staff").ValueText = GroupThousands(h.HomeOutdoorStaff);
    ScreenItem& staff = Item(7, "Staff Cost");
    // HomePrice holds the staff cost that BuyHouse stored, not the price of the house.
    staff.ValueText = FormatMoney(p.HomePrice);
    staff.ValueColour = WealthColour(2);
    Heading(8, "House Characteristics");
    Item(9, "Decor").ValueText = Decor(h.HomeDecor);
    Item(10, "Square Feet").ValueText = GroupThousands(h.HomeSquareFeet);
    Item(11, "Bedrooms").ValueText = GroupThousands(h.HomeBedrooms);
    Item(12, "Bathrooms").ValueText = GroupThousands(h.HomeBathrooms);
    Item(13, "Closets").ValueText = GroupThousands(h.HomeClosets);
    Item(14, "Game Room").ValueText = GroupThousands(h.HomeGameRooms);
    Item(15, "Home Theater").ValueText = FormatMoney(h.HomeTheaterCost);
    Item(16, "Garage").ValueText = FormatSmall(h.HomeGarage) + DictMark380 + "Car Garage";
    Blank(17);
    Blank(18);
    Heading(19, "Property Characteristics");
    Item(20, "Acres").ValueText = FormatSmall(h.HomeAcres);
    Item(21, "Tennis Court").ValueText = YesNo(h.HomeTennisCourt);
    Item(22, "Pool").ValueText = YesNo(h.HomePool);
    Item(23, "Guest House").ValueText = YesNo(h.HomeGuestHouse);
    Item(24, "Guest Pool").ValueText = YesNo(h.HomeGuestPool);
    Blank(25);
    Item(26, "Purchase Price").ValueText =
        h.HomePurchasePrice > Money() ? FormatMoney(h.HomePurchasePrice) : "Rental";
    Blank(27);
    Item(28, "Annual Property Tax").ValueText = FormatMoney(h.HomePropertyTax);
    Blank(29);
    Item(30, "Market Value").ValueText = h.HomeMarketValue > Money()
                                             ? FormatMoney(h.HomeMarketValue)
                                             : "Uh, you're in the valley.";
}

// The two limits are passed in by DrawHouseScreen after HousePrice has cut the fields to them, so
// the values shown agree with the maximums in the captions.
void FillDesign(int rooms, int garage) {
    const HouseDesignRec& d = HouseDesign;
    const PlayerRec& p = Owner();
    Heading(31, "New House");
    ScreenItem& location = Item(32, "Location");
    location.ValueText = Location(d.Location);
    location.Sprite1Type = kChooser;
    Blank(33);
    Heading(34, "Staff ($50,000 Each)");
    ScreenItem& indoor = Item(35, "Indoor Servants");
    indoor.ValueText = GroupThousands(d.IndoorServants);
    Amount(indoor, 0, 100, 1);
    ScreenItem& outdoor = Item(36, "Outdoor Staff");
    outdoor.ValueText = GroupThousands(d.OutdoorStaff);
    Amount(outdoor, 0, 100, 1);
    ScreenItem& staff = Item(37, "Staff Cost");
    staff.ValueText = FormatMoney(d.StaffCost);
    staff.ValueColour = WealthColour(2);
    Heading(38, "House Characteristics");
    ScreenItem& decor = Item(39, "Decor");
    decor.ValueText = Decor(d.Decor);
    decor.Sprite1Type = kChooser;
    ScreenItem& feet = Item(40, "Square Feet");
    feet.ValueText = GroupThousands(d.SquareFeet);
    // The minimum of 2,000 square feet keeps the limits at 2 rooms or more and 1 car or more, so
    // the ranges below, which start at 1, are not empty.
    Amount(feet, 2000, 100000, 1000);
    const std::pair<const char*, int> roomFields[] = {{"Bedrooms", d.Bedrooms},
                                                      {"Bathrooms", d.Bathrooms},
                                                      {"Closets", d.Closets},
                                                      {"Game Room", d.GameRooms}};
    // The order of roomFields must match items 41-44 in DesignField, or an edit would reach a
    // different field from the one shown.
    for (int i = 0; i < 4; ++i) {
        ScreenItem& it = Item(41 + i, WithLimit(roomFields[i].first, rooms));
        it.ValueText = FormatCount(roomFields[i].second);
        Amount(it, 1, rooms, 1);
    }
    ScreenItem& theater = Item(45, "Home Theater");
    theater.ValueText = FormatMoney(d.HomeTheater);
    Amount(theater, 0, 100000000, 1000000);
    theater.AmountPrefix = DictMark461;
    ScreenItem& cars = Item(46, WithLimit("Garage", garage));
    cars.ValueText = FormatCount(d.Garage) + DictMark380 + "Car Garage";
    Amount(cars, 1, garage, 1);
    ScreenItem& cost = Item(47, "House Cost");
    cost.ValueText = FormatMoney(d.HouseCost);
    cost.Caption1Colour = cost.ValueColour = WealthColour(2);
    Blank(48);
    Heading(49, "Property Characteristics");
    ScreenItem& acres = Item(50, "Acres");
    acres.ValueText = FormatCount(d.Acres) + " " + DictMark380 + " " + FormatMoney(d.LandCost);
    Amount(acres, 1, 100, 1);
    // The order must match items 51-54 in ExtraField, which finds the field to switch when the row
    // is clicked.
    const std::tuple<const char*, int, Money> extras[] = {
        {"Tennis Court", d.TennisCourt, d.TennisCourtCost},
        {"Pool", d.Pool, d.PoolCost},
        {"Guest House", d.GuestHouse, d.GuestHouseCost},
        {"Guest Pool", d.GuestPool, d.GuestPoolCost}};
    for (int i = 0; i < 4; ++i) {
        const auto& [caption, on, price] = extras[i];
        ScreenItem& it = Item(51 + i, caption);
        it.ValueText = on == 1 ? FormatMoney(price) : "No";
        it.Sprite1Type = kToggle;
        it.MinAmount = Money(0);
        it.MaxAmount = Money(2);
        it.AmountStep = Money(1);
    }
    Blank(55);
    Item(56, "Purchase Price").ValueText = FormatMoney(d.PurchasePrice);
    Blank(57);
    ScreenItem& cash = Item(58, "Personal Cash");
    cash.ValueText = FormatMoney(p.PersonalCash);
    cash.ValueColour = WealthColour(1);
    Blank(59);
    ScreenItem& buy = Item(60, "Buy This House");
    buy.Sprite1Type = kPushButton;
    buy.Caption1Colour = WealthColour(1);
    // Cash below zero is shown beside the button as a warning; the button itself stays.
    if (p.PersonalCash < Money()) {
        buy.ValueText = FormatMoney(p.PersonalCash);
        buy.ValueColour = WealthColour(2);
    }
}

// Points into the shared HouseDesign, so a write through the result changes the design directly.
// HouseItemValue reads and HouseScreenAction writes through this same table. Square feet (40) and
// the theater (45) are handled apart because they are not Int16 fields; other items give null.
Int16* DesignField(int item) {
    HouseDesignRec& d = HouseDesign;
    switch (item) {
        case 35: return &d.IndoorServants;
        case 36: return &d.OutdoorStaff;
        case 41: return &d.Bedrooms;
        case 42: return &d.Bathrooms;
        case 43: return &d.Closets;
        case 44: return &d.GameRooms;
        case 46: return &d.Garage;
        case 50: return &d.Acres;
        default: return nullptr;
    }
}

Int16* ExtraField(int item) {
    HouseDesignRec& d = HouseDesign;
    switch (item) {
        case 51: return &d.TennisCourt;
        case 52: return &d.Pool;
        case 53: return &d.GuestHouse;
        case 54: return &d.GuestPool;
        default: return nullptr;
    }
}

}  // namespace

std::int32_t WealthColour(int n) {
    return Players[CurPlayer].StyleColors[n];
}

// Without an active panel the screen height stands in. Two units are left free at the bottom: a
// height of 600 gives 598.
int WealthPanelBottom() {
    PictureBox* panel = Panel(ActivePanel);
    return static_cast<int>(RoundHalfEven((panel ? panel->Height() : ScrHeight) - 2.0));
}

// The reset comes before the colours, which would otherwise be set on items about to be cleared.
// Items count from 1.
void StartWealthPage() {
    ShowDimmedWealthBackdrop();
    ResetScreenItems();
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItem& it = ScreenItems[k];
        it.Caption1Colour = it.Caption2Colour = it.ValueColour = WealthColour(3);
    }
}

void OpenFreewayMap() {
    StretchPictureToPanel(DataPath + "\\MstPics\\freeway.jpg", 0);
    if (PictureBox* mb0 = Panel(0)) mb0->SetAutoRedraw(true);
    SetWealthMapSubMenu();
}

void ShowDimmedWealthBackdrop() {
    // The flag spares loading the picture again on each redraw; while it is set, this call leaves
    // the panel as it is.
    if (CurGame.FreewayUp.isSet()) return;
    CurGame.FreewayUp = true;
    StretchPictureToPanel(DataPath + "\\MstPics\\freewayD.jpg", 0);
}

void DrawAircraftScreen() {
    DrawCraftPage(kAircraftPage);
}

void DrawShipScreen() {
    DrawCraftPage(kShipPage);
}

// The rooms and the garage start exactly at their limits for 2,000 square feet, 2 and 1. The part
// costs are not set here; HousePrice fills them before the page is drawn.
void SetNewHouseDefaults() {
    HouseDesignRec& d = HouseDesign;
    d.Location = 1;
    d.IndoorServants = 0;
    d.OutdoorStaff = 0;
    d.Decor = 1;
    d.SquareFeet = 2000;
    d.Bedrooms = d.Bathrooms = d.Closets = d.GameRooms = 2;
    d.HomeTheater = Money();
    d.Garage = 1;
    d.Acres = 1;
    d.Pool = d.TennisCourt = d.GuestHouse = d.GuestPool = 0;
    d.Reserved40 = Money();
    d.Reserved48 = Money();
    d.PurchasePrice = Money();
}

void DrawHouseScreen() {
    // Runs before anything is read from the design, so edits made since the last draw are limited
    // and priced, and a later BuyHouse finds a current price.
    HousePrice();
    const int rooms = RoomLimit(HouseDesign.SquareFeet);
    const int garage = GarageLimit(HouseDesign.SquareFeet);
    PopUpState.PopPlace = 1;
    StartWealthPage();
    FillHome();
    FillDesign(rooms, garage);
    const double w = ScrWidth;
    const int m = CurGame.ColumnMargin;
    const int bottom = WealthPanelBottom();
    ScreenLayout.ColumnCount = 2;
    LayOutColumn(1, 5, Nearest(5 + 0.3663 * w), 16, bottom, m, true);
    LayOutColumn(2, Nearest(w - (0.3223 * w + 10)), Nearest(w - 10), 16, bottom, m, false);
    DrawScreenItems();
}

// Gives the design's value for an item that holds a number; for other items the caller's own value
// comes back unchanged.
Money HouseItemValue(int item, Money current) {
    if (Int16* f = DesignField(item)) return Money(static_cast<int>(*f));
    if (item == 40) return Money(static_cast<long long>(HouseDesign.SquareFeet));
    if (item == 45) return HouseDesign.HomeTheater;
    return current;
}

// Applies the click or finished edit of CurItem to the design and then redraws the page. An item
// without an action changes nothing but is still followed by the redraw.
void HouseScreenAction() {
    HouseDesignRec& d = HouseDesign;
    const int item = CurItem;
    // The fraction is dropped, so 3.7 becomes 3. Upper limits for rooms and garage are applied
    // afterwards by HousePrice in the redraw. The amount is then cleared and its label hidden,
    // which ends the edit.
    if (Int16* f = DesignField(item)) {
        *f = ToInt16(static_cast<long long>(EditAmount.toDouble()));
        EditAmount = Money();
        AmtLabel(ActivePanel).Visible = false;
    } else if (item == 40) {
        // The lower bound is enforced here as well as in the item's range: an entry of 500 is
        // stored as 2,000.
        d.SquareFeet = static_cast<std::int32_t>(std::max(2000.0, EditAmount.toDouble()));
        EditAmount = Money();
        AmtLabel(ActivePanel).Visible = false;
    } else if (item == 45) {
        d.HomeTheater = EditAmount;
        EditAmount = Money();
        AmtLabel(ActivePanel).Visible = false;
    } else if (item == 32 || item == 39) {
        PopUpKind = static_cast<std::int16_t>(item == 32 ? kLocationChooser : kDecorChooser);
        // Opening the chooser changes nothing in the design yet, so the function returns without
        // redrawing the page.
        BuildPopUpPanel();
        return;
    } else if (Int16* extra = ExtraField(item)) {
        *extra = ToInt16(*extra + 1);
        // Switches between 0 and 1: a 0 becomes 1, while a 1 becomes 2 and wraps back to 0.
        if (*extra == 2) *extra = 0;
    } else if (item == 60) {
        BuyHouse();
    }
    DrawHouseScreen();
}

}  // namespace velmora
