// The start of a person's turn.
#include "turn/human_turn_start.h"

#include "core/game_records.h"
#include "core/hooks.h"
#include "finance/ledger.h"
#include "gfx/sprites.h"
#include "platform/clock.h"
#include "turn/agenda.h"
#include "turn/turn_helpers.h"
#include "ui/screen_modes.h"
#include "ui/window_chrome.h"

namespace velmora {

void StartHumanTurn() {
    CurGame.MonthProjectCount = 0;
    DoEvents();
    ShowPlayerCash();
    SetMenuBarEntry3Flag();
    BlitMenuBar();
    if (AgendaCount > 0 && Hooks.OpenAgendaScreen)
        Hooks.OpenAgendaScreen();
    else
        DrawOfficePicture();
}

}  // namespace velmora
