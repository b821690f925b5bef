// Returning to the state with no game: nothing loaded or running, the per-game files closed
// and the working folder emptied.
#pragma once

namespace velmora {

// ActivePanel 0; no game loading or running; slot "SG000"; auto-save off; the per-game files
// (own-idea copies, game source pool, project file, game talent file) closed; the live game
// files of "\SavedGames\SG000" and the dimmed office pictures of "\PicDim" deleted (links
// are never followed: a link is left where it is).
void ResetToNoGame();

}  // namespace velmora
