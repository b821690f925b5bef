// The owner's possessions: the price of a designed house, buying it, and buying or selling
// aircraft and ships. The wealth-map pages call these for a person; the computer studios'
// turn calls them for their owners. All act for CurPlayer.
#pragma once

#include <cstdint>

#include "base/fields.h"
#include "base/money.h"
#include "core/game_records.h"

namespace velmora {

// The limit of every count of crafts of one kind (16-bit): no purchase beyond it.
constexpr int kMaxCraftsOfKind = 32767;

// What tells the aircraft apart from the ships: the owner's holdings, the game's price and
// maintenance tables, the ledger categories and the trade-paper writer.
struct CraftFamily {
    Array1<Int16, 5> PlayerRec::*count;
    Array1<Money, 5> PlayerRec::*costTotal;         // the summed prices of the crafts owned
    Array1<Money, 5> PlayerRec::*maintenanceTotal;  // their yearly maintenance
    Array1<Money, 5> GameRec::*prices;
    Array1<Money, 5> GameRec::*rates;  // yearly maintenance per craft
    std::int16_t saleCategory;
    std::int16_t purchaseCategory;
    void (*writeNews)(Money price, int bought, int kind);
};
const CraftFamily& AircraftFamily();
const CraftFamily& ShipFamily();

// The kind (1-5) and direction of a page item: 5, 10, 15, 20, 25 sell one craft of kind
// 1-5, 35, 40, 45, 50, 55 buy one; any other item acts on nothing (kind 0).
struct CraftAction {
    int kind = 0;
    bool buys = false;
};
CraftAction CraftActionOfItem(int item);

// One craft of `kind` bought (buys) or sold for CurPlayer: the count moves by one, the cost
// total by the price; the maintenance total becomes count x the current rate; the price is
// posted and the trade-paper item written. A sale with nothing of the kind, or a purchase at
// kMaxCraftsOfKind, changes nothing. Returns whether the deal was made.
bool TradeCraft(const CraftFamily& family, int kind, bool buys);

// The click handlers of the aircraft and ship pages (CurItem is the item): the deal of the
// item, then a person's page is drawn again; for a computer studio nothing is drawn.
void BuyOrSellAircraft();
void BuyOrSellShip();

// A number of rooms or cars rounded to a whole number, halves to the even neighbour.
int RoundedLimit(double value);
// The room maximum (square feet / 1,000) and the garage maximum (square feet / 2,000).
int RoomLimit(long squareFeet);
int GarageLimit(long squareFeet);

// Applies the room and garage limits to HouseDesign and computes its costs and price.
void HousePrice();

// Sells CurPlayer's home at its market value when it has one, stores HouseDesign as the
// owner's home and pays its price; for a person the sale is told and a negative personal
// cash brings help 151, then the house page is drawn again. Guarded ("House Buy").
void BuyHouse();

}  // namespace velmora
