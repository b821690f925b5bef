// News writers for the owners' own events: the start of a game, homes, aircraft, ships,
// works of art and money moved into the studio. Each composes one item about CurPlayer
// (the game start one per human studio) and appends it.
#pragma once

#include "base/money.h"

namespace velmora {

// Type 1, for every human studio 1 to NumStudios: its owner takes the helm of his studio.
// CurPlayer is the studio while its item is written and is given back afterwards.
void WriteNewsGameStart();
// Type 10: the owner's current home is sold for the price.
void WriteNewsHomeSold(Money price);
// Type 11: the owner buys a home of the kind (0-6) for the price. Any other kind is first
// made 3, in the caller's variable too.
void WriteNewsHomeBought(Money price, int& homeKind);
// Type 12 when bought is -1, else type 13: an aircraft of the kind (1-5) changes hands.
void WriteNewsAircraftDeal(Money price, int bought, int kind);
// Type 16 when bought is -1, else type 17: a ship of the kind (1-5) changes hands.
void WriteNewsShipDeal(Money price, int bought, int kind);
// Type 14: work of art ScratchInt (1-100) of the gallery is sold for the price.
void WriteNewsArtSold(Money price);
// Type 15: work of art ScratchInt (1-100) of the gallery is bought for the price.
void WriteNewsArtBought(Money price);
// Type 69: the owner moves the amount from his personal account into the studio.
void WriteNewsTransferToStudio(Money amount);
// The bank screen's name for the same item.
inline void WriteNewsBankLoan(Money amount) {
    WriteNewsTransferToStudio(amount);
}

}  // namespace velmora
