// The project record: one movie project of a studio, 12,215 bytes as stored in the project
// file (and, byte for byte, as a film of the vault).
#pragma once

#include <cstddef>

#include "base/fields.h"
#include "base/grid.h"
#include "base/money.h"

namespace velmora {

// Role index r of the per-role arrays: 1-10 the cast roles, 11 the director, 12 the producer.
constexpr int kCastRoles = 10;
constexpr int kRoles = 12;
constexpr int kStoryAttributes = 124;

struct ProjectRec {
    // Header, identity and life-cycle flags.
    Int16 FileVersion;  // revision of the program that set the record up (also ProgramRevision)
    FixedText<50> BoxOfficeStamp;  // the computer's date in long form at the box-office result
    unsigned char Reserved52[2]{};
    Money TurnaroundPrice;  // price while offered in turnaround (also TurnaroundAmount)
    // -1: the budget lines are computed from the production choices (the shooting locations
    // count), 0: the player types them in (also AutoBudget)
    Flag OnLocation;
    Byte BuzzFactor;
    Flag ListMark;  // clicked in the project list this month (also Viewed)
    Money CostToDate;
    Byte RandomFactor;           // 1-100, drawn when the record is set up (also FortuneRoll)
    Byte AssistCode;             // also SpareByteA
    Int16 AttachedFlag;          // also SpareWordA
    FixedText<50> AttachedName;  // also AltTitle
    Flag Greenlight;             // also Greenlit
    Flag HasNudity;
    Int16 WriterHireMark;
    Flag PackageDeal;
    Int16 PackageOfferValue;
    Flag PitchDeal;
    unsigned char Reserved141[2]{};
    Flag ProductionDeal;
    Int16 DealValue;  // also DealWordB
    Byte DealKind;    // also DealByteC
    Byte DealStep;    // also ProductionCheckByte

    // Sequel and vault links.
    Int16 sqAnchor;  // -1 no sequel; 0 a sequel of sqOrigVDX
    FixedText<50> sqOrigTitle;
    Int16 sqOrigVDX;      // follow-up: vault number of its series' first film
    Int16 sqSequelsMade;  // first film: follow-ups premiered (also those past the slots)
    Array1<Int16, 200> SequelVaultNos;  // first film: follow-ups' vault numbers; 0 = free
    Int16 Reserved605;                  // also SequelWordA
    Int16 sqIsSequelNum;                // follow-up: its slot in the first film's SequelVaultNos
    Flag sqIsSequel;
    unsigned char Reserved611[2]{};
    Int16 Reserved613;                       // also SetMark
    Byte SequelScheduleByte;                 // also SetSize: films in the set, 0 none
    Flag ShootingTwoSequels;                 // also TwoFilmSet
    Flag ShootingTrilogy;                    // also TrilogySet
    Money SequelScheduleAmount;              // also SetId: shared by the films of a set
    Flag SequelScriptsFlag;                  // also WaitingForSet
    Array1<Int16, 3> SiblingSlots;           // also SetSlots
    Array1<FixedText<50>, 3> SiblingTitles;  // also SetTitles
    Int16 Reserved786;
    Array1<Int16, kRoles> Reserved788;
    Flag TalentHiredFlag;  // also StartNotice
    Byte HireStep;         // also MonthCounter
    Array1<Byte, kRoles> Reserved815;
    Array1<Byte, kRoles> Reserved827;
    Array1<Byte, kRoles> Reserved839;
    Int16 VaultNo;      // number in the film vault = its record number; 0 = not premiered
    Flag AutoCastDone;  // also DealMark
    Array1<Int16, kRoles> RoleAutoCast;

    // Identity, status and source.
    Int16 OwnerStudio;  // studio 1-10 that started the project
    Int16 ProjectIdx;   // the slot 1-30; 0 = empty record (also Slot)
    Int16 SlotsInUse;
    Flag ReadyForProduction;
    Flag ReadyForRelease;
    Flag PreProductionStarted;   // also PreProdStarted
    Flag ProductionStarted;      // also ProdStarted
    Flag PostProductionStarted;  // also PostProdStarted
    Byte Status;                 // project status code 1-255
    Money ProjectId;             // random nine-digit id; 0 when empty
    Money DealAmount;            // also PurchaseAmount
    Byte SourceKind;             // 1-13, 20, 30, 40 (also SourceType)
    Money SourceCost;
    Int16 SourceIdx;
    Int16 SourceRef;
    Int16 SourceStoryCode;  // also FilmMode
    FixedText<50> SourceAuthor;
    FixedText<400> Storyline;
    FixedText<50> Title;
    Byte ScriptRating;      // 1-5
    Byte ScriptRatingCalc;  // also SourceRating
    Flag ScriptDone;
    Int16 WriterValue;  // also RewriteCount

