// The wealth map's pages: the aircraft and ship lists by counts and cash, ship kind 5's price,
// the layout, the house page's fields, limits, toggles and purchase, and the dimmed backdrop.
#include <gtest/gtest.h>

#include <string>

#include "assistant/assistant_help.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "events/news_fixture.h"
#include "finance/house_design.h"
#include "finance/personal_wealth.h"
#include "finance/wealth_pages.h"
#include "gfx/main_window_values.h"
#include "support/money_print.h"
#include "ui/popup_choice.h"
#include "ui/popup_panel.h"
#include "ui/screen_fixture.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

// Draws the aircraft, ship and house pages for one human player and reads the result back from the
// shared ScreenItems and ScreenLayout tables. A typical test changes the player's record or the
// house design, calls a draw function, then checks captions, values, buttons and colours by item
// number. A click is played by setting CurItem, and EditAmount where a number is typed, before
// HouseScreenAction. All of this state is global, so a draw or an action has to come after the
// changes it should show.
constexpr int kOwner = 3;
// Four different colours, so a colour check tells which of the owner's style colours was used.
// This array starts at 0 and StyleColors at 1: kColours[1] is StyleColors[2].
const Colour kColours[] = {RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3), RGB(4, 4, 4)};

struct WealthPages : test::ScreenFixture {
    void SetUp() override {
        test::ScreenFixture::SetUp();
        test::MakeSpriteSheet();
        test::OpenNewsWorld();
        ScrWidth = 1024;
        PlayerRec& p = Players[kOwner];
        // The owner takes player 1's font name and size but gets colours of his own below.
        const PlayerRec& style = Players[1];
        p.StyleFontName = style.StyleFontName.str();
        p.StyleFontSize = style.StyleFontSize;
        for (int c = 1; c <= 4; ++c) p.StyleColors[c] = kColours[c - 1];
        // Exactly the price of aircraft kind 2, so the first draw of the aircraft page stands on
        // the boundary between enough and too little.
        p.PersonalCash = Money(75000000);
        CurGame.HumanFlags[kOwner] = Flag::True;
        CurGame.ColumnMargin = 20;
        CurGame.HousePriceFactors[1] = Money(1000000);
        CurGame.HousePriceFactors[3] = Money(2000000);
        const long long aircraft[] = {20000000, 75000000, 125000000, 250000000, 2000000000};
        // Ship kind 5 costs 25,000,000,000, which does not fit in 32 bits, hence the long long
        // arrays.
        const long long ships[] = {10000000, 25000000, 100000000, 350000000, 25000000000};
        // Kinds count from 1 and the two price arrays from 0, hence the k - 1.
        for (int k = 1; k <= 5; ++k) {
            CurGame.AircraftPrices[k] = Money(aircraft[k - 1]);
            CurGame.AircraftUpkeep[k] = Money(1000000 * k);
            CurGame.ShipPrices[k] = Money(ships[k - 1]);
            CurGame.ShipUpkeep[k] = Money(500000 * k);
        }
        CurScreen = 15;
    }
    static PlayerRec& Owner() { return Players[kOwner]; }
    static std::string Caption(int k) { return ScreenItems[k].Caption1.trimmed(); }
    static std::string Value(int k) { return ScreenItems[k].ValueText.trimmed(); }
};

