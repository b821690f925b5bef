// Emptying the working folder when no game is loaded.
#pragma once

namespace velmora {

// Deletes every file of "\SavedGames\SG000" (the game's files, its state files and its
// own-idea copies, so nothing of one game is left for the next) and every "*.bmp" of
// "\PicDim" (the dimmed office pictures). Only plain files are deleted, by their native
// names; a link is left where it is and never followed. A working folder reached through a
// link is left alone, and the player is told so once.
void EmptyWorkingFolder();
void ResetWorkingFolderState();

}  // namespace velmora
