// The game, player and studio records: their file layouts, the shared copies in memory
// (CurGame, Players, Studios) and the procedures that read and write the master and
// working-folder files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/field_arrays.h"
#include "base/fields.h"
#include "base/money.h"

namespace velmora {

// The program's revision number, stamped into every record it sets up.
constexpr int kProgramRevision = 1;

// Record lengths the files are opened with.
// The game record's length: a slot's Game.dat holds all of it, the fields filling the first
// kGameRecFilled bytes and zeros the rest; game.mst holds the fields alone.
constexpr int kGameRecLength = 15479;
constexpr int kGameRecFilled = 15379;
constexpr int kPlayerRecLength = 21036;  // records 1-10
constexpr int kStudioRecLength = 22708;  // records 1-10

// A value that carries its own type: a 16-bit tag and the value. The game only ever stores
// 32-bit integers (tag 3) in them, so each takes 6 bytes.
struct TaggedLong {
    static constexpr std::int16_t kLongTag = 3;
    Int16 Tag;
    Int32 Value;

    std::int32_t get() const { return Value; }
    // Stores a 32-bit integer with its tag.
    void set(long long v) {
        Value = v;
        Tag = kLongTag;
    }
};
static_assert(sizeof(TaggedLong) == 6);

// One account of a ledger: an amount per game year 1-101, then the account's total.
struct LedgerAccount {
    Array1<Money, 101> Years;
    Money Total;
};
static_assert(sizeof(LedgerAccount) == 816);

// A yearly count per game year 1-101, then its total.
struct YearCount {
    Array1<Int16, 101> Years;
    Int16 Total;
};
static_assert(sizeof(YearCount) == 204);

// The game record: calendar, counters, options, price tables, chosen databases, slot, the
// human-player flags and the numbers and open flags of the files kept open.
struct GameRec {
    Int16 RevisionNumber;                       // 0
    Flag AwardStepsDone;                        // 2: the February award steps have run
    Array1<Int16, 1250> MonthNewsStart;         // 4: first trade-paper record of each month played
    Flag DelayOn;                               // 2504
    Int16 ItemTextNo;                           // 2506: text number of the last help-box item
    Int16 ItemHelpNo;                           // 2508: its help number
    Int32 GameListIndex;                        // 2510: record in QVRpg.dat; 0 = none
    Int16 Spare2514;                            // 2514
    Int16 StartYear;                            // 2516: 1890 + 10 x choice; 0 = the computer's year
    Array1<Int16, 2> GameMonth;                 // 2518: (1) month 1-12, (2) months played
    Array1<Money, 5> MonthlyExpense;            // 2522: by difficulty 1-5
    ArrayRange<Int16, 0, 101> FirstYears;       // 2562: (0) the start year, then per game year
    Int16 TotalReleases;                        // 2766
    Int16 YearsPlayed;                          // 2768
    Int16 DateLabelWord;                        // 2770: 1 at game start
    Int16 GameYear;                             // 2772: calendar year
    Array1<Int16, 2> YearReleaseCounts;         // 2774: this year, the previous year
    Flag PanelRestoreFlag;                      // 2778
    Flag SchedulePageFlag;                      // 2780
    Flag MenuBarReady;                          // 2782: input flags (non-zero = answers)
    Flag ListReady;                             // 2784
    Flag ScreenReady;                           // 2786
    Int16 Spare2788;                            // 2788
    Byte Spare2790;                             // 2790
    Money MainBackColor;                        // 2791: an RGB value held in a money field
    Int16 ForcedWidth;                          // 2799: pixels; 0 = the monitor's
    Int32 Spare2801;                            // 2801
    Single ForcedHeight;                        // 2805: pixels; 0 = the monitor's
    FixedText<50> Spare2809;                    // 2809
    FixedText<50> AsstBGFile;                   // 2859
    FixedText<50> SkinBGFile;                   // 2909
    FixedText<50> GameBGFile;                   // 2959
    FixedText<50> SkinName;                     // 3009
    FixedText<50> LogoDimFile;                  // 3059
    FixedText<50> MenuBarPicFile;               // 3109
    FixedText<50> MarqueePicFile;               // 3159
    FixedText<50> AwardsPicFile;                // 3209
    FixedText<50> AwardPicFile;                 // 3259
    FixedText<50> FameHallPicFile;              // 3309
    FixedText<50> TheaterPicFileA;              // 3359
    FixedText<50> TheaterPicFile;               // 3409
    FixedText<50> EditFilmPicFile;              // 3459
    FixedText<50> BankPicFile;                  // 3509
    Array1<Int32, 2> SkinFrameColors;           // 3559: back colours of main-window frames
    Int32 MenuTextColor;                        // 3567
    FixedText<50> MidMenuPicFile;               // 3571
    Int32 SubMenuColor;                         // 3621
    Flag AutoSave;                              // 3625
    Byte TurnIndex;                             // 3627: studio whose turn comes next (0-10)
    ArrayRange<Flag, 0, 5> Spare3628;           // 3628
    Flag DefaultGameSetup;                      // 3640
    Int16 Difficulty;                           // 3642
    Int16 GameLength;                           // 3644: game length code
    Flag GoalWinOn;                             // 3646
    Int16 Spare3648;                            // 3648
    Byte GameOverByte;                          // 3650
    Money GameId;                               // 3651: nine-digit identity of the game
    Array1<Flag, 10> HumanFlags;                // 3659: -1 = played by a person
    Int16 MonthProjectCount;                    // 3679
    Array1<Byte, 30> MonthProjectGenres;        // 3681
    Int32 SubMenuHiColor;                       // 3711
    Int32 HiliteColor;                          // 3715
    Int32 TextColor;                            // 3719
    Byte NumStudios;                            // 3723: 1-10
    Flag SingleHuman;                           // 3724: exactly one studio is human
    Array1<FixedText<75>, 10> OwnerFullNames;   // 3726
    Array1<FixedText<50>, 10> StudioNames;      // 4476
    Flag ProductionStatusOption;                // 4976
    Byte RetireAge;                             // 4978
    Flag ShowWelcomeScreen;                     // 4979
    Flag SoundOn;                               // 4981
    Byte StudioAIMode;                          // 4983: 1-3
    Int16 Spare4984;                            // 4984
    Byte YearsSinceAgeing;                      // 4986
    Byte AgeingYears;                           // 4987: 0 = no ageing
    Flag TalentAlwaysYes;                       // 4988
    Flag TalentDeathsOn;                        // 4990
    Flag PitchMeetingsOn;                       // 4992
    Flag AgentPackagesOn;                       // 4994
    Array1<Single, 24> ProductionFactors;       // 4996: factor of budget codes 1-24
    Money BudgetUnit;                           // 5092
    Array2<Int16, 4, 18> DefaultTierCounts;     // 5100: (kind, tier)
    Money Spare5244;                            // 5244
    Array1<TaggedLong, 10> TypedAmounts;        // 5252: ten marketing prices, 32-bit integers
    Array1<Money, 10> MarketingPrices;          // 5312
    Array1<Money, 4> MarketingCostTable;        // 5392
    Array1<Money, 3> CostRuleTable;             // 5424
    Array1<Money, 5> RightsPriceByShare2;       // 5448: chosen by the second studio-share level
    Array1<Money, 5> RightsPriceByShare1;       // 5488: chosen by the first studio-share level
    Array1<Single, 50> LocationFactors;         // 5528: cost factor of locations 1-50
    Array1<Money, 8> AdBaseCosts;               // 5728
    Int16 OptValue60;                           // 5792: monthly talent-discovery allowance
    Array2<Int32, 13, 10> PerkCosts;            // 5794: (perk kind, level), whole dollars
    Money BudgetAmountA;                        // 6314
    Money PrintCostPerScreen;                   // 6322
    Array1<Money, 4> BudgetTableA;              // 6330
    Array1<Money, 4> BudgetTableB;              // 6362
    Money Spare6394;                            // 6394
    Array2<Int16, 4, 18> TierCounts;            // 6402: (kind, tier), the working copy
    Money BudgetAmountB;                        // 6546
    Array1<Money, 3> ProductionSheetTable;      // 6554
    Array1<Money, 5> ProductionCostTable;       // 6578
    Array1<Money, 3> MarketingItemPrices;       // 6618
    Array1<Money, 4> ReleaseAddOnPrices;        // 6642: by add-on level 1-4
    Array1<Money, 2> MarketingPrices2;          // 6674
    Money WriterPageAmount;                     // 6690
    Array1<Flag, 4> AdvancedGameFlags;          // 6698
    Int16 LoadingGame;                          // 6706: slot being loaded; 0 = a new game
    Flag GameRunning;                           // 6708
    Flag GameOver;                              // 6710
    FixedText<3> SlotNumText;                   // 6712: "000" = none
    Byte SubMenuMax;                            // 6715
    Byte Spare6716;                             // 6716
    Flag ProjectListFlag;                       // 6717
    Int16 ProjectListValue;                     // 6719
    Int16 LineHeight;                           // 6721: pixels
    FixedText<100> GameDesc;                    // 6723: description typed on the save form
    Flag CopyLiveFiles;                         // 6823
    FixedText<5> SlotName;                      // 6825: SG001-SG999; empty = not saved yet
    Flag NewsWrittenFlag;                       // 6830
    Int16 Spare6832;                            // 6832
    Flag EmailGame;                             // 6834
    FixedText<500> AgentPicFolder;              // 6836
    Array1<Int16, 4> TalentBands;               // 7336: last talent id of each kind
    FixedText<50> DirectorDBFile;               // 7344
    FixedText<50> ActressDBFile;                // 7394
    FixedText<50> ActorDBFile;                  // 7444
    FixedText<50> ProducerDBFile;               // 7494
    Array1<Int16, 4> NextTalentCounters;        // 7544
    Array1<Flag, 16> TalentGenerationFlags;     // 7552
    Array1<Int16, 4> TalentKindFirstId;         // 7584
    Array1<FixedText<500>, 4> TalentPicFolder;  // 7592
    Array1<FixedText<54>, 10> OwnIdeaDBFiles;   // 9592
    Array1<Int16, 10> PlayerSourceCount;        // 10132
    Int16 SrcLabelWidth;                        // 10152
    Int16 Spare10154;                           // 10154
    Int16 GenreLabelWidth;                      // 10156
    Money SourcePriceFactor;                    // 10158: price of one story level point
    Array1<FixedText<54>, 13> SourceDBFiles;    // 10166
    Array1<Flag, 13> SourceKindsRenewed;        // 10868: -1 once a kind generates its sources
    Array1<Flag, 15> SourceGenerationFlags;     // 10894
    Array1<Int16, 13> SourcePoolQuota;          // 10924: count per source kind
    Array1<Int16, 13> SourceDBFirstIdx;         // 10950
    Array1<Int16, 13> SourceDBLastIdx;          // 10976
    Array1<Int16, 13> SourcePoolFirst;          // 11002
    Array1<Int16, 13> SourcePoolLast;           // 11028
    Array1<Int16, 13> SourceDBRecCount;         // 11054: master records per kind
    Array1<Int16, 13> SourcesDrawnByKind;       // 11080: sources generated per kind
    Int32 ItemColorGreen;                       // 11106
    Array1<Int32, 2> ItemColorPink;             // 11110
    Int32 ItemColorYellow;                      // 11118
    Int32 ItemColorWhite;                       // 11122
    Int32 ItemColorGrey;                        // 11126
    Int32 ItemColorShadow;                      // 11130
    Int32 EditorListBackColor;                  // 11134
    Int32 EditorListForeColor;                  // 11138
    Array1<FixedText<75>, 18> DealSlotNames;    // 11142
    Flag AssistantFlag;                         // 12492
    Int16 PurchaseCounter;                      // 12494: 0-480
    Int16 LoveLineCount;                        // 12496
    Int16 Spare12498;                           // 12498
    Flag StartupFlag;                           // 12500
    Array2<Flag, 10, 30> ProjectBids;           // 12502: (studio, slot)
    Array2<Flag, 10, 30> ProjectBids2;          // 13102
    Array2<Flag, 10, 30> BidChecks1;            // 13702
    Array2<Flag, 10, 30> BidChecks2;            // 14302
    Array1<Byte, 4> NewTalentOrder;             // 14902
    Flag FreewayUp;                             // 14906
    Int16 LabelWidthMax;                        // 14908
    Int16 ColumnMargin;                         // 14910
    Array1<Money, 5> AircraftPrices;            // 14912
    Array1<Money, 5> AircraftUpkeep;            // 14952
    Array1<Money, 5> ShipPrices;                // 14992
    Array1<Money, 5> ShipUpkeep;                // 15032
    Byte MaintenanceRiseCount;                  // 15072: 0-9
    Array1<Money, 3> HousePriceFactors;         // 15073
    Array1<Int16, 101> ArtChangeByYear;         // 15097: whole per cent
    Array1<Int16, 3> LayoutWords;               // 15299
    Int16 ProjectLayoutValue;                   // 15305
    Int16 Spare15307;                           // 15307
    Int16 PlayerDictCount;                      // 15309
    Int16 GameDictFileNo;                       // 15311
    Flag GameDictOpen;                          // 15313
    Array1<Int16, 2> SpareFileWords;            // 15315: cleared with the file numbers
    Int16 WriterFileNo;                         // 15319
    Flag WriterFileOpen;                        // 15321
    Int16 PlayerDictFileNo;                     // 15323
    Flag PlayerDictOpen;                        // 15325
    Array1<Int16, 10> PlayerSourceFileNo;       // 15327
    Array1<Flag, 10> PlayerSourceOpen;          // 15347
    Int16 ProjectFileNo;                        // 15367
    Flag ProjectFileOpen;                       // 15369
    Int16 GameSourceFileNo;                     // 15371
    Flag GameSourceOpen;                        // 15373
    Int16 TalentFileNo;                         // 15375
    Flag TalentFileOpen;                        // 15377
};

// The auto-cast options of an owner's three department heads (head index 1-3).
struct DeptHeadSettings {
    Array1<Byte, 3> HeadMode;                  // 557
    Array1<Money, 3> HeadAmountA;              // 560
    Array1<Money, 3> HeadAmountB;              // 584
    Array1<Byte, 3> HeadByteA;                 // 608
    Array1<Byte, 3> HeadByteB;                 // 611
    Array1<Flag, 3> HeadFlagA;                 // 614
    Byte HeadByteC;                            // 620
    Byte HeadByteD;                            // 621
    Array2<Byte, 3, 9> HeadAttributeMinimums;  // 622: (head, attribute)
    Array1<Int16, 2> HeadSpare;                // 649
    Byte HeadByteE;                            // 653
    Byte HeadByteF;                            // 654
    Array1<Flag, 3> HeadFlagB;                 // 655
    Array1<Money, 3> HeadAmountC;              // 661
    Array1<Money, 3> HeadAmountD;              // 685
    Array1<Byte, 3> HeadByteG;                 // 709
};
static_assert(sizeof(DeptHeadSettings) == 155);

// One group of talent-id lists of the casting, pool or deal screens.
struct TalentListGroup {
    Array1<Int16, 10> ListA;
    Array1<Int16, 10> ListB;
    Array1<Int16, 20> ListC;
};
static_assert(sizeof(TalentListGroup) == 80);

// The owner's home (offsets within PlayerRec). A location of 0 is a rented home.
struct HomeRec {
    Int16 HomeAcres;           // 1786
    Int16 HomeBathrooms;       // 1788
    Int16 HomeBedrooms;        // 1790
    Int16 HomeClosets;         // 1792
    Int16 HomeDecor;           // 1794
    Int16 HomeGameRooms;       // 1796
    Int16 HomeGarage;          // 1798
    Int16 HomeGuestHouse;      // 1800
    Int16 HomeGuestPool;       // 1802
    Money HomeTheaterCost;     // 1804
    Int16 HomeLocation;        // 1812: 0-6
    Money HomePurchasePrice;   // 1814
    Money HomePropertyTax;     // 1822: yearly
    Money HomeMarketValue;     // 1830
    Int16 HomeOutdoorStaff;    // 1838
    Int16 HomePool;            // 1840
    Int16 HomeIndoorServants;  // 1842
    Int32 HomeSquareFeet;      // 1844
    Int16 HomeTennisCourt;     // 1848
};
static_assert(sizeof(HomeRec) == 64);

// The eighteen production-deal slots (the first six are the studio's bungalows), one element
// per slot.
struct DealSlots {
    Array1<Int16, 18> DealTalentId;       // 2150: the holder's talent id; 0 = an empty slot
    Array1<Byte, 18> DealKind;            // 2186
    Array1<Byte, 18> DealStartMonth;      // 2204
    Array1<Int16, 18> DealStartYear;      // 2222
    Array1<Byte, 18> DealEndMonth;        // 2258: the month that pays each year and ends it
    Array1<Int16, 18> DealEndYear;        // 2276: the game year the deal ends
    Array1<Byte, 18> DealYears;           // 2312
    Array1<Money, 18> DealSubsidy;        // 2330: the yearly subsidy
    Array1<Byte, 18> DealTerms;           // 2474: terms code
    Array1<Flag, 18> DealAct;             // 2492
    Array1<Flag, 18> DealWrite;           // 2528
    Array1<Flag, 18> DealDirect;          // 2564
    Array1<Flag, 18> DealProduce;         // 2600
    Array1<Flag, 18> DealFinalCut;        // 2636
    Array1<FixedText<50>, 18> DealNames;  // 2672: the holder's name
};
static_assert(sizeof(DealSlots) == 1422);

// One studio owner: names, studio name, pictures, colours, options, money and possessions,
// and the studio's revenue ledger.
struct PlayerRec {
    Int16 RevisionNumber;                     // 0
    Array1<Byte, 18> TurnCounters;            // 2
    Byte SourceBuysLeft;                      // 20
    Flag InDebtFlag;                          // 21
    Byte BonusPercent;                        // 23
    Byte BreachCount;                         // 24
    Flag FadeInLogo;                          // 25
    FixedText<25> FirstName;                  // 27
    FixedText<25> LastName;                   // 52
    Money OutstandingLoan;                    // 77
    FixedText<25> MiddleName;                 // 85
    Int16 DebtStage;                          // 110
    Int16 BankruptcyStage;                    // 112
    FixedText<25> FourthName;                 // 114
    Int16 AwardEntriesThisYear;               // 139
    FixedText<50> PlayerText;                 // 141
    Int16 StandingsValue;                     // 191
    Money PersonalCash;                       // 193
    Money StartingPersonalCash;               // 201
    Money StartingPersonalCash2;              // 209
    Byte MonthStepByte;                       // 217
    Money LoanStep;                           // 218
    Int32 NewsItemCount;                      // 226
    Money StudioCash;                         // 230
    Money StartingStudioCash;                 // 238
    Money StartingStudioCash2;                // 246
    Flag NewPlayerFlag;                       // 254
    FixedText<50> StudioName;                 // 256
    Byte FinanceMode;                         // 306
    Money CreditLimit;                        // 307
    Money CreditLimitCopy;                    // 315
    Int16 Spare323;                           // 323
    Byte Spare325;                            // 325
    Money Spare326;                           // 326
    Int16 Spare334;                           // 334
    Int32 Spare336;                           // 336
    Int32 Spare340;                           // 340
    Int16 Spare344;                           // 344
    Array1<Money, 3> PremiereAmounts;         // 346
    Byte WritingStatusValue;                  // 370
    Int16 SlotsInUse;                         // 371: 0-30
    Int16 PremiereCount;                      // 373
    Array1<Flag, 30> SlotFlags;               // 375
    FixedText<50> FanfareFile;                // 435
    FixedText<50> AmtFontFile;                // 485
    Single Spare535;                          // 535
    Array1<Int16, 4> Spare539;                // 539
    Array1<Int32, 2> Spare547;                // 547
    Int16 LogoNameFlag;                       // 555
    DeptHeadSettings DeptHeads;               // 557
    Byte ContractAgePlus;                     // 712
    Byte ContractAgeMinus;                    // 713
    Array1<FixedText<50>, 2> SpareTexts;      // 714
    Array1<Int16, 2> VaultPageSettings;       // 814
    Array1<TalentListGroup, 3> TalentLists;   // 818
    Int16 TalentsDiscovered;                  // 1058
    Array2<Byte, 30, 12> CastingCounts;       // 1060: (slot, role)
    Array1<Int16, 5> ListPositions;           // 1420
    Int16 DiscoveryAllowance;                 // 1430
    Array1<Int32, 9> StyleColors;             // 1432
    FixedText<50> StyleFontName;              // 1468
    Single StyleFontSize;                     // 1518
    Flag StyleBold;                           // 1522
    Flag StyleItalic;                         // 1524
    Flag StyleShadow;                         // 1526
    Flag StyleOutline;                        // 1528
    Array1<Flag, 2> AssistantSettings;        // 1530
    Money ArtPurchase;                        // 1534
    Money TotalArtSales;                      // 1542
    Money ArtworksOwned;                      // 1550: a count held in a money field
    Array1<Money, 5> AircraftValue;           // 1558
    Array1<Money, 5> AircraftUpkeepPaid;      // 1598
    Array1<Int16, 5> AircraftOwned;           // 1638
    Money AircraftMaintenance;                // 1648
    Money AircraftPurchase;                   // 1656
    Money TotalAircraftSales;                 // 1664
    Array1<Money, 5> YachtValue;              // 1672
    Array1<Money, 5> YachtUpkeepPaid;         // 1712
    Array1<Int16, 5> YachtsOwned;             // 1752
    Money YachtMaintenance;                   // 1762
    Money YachtPurchase;                      // 1770
    Money TotalYachtSales;                    // 1778
    HomeRec Home;                             // 1786
    Money HouseAccount;                       // 1850
    Money TotalHouseSales;                    // 1858
    Money HousePurchase;                      // 1866
    Money PropertyTax;                        // 1874
    Money StaffCost;                          // 1882
    Money HomePrice;                          // 1890
    Int16 DimLevel;                           // 1898: 0-255, the alpha of blended panels
    FixedText<50> AssistantPicture;           // 1900
    FixedText<50> SparePicture;               // 1950
    FixedText<50> LogoPicture;                // 2000
    FixedText<50> LovePicture;                // 2050
    FixedText<50> OfficePicture;              // 2100
    DealSlots Deals;                          // 2150
    Array1<Int16, 82> PremiereTableA;         // 3572
    Array1<Int16, 82> PremiereTableB;         // 3736
    Array1<LedgerAccount, 21> RevenueLedger;  // 3900
};

// One studio's history: award counts, the expense ledger, yearly project counts and net
// results.
struct StudioRec {
    Array2<Int16, 101, 8> Nominations;        // 0: (game year, category)
    Array2<Int16, 101, 8> AwardsWon;          // 1616
    Int16 TotalNominations;                   // 3232
    Int16 TotalAwards;                        // 3234
    Array1<Int16, 8> NominationsByCategory;   // 3236
    Array1<Int16, 8> AwardsByCategory;        // 3252
    Array1<Int16, 30> SlotNumbers;            // 3268: used by the work schedules
    Array1<LedgerAccount, 22> ExpenseLedger;  // 3328
    Array1<YearCount, 3> ProjectCounts;       // 21280: in development, turnaround, released
    LedgerAccount NetResult;                  // 21892
};

// The game record in play; the ten owners and the ten studios (1-10 = studio number).
extern GameRec CurGame;
extern Array1<PlayerRec, 10> Players;
extern Array1<StudioRec, 10> Studios;
// The studio whose turn it is (1-10; 0 = none yet).
extern int CurPlayer;

// Keeps the studio in CurPlayer while a step works for other studios (a walk over every
// studio, a posting on a partner's side, another owner's name or film read) and gives it back
// when the step ends, however it ends, so the step's caller goes on with its own studio. Made
// with a studio, it puts that one in CurPlayer meanwhile.
class KeepCurPlayer {
  public:
    KeepCurPlayer() : kept_(CurPlayer) {}
    explicit KeepCurPlayer(int studio) : kept_(CurPlayer) { CurPlayer = studio; }
    ~KeepCurPlayer() { CurPlayer = kept_; }
    KeepCurPlayer(const KeepCurPlayer&) = delete;
    KeepCurPlayer& operator=(const KeepCurPlayer&) = delete;

