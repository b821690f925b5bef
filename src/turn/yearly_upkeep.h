// The owner's yearly upkeep (aircraft, ships, the home's value, tax and staff) charged each
// March, and the monthly interest on the studio's bank loan.
#pragma once

#include "base/money.h"

namespace velmora {

constexpr int kUpkeepRiseEvery = 10;               // checks between rises of the upkeep amounts
inline const Money kUpkeepRise = Money(1000000);   // added to each of the ten amounts
inline const Money kHomeStaffCost = Money(50000);  // per member of the home's staff

// March, for the studio in CurPlayer (every studio, human or not). The game's rise counter
// (MaintenanceRiseCount) goes up by one; at 10 it returns to 0 and the five aircraft and five
// ship upkeep amounts each rise by $1,000,000, before this studio is charged. Each aircraft
// kind then costs owned x upkeep (stored as paid, ledger 40, posted also when 0), each ship
// kind likewise (ledger 41); agenda 149 and 150 show the totals above 0 (ScratchCyA). A studio
// with a home (location above 0) sees its value rise by 3-14 % (one draw; agenda 153 with the
// old value, the rise, the new value and the percentage in ScratchCyD, ScratchCyE, ScratchCyA
// and UserChoice, cleared afterwards), pays 10 % of the new value as property tax (stored,
// ledger 42) and $50,000 per member of staff (ledger 43); agenda 152 shows that total above 0.
// Guarded ("Maintenance Check").
void MaintenanceCheck();

// 1 % of CurPlayer's outstanding loan (double precision, rounded to money) in ScratchCyA,
// posted under ledger 38 (interest) and told by agenda 69. The loan itself is unchanged; the
// caller makes sure there is a loan.
void ChargeNegativeCash();

}  // namespace velmora
