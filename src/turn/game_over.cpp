// The end of the game.
#include "turn/game_over.h"

#include "core/game_records.h"

namespace velmora {

void DeclareGameOver() {
    CurGame.GameOver = Flag::True;
    CurGame.MenuBarReady = Flag::True;
}

}  // namespace velmora
