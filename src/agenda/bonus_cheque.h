// The year-end bonus cheque: the owner's yearly salary and bonus shown as a cheque with a
// statement stub, on panel mb(1) over the agenda screen until a mouse button is pressed on it.
#pragma once

#include "core/registers.h"  // kChequeOpen: UserChoice while the cheque is open

namespace velmora {

// Draws the cheque of studio CurPlayer from the current values and shows it. When the cheque
// picture cannot be loaded nothing is shown and nothing changes.
void ShowBonusCheque();

}  // namespace velmora
