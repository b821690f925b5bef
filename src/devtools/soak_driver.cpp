// The headless month driver and the soak loop.
#include "devtools/soak_driver.h"

#include "core/award_files.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "gfx/sound.h"
#include "platform/message_box.h"
#include "setup/source_db_generator.h"
#include "setup/talent_db_generator.h"
#include "turn/award_considerations.h"
#include "turn/turn_engine.h"
#include "turn/turn_phases.h"
#include "turn/turn_steps.h"
#include "ui/player_wait.h"

namespace velmora {

// Runs the game with no person at the keyboard. RunSoak advances one month at a time through
// PlayComputerMonths, which wraps the month step's last phase to count months and raises
// CurGame.GameOver to halt EndGameTurn. The wrapped hooks, the message responder and the sound
// setting are put back before the functions return. The month driving works on the global game
// record, so a game must already be under way.
void WriteMasterDatabases() {
    for (int k = 1; k <= 13; ++k) CreateSourceDatabase(k);
    for (int k = 1; k <= 4; ++k) CreateTalentDatabases(k);
}

void AnswerAsTheDriver(std::string_view wait) {
    constexpr int kCeremonyOver = 33;
    UserChoice = wait == "award ceremony" ? kCeremonyOver : 0;
}

int PlayComputerMonths(int months) {
    if (months <= 0) return 0;
    // The flags stay off after the call: no studio is handed back to a person.
    for (int s = 1; s <= 10; ++s) CurGame.HumanFlags[s] = Flag::False;
    const int sound = SoundOn;
    SoundOn = 0;
    SetPlayerWaitScript(AnswerAsTheDriver);
    int played = 0;
    bool stoppedHere = false;
    // The game-length check is the month step's last phase: after it the month is whole.
    const PhaseBody lengthCheck = TurnPhases.CheckGameLengthWin;
    // The original check runs first, so a month in which the game really ends is not counted. With
    // months = 3, the third whole month raises GameOver, and stoppedHere marks that end as the
    // driver's own, to be undone below; a real end keeps its flag.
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

void HoldAwardYearSteps() {
    GameRec& g = CurGame;
    if (g.YearsPlayed < 1) return;
    if (g.GameMonth[1] == 1 && !AwardCon[1].Gathered.isSet() &&
        TurnPhases.GetAwardsForConsiderations)
        TurnPhases.GetAwardsForConsiderations();
    // RunSoak can call this before every month, so AwardStepsDone keeps the February step from
    // running twice.
    if (g.GameMonth[1] == 2 && g.YearReleaseCounts[2] > 0 && !g.AwardStepsDone.isSet()) {
        ClearAwardRec();
        if (TurnPhases.TransferConToNom) TurnPhases.TransferConToNom();
        g.AwardStepsDone = true;
    }
}

SoakReport RunSoak(const SoakOptions& options, const std::function<void()>& beforeMonth,
                   const std::function<std::string()>& afterMonth) {
    SoakReport report;
    // Nothing may ask the player: the first message box ends the run with its text.
    std::string message;
    const MessageResponder previousResponder = CurrentMessageResponder();
    // Each box is answered Cancel and the month plays on; the first text is kept and the loop
    // reads it after the month.
    SetMessageResponder([&message](const MessageRequest& m) {
        if (message.empty()) message = m.text;
        return static_cast<int>(AnsCancel);
    });
    const ScreenAction previousPaper = Hooks.OpenDailyFlixPaper;
    Hooks.OpenDailyFlixPaper = [&report] { ++report.paperOpened; };

    while (report.monthsPlayed < options.months) {
        if (options.holdAwardYear) HoldAwardYearSteps();
        if (beforeMonth) beforeMonth();
        const int played = PlayComputerMonths(1);
        report.monthsPlayed += played;
        if (!message.empty()) {
            report.failure = "a message box asked: \"" + message + "\"";
            break;
        }
        // Zero months played means the game ended inside the step; afterMonth is then not called.
        if (played == 0 || CurGame.GameOver == Flag::True) {
            report.gameOver = true;
            break;
        }
        if (afterMonth) {
            report.failure = afterMonth();
            if (!report.failure.empty()) break;
        }
    }
    if (!report.failure.empty() && options.seed != 0)
        report.failure += " (seed " + std::to_string(options.seed) + ")";

    Hooks.OpenDailyFlixPaper = previousPaper;
    SetMessageResponder(previousResponder);
    return report;
}

}  // namespace velmora
