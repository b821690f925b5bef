// A headless driver of the month: the game in play goes on for a number of month steps with
// every studio run by the program, the player's waits answered by script and the sounds off.
#pragma once

#include <string_view>

#include "core/game_records.h"
#include "core/registers.h"
#include "gfx/sound.h"
#include "turn/turn_engine.h"
#include "turn/turn_phases.h"
#include "turn/turn_steps.h"
#include "ui/player_wait.h"

namespace velmora::bench {

// What the driver answers in the player's place: the ceremony's last click, the first of
// the assistant's two actions.
inline void AnswerAsTheDriver(std::string_view wait) {
    constexpr int kCeremonyOver = 33;
    UserChoice = wait == "award ceremony" ? kCeremonyOver : 0;
}

// Plays `months` month steps from the turn of CurPlayer: every studio becomes computer-run and
// the end of that studio's turn plays on. Stops earlier when the game ends. The driver's stop
// is taken back afterwards, so the game's records say only what the game did. Returns the
// month steps played.
inline int PlayComputerMonths(int months) {
    if (months <= 0) return 0;
    for (int s = 1; s <= 10; ++s) CurGame.HumanFlags[s] = Flag::False;
    const int sound = SoundOn;
    SoundOn = 0;
    SetPlayerWaitScript(AnswerAsTheDriver);
    int played = 0;
    bool stoppedHere = false;
    // The game-length check is the month step's last phase: after it the month is whole.
    const PhaseBody lengthCheck = TurnPhases.CheckGameLengthWin;
    TurnPhases.CheckGameLengthWin = [&] {
        if (lengthCheck) lengthCheck();
        if (CurGame.GameOver == Flag::True) return;
        if (++played == months) {
            CurGame.GameOver = Flag::True;
            stoppedHere = true;
        }
    };
    EndGameTurn();
    TurnPhases.CheckGameLengthWin = lengthCheck;
    if (stoppedHere) {
        // The month stopped at the driver's end before the studio was put back.
        CurGame.GameOver = Flag::False;
        RestoreCurPlayer();
    }
    SetPlayerWaitScript(nullptr);
    SoundOn = sound;
    return played;
}

}  // namespace velmora::bench
