// Rewrite detection: once a project has a screenplay, a change of its story or roles on the
// development sheet calls for a rewrite (status 10) until the change is undone or a rewrite is
// commissioned; and the revert to the copy taken when the project was picked.
#pragma once

namespace velmora {

// Compares CurProject with CurProjectCopy element by element (the story codes 1-10, the
// ratings 11-19, ten elements per cast role from 20, the minor roles and story detail
// 120-122, the film class 124), filling the change flags (AttrChangeA) and the changed
// values (AttrDraft3). A marked change sets status 10 (the record written, DevSheetChanged set, the
// list rebuilt) unless the project is in status 10 or 20; a project in status 10 whose changes were
// all undone is reverted. A writer at work (status 20) is never interrupted.
void DetectProjectChanges();
// Puts the copy back over CurProject (keeping its slot), recomputes the status from scratch,
// writes the record, takes a new copy, rebuilds the project list and redraws the sheet.
void RevertProjectChanges();

}  // namespace velmora
