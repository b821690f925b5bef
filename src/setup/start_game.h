// Starting the game chosen or set up: a saved slot loaded or a new game built.
#pragma once

namespace velmora {

// Loads the slot of CurGame.LoadingGame, or builds a new game when it is 0, opens the game's
// files and shows the welcome screen. Not built yet: it returns at once.
void StartGame();

}  // namespace velmora
