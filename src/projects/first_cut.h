// The first cut of a finished film and its re-edits.
#pragma once

namespace velmora {

// With the first cut still pending (EditMark -1, at the end of post-production), makes cut 0
// of the film in CurProject: the planned running time moves by up to 11 minutes either way
// (at most 400), the film rating follows from the first content level that is set (language,
// violence, love scenes) and from nudity, the story, effects, content and nudity values are
// copied into cut 0 and the cut is test-screened. Otherwise makes the re-edit the test-screen
// page authorized: the next cut is built from the release version and the page's marks and
// becomes the release version; the 1st, 3rd, 5th and 7th edit hold the release back one more
// month (until EditValueA/EditValueB) and give up the booked release date. Writes the record.
void MakeFirstCut();

// Builds cut n (1-8) from the release version and the rows the page marked (running time,
// the seven kinds of editing, rating, ending), then test-screens it. A marked story ending
// holds the release one more month.
void BuildEditedCut(int n);

}  // namespace velmora
