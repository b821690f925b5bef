// The new-game resets: the game record's per-game part, the player and studio records, the
// default game options, the perk costs and the default art gallery.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "casting/casting_defaults.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "finance/art_gallery.h"
#include "setup/default_records.h"
#include "support/test_support.h"

namespace velmora {
namespace {

using namespace test;

// Takes a record as a string of its raw bytes, so whole records can be compared with ==. The
// length is given as sizeof(R), so zero bytes inside the record do not cut the copy short.
template <typename R>
std::string BytesOf(const R& rec) {
    return std::string(reinterpret_cast<const char*>(RecordBytes(rec)), sizeof(R));
}

// The new-game steps that reset shared records, as the game start runs them.
void ResetForNewGame() {
    ResetGameVariables();
    SetDefaultArtGallery();
    ResetPlayersForNewGame();
}

// The records are globals shared by the tests of the run, so each test of this fixture first puts
// the game and player records back to defaults. The tests then call the reset they check
// themselves.
class GameResets : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(DataDir() / "MstFiles");
        // The gallery test expects titles such as "Untitled #001", so the word in this entry has
        // to match the titles listed there.
        OpenTestGameDict({{890, "Untitled"}});
        OpenNumberedPlayerDict(60);
        SetDefaultGameRecord();
        SetDefaultPlayerRecords();
    }
};

// What a game leaves behind in every per-game value the resets own.
void PlayAGame() {
    // A reference, not a copy: the assignments below change the shared record that the resets work
    // on.
    GameRec& g = CurGame;
    g.AwardStepsDone = true;
    g.GameMonth[1] = 7;
    g.GameMonth[2] = 37;  // months played
    g.MonthNewsStart[5] = 12;
    g.FirstYears[1] = 2030;
    g.YearsPlayed = 3;
    g.GameYear = 2033;
    g.TotalReleases = 11;
    g.YearReleaseCounts[1] = 3;
    g.YearReleaseCounts[2] = 5;
    g.TurnIndex = 4;
    g.MonthProjectCount = 2;
    g.ArtChangeByYear[3] = -7;
    g.PurchaseCounter = 300;
    g.MaintenanceRiseCount = 4;
    g.ProjectBids(3, 4) = true;
    g.ProjectBids2(10, 30) = true;
    g.BidChecks1(1, 1) = true;
    g.BidChecks2(5, 17) = true;
    g.SourcesDrawnByKind[4] = 9;
    g.NewsWrittenFlag = true;  // obituary written
    g.GameListIndex = 5;
    // The reset state is true here, so the played state has to be false. A value equal to the
    // default would prove nothing.
    g.CopyLiveFiles = false;
    g.SlotName = "SG004";
    g.SlotNumText = "004";
    g.GameDesc = "first game";
    g.FreewayUp = true;
    g.ProjectListFlag = true;
    g.ProjectListValue = 12;
    // The reset is expected to bring this back from 4,400,000 to 4,000,000.
    g.AircraftUpkeep[1] = 4400000;  // raised by the maintenance check
    g.ShipUpkeep[5] = 550000000;
    g.BudgetUnit = 12345;  // rewritten by the budget recalculation
    g.BudgetTableA[2] = 1;
    g.ProductionCostTable[3] = 7;
    g.PerkCosts(7, 1) = 1;
    // Studios are numbered from 1 to 10, and each gets the same history.
    for (int p = 1; p <= 10; ++p) {
        PlayerRec& r = Players[p];
        r.TurnCounters[4] = 2;
        r.InDebtFlag = true;
        r.OutstandingLoan = 5000000;
        r.DebtStage = 2;
        r.NewsItemCount = 77;
        r.PremiereAmounts[1] = 90000000;
        // Slots are free when their flag is true, so a used slot is false.
        r.SlotFlags[3] = false;
        r.SlotsInUse = 1;
        r.PremiereCount = 2;
        r.ListPositions[1] = 2;
        r.DiscoveryAllowance = 60;
        r.AssistantSettings[2] = false;
        // The list defaults are 1 for ListA and 0 for entry 1 of ListC, so both of these lines
        // move an entry away from its default.
        r.TalentLists[2].ListA[3] = 0;
        r.TalentLists[1].ListC[1] = 1;
        r.DeptHeads.HeadAmountB[1] = 1;
        r.DeptHeads.HeadAttributeMinimums(2, 9) = 80;
        r.ArtworksOwned = 2;
        r.AircraftOwned[3] = 1;
        r.YachtValue[2] = 25000000;
        r.Home.HomeSquareFeet = 5000;
        r.Home.HomeLocation = 3;
        r.Home.HomeBedrooms = 6;
        r.HousePurchase = 10000000;
        r.Deals.DealTalentId[2] = 44;
        r.Deals.DealSubsidy[2] = 1000000;
        r.Deals.DealNames[2] = "Bungalow deal";
        r.CastingCounts(2, 3) = 1;
        r.PremiereTableA[5] = 9;
        r.RevenueLedger[2].Years[1] = 5;
        Studios[p].Nominations(1, 1) = 2;
        Studios[p].ExpenseLedger[5].Total = 1;
        Studios[p].NetResult.Years[3] = -4;
        Studios[p].SlotNumbers[7] = 601;
    }
    // Work 7 starts at 35,000,000 with no owner. Here it has an owner, a risen price and an offer,
    // while its StartPrice is left as it was.
    WealthTable.Owner[7] = 3;
    WealthTable.PurchasePaid[7] = 35000000;
    WealthTable.Price[7] = 38000000;
    WealthTable.Offer[7] = 40000000;
    WealthTable.MinimumOffer[7] = 57000000;
    WealthTable.NoBuyer[7] = true;
}

