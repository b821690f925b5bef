// The talent record (one actor, actress, producer or director; 1,471 bytes, as stored in the
// game talent file and in the talent databases) and the agent-name record.
#pragma once

#include <cstddef>

#include "base/fields.h"
#include "base/money.h"

namespace velmora {

// Lays out one talent as a packed block whose image in memory is also its image on disk. The field
// types have an alignment of 1, so members follow one another without padding and their order and
// widths are the file format. Checks after the struct stop the build when a member moves or
// changes size. Money terms, deal entries and recent films are kept as parallel members rather
// than nested structs, so code that handles one such set picks the matching element from several
// places.
constexpr int kTalentCount = 2400;       // ids 1-2400 of the game talent file
// The four categories fill 4 x 600 = 2400 ids in order, so id 1201 gives (1201 - 1) / 600 + 1 = 3,
// a producer.
constexpr int kTalentPerCategory = 600;  // a talent database holds one category
constexpr int kAgentCount = 100;

// Talent categories, by id range: 1-600, 601-1200, 1201-1800, 1801-2400.
enum TalentCategory : int { CatActor = 1, CatActress = 2, CatProducer = 3, CatDirector = 4 };

struct TalentRec {
    // Identity, agent and awards. Attribute bytes hold 0-100.
    Byte ActionRating;
    // A Flag takes two bytes, so this one covers offsets 1-2 and Age starts at 3. An odd offset is
    // possible only because the type has an alignment of 1.
    Flag Active;    // takes part in the game
    Byte Age;       // years
    Byte AgentIdx;  // agent 1-100 in AgentNames
    Byte AgentRating;
    Array1<Byte, 10> AwardNoms;  // per award category
    Array1<Byte, 10> AwardWins;
    Flag AwardWinner;
    FixedText<400> Biography;
    Int16 Reserved428;
    Int16 Reserved430;
    Byte ComedyRating;
    Byte ComposureRating;
    Byte CriticalAcclaim;
    FixedText<1> AuthorChar;  // character i of the database's author text (record i)
    Int16 DbValue;
    Int16 DirectorSecretRating;
    Byte DramaRating;
    // The header text is spread one character per record, so a database of 600 records has room
    // for 600 characters. Replacing a whole record therefore also replaces one character of the
    // description.
    FixedText<1> DescriptionChar;  // character i of the database's description (record i)
    // In a database the record number does not tell the kind, since each one holds a single
    // category; this byte does. In the game file the id range tells it as well.
    Byte Category;                 // TalentCategory
    Byte FinalCutFlag;
    Byte Gender;
    Flag HasActed;
    Flag HasDirected;
    Array1<Int16, 10> StudioFilms;  // films made with each studio
    Int16 TotalFilms;
    Array1<Int16, 10> PlayerHasNote;  // per studio: -1 when that player keeps a note
    Flag HasProduced;
    Flag HasWritten;
    Byte HumilityRating;
    Int16 GameDbIndex;        // the id in the game file
    FixedText<12> UniqueIdx;  // random 12-character id code
    // Either this flag or Retired puts the talent out of work for good. A retired talent still
    // stands as in play in the tables, so a search must look at the record too.
    Flag Dead;
    Flag Retired;
    // Each array is stored whole before the next begins: 3 x 8 = 24 bytes lead from 514 to 538.
    // Element 2 of this one lies at 514 + 8 = 522.
    Array1<Money, 3> LastGross;
    Array1<Money, 3> LastFilmAmountB;
    Array1<Money, 3> LastFilmAmountC;
    Array1<FixedText<50>, 3> LastMovie;
    Array1<Byte, 3> LastStudio;  // below 1 = none
    Array1<Byte, 3> Reserved739;
    Array1<Byte, 3> Reserved742;

