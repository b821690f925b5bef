// The studio bungalows page (screen 12): the studio's six bungalows over its dimmed office,
// each resident's picture beside his bungalow; and the pop-up of a talent's production deal.
#pragma once

namespace velmora {

// Builds and draws the bungalows page; CurTalentId is left as it was.
void DrawStudioBungalows();

// Finds the slot of the studio that holds CurTalent's deal and opens the deal pop-up (kind 87)
// with that studio in ScratchCyC and the slot in UserChoice (or the studio there, EventFlag
// -1, when no slot holds him); a talent without a deal studio gets a message. UserChoice is 0
// afterwards.
void ShowBungalowDeal();

}  // namespace velmora
