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
    Int16 FileVersion;             // program revision that set the record up
    FixedText<50> BoxOfficeStamp;  // the computer's date in long form at the box-office result
    unsigned char Reserved52[2]{};
    Money TurnaroundPrice;  // asking price while offered in turnaround; 0 in a new sequel
    // -1: the budget lines are computed from the production choices (the shooting locations
    // count), 0: the player types them in
    Flag OnLocation;
    Byte BuzzFactor;
    Flag ListMark;  // picked in the project list this turn (a marker on its row)
    Money CostToDate;
    Byte RandomFactor;   // 1-100, drawn when the record is set up; its bracket moves the box office
    Byte AssistCode;     // 0 in a new project; the assistant's test-screening advice reads it
    Int16 AttachedFlag;  // id of the talent whose contract gives final cut; 0 none
    FixedText<50> AttachedName;  // that talent's name
    Flag Greenlight;             // production greenlit
    Flag HasNudity;
    Int16 WriterHireMark;
    Flag PackageDeal;
    Int16 PackageOfferValue;
    Flag PitchDeal;
    unsigned char Reserved141[2]{};
    Flag ProductionDeal;
    Int16 DealValue;  // talent whose deal or pitch brought the project
    Byte DealKind;    // that talent's deal slot 1-18, 100 for a pitch (the breach check reads it)
    Byte DealStep;    // months a deal project has waited for pre-production

    // Sequel and vault links.
    Int16 sqAnchor;  // -1 no sequel; 0 a sequel of sqOrigVDX
    FixedText<50> sqOrigTitle;
    Int16 sqOrigVDX;      // follow-up: vault number of its series' first film
    Int16 sqSequelsMade;  // first film: follow-ups premiered (also those past the slots)
    Array1<Int16, 200> SequelVaultNos;  // first film: follow-ups' vault numbers; 0 = free
    Int16 Reserved605;                  // cleared in an empty record; nothing reads it
    Int16 sqIsSequelNum;                // follow-up: its slot in the first film's SequelVaultNos
    Flag sqIsSequel;
    unsigned char Reserved611[2]{};
    Int16 Reserved613;              // cleared in a new project; nothing reads it
    Byte SequelScheduleByte;        // films in its set of sequels made together, 2 or 3; 0 none
    Flag ShootingTwoSequels;        // one of two sequels written and shot together
    Flag ShootingTrilogy;           // one of a trilogy written and shot together
    Money SequelScheduleAmount;     // random id shared by the films of one set; 0 none
    Flag SequelScriptsFlag;         // screenplay done, another of its set's not yet
    Array1<Int16, 3> SiblingSlots;  // slots 1-30 of the films of its set; 0 none
    Array1<FixedText<50>, 3> SiblingTitles;  // titles of the films of its set
    Int16 Reserved786;
    Array1<Int16, kRoles> Reserved788;
    Flag TalentHiredFlag;  // talent hired; the monthly check counts the wait for pre-production
    Byte HireStep;         // months that hired talent has waited for a greenlit start
    Array1<Byte, kRoles> Reserved815;
    Array1<Byte, kRoles> Reserved827;
    Array1<Byte, kRoles> Reserved839;
    Int16 VaultNo;      // number in the film vault = its record number; 0 = not premiered
    Flag AutoCastDone;  // the department heads cast the project
    Array1<Int16, kRoles> RoleAutoCast;

    // Identity, status and source.
    Int16 OwnerStudio;  // studio 1-10 that started the project
    Int16 ProjectIdx;   // the slot 1-30; 0 = empty record
    Int16 SlotsInUse;
    Flag ReadyForProduction;
    Flag ReadyForRelease;
    Flag PreProductionStarted;
    Flag ProductionStarted;
    Flag PostProductionStarted;
    Byte Status;       // project status code 1-255
    Money ProjectId;   // random nine-digit id; 0 when empty
    Money DealAmount;  // price paid for the project (a deal source or a turnaround purchase)
    Byte SourceKind;   // story-source kind 1-13; 20, 30, 40 an own idea
    Money SourceCost;
    Int16 SourceIdx;
    Int16 SourceRef;
    Int16 SourceStoryCode;  // 1 or 2; an animated story takes 2, locking the minor roles' levels
    FixedText<50> SourceAuthor;
    FixedText<400> Storyline;
    FixedText<50> Title;
    Byte ScriptRating;      // 1-5
    Byte ScriptRatingCalc;  // the story's rating 1-5; a finished script copies it to ScriptRating
    Flag ScriptDone;
    Int16 WriterValue;  // rewrites commissioned

    // Writing and story attributes (the seven tables share one element numbering).
    Array1<Int16, kStoryAttributes> AttrChangeA;
    Array1<Int16, kStoryAttributes> AttrChangeB;
    Array1<Int16, kStoryAttributes> AttrSource;
    Array1<Int16, kStoryAttributes> AttrDraft1;
    Array1<Int16, kStoryAttributes> AttrDraft2;
    Array1<Int16, kStoryAttributes> AttrDraft3;
    Array1<Int16, kStoryAttributes> AttrTarget;
    Money WriterMonthlyFee;  // fee of the current writing assignment
    Money WritingCost;
    FixedText<50> WritingCredit;
    Int16 WritingFlag;     // the credited writer is attached: the writer page charges no fee
    Int16 WritingToMonth;  // month the current writing assignment ends; 0 none
    Int16 WritingToYear;
    Int16 WritingValue2;
    Int16 WritingFromMonth;  // month the current writing assignment began
    Int16 WritingFromYear;
    Int16 WritingMonths;
    Int16 WritingMonthsDone;
    Flag WritingDoneMark;          // a screenplay was finished at the start of this turn
    FixedText<50> PrevWriterName;  // the writer before the current one
    FixedText<50> WriterName;      // the writer of the current assignment
    Byte WritingToBeDone;          // 0 none, 1 first draft, 2 rewrite
    Byte StoryType;
    Byte Genre;
    Byte SubGenre;
    Byte Era;
    Byte Locale;
    Byte Setting;  // story setting 1-50; 99 = CustomSetting
    FixedText<50> CustomSetting;
    Byte StoryCode3;  // story code 1-12 of the development sheet
    Byte StoryCode4;  // story code 1-13 of the development sheet
    // Story levels 0-5 (the three arrays are ratings 1-13 of the development sheet); element 1 is
    // the number of sets (location slots in use), StoryLevelsB the pyro, robotic and special
    // effects levels.
    Array1<Byte, 7> StoryLevels;
    Array1<Byte, 3> StoryLevelsB;
    Array1<Byte, 3> StoryLevelsC;
    // The two setting texts picked in the setting picker: player-dictionary numbers, 501 and up.
    Array1<Int16, 2> StoryNumbers;
    Byte TargetAudience;
    Byte TargetAudience2;
    unsigned char Reserved3431[2]{};

    // Role slots (element r belongs to role r).
    Array1<Byte, kRoles> RoleKind;
    Array1<Byte, kRoles> RoleDesc2;       // code 1-8; 1 allows only an actor or an actress
    Array1<Byte, kRoles> RoleTalentKind;  // 1 actor, 2 actress
    Array1<Byte, kRoles> RoleAge;
    Array1<Byte, kRoles> RoleDesc5;               // performance genre 1-19; 10 and up a voice-over
    Array1<Byte, kRoles> RoleDesc6;               // difficulty of the role, 1-100
    Array1<Byte, kRoles> RoleDesc7;               // trait code 1-19
    Array1<Byte, kRoles> RoleDesc8;               // role type code 1-8
    Array1<Byte, kRoles> RoleDesc9;               // nudity level 0-5
    Array1<Byte, kRoles> RoleDesc10;              // violence level 0-5
    Array1<Byte, kRoles> RoleDesc11;              // stunts level 0-5
    Array1<Byte, kRoles> RoleDesc12;              // the character's fate: 1 survives, 2 dies
    Array1<Byte, kRoles> RoleDesc13;              // needed for a sequel: 1 no, 2 yes
    Array1<FixedText<50>, kRoles> CharacterName;  // the character's name
    Array1<Flag, kRoles> RoleActive;
    Byte RightsCount1;                       // minor roles of the first kind, 0-15
    Byte RightsCount2;                       // minor roles of the second kind, 0-20
    Byte StoryCode7;                         // story detail code 1-14
    Array1<FixedText<25>, 4> ReservedTexts;  // blank in an empty record; nothing reads them
    Int16 StoryCode8;
    Byte StoryCode9;    // the minor roles' nudity level 0-5
    Byte StoryCode10;   // the minor roles' stunts level 0-5
    Byte StoryCode11;   // the minor roles' violence level 0-5
    Byte StudioShare1;  // pay tier 1-5 of the minor roles of the second kind
    Byte StudioShare2;  // pay tier 1-5 of the minor roles of the first kind

    // Bids, partners and release costs.
    Array1<Money, 10> BidAmount;   // each studio's bid to be the domestic partner
    Array1<Money, 10> BidAmount2;  // each studio's bid to be the foreign partner
    Money MarketBid1;              // the domestic partner's asking price
    Money MarketBid2;              // the foreign partner's asking price
    Flag BidFlag1;
    Flag BidFlag2;
    Flag BidFlag3;
    Flag BidFlag4;
    Int16 DomesticPartner;  // partner studio; below 1 = none
    Money DomesticPartnerAmount;
    Int16 ForeignPartner;
    Money ForeignPartnerAmount;
    Array1<Byte, 21> RegionalPartners;  // territory 1-20 sold to a regional partner when non-zero
    Array1<Money, 5> ReleaseCostItems;  // the five marketing amounts of the marketing screen
    Money ReleaseCostA;                 // their sum, as the marketing screen shows it
    Money ReleaseCostB;                 // their sum, as the cost-to-date page shows it
    Money ReleaseCostC;                 // the advertising budget: their sum
    Array1<Money, 8> AdCostsByGenre;    // the eight advance-revenue lines
    Array1<Money, 21> MarketBudget;  // each territory's offer for its share of the foreign market
    Money MarketBudgetTotal;         // foreign partner price + accepted territories' offers
    // Percent of the foreign market that territory 1-20 holds.
    Array1<Single, 21> MarketShare;
    Array1<Single, 21> MarketPerformance;
    Int16 RevenueStep;
    Money RevenueAmountA;
    Money ReleaseCostD;  // prints cost
    Int16 MarketingFocus;
    Int16 SecondaryFocus;
    Int16 Screens;        // release screen code 0-50; 0 = no release size
    Int16 ScreensValue2;  // 8 in a new project; nothing reads it
    Int16 ScreenCeiling;  // the largest screen code the film may be released on
    unsigned char Reserved5048[1]{};
    Flag SoundtrackOn;                  // the sound track is made
    Array1<Int16, 10> SoundtrackItems;  // music style 1-60 of each of the ten tracks
    Byte SoundtrackFactorA;             // sound-track level (stars)
    Money SoundtrackCost;
    Byte SoundtrackFactorB;  // album: 0 standard, 1 deluxe
    Byte SoundtrackFactorC;  // music video: 0 without, 1 with
    Money Reserved5082;
    Money AdvancedRevenue;  // revenue received ahead of the release: the advance lines' sum
    Money AdCostValue;      // cleared with the release block; nothing reads it
    Money DomesticPA;       // domestic release: advertising + add-ons + prints
    Money ForeignPA;        // foreign release: the same sum
    Byte ReleaseByte1;      // trailer: release add-on code 0-4
    Byte ReleaseByte2;      // teaser: release add-on code 0-4
    Money ReleaseCostE;     // price of the two add-ons

    // Role contracts.
    Array1<Money, kRoles> RoleContractCost;  // the contract's "Total Contract Cost"
    // The talent signed for the role, 0 none; the status and cast-cost rules test it. Hiring
    // and firing write it together with RoleTalentId.
    Array1<Int16, kRoles> RoleHiredId;
    // The role went to the deal holder who brought a person's project.
    Array1<Flag, kRoles> RoleFromDealSource;
    Array1<Byte, kRoles> RoleHireByte;  // the hired talent's audition result, 1-100
    Array1<Flag, kRoles> RoleNoFire;
    Array1<Int16, kRoles> Reserved5312;
    Array1<Int16, kRoles> Reserved5336;
    Array1<Int16, kRoles> Reserved5360;
    Int16 LastHireValueA;
    Int16 LastHireValueB;
    // The hired talent's id 1-2400; 0 = nobody hired.
    Array1<Int16, kRoles> RoleTalentId;
    Array1<FixedText<12>, kRoles> RoleTalentCode;
    Array1<Flag, kRoles> RoleNameAboveTitle;
    Array1<FixedText<45>, kRoles> RoleTalentName;  // blank = not hired yet
    Array1<Money, kRoles> RoleSalary;
    Array1<Byte, kRoles> RolePoints;  // profit points, percent
    Array1<Flag, kRoles> RolePayOrPlay;
    Array1<Money, kRoles> RolePerDiem;  // per month
    Array1<Byte, kRoles> Reserved6348;
    Array1<Int16, kRoles> Reserved6360;
    Array1<Byte, kRoles> RoleHireByte2;    // the hired talent's rating when hired
    Array1<Flag, kRoles> RoleIntroducing;  // a discovered newcomer: the credits say "Introducing"
    // The hired talent's nine ratings as hiring took them: RoleTalentSnapshot[j][r], the role
    // index running fastest.
    ArrayRange<Array1<Byte, kRoles>, 1, 9> RoleTalentSnapshot;
    Array1<Int16, kRoles> RoleStarFlag;    // the hired talent was a movie star when hired
    Array1<Int16, kRoles> RoleDiscovered;  // the hired talent's contract carries the sequel clause
    Array1<Int16, kRoles> RoleAutoCastMark;  // the department heads cast the role
    Array1<Byte, kRoles> RoleNudeScenes;
    Array1<Byte, kRoles> RoleStunts;
    Array1<Byte, kRoles> RoleTrailer;
    Array1<Money, kRoles> RoleDecoratingBudget;
    Array1<Byte, kRoles> RoleHairStylist;
    Array1<Byte, kRoles> RoleMakeUp;
    Array1<Money, kRoles> RoleWardrobeBudget;
    Array1<Byte, kRoles> RoleFood;
    Array1<Byte, kRoles> RolePerk9;  // perk without a line of its own on the negotiation screen
    Array1<Byte, kRoles> RoleFitness;
    Array1<Byte, kRoles> RolePerk11;  // a second such perk
    Array1<Byte, kRoles> RolePerk12;  // a third such perk
    Array1<Byte, kRoles> RoleTransportation;
    Array1<Flag, kRoles> RoleFinalCut;
    Array1<Flag, kRoles> RoleCastingApproval;
    Array1<Flag, kRoles> RoleDirectorApproval;
    Array1<Flag, kRoles> RoleWillProduce;
    Array1<Flag, kRoles> RoleWillDirect;
    Array1<Flag, kRoles> RoleDvdParticipation;  // the "DVD Participation" term
    Array1<Flag, kRoles> RoleSequelContract;
    // Sequel minimum: the studio revenue of this film from which the sequel clause binds.
    Array1<Money, kRoles> RoleSequelAmount1;
    Array1<Money, kRoles> RoleSequelAmount2;  // salary for a sequel
    Array1<Byte, kRoles> RoleSequelByte;      // profit points for a sequel, percent
    // The 13 agreed money items per role: RoleMoneyItems[i][r], the role index running fastest.
    ArrayRange<Array1<Money, kRoles>, 1, 13> RoleMoneyItems;
    Array1<Money, kRoles> RolePerksCost;  // the contract's "Total Perks Cost"
    Money ContractTotal1;                 // cleared with the month's tables; nothing reads it
    Money PartnerTotal1;                  // cost of the minor roles of the second kind
    Money PartnerTotal2;                  // cost of the minor roles of the first kind
    Money PartnerTotal3;                  // the hired cast roles' salaries
    Money TalentCostTotal;                // the cast cost: the three totals above

    // Production sheet, hire table and schedule.
    Byte BudgetByte1;        // average violence level of the roles that have one
    Byte BudgetByte2;        // average stunts level of the roles that have one
    Money ProductionBudget;  // the total budget: BudgetSubtotal + HireTableTotal
    Single BudgetFactor;     // the budget class's multiplier
    // The names typed for the custom shooting locations: element 1 names location code 41 in
    // any set, element 2 code 42.
    Array1<FixedText<50>, 2> CustomLocations;
    Array1<Byte, 10> BudgetLevels;  // level 0-5 of each of the ten crews
    Money BudgetItem1;              // crew line
    Money BudgetItem1Calc;          // the two production add-ons' price
    Byte SheetByte1;                // 1 in a new project; nothing reads it
    Byte SheetByte2;                // production add-on code 0-3
    Byte SheetByte3;                // production add-on code 0-5
    Byte SheetByte4;                // production option 1-4 of the production sheet
    Money HireTableTotal;           // talent paid so far: the payment entries' sum
    Array1<Money, 60> HireAmounts;  // amount of each payment entry
    Array1<Int16, 60> HireCodes;    // kind 1-3 of each payment entry; 0 = free entry
    unsigned char Reserved9432[3]{};
    Array1<Byte, 3> PhaseStartMonth;  // pre-production, production, post-production
    Array1<Byte, 3> PhaseEndMonth;
    Array1<Int16, 3> PhaseStartYear;
    Array1<Int16, 3> PhaseEndYear;
    Array1<Byte, 5> SheetLevelsA;  // shooting-location code of each set; 0 none
    Array1<Byte, 5> SheetLevelsB;  // sound stage 1-30 booked for each set; 31 none
    Array1<Byte, 3> PhaseMonths;
    unsigned char Reserved9466[3]{};
    Byte SheetByte5;       // pre-production level 0-5
    Money BudgetItem2;     // the pre-production level's cost
    Int16 ScheduleValue1;  // month of the chosen start of pre-production
    Int16 ScheduleValue2;  // year of the chosen start
    Flag Scheduled;        // 1: pre-production starts at the chosen start; 0 next month
    // Level 0-5 of the four special crews: stunts, pyrotechnics, robotics, special make-up.
    Array1<Byte, 4> SheetLevelsC;
    Array1<Money, 4> BudgetCalc4;  // cost of each special-crew line
    Money BudgetItem3;             // special-crew line
    Money BudgetSubtotal;          // the five budget lines
    Single BudgetFactor2;          // the sets' average location factor
    Money BudgetItem4;             // pre-production line
    Array1<Byte, 4> SheetLevelsD;  // level 0-5 of each of the four departments
    Money BudgetItem5;             // department line
    Byte SheetByte6;               // budget class 1-24
    Byte SheetByte7;               // pre-production staff level 0-5
    Money BudgetItem6;             // the sets' cost
    Byte SheetByte8;               // post-production tier 0-3
    Byte SheetByte9;               // 1 while the film has special effects
    Money BudgetItem7;             // post-production line
    Array1<Byte, 5> SheetLevelsE;  // level 0-5 of each of the five post-production items

    // Release date, edits and test screenings (versions 0-8: 0 the original cut).
    Int16 ReleaseYear;
    Byte ReleaseMonth;  // 0 = no release date
    Byte ReleaseWeek;
    Byte ReleaseByte;  // the booked week when it is its month's special week; 0 otherwise
    Grid<Byte, 0, 8, 0, 8> EditTable1;  // score of audience group 0-6 for cut 0-8; 0 the average
    ArrayRange<Int16, 0, 8> EditRunningTime;  // running time of each cut, minutes
    // Each cut's edit flags: pace, action, comedy, drama, love scenes, language, violence.
    ArrayRange<Int16, 0, 8> EditPace;
    ArrayRange<Int16, 0, 8> EditAction;
    ArrayRange<Int16, 0, 8> EditComedy;
    ArrayRange<Int16, 0, 8> EditDrama;
    ArrayRange<Int16, 0, 8> EditLoveScenes;
    ArrayRange<Int16, 0, 8> EditLanguage;
    ArrayRange<Int16, 0, 8> EditViolence;
    ArrayRange<Byte, 0, 8> EditFilmRating;  // each cut's film rating
    // Each cut's story ending; the original's is chosen on the development sheet.
    ArrayRange<Byte, 0, 8> EditStoryEnding;
    Int16 ReleaseDelay;                       // months of re-editing still to run
    Int16 EditValueA;                         // month the re-edit ends
    Int16 EditValueB;                         // year the re-edit ends
    Byte EditByte1;                           // cleared with the release fields; nothing reads it
    Byte EditVersion;                         // the last cut made, 0-8
    Byte EditByte3;                           // the cut to be released
    Int16 EditMark;                           // the first cut is still to be made
    Grid<Byte, 1, 7, 0, 8> TestTable1;        // story level k (1-7) of each cut
    Grid<Byte, 1, 3, 0, 8> TestTable2;        // effects level k (1-3) of each cut
    Grid<Byte, 1, 3, 0, 8> TestTable3;        // story level k (1-3) of each cut (StoryLevelsC)
    Grid<Byte, 1, 10, 0, 8> TestTable4;       // nudity level of cast role k of each cut
    ArrayRange<Byte, 0, 8> TestResultByte;    // the minor roles' nudity level of each cut
    ArrayRange<Int16, 0, 8> TestResultValue;  // the film has nudity, per cut
    Byte ReleaseStep;  // 1 once a cut is authorised or re-edited; picks the no-release-date notice

    // DVD release.
    Array1<Int16, 10> DvdFlagsA;      // each people extra of the DVD chosen (director, writer, ...)
    Array1<Money, 10> DvdCostsA;      // and its cost
    Array1<Int16, 10> DvdFlagsB;      // each of the eight other DVD extras chosen
    Array1<Money, 10> DvdCostsB;      // and its cost
    Array1<Int16, 4> DvdFormats;      // DVD formats 1-3 and the extra format 4 chosen
    Array1<Money, 4> DvdFormatCosts;  // and their costs
    Money DvdCost;
    Int16 DvdChoice;             // discs per DVD, 1 or 2
    Array1<Int16, 2> DvdFlagsC;  // the two next-generation disc formats chosen
    Array1<Money, 2> DvdCostsC;  // and their costs

    // Music and credits.
    FixedText<50> MusicFile;           // the film's theme music: file
    FixedText<350> MusicFolder;        // and its folder
    FixedText<50> SecondSoundFile;     // the credits' second sound: file
    FixedText<350> SecondSoundFolder;  // and its folder
    Flag CreditsOn;
    Array1<Byte, 2> CreditsStyleA;
    Array1<Byte, 2> CreditsStyleB;
    Array1<Byte, 2> CreditsStyleC;
    Array1<FixedText<50>, 2> CreditsTexts;  // end-credits font of style 1 (title) and 2 (others)
    Array1<Int32, 2> CreditsColour;         // their colours
    Array1<Single, 2> CreditsSize;          // their sizes, points
    Array1<Flag, 2> CreditsSwitchA;
    Array1<Flag, 2> CreditsSwitchB;
    Array1<Flag, 2> CreditsSwitchC;
    Array1<Byte, 2> CreditsDirA;
    Array1<Byte, 2> CreditsDirB;
    Array1<Int32, 2> CreditsEffectColourA;
    Array1<Int32, 2> CreditsEffectColourB;
    Array1<Int32, 2> CreditsPixelsA;
    Array1<Int32, 2> CreditsPixelsB;
    Byte CreditsByte;                // the end-credits entry set in the title style
    FixedText<100> CreditsBgImage;   // end-credits background picture
    FixedText<100> CreditsBgDesign;  // end-credits background design
    Int32 CreditsDimColour;          // colour of the dimmed credits panel
    Flag CreditsDim;                 // the credits panel is dimmed
    Byte CreditsDimValue;            // dimming value; 155 new, 1 once pre-production starts

    // Results and awards.
    Array1<Int16, 13> Ratings;                 // performance rating of role 1-12
    Array1<Int16, 10> Performance;             // the film's star ratings 1-5, categories 1-9
    Array1<Flag, 8> AwardFlagsA;               // nominated in award category 1-8
    Array1<Flag, 8> AwardFlagsB;               // won in award category 1-8
    Array1<Flag, kCastRoles> RoleAwardFlagsA;  // cast role's talent nominated
    Array1<Flag, kCastRoles> RoleAwardFlagsB;  // cast role's talent won
    Money TotalCost;                           // cost total the studio carries
    Money NegativeCost;                        // talent cost + production budget
    Money OtherCost;                           // sound track + DVD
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
