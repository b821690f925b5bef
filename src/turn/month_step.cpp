// The turn engine's own phases of the month step: the award ceremony or its cancellation, the
// month and the year moving on, and the month's flags.
#include "agenda/agenda.h"
#include "core/award_files.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "events/award_ceremony.h"
#include "finance/ledger.h"
#include "platform/mouse_pointer.h"
#include "turn/turn_phases.h"
#include "turn/turn_steps.h"
#include "ui/player_wait.h"
#include "ui/screen_items.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {
constexpr int kCeremonyScreen = 112;
constexpr int kCeremonyCanceledNumber = 5423;  // printed by help record 286's number code
}  // namespace

void AwardCeremony() {
    GameRec& g = CurGame;
    g.MenuBarReady = 0;
    g.ScreenReady = 0;
    UserChoice = 0;
    CurScreen = kCeremonyScreen;
    std::int16_t year = g.YearsPlayed;
    ReadAwardDB(year);
    SetMousePointer(PointerShape::Arrow);
    if (TurnPhases.StartAwardCeremony) TurnPhases.StartAwardCeremony();
    // The ceremony's last click sets UserChoice to 33; a year without a ceremony to show has
    // set it to 10 already.
    WaitForPlayer({"award ceremony", [] { return UserChoice > 0; },
                   [] { return CurScreen == kCeremonyScreen; }, CeremonyWayOn});
    UserChoice = 0;
    g.MenuBarReady = Flag::True;
    g.ScreenReady = Flag::True;
    ClearSpeechLabels();
    SetMousePointer(PointerShape::Hourglass);
}

void AwardsCanceled() {
    UserChoice = kCeremonyCanceledNumber;
    SetAgendaItem(286);
    UserChoice = 0;
}

void AdvanceMonth() {
    MonthStepPlayer = CurPlayer;
    GameRec& g = CurGame;
    g.GameMonth[1] = ToInt16(g.GameMonth[1] + 1);
    g.GameMonth[2] = ToInt16(g.GameMonth[2] + 1);
}

void CloseYear() {
    GameRec& g = CurGame;
    g.GameMonth[1] = 1;
    g.GameYear = ToInt16(g.GameYear + 1);
    g.YearsPlayed = ToInt16(g.YearsPlayed + 1);
    g.YearReleaseCounts[2] = g.YearReleaseCounts[1];
    g.YearReleaseCounts[1] = 0;
    // A year the ledger cannot hold ends the game here, before any studio plays in it.
    EndGameAfterLastLedgerYear();
}

void ClearNominationsDone() {
    CurGame.AwardStepsDone = 0;
}

void ClearEventFlag() {
    EventFlag = 0;
}

void RestoreCurPlayer() {
    CurPlayer = MonthStepPlayer;
}

}  // namespace velmora
