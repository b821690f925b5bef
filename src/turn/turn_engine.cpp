// The turn engine's entry points: the end of a turn walking the studio order, and the guard.
#include "turn/turn_engine.h"

#include "assistant/assistant_help.h"
#include "assistant/assistant_window.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "platform/clock.h"
#include "turn/game_over.h"
#include "turn/turn_phases.h"
#include "ui/screen_items.h"

namespace velmora {

void EndGameTurn() try {
    ErrorGuard guard("End Game Turn");
    GameRec& g = CurGame;
    GameChangedSinceSave = true;
    // The assistant's page left up belongs to the turn that ends: the studios' turns and the
    // next person's must not find it (nor let its picture list hire for another studio).
    HideAssistantWindow();
    if (!RunTurnPhases(EndingTurnPhases())) {
        if (DrawFailed == -1) CloseCutShort = {CurPlayer, g.GameMonth[2]};
        ShowFinishedGame();
        return;
    }
    CloseCutShort = {};
    for (;;) {
        g.TurnIndex = ToByte(g.TurnIndex + 1);
        DoEvents();
        if (g.TurnIndex > g.NumStudios) {
            g.TurnIndex = 0;
            RunTurnPhases(MonthStepPhases());
            if (g.GameOver == Flag::True) break;
            continue;
        }
        CurPlayer = g.TurnIndex;
        if (!RunTurnPhases(StudioTurnPhases())) break;
    }
    ShowFinishedGame();
} catch (...) {
    GuardedProcedureFailed();
}

void GuardMenuAction(std::int16_t& cancel) {
    constexpr int kRewriteRequired = 10;
    if (CurScreen == 3 && CurProject.Status == kRewriteRequired) {
        ShowAsstHelp(3);
        cancel = -1;
    }
}

}  // namespace velmora
