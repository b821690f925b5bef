// The main menu's shared flags.
#include "ui/main_menu_flags.h"

namespace velmora {

// Holds the flags' start values, which ResetMainMenuFlags assigns again, so a changed start value
// must be changed in both places.
std::int16_t GameOptionsShowAll = 0;
std::int16_t PlayerOptionsShowAll = 0;
std::int16_t AdvGameOptionsShowAll = 0;
std::int16_t OptPlayer = 1;
std::int16_t ExtraSourceDBsFound = 0;
std::int16_t ExtraTalentDBsFound = 0;
std::int16_t ExtraOtherPicsFound = 0;

void ResetMainMenuFlags() {
    GameOptionsShowAll = PlayerOptionsShowAll = AdvGameOptionsShowAll = 0;
    // Players count from 1, so this one cannot be zeroed.
    OptPlayer = 1;
    ExtraSourceDBsFound = ExtraTalentDBsFound = ExtraOtherPicsFound = 0;
}

}  // namespace velmora