    // Writing and story attributes (the seven tables share one element numbering).
    Array1<Int16, kStoryAttributes> AttrChangeA;
    Array1<Int16, kStoryAttributes> AttrChangeB;
    Array1<Int16, kStoryAttributes> AttrSource;
    Array1<Int16, kStoryAttributes> AttrDraft1;
    Array1<Int16, kStoryAttributes> AttrDraft2;
    Array1<Int16, kStoryAttributes> AttrDraft3;
    Array1<Int16, kStoryAttributes> AttrTarget;
    Money WriterMonthlyFee;  // also WritingFee
    Money WritingCost;
    FixedText<50> WritingCredit;
    Int16 WritingFlag;     // also WriterAttached
    Int16 WritingToMonth;  // also WritingDueMonth
    Int16 WritingToYear;   // also WritingDueYear
    Int16 WritingValue2;
    Int16 WritingFromMonth;  // also WritingStartMonth
    Int16 WritingFromYear;   // also WritingStartYear
    Int16 WritingMonths;
    Int16 WritingMonthsDone;
    Flag WritingDoneMark;          // also WritingJustDone
    FixedText<50> PrevWriterName;  // also WritingNameA
    FixedText<50> WriterName;      // also WritingNameB
    Byte WritingToBeDone;          // also WritingKind
    Byte StoryType;
    Byte Genre;
    Byte SubGenre;
    Byte Era;
    Byte Locale;
    Byte Setting;  // 99 = CustomSetting (also StorySetting)
    FixedText<50> CustomSetting;
    Byte StoryCode3;  // also StoryCodeB
    Byte StoryCode4;  // also StoryCodeA
    // Story levels 0-5 (together StoryRatings 1-13); element 1 is the number of sets (location
    // slots in use), StoryLevelsB the pyro, robotic and special effects levels.
    Array1<Byte, 7> StoryLevels;
    Array1<Byte, 3> StoryLevelsB;
    Array1<Byte, 3> StoryLevelsC;
    // Player-dictionary text numbers, 501 and up (also CustomSettingNo).
    Array1<Int16, 2> StoryNumbers;
    Byte TargetAudience;
    Byte TargetAudience2;
    unsigned char Reserved3431[2]{};

    // Role slots (element r belongs to role r).
    Array1<Byte, kRoles> RoleKind;
    Array1<Byte, kRoles> RoleDesc2;       // also RoleNature
    Array1<Byte, kRoles> RoleTalentKind;  // 1 actor, 2 actress (also RoleGender)
    Array1<Byte, kRoles> RoleAge;
    Array1<Byte, kRoles> RoleDesc5;               // also RoleGenre: 10 and up a voice-over
    Array1<Byte, kRoles> RoleDesc6;               // also RoleNumber
    Array1<Byte, kRoles> RoleDesc7;               // also RoleTrait
    Array1<Byte, kRoles> RoleDesc8;               // also RoleType
    Array1<Byte, kRoles> RoleDesc9;               // also RoleNudity
    Array1<Byte, kRoles> RoleDesc10;              // also RoleContentC
    Array1<Byte, kRoles> RoleDesc11;              // also RoleContentB
    Array1<Byte, kRoles> RoleDesc12;              // also RoleOptionA
    Array1<Byte, kRoles> RoleDesc13;              // also RoleOptionB
    Array1<FixedText<50>, kRoles> CharacterName;  // also RoleName
    Array1<Flag, kRoles> RoleActive;
    Byte RightsCount1;                       // also MinorRoleCountA
    Byte RightsCount2;                       // also MinorRoleCountB
    Byte StoryCode7;                         // also StoryDetail
    Array1<FixedText<25>, 4> ReservedTexts;  // also ShortTexts
    Int16 StoryCode8;
    Byte StoryCode9;    // also MinorRoleContent 1
    Byte StoryCode10;   // also MinorRoleContent 2
    Byte StoryCode11;   // also MinorRoleContent 3
    Byte StudioShare1;  // also MinorRoleTierB
    Byte StudioShare2;  // also MinorRoleTierA

    // Bids, partners and release costs.
    Array1<Money, 10> BidAmount;   // also BidAmounts
    Array1<Money, 10> BidAmount2;  // also BidAmountsB
    Money MarketBid1;              // also BidTotalA
    Money MarketBid2;              // also BidTotalB
    Flag BidFlag1;
    Flag BidFlag2;
    Flag BidFlag3;
    Flag BidFlag4;
    Int16 DomesticPartner;  // partner studio; below 1 = none
    Money DomesticPartnerAmount;
    Int16 ForeignPartner;
    Money ForeignPartnerAmount;
    Array1<Byte, 21> RegionalPartners;  // also RegionalPartner
    Array1<Money, 5> ReleaseCostItems;  // also MarketingAmount
    Money ReleaseCostA;                 // also MarketingTotal
    Money ReleaseCostB;                 // also MarketingTotalB
    Money ReleaseCostC;                 // also AdvertisingBudget
    Array1<Money, 8> AdCostsByGenre;    // also AdCostLine
    Array1<Money, 21> MarketBudget;     // also RegionalPartnerAmount
    Money MarketBudgetTotal;            // foreign partner price + accepted territories' offers
    // Percent of the foreign market, territories 1-20 (also RegionalPartnerPercent).
    Array1<Single, 21> MarketShare;
    Array1<Single, 21> MarketPerformance;
    Int16 RevenueStep;
    Money RevenueAmountA;
    Money ReleaseCostD;  // prints cost (also PrintsCost)
    Int16 MarketingFocus;
    Int16 SecondaryFocus;
    Int16 Screens;        // release screen code 0-50 (also ScreenCount)
    Int16 ScreensValue2;  // also ScreenCountB
    Int16 ScreenCeiling;  // also MaxScreenCount
    unsigned char Reserved5048[1]{};
    Flag SoundtrackOn;                  // also MarketingItemsOn
    Array1<Int16, 10> SoundtrackItems;  // also RandomSlots
    Byte SoundtrackFactorA;             // also MarketingLevel
    Money SoundtrackCost;               // also SoundTrackCost
    Byte SoundtrackFactorB;             // also MarketingFlags 1
    Byte SoundtrackFactorC;             // also MarketingFlags 2
    Money Reserved5082;
    Money AdvancedRevenue;  // also AdvanceRevenue
    Money AdCostValue;      // also AdCostTotal
    Money DomesticPA;       // also DomesticReleaseCost
    Money ForeignPA;        // also ForeignReleaseCost
    Byte ReleaseByte1;      // add-on tier code 0-4 (also ReleaseAddOnB)
    Byte ReleaseByte2;      // also ReleaseAddOnA
    Money ReleaseCostE;     // price of the two add-ons (also ReleaseAddOnCost)

