// Writing a missing master source database (\SourceDB\QVRsource<code>.sdb) and its title
// listing (\SourceDB\source<code>.txt).
#pragma once

#include <string>

namespace velmora {

// Writes the database of source kind 1-13 from the title and name master files and the
// source randomizer, with the listing beside it, showing the run in ProgForm. Another kind
// gets a message and nothing is written. The game's source switches are all on during the
// run and the player's switches are back afterwards. Errors pass to the caller.
void CreateSourceDatabase(int kind);
// The game dictionary text of the name of source kind 1-13.
int SourceKindNameText(int kind);
// The two-letter code of source kind 1-13: the first two characters of game text 895 + k.
std::string SourceKindCode(int kind);

}  // namespace velmora
