// The first cut of a finished film.
#pragma once

namespace velmora {

// At the end of post-production, with the first cut still pending (EditMark -1), makes cut 0
// of the film in CurProject: the planned running time moves by up to 11 minutes either way
// (at most 400), the film rating follows from the first content level that is set (language,
// violence, love scenes) and from nudity, and the story, effects, content and nudity values
// are copied into cut 0. The record is written into its slot. A film whose first cut is made
// already is only written (its re-edits belong to the test-screen page).
void MakeFirstCut();

}  // namespace velmora
