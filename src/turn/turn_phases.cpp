// The month's phase tables, the slots' defaults and the runner.
#include "turn/turn_phases.h"

#include <array>

#include "agenda/agenda.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "events/award_ceremony.h"
#include "events/award_nominations.h"
#include "platform/clock.h"
#include "release/premiere.h"
#include "rivals/rival_turn.h"
#include "schedules/work_schedule.h"
#include "setup/saved_games.h"
#include "sources/agent_package.h"
#include "sources/source_pool.h"
#include "turn/award_considerations.h"
#include "turn/bid_check.h"
#include "turn/calendar_shift.h"
#include "turn/debt_stages.h"
#include "turn/human_turn_start.h"
#include "turn/monthly_expense.h"
#include "turn/new_talent.h"
#include "turn/pitch_meeting.h"
#include "turn/production_deals.h"
#include "turn/production_status.h"
#include "turn/release_countdown.h"
#include "turn/source_buy_allowance.h"
#include "turn/talent_deaths.h"
#include "turn/talent_retirements.h"
#include "turn/turn_helpers.h"
#include "turn/turn_steps.h"
#include "turn/writing_status.h"
#include "turn/year_end.h"
#include "turn/yearly_upkeep.h"
#include "ui/screen_items.h"

namespace velmora {

// Plays the month from three ordered tables: closing a turn, beginning a studio's turn and the
// month step. RunTurnPhases walks one table, asks Holds whether a row applies, calls the slot the
// row points to in TurnPhases, and asks Stops whether to end there. The tables fix order and
// conditions while the slots hold the procedures, so a slot can be replaced without touching a
// table. Conditions read the live game state, so moving a row can change which rows run.
TurnPhaseSet TurnPhases = DefaultTurnPhases();
std::function<void(std::string_view name)> TurnPhaseRecorder;
CutShortClose CloseCutShort;
int MonthStepPlayer = 0;

// Services such as SaveTheGame and StartPremiere need their slots filled too, though no table has
// a row for them: they are called from inside other phases.
TurnPhaseSet DefaultTurnPhases() {
    TurnPhaseSet p;
    // The turn engine's own phases.
    p.ResetWorkBank = ResetWorkBank;
    p.CapBreachCount = CapBreachCount;
    p.AutoSave = AutoSave;
    p.SaveTheGame = [] { SaveTheGame(); };
    p.CopyHiredFlags = CopyHiredFlags;
    p.CheckForRelease = CheckForRelease;
    p.RecountProjects = RecountProjects;
    p.ClearAuditions = ClearAuditions;
    p.ClearNewsCount = ClearNewsCount;
    p.AdvanceWaitingPeriods = AdvanceWaitingPeriods;
    p.ClearPlayerAgenda = ClearPlayerAgenda;
    p.PayOwner = PayOwner;
    p.AwardCeremony = AwardCeremony;
    p.AwardsCanceled = AwardsCanceled;
    p.UpdateMstSrcAddCur = UpdateMstSrcAddCur;
    p.AdvanceMonth = AdvanceMonth;
    p.SetMonthsOut = SetMonthsOut;
    p.AdvanceWorkArrays = AdvanceWorkArrays;
    p.CloseYear = CloseYear;
    p.ClearNominationsDone = ClearNominationsDone;
    p.UpdateCalendar = UpdateCalendar;
    p.ClearEventFlag = ClearEventFlag;
    p.RestoreCurPlayer = RestoreCurPlayer;

    // Owned phases, one line each: the owner's procedure. A slot left out does nothing.
    p.CheckProductionDeals = CheckProductionDeals;
    p.SetAISourceBuy = SetAISourceBuy;
    p.MaintenanceCheck = MaintenanceCheck;
    p.RenewSourcePool = RenewSourcePool;
    p.StartHumanTurn = StartHumanTurn;
    p.CheckWritingStatus = CheckWritingStatus;
    p.CheckProductionStatus = CheckProductionStatus;
    p.StartPremiere = StartPremiere;
    p.StartAwardCeremony = StartAwardCeremony;
    p.GetAwardsForConsiderations = GetAwardsForConsiderations;
    p.TransferConToNom = TransferConToNom;
    p.TalentRetiringCheck = TalentRetiringCheck;
    p.CheckTalentDies = CheckTalentDies;
    p.RunYearEnd = RunYearEnd;
    p.StartNewTalent = StartNewTalent;
    p.DeductMonthlyExpense = DeductMonthlyExpense;
    p.ClearMonthCounters = ClearMonthCounters;
    p.CheckPersonalCash = CheckPersonalCash;
    p.CheckGameLengthWin = CheckGameLengthWin;
    p.CheckForBids = CheckForBids;
    p.CheckForPitchMeeting = CheckForPitchMeeting;
    p.OfferAgentPackage = OfferAgentPackage;
    p.StartStudioAI = StartStudioAI;
    return p;
}

namespace {

using S = TurnPhaseSet;
using W = PhaseWhen;
using X = PhaseStop;
using Y = PhaseYield;

// One row: the slot's name and the slot itself come from one token.
#define VELMORA_PHASE(slot) #slot, &S::slot

// The expense row precedes the premieres, so a close cut short by a drawing failure has already
// been charged; HumanNotYetCharged keeps the repeat from charging again. The failure also leaves
// the recount and the clearing of auditions to that repeat.
const TurnPhaseRow kEndingTurn[] = {
    {VELMORA_PHASE(ResetWorkBank), W::Every, X::None, Y::None},
    {VELMORA_PHASE(CapBreachCount), W::Every, X::None, Y::None},
    {VELMORA_PHASE(AutoSave), W::HumanStudio, X::None, Y::None},
    {VELMORA_PHASE(CopyHiredFlags), W::Every, X::None, Y::Before},
    {VELMORA_PHASE(DeductMonthlyExpense), W::HumanNotYetCharged, X::GameOver, Y::None},
    {VELMORA_PHASE(CheckForRelease), W::Every, X::DrawFailed, Y::None},
    {VELMORA_PHASE(RecountProjects), W::Every, X::None, Y::Before},
    {VELMORA_PHASE(ClearAuditions), W::Every, X::None, Y::Before},
};

// For a person's studio the table ends at StartHumanTurn, and the false result takes EndGameTurn
// out of its loop. The rows after it concern computer studios; a bankrupt one still has its
// monthly expense run, but not the last three rows.
const TurnPhaseRow kStudioTurn[] = {
    {VELMORA_PHASE(ClearNewsCount), W::Every, X::None, Y::None},
    {VELMORA_PHASE(AdvanceWaitingPeriods), W::Every, X::None, Y::None},
    {VELMORA_PHASE(ClearPlayerAgenda), W::Every, X::None, Y::After},
    {VELMORA_PHASE(CheckProductionDeals), W::Every, X::None, Y::After},
    {VELMORA_PHASE(PayOwner), W::March, X::None, Y::None},
    {VELMORA_PHASE(MaintenanceCheck), W::March, X::None, Y::None},
    {VELMORA_PHASE(StartHumanTurn), W::HumanStudio, X::AfterRunning, Y::None},
    {VELMORA_PHASE(DeductMonthlyExpense), W::ComputerStudio, X::None, Y::None},
    {VELMORA_PHASE(StartStudioAI), W::ActiveComputerStudio, X::None, Y::After},
    {VELMORA_PHASE(CheckProductionStatus), W::ActiveComputerStudio, X::None, Y::After},
    {VELMORA_PHASE(CheckForRelease), W::ActiveComputerStudio, X::None, Y::After},
};

// Awards and retirements run in the month that ends. AdvanceMonth then moves it on and CloseYear
// turns 13 into January, so after December the month goes 12, 13, 1 and RunYearEnd runs in the
// same step. ClearEventFlag must follow CheckTalentDies: a death leaves EventFlag at -1, which
// would block the next month's check.
const TurnPhaseRow kMonthStep[] = {
    {VELMORA_PHASE(AwardCeremony), W::CeremonyDue, X::None, Y::None},
    {VELMORA_PHASE(AwardsCanceled), W::AwardsCanceledDue, X::None, Y::None},
    {VELMORA_PHASE(TalentRetiringCheck), W::Every, X::None, Y::None},
    {VELMORA_PHASE(UpdateMstSrcAddCur), W::Every, X::None, Y::None},
    {VELMORA_PHASE(RenewSourcePool), W::Every, X::None, Y::None},
    {VELMORA_PHASE(AdvanceMonth), W::Every, X::None, Y::None},
    {VELMORA_PHASE(SetMonthsOut), W::Every, X::None, Y::None},
    {VELMORA_PHASE(AdvanceWorkArrays), W::Every, X::None, Y::None},
    {VELMORA_PHASE(CloseYear), W::MonthPastDecember, X::None, Y::None},
    {VELMORA_PHASE(RunYearEnd), W::NewYear, X::None, Y::None},
    {VELMORA_PHASE(SetAISourceBuy), W::NewYearBelowModeThree, X::None, Y::None},
    {VELMORA_PHASE(ClearNominationsDone), W::April, X::None, Y::None},
    {VELMORA_PHASE(UpdateCalendar), W::Every, X::None, Y::None},
    {VELMORA_PHASE(StartNewTalent), W::Every, X::None, Y::None},
    {VELMORA_PHASE(CheckTalentDies), W::NoTalentEvent, X::None, Y::None},
    {VELMORA_PHASE(ClearEventFlag), W::Every, X::None, Y::None},
    {VELMORA_PHASE(CheckGameLengthWin), W::Every, X::None, Y::None},
    {VELMORA_PHASE(RestoreCurPlayer), W::Every, X::None, Y::None},
};

#undef VELMORA_PHASE

bool HumanStudio() {
    return CurGame.HumanFlags[CurPlayer] == Flag::True;
}

// GameMonth[1] is the calendar month, unlike GameMonth[2], which counts months played. While
// YearsPlayed is 0 there is no earlier year to give awards for.
bool MarchFromYearTwo() {
    return CurGame.GameMonth[1] == 3 && CurGame.YearsPlayed > 0;
}

bool Holds(PhaseWhen when) {
    const GameRec& g = CurGame;
    switch (when) {
        case W::Every:
            return true;
        case W::HumanStudio:
            return HumanStudio();
        case W::HumanNotYetCharged:
            // Both studio and month must match. After a close cut short for studio 2 at 14 months
            // played, its repeat at 14 skips the charge, while its close at 15 is charged as
            // usual.
            return HumanStudio() &&
                   !(CloseCutShort.studio == CurPlayer && CloseCutShort.month == g.GameMonth[2]);
        case W::ComputerStudio:
            return !HumanStudio();
        case W::ActiveComputerStudio:
            return !HumanStudio() && Players[CurPlayer].InDebtFlag == 0;
        case W::March:
            return g.GameMonth[1] == 3;
        case W::CeremonyDue:
            return MarchFromYearTwo() && g.YearReleaseCounts[2] > 0;
        case W::AwardsCanceledDue:
            return MarchFromYearTwo() && g.YearReleaseCounts[2] <= 0;
        case W::MonthPastDecember:
            return g.GameMonth[1] == 13;
        case W::NewYear:
            // Holds in the month step only after CloseYear; a row placed ahead of it would still
            // see 13 and miss the new year.
            return g.GameMonth[1] == 1;
        case W::NewYearBelowModeThree:
            return g.GameMonth[1] == 1 && g.StudioAIMode < 3;
        case W::April:
            return g.GameMonth[1] == 4;
        case W::NoTalentEvent:
            return EventFlag == 0;
    }
    return false;
}

// A skipped row can stop the turn only through its own stop rule, so GameOver and DrawFailed also
// react to a state that was there before the row.
bool Stops(PhaseStop stop, bool ran) {
    // A phase that ended the game ends the month there: nothing after it runs.
    if (ran && CurGame.GameOver == Flag::True) return true;
    switch (stop) {
        case X::None:
            return false;
        case X::GameOver:
            return CurGame.GameOver == Flag::True;
        case X::DrawFailed:
            return DrawFailed == -1;
        case X::AfterRunning:
            return ran;
    }
    return false;
}

// The error trace's step number of a row: the table's hundreds and the row's place.
int StepNumber(std::span<const TurnPhaseRow> rows, std::size_t i) {
    // Tables are told apart by the address of their first row, so a copied table counts from 900.
    // AdvanceMonth, sixth in the month step, gets 200 + 5 + 1 = 206.
    const int base = rows.data() == kEndingTurn   ? 0
                     : rows.data() == kStudioTurn ? 100
                     : rows.data() == kMonthStep  ? 200
                                                  : 900;
    return base + static_cast<int>(i) + 1;
}

}  // namespace

std::span<const TurnPhaseRow> EndingTurnPhases() {
    return kEndingTurn;
}
std::span<const TurnPhaseRow> StudioTurnPhases() {
    return kStudioTurn;
}
std::span<const TurnPhaseRow> MonthStepPhases() {
    return kMonthStep;
}

// A stop at the last row returns false too. EndGameTurn acts on the result for the two studio
// tables, but after the month step it tests GameOver itself.
bool RunTurnPhases(std::span<const TurnPhaseRow> rows) {
    // The rows run for CurPlayer, and the table gives it back however it ends: the end of the
    // turn goes on with the same studio, and the month step returns with the studio it found.
    const KeepCurPlayer keep;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TurnPhaseRow& row = rows[i];
        // Every phase runs under the end of turn's own trace, whatever a procedure before it
        // left in the registers.
        ErrProcName = "End Game Turn";
        ErrCallLine = StepNumber(rows, i);
        ErrGoingTo = std::string(row.name);
        // Tested just before the row, so changes made by earlier rows count; kept because the body
        // may change the very state it was tested on.
        const bool ran = Holds(row.when);
        if (ran) {
            if (row.yield == Y::Before) DoEvents();
            if (TurnPhaseRecorder) TurnPhaseRecorder(row.name);
            // The slot is looked up at each run, so a replacement takes effect at once. An empty
            // slot calls nothing, yet the row still counts as run: the recorder sees it, and an
            // AfterRunning row still stops the table.
            if (const PhaseBody& body = TurnPhases.*row.slot) body();
            if (row.yield == Y::After) DoEvents();
        }
        if (Stops(row.stop, ran)) return false;
    }
    return true;
}

// A cut-short close left over from an earlier game could match a studio and month of the next one
// and spare it a charge, so it is cleared with the slots.
void ResetTurnPhases() {
    TurnPhases = DefaultTurnPhases();
    TurnPhaseRecorder = nullptr;
    CloseCutShort = {};
    MonthStepPlayer = 0;
}

}  // namespace velmora
