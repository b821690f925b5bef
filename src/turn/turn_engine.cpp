// The turn engine's entry points.
#include "turn/turn_engine.h"

#include "assistant/assistant_help.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "finance/ledger.h"
#include "gfx/sprites.h"
#include "platform/clock.h"
#include "talent/work_schedule.h"
#include "turn/agenda.h"
#include "turn/turn_helpers.h"
#include "ui/screen_items.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

// The clock moves on by one month once every studio has had its turn.
void StepMonth() {
    GameRec& g = CurGame;
    g.GameMonth[1] += 1;
    g.GameMonth[2] += 1;
    SetMonthsOut();
    if (g.GameMonth[1] == 13) {
        g.GameMonth[1] = 1;
        g.GameYear += 1;
        g.YearsPlayed += 1;
    }
}

// The start of a person's turn: the studio's cash, the projects entry of the menu bar and
// its office.
void StartHumanTurn() {
    ShowPlayerCash();
    SetMenuBarEntry3Flag();
    BlitMenuBar();
    DrawOfficePicture();
}

}  // namespace

void EndGameTurn() try {
    ErrorGuard guard("End Game Turn");
    GameRec& g = CurGame;
    const int studios = g.NumStudios;
    // One round of the order and the month step: enough to reach any studio a person plays.
    for (int step = 0; step <= studios; ++step) {
        ErrCallLine = 1;
        g.TurnIndex += 1;
        DoEvents();
        if (g.TurnIndex > studios) {
            g.TurnIndex = 0;
            StepMonth();
            continue;
        }
        ErrCallLine = 2;
        CurPlayer = g.TurnIndex;
        ClearPlayerAgenda();
        if (g.HumanFlags[CurPlayer] == Flag::True) {
            ErrCallLine = 3;
            StartHumanTurn();
            return;
        }
    }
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
