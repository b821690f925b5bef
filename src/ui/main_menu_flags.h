// The main menu's shared flags: the options screens' view flags, the player whose options
// are shown, and the notices of databases and pictures the player has added.
#pragma once

#include <cstdint>

namespace velmora {

// -1 = the options screen shows all its rows; 0 = the short view (start-up sets 0).
extern std::int16_t GameOptionsShowAll;
extern std::int16_t PlayerOptionsShowAll;
extern std::int16_t AdvGameOptionsShowAll;
// The player whose options the options screens show (1-10).
extern std::int16_t OptPlayer;
// Set by the start-up database check (-1 true): more .sdb files in SourceDB than the 13
// masters, more .tdb files in TalentDB than 4, more files in PicOther than its 8 defaults.
extern std::int16_t ExtraSourceDBsFound;
extern std::int16_t ExtraTalentDBsFound;
extern std::int16_t ExtraOtherPicsFound;

// Returns the flags to their start values (test support).
void ResetMainMenuFlags();

}  // namespace velmora