// Fault pinned: a second game of the same run inherited the first game's months played,
// trade-paper index, bids, obituary flag, purchase and source counters, release counts,
// maintenance rises and rates, budget rates, art market history and project count.
TEST_F(GameResets, TwoNewGamesInOneRunStartAlike) {
    // The baseline is taken after a first reset, not straight after SetUp, so the two sides
    // compared below have both come through the same new-game steps.
    ResetForNewGame();
    const std::string game = BytesOf(CurGame), players = BytesOf(Players),
                      studios = BytesOf(Studios), gallery = BytesOf(WealthTable);
    PlayAGame();
    ResetForNewGame();
    const GameRec& g = CurGame;
    // The named checks come before the byte comparisons because a byte mismatch does not say which
    // field was missed. Months played restart at 1, not 0.
    EXPECT_EQ(g.GameMonth[2], 1);
    EXPECT_EQ(g.MonthNewsStart[5], 0);
    EXPECT_EQ(g.ProjectBids(3, 4), Flag::False);
    EXPECT_EQ(g.BidChecks2(5, 17), Flag::False);
    EXPECT_EQ(g.NewsWrittenFlag, Flag::False);
    EXPECT_EQ(g.PurchaseCounter, 0);
    EXPECT_EQ(g.SourcesDrawnByKind[4], 0);
    EXPECT_EQ(g.YearReleaseCounts[2], 0);
    EXPECT_EQ(g.MaintenanceRiseCount, 0);
    EXPECT_EQ(g.AircraftUpkeep[1], Money(4000000));
    EXPECT_EQ(g.BudgetTableA[2], Money(100000));
    EXPECT_EQ(g.ArtChangeByYear[3], 0);
    EXPECT_EQ(g.MonthProjectCount, 0);
    EXPECT_EQ(g.CopyLiveFiles, Flag::True);
    EXPECT_EQ(WealthTable.NoBuyer[7], Flag::False);
    // Covers the fields of PlayAGame that have no check of their own, such as SlotName or
    // TurnIndex. A per-game field added to PlayAGame is covered here too, provided its value
    // differs from the reset one.
    EXPECT_EQ(BytesOf(CurGame), game);
    EXPECT_EQ(BytesOf(Players), players);
    EXPECT_EQ(BytesOf(Studios), studios);
    EXPECT_EQ(BytesOf(WealthTable), gallery);
}

// The counterpart of the test above: ResetGameVariables runs alone on values that differ from game
// to game by choice, and these must survive it.
TEST_F(GameResets, GameVariablesLeaveOptionsDatabasesAndOpenFilesAlone) {
    CurGame.Difficulty = 4;
    CurGame.HumanFlags[3] = true;
    CurGame.StartYear = 1950;
    CurGame.ActorDBFile = "Mine.tdb";
    CurGame.TierCounts(1, 1) = 9;
    CurGame.TalentFileNo = 6;
    CurGame.TalentFileOpen = true;
    CurGame.PerkCosts(4, 2) = 123;
    CurGame.PerkCosts(9, 10) = 456;
    ResetGameVariables();
    EXPECT_EQ(CurGame.Difficulty, 4);
    EXPECT_EQ(CurGame.HumanFlags[3], Flag::True);
    EXPECT_EQ(CurGame.StartYear, 1950);
    // Record texts have a fixed width and are filled up with spaces, so they are trimmed before
    // being compared with a literal.
    EXPECT_EQ(CurGame.ActorDBFile.trimmed(), "Mine.tdb");
    EXPECT_EQ(CurGame.TierCounts(1, 1), 9);
    EXPECT_EQ(CurGame.TalentFileNo, 6);
    EXPECT_EQ(CurGame.TalentFileOpen, Flag::True);
    // Perk kinds 4 and 9 are written by no reset; kind 12 is a copy of kind 11.
    EXPECT_EQ(CurGame.PerkCosts(4, 2), 123);
    EXPECT_EQ(CurGame.PerkCosts(9, 10), 456);
    // The copy has to hold at all ten levels.
    for (int level = 1; level <= 10; ++level)
        EXPECT_EQ(CurGame.PerkCosts(12, level), CurGame.PerkCosts(11, level));
    EXPECT_EQ(CurGame.DealSlotNames[1].trimmed(), "Deal kind 1");
}

