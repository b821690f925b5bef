// The main window's date label: the month and year of the game clock.
#pragma once

namespace velmora {

// Writes the month of the game clock in capitals and its year into DateLabel ("JANUARY 2026").
void ShowDateLabel();

}  // namespace velmora