    // Role contracts.
    Array1<Money, kRoles> RoleContractCost;  // also RoleContractTotal
    // The talent signed for the role, 0 none; the status and cast-cost rules test it (also
    // RoleTalentId there: hiring and firing write both ids together).
    Array1<Int16, kRoles> RoleHiredId;
    Array1<Flag, kRoles> RoleFromDealSource;  // also RoleWordA
    Array1<Byte, kRoles> RoleHireByte;        // also RoleByteA
    Array1<Flag, kRoles> RoleNoFire;
    Array1<Int16, kRoles> Reserved5312;
    Array1<Int16, kRoles> Reserved5336;
    Array1<Int16, kRoles> Reserved5360;
    Int16 LastHireValueA;
    Int16 LastHireValueB;
    // Talent id 1-2400; 0 = nobody hired (also RoleHiredId in the pre-production start).
    Array1<Int16, kRoles> RoleTalentId;
    Array1<FixedText<12>, kRoles> RoleTalentCode;
    Array1<Flag, kRoles> RoleNameAboveTitle;
    Array1<FixedText<45>, kRoles> RoleTalentName;  // blank = not hired yet
    Array1<Money, kRoles> RoleSalary;
    Array1<Byte, kRoles> RolePoints;  // percent (also RoleProfitPoints)
    Array1<Flag, kRoles> RolePayOrPlay;
    Array1<Money, kRoles> RolePerDiem;  // per month
    Array1<Byte, kRoles> Reserved6348;
    Array1<Int16, kRoles> Reserved6360;
    Array1<Byte, kRoles> RoleHireByte2;    // also RoleByteB
    Array1<Flag, kRoles> RoleIntroducing;  // also RoleWordB
    // Nine attribute bytes per role: RoleTalentSnapshot[j][r], the role index running fastest.
    ArrayRange<Array1<Byte, kRoles>, 1, 9> RoleTalentSnapshot;  // also RoleTermBytes
    Array1<Int16, kRoles> RoleStarFlag;                         // also RoleWordC
    Array1<Int16, kRoles> RoleDiscovered;                       // also RoleWordD
    Array1<Int16, kRoles> RoleAutoCastMark;                     // also RoleContractWord
    Array1<Byte, kRoles> RoleNudeScenes;
    Array1<Byte, kRoles> RoleStunts;
    Array1<Byte, kRoles> RoleTrailer;
    Array1<Money, kRoles> RoleDecoratingBudget;
    Array1<Byte, kRoles> RoleHairStylist;
    Array1<Byte, kRoles> RoleMakeUp;
    Array1<Money, kRoles> RoleWardrobeBudget;
    Array1<Byte, kRoles> RoleFood;
    Array1<Byte, kRoles> RolePerk9;  // also RolePerkExtraA
    Array1<Byte, kRoles> RoleFitness;
    Array1<Byte, kRoles> RolePerk11;  // also RolePerkExtraB
    Array1<Byte, kRoles> RolePerk12;  // also RolePerkExtraC
    Array1<Byte, kRoles> RoleTransportation;
    Array1<Flag, kRoles> RoleFinalCut;
    Array1<Flag, kRoles> RoleCastingApproval;
    Array1<Flag, kRoles> RoleDirectorApproval;
    Array1<Flag, kRoles> RoleWillProduce;
    Array1<Flag, kRoles> RoleWillDirect;
    Array1<Flag, kRoles> RoleDvdParticipation;  // also RoleTermWordF
    Array1<Flag, kRoles> RoleSequelContract;
    Array1<Money, kRoles> RoleSequelAmount1;  // also RoleSequelMinimum
    Array1<Money, kRoles> RoleSequelAmount2;  // also RoleSequelSalary
    Array1<Byte, kRoles> RoleSequelByte;      // also RoleSequelPoints
    // The 13 agreed money items per role: RoleMoneyItems[i][r], the role index running fastest.
    ArrayRange<Array1<Money, kRoles>, 1, 13> RoleMoneyItems;  // also RolePerkCosts
    Array1<Money, kRoles> RolePerksCost;                      // also RolePerksTotal
    Money ContractTotal1;                                     // also TalentDealAmount
    Money PartnerTotal1;                                      // also MinorRoleCostB
    Money PartnerTotal2;                                      // also MinorRoleCostA
    Money PartnerTotal3;    // the hired cast roles' salaries (also RoleFeeTotal)
    Money TalentCostTotal;  // also CastCostTotal

