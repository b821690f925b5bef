// Starting the game chosen on the main menu: a new game built from the options, or the saved
// game the player opened.
#pragma once

namespace velmora {

// Builds the new game from the options (or loads the opened saved game) and shows its first
// screen.
void StartGame();

}  // namespace velmora
