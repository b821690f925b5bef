// The award history screen (screen 16): one game year's award winners, one studio's
// nominations and statues of that year and of the whole game, and the statues beside the
// winners.
#pragma once

#include <cstdint>

namespace velmora {

// The screen's state, kept for the whole run (opening the screen keeps it).
extern std::int16_t AwardHistYear;      // the calendar year shown; 0 before any
extern std::int16_t AwardHistStudio;    // the studio whose counts are shown (1-10)
extern std::int16_t AwardHistStatYear;  // the game year of the shown counts; below 1 none
extern std::int16_t AwardHistRecNo;     // the award record last read; below 1 none

// Opens the screen on the latest year whose ceremony has been held (from March; the year
// before until then), for the first studio played by a person.
void OpenAwardHistory();
// Draws the screen; a year number in UserChoice (1-101) is shown first, 0 keeps the year.
// The latest year is shown without winners or totals until its ceremony in March.
void DrawAwardHistory();
// The year row opens the year chooser; a studio row shows that studio's counts.
void AwardHistoryClick();
// The twelve statues beside the winners, on mb(0).
void DrawAwardIconGrid();

// Returns the screen's state to its start values.
void ResetAwardHistoryState();

}  // namespace velmora