    // Production sheet, hire table and schedule.
    Byte BudgetByte1;        // also AvgContentC
    Byte BudgetByte2;        // also AvgContentB
    Money ProductionBudget;  // BudgetSubtotal + HireTableTotal (also TotalBudget)
    Single BudgetFactor;     // also BudgetClassFactor
    // Element 1 names location code 41 (also CustomLocationName).
    Array1<FixedText<50>, 2> CustomLocations;
    Array1<Byte, 10> BudgetLevels;  // also CrewLevel
    Money BudgetItem1;              // also CrewCost
    Money BudgetItem1Calc;          // also AddOnCost
    Byte SheetByte1;                // also AddOnMode
    Byte SheetByte2;                // also AddOnCodeA
    Byte SheetByte3;                // also AddOnCodeB
    Byte SheetByte4;                // also ProductionOption
    Money HireTableTotal;           // also TalentPaid
    Array1<Money, 60> HireAmounts;  // also PaymentAmount
    Array1<Int16, 60> HireCodes;    // 0 = free entry (also PaymentKind)
    unsigned char Reserved9432[3]{};
    Array1<Byte, 3> PhaseStartMonth;  // pre-production, production, post-production
    Array1<Byte, 3> PhaseEndMonth;
    Array1<Int16, 3> PhaseStartYear;
    Array1<Int16, 3> PhaseEndYear;
    Array1<Byte, 5> SheetLevelsA;  // shooting-location codes (also SetLocationCode)
    Array1<Byte, 5> SheetLevelsB;  // sound stage of each location slot (also StageNo: 31 none)
    Array1<Byte, 3> PhaseMonths;
    unsigned char Reserved9466[3]{};
    Byte SheetByte5;               // also PreProdLevel
    Money BudgetItem2;             // also PreProdLevelCost
    Int16 ScheduleValue1;          // also ChosenStartMonth
    Int16 ScheduleValue2;          // also ChosenStartYear
    Flag Scheduled;                // also StartDateChosen: 1 the chosen start applies
    Array1<Byte, 4> SheetLevelsC;  // also LevelLineFactor
    Array1<Money, 4> BudgetCalc4;  // also LevelLineCost
    Money BudgetItem3;             // also LevelLinesCost
    Money BudgetSubtotal;          // the five budget lines (also ProductionBudget)
    Single BudgetFactor2;          // also LocationFactor
    Money BudgetItem4;             // also PreProductionCost
    Array1<Byte, 4> SheetLevelsD;  // also DepartmentCount
    Money BudgetItem5;             // also DepartmentCost
    Byte SheetByte6;               // also BudgetClass
    Byte SheetByte7;               // also PreProdStaff
    Money BudgetItem6;             // also LocationCost
    Byte SheetByte8;               // also PostTier
    Byte SheetByte9;               // also PostActive
    Money BudgetItem7;             // also PostProductionCost
    Array1<Byte, 5> SheetLevelsE;  // also PostItem

    // Release date, edits and test screenings (versions 0-8: 0 the original cut).
    Int16 ReleaseYear;
    Byte ReleaseMonth;  // 0 = no release date
    Byte ReleaseWeek;
    Byte ReleaseByte;                         // also ReleaseRow
    Grid<Byte, 0, 8, 0, 8> EditTable1;        // also ResultGrid
    ArrayRange<Int16, 0, 8> EditRunningTime;  // also RunningTime, then ResultWordsA
    ArrayRange<Int16, 0, 8> EditPace;         // also ResultWordsB
    ArrayRange<Int16, 0, 8> EditAction;       // also ResultWordsC
    ArrayRange<Int16, 0, 8> EditComedy;       // also ResultWordsD
    ArrayRange<Int16, 0, 8> EditDrama;        // also ResultWordsE
    ArrayRange<Int16, 0, 8> EditLoveScenes;   // also ResultWordsF
    ArrayRange<Int16, 0, 8> EditLanguage;     // also ResultWordsG
    ArrayRange<Int16, 0, 8> EditViolence;     // also ResultWordsH
    ArrayRange<Byte, 0, 8> EditFilmRating;    // also ResultBytesA
    ArrayRange<Byte, 0, 8> EditStoryEnding;   // also FilmClass, then ResultBytesB
    Int16 ReleaseDelay;                       // months (also ReEditMonths)
    Int16 EditValueA;                         // also ReEditEndMonth
    Int16 EditValueB;                         // also ReEditEndYear
    Byte EditByte1;                           // also ResultMarks 1
    Byte EditVersion;                         // also ResultMarks 2
    Byte EditByte3;                           // also ResultMarks 3
    Int16 EditMark;                           // also NewCutFlag
    Grid<Byte, 1, 7, 0, 8> TestTable1;        // also ResultGridB
    Grid<Byte, 1, 3, 0, 8> TestTable2;        // also ResultGridC
    Grid<Byte, 1, 3, 0, 8> TestTable3;        // also ResultGridD
    Grid<Byte, 1, 10, 0, 8> TestTable4;       // also ResultGridE
    ArrayRange<Byte, 0, 8> TestResultByte;    // also ResultBytesC
    ArrayRange<Int16, 0, 8> TestResultValue;  // also ResultWordsI
    Byte ReleaseStep;                         // also ReleaseNoticeKind

    // DVD release.
    Array1<Int16, 10> DvdFlagsA;      // also ReleaseTableWords
    Array1<Money, 10> DvdCostsA;      // also ReleaseTableAmounts
    Array1<Int16, 10> DvdFlagsB;      // also ResultWordsJ
    Array1<Money, 10> DvdCostsB;      // also ResultAmounts
    Array1<Int16, 4> DvdFormats;      // also OptionFlagsA
    Array1<Money, 4> DvdFormatCosts;  // also ReleaseTableAmountsB
    Money DvdCost;
    Int16 DvdChoice;             // also OptionWordA
    Array1<Int16, 2> DvdFlagsC;  // also OptionFlagsB
    Array1<Money, 2> DvdCostsC;  // also ReleaseTableAmountsC

    // Music and credits.
    FixedText<50> MusicFile;           // also NoteTitleA
    FixedText<350> MusicFolder;        // also NoteBodyA
    FixedText<50> SecondSoundFile;     // also NoteTitleB
    FixedText<350> SecondSoundFolder;  // also NoteBodyB
    Flag CreditsOn;
    Array1<Byte, 2> CreditsStyleA;
    Array1<Byte, 2> CreditsStyleB;
    Array1<Byte, 2> CreditsStyleC;
    Array1<FixedText<50>, 2> CreditsTexts;  // also TextStyleFont
    Array1<Int32, 2> CreditsColour;         // title colour, other colour (also TextStyleColor)
    Array1<Single, 2> CreditsSize;          // also TextStyleSize
    Array1<Flag, 2> CreditsSwitchA;
    Array1<Flag, 2> CreditsSwitchB;
    Array1<Flag, 2> CreditsSwitchC;
    Array1<Byte, 2> CreditsDirA;
    Array1<Byte, 2> CreditsDirB;
    Array1<Int32, 2> CreditsEffectColourA;
    Array1<Int32, 2> CreditsEffectColourB;
    Array1<Int32, 2> CreditsPixelsA;
    Array1<Int32, 2> CreditsPixelsB;
    Byte CreditsByte;                // also TextStyleMode
    FixedText<100> CreditsBgImage;   // also ExtraTextA
    FixedText<100> CreditsBgDesign;  // also ExtraTextB
    Int32 CreditsDimColour;          // also StyleBackColor
    Flag CreditsDim;                 // also StyleWord
    Byte CreditsDimValue;            // also CreditsSetting: 155 new, 1 once pre-production starts

