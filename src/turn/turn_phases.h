// The month in order: the phases of closing a studio's turn, of each studio's turn and of the
// month step, each a named row of one table, and the slots that hold what each phase runs.
//
// Each row names a phase, when it runs (every studio, a person's studio, March, ...), the slot
// of TurnPhases it runs and whether the turn stops after it. A phase that another part of the
// game owns is a slot that does nothing until its owner fills it in DefaultTurnPhases() with
// one line, such as `p.StartStudioAI = StartStudioAI;`. Tests replace any slot to stub a
// phase and set TurnPhaseRecorder to see the phases as they run; the headless driver in bench/
// and the month benchmark keep working as slots are filled.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace velmora {

using PhaseBody = std::function<void()>;

// What each phase runs. Owned phases name their owner; the rest are the turn engine's own.
struct TurnPhaseSet {
    // Closing the turn of the studio in CurPlayer (End Turn).
    PhaseBody ResetWorkBank;         // the work-schedule bank no longer counts as loaded
    PhaseBody CapBreachCount;        // BreachCount at most 100
    PhaseBody AutoSave;              // a person's studio with auto-save on and a slot
    PhaseBody CopyHiredFlags;        // TalentFlags2 := the hired column of TalentStatus
    PhaseBody DeductMonthlyExpense;  // owned: the monthly money steps
    PhaseBody CheckForRelease;       // re-edit countdown and the month's premieres
    PhaseBody RecountProjects;       // ProjectCount and each project's monthly marks
    PhaseBody ClearAuditions;        // the studio's TalentsDiscovered := 0
    // The start of each studio's turn, CurPlayer being that studio.
    PhaseBody ClearNewsCount;         // the studio's NewsItemCount := 0
    PhaseBody AdvanceWaitingPeriods;  // the nine waiting periods
    PhaseBody ClearPlayerAgenda;      // the studio's own and studio-less agenda items dropped
    PhaseBody CheckProductionDeals;   // owned: production deals
    PhaseBody PayOwner;               // March: salary, its agenda item and last year's bonus
    PhaseBody MaintenanceCheck;       // owned: yearly upkeep
    PhaseBody StartHumanTurn;         // the start of a person's turn
    PhaseBody StartStudioAI;          // owned: the rival studios' moves
    PhaseBody CheckProductionStatus;  // owned: the production status check
    // The month step, once every studio has had its turn.
    PhaseBody AwardCeremony;         // March from year 2 with last year's premieres
    PhaseBody AwardsCanceled;        // March from year 2 without any
    PhaseBody TalentRetiringCheck;   // owned: talent retirements
    PhaseBody UpdateMstSrcAddCur;    // the source kinds' month counters
    PhaseBody RenewSourcePool;       // owned: the story-source pool
    PhaseBody AdvanceMonth;          // both GameMonth counters + 1; CurPlayer remembered
    PhaseBody SetMonthsOut;          // the work schedules' months-out table
    PhaseBody AdvanceWorkArrays;     // every talent's work schedule moves on a month
    PhaseBody CloseYear;             // after December: January of the next year
    PhaseBody RunYearEnd;            // owned: the year end of talent and studios
    PhaseBody SetAISourceBuy;        // owned: the studios' source-buy allowances
    PhaseBody ClearNominationsDone;  // April: next February nominates again
    PhaseBody UpdateCalendar;        // the release calendar moves on a month
    PhaseBody StartNewTalent;        // owned: new talent
    PhaseBody CheckTalentDies;       // owned: talent deaths
    PhaseBody ClearEventFlag;        // EventFlag := 0
    PhaseBody CheckGameLengthWin;    // owned: the game-length check
    PhaseBody RestoreCurPlayer;      // CurPlayer as AdvanceMonth found it

    // Services called inside the phases above.
    PhaseBody SaveTheGame;         // owned: saved games; inside AutoSave
    PhaseBody StartPremiere;       // owned: the premiere of CurProject; inside CheckForRelease
    PhaseBody StartAwardCeremony;  // owned: awards; inside AwardCeremony
    // Inside StartHumanTurn, in its order.
    PhaseBody ClearMonthCounters;          // owned: the month's bid-request flags
    PhaseBody CheckWritingStatus;          // owned: the writing status check
    PhaseBody GetAwardsForConsiderations;  // January: last year's films
    PhaseBody TransferConToNom;            // February: the nominations (awards)
    PhaseBody CheckPersonalCash;           // owned: the debt stages
    PhaseBody CheckForBids;                // owned: bids on the studio's projects
    PhaseBody CheckForPitchMeeting;        // owned: a pitch meeting
    PhaseBody OfferAgentPackage;           // owned: an agent's package
};

// The slots in use.
extern TurnPhaseSet TurnPhases;

// The slots as the game fills them: the turn engine's own phases, and the owned phases each
// with its owner's procedure.
TurnPhaseSet DefaultTurnPhases();

// When a row runs, tested just before it.
enum class PhaseWhen : std::uint8_t {
    Every,
    HumanStudio,           // CurPlayer is run by a person
    HumanNotYetCharged,    // ... and this month's close was not cut short before (see below)
    ComputerStudio,        // CurPlayer is run by the program
    ActiveComputerStudio,  // ... and not bankrupt (InDebtFlag 0)
    March,
    CeremonyDue,            // March, YearsPlayed above 0, last year's premieres above 0
    AwardsCanceledDue,      // March, YearsPlayed above 0, no premiere last year
    MonthPastDecember,      // GameMonth has become 13
    NewYear,                // GameMonth is 1 again (only the year's close makes it so)
    NewYearBelowModeThree,  // ... and StudioAIMode below 3
    April,
    NoTalentEvent,  // EventFlag 0
};

// Whether the turn stops after a row. GameOver and DrawFailed are tested also when the row
// did not run; AfterRunning stops only a row that ran.
enum class PhaseStop : std::uint8_t { None, GameOver, DrawFailed, AfterRunning };

// A yield to the window system (DoEvents) before or after a row that runs.
enum class PhaseYield : std::uint8_t { None, Before, After };

struct TurnPhaseRow {
    std::string_view name;  // the slot's name
    PhaseBody TurnPhaseSet::*slot;
    PhaseWhen when;
    PhaseStop stop;
    PhaseYield yield;
};

// The three tables, in order.
std::span<const TurnPhaseRow> EndingTurnPhases();  // the studio whose turn ends
std::span<const TurnPhaseRow> StudioTurnPhases();  // each studio whose turn begins
std::span<const TurnPhaseRow> MonthStepPhases();   // once per month

// Runs the rows in order for CurPlayer and gives CurPlayer back as it found it. Returns false
// when a row stopped the turn.
bool RunTurnPhases(std::span<const TurnPhaseRow> rows);

// Called with each row's name just before the row runs (tests record the month with it).
extern std::function<void(std::string_view name)> TurnPhaseRecorder;

// A close of a person's turn whose premieres were cut short by a drawing failure: End Turn
// stops there and the next End Turn closes the turn again without charging the month twice.
struct CutShortClose {
    int studio = 0;  // 0: none
    int month = 0;   // months played (GameMonth[2]) at that close
};
extern CutShortClose CloseCutShort;

// CurPlayer as the month step found it when the month moved on.
extern int MonthStepPlayer;

// The slots back to their defaults, no recorder, no cut-short close (test support; also the
// start of every game).
void ResetTurnPhases();

}  // namespace velmora
