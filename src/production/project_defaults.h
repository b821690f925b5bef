// The two starting states of a project record: the empty slot and the new project.
#pragma once

namespace velmora {

// Sets the new-project values in CurProject (revision stamp, a random factor 1-100, default
// title, storyline and cast, story codes and levels, production-sheet and credits defaults);
// does not write.
void InitNewProjectRecord();
// Empties the project in CurProject (titles, names, links, identity, per-role snapshots and
// award flags); every other field keeps its value. Does not write.
void ClearProjectRecord();

}  // namespace velmora
