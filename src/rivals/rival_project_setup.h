// A computer studio turns a project it has just started into a film on its way to production:
// greenlight, cast, start date and pre-production, advertising budget, a distribution partner
// asked for on a large film, and a release date.
#pragma once

#include "base/field_arrays.h"
#include "base/money.h"
#include "core/project_record.h"

namespace velmora {

// The genre sets whose advertising differs from the common draws.
bool InAdvertisingSetA(int genre);
bool InAdvertisingSetB(int genre);
bool InAdvertisingSetC(int genre);
bool InAdvertisingSetD(int genre);

// Draws the five advertising amounts of a film of that genre and total cost: the common
// draws first, then the draws of each genre set the genre is in, in the order A, B, C, D.
Array1<Money, 5> DrawAdvertisingAmounts(int genre, Money totalCost);

// A distribution partner is sought only above this sum of total cost and contract total.
inline const Money kPartnerRequestFloor = Money(130000000);

enum class PartnerMarket { None, Domestic, Foreign };
// The market of a partner request from its second d100: 21-30, 41-50 and 71-80 foreign.
PartnerMarket PartnerMarketOfDraw(int d100);
// The asking price: half the sum at home, 0.8 of it abroad, in whole dollars.
Money PartnerAskingPrice(PartnerMarket market, Money sum);
// Opens a bid request on CurProject (slot of CurPlayer) when the sum is large enough and the
// draws say so; the market chosen, or None.
PartnerMarket OpenPartnerRequest(Money sum);

// The job bits of a deal holder on his film: 8 for the lead (24 when the lead's type code is
// above 9), 4 directing, 2 producing.
int DealHolderJobBits(const ProjectRec& project, int holder);

// Sets up CurProject for CurPlayer (see the header's first lines). The caller reads
// AIScratch.Success: 0 when the cast failed, and the project was then left unwritten.
void AIFinishSourceBuy();

}  // namespace velmora
