// The history files kept across games: every movie a human studio released (QVRg.dat) and
// every game started (QVRpg.dat); their records and the operations on them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/fields.h"
#include "base/money.h"

namespace velmora {

// One released movie, copied from its project record.
struct MovieListRec {
    FixedText<50> Title;
    ArrayRange<Money, 0, 8> RevenueA;  // periods 1-9 of the project's RevenueA
    ArrayRange<Money, 0, 8> RevenueB;  // periods 1-9 of the project's RevenueB
    Array1<Byte, 10> Performance;
    Array1<Byte, 13> Ratings;
    Byte Studio;  // the releasing studio
    Byte Genre;
    Money ProjectId;      // 0 only in the empty start record
    Int32 GameListIndex;  // the game, as its record number in QVRpg.dat
    Int16 sqOrigVDX;
    Int16 sqAnchor;  // -1 for a film that is no sequel
};
constexpr int kMovieListRecLen = 235;
static_assert(sizeof(MovieListRec) == kMovieListRecLen && alignof(MovieListRec) == 1);
#define VELMORA_AT(field, offset) static_assert(offsetof(MovieListRec, field) == (offset), #field)
VELMORA_AT(Title, 0);
VELMORA_AT(RevenueA, 50);
VELMORA_AT(RevenueB, 122);
VELMORA_AT(Performance, 194);
VELMORA_AT(Ratings, 204);
VELMORA_AT(Studio, 217);
VELMORA_AT(Genre, 218);
VELMORA_AT(ProjectId, 219);
VELMORA_AT(GameListIndex, 227);
VELMORA_AT(sqOrigVDX, 231);
VELMORA_AT(sqAnchor, 233);
#undef VELMORA_AT

// A date of the computer's calendar as the game list stores it.
struct ListDate {
    Byte Month;  // 1-12
    Int16 Year;
    Byte Day;  // 1-31; 0 = no date
};
static_assert(sizeof(ListDate) == 4);

// One game started on this computer; record number = the game's GameListIndex.
struct GameListRec {
    Array1<FixedText<25>, 10> FirstName;  // owner of studio i; blank for a computer studio
    Array1<FixedText<25>, 10> LastName;
    Array1<FixedText<25>, 10> MiddleName;
    Array1<FixedText<50>, 10> StudioName;
    ListDate StartDate;
    ListDate LastPlayedDate;
    ListDate EndDate;  // day 0 while the game has not ended
};
constexpr int kGameListRecLen = 1262;
static_assert(sizeof(GameListRec) == kGameListRecLen && alignof(GameListRec) == 1);
#define VELMORA_AT(field, offset) static_assert(offsetof(GameListRec, field) == (offset), #field)
VELMORA_AT(FirstName, 0);
VELMORA_AT(LastName, 250);
VELMORA_AT(MiddleName, 500);
VELMORA_AT(StudioName, 750);
VELMORA_AT(StartDate, 1250);
VELMORA_AT(StartDate.Year, 1251);
VELMORA_AT(StartDate.Day, 1253);
VELMORA_AT(LastPlayedDate, 1254);
VELMORA_AT(EndDate, 1258);
VELMORA_AT(EndDate.Day, 1261);
#undef VELMORA_AT

// Adds the current project to QVRg.dat when the current studio is human.
void AppendMovieListRec();
// -1 unless QVRg.dat holds exactly one record whose ProjectId is 0 (the empty start record).
void HasMovieListEntries(std::int16_t& result);
// Sets the last-played date of the running game's QVRpg.dat record to today, unless the
// game has ended.
void StampGameListStart();
// Reads places 1-10 of famehall.dat into FameHall and clears the scored fields of the
// working entry 0 (names, game settings, cash, bests, totals, points, nominations, statues).
void ReadFameHallFile();

}  // namespace velmora
