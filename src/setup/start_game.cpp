// The game start's entry point (the new-game and loading roads come later).
#include "setup/start_game.h"

namespace velmora {

void StartGame() {}

}  // namespace velmora
