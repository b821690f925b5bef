// The award file (the awards of each game year) and the top-ten file (the 23 lists kept
// across games): their records and the file operations that read and write them.
#pragma once

#include <cstddef>
#include <vector>

#include "base/fields.h"
#include "base/grid.h"
#include "base/money.h"

namespace velmora {

constexpr int kAwardCategories = 8;  // Best Movie ... Best Screenplay Adaptation
constexpr int kAwardPlaces = 5;      // nominee places per category

// A per-category-and-place table: element (c, p), the category running fastest.
template <typename T>
using NomineeTable = Grid<T, 1, kAwardCategories, 1, kAwardPlaces>;

// The awards of one game year: record n of award.dat is game year n.
struct AwardRec {
    Int16 AwardYear;  // calendar year judged; 0 after clearing
    NomineeTable<Byte> NomPerformance;
    NomineeTable<FixedText<50>> NomTitle;  // title of the nominated movie
    NomineeTable<Int16> NomTalentId;
    NomineeTable<FixedText<50>> NomCredit;  // name of the nominee
    NomineeTable<Byte> NomSlot;
    NomineeTable<FixedText<50>> NomStudioName;
    NomineeTable<Byte> NomStudio;  // studio 1-10
    NomineeTable<Int16> NomGenre;  // 0 = empty place ("No Nominee")
    NomineeTable<Int16> NomFilmNo;
    NomineeTable<Money> NomDomestic;        // first-period RevenueA
    NomineeTable<Money> NomForeign;         // first-period RevenueB
    NomineeTable<Money> NomAncillary;       // sum of the two franchise values
    Array1<Byte, kAwardCategories> Winner;  // winning place 1-5
    Array1<Byte, kAwardCategories> WinnerStudio;
    FixedText<1000> AcceptanceSpeech;  // typed by the player at the ceremony
};
constexpr int kAwardRecLen = 8338;
constexpr int kAwardFileRecords = 101;  // game years 1-101
// The award file of the running game.
inline constexpr const char* kAwardFile = "\\SavedGames\\SG000\\award.dat";
static_assert(sizeof(AwardRec) == kAwardRecLen && alignof(AwardRec) == 1);
#define VELMORA_AT(field, offset) static_assert(offsetof(AwardRec, field) == (offset), #field)
VELMORA_AT(AwardYear, 0);
VELMORA_AT(NomPerformance, 2);
VELMORA_AT(NomTitle, 42);
VELMORA_AT(NomTalentId, 2042);
VELMORA_AT(NomCredit, 2122);
VELMORA_AT(NomSlot, 4122);
VELMORA_AT(NomStudioName, 4162);
VELMORA_AT(NomStudio, 6162);
VELMORA_AT(NomGenre, 6202);
VELMORA_AT(NomFilmNo, 6282);
VELMORA_AT(NomDomestic, 6362);
VELMORA_AT(NomForeign, 6682);
VELMORA_AT(NomAncillary, 7002);
VELMORA_AT(Winner, 7322);
VELMORA_AT(WinnerStudio, 7330);
VELMORA_AT(AcceptanceSpeech, 7338);
#undef VELMORA_AT

constexpr int kTopTenLists = 23;  // 1-20 the territories, 21 Domestic, 22 Foreign, 23 Worldwide
constexpr int kTopTenEntries = 10;

// One top-ten list; entry e = 1-10, best first. Two-index tables are indexed (entry, k).
struct TopTenRec {
    Array1<FixedText<50>, kTopTenEntries> PremiereStamp;
    Grid<FixedText<50>, 1, kTopTenEntries, 1, 10> AwardText;
    Grid<Flag, 1, kTopTenEntries, 1, 10> AwardFlag;
    Array1<Money, kTopTenEntries> ListGross;  // the sort key, largest first
    Array1<Money, kTopTenEntries> WorldwideGross;
    Array1<FixedText<8>, kTopTenEntries> ReleaseDate;
    Array1<FixedText<50>, kTopTenEntries> StudioName;
    Grid<FixedText<50>, 1, kTopTenEntries, 1, 12> TalentNames;  // roles 1-10, director, producer
    Array1<FixedText<50>, kTopTenEntries> FilmTitle;
    Array1<Money, kTopTenEntries> ProjectId;
    Array1<Int16, kTopTenEntries> ReleaseNo;
    Array1<FixedText<50>, kTopTenEntries> WriterName;
};
constexpr int kTopTenRecLen = 13540;
static_assert(sizeof(TopTenRec) == kTopTenRecLen && alignof(TopTenRec) == 1);
#define VELMORA_AT(field, offset) static_assert(offsetof(TopTenRec, field) == (offset), #field)
VELMORA_AT(PremiereStamp, 0);
VELMORA_AT(AwardText, 500);
VELMORA_AT(AwardFlag, 5500);
VELMORA_AT(ListGross, 5700);
VELMORA_AT(WorldwideGross, 5780);
VELMORA_AT(ReleaseDate, 5860);
VELMORA_AT(StudioName, 5940);
VELMORA_AT(TalentNames, 6440);
VELMORA_AT(FilmTitle, 12440);
VELMORA_AT(ProjectId, 12940);
VELMORA_AT(ReleaseNo, 13020);
VELMORA_AT(WriterName, 13040);
#undef VELMORA_AT

// The one award record in memory.
extern AwardRec CurAward;

// Clears CurAward: year 0, every nominee place empty (studio name "0"), no winners, no
// acceptance speech.
void ClearAwardRec();

// The 23 lists while they are loaded (elements 1-23).
extern Array1<TopTenRec, kTopTenLists> TopTen;

// Reads record n of award.dat into CurAward after clearing it; n = 0 becomes 1, in the
// caller's variable too. A run-time error goes to the error report; a file that holds some
// but not all of its 101 records is the damaged-file error, which stops the game.
void ReadAwardDB(std::int16_t& n);
// Writes CurAward as record n of award.dat.
void WriteAwardDB(std::int16_t n);
// Writes the 23 lists of TopTen as records 1-23 of TopTen.dat.
void WriteTopTenFile();
// Re-creates TopTen and reads records 1-23 of TopTen.dat into it.
void ReadTopTenFile();

// Returns CurAward and the top-ten lists to their start state.
void ResetAwardFilesState();

}  // namespace velmora
