// Reading and writing the game, player and studio records.
#include "core/game_records.h"

#include <cctype>
#include <cstring>

#include "core/dictionary.h"
#include "core/record_file.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velmora {

// Keeps the running game in memory as one game record, ten player records and ten studio records,
// and moves them to and from fixed-length record files. The files exist as masters under
// \MstFiles, as the saved set in \SavedGames\SG000 and, for the game record, in further slot
// folders. A game record is read into a temporary, checked, and only then made current, while
// player and studio records are read straight into the shared tables. NoteGameSaved takes a
// snapshot of the players against which later changes are detected, so it belongs after a load or
// save has finished. The long run of assertions ties the record fields to their byte positions in
// the files.
GameRec CurGame;
Array1<PlayerRec, 10> Players;
Array1<StudioRec, 10> Studios;
// 1 to 10 selects an entry of Players; 0 stands for no player, as after ResetGameRecordsState, so
// code must test the range before using it as a subscript.
int CurPlayer = 0;
// The snapshot comparison in GameHasUnsavedChanges looks at Players alone. A change in CurGame,
// Studios or other data counts as unsaved only when this flag is raised.
bool GameChangedSinceSave = false;

namespace {
// The studios' records as the game was last started, loaded or saved.
Array1<PlayerRec, 10> gPlayersAtSave;
}  // namespace

// Lowers the flag and takes the present Players as the new baseline. Both steps belong together:
// with either one left out, GameHasUnsavedChanges could go on reporting changes that are already
// on disk.
void NoteGameSaved() {
    GameChangedSinceSave = false;
    gPlayersAtSave = Players;
}

// True when the flag is up or when any byte of the ten player records differs from the snapshot. A
// field that was changed and then set back to its old value therefore does not count, unless the
// flag was raised as well.
bool GameHasUnsavedChanges() {
    return GameChangedSinceSave ||
           std::memcmp(static_cast<const void*>(&Players),
                       static_cast<const void*>(&gPlayersAtSave), sizeof Players) != 0;
}

// The range test comes before the subscript, so with CurPlayer 0 the default level for a new
// player is returned and Players is not touched.
int CurrentDimLevel() {
    return CurPlayer >= 1 && CurPlayer <= 10 ? Players[CurPlayer].DimLevel.get()
                                             : kNewPlayerDimLevel;
}

