// Starting a new or saved game.
#include "setup/game_start.h"

namespace velmora {

void StartGame() {
    // The new-game and saved-game code grows here: checking the chosen databases, building
    // or loading the game and opening the agenda.
}

}  // namespace velmora
