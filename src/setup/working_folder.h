// Emptying the working folder when no game is loaded.
#pragma once

namespace velmora {

// Deletes the live game files of "\SavedGames\SG000" and the dimmed office pictures
// ("*.bmp") of "\PicDim". Only plain files are deleted; a link is left where it is.
void EmptyWorkingFolder();

}  // namespace velmora
