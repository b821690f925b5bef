// Closing and reopening the kept-open files of a running game around a save that copies them.
#pragma once

namespace velmora {

// Closes the own-idea copies, GameSource.sdb, qvr_proj.dat and the game talent file,
// setting each file number and open flag to 0.
void CloseFilesToCopy();
// Reopens them after the copy: GameSource.sdb, the talent file, the project file and the
// working folder's own-idea copy of each human studio (PlayerSourceCount left as it is).
void OpenFilesToCopy();

// Back to the main menu: no slot being loaded, the working slot SG000, and every kept-open
// file of the game (player dictionary, writer names, sources, projects, talent) closed.
void ResetToNoGame();

}  // namespace velmora
