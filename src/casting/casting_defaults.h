// The casting list's own settings of the current player.
#pragma once

namespace velmora {

// Restores the casting list's flags of CurPlayer: entry 1 off, entries 2-10 on, entries 11
// and 12 the player's contract age range (plus, minus), entries 13-18 off.
void ResetCastingDefaults();

}  // namespace velmora
