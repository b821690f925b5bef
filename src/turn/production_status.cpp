// The monthly production check.
#include "turn/production_status.h"

#include "agenda/agenda.h"
#include "base/money.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "events/news_project_writers.h"
#include "finance/ledger.h"
#include "projects/first_cut.h"
#include "projects/project_costs.h"
#include "projects/project_defaults.h"
#include "projects/project_schedule.h"
#include "projects/project_status.h"
#include "release/release_bookings.h"
#include "schedules/project_withdrawals.h"
#include "schedules/schedule_window.h"
#include "turn/breach_of_contract.h"
#include "turn/stage_release.h"

namespace velmora {

namespace {

constexpr int kTalentWalkedItem = 413;  // the talent waited too long and walked off
constexpr int kStartMissedItem = 416;   // the chosen start came before pre-production began

bool IsSet(const Flag& f) {
    return f == Flag::True;
}

bool IsDeal(const ProjectRec& p) {
    return IsSet(p.ProductionDeal) || IsSet(p.PitchDeal) || IsSet(p.PackageDeal);
}

bool AnyTalent(const ProjectRec& p) {
    for (int r = 1; r <= kRoles; ++r)
        if (p.RoleTalentId[r] > 0) return true;
    return false;
}

void Store() {
    WriteProjectRec(CurProject.ProjectIdx);
}

// The film's hired talent walk off; the agenda item of the kind given says why.
void WalkOff(int agendaKind) {
    TalentWalksOffProject(CurProject.ProjectIdx, CurPlayer, agendaKind);
    Store();
}

// Pre-production ends: shooting begins.
void EndPreProduction() {
    ProjectRec& p = CurProject;
    SetAgendaItem(52);
    p.ProductionStarted = true;
    p.ReadyForRelease = false;
    Money shooting = ShootingCost(p);
    PostLedgerEntry(Ledger::ProductionCost, shooting);
    Money cast = CastCostDueAtShooting();
    PostLedgerEntry(Ledger::TalentCost, cast);
    WriteNewsProductionStarted();
    ReleaseProjectTalent(0);
}

// Shooting ends: post-production begins.
void EndProduction() {
    ProjectRec& p = CurProject;
    SetAgendaItem(53);
    p.PostProductionStarted = true;
    p.ReadyForRelease = false;
    Money post = p.BudgetItem7;
    PostLedgerEntry(Ledger::PostProductionCost, post);
    WriteNewsFilmingWrapped();
    ReleaseProjectTalent(0);
    ReleaseProjectStages();
}

// Post-production ends: the first cut.
void EndPostProduction() {
    ClearProjectReleaseFields();
    MakeFirstCut();
    CurProject.ReadyForRelease = true;
    WriteNewsPostProductionDone();
    ReleaseProjectTalent(1);
    SetAgendaItem(54);
}

// Whether phase `phase` of the film in CurProject ends this month: it is still running and this
// is the month after its last (so it runs every month the production tab shows). A phase that
// ended already (an older game ended it in its last month) does not end again.
bool PhaseEndsNow(int phase, int month, int year) {
    const ProjectRec& p = CurProject;
    const CalendarMonth ends = PhaseCalendarOf(p).EndsIn(phase);
    if (ends.month != month || ends.year != year) return false;
    switch (phase) {
        case 1:
            return !IsSet(p.ProductionStarted);
        case 2:
            return !IsSet(p.PostProductionStarted);
        default:
            // The first cut made: ready for release, or being edited again.
            return !IsSet(p.ReadyForRelease) && p.ReleaseDelay <= 0;
    }
}

void RunSlot(int month, int year) {
    ProjectRec& p = CurProject;

    // 1. A greenlit sequel pair that has not started.
    ErrCallLine = 10;
    if (IsSet(p.ShootingTwoSequels) && IsSet(p.Greenlight) && !IsSet(p.PreProductionStarted)) {
        CheckBreachOfContract();
        if (CurProject.ProjectIdx == 0) return;
    }

    // 2. The deal projects' time limit.
    ErrCallLine = 20;
    if (IsDeal(p) && !IsSet(p.PreProductionStarted)) {
        p.DealStep = ToByte(p.DealStep + 1);
        if (p.DealStep == 2) {
            SetAgendaItem(453);
        } else if (p.DealStep == 3) {
            CheckBreachOfContract();
            if (CurProject.ProjectIdx == 0) return;
        }
    }

    // 3. No release date.
    ErrCallLine = 30;
    if (p.Status == 245) SetAgendaItem(p.ReleaseStep == 1 ? 452 : 449);

    const bool startsNow = p.PhaseStartMonth[1] == month && p.PhaseStartYear[1] == year;

    // 4. A delayed start arrives. Only a start still booked is made: making it clears the
    // booking, so a film started earlier in the month (the program's set-up books a start for
    // the month it is in) is not started, nor charged, a second time.
    // A start made already that kept its chosen start (the game once made a start chosen in a
    // later year at once) is not made, nor charged, again: its choice is only used up.
    ErrCallLine = 40;
    if (IsSet(p.PreProductionStarted) && p.Scheduled == 1 && startsNow) {
        if (StartStillBooked(p)) {
            AdvanceProjectToPreProduction();
        } else {
            p.Scheduled = 0;
            Store();
        }
    }

    // 5. The delayed start is next month.
    ErrCallLine = 50;
    const bool waitingStart =
        !IsSet(p.PreProductionStarted) && p.Scheduled == 1 && IsSet(p.TalentHiredFlag);
    if (waitingStart && p.PhaseStartYear[1] == year && p.PhaseStartMonth[1] == month + 1)
        SetAgendaItem(414);

    // 6. A delayed start missed.
    ErrCallLine = 60;
    if (waitingStart) {
        if (startsNow)
            WalkOff(kStartMissedItem);
        else
            SetAgendaItem(451);
    }

    // 7. Hired talent waiting for pre-production.
    ErrCallLine = 70;
    if (IsSet(p.TalentHiredFlag) && IsSet(p.Greenlight) && p.Scheduled == 0) {
        p.HireStep = IsSet(p.PreProductionStarted) ? 0 : ToByte(p.HireStep + 1);
        if ((p.HireStep == 1 && !IsDeal(p)) || p.HireStep == 2)
            SetAgendaItem(412);
        else if (p.HireStep == 3)
            WalkOff(kTalentWalkedItem);
    }

    // 8. A greenlit project.
    if (IsSet(p.Greenlight)) {
        ErrCallLine = 80;
        if (IsSet(p.PreProductionStarted)) {
            for (int phase = 1; phase <= 3; ++phase) {
                ErrLoop2 = phase;
                if (!PhaseEndsNow(phase, month, year)) continue;
                if (phase == 1) EndPreProduction();
                if (phase == 2) EndProduction();
                if (phase == 3) EndPostProduction();
                RecalcProjectReleaseCosts();
                ComputeProjectStatus();
                Store();
            }
        } else if (IsSet(p.ScriptDone) && p.Scheduled == 0) {
            ErrCallLine = 85;
            ScheduleProjectPhases();
            if (AnyTalent(p)) {
                ScheduleTestOnly = 0;
                ScheduleStudio = static_cast<std::int16_t>(CurPlayer);
                ScheduleProject = p.ProjectIdx;
                ListScheduleConflictWithdrawals();
            }
            Store();
        }
        ErrCallLine = 88;
        if (!IsSet(p.BidFlag1) && !IsSet(p.BidFlag2) && !AnyTalent(p)) {
            p.Greenlight = false;
            // A film that loses its greenlight is never finished: its booking is given up.
            RecheckReleaseBooking();
            p.Status = 30;
            Store();
        }
        return;
    }

    // 9. A project without greenlight.
    ErrCallLine = 90;
    if (IsSet(p.ScriptDone) && p.Scheduled == 0) {
        ScheduleProjectPhases();
        Store();
    }
}

}  // namespace

Money CastCostDueAtShooting() {
    CalcProjectCastCosts();
    return CastPayAtShooting(CurProject);
}

void CheckProductionStatus() try {
    ErrorGuard guard("Check Production Status");
    ErrPlayer = CurPlayer;
    const int month = CurGame.GameMonth[1];
    const int year = CurGame.GameYear;
    for (int slot = 1; slot <= kProjectSlots; ++slot) {
        ErrCallLine = 1;
        ErrLoop1 = slot;
        ReadProjectRec(slot);
        if (CurProject.ProjectIdx <= 0) continue;
        ErrValue1 = slot;
        RunSlot(month, year);
    }
    ErrCallLine = 95;
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