TEST_F(WealthPages, TheAircraftPageByCountsAndCash) {
    PlayerRec& p = Owner();
    p.AircraftOwned[1] = 1;
    p.AircraftValue[1] = Money(20000000);
    p.AircraftUpkeepPaid[1] = Money(1000000);
    DrawAircraftScreen();
    EXPECT_EQ(Caption(1), "Aircraft Owned");
    EXPECT_EQ(ScreenItems[1].Heading, -1);
    EXPECT_EQ(Caption(2), "T818");
    EXPECT_EQ(Value(2), "1");
    EXPECT_EQ(Value(3), "$20,000,000");
    EXPECT_EQ(Value(4), "$1,000,000");
    // Count 1: "Sell 1" with a button; count 0: an empty line without one.
    EXPECT_EQ(Caption(5), "Sell 1");
    // Sprite type 23 is how these tests recognise a button; -1 means that the line has none.
    EXPECT_EQ(ScreenItems[5].Sprite1Type, 23);
    EXPECT_EQ(Caption(10), "");
    EXPECT_EQ(ScreenItems[10].Sprite1Type, -1);
    EXPECT_EQ(Caption(28), "Total Planes");
    EXPECT_EQ(Value(28), "1");
    EXPECT_EQ(Caption(29), "Total Cost");
    EXPECT_EQ(ScreenItems[29].ValueColour, kColours[1]);
    // The offer: cash equal to a price buys; one dollar short does not.
    EXPECT_EQ(Caption(31), "Purchase Aircraft");
    EXPECT_EQ(Caption(37), "T819");
    // Each kind offered takes five items: kind 2 has its heading at 37, its price at 38 and its
    // purchase line at 40. Kind 3's purchase line is therefore 45.
    EXPECT_EQ(ScreenItems[37].Heading, -1);
    EXPECT_EQ(Value(38), "$75,000,000");
    EXPECT_EQ(Caption(40), "Purchase");
    EXPECT_EQ(ScreenItems[40].Sprite1Type, 23);
    EXPECT_EQ(Value(40), "");
    // Kind 3 costs $125,000,000 against $75,000,000 in cash, so the button gives way to a reason
    // in the owner's second style colour.
    EXPECT_EQ(ScreenItems[45].Sprite1Type, -1);
    EXPECT_EQ(Value(45), "Not Enough Player Cash");
    EXPECT_EQ(ScreenItems[45].ValueColour, kColours[1]);
    EXPECT_EQ(Caption(57), "Player Cash");
    EXPECT_EQ(Value(57), "$75,000,000");
    p.PersonalCash = Money(74999999);
    DrawAircraftScreen();
    EXPECT_EQ(ScreenItems[40].Sprite1Type, -1);
    // At the count limit no purchase is offered.
    p.PersonalCash = Money(75000000);
    // The cash is back at the full price, so only the count can be what removes the button.
    p.AircraftOwned[2] = ToInt16(kMaxCraftsOfKind);
    DrawAircraftScreen();
    EXPECT_EQ(ScreenItems[40].Sprite1Type, -1);
}

TEST_F(WealthPages, TheShipPageDiffersWhereTheTableSays) {
    PlayerRec& p = Owner();
    p.YachtsOwned[2] = 1;
    // Equal to the price of ship kind 5, so its purchase line, item 55, must still have a button.
    p.PersonalCash = Money(25000000000LL);
    DrawShipScreen();
    EXPECT_EQ(Caption(1), "Ships Owned");
    // One ship of kind 2 reads plain "Sell", where one aircraft reads "Sell 1". The two totals in
    // items 28 and 29 also change places between the pages.
    EXPECT_EQ(Caption(10), "Sell");
    EXPECT_EQ(Caption(28), "Total Cost");
    EXPECT_EQ(Caption(29), "Total Ships");
    EXPECT_EQ(Value(29), "1");
    EXPECT_EQ(Caption(31), "Purchase Ship");
    // The price of 25,000,000,000 is shown in words, while the aircraft prices checked above are
    // written out in digits.
    EXPECT_EQ(Value(53), "$25 Billion");
    EXPECT_EQ(ScreenItems[55].Sprite1Type, 23);
}

TEST_F(WealthPages, ColumnsAt1024And1280) {
    const struct {
        int width;
        bool ships;
        int left1, right1, left2, right2;
    } cases[] = {
        {1024, false, 5, 345, 675, 1015},
        {1024, true, 5, 345, 674, 1014},
        {1280, false, 5, 430, 844, 1269},
        {1280, true, 5, 430, 845, 1270},
    };
    for (const auto& c : cases) {
        ScrWidth = static_cast<std::int16_t>(c.width);
        c.ships ? DrawShipScreen() : DrawAircraftScreen();
        const ScreenLayoutRec& L = ScreenLayout;
        // Names the failing case by number: 10240 is the aircraft page at 1024, 12801 the ship
        // page at 1280.
        SCOPED_TRACE(c.width * 10 + c.ships);
        EXPECT_EQ(L.ColumnCount, 2);
        EXPECT_EQ(L.ColLeft[1], c.left1);
        EXPECT_EQ(L.ColRight[1], c.right1);
        EXPECT_EQ(L.ColLeft[2], c.left2);
        EXPECT_EQ(L.ColRight[2], c.right2);
        EXPECT_EQ(L.Cap1Left[1], c.left1 + 20);
        EXPECT_EQ(L.Cap1Left[2], c.left2);
        // The captions end one margin of 20 before the column's middle, and the values start at
        // the middle. For aircraft at 1280, (1269 - 844) / 2 is 212 in whole numbers, so the
        // captions end at 1016 and the values start at 1036.
        EXPECT_EQ(L.Cap1Right[2], c.left2 + (c.right2 - c.left2) / 2 - 20);
        EXPECT_EQ(L.ValueLeft[2], L.Cap1Right[2] + 20);
        EXPECT_EQ(L.ColRows[1], 30);
        EXPECT_EQ(L.ColTop[2], 16);
    }
}

