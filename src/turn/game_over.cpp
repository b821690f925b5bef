// The end of the game.
#include "turn/game_over.h"

#include "core/game_records.h"
#include "core/registers.h"
#include "events/trade_paper.h"

namespace velmora {

void DeclareGameOver() {
    CurGame.GameOver = Flag::True;
    CurGame.MenuBarReady = Flag::True;
    // The paper opens on the headlines, on the last item written.
    EventFlag = 0;
    OpenDailyFlixPaper();
}

}  // namespace velmora