// The file layouts: sizes and the offsets the game's files and other subsystems rely on.
static_assert(sizeof(GameRec) == kGameRecFilled, "the game record's fields fill 15,379 bytes");
// Offsets count from 0 at the start of the record. The size assertion alone would still pass if
// two fields of equal size changed places; the offsets stop the build in that case too. Not every
// field is listed, so the distance between two neighbouring lines can cover more than one field.
static_assert(offsetof(GameRec, AwardStepsDone) == 2);
static_assert(offsetof(GameRec, MonthNewsStart) == 4);
static_assert(offsetof(GameRec, DelayOn) == 2504);
static_assert(offsetof(GameRec, ItemTextNo) == 2506);
static_assert(offsetof(GameRec, ItemHelpNo) == 2508);
static_assert(offsetof(GameRec, GameListIndex) == 2510);
static_assert(offsetof(GameRec, StartYear) == 2516);
static_assert(offsetof(GameRec, GameMonth) == 2518);
static_assert(offsetof(GameRec, MonthlyExpense) == 2522);
static_assert(offsetof(GameRec, FirstYears) == 2562);
static_assert(offsetof(GameRec, TotalReleases) == 2766);
static_assert(offsetof(GameRec, YearsPlayed) == 2768);
static_assert(offsetof(GameRec, GameYear) == 2772);
static_assert(offsetof(GameRec, YearReleaseCounts) == 2774);
static_assert(offsetof(GameRec, PanelRestoreFlag) == 2778);
static_assert(offsetof(GameRec, SchedulePageFlag) == 2780);
static_assert(offsetof(GameRec, MenuBarReady) == 2782);
static_assert(offsetof(GameRec, ListReady) == 2784);
static_assert(offsetof(GameRec, ScreenReady) == 2786);
static_assert(offsetof(GameRec, Spare2790) == 2790);
static_assert(offsetof(GameRec, MainBackColor) == 2791);
static_assert(offsetof(GameRec, ForcedWidth) == 2799);
static_assert(offsetof(GameRec, ForcedHeight) == 2805);
static_assert(offsetof(GameRec, Spare2809) == 2809);
static_assert(offsetof(GameRec, AsstBGFile) == 2859);
static_assert(offsetof(GameRec, SkinBGFile) == 2909);
static_assert(offsetof(GameRec, GameBGFile) == 2959);
static_assert(offsetof(GameRec, SkinName) == 3009);
static_assert(offsetof(GameRec, LogoDimFile) == 3059);
static_assert(offsetof(GameRec, MenuBarPicFile) == 3109);
static_assert(offsetof(GameRec, MarqueePicFile) == 3159);
static_assert(offsetof(GameRec, AwardPicFile) == 3259);
static_assert(offsetof(GameRec, BankPicFile) == 3509);
static_assert(offsetof(GameRec, SkinFrameColors) == 3559);
static_assert(offsetof(GameRec, MenuTextColor) == 3567);
static_assert(offsetof(GameRec, MidMenuPicFile) == 3571);
static_assert(offsetof(GameRec, SubMenuColor) == 3621);
static_assert(offsetof(GameRec, AutoSave) == 3625);
static_assert(offsetof(GameRec, TurnIndex) == 3627);
static_assert(offsetof(GameRec, Spare3628) == 3628);
static_assert(offsetof(GameRec, DefaultGameSetup) == 3640);
static_assert(offsetof(GameRec, Difficulty) == 3642);
static_assert(offsetof(GameRec, GameLength) == 3644);
static_assert(offsetof(GameRec, GoalWinOn) == 3646);
static_assert(offsetof(GameRec, GameOverByte) == 3650);
// GameId starts right behind the single byte at 3650, at an odd offset. This holds only while the
// record is packed: alignment padding here would push GameId and the fields behind it away from
// their places in the files.
static_assert(offsetof(GameRec, GameId) == 3651);
static_assert(offsetof(GameRec, HumanFlags) == 3659);
static_assert(offsetof(GameRec, MonthProjectCount) == 3679);
static_assert(offsetof(GameRec, MonthProjectGenres) == 3681);
static_assert(offsetof(GameRec, SubMenuHiColor) == 3711);
static_assert(offsetof(GameRec, HiliteColor) == 3715);
static_assert(offsetof(GameRec, TextColor) == 3719);
static_assert(offsetof(GameRec, NumStudios) == 3723);
static_assert(offsetof(GameRec, SingleHuman) == 3724);
static_assert(offsetof(GameRec, OwnerFullNames) == 3726);
static_assert(offsetof(GameRec, StudioNames) == 4476);
static_assert(offsetof(GameRec, ProductionStatusOption) == 4976);
static_assert(offsetof(GameRec, RetireAge) == 4978);
static_assert(offsetof(GameRec, ShowWelcomeScreen) == 4979);
static_assert(offsetof(GameRec, SoundOn) == 4981);
static_assert(offsetof(GameRec, StudioAIMode) == 4983);
static_assert(offsetof(GameRec, YearsSinceAgeing) == 4986);
static_assert(offsetof(GameRec, AgeingYears) == 4987);
static_assert(offsetof(GameRec, TalentAlwaysYes) == 4988);
static_assert(offsetof(GameRec, TalentDeathsOn) == 4990);
static_assert(offsetof(GameRec, PitchMeetingsOn) == 4992);
static_assert(offsetof(GameRec, AgentPackagesOn) == 4994);
static_assert(offsetof(GameRec, ProductionFactors) == 4996);
static_assert(offsetof(GameRec, BudgetUnit) == 5092);
static_assert(offsetof(GameRec, DefaultTierCounts) == 5100);
static_assert(offsetof(GameRec, Spare5244) == 5244);
// CheckTaggedValues and GameRecBytes walk ten tagged values here. The 60 bytes up to 5312 give
// each of them six bytes for its type tag and its 32-bit value.
static_assert(offsetof(GameRec, TypedAmounts) == 5252);
static_assert(offsetof(GameRec, MarketingPrices) == 5312);
static_assert(offsetof(GameRec, MarketingCostTable) == 5392);
static_assert(offsetof(GameRec, CostRuleTable) == 5424);
static_assert(offsetof(GameRec, RightsPriceByShare2) == 5448);
static_assert(offsetof(GameRec, RightsPriceByShare1) == 5488);
static_assert(offsetof(GameRec, LocationFactors) == 5528);
static_assert(offsetof(GameRec, AdBaseCosts) == 5728);
static_assert(offsetof(GameRec, OptValue60) == 5792);
static_assert(offsetof(GameRec, PerkCosts) == 5794);
static_assert(offsetof(GameRec, BudgetAmountA) == 6314);
static_assert(offsetof(GameRec, PrintCostPerScreen) == 6322);
static_assert(offsetof(GameRec, BudgetTableA) == 6330);
static_assert(offsetof(GameRec, Spare6394) == 6394);
static_assert(offsetof(GameRec, TierCounts) == 6402);
static_assert(offsetof(GameRec, BudgetAmountB) == 6546);
static_assert(offsetof(GameRec, ProductionSheetTable) == 6554);
static_assert(offsetof(GameRec, ProductionCostTable) == 6578);
static_assert(offsetof(GameRec, MarketingItemPrices) == 6618);
static_assert(offsetof(GameRec, ReleaseAddOnPrices) == 6642);
static_assert(offsetof(GameRec, MarketingPrices2) == 6674);
static_assert(offsetof(GameRec, WriterPageAmount) == 6690);
static_assert(offsetof(GameRec, AdvancedGameFlags) == 6698);
static_assert(offsetof(GameRec, LoadingGame) == 6706);
static_assert(offsetof(GameRec, GameRunning) == 6708);
static_assert(offsetof(GameRec, GameOver) == 6710);
// Three bytes up to 6715, which is why StampSlotFields takes the last three characters of a slot
// name for this field.
static_assert(offsetof(GameRec, SlotNumText) == 6712);
static_assert(offsetof(GameRec, SubMenuMax) == 6715);
static_assert(offsetof(GameRec, ProjectListFlag) == 6717);
static_assert(offsetof(GameRec, ProjectListValue) == 6719);
static_assert(offsetof(GameRec, LineHeight) == 6721);
static_assert(offsetof(GameRec, GameDesc) == 6723);
static_assert(offsetof(GameRec, CopyLiveFiles) == 6823);
// Five bytes up to 6830, enough for a slot name of the form SG000.
static_assert(offsetof(GameRec, SlotName) == 6825);
static_assert(offsetof(GameRec, NewsWrittenFlag) == 6830);
static_assert(offsetof(GameRec, EmailGame) == 6834);
static_assert(offsetof(GameRec, AgentPicFolder) == 6836);
static_assert(offsetof(GameRec, TalentBands) == 7336);
static_assert(offsetof(GameRec, DirectorDBFile) == 7344);
static_assert(offsetof(GameRec, ActressDBFile) == 7394);
static_assert(offsetof(GameRec, ActorDBFile) == 7444);
static_assert(offsetof(GameRec, ProducerDBFile) == 7494);
static_assert(offsetof(GameRec, NextTalentCounters) == 7544);
static_assert(offsetof(GameRec, TalentGenerationFlags) == 7552);
static_assert(offsetof(GameRec, TalentKindFirstId) == 7584);
static_assert(offsetof(GameRec, TalentPicFolder) == 7592);
static_assert(offsetof(GameRec, OwnIdeaDBFiles) == 9592);
static_assert(offsetof(GameRec, PlayerSourceCount) == 10132);
static_assert(offsetof(GameRec, SrcLabelWidth) == 10152);
static_assert(offsetof(GameRec, GenreLabelWidth) == 10156);
static_assert(offsetof(GameRec, SourcePriceFactor) == 10158);
static_assert(offsetof(GameRec, SourceDBFiles) == 10166);
static_assert(offsetof(GameRec, SourceKindsRenewed) == 10868);
static_assert(offsetof(GameRec, SourceGenerationFlags) == 10894);
static_assert(offsetof(GameRec, SourcePoolQuota) == 10924);
static_assert(offsetof(GameRec, SourceDBFirstIdx) == 10950);
static_assert(offsetof(GameRec, SourceDBLastIdx) == 10976);
static_assert(offsetof(GameRec, SourcePoolFirst) == 11002);
static_assert(offsetof(GameRec, SourcePoolLast) == 11028);
static_assert(offsetof(GameRec, SourceDBRecCount) == 11054);
static_assert(offsetof(GameRec, SourcesDrawnByKind) == 11080);
static_assert(offsetof(GameRec, ItemColorGreen) == 11106);
static_assert(offsetof(GameRec, ItemColorPink) == 11110);
static_assert(offsetof(GameRec, ItemColorYellow) == 11118);
static_assert(offsetof(GameRec, ItemColorWhite) == 11122);
static_assert(offsetof(GameRec, ItemColorGrey) == 11126);
static_assert(offsetof(GameRec, DealSlotNames) == 11142);
static_assert(offsetof(GameRec, AssistantFlag) == 12492);
static_assert(offsetof(GameRec, PurchaseCounter) == 12494);
static_assert(offsetof(GameRec, LoveLineCount) == 12496);
static_assert(offsetof(GameRec, StartupFlag) == 12500);
static_assert(offsetof(GameRec, ProjectBids) == 12502);
static_assert(offsetof(GameRec, BidChecks1) == 13702);
static_assert(offsetof(GameRec, NewTalentOrder) == 14902);
static_assert(offsetof(GameRec, FreewayUp) == 14906);
static_assert(offsetof(GameRec, LabelWidthMax) == 14908);
static_assert(offsetof(GameRec, ColumnMargin) == 14910);
static_assert(offsetof(GameRec, AircraftPrices) == 14912);
static_assert(offsetof(GameRec, AircraftUpkeep) == 14952);
static_assert(offsetof(GameRec, ShipPrices) == 14992);
static_assert(offsetof(GameRec, ShipUpkeep) == 15032);
static_assert(offsetof(GameRec, MaintenanceRiseCount) == 15072);
static_assert(offsetof(GameRec, HousePriceFactors) == 15073);
static_assert(offsetof(GameRec, ArtChangeByYear) == 15097);
static_assert(offsetof(GameRec, LayoutWords) == 15299);
static_assert(offsetof(GameRec, ProjectLayoutValue) == 15305);
static_assert(offsetof(GameRec, PlayerDictCount) == 15309);
// This number and the flag after it are the two fields TakeGameRec does not accept from a file;
// they describe the dictionary file open in this session.
static_assert(offsetof(GameRec, GameDictFileNo) == 15311);
static_assert(offsetof(GameRec, GameDictOpen) == 15313);
static_assert(offsetof(GameRec, SpareFileWords) == 15315);
static_assert(offsetof(GameRec, WriterFileNo) == 15319);
static_assert(offsetof(GameRec, WriterFileOpen) == 15321);
static_assert(offsetof(GameRec, PlayerDictFileNo) == 15323);
static_assert(offsetof(GameRec, PlayerDictOpen) == 15325);
static_assert(offsetof(GameRec, PlayerSourceFileNo) == 15327);
static_assert(offsetof(GameRec, PlayerSourceOpen) == 15347);
static_assert(offsetof(GameRec, ProjectFileNo) == 15367);
static_assert(offsetof(GameRec, ProjectFileOpen) == 15369);
static_assert(offsetof(GameRec, GameSourceFileNo) == 15371);
static_assert(offsetof(GameRec, GameSourceOpen) == 15373);
static_assert(offsetof(GameRec, TalentFileNo) == 15375);
// The last field: its two bytes from 15377 end at 15,379, the filled size asserted at the top. A
// field added behind it would break that size check.
static_assert(offsetof(GameRec, TalentFileOpen) == 15377);

