// The studio bungalows page (screen 12) and the pop-up of a talent's production deal.
#pragma once

namespace velmora {

// Builds and draws the bungalows page: the studio's dimmed office picture as backdrop (loaded
// only while FreewayUp is 0; a missing file leaves the panel without one), the six bungalows in
// two columns of three, and each resident's picture beside his bungalow (bungalows 4-6 at the
// heights of 1-3). CurTalentId is left as it was.
void DrawStudioBungalows();

// Finds the slot of the studio that holds CurTalent's deal and opens the deal pop-up (kind 87)
// with that studio in ScratchCyC and the slot in UserChoice (or the studio there, EventFlag
// -1, when no slot holds him); a talent without a deal studio gets a message. UserChoice is 0
// afterwards.
void ShowBungalowDeal();

}  // namespace velmora
