// Offering to write the master databases the start-up check found missing: one question for
// all of a kind of database when none was found, otherwise one per missing database; a No
// ends the program.
#pragma once

#include <array>

namespace velmora {

// Element k (1-13) is true for a source kind whose master database was found. Asks and
// writes the missing ones, marking each found; a declined question ends the program.
// Returns true when a database was written (the progress window was used).
bool OfferMissingSourceDatabases(std::array<bool, 14>& found);
// Element k (1-4) is true for a talent kind with a database. Asks and writes the missing
// ones alike.
bool OfferMissingTalentDatabases(std::array<bool, 5>& found);

}  // namespace velmora
