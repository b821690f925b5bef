// The turn engine's own phases of the month (the rows of turn_phases.h that it fills), each a
// procedure that can be run and tested alone.
#pragma once

#include "base/money.h"

namespace velmora {

// Closing the turn of the studio in CurPlayer.
void ResetWorkBank();    // WorkBankLoaded and WorkBankIndex := 0
void CapBreachCount();   // the studio's BreachCount above 100 becomes 100
void AutoSave();         // with AutoSave -1 and a slot name: CopyLiveFiles -1, SaveTheGame
void CopyHiredFlags();   // TalentFlags2 := the hired column of TalentStatus, ids 1-2400
void RecountProjects();  // the 30 slots read and written back: ProjectCount recounted, the
                         // list mark, the script-done mark and the list highlight cleared, the
                         // writer months (WriterHireMark) above 0 raised by one
void ClearAuditions();   // the studio's TalentsDiscovered := 0

// The start of the turn of the studio in CurPlayer.
void ClearNewsCount();  // the studio's NewsItemCount := 0
// Each of the nine waiting periods: elapsed + 1 (at most 100); periods 1-7 end (length and
// elapsed 0) once elapsed reaches the length, periods 8 and 9 once it passes it.
void AdvanceWaitingPeriods();
// March: the owner's salary (LoanStep, ledger 34) and agenda item 2; from the second year the
// bonus of BonusPercent of last year's total, domestic-partner and foreign-partner revenue,
// each rounded on its own (ledger 33 when above 0).
void PayOwner();
// The owner's bonus PayOwner posts for a studio (0 in the first year).
Money OwnerBonus(int studio);

// The month step.
void AwardCeremony();   // ceremony screen for year YearsPlayed, waiting for its end
void AwardsCanceled();  // agenda item 286 with UserChoice 5423 for CurPlayer
void AdvanceMonth();    // MonthStepPlayer := CurPlayer; the month and months played + 1
// Month 1, GameYear and YearsPlayed + 1, premiere counts shifted; the year past the ledger's
// last ends the game (EndGameAfterLastLedgerYear).
void CloseYear();
void ClearNominationsDone();
void ClearEventFlag();
void RestoreCurPlayer();  // CurPlayer := MonthStepPlayer

}  // namespace velmora