// Here the fields fill the whole record length, unlike the game record, whose record on disk is
// longer than its fields. The table readers and writers can therefore pass sizeof(PlayerRec) for
// the data and kPlayerRecLength for the record.
static_assert(sizeof(PlayerRec) == kPlayerRecLength);
static_assert(offsetof(PlayerRec, TurnCounters) == 2);
static_assert(offsetof(PlayerRec, SourceBuysLeft) == 20);
static_assert(offsetof(PlayerRec, InDebtFlag) == 21);
static_assert(offsetof(PlayerRec, BonusPercent) == 23);
static_assert(offsetof(PlayerRec, BreachCount) == 24);
static_assert(offsetof(PlayerRec, FadeInLogo) == 25);
static_assert(offsetof(PlayerRec, FirstName) == 27);
static_assert(offsetof(PlayerRec, LastName) == 52);
static_assert(offsetof(PlayerRec, OutstandingLoan) == 77);
static_assert(offsetof(PlayerRec, MiddleName) == 85);
static_assert(offsetof(PlayerRec, DebtStage) == 110);
static_assert(offsetof(PlayerRec, BankruptcyStage) == 112);
static_assert(offsetof(PlayerRec, FourthName) == 114);
static_assert(offsetof(PlayerRec, AwardEntriesThisYear) == 139);
static_assert(offsetof(PlayerRec, PlayerText) == 141);
static_assert(offsetof(PlayerRec, StandingsValue) == 191);
static_assert(offsetof(PlayerRec, PersonalCash) == 193);
static_assert(offsetof(PlayerRec, StartingPersonalCash) == 201);
static_assert(offsetof(PlayerRec, StartingPersonalCash2) == 209);
static_assert(offsetof(PlayerRec, MonthStepByte) == 217);
static_assert(offsetof(PlayerRec, LoanStep) == 218);
static_assert(offsetof(PlayerRec, NewsItemCount) == 226);
static_assert(offsetof(PlayerRec, StudioCash) == 230);
static_assert(offsetof(PlayerRec, StartingStudioCash) == 238);
static_assert(offsetof(PlayerRec, StartingStudioCash2) == 246);
static_assert(offsetof(PlayerRec, NewPlayerFlag) == 254);
static_assert(offsetof(PlayerRec, StudioName) == 256);
static_assert(offsetof(PlayerRec, FinanceMode) == 306);
static_assert(offsetof(PlayerRec, CreditLimit) == 307);
static_assert(offsetof(PlayerRec, CreditLimitCopy) == 315);
static_assert(offsetof(PlayerRec, Spare323) == 323);
static_assert(offsetof(PlayerRec, PremiereAmounts) == 346);
static_assert(offsetof(PlayerRec, WritingStatusValue) == 370);
static_assert(offsetof(PlayerRec, SlotsInUse) == 371);
static_assert(offsetof(PlayerRec, PremiereCount) == 373);
static_assert(offsetof(PlayerRec, SlotFlags) == 375);
static_assert(offsetof(PlayerRec, FanfareFile) == 435);
static_assert(offsetof(PlayerRec, AmtFontFile) == 485);
static_assert(offsetof(PlayerRec, Spare535) == 535);
static_assert(offsetof(PlayerRec, LogoNameFlag) == 555);
static_assert(offsetof(PlayerRec, DeptHeads) == 557);
// DeptHeads is a nested structure, so the place in the file is the sum of its own offset and the
// field's offset inside it: 557 + 65 = 622. Moving either one breaks the assertion. The Home and
// Deals lines below work the same way.
static_assert(offsetof(PlayerRec, DeptHeads) + offsetof(DeptHeadSettings, HeadAttributeMinimums) ==
              622);
