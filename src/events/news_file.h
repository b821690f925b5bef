// Trade-paper items: the item record, the one item buffer, the two append-only item files of
// the working saved game and the month index kept in the game record.
#pragma once

#include <cstddef>

#include "base/fields.h"

namespace velmora {

struct GameRec;

// The headline file and the obituary file, under DataPath.
inline constexpr const char* kNewsFile = "\\SavedGames\\SG000\\DailyFlix.dat";
inline constexpr const char* kObituaryFile = "\\SavedGames\\SG000\\DailyFlixObit.dat";

constexpr int kNewsRecLen = 407;
constexpr int kNewsSlots = 23;
constexpr int kObituaryNewsType = 250;    // an obituary (stored with prominence 2)
constexpr int kRetirementNewsType = 251;  // a talent retires or dies (stored with prominence 3)
constexpr int kNewsMonths = 1250;         // entries of the game record's month index
// The month index holds record numbers as 16-bit values; a month whose first record lies
// beyond this is marked kNewsMonthBeyondIndex and found in the file by its items' dates.
constexpr int kNewsIndexLimit = 32767;
constexpr int kNewsMonthBeyondIndex = -1;

// One trade-paper item. Texts are Windows-1252, blank-padded and cut at their width.
struct NewsRec {
    Byte Prominence;  // 1 ordinary; larger = a prominent item
    Int16 Year;       // game year of the item
    Int16 Month;      // game month 1-12 of the item
    Int16 Studio;     // the studio 1-10 the item is about; 0 = none
    FixedText<50> Headline;
    FixedText<50> Line2;
    FixedText<50> Line3;
    FixedText<50> Line4;  // in most items the amount line
    FixedText<100> Story;
    FixedText<50> Line6;
    Byte NewsType;
    Byte SubType;      // the film's genre (types 74, 83), the years played (type 85), else 0
    Flag FinanceFlag;  // -1 on the money items
    // Type 86: talent ids of roles 1-12; type 84: the film's place in each of the 23 top-ten
    // lists; 0 in every other type.
    Array1<Int16, kNewsSlots> Slots;
};
static_assert(sizeof(NewsRec) == kNewsRecLen && alignof(NewsRec) == 1);
static_assert(offsetof(NewsRec, Prominence) == 0);
static_assert(offsetof(NewsRec, Year) == 1);
static_assert(offsetof(NewsRec, Month) == 3);
static_assert(offsetof(NewsRec, Studio) == 5);
static_assert(offsetof(NewsRec, Headline) == 7);
static_assert(offsetof(NewsRec, Line2) == 57);
static_assert(offsetof(NewsRec, Line3) == 107);
static_assert(offsetof(NewsRec, Line4) == 157);
static_assert(offsetof(NewsRec, Story) == 207);
static_assert(offsetof(NewsRec, Line6) == 307);
static_assert(offsetof(NewsRec, NewsType) == 357);
static_assert(offsetof(NewsRec, SubType) == 358);
static_assert(offsetof(NewsRec, FinanceFlag) == 359);
static_assert(offsetof(NewsRec, Slots) == 361);

// The one item buffer: every writer composes in it and the paper reads items into it.
extern NewsRec CurNews;

enum class NewsFile { Headlines, Obituaries };

// Empties CurNews for a new item: dated GameYear and GameMonth, about CurPlayer, blank texts,
// type, sub-type, flag, prominence and slots 0.
void ClearNewsRec();
// Appends CurNews to its file: types 250 and 251 go to the obituary file with prominence 2
// and 3 and mark the game as having obituaries; every other type goes to the headline file
// with a prominence below 4 stored as 1, counts for CurPlayer's items and gives the month
// index its first record of the month. A damaged file's partial last record is overwritten,
// so the file stays a whole number of records, and the index forgets the months whose first
// record the file lost (ForgetMonthsPastNewsEnd). File errors pass to the caller.
void WriteNewsRec();

// The month index of `g` forgets each month whose first headline lies past the headline file's
// `records` whole records (one past the index's reach while the file holds no record beyond
// it): a file that lost records no longer holds those months' items, and the next headline,
// written after the records that are there, opens its month after every month left indexed.
void ForgetMonthsPastNewsEnd(GameRec& g, long long records);

// The whole records of a news file; a missing file has none.
long long NewsRecordCount(NewsFile file);
// Reads record n of a news file into CurNews; false, and CurNews unchanged, when n is not one
// of its whole records.
bool ReadNewsRec(NewsFile file, long long n);
// The first headline record written in months-played month m (1-1250); 0 when none was.
long long NewsMonthFirstRecord(int m);

// Returns CurNews to its start value (test support).
void ResetNewsState();

}  // namespace velmora
