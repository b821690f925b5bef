// Default master records, the game record's start values, the new-game resets of the player
// and studio records, the default game options and the default art gallery.
#include "setup/default_records.h"

#include <cstdio>
#include <initializer_list>
#include <string>

#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/startup_files.h"
#include "finance/art_gallery.h"

namespace velmora {

namespace {

std::string TwoDigits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// Sets the elements of an array from its first, in order.
template <typename A, typename... V>
void Fill(A& array, V... values) {
    int i = array.low();
    ((array[i++] = values), ...);
}

// Sets every element of an array (or table) to one value.
template <typename A, typename V>
void FillAll(A& array, const V& value) {
    for (auto& v : array) v = value;
}

// The salary-tier counts of a new installation, by tier 1-18: actors, actresses, producers,
// directors.
constexpr short kDefaultTierCounts[18][4] = {
    {2, 1, 5, 5},     {5, 2, 5, 5},     {5, 2, 10, 10},    {5, 3, 10, 10},   {5, 3, 10, 10},
    {5, 3, 15, 15},   {5, 3, 15, 15},   {5, 3, 15, 15},    {5, 3, 15, 15},   {10, 3, 20, 20},
    {20, 3, 20, 20},  {30, 10, 20, 20}, {30, 10, 20, 20},  {30, 10, 40, 40}, {30, 10, 40, 40},
    {30, 10, 40, 40}, {30, 10, 50, 50}, {40, 10, 600, 600}};

// The cost factor of shooting location 1-50.
float LocationCostFactor(int loc) {
    if (loc <= 8 || loc == 10 || (loc >= 23 && loc <= 26) || (loc >= 31 && loc <= 35)) return 0.8f;
    if (loc == 12) return 0.65f;
    if (loc == 13) return 0.75f;
    if ((loc >= 14 && loc <= 18) || loc == 21 || (loc >= 36 && loc <= 42)) return 1.25f;
    if (loc == 19) return 0.6f;
    if (loc == 20) return 0.9f;
    if (loc == 22) return 1.5f;
    if (loc == 27 || loc == 28) return 1.2f;
    return 1.0f;
}

// The price, cost, maintenance and budget tables and the factor tables that play reads (and
// partly changes): the same at start-up, in the default record and at every new game.
void SetEconomyTables(GameRec& g) {
    // Monthly overhead by difficulty 1-5.
    Fill(g.MonthlyExpense, Money(10000000), Money(20000000), Money(10000000), Money(20000000),
         Money(30000000));
    Fill(g.ProductionFactors, 5.0f, 4.0f, 3.0f, 2.0f, 1.9f, 1.8f, 1.7f, 1.6f, 1.5f, 1.4f, 1.3f,
         1.2f, 1.1f, 1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.01f);
    for (int loc = 1; loc <= 50; ++loc) g.LocationFactors[loc] = LocationCostFactor(loc);
    // The DVD cost tables.
    for (int i = 1; i <= 10; ++i) g.TypedAmounts[i].set(i == 7 || i == 8 ? 200000 : 1000000);
    Fill(g.MarketingPrices, Money(1000000), Money(200000), Money(200000), Money(1000000),
         Money(300000), Money(500000), Money(1000000), Money(2000000), Money(1000000),
         Money(1000000));
    Fill(g.MarketingCostTable, Money(2000000), Money(2000000), Money(2000000), Money(1000000));
    Fill(g.MarketingPrices2, Money(2000000), Money(2000000));
    // The rights amounts of a project's partner totals.
    Fill(g.RightsPriceByShare2, Money(25000), Money(50000), Money(100000), Money(150000),
         Money(250000));
    Fill(g.RightsPriceByShare1, Money(10000), Money(20000), Money(30000), Money(40000),
         Money(50000));
    Fill(g.AdBaseCosts, Money(2000000), Money(1300000), Money(3300000), Money(1000000),
         Money(1800000), Money(3000000), Money(1200000), Money(2500000));
    // The budget rates, which the production-budget recalculation rewrites during play.
    g.BudgetUnit = 10000;
    Fill(g.CostRuleTable, Money(0), Money(1000000), Money(5000000));
    g.BudgetAmountA = 30000;
    Fill(g.BudgetTableA, Money(300000), Money(100000), Money(180000), Money(100000));
    Fill(g.BudgetTableB, Money(200000), Money(80000), Money(80000), Money(250000));
    g.BudgetAmountB = 1000000;
    Fill(g.ProductionSheetTable, Money(1000000), Money(5000000), Money(10000000));
    Fill(g.ProductionCostTable, Money(0), Money(1000000), Money(2000000), Money(3000000),
         Money(10000000));
    g.PrintCostPerScreen = 4000;
    Fill(g.MarketingItemPrices, Money(10000), Money(25000), Money(100000));
    Fill(g.ReleaseAddOnPrices, Money(1000000), Money(500), Money(1000), Money(2000));
    g.WriterPageAmount = 250000;
    g.SourcePriceFactor = 50000;
    // Aircraft and ships; the maintenance check raises the upkeep during play.
    Fill(g.AircraftPrices, Money(20000000), Money(75000000), Money(125000000), Money(250000000),
         Money(2000000000));
    Fill(g.AircraftUpkeep, Money(4000000), Money(10000000), Money(40000000), Money(50000000),
         Money(100000000));
    Fill(g.ShipPrices, Money(10000000), Money(25000000), Money(100000000), Money(350000000),
         Money(25000000000LL));
    Fill(g.ShipUpkeep, Money(2000000), Money(5000000), Money(10000000), Money(50000000),
         Money(500000000));
    // House price: land per acre and the amenity base (the middle amount is the default
    // record's alone).
    g.HousePriceFactors[1] = 1000000;
    g.HousePriceFactors[3] = 2000000;
}

// The source kinds' number ranges in the master databases, their pool quotas and the pool
// places they occupy (1-1,320), and the talent kinds' first ids and counts in play.
void SetSourceAndTalentTables(GameRec& g) {
    Fill(g.SourceDBFirstIdx, 1, 5001, 5251, 5501, 5751, 6001, 6501, 7001, 7251, 7501, 7751, 8001,
         8251);
    Fill(g.SourceDBLastIdx, 5000, 5250, 5500, 5750, 6000, 6500, 7000, 7250, 7500, 7750, 8000, 8250,
         8500);
    Fill(g.SourceDBRecCount, 5000, 250, 250, 250, 250, 500, 500, 250, 250, 250, 250, 250, 250);
    Fill(g.SourcePoolQuota, 150, 250, 20, 30, 50, 20, 20, 30, 20, 30, 200, 250, 250);
    for (int k = 1; k <= 13; ++k) {
        g.SourcePoolFirst[k] = k == 1 ? 1 : g.SourcePoolLast[k - 1] + 1;
        g.SourcePoolLast[k] = g.SourcePoolFirst[k] + g.SourcePoolQuota[k] - 1;
    }
    Fill(g.TalentKindFirstId, 1, 601, 1201, 1801);
    FillAll(g.NextTalentCounters, Int16(500));  // the talent of each kind in play
}

// The captions of the 18 production-deal kinds: game texts 686-703.
void SetDealSlotNames(GameRec& g) {
    for (int n = 1; n <= 18; ++n) g.DealSlotNames[n] = GetDictText(685 + n);
}

void SetDefaultTierCounts(GameRec& g) {
    for (int t = 1; t <= 18; ++t)
        for (int k = 1; k <= 4; ++k) g.DefaultTierCounts(k, t) = kDefaultTierCounts[t - 1][k - 1];
}

// The department heads' auto-cast options; the age ranges (bytes 620, 621) are set by the
// caller, as a new game keeps them.
void SetDeptHeadDefaults(DeptHeadSettings& d) {
    FillAll(d.HeadMode, Byte(0));
    FillAll(d.HeadAmountA, Money(1000000));
    Fill(d.HeadAmountB, Money(10000000), Money(3000000), Money(5000000));
    FillAll(d.HeadByteA, Byte(0));
    FillAll(d.HeadByteB, Byte(5));
    FillAll(d.HeadFlagA, Flag(true));
    FillAll(d.HeadAttributeMinimums, Byte(3));
    d.HeadByteE = 3;  // additional roles
    d.HeadByteF = 3;  // minor roles
    FillAll(d.HeadFlagB, Flag(true));
    FillAll(d.HeadAmountC, Money(500000000));
    FillAll(d.HeadAmountD, Money(3000000));
    FillAll(d.HeadByteG, Byte(0));
}

// The owner's aircraft, ships, art and home: nothing owned, a rented home of 765 square feet
// with one bedroom, bathroom and closet. The running totals of property tax and staff cost,
// the home's staff cost and the guest pool are not touched.
void ClearPossessions(PlayerRec& p) {
    p.ArtPurchase = 0;
    p.TotalArtSales = 0;
    p.ArtworksOwned = 0;
    FillAll(p.AircraftValue, Money());
    FillAll(p.AircraftUpkeepPaid, Money());
    FillAll(p.AircraftOwned, Int16(0));
    p.AircraftMaintenance = 0;
    p.AircraftPurchase = 0;
    p.TotalAircraftSales = 0;
    FillAll(p.YachtValue, Money());
    FillAll(p.YachtUpkeepPaid, Money());
    FillAll(p.YachtsOwned, Int16(0));
    p.YachtMaintenance = 0;
    p.YachtPurchase = 0;
    p.TotalYachtSales = 0;
    HomeRec& h = p.Home;
    // A rented home; the guest pool keeps what it had.
    h.HomeAcres = 0;
    h.HomeBathrooms = 1;
    h.HomeBedrooms = 1;
    h.HomeClosets = 1;
    h.HomeDecor = 0;
    h.HomeGameRooms = 0;
    h.HomeGarage = 0;
    h.HomeGuestHouse = 0;
    h.HomeTheaterCost = 0;
    h.HomeLocation = 0;
    h.HomePurchasePrice = Money();
    h.HomePropertyTax = Money();
    h.HomeMarketValue = Money();
    h.HomeOutdoorStaff = 0;
    h.HomePool = 0;
    h.HomeIndoorServants = 0;
    h.HomeSquareFeet = 765;
    h.HomeTennisCourt = 0;
    p.HouseAccount = 0;
    p.TotalHouseSales = 0;
    p.HousePurchase = 0;
}

void ClearDealSlots(DealSlots& d) {
    FillAll(d.DealTalentId, Int16(0));
    FillAll(d.DealKind, Byte(0));
    FillAll(d.DealStartMonth, Byte(0));
    FillAll(d.DealStartYear, Int16(0));
    FillAll(d.DealEndMonth, Byte(0));
    FillAll(d.DealEndYear, Int16(0));
    FillAll(d.DealYears, Byte(0));
    FillAll(d.DealSubsidy, Money());
    FillAll(d.DealTerms, Byte(0));
    FillAll(d.DealAct, Flag(false));
    FillAll(d.DealWrite, Flag(false));
    FillAll(d.DealDirect, Flag(false));
    FillAll(d.DealProduce, Flag(false));
    FillAll(d.DealFinalCut, Flag(false));
    for (auto& name : d.DealNames) name = "";
}

}  // namespace

void SetDefaultSourceDBNames() {
    static const char* const kNames[13] = {"QVRsourceOS.sdb", "QVRsourceCB.sdb", "QVRsourceGM.sdb",
                                           "QVRsourceGN.sdb", "QVRsourceMA.sdb", "QVRsourceNF.sdb",
                                           "QVRsourceNV.sdb", "QVRsourceSH.sdb", "QVRsourceSG.sdb",
                                           "QVRsourceSP.sdb", "QVRsourceTV.sdb", "QVRsourceDR.sdb",
                                           "QVRsourceFR.sdb"};
    for (int k = 1; k <= 13; ++k) CurGame.SourceDBFiles[k] = kNames[k - 1];
}

void ResetGameGlobals() {
    GameRec& g = CurGame;
    // Every level of a kind is written: the levels not listed are 0.
    const auto set = [&g](int kind, std::initializer_list<int> costs) {
        auto cost = costs.begin();
        for (int level = 1; level <= 10; ++level)
            g.PerkCosts(kind, level) = cost != costs.end() ? *cost++ : 0;
    };
    set(1, {0, 10000});
    set(2, {});
    set(3, {5000, 10000, 25000, 50000});
    set(5, {5000, 50000});
    set(6, {5000, 10000});
    set(7, {5000, 10000, 25000, 50000, 100000, 150000, 250000, 500000, 1000000, 0});
    set(8, {25000, 50000});
    set(10, {1000, 10000, 25000, 50000});
    set(11, {3000, 10000, 50000, 100000, 500000, 1000000});
    for (int level = 1; level <= 10; ++level) g.PerkCosts(12, level) = g.PerkCosts(11, level);
    set(13, {5000, 15000});
}

void SetDefaultGameRecord() {
    GameRec& g = CurGame;
    g.RevisionNumber = kProgramRevision;
    g.AwardStepsDone = false;
    FillAll(g.MonthNewsStart, Int16(0));
    g.DelayOn = true;
    g.ItemTextNo = 0;
    g.ItemHelpNo = 0;
    g.GameListIndex = 0;
    g.Spare2514 = 0;
    Fill(g.GameMonth, 1, 1);  // month, months played
    FillAll(g.FirstYears, Int16(0));
    g.TotalReleases = 0;
    g.YearsPlayed = 0;
    g.DateLabelWord = 0;
    g.GameYear = 0;
    Fill(g.YearReleaseCounts, 0, 0);
    g.PanelRestoreFlag = false;
    g.SchedulePageFlag = true;
    g.MenuBarReady = false;
    g.ListReady = false;
    g.ScreenReady = false;
    g.Spare2788 = 0;
    g.Spare2790 = 0;
    g.MainBackColor = 0;
    g.ForcedWidth = 0;
    g.Spare2801 = 0;
    g.ForcedHeight = 0.0f;
    SetDefaultSkin();
    g.MarqueePicFile = "marquee.jpg";
    g.AwardsPicFile = "awards500.jpg";
    g.AwardPicFile = "award.bmp";
    g.FameHallPicFile = "FameHall.jpg";
    g.TheaterPicFileA = "theater.jpg";
    g.TheaterPicFile = "theater02.jpg";
    g.EditFilmPicFile = "editfilm.jpg";
    g.BankPicFile = "bank.jpg";
    g.AutoSave = false;
    g.TurnIndex = 1;
    FillAll(g.Spare3628, Flag(false));
    g.DefaultGameSetup = false;
    g.Difficulty = 1;
    g.GameLength = 4;
    g.GoalWinOn = true;
    for (int i = 1; i <= 10; ++i) g.HumanFlags[i] = i == 1;
    g.MonthProjectCount = 0;
    FillAll(g.MonthProjectGenres, Byte(0));
    g.NumStudios = 6;
    g.SingleHuman = true;
    for (auto& name : g.OwnerFullNames) name = "";
    for (auto& name : g.StudioNames) name = "";
    g.ProductionStatusOption = false;
    g.RetireAge = 70;
    g.ShowWelcomeScreen = true;
    g.SoundOn = true;
    g.StudioAIMode = 1;
    g.Spare4984 = 0;
    g.YearsSinceAgeing = 0;
    g.AgeingYears = 1;
    g.TalentAlwaysYes = false;
    g.TalentDeathsOn = true;
    g.PitchMeetingsOn = true;
    g.AgentPackagesOn = true;
    SetEconomyTables(g);
    SetDefaultTierCounts(g);
    g.Spare5244 = 50000;
    g.OptValue60 = 60;
    ResetGameGlobals();
    g.Spare6394 = 50000;
    // The working salary tiers: a copy of the default table, tier by tier.
    for (int t = 1; t <= 18; ++t)
        for (int k = 1; k <= 4; ++k) g.TierCounts(k, t) = g.DefaultTierCounts(k, t);
    FillAll(g.AdvancedGameFlags, Flag(false));
    g.LoadingGame = 0;
    g.GameRunning = false;
    g.GameOver = false;
    g.SlotNumText = "";
    g.SubMenuMax = 15;
    g.Spare6716 = 0;
    g.ProjectListFlag = false;
    g.ProjectListValue = 0;
    g.LineHeight = 16;
    g.GameDesc = "";
    g.CopyLiveFiles = true;
    g.SlotName = "";
    g.NewsWrittenFlag = false;
    g.AgentPicFolder = "\\PicAgent";
    Fill(g.TalentBands, 600, 1200, 1800, 2400);
    g.DirectorDBFile = "QVR_Director.tdb";
    g.ActressDBFile = "QVR_Actress.tdb";
    g.ActorDBFile = "QVR_Actor.tdb";
    g.ProducerDBFile = "QVR_Producer.tdb";
    SetSourceAndTalentTables(g);
    FillAll(g.TalentGenerationFlags, Flag(true));
    for (auto& folder : g.TalentPicFolder) folder = "\\PicTalent";
    for (int n = 1; n <= 10; ++n) {
        g.OwnIdeaDBFiles[n] = "MyDB" + TwoDigits(n) + ".sdb";
        g.PlayerSourceCount[n] = 0;
    }
    g.SrcLabelWidth = 0;
    g.Spare10154 = 0;
    g.GenreLabelWidth = 0;
    FillAll(g.SourceKindsRenewed, Flag(false));
    for (int k = 1; k <= 15; ++k) g.SourceGenerationFlags[k] = k <= 13;
    FillAll(g.SourcesDrawnByKind, Int16(0));
    g.ItemColorGreen = RgbValue(0, 230, 0);
    Fill(g.ItemColorPink, RgbValue(255, 166, 166), RgbValue(0, 0, 0));
    g.ItemColorYellow = RgbValue(234, 234, 0);
    g.ItemColorWhite = RgbValue(255, 255, 255);
    g.ItemColorGrey = RgbValue(150, 150, 150);
    g.ItemColorShadow = RgbValue(32, 32, 32);
    g.EditorListBackColor = RgbValue(0, 70, 0);
    g.EditorListForeColor = RgbValue(183, 183, 0);
    SetDealSlotNames(g);
    g.AssistantFlag = false;
    g.PurchaseCounter = 0;
    g.LoveLineCount = 0;
    g.Spare12498 = 0;
    g.StartupFlag = true;
    FillAll(g.ProjectBids, Flag(false));
    FillAll(g.ProjectBids2, Flag(false));
    FillAll(g.BidChecks1, Flag(false));
    FillAll(g.BidChecks2, Flag(false));
    Fill(g.NewTalentOrder, 1, 2, 3, 4);
    g.FreewayUp = false;
    g.LabelWidthMax = 0;
    g.ColumnMargin = 20;
    g.MaintenanceRiseCount = 0;
    g.HousePriceFactors[2] = 1000000;
    FillAll(g.ArtChangeByYear, Int16(0));
    // The talent generator's switches: all on but the first and the last two.
    g.TalentGenerationFlags[1] = false;
    g.TalentGenerationFlags[15] = false;
    g.TalentGenerationFlags[16] = false;
    g.LayoutWords[3] = 1003;
    g.LayoutWords[1] = g.LayoutWords[3];
    g.LayoutWords[2] = 128;
    g.ProjectLayoutValue = 151;
    SetDefaultSourceDBNames();
    WriteGameMaster();
}

void ResetGameVariables() {
    GameRec& g = CurGame;
    // The clock and the counters of play.
    g.AwardStepsDone = false;
    FillAll(g.MonthNewsStart, Int16(0));
    Fill(g.GameMonth, 1, 1);  // month, months played
    FillAll(g.FirstYears, Int16(0));
    g.TotalReleases = 0;
    g.YearsPlayed = 0;
    g.GameYear = 0;
    Fill(g.YearReleaseCounts, 0, 0);
    g.TurnIndex = 1;
    g.MonthProjectCount = 0;
    FillAll(g.ArtChangeByYear, Int16(0));
    g.PurchaseCounter = 0;
    g.MaintenanceRiseCount = 0;
    FillAll(g.ProjectBids, Flag(false));
    FillAll(g.ProjectBids2, Flag(false));
    FillAll(g.BidChecks1, Flag(false));
    FillAll(g.BidChecks2, Flag(false));
    FillAll(g.SourcesDrawnByKind, Int16(0));
    FillAll(g.SourceKindsRenewed, Flag(false));  // a kind whose master records ran out
    FillAll(g.PlayerSourceCount, Int16(0));      // the own ideas of the people's studios
    Fill(g.NewTalentOrder, 1, 2, 3, 4);          // the year end's order of the newcomers
    g.NewsWrittenFlag = false;                   // an obituary has been written
    // Interface and game state.
    g.ItemTextNo = 0;
    g.GameListIndex = 0;
    g.SchedulePageFlag = true;
    g.MenuBarReady = false;
    g.ListReady = false;
    g.ScreenReady = false;
    g.LoadingGame = 0;
    g.GameRunning = false;
    g.GameOver = false;
    g.SlotNumText = "";
    g.SubMenuMax = 15;
    g.ProjectListFlag = false;  // a project row is selected
    g.ProjectListValue = 0;     // its slot
    g.GameDesc = "";
    g.CopyLiveFiles = true;
    g.SlotName = "";
    g.FreewayUp = false;
    g.ColumnMargin = 20;
    g.ProjectLayoutValue = 151;  // project-list column
    SetDealSlotNames(g);
    // The economy.
    SetEconomyTables(g);
    ResetGameGlobals();
    SetSourceAndTalentTables(g);
}

void ResetNewGameGlobals() {
    GameRec& g = CurGame;
    ResetGameVariables();
    // Every kept-open file but the game dictionary starts closed.
    Fill(g.SpareFileWords, 0, 0);
    g.WriterFileNo = 0;
    g.WriterFileOpen = false;
    g.PlayerDictFileNo = 0;
    g.PlayerDictOpen = false;
    FillAll(g.PlayerSourceFileNo, Int16(0));
    FillAll(g.PlayerSourceOpen, Flag(false));
    g.ProjectFileNo = 0;
    g.ProjectFileOpen = false;
    g.GameSourceFileNo = 0;
    g.GameSourceOpen = false;
    g.TalentFileNo = 0;
    g.TalentFileOpen = false;
    Fill(g.LayoutWords, 1003, 128, 1003);
    Fill(g.TalentBands, 600, 1200, 1800, 2400);
}

void SetDefaultGameOptions() {
    GameRec& g = CurGame;
    g.TalentDeathsOn = true;
    g.AgeingYears = 1;
    g.OptValue60 = 60;
    FillAll(g.AdvancedGameFlags, Flag(false));
    for (int k = 1; k <= 15; ++k) g.SourceGenerationFlags[k] = k <= 13;
    for (int k = 1; k <= 16; ++k) g.TalentGenerationFlags[k] = k >= 2 && k <= 14;
    g.RetireAge = 70;
    for (int t = 1; t <= 18; ++t)
        for (int k = 1; k <= 4; ++k) g.TierCounts(k, t) = g.DefaultTierCounts(k, t);
    // The switch of the monthly production-status check, which no options screen shows.
    g.ProductionStatusOption = false;
}

void ResetStudioStatistics() {
    for (int n = 1; n <= 10; ++n) {
        Studios[n] = StudioRec();
        for (auto& account : Players[n].RevenueLedger) account = LedgerAccount();
    }
}

void SetDefaultPlayerRecords() {
    for (int n = 1; n <= 10; ++n) {
        PlayerRec& p = Players[n];
        const std::string nn = TwoDigits(n);
        p.RevisionNumber = kProgramRevision;
        FillAll(p.TurnCounters, Byte(0));
        p.SourceBuysLeft = 0;
        p.InDebtFlag = false;
        p.BonusPercent = 0;
        p.BreachCount = 0;
        p.FadeInLogo = true;
        p.FirstName = GetPlayerDictText(20 + 4 * (n - 1));
        p.LastName = GetPlayerDictText(22 + 4 * (n - 1));
        p.OutstandingLoan = 0;
        p.MiddleName = "";
        p.DebtStage = 0;
        p.BankruptcyStage = 0;
        p.FourthName = GetPlayerDictText(23 + 4 * (n - 1));
        p.AwardEntriesThisYear = 0;
        p.PlayerText = "";
        p.StandingsValue = 0;
        p.PersonalCash = 10000000;
        p.StartingPersonalCash = p.PersonalCash;
        p.StartingPersonalCash2 = p.PersonalCash;
        p.MonthStepByte = 0;
        p.LoanStep = 10000000;
        p.NewsItemCount = 0;
        p.StudioCash = 1000000000;
        p.StartingStudioCash = p.StudioCash;
        p.StartingStudioCash2 = p.StudioCash;
        p.NewPlayerFlag = true;
        p.StudioName = n == 1 ? std::string("Velmora") : GetPlayerDictText(n);
        p.FinanceMode = 0;
        p.CreditLimit = Money(5000000000LL);
        p.CreditLimitCopy = p.CreditLimit;
        p.Spare323 = 0;
        p.Spare325 = 0;
        p.Spare326 = 0;
        p.Spare334 = 0;
        p.Spare336 = 0;
        p.Spare340 = 0;
        p.Spare344 = 0;
        FillAll(p.PremiereAmounts, Money());
        p.WritingStatusValue = 0;
        p.SlotsInUse = 0;
        p.PremiereCount = 0;
        FillAll(p.SlotFlags, Flag(true));
        p.FanfareFile = "qvr_fanfare" + nn + ".mp3";
        p.AmtFontFile = TrimBlanks(AmtFontName);
        p.Spare535 = 60.0f;
        Fill(p.Spare539, -1, 0, 3, 3);
        Fill(p.Spare547, RgbValue(0, 0, 0), RgbValue(0, 0, 0));
        p.LogoNameFlag = 0;
        SetDeptHeadDefaults(p.DeptHeads);
        p.DeptHeads.HeadByteC = 5;  // age range plus
        p.DeptHeads.HeadByteD = 5;  // age range minus
        FillAll(p.DeptHeads.HeadSpare, Int16(0));
        p.ContractAgePlus = 3;
        p.ContractAgeMinus = 3;
        p.SpareTexts[1] = "";
        p.SpareTexts[2] = "";
        Fill(p.VaultPageSettings, 0, 1);
        ResetPlayerCounters(n);
        p.TalentsDiscovered = 0;
        p.ListPositions[1] = 6;
        p.ListPositions[2] = 0;
        p.DiscoveryAllowance = 0;
        Fill(p.StyleColors, RgbValue(0, 230, 0), RgbValue(255, 166, 166), RgbValue(234, 234, 0),
             RgbValue(255, 255, 255), RgbValue(150, 150, 150), RgbValue(32, 32, 32),
             RgbValue(0, 70, 0), RgbValue(183, 183, 0), RgbValue(0, 0, 0));
        p.StyleFontName = MainFontName;
        p.StyleFontSize = 10.0f;
        p.StyleBold = false;
        p.StyleItalic = false;
        p.StyleShadow = true;
        p.StyleOutline = false;
        Fill(p.AssistantSettings, true, true);
        ClearPossessions(p);
        p.HouseAccount = 0;
        p.DimLevel = 170;
        p.AssistantPicture = "asst00" + nn + ".jpg";
        p.LogoPicture = "QVRlogo" + nn + ".jpg";
        p.LovePicture = "love0000.jpg";
        p.OfficePicture = "office" + nn + ".jpg";
        ClearDealSlots(p.Deals);
    }
    ResetStudioStatistics();
    WritePlayerStudioMasters();
}

void ResetPlayersForNewGame() {
    for (int s = 1; s <= 10; ++s) {
        PlayerRec& p = Players[s];
        FillAll(p.TurnCounters, Byte(0));
        p.SourceBuysLeft = 0;  // projects started this month
        p.InDebtFlag = false;  // bankrupt
        p.BreachCount = 0;
        p.OutstandingLoan = 0;
        p.DebtStage = 0;        // months of personal debt
        p.BankruptcyStage = 0;  // months of studio debt
        p.AwardEntriesThisYear = 0;
        p.MonthStepByte = 0;  // production-deal counter
        p.NewsItemCount = 0;
        FillAll(p.PremiereAmounts, Money());  // best box office, domestic, foreign
        p.WritingStatusValue = 0;
        p.SlotsInUse = 0;
        p.PremiereCount = 0;
        FillAll(p.SlotFlags, Flag(true));
        Fill(p.VaultPageSettings, 0, 1);
        p.TalentsDiscovered = 0;  // auditions this turn
        Fill(p.ListPositions, 6, 0, 0, 0, 0);
        p.DiscoveryAllowance = 0;  // the game start copies OptValue60 into it
        Fill(p.AssistantSettings, true, true);
        for (auto& group : p.TalentLists) {
            FillAll(group.ListA, Int16(1));
            FillAll(group.ListB, Int16(1));
            FillAll(group.ListC, Int16(1));
        }
        // The list defaults of the casting, pool and deal lists, in this studio's own record.
        TalentListGroup& casting = p.TalentLists[1];
        TalentListGroup& pool = p.TalentLists[2];
        TalentListGroup& deals = p.TalentLists[3];
        casting.ListC[1] = 0;
        pool.ListC[1] = 0;
        deals.ListC[1] = 0;
        for (int i = 13; i <= 17; ++i) {
            casting.ListC[i] = 0;
            pool.ListC[i] = 0;
        }
        for (int i = 11; i <= 17; ++i) deals.ListC[i] = 0;
        casting.ListC[11] = p.ContractAgePlus.value;
        casting.ListC[12] = p.ContractAgeMinus.value;
        SetDeptHeadDefaults(p.DeptHeads);
        ClearPossessions(p);
        ClearDealSlots(p.Deals);
        // Per-game values of the earlier game that no rule of a new game sets: the casting
        // counts of the project slots, the premiere tables the reports read, and the spare
        // block cleared at every game start.
        FillAll(p.CastingCounts, Byte(0));
        FillAll(p.PremiereTableA, Int16(0));
        FillAll(p.PremiereTableB, Int16(0));
        p.Spare323 = 0;
        p.Spare325 = 0;
        p.Spare326 = 0;
        p.Spare334 = 0;
        p.Spare336 = 0;
        p.Spare340 = 0;
        p.Spare344 = 0;
    }
    ResetStudioStatistics();
}

void SetDefaultArtGallery() {
    ArtGalleryRec& a = WealthTable;
    const std::string text = GetDictText(890);
    for (int n = 1; n <= kArtWorks; ++n) {
        char number[8];
        std::snprintf(number, sizeof number, "%03d", n);
        a.Title[n] = text + " #" + number;
        a.StartPrice[n] = Money(5000000LL * n);
        a.Price[n] = a.StartPrice[n];
        a.PurchasePaid[n] = 0;
        a.PictureFile[n] = "";
        a.Owner[n] = 0;
        // An earlier game's offers and no-buyer marks do not carry into a new game.
        a.Offer[n] = 0;
        a.MinimumOffer[n] = 0;
        a.NoBuyer[n] = false;
    }
    a.Title[kArtWorks] = kGalleryMasterpieceTitle;
    a.PictureFile[kArtWorks] = kGalleryMasterpiecePicture;
}

}  // namespace velmora
