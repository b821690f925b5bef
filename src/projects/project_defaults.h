// The two starting states of a project record (the empty slot and the new project) and the
// small record operations several project rules share.
#pragma once

namespace velmora {

// Sets the new-project values in CurProject (revision stamp, a random factor 1-100, default
// title, storyline and cast, story codes and levels, marketing, production-sheet, release and
// credits defaults); does not write. An empty record is this followed by ClearProjectRecord;
// a new project is ClearProjectRecord followed by this.
void InitNewProjectRecord();
// Empties the project in CurProject (titles, names, links, identity, per-role snapshots and
// award flags); every other field keeps its value. Does not write.
void ClearProjectRecord();
// Re-creates CurProjectCopy zero-filled, with its title, storyline, source author, cast
// character names and short texts blank.
void ClearSavedProjectCopy();
// Sets n to the first free entry 1-60 of CurProject's payment list (HireCodes 0), or to 0
// when all 60 are in use.
void FindFreeProjectHireSlot(int& n);
// Clears CurProject's edits, re-edit, test screenings and release notice when its
// post-production ends; the new cut is due (EditMark -1). The original cut's running time
// and story ending and the booked release are kept.
void ClearProjectReleaseFields();
// Frees stage n (1-30) of the stage table: a blank name, its bytes and words 0 (so no project
// slot). Any other n changes nothing.
void ClearStageEntry(int n);

}  // namespace velmora
