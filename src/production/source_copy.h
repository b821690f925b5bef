// Copying a project's story back into the current source record.
#pragma once

namespace velmora {

// Replaces CurSource with an empty record (numbers 0, texts all character code 0), sets its
// two flags at offsets 19 and 25 to -1, and copies the story of CurProject into it: storyline,
// title, story codes and levels, audiences, the thirteen tables and names (first 20
// characters) of cast roles 1-10 and their in-use flags, the rights and story bytes, the
// kind, the current owner's name as author, and the story ending of the unedited version.
void CopyProjectToSource();

}  // namespace velmora
