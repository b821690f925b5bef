// Writing a missing master talent database (\TalentDB\QVR_Actor.tdb and its three
// siblings): 600 invented talent of one kind.
#pragma once

#include <string>

namespace velmora {

// Writes the database of talent kind 1-4 (actors, actresses, producers, directors) from the
// name master file and the random talent generator, showing the run in ProgForm. Another
// kind gets a message and nothing is written. The game's talent switches are all on during
// the run and the player's switches are back afterwards. Errors pass to the caller.
void CreateTalentDatabases(int kind);
// The file name of the generated database of talent kind 1-4 ("QVR_Actor.tdb" ...), "" for
// another kind.
std::string TalentDatabaseName(int kind);
// The gender of a generated producer or director: 1 (male) seven times in ten, else 2.
int RollGenderCode();

}  // namespace velmora
