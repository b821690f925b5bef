// The game list (\MstFiles\QVRpg.dat, one record per game started on this computer) and the
// identifiers of a new game and of a new project.
#pragma once

namespace velmora {

inline constexpr const char* kGameListPath = "\\MstFiles\\QVRpg.dat";

// Mode 1, a new game: appends it to the game list (the first game takes the empty file's
// placeholder record), keeps its record number in GameListIndex and draws GameId. Mode 2, a
// new project in CurProject: draws its ProjectId. Any other mode does nothing. An identifier
// that the game, a project of the open project file or a released movie of the movie list
// (\MstFiles\QVRg.dat) already carries is drawn again.
void RegisterGameOrProjectId(int mode);

}  // namespace velmora
