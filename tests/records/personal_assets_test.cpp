// The personal assets report: its totals (current cash worked out, never read), kinds owned
// none of, art by owner, the studio switch, the two players' colours, the layout, the art
// market list the page opens and the box-office report's month buttons.
#include <gtest/gtest.h>

#include <string>

#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "finance/art_gallery.h"
#include "finance/ledger.h"
#include "records/personal_assets.h"
#include "records/reports_fixture.h"
#include "support/test_support.h"

namespace velmora {
namespace {

using Assets = test::ReportsFixture;

// A player who owns nothing still gets a full report: counts read "0" and amounts "$0", never an
// empty text. Only the spacer items are hidden, with IsShown 0, while a shown item such as 40 has
// -1.
TEST_F(Assets, EverythingZero) {
    PlayerRec& p = Players[2];
    p.Home = HomeRec();
    for (int k = 1; k <= 5; ++k) {
        p.YachtsOwned[k] = 0;
        p.AircraftOwned[k] = 0;
    }
    std::uint8_t studio = 2;
    DrawPersonalAssetsReport(studio);
    for (int k : {4, 5, 6, 7, 8, 12, 16, 17, 20, 25}) EXPECT_EQ(V(k), "0") << k;
    EXPECT_EQ(V(28), "0");
    EXPECT_EQ(V(29), "0");
    for (int k : {12, 24, 28}) EXPECT_EQ(C2(k), "$0") << k;
    for (int k : {9, 17, 25, 29, 31}) EXPECT_EQ(C3(k), "$0") << k;
    for (int k : {38, 51, 58, 60, 61, 62}) EXPECT_EQ(C3(k), "$0") << k;
    for (int k : {1, 10, 18, 26, 30, 32, 39, 49, 52, 59}) EXPECT_EQ(ScreenItems[k].IsShown, 0) << k;
    EXPECT_EQ(ScreenItems[40].IsShown, -1);
    EXPECT_EQ(C2(40), "EXPENSES");
}

// Follows one set of holdings and ledger entries through every subtotal to the last line: assets
// of $5,660,000 plus current cash of $524,000 make $6,184,000 in item 62.
TEST_F(Assets, TheTotals) {
    PlayerRec& p = Players[2];
    StudioRec& s = Studios[2];
    // Has no name in the report, so item 3 must stay empty, while the value of the house still
    // counts.
    p.Home.HomeLocation = 9;                       // a location outside 0-6
    p.Home.HomeMarketValue = Money(2000000);  // market value
    p.Home.HomeAcres = 12;                 // acres
    p.Home.HomeSquareFeet = 14500;                   // square feet
    p.YachtsOwned[2] = 2;
    // The value covers all yachts of the kind together: two are owned, yet item 17 totals
    // $3,000,000 and not twice that. Kind k is shown in item 11 + k, so this one is item 13.
    p.YachtValue[2] = Money(3000000);
    p.YachtsOwned[4] = 0;  // sold: a value left behind counts for nothing
    p.YachtValue[4] = Money(9000000);
    p.AircraftOwned[1] = 1;
    p.AircraftValue[1] = Money(500000);
    // Works 3 and 7 are this studio's, work 5 another studio's, work 9 still in the gallery.
    WealthTable.Owner[3] = 2;
    // What was paid and what a work is worth now are added up apart: 100,000 + 20,000 gives the
    // $120,000 of item 28, and 150,000 + 10,000 the $160,000 of item 29. Only the present price
    // counts among the assets.
    WealthTable.PurchasePaid[3] = Money(100000);
    WealthTable.Price[3] = Money(150000);
    WealthTable.Owner[7] = 2;
    WealthTable.PurchasePaid[7] = Money(20000);
    WealthTable.Price[7] = Money(10000);
    WealthTable.Owner[5] = 1;
    WealthTable.Price[5] = Money(7777777);
    WealthTable.Price[9] = Money(8888888);
    // Must match no studio and must not be used as an index; its price stays out of the total like
    // those of works 5 and 9.
    WealthTable.Owner[11] = 12;  // an owner no studio can be, from a damaged saved game
    WealthTable.Price[11] = Money(6666666);
    p.StartingPersonalCash = Money(1000000);
    // What the studio pays its owner is the owner's income. With the starting cash, 1,000,000 +
    // 300,000 + 40,000 + 5,000 gives the $1,345,000 of item 38.
    s.ExpenseLedger[ExpenseAccount::Salary].Total = Money(300000);
    s.ExpenseLedger[ExpenseAccount::Bonus].Total = Money(40000);
    s.ExpenseLedger[ExpenseAccount::TransfersOut].Total = Money(5000);
    p.HousePurchase = Money(600000);
    p.ArtPurchase = Money(120000);
    p.YachtMaintenance = Money(1000);
    // Money the owner put into the studio, so it is an expense here, in item 50. With the
    // purchases and the yacht upkeep, 600,000 + 120,000 + 1,000 + 200,000 gives the $921,000 of
    // item 51.
    p.RevenueLedger[RevenueAccount::TransfersIn].Total = Money(200000);
    // Sales form a group of their own: 70,000 + 30,000 is the $100,000 of item 58. Cash in item 60
    // is then 1,345,000 + 100,000 - 921,000 = 524,000.
    p.TotalArtSales = Money(70000);
    p.TotalHouseSales = Money(30000);

    std::uint8_t studio = 2;
    DrawPersonalAssetsReport(studio);
    // An empty string is checked too: that slot of the item must have no text. Item 31 is house,
    // yachts, aircraft and art together, 2,000,000 + 3,000,000 + 500,000 + 160,000 = 5,660,000.
    struct Row {
        int item;
        std::string value, second, third;
    } rows[] = {
        // item  value     second caption  third caption
        {4, "12", "", ""},
        {5, "14,500", "", ""},
        {9, "", "", "$2,000,000"},
        {13, "2", "$3,000,000", ""},
        {15, "0", "$0", ""},
        {17, "2", "", "$3,000,000"},
        {25, "1", "", "$500,000"},
        {28, "2", "$120,000", ""},
        {29, "2", "", "$160,000"},
        {31, "", "", "$5,660,000"},
        {37, "", "$5,000", ""},  // what the studio moved out came in to the owner
        {38, "", "", "$1,345,000"},
        {50, "", "$200,000", ""},
        {51, "", "", "$921,000"},
        {58, "", "", "$100,000"},
        {60, "", "", "$524,000"},
        {61, "", "", "$5,660,000"},
        {62, "", "", "$6,184,000"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        EXPECT_EQ(V(r.item), r.value);
        EXPECT_EQ(C2(r.item), r.second);
        EXPECT_EQ(C3(r.item), r.third);
    }
    EXPECT_EQ(C1(3), "");  // no house location code: no name
    EXPECT_EQ(C1(16), "De-Commissioned Aircraft Carrier");
    EXPECT_EQ(C1(24), "De-Commissioned Stealth Bomber");
}

// The starting cash appears twice, as an income line in item 34 and unchanged as the current cash
// in item 60.
TEST_F(Assets, WithNoTransactionsTheCashIsTheStartingCash) {
    Players[2].StartingPersonalCash = Money(750000);
    Players[2].Home.HomeLocation = 5;
    std::uint8_t studio = 2;
    DrawPersonalAssetsReport(studio);
    EXPECT_EQ(C1(3), "Beachfront");
    EXPECT_EQ(C3(60), "$750,000");
    EXPECT_EQ(C2(34), "$750,000");
}

// UserChoice wins over the studio already selected, 2 here, and becomes the new SelStudio.
TEST_F(Assets, AStudioInUserChoiceIsShownAndKept) {
    Players[3].FirstName = "Ada";
    Players[3].MiddleName = "";
    Players[3].LastName = "Quill";
    SelStudio = 2;
    UserChoice = 3;
    ShowPersonalAssetsReport();
    EXPECT_EQ(SelStudio, 3);
    // The choice is used up by the call, so the second call below has only SelStudio to go by.
    EXPECT_EQ(UserChoice, 0);
    EXPECT_EQ(C1(33), "Ada Quill");
    EXPECT_EQ(CurPlayer, 1);  // the viewer again after the name was taken

    // A studio never chosen counts as studio 1.
    SelStudio = 0;
    ShowPersonalAssetsReport();
    EXPECT_EQ(SelStudio, 1);
}

TEST_F(Assets, ColumnOneTakesTheShownStudiosColoursColumnTwoTheViewers) {
    using test::kShown;
    using test::kViewer;
    // Another studio than the viewer's own, since the test is about telling the two players'
    // colours apart.
    std::uint8_t studio = 2;
    DrawPersonalAssetsReport(studio);
    // Items 2 and 4 show the exception in column 1: the heading and the "Acres" label keep the
    // viewer's colours, while the location, the kinds' heading and the totals take the shown
    // studio's.
    struct Case {
        int item;
        Colour first;
    } cases[] = {
        // item  first caption
        {2, kViewer[4]},   // "Assets"
        {3, kShown[4]},    // the location
        {4, kViewer[3]},   // "Acres"
        {9, kShown[1]},    // the house total
        {11, kShown[4]},   // "Yachts"
        {17, kShown[1]},
        {31, kShown[1]},
        {33, kViewer[4]},  // the owner's name
        {38, kViewer[1]},
        {41, kViewer[3]},
    };
    for (const Case& c : cases) EXPECT_EQ(ScreenItems[c.item].Caption1Colour, c.first) << c.item;
    EXPECT_EQ(ScreenItems[17].ValueColour, kShown[1]);
    EXPECT_EQ(ScreenItems[41].Caption2Colour, kViewer[2]);
    EXPECT_EQ(ScreenItems[53].Caption2Colour, kViewer[4]);
    EXPECT_EQ(ScreenItems[51].Caption3Colour, kViewer[2]);
    EXPECT_EQ(ScreenItems[62].Caption3Colour, kViewer[1]);
    EXPECT_EQ(ScreenItems[29].Sprite1Type, 18);
}

TEST_F(Assets, TheLayoutOnAWindow1024Wide) {
    std::uint8_t studio = 1;
    DrawPersonalAssetsReport(studio);
    const ScreenLayoutRec& L = ScreenLayout;
    EXPECT_EQ(L.ColumnCount, 2);
    // Column 2 leaves 20 in front of its labels (527 + 20 = 547), unlike column 1, where the first
    // caption starts at 5, the column's own left edge.
    struct Edges {
        int c, left, right, cap1Left, cap1Right, cap2Left, cap2Right, cap3Left, cap3Right;
    } edges[] = {
        // Column 1 has no help buttons: its labels start at its left edge.
        {1, 5, 517, 5, 165, 255, 375, 380, 500},
        {2, 527, 1027, 547, 687, 707, 862, 867, 1017},
    };
    for (const Edges& e : edges) {
        SCOPED_TRACE(e.c);
        EXPECT_EQ(L.ColLeft[e.c], e.left);
        EXPECT_EQ(L.ColRight[e.c], e.right);
        EXPECT_EQ(L.Cap1Left[e.c], e.cap1Left);
        EXPECT_EQ(L.Cap1Right[e.c], e.cap1Right);
        EXPECT_EQ(L.Cap2Left[e.c], e.cap2Left);
        EXPECT_EQ(L.Cap2Right[e.c], e.cap2Right);
        EXPECT_EQ(L.Cap3Left[e.c], e.cap3Left);
        EXPECT_EQ(L.Cap3Right[e.c], e.cap3Right);
    }
    EXPECT_EQ(L.ValueLeft[1], 185);
    // The values end exactly where the second caption of column 1 starts, so a change to one edge
    // has to move the other.
    EXPECT_EQ(L.ValueRight[1], 255);
    // Midway between the two columns: 5 right of 517 and 5 left of 527.
    EXPECT_EQ(L.LineX1[1], 522);
    EXPECT_EQ(L.LineY2[1], 491);
}

TEST_F(Assets, TheArtValueRowOpensTheArtMarketList) {
    int built = 0;
    // Counts the calls in place of building a panel, so the test can tell a row that opens the
    // list from one that does not.
    Hooks.BuildPopUpPanel = [&] { ++built; };
    // The row with the price paid for the art does nothing when clicked; only the row with its
    // present value opens the list.
    CurItem = 28;
    ReportsScreenClick();
    EXPECT_EQ(built, 0);
    CurItem = 29;
    ReportsScreenClick();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(PopUpKind, 52);
}

// Month m is item 124 + m, so March is 127 and December 136. The flags use -1 for yes and 0 for
// no.
TEST_F(Assets, TheMonthButtons) {
    ResetScreenItems();
    Array1<std::int16_t, 12> selected{};
    Array1<std::int16_t, 12> hasFilms{};
    hasFilms[3] = -1;
    hasFilms[4] = -1;
    selected[3] = -1;
    // With films and chosen, March gets sprite 26; April has films but is not chosen and gets 23.
    selected[5] = -1;  // chosen once, but without films now
    BuildMonthButtons(selected, hasFilms);
    EXPECT_EQ(C1(127), "Mar");
    EXPECT_EQ(ScreenItems[127].ActionNo, 3);
    EXPECT_EQ(ScreenItems[127].Sprite1Type, 26);
    EXPECT_EQ(ScreenItems[128].Sprite1Type, 23);
    // Having no films outweighs the earlier choice: May gets no button, and its name takes colour
    // 5 of the viewer.
    EXPECT_EQ(ScreenItems[129].Sprite1Type, -1);
    EXPECT_EQ(ScreenItems[129].Caption1Colour, test::kViewer[5]);
    EXPECT_EQ(C1(136), "Dec");
    const ScreenLayoutRec& L = ScreenLayout;
    // The twelve months fill columns 5 to 7 with four rows each. The columns are 80 wide and start
    // 110 apart, which leaves gaps of 30, and the button stands 60 from the left edge.
    const int lefts[] = {703, 813, 923};
    for (int i = 0; i < 3; ++i) {
        const int c = 5 + i;
        SCOPED_TRACE(c);
        EXPECT_EQ(L.ColLeft[c], lefts[i]);
        EXPECT_EQ(L.ColRight[c], lefts[i] + 80);
        EXPECT_EQ(L.Sprite1X[c], lefts[i] + 60);
        EXPECT_EQ(L.ColTop[c], 32);
        EXPECT_EQ(L.ColRows[c], 4);
    }
}

}  // namespace
}  // namespace velmora