// Fault pinned: the list defaults were written into the current player's record on every
// pass of the loop, so the other nine studios kept all their list flags on.
TEST_F(GameResets, ListDefaultsGoToEveryStudioWithItsOwnAgeRange) {
    // Gives each studio its own age range, for example 3 and 23 for studio 3, so a range taken
    // from another studio shows up.
    for (int p = 1; p <= 10; ++p) {
        Players[p].ContractAgePlus = p;
        Players[p].ContractAgeMinus = p + 20;
    }
    // The reset must not depend on the current player, so this picks one in the middle and the
    // loop below checks all ten.
    CurPlayer = 3;
    ResetPlayersForNewGame();
    for (int p = 1; p <= 10; ++p) {
        SCOPED_TRACE("studio " + std::to_string(p));
        const auto& lists = Players[p].TalentLists;
        for (int i = 1; i <= 20; ++i) {
            // In the casting list, entries 11 and 12 hold the studio's age range. For studio 3 the
            // row reads 0 at entry 1, 1 at 2 to 10, 3 at 11, 23 at 12, 0 at 13 to 17 and 1 at 18
            // to 20.
            const int casting = i == 11                            ? p
                                : i == 12                          ? p + 20
                                : (i == 1 || (i >= 13 && i <= 17)) ? 0
                                                                   : 1;
            // The pool list has no age range: entries 11 and 12 are plain flags and stay on.
            const int pool = i == 1 || (i >= 13 && i <= 17) ? 0 : 1;
            // The deal list differs from the pool list only in entries 11 and 12, which are off.
            const int deal = i == 1 || (i >= 11 && i <= 17) ? 0 : 1;
            EXPECT_EQ(lists[1].ListC[i], casting) << "casting " << i;
            EXPECT_EQ(lists[2].ListC[i], pool) << "pool " << i;
            EXPECT_EQ(lists[3].ListC[i], deal) << "deal " << i;
        }
        // The other two tables of each list start with all ten entries on.
        for (int g = 1; g <= 3; ++g)
            for (int i = 1; i <= 10; ++i) {
                EXPECT_EQ(lists[g].ListA[i], 1);
                EXPECT_EQ(lists[g].ListB[i], 1);
            }
    }
}