static_assert(offsetof(PlayerRec, DeptHeads) + offsetof(DeptHeadSettings, HeadAmountD) == 685);
static_assert(offsetof(PlayerRec, ContractAgePlus) == 712);
static_assert(offsetof(PlayerRec, ContractAgeMinus) == 713);
static_assert(offsetof(PlayerRec, SpareTexts) == 714);
static_assert(offsetof(PlayerRec, VaultPageSettings) == 814);
static_assert(offsetof(PlayerRec, TalentLists) == 818);
static_assert(offsetof(PlayerRec, TalentsDiscovered) == 1058);
static_assert(offsetof(PlayerRec, CastingCounts) == 1060);
static_assert(offsetof(PlayerRec, ListPositions) == 1420);
static_assert(offsetof(PlayerRec, DiscoveryAllowance) == 1430);
static_assert(offsetof(PlayerRec, StyleColors) == 1432);
static_assert(offsetof(PlayerRec, StyleFontName) == 1468);
static_assert(offsetof(PlayerRec, StyleFontSize) == 1518);
static_assert(offsetof(PlayerRec, StyleBold) == 1522);
static_assert(offsetof(PlayerRec, StyleOutline) == 1528);
static_assert(offsetof(PlayerRec, AssistantSettings) == 1530);
static_assert(offsetof(PlayerRec, ArtPurchase) == 1534);
static_assert(offsetof(PlayerRec, ArtworksOwned) == 1550);
static_assert(offsetof(PlayerRec, AircraftValue) == 1558);
static_assert(offsetof(PlayerRec, AircraftOwned) == 1638);
static_assert(offsetof(PlayerRec, AircraftMaintenance) == 1648);
static_assert(offsetof(PlayerRec, YachtValue) == 1672);
static_assert(offsetof(PlayerRec, YachtsOwned) == 1752);
static_assert(offsetof(PlayerRec, YachtMaintenance) == 1762);
static_assert(offsetof(PlayerRec, Home) == 1786);
static_assert(offsetof(PlayerRec, Home) + offsetof(HomeRec, HomeSquareFeet) == 1844);
static_assert(offsetof(PlayerRec, HouseAccount) == 1850);
static_assert(offsetof(PlayerRec, StaffCost) == 1882);
static_assert(offsetof(PlayerRec, HomePrice) == 1890);
static_assert(offsetof(PlayerRec, DimLevel) == 1898);
static_assert(offsetof(PlayerRec, AssistantPicture) == 1900);
static_assert(offsetof(PlayerRec, LogoPicture) == 2000);
static_assert(offsetof(PlayerRec, LovePicture) == 2050);
static_assert(offsetof(PlayerRec, OfficePicture) == 2100);
static_assert(offsetof(PlayerRec, Deals) == 2150);
// Deals starts at 2150, so DealKind must lie 36 bytes into DealSlots to reach 2186.
static_assert(offsetof(PlayerRec, Deals) + offsetof(DealSlots, DealKind) == 2186);
static_assert(offsetof(PlayerRec, Deals) + offsetof(DealSlots, DealStartYear) == 2222);
static_assert(offsetof(PlayerRec, Deals) + offsetof(DealSlots, DealEndMonth) == 2258);
static_assert(offsetof(PlayerRec, Deals) + offsetof(DealSlots, DealEndYear) == 2276);
static_assert(offsetof(PlayerRec, Deals) + offsetof(DealSlots, DealYears) == 2312);
static_assert(offsetof(PlayerRec, Deals) + offsetof(DealSlots, DealSubsidy) == 2330);
static_assert(offsetof(PlayerRec, Deals) + offsetof(DealSlots, DealTerms) == 2474);
static_assert(offsetof(PlayerRec, Deals) + offsetof(DealSlots, DealAct) == 2492);
static_assert(offsetof(PlayerRec, Deals) + offsetof(DealSlots, DealFinalCut) == 2636);
static_assert(offsetof(PlayerRec, Deals) + offsetof(DealSlots, DealNames) == 2672);
static_assert(offsetof(PlayerRec, PremiereTableA) == 3572);
static_assert(offsetof(PlayerRec, RevenueLedger) == 3900);

