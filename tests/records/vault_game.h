// Test support for the film vault's tests: the game its screens are drawn in.
#pragma once

#include "core/game_records.h"
#include "core/project_file.h"

namespace velmora::test {

// Player 1 of `studios` studios in June of the third game year (2026, the first 2024), in the
// default office, with `projects` project slots in use.
inline void SetUpVaultYears(int studios, int projects) {
    CurPlayer = 1;
    CurGame.NumStudios = static_cast<Byte>(studios);
    CurGame.FirstYears[0] = 2024;
    CurGame.YearsPlayed = 2;
    CurGame.GameYear = 2026;
    CurGame.GameMonth[1] = 6;
    Players[1].OfficePicture = "office01.jpg";
    Players[1].SlotsInUse = static_cast<std::int16_t>(projects);
}

}  // namespace velmora::test
