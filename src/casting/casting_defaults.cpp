// The casting list's settings.
#include "casting/casting_defaults.h"

#include "core/game_records.h"

namespace velmora {

// Resets the current player's cast list settings in place, so the next fill uses them; elements 19
// and 20 keep their values.
void ResetCastingDefaults() {
    PlayerRec& p = Players[CurPlayer];
    auto& flags = p.TalentLists[1].ListC;
    flags[1] = 0;
    for (int i = 2; i <= 10; ++i) flags[i] = 1;
    flags[11] = p.ContractAgePlus.value;
    flags[12] = p.ContractAgeMinus.value;
    for (int i = 13; i <= 18; ++i) flags[i] = 0;
}

}  // namespace velmora