    // Career, pay and personal values.
    Money LastSalaryTalent;
    Money LastSalaryDirector;
    Money LastSalaryProducer;
    Money LastSalaryWriter;
    Byte LookingFor;  // genre code
    Byte PersonalByte1;
    Byte Reserved779;
    Flag MovieStar;
    // Stored as first, last, middle, but joined for display as first, middle, last. The longest
    // full name has 13 + 13 + 15 characters and two blanks, 43 in all.
    FixedText<13> FirstName;
    FixedText<15> LastName;
    FixedText<13> MiddleName;
    Flag NewTalent;
    Array1<Int16, 10> Reserved825;
    Array1<Int16, 10> Reserved845;
    Flag DoesNudity;
    Int16 UpdateFlagA;
    Int16 UpdateFlagB;
    // Pay-or-play, points and salary stand in three groups, each in the order talent, director,
    // producer, writer. TermsAs gathers one member from each group for a category and never
    // returns the writer's.
    Flag PayOrPlayTalent;
    Flag PayOrPlayDirector;
    Flag PayOrPlayProducer;
    Flag PayOrPlayWriter;
    Money PerDiemMonthly;
    FixedText<50> PicFile;  // portrait file name in \PicTalent\ .
    Flag PlayerDefined;
    FixedText<25> ProductionCo;
    Byte PointsAsTalent;  // percent
    Byte PointsAsDirector;
    Byte PointsAsProducer;
    Byte PointsAsWriter;
    Byte Popularity;
    Byte PublicDevotion;
    Money SalaryAsTalent;
    Money SalaryAsDirector;
    Money SalaryAsProducer;
    Money SalaryAsWriter;
    Byte ScreenPresenceRating;
    Byte SexAppealRating;
    Flag TakesSmallRoles;
    Money StartSalaryTalent;
    Money StartSalaryDirector;
    Money StartSalaryProducer;
    Money StartSalaryWriter;
    Flag Stunts;
    Byte TakesDirectionRating;
    Array1<Int16, 10> HistoryWords;
    Array1<Byte, 10> HistoryBytes;
    Array1<Money, 10> HistoryAmounts;
    Int16 LastFilmYear;
    Array1<Int16, 9> HistoryWords2;
    Array1<FixedText<25>, 5> HistoryTexts;
    Byte TalentRating;
    Money TotalGrosses;
    // These two bytes keep WantsToProduce at 1307. The initialiser zeroes them even in a record
    // declared without one, where a raw array would otherwise hold indeterminate bytes.
    unsigned char Reserved1305[2]{};
    Flag WantsToProduce;
    Flag WantsToWrite;
    Flag WantsToDirect;
    Byte WorkEthicRating;

    // Current job.
    Flag WorkingAsDirector;
    Flag WorkingAsProducer;
    Flag WorkingAsTalent;
    Flag WorkingAsWriter;
    Byte JobToMonth;
    Int16 JobToYear;
    Byte JobMonths;
    // Slots are numbered within a studio, so this names a project only together with JobStudio:
    // slot 3 of studio 1 is not slot 3 of studio 2.
    Int16 JobSlot;  // project slot at JobStudio
    Flag HireMark;
    Byte JobFromMonth;
    Int16 JobFromYear;
    Byte JobStudio;  // 0 = not working

    // Director and producer attributes (0-100): action, comedy, drama, authority,
    // visionary, on time, on budget, story sense, with SFX.
    Array1<Byte, 9> DirectorAttrs;
    // The profile in TalentStatus2 lists visionary before authority, the reverse of the order
    // here, so elements 4 and 5 must change places between the two.
    Array1<Byte, 9> ProducerAttrs;
    Array1<Byte, 11> ExtraBytes;

