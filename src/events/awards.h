// The award record of the current game year and clearing it.
#pragma once

#include "core/award_files.h"

namespace velmora {

// The one award record in memory.
extern AwardRec CurAward;

// Clears CurAward: year 0, every nominee place empty (studio name "0"), no winners, no
// acceptance speech.
void ClearAwardRec();

// Returns CurAward to its start value (test support).
void ResetAwardsState();

}  // namespace velmora