TEST_F(WealthPages, TheBackdropIsLoadedOncePerVisit) {
    // Cleared first, so that the flag found set after the draw was set by that draw.
    CurGame.FreewayUp = false;
    DrawAircraftScreen();
    EXPECT_TRUE(CurGame.FreewayUp.isSet());
    DrawShipScreen();  // keeps it
    EXPECT_TRUE(CurGame.FreewayUp.isSet());
}

TEST_F(WealthPages, TheHousePageFieldsLimitsAndToggles) {
    SetNewHouseDefaults();
    // The defaults come first and the changes after them, as the defaults would overwrite the
    // changes.
    HouseDesign.SquareFeet = 3000;
    HouseDesign.Bedrooms = 6;
    HouseDesign.Garage = 3;
    DrawHouseScreen();
    // Drawing is not read-only here: it cuts the design itself down to what 3,000 square feet
    // allow, 6 bedrooms to 3 and a garage of 3 to 2.
    EXPECT_EQ(HouseDesign.Bedrooms, 3);
    EXPECT_EQ(HouseDesign.Garage, 2);
    EXPECT_EQ(Caption(41), "Bedrooms (Max: 3)");
    EXPECT_EQ(Caption(46), "Garage (Max: 2)");
    EXPECT_EQ(ScreenItems[41].MaxAmount, Money(3));
    EXPECT_EQ(ScreenItems[41].AmountSource, 6);
    EXPECT_EQ(Value(26), "Rental");
    EXPECT_EQ(Value(30), "Uh, you're in the valley.");
    EXPECT_EQ(Value(52), "No");

    // The amount source gives each field's value; other items keep the amount.
    EXPECT_EQ(HouseItemValue(40, Money(7)), Money(3000));
    EXPECT_EQ(HouseItemValue(41, Money(7)), Money(3));
    EXPECT_EQ(HouseItemValue(56, Money(7)), Money(7));

    CurItem = 40;
    EditAmount = Money(1500);  // raised to the smallest house
    HouseScreenAction();
    EXPECT_EQ(HouseDesign.SquareFeet, 2000);
    // The action uses up the typed amount, so it cannot leak into the next item clicked.
    EXPECT_EQ(EditAmount, Money());
    CurItem = 52;
    HouseScreenAction();
    EXPECT_EQ(HouseDesign.Pool, 1);
    // No draw call stands between the click and this check, so the action has to refresh the items
    // itself.
    EXPECT_EQ(Value(52), "$1,000,000");  // $2,000,000 x decor 1 / 2
    HouseScreenAction();
    EXPECT_EQ(HouseDesign.Pool, 0);

    // The location chooser's answer comes back through the pop-up owners.
    RunOwnerStep(OwnerStep::SetHouseStyle, 0, 4);
    // Mind the names: the SetHouseStyle step stores the location, and this SetHouseDesign step
    // stores the decor.
    RunOwnerStep(OwnerStep::SetHouseDesign, 0, 2);
    EXPECT_EQ(HouseDesign.Location, 4);
    EXPECT_EQ(HouseDesign.Decor, 2);
}

TEST_F(WealthPages, BuyingAHouseBeyondTheCashShowsTheShortfall) {
    SetNewHouseDefaults();
    Owner().PersonalCash = Money(1000000);
    DrawHouseScreen();  // the page is always drawn, and the design priced, before a click
    CurItem = 60;
    HouseScreenAction();
    // The purchase goes through and leaves a debt: 1,000,000 - 1,400,000 = -400,000.
    EXPECT_EQ(Owner().PersonalCash, Money(-400000));
    EXPECT_EQ(AsstHelpShown, std::vector<int>{151});
    EXPECT_EQ(Value(60), "-$400,000");
    EXPECT_EQ(ScreenItems[60].ValueColour, kColours[1]);
    EXPECT_EQ(Value(26), "$1,400,000");
    // A tenth of the $1,400,000 price.
    EXPECT_EQ(Value(28), "$140,000");
}

}  // namespace
}  // namespace velmora