// As with the player record, the fields take up the full record length, which lets the studio
// table be copied record by record as plain bytes.
static_assert(sizeof(StudioRec) == kStudioRecLength);
static_assert(offsetof(StudioRec, AwardsWon) == 1616);
static_assert(offsetof(StudioRec, TotalNominations) == 3232);
static_assert(offsetof(StudioRec, TotalAwards) == 3234);
static_assert(offsetof(StudioRec, NominationsByCategory) == 3236);
static_assert(offsetof(StudioRec, AwardsByCategory) == 3252);
static_assert(offsetof(StudioRec, SlotNumbers) == 3268);
static_assert(offsetof(StudioRec, ExpenseLedger) == 3328);
static_assert(offsetof(StudioRec, ProjectCounts) == 21280);
static_assert(offsetof(StudioRec, NetResult) == 21892);

namespace {

// Paths are relative to the data folder and start with their own separator. RecordFileScope is
// given them as they are, while plain file calls such as FileLen need DataPath put in front.
constexpr const char* kGameMaster = "\\MstFiles\\game.mst";
constexpr const char* kPlayerMaster = "\\MstFiles\\player.mst";
constexpr const char* kStudioMaster = "\\MstFiles\\studio.mst";
// The saved set has a fixed folder; paths for other slots are built by SlotGameFile.
constexpr const char* kGameSaved = "\\SavedGames\\SG000\\game.dat";
constexpr const char* kPlayerSaved = "\\SavedGames\\SG000\\player.dat";
constexpr const char* kStudioSaved = "\\SavedGames\\SG000\\studio.dat";

// Every tagged value must hold a 32-bit integer. A never-written value (tag 0 and value 0,
// as a missing or short file reads) counts as the integer 0.
void CheckTaggedValues(GameRec& rec) {
    // The first unacceptable value ends the loop with an error. The caller passes a temporary
    // record, so values already normalised by then do not reach the running game.
    for (int i = 1; i <= 10; ++i) {
        TaggedLong& t = rec.TypedAmounts[i];
        if (t.Tag == TaggedLong::kLongTag) continue;
        // Both parts must be 0. Tag 0 with value 5, for example, is not a blank entry and falls
        // through to the type mismatch below.
        if (t.Tag == 0 && t.Value == 0) {
            t.set(0);
            continue;
        }
        RaiseError(ErrTypeMismatch, "Game record: tagged value " + std::to_string(i) +
                                        " has type tag " + std::to_string(t.Tag.get()) +
                                        "; only 32-bit integers (tag 3) are stored");
    }
}

// Makes a read record the game record. The game dictionary's number and flag stay those of
// the live dictionary, whatever the file stored.
void TakeGameRec(const GameRec& rec) {
    // The two values must be fetched before the assignment below, which overwrites the whole
    // record. Otherwise CurGame would hold a file number from an earlier session, which need not
    // belong to the dictionary open now.
    const std::int16_t dictNo = CurGame.GameDictFileNo;
    const std::int16_t dictOpen = CurGame.GameDictOpen;
    CurGame = rec;
    CurGame.GameDictFileNo = dictNo;
    CurGame.GameDictOpen = dictOpen;
}

// Handles both tables as raw bytes: `first` must point to ten records lying one after another,
// each `size` bytes long. Record n goes to offset size * (n - 1), so record 3 lands two records
// in. The data goes straight into the caller's table, so an error at record 4 comes when records 1
// to 3 are already replaced.
void ReadTable10(std::string_view file, int length, void* first, std::size_t size) {
    RecordFileScope f(file, length, RecordAccess::Read);
    auto* bytes = static_cast<unsigned char*>(first);
    for (int n = 1; n <= 10; ++n) GetRecord(f.number(), n, bytes + size * (n - 1), size);
}

void WriteTable10(std::string_view file, int length, const void* first, std::size_t size) {
    // Opened with the default access, since this scope has to write; the reading counterpart asks
    // for Read explicitly.
    RecordFileScope f(file, length);
    const auto* bytes = static_cast<const unsigned char*>(first);
    for (int n = 1; n <= 10; ++n) PutRecord(f.number(), n, bytes + size * (n - 1), size);
}

void WritePlayers(std::string_view file) {
    // The address of element 1 is the start of the data because the table counts from 1;
    // WriteTable10 steps on from there through all ten records.
    WriteTable10(file, kPlayerRecLength, &Players[1], sizeof(PlayerRec));
}
void WriteStudios(std::string_view file) {
    WriteTable10(file, kStudioRecLength, &Studios[1], sizeof(StudioRec));
}

// Val of a text: the digits at its start (after blanks), 0 when there are none.
int LeadingNumber(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    int v = 0;
    // The limit is tested before each multiplication, so 99999 may still grow to 999999 but no
    // further, and the int cannot overflow. The cast is needed because isdigit is undefined for
    // negative char values.
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && v < 100000)
        v = v * 10 + (s[i++] - '0');
    // "012" gives 12, " 7a" gives 7, and "A12" gives 0 because the digits must come first.
    return v;
}

}  // namespace

