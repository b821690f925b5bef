// The personal debt stages as tables: one aircraft covering the debt, an owner with nothing,
// the sale chain ending with the house, a new start after positive cash, the last stage in a
// single-person game; and the game-length win by code and month.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "events/news_file.h"
#include "finance/art_gallery.h"
#include "gfx/sound.h"
#include "support/money_print.h"
#include "turn/debt_stages.h"
#include "turn/deal_world.h"

namespace velmora {
namespace {

using test::AgendaKinds;
using test::ItemOnDisk;
using test::kDealStudio;
using test::NewsFileLength;
using test::T;

// Each test runs CheckPersonalCash or CheckGameLengthWin against a newly opened deal world. The
// owner of kDealStudio is marked as a person and the game as having a single human, so a test that
// needs other conditions changes those flags itself.
struct DebtStages : ::testing::Test {
    int papers = 0;
    void SetUp() override {
        test::OpenDealWorld();
        Hooks.OpenDailyFlixPaper = [this] { ++papers; };
        SoundOn = 0;
        CurGame.HumanFlags[kDealStudio] = Flag::True;
        CurGame.SingleHuman = Flag::True;
    }
    PlayerRec& Owner() { return Players[kDealStudio]; }
    // Turns the headline file's length into a count of records; a negative length counts as none.
    // Items are numbered from 1, so the count is also the number of the newest item, and the tests
    // read it back with ItemOnDisk.
    long long NewsItems() const {
        return NewsFileLength(NewsFile::Headlines) < 0
                   ? 0
                   : NewsFileLength(NewsFile::Headlines) / kNewsRecLen;
    }
    // A house of the owner's own, worth `value`.
    void GiveHouse(long long value) {
        // Every field gets a non-zero value, so a sale that clears one leaves a visible change.
        // Call it after any reset of the owner's record, which would wipe the house again.
        HomeRec& h = Owner().Home;
        h.HomeLocation = 3;
        h.HomeSquareFeet = 9000;
        for (Int16* f : {&h.HomeAcres, &h.HomeBathrooms, &h.HomeBedrooms, &h.HomeClosets,
                         &h.HomeDecor, &h.HomeGameRooms, &h.HomeGarage, &h.HomeGuestHouse,
                         &h.HomeGuestPool})
            *f = 4;
        h.HomeOutdoorStaff = h.HomePool = h.HomeIndoorServants = 2;
        h.HomeTennisCourt = 1;
        h.HomeTheaterCost = Money(50000);
        h.HomePurchasePrice = Money(value);
        h.HomePropertyTax = Money(value / 10);
        h.HomeMarketValue = Money(value);
    }
};

// Each check with cash below 0 adds one to DebtStage, and cash of 0 or more puts it back to 0.
// Cash of -1, -1, -1, 5, -1 therefore gives stages 1, 2, 3, 0, 1.
TEST_F(DebtStages, TheCounterRunsWhileTheCashIsBelowZero) {
    struct Case {
        const char* name;
        std::vector<long long> cash;  // the personal cash at each check
        std::vector<int> stages;      // DebtStage after each check
    } cases[] = {
        {"exactly 0 is no debt", {-1, 0}, {1, 0}},
        {"positive at stage 3, then negative starts at 1", {-1, -1, -1, 5, -1}, {1, 2, 3, 0, 1}},
        {"stage 7 and on", {-1, -1, -1, -1, -1, -1, -1}, {1, 2, 3, 4, 5, 6, 7}},
    };
    CurGame.SingleHuman = 0;  // the last stage ends nothing here
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one owner, so the stage is reset between them; within a case it must
        // carry over from check to check.
        Owner().DebtStage = 0;
        for (std::size_t i = 0; i < c.cash.size(); ++i) {
            // The cash is set before every check, so each one sees the table's amount whatever the
            // check before did to it.
            Owner().PersonalCash = Money(c.cash[i]);
            CheckPersonalCash();
            EXPECT_EQ(Owner().DebtStage, c.stages[i]) << i;
        }
    }
}

// From stage 0 the check goes to stage 1: one agenda item of kind 151 and no item 154, the kind
// that goes with sales.
TEST_F(DebtStages, TheFirstStageTellsAPersonAndEndsTheCheck) {
    Owner().PersonalCash = Money(-2500);
    CheckPersonalCash();
    EXPECT_EQ(AgendaKinds(), std::vector<int>{151});
    EXPECT_EQ(ScratchCyA, Money());
}

// Sales bring half the value and stop once the debt is covered. One aircraft at 4,000,000 brings
// 2,000,000, so -1,000,000 becomes 1,000,000 and the second aircraft, ship, art and house stay. In
// the last case 2,000,000 + 1,500,000 + 500,000 + 500,000 is 4,500,000, which leaves -15,500,000.
TEST_F(DebtStages, ForcedSalesAtTheSecondStage) {
    struct Case {
        const char* name;
        long long cash;
        int aircraft, ships, art;  // owned before
        bool house;
        int aircraftLeft, shipsLeft, artLeft;
        bool houseLeft;
        long long cashAfter;
        std::vector<int> newsTypes;  // the items written
    } cases[] = {
        // One aircraft (value 4,000,000) whose half covers the debt: the only item sold.
        {"one aircraft", -1000000, 2, 1, 1, true, 1, 1, 1, true, 1000000, {73}},
        {"owning nothing", -1000000, 0, 0, 0, false, 0, 0, 0, false, -1000000, {}},
        // Aircraft 2 x 2,000,000, ship 3,000,000 and art 1,000,000 bring 4,000,000; the house
        // (1,000,000) brings 500,000 and the cash stays below 0.
        {"all the way to the house", -20000000, 2, 1, 1, true, 0, 0, 0, false, -15500000,
         {73, 73, 73, 73, 81}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAgenda();
        PlayerRec& p = Owner();
        // Wipes what the previous case left, house included, so the names, stage, cash and
        // belongings must be set after it. The reference p still points at the same owner.
        p = PlayerRec();
        p.FirstName = "Ada";
        p.MiddleName = "Q";
        p.LastName = "Lovell";
        // The check raises the stage before acting on it, so starting at 1 reaches the forced
        // sales of stage 2.
        p.DebtStage = 1;
        p.PersonalCash = Money(c.cash);
        const bool oneAircraft = c.aircraftLeft > 0;
        p.AircraftOwned[3] = ToInt16(c.aircraft);
        p.AircraftValue[3] = Money(oneAircraft ? 4000000 : 2000000);
        p.YachtsOwned[1] = ToInt16(c.ships);
        p.YachtValue[1] = Money(3000000);
        WealthTable = ArtGalleryRec();
        WealthTable.Owner[40] = c.art ? kDealStudio : 0;
        WealthTable.Price[40] = Money(1000000);
        // Same price as the owner's work, so a sale that ignored ownership would show up here.
        WealthTable.Owner[41] = 2;  // another owner's work
        WealthTable.Price[41] = Money(1000000);
        if (c.house) GiveHouse(1000000);
        // The headline file keeps growing from case to case, so only items numbered above this
        // count belong to the present one.
        const long long before = NewsItems();

        CheckPersonalCash();

        EXPECT_EQ(p.DebtStage, 2);
        EXPECT_EQ(p.AircraftOwned[3], c.aircraftLeft);
        EXPECT_EQ(p.YachtsOwned[1], c.shipsLeft);
        EXPECT_EQ(WealthTable.Owner[40] == kDealStudio ? 1 : 0, c.artLeft);
        EXPECT_EQ(WealthTable.Owner[41], 2);
        EXPECT_EQ(p.Home.HomeLocation > 0, c.houseLeft);
        EXPECT_EQ(p.PersonalCash, Money(c.cashAfter));
        std::vector<int> types;
        for (long long n = before + 1; n <= NewsItems(); ++n)
            types.push_back(ItemOnDisk(NewsFile::Headlines, n).NewsType);
        EXPECT_EQ(types, c.newsTypes);
        // An item 154 per kind sold, and the closing one when anything was sold.
        const std::size_t kinds =
            c.newsTypes.empty() ? 0 : c.newsTypes.size() - (c.house && !c.houseLeft ? 1 : 0);
        // The house adds an item 81 besides its sale item 73, and that one is not a kind sold. The
        // last case has 5 news items, so 4 kinds and 5 agenda items; one aircraft gives 1 kind and
        // 2 items; no sale gives none.
        EXPECT_EQ(AgendaKinds(), std::vector<int>(kinds ? kinds + 1 : 0, 154));
        EXPECT_EQ(WorkText, "");
        EXPECT_EQ(SoundFile, "");
        EXPECT_EQ(ScratchCyA, Money());
    }
}

// With a house as the one thing given to the owner, the chain goes straight to it: half of
// 8,000,000 is added to -100, and the same 4,000,000 is recorded in TotalHouseSales.
TEST_F(DebtStages, TheHouseSoldLeavesARentedHomeAndItsNews) {
    PlayerRec& p = Owner();
    p.DebtStage = 1;
    p.PersonalCash = Money(-100);
    GiveHouse(8000000);
    p.Home.HomeGuestPool = 1;  // the guest pool stays
    CheckPersonalCash();
    const HomeRec& h = p.Home;
    EXPECT_EQ(h.HomeLocation, 0);
    EXPECT_EQ(h.HomeSquareFeet, 765);
    // The unary plus promotes each field to int, so the braced list has a single element type.
    for (int v : {+h.HomeBathrooms, +h.HomeBedrooms, +h.HomeClosets}) EXPECT_EQ(v, 1);
    for (int v : {+h.HomeAcres, +h.HomeDecor, +h.HomeGameRooms, +h.HomeGarage,
                  +h.HomeGuestHouse, +h.HomeOutdoorStaff, +h.HomePool, +h.HomeIndoorServants})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(h.HomeGuestPool, 1);
    for (Money m : {h.HomePurchasePrice, h.HomePropertyTax, h.HomeMarketValue})
        EXPECT_EQ(m, Money());
    EXPECT_EQ(h.HomeTennisCourt, 0);
    EXPECT_EQ(h.HomeTheaterCost, Money());
    EXPECT_EQ(p.TotalHouseSales, Money(4000000));
    EXPECT_EQ(p.PersonalCash, Money(4000000 - 100));
    // The sale's item is written before the one about the home, so they are the last two in the
    // file, in that order.
    const NewsRec sale = ItemOnDisk(NewsFile::Headlines, NewsItems() - 1);
    EXPECT_EQ(sale.Headline.trimmed(), T(1718));
    EXPECT_EQ(sale.Line3.trimmed(), "1 " + T(1710));
    EXPECT_EQ(sale.Line4.trimmed(), "$4,000,000 " + T(1708));
    const NewsRec home = ItemOnDisk(NewsFile::Headlines, NewsItems());
    EXPECT_EQ(home.NewsType, 81);
    EXPECT_EQ(home.Prominence, 4);
    EXPECT_EQ(home.Line3.trimmed(), "Ada Q Lovell");
    // One item for the house and the closing one. The assertion stops the test here if the count
    // is wrong, before Agenda[1] is read.
    ASSERT_EQ(AgendaCount, 2);
    EXPECT_EQ(Agenda[1].Kind, 154);
}

TEST_F(DebtStages, TheLastStageOfASinglePersonEndsTheGameAndTheCashStaysWithItsOwner) {
    CurGame.NumStudios = 4;
    CurGame.HumanFlags[1] = 0;
    // A different amount for each owner makes cash written to the wrong record visible. The
    // debtor's own amount is replaced below, so this loop has to come first.
    for (int s = 1; s <= 4; ++s) Players[s].PersonalCash = Money(1000 * s);
    PlayerRec& p = Owner();
    // One check moves the stage from 5 to 6, the last, where a single-person game ends.
    p.DebtStage = 5;
    p.PersonalCash = Money(-700);
    CheckPersonalCash();
    EXPECT_EQ(p.DebtStage, 6);
    EXPECT_EQ(p.InDebtFlag, -1);
    EXPECT_EQ(CurGame.GameOver, -1);
    EXPECT_EQ(CurScreen, 109);
    // Regression: the game's end moved CurPlayer and the cash went to another owner.
    EXPECT_EQ(p.PersonalCash, Money(-700));
    for (int s : {1, 2, 4}) EXPECT_EQ(Players[s].PersonalCash, Money(1000 * s)) << s;
    // One more item follows this one in the file, so it is the last but one.
    const NewsRec item = ItemOnDisk(NewsFile::Headlines, NewsItems() - 1);
    EXPECT_EQ(item.NewsType, 82);
    EXPECT_EQ(item.Line3.trimmed(), "Ada Q Lovell " + T(1716));
}

// Code 9 ends the game after 10 years, 10 after 20, 12 after 40, 13 after 50, 14 after 75 and 15
// after 100, and the check must fall in month 4. Code 9 in month 3, or after 9 years, does not end
// it; nor do codes 1, 8 and 16 in the rows given.
TEST_F(DebtStages, TheGameLengthEndsTheGameInAprilOfItsLastYear) {
    struct Case {
        int code, month, yearsPlayed;
        bool ends;
    } cases[] = {
        // code  month  years played  ends
        {9, 4, 10, true},   {9, 3, 10, false}, {9, 4, 9, false},   {10, 4, 20, true},
        {12, 4, 40, true},  {13, 4, 50, true}, {13, 4, 49, false}, {14, 4, 75, true},
        {15, 4, 100, true}, {1, 4, 10, false}, {8, 4, 25, false},  {16, 4, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.month << " " << c.yearsPlayed);
        // A finished game makes the check do nothing, so the flag left by an earlier row must be
        // cleared. Sound and screen are cleared too, so that a row which ends nothing can show
        // they were left alone.
        CurGame.GameOver = 0;
        CurGame.GameLength = c.code;
        CurGame.GameMonth[1] = c.month;
        CurGame.YearsPlayed = c.yearsPlayed;
        SoundFile.clear();
        CurScreen = 0;
        CheckGameLengthWin();
        EXPECT_EQ(CurGame.GameOver, c.ends ? -1 : 0);
        EXPECT_EQ(CurScreen, c.ends ? 109 : 0);
        EXPECT_EQ(SoundFile, c.ends ? DataPath + "\\MstFiles\\you_win.mp3" : "");
    }
    // A game already over is not ended again.
    CurGame.GameOver = Flag::True;
    // These are the values of the first row, which does end a running game, so the unchanged
    // screen can come only from GameOver being set already.
    CurGame.GameLength = 9;
    CurGame.GameMonth[1] = 4;
    CurGame.YearsPlayed = 10;
    CurScreen = 0;
    CheckGameLengthWin();
    EXPECT_EQ(CurScreen, 0);
}

}  // namespace
}  // namespace velmora