    int kept() const { return kept_; }  // the studio given back

  private:
    int kept_;
};

// What `step` answers with CurPlayer on `studio` (another owner's full name, say); CurPlayer is
// given back after.
template <class Step>
decltype(auto) AsStudio(int studio, Step&& step) {
    const KeepCurPlayer keep(studio);
    return step();
}
// True once the game in play has changed since it was started, saved or loaded: a turn ended,
// money was posted, or a project, talent or story record was written. Every question asked
// before play would be lost (MayDropTheGame) is asked for a game saved in a slot only while it
// or a studio's option changed since then says so (GameHasUnsavedChanges); a game never saved
// is asked about always.
extern bool GameChangedSinceSave;
// The game was started, loaded or saved just now: nothing of it is unsaved.
void NoteGameSaved();
// True when leaving the game would lose something: GameChangedSinceSave, or a studio's option
// (its fanfare, its look, its pictures) changed on the option pages since the game was started,
// loaded or saved, which no record write marks.
bool GameHasUnsavedChanges();

// A new player's dimmed-image value.
constexpr int kNewPlayerDimLevel = 170;
// The current player's dimmed-image value (0-255), the alpha of most translucent panels; a new
// player's while no studio's turn has begun.
int CurrentDimLevel();

// Reads record 1 of "\MstFiles\game.mst" into CurGame (LoadGameMaster is the same).
void ReadGameMaster();
void LoadGameMaster();
// Writes CurGame as record 1 of "\MstFiles\game.mst" (StoreGameMaster is the same).
void WriteGameMaster();
void StoreGameMaster();
// Reads record 1 of "\SavedGames\SG000\game.dat" into CurGame.
void ReadSavedGameRec();
// Marks a slot as the one being loaded: its game record becomes CurGame with the slot's
// number in LoadingGame, its last three characters in SlotNumText and its name in SlotName.
// The slot's own file is not changed (see WriteSlotStamp).
void StampSavedGameSlot(std::string_view slot);
// Sets those three fields of a record for a slot name.
void StampSlotFields(GameRec& rec, std::string_view slot);
// After a load has succeeded: the slot's game.dat gets the same three fields, the rest of the
// record kept. The file is replaced whole at the slot's length, kGameRecLength, and is not
// written at all when it has that length and the fields are there already.
void WriteSlotStamp(std::string_view slot);
// Changes one master setting during a game: the change is applied to CurGame and to the
// master record in game.mst, and nothing else of the running game reaches the master file.
void ChangeMasterGameSetting(void (*change)(GameRec& rec));
// Reads Players from "\MstFiles\player.mst", each studio name replaced by player text n.
void ReadPlayerMaster();
// Writes Players to "\MstFiles\player.mst".
void WritePlayerMaster();
// Writes Players and Studios to the master files.
void WritePlayerStudioMasters();
// Writes Players and Studios to the working folder.
void WritePlayerStudioSaved();
// Reads Players and Studios from the working folder.
void ReadPlayerStudioSaved();

// Reads a game record from any file (record 1), checking its tagged values. The file is only
// read: a read-only file reads, and a missing one reads as an empty file and is not made.
void ReadGameRecFile(std::string_view path, GameRec& rec);
// Writes a game record as record 1 of a file, its fields alone (game.mst's length).
void WriteGameRecFile(std::string_view path, const GameRec& rec);
// The bytes a game file stores for a record: its value tags set, then zeros up to `length`
// (kGameRecLength for a slot's Game.dat, kGameRecFilled for game.mst).
std::string GameRecBytes(const GameRec& rec, int length);

// Returns CurGame, Players, Studios and CurPlayer to their start values (test support).
void ResetGameRecordsState();

}  // namespace velmora