// Reads record 1 into a temporary and assigns it to `rec` only after the tagged values pass, so a
// rejected file leaves the caller's record as it was.
void ReadGameRecFile(std::string_view path, GameRec& rec) {
    RecordFileScope f(path, kGameRecLength, RecordAccess::Read);
    GameRec tmp;
    GetRecord(f.number(), 1, tmp);
    CheckTaggedValues(tmp);
    rec = tmp;
}

// Works on a copy, so `rec` is not altered. The length decides the form: kGameRecFilled gives the
// fields alone, kGameRecLength the full record as it stands in a file.
std::string GameRecBytes(const GameRec& rec, int length) {
    GameRec out = rec;
    // Setting each value to itself looks idle, but it renews the type tag. An entry that was never
    // written goes out as a proper integer 0 instead of tag 0.
    for (int i = 1; i <= 10; ++i) out.TypedAmounts[i].set(out.TypedAmounts[i].get());
    return StoredRecord(out, length);
}

void WriteGameRecFile(std::string_view path, const GameRec& rec) {
    // The bytes are prepared before the file is opened. They cover the 15,379 bytes of fields,
    // while the scope below is opened with the longer record length.
    const std::string bytes = GameRecBytes(rec, kGameRecFilled);
    RecordFileScope f(path, kGameRecLength);
    PutRecord(f.number(), 1, bytes.data(), bytes.size());
}