    // Production deal (three sets; element k belongs to set k).
    Byte DealStudio;  // 0 = none
    Byte DealCategory;
    Array1<Byte, 3> DealFromMonth;
    Array1<Int16, 3> DealFromYear;
    Array1<Byte, 3> DealToMonth;
    Array1<Int16, 3> DealToYear;
    Array1<Byte, 3> DealYears;
    Array1<Money, 3> DealAnnualSubsidy;
    Array1<Byte, 3> DealTerms;
    Array1<Flag, 3> DealAct;
    Array1<Flag, 3> DealWrite;
    Array1<Flag, 3> DealDirect;
    Array1<Flag, 3> DealProduce;
    Array1<Flag, 3> DealFinalCut;
    Array1<Int16, 10> DealStudioMarks;
    // ClearTalentDealEntries leaves this amount standing when it empties the three sets;
    // EndTalentDeal clears it as well.
    Money DealRemainingSubsidy;
};

constexpr int kTalentRecLen = 1471;
// The last member ends at 1463 + 8 = 1471, so nothing trails it. Records are found by number,
// record n starting (n - 1) x 1471 bytes into the file, and one extra byte would shift every
// record after the first.
static_assert(sizeof(TalentRec) == kTalentRecLen && alignof(TalentRec) == 1);

// The field name becomes the message of the failed check, so the build error names the member that
// moved.
#define VELMORA_AT(field, offset) static_assert(offsetof(TalentRec, field) == (offset), #field)
// The size check alone would miss two members of equal width changing places, such as ComedyRating
// and DramaRating; the offsets catch that.
VELMORA_AT(ActionRating, 0);
VELMORA_AT(Active, 1);
VELMORA_AT(Age, 3);
VELMORA_AT(AgentIdx, 4);
VELMORA_AT(AgentRating, 5);
VELMORA_AT(AwardNoms, 6);
VELMORA_AT(AwardWins, 16);
VELMORA_AT(AwardWinner, 26);
VELMORA_AT(Biography, 28);
VELMORA_AT(Reserved428, 428);
VELMORA_AT(Reserved430, 430);
VELMORA_AT(ComedyRating, 432);
VELMORA_AT(ComposureRating, 433);
VELMORA_AT(CriticalAcclaim, 434);
VELMORA_AT(AuthorChar, 435);
VELMORA_AT(DbValue, 436);
VELMORA_AT(DirectorSecretRating, 438);
VELMORA_AT(DramaRating, 440);
VELMORA_AT(DescriptionChar, 441);
VELMORA_AT(Category, 442);
VELMORA_AT(FinalCutFlag, 443);
VELMORA_AT(Gender, 444);
VELMORA_AT(HasActed, 445);
VELMORA_AT(HasDirected, 447);
VELMORA_AT(StudioFilms, 449);
VELMORA_AT(TotalFilms, 469);
VELMORA_AT(PlayerHasNote, 471);
VELMORA_AT(HasProduced, 491);
VELMORA_AT(HasWritten, 493);
VELMORA_AT(HumilityRating, 495);
VELMORA_AT(GameDbIndex, 496);
VELMORA_AT(UniqueIdx, 498);
VELMORA_AT(Dead, 510);
VELMORA_AT(Retired, 512);
VELMORA_AT(LastGross, 514);
VELMORA_AT(LastFilmAmountB, 538);
VELMORA_AT(LastFilmAmountC, 562);
VELMORA_AT(LastMovie, 586);
VELMORA_AT(LastStudio, 736);
VELMORA_AT(Reserved739, 739);
VELMORA_AT(Reserved742, 742);
VELMORA_AT(LastSalaryTalent, 745);
VELMORA_AT(LastSalaryDirector, 753);
VELMORA_AT(LastSalaryProducer, 761);
VELMORA_AT(LastSalaryWriter, 769);
VELMORA_AT(LookingFor, 777);
VELMORA_AT(PersonalByte1, 778);
VELMORA_AT(Reserved779, 779);
VELMORA_AT(MovieStar, 780);
VELMORA_AT(FirstName, 782);
VELMORA_AT(LastName, 795);
VELMORA_AT(MiddleName, 810);
VELMORA_AT(NewTalent, 823);
VELMORA_AT(Reserved825, 825);
VELMORA_AT(Reserved845, 845);
VELMORA_AT(DoesNudity, 865);
VELMORA_AT(UpdateFlagA, 867);
VELMORA_AT(UpdateFlagB, 869);
VELMORA_AT(PayOrPlayTalent, 871);
VELMORA_AT(PayOrPlayDirector, 873);
VELMORA_AT(PayOrPlayProducer, 875);
VELMORA_AT(PayOrPlayWriter, 877);
VELMORA_AT(PerDiemMonthly, 879);
VELMORA_AT(PicFile, 887);
VELMORA_AT(PlayerDefined, 937);
VELMORA_AT(ProductionCo, 939);
VELMORA_AT(PointsAsTalent, 964);
VELMORA_AT(PointsAsDirector, 965);
VELMORA_AT(PointsAsProducer, 966);
VELMORA_AT(PointsAsWriter, 967);
VELMORA_AT(Popularity, 968);
VELMORA_AT(PublicDevotion, 969);
VELMORA_AT(SalaryAsTalent, 970);
VELMORA_AT(SalaryAsDirector, 978);
VELMORA_AT(SalaryAsProducer, 986);
VELMORA_AT(SalaryAsWriter, 994);
VELMORA_AT(ScreenPresenceRating, 1002);
VELMORA_AT(SexAppealRating, 1003);
VELMORA_AT(TakesSmallRoles, 1004);
VELMORA_AT(StartSalaryTalent, 1006);
VELMORA_AT(StartSalaryDirector, 1014);
VELMORA_AT(StartSalaryProducer, 1022);
VELMORA_AT(StartSalaryWriter, 1030);
VELMORA_AT(Stunts, 1038);
VELMORA_AT(TakesDirectionRating, 1040);
VELMORA_AT(HistoryWords, 1041);
VELMORA_AT(HistoryBytes, 1061);
VELMORA_AT(HistoryAmounts, 1071);
VELMORA_AT(LastFilmYear, 1151);
VELMORA_AT(HistoryWords2, 1153);
VELMORA_AT(HistoryTexts, 1171);
VELMORA_AT(TalentRating, 1296);
VELMORA_AT(TotalGrosses, 1297);
VELMORA_AT(Reserved1305, 1305);
VELMORA_AT(WantsToProduce, 1307);
VELMORA_AT(WantsToWrite, 1309);
VELMORA_AT(WantsToDirect, 1311);
VELMORA_AT(WorkEthicRating, 1313);
VELMORA_AT(WorkingAsDirector, 1314);
VELMORA_AT(WorkingAsProducer, 1316);
VELMORA_AT(WorkingAsTalent, 1318);
VELMORA_AT(WorkingAsWriter, 1320);
VELMORA_AT(JobToMonth, 1322);
VELMORA_AT(JobToYear, 1323);
VELMORA_AT(JobMonths, 1325);
VELMORA_AT(JobSlot, 1326);
VELMORA_AT(HireMark, 1328);
VELMORA_AT(JobFromMonth, 1330);
VELMORA_AT(JobFromYear, 1331);
VELMORA_AT(JobStudio, 1333);
VELMORA_AT(DirectorAttrs, 1334);
VELMORA_AT(ProducerAttrs, 1343);
VELMORA_AT(ExtraBytes, 1352);
VELMORA_AT(DealStudio, 1363);
VELMORA_AT(DealCategory, 1364);
// Worked through: three bytes from 1365 end at 1368, three Int16 from there end at 1374.
VELMORA_AT(DealFromMonth, 1365);
VELMORA_AT(DealFromYear, 1368);
VELMORA_AT(DealToMonth, 1374);
VELMORA_AT(DealToYear, 1377);
VELMORA_AT(DealYears, 1383);
VELMORA_AT(DealAnnualSubsidy, 1386);
VELMORA_AT(DealTerms, 1410);
VELMORA_AT(DealAct, 1413);
VELMORA_AT(DealWrite, 1419);
VELMORA_AT(DealDirect, 1425);
VELMORA_AT(DealProduce, 1431);
VELMORA_AT(DealFinalCut, 1437);
VELMORA_AT(DealStudioMarks, 1443);
VELMORA_AT(DealRemainingSubsidy, 1463);
#undef VELMORA_AT

// One agent name (\PicAgent\QVRagents.dat, record k = agent k).
struct AgentRec {
    FixedText<50> AgentName;
};
// With no padding, agent k starts at (k - 1) x 50 and the 100 names fill 5,000 bytes.
constexpr int kAgentRecLen = 50;
static_assert(sizeof(AgentRec) == kAgentRecLen && alignof(AgentRec) == 1);

}  // namespace velmora