    // Results and awards.
    Array1<Int16, 13> Ratings;                 // also RoleWordE
    Array1<Int16, 10> Performance;             // also BoxOfficeWords
    Array1<Flag, 8> AwardFlagsA;               // nominated in award category 1-8 (also ListWordsA)
    Array1<Flag, 8> AwardFlagsB;               // won in award category 1-8 (also ListWordsB)
    Array1<Flag, kCastRoles> RoleAwardFlagsA;  // cast role's talent nominated (also AwardWordsC)
    Array1<Flag, kCastRoles> RoleAwardFlagsB;  // cast role's talent won (also AwardWordsD)
    Money TotalCost;                           // cost total the studio carries
    Money NegativeCost;                        // talent cost + production budget
    Money OtherCost;  // the other release costs (also SoundTrackDvdCost: sound track + DVD)
    // The revenue blocks, domestic (A) and foreign (B): [1] the gross, [2] the studio's
    // rentals, [3] the partner price, [4]-[9] the six ancillary markets; foreign [10] the
    // gross passed to partners and [11] their rentals.
    Array1<Money, 11> RevenueA;
    Array1<Money, 11> RevenueB;
    Array1<Money, 21> MarketRevenue;
    Money RevenueTotal1;               // net profit: studio gross - cost total
    Money RevenueTotal2;               // net after the talent's points
    Array1<Money, 13> RevenueStreams;  // points payout of role 1-12
    Money RevenueTotal3;               // talent points: the payouts' sum
    Money RevenueTotal4;               // domestic summary
    Money RevenueTotal5;               // foreign summary
    Money RevenueTotal6;               // the studio's domestic revenue
    Money RevenueTotal7;               // the studio's foreign revenue
    Money RevenueTotal8;               // studio revenue: domestic + foreign
    Money FranchiseValue1;             // domestic ancillary sum
    Money FranchiseValue2;             // foreign ancillary sum
    Money RevenueTotal9;               // studio gross, the base of the points
    Money RevenueTotal10;              // studio net revenue: revenue - talent points
};

constexpr int kProjectRecLen = 12215;
static_assert(sizeof(ProjectRec) == kProjectRecLen && alignof(ProjectRec) == 1);

#define VELMORA_AT(field, offset) static_assert(offsetof(ProjectRec, field) == (offset), #field)
VELMORA_AT(FileVersion, 0);
VELMORA_AT(BoxOfficeStamp, 2);
VELMORA_AT(Reserved52, 52);
VELMORA_AT(TurnaroundPrice, 54);
VELMORA_AT(OnLocation, 62);
VELMORA_AT(BuzzFactor, 64);
VELMORA_AT(ListMark, 65);
VELMORA_AT(CostToDate, 67);
VELMORA_AT(RandomFactor, 75);
VELMORA_AT(AssistCode, 76);
VELMORA_AT(AttachedFlag, 77);
VELMORA_AT(AttachedName, 79);
VELMORA_AT(Greenlight, 129);
VELMORA_AT(HasNudity, 131);
VELMORA_AT(WriterHireMark, 133);
VELMORA_AT(PackageDeal, 135);
VELMORA_AT(PackageOfferValue, 137);
VELMORA_AT(PitchDeal, 139);
VELMORA_AT(Reserved141, 141);
VELMORA_AT(ProductionDeal, 143);
VELMORA_AT(DealValue, 145);
VELMORA_AT(DealKind, 147);
VELMORA_AT(DealStep, 148);
VELMORA_AT(sqAnchor, 149);
VELMORA_AT(sqOrigTitle, 151);
VELMORA_AT(sqOrigVDX, 201);
VELMORA_AT(sqSequelsMade, 203);
VELMORA_AT(SequelVaultNos, 205);
VELMORA_AT(Reserved605, 605);
VELMORA_AT(sqIsSequelNum, 607);
VELMORA_AT(sqIsSequel, 609);
VELMORA_AT(Reserved611, 611);
VELMORA_AT(Reserved613, 613);
VELMORA_AT(SequelScheduleByte, 615);
VELMORA_AT(ShootingTwoSequels, 616);
VELMORA_AT(ShootingTrilogy, 618);
VELMORA_AT(SequelScheduleAmount, 620);
VELMORA_AT(SequelScriptsFlag, 628);
VELMORA_AT(SiblingSlots, 630);
VELMORA_AT(SiblingTitles, 636);
VELMORA_AT(Reserved786, 786);
VELMORA_AT(Reserved788, 788);
VELMORA_AT(TalentHiredFlag, 812);
VELMORA_AT(HireStep, 814);
VELMORA_AT(Reserved815, 815);
VELMORA_AT(Reserved827, 827);
VELMORA_AT(Reserved839, 839);
VELMORA_AT(VaultNo, 851);
VELMORA_AT(AutoCastDone, 853);
VELMORA_AT(RoleAutoCast, 855);
VELMORA_AT(OwnerStudio, 879);
VELMORA_AT(ProjectIdx, 881);
VELMORA_AT(SlotsInUse, 883);
VELMORA_AT(ReadyForProduction, 885);
VELMORA_AT(ReadyForRelease, 887);
VELMORA_AT(PreProductionStarted, 889);
VELMORA_AT(ProductionStarted, 891);
VELMORA_AT(PostProductionStarted, 893);
VELMORA_AT(Status, 895);
VELMORA_AT(ProjectId, 896);
VELMORA_AT(DealAmount, 904);
VELMORA_AT(SourceKind, 912);
VELMORA_AT(SourceCost, 913);
VELMORA_AT(SourceIdx, 921);
VELMORA_AT(SourceRef, 923);
VELMORA_AT(SourceStoryCode, 925);
VELMORA_AT(SourceAuthor, 927);
VELMORA_AT(Storyline, 977);
VELMORA_AT(Title, 1377);
VELMORA_AT(ScriptRating, 1427);
VELMORA_AT(ScriptRatingCalc, 1428);
VELMORA_AT(ScriptDone, 1429);
VELMORA_AT(WriterValue, 1431);
VELMORA_AT(AttrChangeA, 1433);
VELMORA_AT(AttrChangeB, 1681);
VELMORA_AT(AttrSource, 1929);
VELMORA_AT(AttrDraft1, 2177);
VELMORA_AT(AttrDraft2, 2425);
VELMORA_AT(AttrDraft3, 2673);
VELMORA_AT(AttrTarget, 2921);
VELMORA_AT(WriterMonthlyFee, 3169);
VELMORA_AT(WritingCost, 3177);
VELMORA_AT(WritingCredit, 3185);
VELMORA_AT(WritingFlag, 3235);
VELMORA_AT(WritingToMonth, 3237);
VELMORA_AT(WritingToYear, 3239);
VELMORA_AT(WritingValue2, 3241);
VELMORA_AT(WritingFromMonth, 3243);
VELMORA_AT(WritingFromYear, 3245);
VELMORA_AT(WritingMonths, 3247);
VELMORA_AT(WritingMonthsDone, 3249);
VELMORA_AT(WritingDoneMark, 3251);
VELMORA_AT(PrevWriterName, 3253);
VELMORA_AT(WriterName, 3303);
VELMORA_AT(WritingToBeDone, 3353);
VELMORA_AT(StoryType, 3354);
VELMORA_AT(Genre, 3355);
VELMORA_AT(SubGenre, 3356);
VELMORA_AT(Era, 3357);
VELMORA_AT(Locale, 3358);
VELMORA_AT(Setting, 3359);
VELMORA_AT(CustomSetting, 3360);
VELMORA_AT(StoryCode3, 3410);
VELMORA_AT(StoryCode4, 3411);
VELMORA_AT(StoryLevels, 3412);
VELMORA_AT(StoryLevelsB, 3419);
VELMORA_AT(StoryLevelsC, 3422);
VELMORA_AT(StoryNumbers, 3425);
VELMORA_AT(TargetAudience, 3429);
VELMORA_AT(TargetAudience2, 3430);
VELMORA_AT(Reserved3431, 3431);
VELMORA_AT(RoleKind, 3433);
VELMORA_AT(RoleDesc2, 3445);
VELMORA_AT(RoleTalentKind, 3457);
VELMORA_AT(RoleAge, 3469);
VELMORA_AT(RoleDesc5, 3481);
VELMORA_AT(RoleDesc6, 3493);
VELMORA_AT(RoleDesc7, 3505);
VELMORA_AT(RoleDesc8, 3517);
VELMORA_AT(RoleDesc9, 3529);
VELMORA_AT(RoleDesc10, 3541);
VELMORA_AT(RoleDesc11, 3553);
VELMORA_AT(RoleDesc12, 3565);
VELMORA_AT(RoleDesc13, 3577);
VELMORA_AT(CharacterName, 3589);
VELMORA_AT(RoleActive, 4189);
VELMORA_AT(RightsCount1, 4213);
VELMORA_AT(RightsCount2, 4214);
VELMORA_AT(StoryCode7, 4215);
VELMORA_AT(ReservedTexts, 4216);
VELMORA_AT(StoryCode8, 4316);
VELMORA_AT(StoryCode9, 4318);
VELMORA_AT(StoryCode10, 4319);
VELMORA_AT(StoryCode11, 4320);
VELMORA_AT(StudioShare1, 4321);
VELMORA_AT(StudioShare2, 4322);
VELMORA_AT(BidAmount, 4323);
VELMORA_AT(BidAmount2, 4403);
VELMORA_AT(MarketBid1, 4483);
VELMORA_AT(MarketBid2, 4491);
VELMORA_AT(BidFlag1, 4499);
VELMORA_AT(BidFlag2, 4501);
VELMORA_AT(BidFlag3, 4503);
VELMORA_AT(BidFlag4, 4505);
VELMORA_AT(DomesticPartner, 4507);
VELMORA_AT(DomesticPartnerAmount, 4509);
VELMORA_AT(ForeignPartner, 4517);
VELMORA_AT(ForeignPartnerAmount, 4519);
VELMORA_AT(RegionalPartners, 4527);
VELMORA_AT(ReleaseCostItems, 4548);
VELMORA_AT(ReleaseCostA, 4588);
VELMORA_AT(ReleaseCostB, 4596);
VELMORA_AT(ReleaseCostC, 4604);
VELMORA_AT(AdCostsByGenre, 4612);
VELMORA_AT(MarketBudget, 4676);
VELMORA_AT(MarketBudgetTotal, 4844);
VELMORA_AT(MarketShare, 4852);
VELMORA_AT(MarketPerformance, 4936);
VELMORA_AT(RevenueStep, 5020);
VELMORA_AT(RevenueAmountA, 5022);
VELMORA_AT(ReleaseCostD, 5030);
VELMORA_AT(MarketingFocus, 5038);
VELMORA_AT(SecondaryFocus, 5040);
VELMORA_AT(Screens, 5042);
VELMORA_AT(ScreensValue2, 5044);
VELMORA_AT(ScreenCeiling, 5046);
VELMORA_AT(Reserved5048, 5048);
VELMORA_AT(SoundtrackOn, 5049);
VELMORA_AT(SoundtrackItems, 5051);
VELMORA_AT(SoundtrackFactorA, 5071);
VELMORA_AT(SoundtrackCost, 5072);
VELMORA_AT(SoundtrackFactorB, 5080);
VELMORA_AT(SoundtrackFactorC, 5081);
VELMORA_AT(Reserved5082, 5082);
VELMORA_AT(AdvancedRevenue, 5090);
VELMORA_AT(AdCostValue, 5098);
VELMORA_AT(DomesticPA, 5106);
VELMORA_AT(ForeignPA, 5114);
VELMORA_AT(ReleaseByte1, 5122);
VELMORA_AT(ReleaseByte2, 5123);
VELMORA_AT(ReleaseCostE, 5124);
VELMORA_AT(RoleContractCost, 5132);
VELMORA_AT(RoleHiredId, 5228);
VELMORA_AT(RoleFromDealSource, 5252);
VELMORA_AT(RoleHireByte, 5276);
VELMORA_AT(RoleNoFire, 5288);
VELMORA_AT(Reserved5312, 5312);
VELMORA_AT(Reserved5336, 5336);
VELMORA_AT(Reserved5360, 5360);
VELMORA_AT(LastHireValueA, 5384);
VELMORA_AT(LastHireValueB, 5386);
VELMORA_AT(RoleTalentId, 5388);
VELMORA_AT(RoleTalentCode, 5412);
VELMORA_AT(RoleNameAboveTitle, 5556);
VELMORA_AT(RoleTalentName, 5580);
VELMORA_AT(RoleSalary, 6120);
VELMORA_AT(RolePoints, 6216);
VELMORA_AT(RolePayOrPlay, 6228);
VELMORA_AT(RolePerDiem, 6252);
VELMORA_AT(Reserved6348, 6348);
VELMORA_AT(Reserved6360, 6360);
VELMORA_AT(RoleHireByte2, 6384);
VELMORA_AT(RoleIntroducing, 6396);
VELMORA_AT(RoleTalentSnapshot, 6420);
VELMORA_AT(RoleStarFlag, 6528);
VELMORA_AT(RoleDiscovered, 6552);
VELMORA_AT(RoleAutoCastMark, 6576);
VELMORA_AT(RoleNudeScenes, 6600);
VELMORA_AT(RoleStunts, 6612);
VELMORA_AT(RoleTrailer, 6624);
VELMORA_AT(RoleDecoratingBudget, 6636);
VELMORA_AT(RoleHairStylist, 6732);
VELMORA_AT(RoleMakeUp, 6744);
VELMORA_AT(RoleWardrobeBudget, 6756);
VELMORA_AT(RoleFood, 6852);
VELMORA_AT(RolePerk9, 6864);
VELMORA_AT(RoleFitness, 6876);
VELMORA_AT(RolePerk11, 6888);
VELMORA_AT(RolePerk12, 6900);
VELMORA_AT(RoleTransportation, 6912);
VELMORA_AT(RoleFinalCut, 6924);
VELMORA_AT(RoleCastingApproval, 6948);
VELMORA_AT(RoleDirectorApproval, 6972);
VELMORA_AT(RoleWillProduce, 6996);
VELMORA_AT(RoleWillDirect, 7020);
VELMORA_AT(RoleDvdParticipation, 7044);
VELMORA_AT(RoleSequelContract, 7068);
VELMORA_AT(RoleSequelAmount1, 7092);
VELMORA_AT(RoleSequelAmount2, 7188);
VELMORA_AT(RoleSequelByte, 7284);
VELMORA_AT(RoleMoneyItems, 7296);
VELMORA_AT(RolePerksCost, 8544);
VELMORA_AT(ContractTotal1, 8640);
VELMORA_AT(PartnerTotal1, 8648);
VELMORA_AT(PartnerTotal2, 8656);
VELMORA_AT(PartnerTotal3, 8664);
VELMORA_AT(TalentCostTotal, 8672);
VELMORA_AT(BudgetByte1, 8680);
VELMORA_AT(BudgetByte2, 8681);
VELMORA_AT(ProductionBudget, 8682);
VELMORA_AT(BudgetFactor, 8690);
VELMORA_AT(CustomLocations, 8694);
VELMORA_AT(BudgetLevels, 8794);
VELMORA_AT(BudgetItem1, 8804);
VELMORA_AT(BudgetItem1Calc, 8812);
VELMORA_AT(SheetByte1, 8820);
VELMORA_AT(SheetByte2, 8821);
VELMORA_AT(SheetByte3, 8822);
VELMORA_AT(SheetByte4, 8823);
VELMORA_AT(HireTableTotal, 8824);
VELMORA_AT(HireAmounts, 8832);
VELMORA_AT(HireCodes, 9312);
VELMORA_AT(Reserved9432, 9432);
VELMORA_AT(PhaseStartMonth, 9435);
VELMORA_AT(PhaseEndMonth, 9438);
VELMORA_AT(PhaseStartYear, 9441);
VELMORA_AT(PhaseEndYear, 9447);
VELMORA_AT(SheetLevelsA, 9453);
VELMORA_AT(SheetLevelsB, 9458);
VELMORA_AT(PhaseMonths, 9463);
VELMORA_AT(Reserved9466, 9466);
VELMORA_AT(SheetByte5, 9469);
VELMORA_AT(BudgetItem2, 9470);
VELMORA_AT(ScheduleValue1, 9478);
VELMORA_AT(ScheduleValue2, 9480);
VELMORA_AT(Scheduled, 9482);
VELMORA_AT(SheetLevelsC, 9484);
VELMORA_AT(BudgetCalc4, 9488);
VELMORA_AT(BudgetItem3, 9520);
VELMORA_AT(BudgetSubtotal, 9528);
VELMORA_AT(BudgetFactor2, 9536);
VELMORA_AT(BudgetItem4, 9540);
VELMORA_AT(SheetLevelsD, 9548);
VELMORA_AT(BudgetItem5, 9552);
VELMORA_AT(SheetByte6, 9560);
VELMORA_AT(SheetByte7, 9561);
VELMORA_AT(BudgetItem6, 9562);
VELMORA_AT(SheetByte8, 9570);
VELMORA_AT(SheetByte9, 9571);
VELMORA_AT(BudgetItem7, 9572);
VELMORA_AT(SheetLevelsE, 9580);
VELMORA_AT(ReleaseYear, 9585);
VELMORA_AT(ReleaseMonth, 9587);
VELMORA_AT(ReleaseWeek, 9588);
VELMORA_AT(ReleaseByte, 9589);
VELMORA_AT(EditTable1, 9590);
VELMORA_AT(EditRunningTime, 9671);
VELMORA_AT(EditPace, 9689);
VELMORA_AT(EditAction, 9707);
VELMORA_AT(EditComedy, 9725);
VELMORA_AT(EditDrama, 9743);
VELMORA_AT(EditLoveScenes, 9761);
VELMORA_AT(EditLanguage, 9779);
VELMORA_AT(EditViolence, 9797);
VELMORA_AT(EditFilmRating, 9815);
VELMORA_AT(EditStoryEnding, 9824);
VELMORA_AT(ReleaseDelay, 9833);
VELMORA_AT(EditValueA, 9835);
VELMORA_AT(EditValueB, 9837);
VELMORA_AT(EditByte1, 9839);
VELMORA_AT(EditVersion, 9840);
VELMORA_AT(EditByte3, 9841);
VELMORA_AT(EditMark, 9842);
VELMORA_AT(TestTable1, 9844);
VELMORA_AT(TestTable2, 9907);
VELMORA_AT(TestTable3, 9934);
VELMORA_AT(TestTable4, 9961);
VELMORA_AT(TestResultByte, 10051);
VELMORA_AT(TestResultValue, 10060);
VELMORA_AT(ReleaseStep, 10078);
VELMORA_AT(DvdFlagsA, 10079);
VELMORA_AT(DvdCostsA, 10099);
VELMORA_AT(DvdFlagsB, 10179);
VELMORA_AT(DvdCostsB, 10199);
VELMORA_AT(DvdFormats, 10279);
VELMORA_AT(DvdFormatCosts, 10287);
VELMORA_AT(DvdCost, 10319);
VELMORA_AT(DvdChoice, 10327);
VELMORA_AT(DvdFlagsC, 10329);
VELMORA_AT(DvdCostsC, 10333);
VELMORA_AT(MusicFile, 10349);
VELMORA_AT(MusicFolder, 10399);
VELMORA_AT(SecondSoundFile, 10749);
VELMORA_AT(SecondSoundFolder, 10799);
VELMORA_AT(CreditsOn, 11149);
VELMORA_AT(CreditsStyleA, 11151);
VELMORA_AT(CreditsStyleB, 11153);
VELMORA_AT(CreditsStyleC, 11155);
VELMORA_AT(CreditsTexts, 11157);
VELMORA_AT(CreditsColour, 11257);
VELMORA_AT(CreditsSize, 11265);
VELMORA_AT(CreditsSwitchA, 11273);
VELMORA_AT(CreditsSwitchB, 11277);
VELMORA_AT(CreditsSwitchC, 11281);
VELMORA_AT(CreditsDirA, 11285);
VELMORA_AT(CreditsDirB, 11287);
VELMORA_AT(CreditsEffectColourA, 11289);
VELMORA_AT(CreditsEffectColourB, 11297);
VELMORA_AT(CreditsPixelsA, 11305);
VELMORA_AT(CreditsPixelsB, 11313);
VELMORA_AT(CreditsByte, 11321);
VELMORA_AT(CreditsBgImage, 11322);
VELMORA_AT(CreditsBgDesign, 11422);
VELMORA_AT(CreditsDimColour, 11522);
VELMORA_AT(CreditsDim, 11526);
VELMORA_AT(CreditsDimValue, 11528);
VELMORA_AT(Ratings, 11529);
VELMORA_AT(Performance, 11555);
VELMORA_AT(AwardFlagsA, 11575);
VELMORA_AT(AwardFlagsB, 11591);
VELMORA_AT(RoleAwardFlagsA, 11607);
VELMORA_AT(RoleAwardFlagsB, 11627);
VELMORA_AT(TotalCost, 11647);
VELMORA_AT(NegativeCost, 11655);
VELMORA_AT(OtherCost, 11663);
VELMORA_AT(RevenueA, 11671);
VELMORA_AT(RevenueB, 11759);
VELMORA_AT(MarketRevenue, 11847);
VELMORA_AT(RevenueTotal1, 12015);
VELMORA_AT(RevenueTotal2, 12023);
VELMORA_AT(RevenueStreams, 12031);
VELMORA_AT(RevenueTotal3, 12135);
VELMORA_AT(RevenueTotal4, 12143);
VELMORA_AT(RevenueTotal5, 12151);
VELMORA_AT(RevenueTotal6, 12159);
VELMORA_AT(RevenueTotal7, 12167);
VELMORA_AT(RevenueTotal8, 12175);
VELMORA_AT(FranchiseValue1, 12183);
VELMORA_AT(FranchiseValue2, 12191);
VELMORA_AT(RevenueTotal9, 12199);
VELMORA_AT(RevenueTotal10, 12207);
#undef VELMORA_AT

}  // namespace velmora
