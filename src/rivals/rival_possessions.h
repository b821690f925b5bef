// A computer studio's owner buys a house, an aircraft or a yacht.
#pragma once

#include <optional>
#include <string>

#include "base/money.h"
#include "core/game_records.h"

namespace velmora {

// Each is one purchase for the owner of CurPlayer, run by the studio's monthly turn once its
// gate has opened, and told in an agenda message (kinds 8, 7 and 9). Guarded ("AI Buy House",
// "AI Buy Plane", "AI Buy Yacht").
void AIBuyHouse();
void AIBuyPlane();
void AIBuyYacht();

// The house designer's draws, each from its die.
int RivalHouseServants(int d10);        // 1 + whole part of 10 x Rnd
long RivalHouseSquareFeet(int d300);    // Roll1To300
Money RivalHomeTheater(int d100);       // Roll1To100
int RivalHouseAcres(int d200);          // Roll1To200
// Fills HouseDesign with one design of the owner's own (draws: location, servants, square
// feet, theatre, acres, guest house) and prices it.
void DesignRivalHouse();
// The designs tried before the owner gives up on a house this month.
constexpr int kRivalHouseDesigns = 50;
// The months to wait after buying a house of this price.
int RivalHouseInterval(Money price);
// The agenda text of the house just bought (HouseDesign), for the owner of CurPlayer.
std::string RivalHousePurchaseText();

// What an owner's cash buys of aircraft or yachts: the kind, the months to wait after it and
// the page item that buys it.
struct RivalVehicleBand {
    int kind = 0;
    int interval = 0;
    int item = 0;
};
std::optional<RivalVehicleBand> RivalAircraftBand(Money personalCash);
std::optional<RivalVehicleBand> RivalYachtBand(Money personalCash);
// No aircraft (or yacht) is bought while the studio's loan is above $500,000,000, while the
// owner has more than 5 of any of kinds 1-4, or any of kind 5.
bool RivalVehicleVetoed(const PlayerRec& p, const Array1<Int16, 5>& owned);

}  // namespace velmora