// The reset splits a player record in two: identity, style, age ranges and cash are kept, while
// the business is cleared. The kept fields are ones PlayAGame does not write, so a changed value
// can only come from the reset.
TEST_F(GameResets, StudiosStartFromNothingAndOwnersKeepWhoTheyAre) {
    PlayerRec& p = Players[6];
    p.FirstName = "Ada";
    p.StudioName = "Ada Pictures";
    p.OfficePicture = "mine.jpg";
    p.StyleFontName = "Arial";
    p.StyleColors[3] = 12345;
    p.ContractAgePlus = 7;
    p.DeptHeads.HeadByteC = 9;  // age range plus
    p.DeptHeads.HeadByteD = 8;  // age range minus
    // Above the 32-bit signed limit of 2,147,483,647, so a reset that passed the amount through an
    // int would be noticed.
    p.StudioCash = 3000000000LL;
    p.PersonalCash = 20000000;
    p.PropertyTax = 111;       // property tax paid
    p.StaffCost = 222;         // staff cost paid
    p.HomePrice = 333;         // the home's staff cost
    p.Home.HomeGuestPool = 1;  // guest pool
    p.BonusPercent = 10;
    PlayAGame();
    ResetPlayersForNewGame();
    EXPECT_EQ(p.FirstName.trimmed(), "Ada");
    EXPECT_EQ(p.StudioName.trimmed(), "Ada Pictures");
    EXPECT_EQ(p.OfficePicture.trimmed(), "mine.jpg");
    EXPECT_EQ(p.StyleFontName.trimmed(), "Arial");
    EXPECT_EQ(p.StyleColors[3], 12345);
    EXPECT_EQ(p.ContractAgePlus, 7);
    EXPECT_EQ(p.DeptHeads.HeadByteC, 9);
    EXPECT_EQ(p.DeptHeads.HeadByteD, 8);
    EXPECT_EQ(p.StudioCash, Money(3000000000LL));
    EXPECT_EQ(p.PersonalCash, Money(20000000));
    EXPECT_EQ(p.PropertyTax, Money(111));
    EXPECT_EQ(p.StaffCost, Money(222));
    EXPECT_EQ(p.HomePrice, Money(333));
    EXPECT_EQ(p.Home.HomeGuestPool, 1);
    EXPECT_EQ(p.BonusPercent, 10);
    // The business starts from nothing: free slots, no loan, no possessions, a rented home.
    for (int s = 1; s <= 30; ++s) EXPECT_EQ(p.SlotFlags[s], Flag::True);
    EXPECT_EQ(p.OutstandingLoan, Money());
    EXPECT_EQ(p.AircraftOwned[3], 0);
    EXPECT_EQ(p.YachtValue[2], Money());
    EXPECT_EQ(p.ArtworksOwned, Money());
    // Not every default is zero: the home goes from 5000 back to 765, and the checks below expect
    // one bathroom, one bedroom and one closet.
    EXPECT_EQ(p.Home.HomeSquareFeet, 765);
    EXPECT_EQ(p.Home.HomeLocation, 0);
    EXPECT_EQ(p.Home.HomeBathrooms, 1);  // bathrooms
    EXPECT_EQ(p.Home.HomeBedrooms, 1);  // bedrooms
    EXPECT_EQ(p.Home.HomeClosets, 1);  // closets
    // A cleared name is 50 spaces, not zero bytes. The untrimmed text is compared because trimming
    // would hide that difference.
    EXPECT_EQ(p.Deals.DealNames[2].str(), std::string(50, ' '));
    EXPECT_EQ(p.DeptHeads.HeadAmountB[1], Money(10000000));
    EXPECT_EQ(p.DeptHeads.HeadAttributeMinimums(2, 9), 3);
    EXPECT_EQ(p.ListPositions[1], 6);
    for (const auto& account : p.RevenueLedger) {
        for (const Money& m : account.Years) EXPECT_EQ(m, Money());
        EXPECT_EQ(account.Total, Money());
    }
    // Unlike the player records, studio records keep nothing, so every byte must be zero for all
    // ten studios.
    for (int s = 1; s <= 10; ++s) {
        const std::string bytes = BytesOf(Studios[s]);
        EXPECT_EQ(bytes, std::string(bytes.size(), '\0')) << "studio " << s;
    }
}

TEST_F(GameResets, ComputerStudiosGetTheSameResetAsHumanOnes) {
    // Copying first makes the fields that the reset keeps, such as names and cash, equal in both
    // records. Any difference left at the end then comes from the reset itself.
    Players[2] = Players[1];
    PlayAGame();
    Players[2].OutstandingLoan = 1;  // a different game history for the computer studio
    Players[2].Deals.DealTalentId[9] = 3;
    // The two records now differ in history and in who plays them, and neither may influence the
    // result.
    CurGame.HumanFlags[1] = true;
    CurGame.HumanFlags[2] = false;
    ResetPlayersForNewGame();
    EXPECT_EQ(BytesOf(Players[2]), BytesOf(Players[1]));
}

