// The pop-up of a talent's production deal, found in the slots of his deal studio.
#pragma once

namespace velmora {

// Finds the slot of the studio that holds CurTalent's deal and opens the deal pop-up (kind 87)
// with that studio in ScratchCyC and the slot in UserChoice (or the studio there, EventFlag
// -1, when no slot holds him); a talent without a deal studio gets a message. UserChoice is 0
// afterwards.
void ShowBungalowDeal();

}  // namespace velmora
