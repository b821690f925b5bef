// The hall of fame: the ten best finished games of this computer (famehall.dat) and the
// working entry 0 of the running game.
#pragma once

#include <cstddef>

#include "base/fields.h"
#include "base/money.h"

namespace velmora {

// One place of the hall of fame (331 bytes on disk).
struct FameHallRec {
    FixedText<30> SpareText;
    FixedText<50> PlayerName;  // blank = an empty place
    FixedText<50> StudioName;
    Byte GameDifficulty;
    Int16 GameLengthCode;
    Int16 GoalWinFlag;
    Money GameId;
    Money StudioFinalCash;
    Money StartingCash;
    Money PersonalCash;
    Money StartingPersonalCash;
    Int16 FilmsReleased;
    Money RevenuePerFilm;
    Money BestDomestic;
    Money BestForeign;
    Money BestWorldwide;
    Money TotalRevenue;
    Money TotalExpenses;
    Money StudioNet;
    Money TotalAssetValue;
    Money PersonalNetWorth;
    Int16 StandingPoints;
    Array1<Int16, 8> Nominations;  // per award category
    Array1<Int16, 8> Statues;
    Money FameTotal;
    Int16 ArtCount;
    Money ArtValue;
    Int16 AircraftCount;
    Money AircraftValue;
    Int16 ShipCount;
    Money ShipValue;
    Money HouseValue;
    Int16 SpareWord;
};
constexpr int kFameHallRecLen = 331;
static_assert(sizeof(FameHallRec) == kFameHallRecLen && alignof(FameHallRec) == 1);
#define VELMORA_AT(field, offset) static_assert(offsetof(FameHallRec, field) == (offset), #field)
VELMORA_AT(PlayerName, 30);
VELMORA_AT(StudioName, 80);
VELMORA_AT(GameDifficulty, 130);
VELMORA_AT(GameLengthCode, 131);
VELMORA_AT(GoalWinFlag, 133);
VELMORA_AT(GameId, 135);
VELMORA_AT(StudioFinalCash, 143);
VELMORA_AT(StartingCash, 151);
VELMORA_AT(PersonalCash, 159);
VELMORA_AT(StartingPersonalCash, 167);
VELMORA_AT(FilmsReleased, 175);
VELMORA_AT(RevenuePerFilm, 177);
VELMORA_AT(BestDomestic, 185);
VELMORA_AT(BestForeign, 193);
VELMORA_AT(BestWorldwide, 201);
VELMORA_AT(TotalRevenue, 209);
VELMORA_AT(TotalExpenses, 217);
VELMORA_AT(StudioNet, 225);
VELMORA_AT(TotalAssetValue, 233);
VELMORA_AT(PersonalNetWorth, 241);
VELMORA_AT(StandingPoints, 249);
VELMORA_AT(Nominations, 251);
VELMORA_AT(Statues, 267);
VELMORA_AT(FameTotal, 283);
VELMORA_AT(ArtCount, 291);
VELMORA_AT(ArtValue, 293);
VELMORA_AT(AircraftCount, 301);
VELMORA_AT(AircraftValue, 303);
VELMORA_AT(ShipCount, 311);
VELMORA_AT(ShipValue, 313);
VELMORA_AT(HouseValue, 321);
VELMORA_AT(SpareWord, 329);
#undef VELMORA_AT

// Places 1-10 as read from famehall.dat; entry 0 is the working entry of the running game.
extern ArrayRange<FameHallRec, 0, 10> FameHall;

// Returns the hall-of-fame table to its start state.
void ResetFameHallState();

}  // namespace velmora