TEST_F(GameResets, DefaultGameOptionsRestoreTheAdvancedOptionsOnly) {
    GameRec& g = CurGame;
    g.TalentDeathsOn = false;
    g.AgeingYears = 0;
    g.OptValue60 = 10;
    g.AdvancedGameFlags[3] = true;
    g.SourceGenerationFlags[2] = false;
    g.SourceGenerationFlags[14] = true;
    g.TalentGenerationFlags[1] = true;
    g.TalentGenerationFlags[5] = false;
    g.RetireAge = 55;
    g.ProductionStatusOption = true;
    // Shows that the tier counts are copied from the table in the game record and not from
    // constants: the 77 set here must turn up in TierCounts(2, 5).
    g.DefaultTierCounts(2, 5) = 77;  // a default table changed in the master record
    g.TierCounts(3, 18) = 1;
    // From here to the award picture the values are outside the advanced options, so
    // SetDefaultGameOptions must leave them as set.
    g.PitchMeetingsOn = false;
    g.AgentPackagesOn = false;
    g.TalentAlwaysYes = true;
    g.Difficulty = 4;
    g.AwardPicFile = "mine.bmp";
    SetDefaultGameOptions();
    EXPECT_EQ(g.TalentDeathsOn, Flag::True);
    EXPECT_EQ(g.AgeingYears, 1);
    EXPECT_EQ(g.OptValue60, 60);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(g.AdvancedGameFlags[i], Flag::False);
    // Sources 1 to 13 are on, 14 and 15 off. The setup turned 2 off and 14 on, so the reset has to
    // work in both directions.
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(g.SourceGenerationFlags[i].isSet(), i <= 13) << i;
    // Here both ends are off: 1, 15 and 16, with 2 to 14 on.
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(g.TalentGenerationFlags[i].isSet(), i >= 2 && i <= 14) << i;
    EXPECT_EQ(g.RetireAge, 70);
    EXPECT_EQ(g.ProductionStatusOption, Flag::False);
    for (int t = 1; t <= 18; ++t)
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(g.TierCounts(k, t), g.DefaultTierCounts(k, t));
    EXPECT_EQ(g.TierCounts(2, 5), 77);
    EXPECT_EQ(g.TierCounts(3, 18), 600);
    EXPECT_EQ(g.PitchMeetingsOn, Flag::False);
    EXPECT_EQ(g.AgentPackagesOn, Flag::False);
    EXPECT_EQ(g.TalentAlwaysYes, Flag::True);
    EXPECT_EQ(g.Difficulty, 4);
    EXPECT_EQ(g.AwardPicFile.trimmed(), "mine.bmp");
}

// The start price is the work's number times 5 million, so work 7 costs 35 million and work 100
// costs 500 million. The samples take in the zero-padded numbers and the last numbered title, 99,
// next to the masterpiece at 100.
TEST_F(GameResets, ArtGalleryStartsWithNumberedWorksOwnedByTheGallery) {
    SetDefaultArtGallery();
    const ArtGalleryRec& a = WealthTable;
    // work, price in millions, title
    const struct {
        int n;
        long long millions;
        const char* title;
    } works[] = {{1, 5, "Untitled #001"},
                 {7, 35, "Untitled #007"},
                 {50, 250, "Untitled #050"},
                 {99, 495, "Untitled #099"},
                 {100, 500, kGalleryMasterpieceTitle}};
    for (const auto& w : works) {
        SCOPED_TRACE("work " + std::to_string(w.n));
        EXPECT_EQ(a.StartPrice[w.n], Money(w.millions * 1000000));
        EXPECT_EQ(a.Price[w.n], a.StartPrice[w.n]);
        EXPECT_EQ(a.Title[w.n].trimmed(), w.title);
        EXPECT_EQ(a.Owner[w.n], 0);
        EXPECT_EQ(a.PurchasePaid[w.n], Money());
    }
    // Only work 100 has a picture; the others hold a blank field of 50 spaces.
    for (int n = 1; n <= 99; ++n) EXPECT_EQ(a.PictureFile[n].str(), std::string(50, ' '));
    EXPECT_EQ(a.PictureFile[100].trimmed(), kGalleryMasterpiecePicture);
}

// Runs without the fixture, so it sets each value it needs for player 4 itself, including
// CurPlayer, which selects the record that ResetCastingDefaults fills.
TEST(CastingDefaults, CurrentPlayersCastingListTakesItsDefaults) {
    PlayerRec& p = Players[4];
    p.ContractAgePlus = 6;
    p.ContractAgeMinus = 2;
    // 9 is none of the expected defaults, so an entry still at 9 was not written.
    for (int i = 1; i <= 20; ++i) p.TalentLists[1].ListC[i] = 9;
    CurPlayer = 4;
    ResetCastingDefaults();
    const auto& flags = p.TalentLists[1].ListC;
    for (int i = 1; i <= 20; ++i) {
        // Entries 19 and 20 keep their 9 because this reset stops at 18. Entry 18 becomes 0 here,
        // whereas the new-game reset sets it to 1, so the two sets of defaults are not
        // interchangeable.
        const int expected = i == 1 ? 0 : i <= 10 ? 1 : i == 11 ? 6 : i == 12 ? 2 : i <= 18 ? 0 : 9;
        EXPECT_EQ(flags[i], expected) << i;
    }
    EXPECT_EQ(Players[3].TalentLists[1].ListC[1], 0);  // other players untouched
}

}  // namespace
}  // namespace velmora