// The local record keeps a failed read away from CurGame: TakeGameRec runs only when the file was
// read and checked.
void ReadGameMaster() {
    GameRec rec;
    ReadGameRecFile(kGameMaster, rec);
    TakeGameRec(rec);
}
void LoadGameMaster() {
    ReadGameMaster();
}
// Writes CurGame as it stands, the dictionary number and flag included. That does no harm to a
// later read, because TakeGameRec ignores the stored pair.
void WriteGameMaster() {
    WriteGameRecFile(kGameMaster, CurGame);
}
void StoreGameMaster() {
    WriteGameMaster();
}

// Applies one setting to both the running game and the master file, without letting other values
// of either leak into the other. `change` is called twice, on different contents, so it should set
// a value outright; one that toggles or adds would work from each record's own old value.
void ChangeMasterGameSetting(void (*change)(GameRec& rec)) {
    change(CurGame);
    // Copied after the first call, so the running game put back at the end already contains the
    // change.
    const GameRec running = CurGame;
    // The master has to pass through CurGame because StoreGameMaster writes from there. Until the
    // last line CurGame holds the master's values, not those of the game being played.
    LoadGameMaster();
    change(CurGame);
    StoreGameMaster();
    CurGame = running;
}

// Same path as ReadGameMaster, but from the SG000 set: checked first, then taken over with the
// live dictionary fields kept.
void ReadSavedGameRec() {
    GameRec rec;
    ReadGameRecFile(kGameSaved, rec);
    TakeGameRec(rec);
}

namespace {

// The trimmed slot name and its game record's path (one plain folder name only: the name
// comes from the saved-game list).
std::string SlotGameFile(std::string_view slot, std::string& name) {
    name = std::string(slot);
    // Only blanks are trimmed, not tabs. For "  SG012 " the first kept position is 2 and the last
    // is 6, so 6 - 2 + 1 = 5 characters remain.
    const auto first = name.find_first_not_of(' ');
    const auto last = name.find_last_not_of(' ');
    // A name made of blanks alone has no first position and becomes empty; without this case the
    // substr call would start at npos and throw.
    name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
    // The name goes through SafeJoin as a single path part rather than being pasted into the
    // string, because it comes from a list and must name one plain folder.
    return SafeJoin(SafeJoin("\\SavedGames", name), "game.dat");
}

}  // namespace

