// The production deal screen (screen 105): the shown talent's panel, the search settings, the
// kinds, and the deal terms of the studio beside the talent's, over the studio's dimmed office
// and above the talent list.
#pragma once

namespace velmora {

// Builds every item of the deal screen from the current state and draws it, with the talent's
// picture, his agent's portrait and the list's headers. The studio's column is the offer
// (column 1), or the deal in force (column 3) while he has one; the offer always includes
// producing. While no talent is shown the terms rows take no clicks. ScratchCyC 6543219 (a row
// just picked) empties the answer text; ScratchCyC ends 0.
void DrawProductionDealScreen();

// True while the deal screen shows a talent of its list (the terms rows act on him).
bool DealTalentShown();

}  // namespace velmora
