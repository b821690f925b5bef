// News writers for the owners' own events: the start of a game, homes, aircraft, ships,
// works of art and money moved into the studio.
#pragma once

#include "core/money.h"

namespace velmora {

// Type 69: the owner of CurPlayer moves the amount from his personal account into the studio.
void WriteNewsTransferToStudio(Money amount);
// The bank screen's name for the same item.
inline void WriteNewsBankLoan(Money amount) {
    WriteNewsTransferToStudio(amount);
}

}  // namespace velmora