// Derives all three slot fields from one name: "SG012" gives the text "012", the number 12 and the
// name itself. A name whose last three characters do not start with a digit gets number 0.
void StampSlotFields(GameRec& rec, std::string_view slot) {
    const std::string name(slot);
    // The length test matters because size() is unsigned: for a two-character name, size() - 3
    // would wrap to a huge position. Shorter names are used whole.
    const std::string digits = name.size() >= 3 ? name.substr(name.size() - 3) : name;
    rec.LoadingGame = LeadingNumber(digits);
    rec.SlotNumText = digits;
    rec.SlotName = name;
}

// Loads a slot's game record, stamps it in memory and makes it the current game. The slot's file
// is left unchanged; WriteSlotStamp is the counterpart that changes the file and leaves CurGame
// alone.
void StampSavedGameSlot(std::string_view slot) {
    std::string name;
    const std::string file = SlotGameFile(slot, name);
    GameRec rec;
    ReadGameRecFile(file, rec);
    StampSlotFields(rec, name);
    TakeGameRec(rec);
}

void WriteSlotStamp(std::string_view slot) {
    std::string name;
    const std::string file = SlotGameFile(slot, name);
    GameRec rec;
    ReadGameRecFile(file, rec);
    // The record as read is kept beside the stamped one for the comparison below. Both sides have
    // then been through the same fixed-length fields, so a name cut to fit its field does not look
    // like a difference on every call.
    GameRec stamped = rec;
    StampSlotFields(stamped, name);
    // A slot an earlier stamp cut to the record's fields alone gets its whole length back.
    if (stamped.LoadingGame == rec.LoadingGame && stamped.SlotNumText == rec.SlotNumText &&
        stamped.SlotName == rec.SlotName && FileLen(DataPath + file) == kGameRecLength)
        return;
    // Reached when a stamp field differs or the file does not have the full record length. The
    // whole file is replaced by one record of kGameRecLength bytes, so a file holding only the
    // 15,379 bytes of fields is lengthened even when its stamp was already right.
    ReplaceFileContents(DataPath + file, GameRecBytes(stamped, kGameRecLength));
}

// Does not use ReadTable10 because each studio name is replaced from the player dictionary, entry
// n for player n. The dictionary must therefore be ready for reading before this is called.
void ReadPlayerMaster() {
    RecordFileScope f(kPlayerMaster, kPlayerRecLength, RecordAccess::Read);
    for (int n = 1; n <= 10; ++n) {
        GetRecord(f.number(), n, Players[n]);
        // Must follow GetRecord, which fills the whole record and would overwrite the name again.
        Players[n].StudioName = GetPlayerDictText(n);
    }
}

// The studio names go out as they stand in Players, including those ReadPlayerMaster took from the
// dictionary.
void WritePlayerMaster() {
    WritePlayers(kPlayerMaster);
}

void WritePlayerStudioMasters() {
    WritePlayers(kPlayerMaster);
    WriteStudios(kStudioMaster);
}

// Covers players and studios only; the game record of the saved set is not written here.
void WritePlayerStudioSaved() {
    WritePlayers(kPlayerSaved);
    WriteStudios(kStudioSaved);
}

// Studio names stay as stored in the file, without the dictionary step of ReadPlayerMaster. The
// snapshot is not renewed either, so GameHasUnsavedChanges compares the loaded players with the
// old baseline until NoteGameSaved is called.
void ReadPlayerStudioSaved() {
    ReadTable10(kPlayerSaved, kPlayerRecLength, &Players[1], sizeof(PlayerRec));
    ReadTable10(kStudioSaved, kStudioRecLength, &Studios[1], sizeof(StudioRec));
}

void ResetGameRecordsState() {
    // Unlike TakeGameRec, this clears the dictionary number and flag too. The tagged values become
    // tag 0 with value 0, the blank form that CheckTaggedValues accepts and GameRecBytes writes as
    // integer 0.
    std::memset(static_cast<void*>(&CurGame), 0, sizeof CurGame);
    std::memset(static_cast<void*>(&Players), 0, sizeof Players);
    std::memset(static_cast<void*>(&Studios), 0, sizeof Studios);
    CurPlayer = 0;
    // Comes last so that the snapshot is taken from the cleared players; taken earlier, it would
    // hold the old records and the empty state would be reported as unsaved changes.
    NoteGameSaved();
}

}  // namespace velmora
