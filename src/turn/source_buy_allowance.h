// The studios' allowance of story-source purchases.
#pragma once

namespace velmora {

// Gives every studio, human and computer-run alike, an allowance of source purchases
// (Players[s].SourceBuysLeft) of Difficulty x StudioAIMode; a StudioAIMode below 1 is first
// raised to 1 and stays so.
void SetAISourceBuy();

}  // namespace velmora
