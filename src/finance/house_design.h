// The house designer's record: the house being designed on the real-estate page, shared by
// every studio of a game and kept with a saved game as House.dat.
#pragma once

#include <cstddef>

#include "base/fields.h"
#include "base/money.h"

namespace velmora {

// The design, memory and disk byte for byte (House.dat, one record).
struct HouseDesignRec {
    Int16 Location;         // 0: location grade 1-6
    Int16 IndoorServants;   // 2: 0-100
    Int16 OutdoorStaff;     // 4: 0-100
    Int16 Decor;            // 6: decor grade 1-3
    Int32 SquareFeet;       // 8: 2,000-100,000
    Int16 Bedrooms;         // 12
    Int16 Bathrooms;        // 14
    Int16 Closets;          // 16
    Int16 GameRooms;        // 18
    Money HomeTheater;      // 20
    Int16 Garage;           // 28: cars
    Int16 Acres;            // 30: 1-100
    Int16 Pool;             // 32: 0 or 1
    Int16 TennisCourt;      // 34: 0 or 1
    Int16 GuestHouse;       // 36: 0 or 1
    Int16 GuestPool;        // 38: 0 or 1
    Money Reserved40;       // 40: always 0
    Money Reserved48;       // 48: always 0
    Money PurchasePrice;    // 56: the computed price
    Money StaffCost;        // 64
    Money TennisCourtCost;  // 72
    Money PoolCost;         // 80
    Money GuestHouseCost;   // 88
    Money GuestPoolCost;    // 96
    Money HouseCost;        // 104
    Money LandCost;         // 112
    Money LocationDecorFactor;  // 120: Location x Decor
};
constexpr int kHouseDesignRecLen = 128;
static_assert(sizeof(HouseDesignRec) == kHouseDesignRecLen && alignof(HouseDesignRec) == 1);
#define VELMORA_AT(field, offset) static_assert(offsetof(HouseDesignRec, field) == (offset), #field)
VELMORA_AT(Location, 0);
VELMORA_AT(IndoorServants, 2);
VELMORA_AT(OutdoorStaff, 4);
VELMORA_AT(Decor, 6);
VELMORA_AT(SquareFeet, 8);
VELMORA_AT(Bedrooms, 12);
VELMORA_AT(Bathrooms, 14);
VELMORA_AT(Closets, 16);
VELMORA_AT(GameRooms, 18);
VELMORA_AT(HomeTheater, 20);
VELMORA_AT(Garage, 28);
VELMORA_AT(Acres, 30);
VELMORA_AT(Pool, 32);
VELMORA_AT(TennisCourt, 34);
VELMORA_AT(GuestHouse, 36);
VELMORA_AT(GuestPool, 38);
VELMORA_AT(Reserved40, 40);
VELMORA_AT(Reserved48, 48);
VELMORA_AT(PurchasePrice, 56);
VELMORA_AT(StaffCost, 64);
VELMORA_AT(TennisCourtCost, 72);
VELMORA_AT(PoolCost, 80);
VELMORA_AT(GuestHouseCost, 88);
VELMORA_AT(GuestPoolCost, 96);
VELMORA_AT(HouseCost, 104);
VELMORA_AT(LandCost, 112);
VELMORA_AT(LocationDecorFactor, 120);
#undef VELMORA_AT

// The design of the running game.
extern HouseDesignRec HouseDesign;

// Clears the design (test support and the start of the program).
void ResetHouseDesignState();

}  // namespace velmora
