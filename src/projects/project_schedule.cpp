// The phase calendar of a project and the start of its pre-production.
#include "projects/project_schedule.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/code_texts.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "credits/credit_design.h"
#include "credits/opening_credits.h"
#include "events/news_project_writers.h"
#include "finance/ledger.h"
#include "platform/message_box.h"
#include "projects/project_status.h"
#include "release/release_bookings.h"
#include "schedules/talent_hire.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora {

int PhaseCalendar::Months(int phase) const {
    return static_cast<int>(last[phase].Serial() - first[phase].Serial() + 1);
}

int PhaseCalendar::Offset(int phase) const {
    return static_cast<int>(first[phase].Serial() - first[1].Serial());
}

int PhaseCalendar::Whole() const {
    return static_cast<int>(last[3].Serial() - first[1].Serial() + 1);
}

CalendarMonth PhaseCalendar::EndsIn(int phase) const {
    return CalendarMonth::OfSerial(last[phase].Serial() + 1);
}

PhaseCalendar LayOutPhaseCalendar(CalendarMonth start, int pre, int prod, int post) {
    const int lengths[4] = {0, pre, prod, post};
    PhaseCalendar m;
    std::int16_t month = static_cast<std::int16_t>(start.month);
    std::int16_t year = static_cast<std::int16_t>(start.year);
    // A phase's last month is the month before its start plus its length, counted in the year
    // of that month before, then folded.
    std::int16_t lastMonth = static_cast<std::int16_t>(month - 1);
    std::int16_t lastYear = year;
    for (int phase = 1; phase <= 3; ++phase) {
        if (phase > 1) {
            month = static_cast<std::int16_t>(lastMonth + 1);
            year = lastYear;
            NormaliseMonthYear(month, year);
        }
        m.first[phase] = {month, year};
        lastMonth = static_cast<std::int16_t>(lastMonth + lengths[phase]);
        NormaliseMonthYear(lastMonth, lastYear);
        m.last[phase] = {lastMonth, lastYear};
    }
    return m;
}

namespace {

CalendarMonth NextMonth() {
    std::int16_t month = static_cast<std::int16_t>(CurGame.GameMonth[1] + 1);
    std::int16_t year = CurGame.GameYear;
    NormaliseMonthYear(month, year);
    return {month, year};
}

PhaseCalendar LaidOutFrom(const ProjectRec& p, CalendarMonth start) {
    return LayOutPhaseCalendar(start, p.PhaseMonths[1], p.PhaseMonths[2], p.PhaseMonths[3]);
}

}  // namespace

PhaseCalendar PhaseCalendarOf(const ProjectRec& p) {
    if (p.PreProductionStarted.get() == Flag::True) {
        PhaseCalendar m;
        for (int phase = 1; phase <= 3; ++phase) {
            m.first[phase] = {p.PhaseStartMonth[phase], p.PhaseStartYear[phase]};
            m.last[phase] = {p.PhaseEndMonth[phase], p.PhaseEndYear[phase]};
        }
        return m;
    }
    if (p.PhaseStartMonth[1] == 0) return LaidOutFrom(p, NextMonth());
    return LaidOutFrom(p, {p.PhaseStartMonth[1], p.PhaseStartYear[1]});
}

void StorePhaseCalendar(ProjectRec& p, const PhaseCalendar& m) {
    for (int phase = 1; phase <= 3; ++phase) {
        p.PhaseStartMonth[phase] = ToByte(m.first[phase].month);
        p.PhaseStartYear[phase] = ToInt16(m.first[phase].year);
        p.PhaseEndMonth[phase] = ToByte(m.last[phase].month);
        p.PhaseEndYear[phase] = ToInt16(m.last[phase].year);
    }
}

void ScheduleProjectPhases() {
    ProjectRec& p = CurProject;
    if (p.PreProductionStarted.get() == Flag::True) return;
    const CalendarMonth start =
        p.Scheduled > 0 ? CalendarMonth{p.ScheduleValue1, p.ScheduleValue2} : NextMonth();
    StorePhaseCalendar(p, LaidOutFrom(p, start));
}

namespace {

constexpr int kProjectScreen = 3;
constexpr int kVoiceOverGenre = 10;  // role genres from here on are voice-overs

bool PlayedByPerson() {
    return CurGame.HumanFlags[CurPlayer].get() == Flag::True;
}

void RefreshProjectList() {
    Run(Hooks.RefreshProjectList);
}

// A chosen start in a later month, this year or a later one, books the start instead of
// making it: the month's production check makes it when the month comes.
bool StartIsLater(const ProjectRec& p) {
    const long chosen = p.PhaseStartYear[1] * 12L + p.PhaseStartMonth[1];
    return p.Scheduled == 1 && chosen > CurGame.GameYear * 12L + CurGame.GameMonth[1];
}

// The start of pre-production of the film in CurProject, made now. The start booked for this
// month is used up with it, so the month's production check finds nothing left to start.
void StartPreProductionNow(bool person) {
    ProjectRec& p = CurProject;
    p.PreProductionStarted = true;
    p.Scheduled = 0;
    MakeProjectOpeningCredits();
    p.CreditsDimValue = 1;
    // The ledger takes the amounts as charged (to whole units, also in the record).
    PostLedgerEntry(Ledger::PreProductionCost, p.BudgetItem4);
    for (int r = 1; r <= kCastRoles; ++r) {
        if (p.RoleTalentId[r] > 0 && p.RoleDesc5[r] >= kVoiceOverGenre)
            PostContractPay(Ledger::TalentCost, p.RoleSalary[r], r);
    }
    if (person) {
        Run(Hooks.HighlightProjectCostToDate);
        WriteNewsCastInPlace();
    }
    // Its months are fixed now: a booking it cannot be ready by (made before the start, or a
    // start made later than planned) moves.
    RecheckReleaseBooking();
    ComputeProjectStatus();
    WriteProjectRec(p.ProjectIdx);
}

// Whether film p, read from slot `slot`, is a film of the two-film set `set` (its films share
// the set's id, SequelScheduleAmount).
bool OfTheSet(const ProjectRec& p, int slot, Money set) {
    return p.ProjectIdx == slot && p.ShootingTwoSequels.get() == Flag::True &&
           p.SequelScheduleAmount == set;
}

}  // namespace

bool StartStillBooked(const ProjectRec& p) {
    if (p.PreProductionStarted.get() != Flag::True || p.Scheduled != 1) return false;
    // A start made leaves the film's opening-credits design and sets its credits' dimming to 1;
    // a booked one leaves neither, and its designer is not offered before the start. The design
    // alone cannot tell (a film may carry the record id of an earlier film that had one), nor
    // can the status: a film marked started with its start still chosen is shown as a delayed
    // start either way.
    return p.CreditsDimValue != 1 || !OpeningCreditsDesignStored(p.ProjectId);
}

bool StartMade(const ProjectRec& p) {
    return p.PreProductionStarted.get() == Flag::True && !StartStillBooked(p);
}

bool StartHasPassed() {
    const ProjectRec& p = CurProject;
    return p.PreProductionStarted.get() != Flag::True && PreProductionStartMonth(p) < 1;
}

void SayStartHasPassed(const std::string& refused, const std::string& then) {
    const ProjectRec& p = CurProject;
    std::string passed, earliest;
    MonthText(p.PhaseStartMonth[1], passed);
    std::int16_t month = static_cast<std::int16_t>(CurGame.GameMonth[1] + 1);
    std::int16_t year = CurGame.GameYear;
    NormaliseMonthYear(month, year);
    MonthText(month, earliest);
    MsgBox("The pre-production start of " + p.Title.trimmed() + ", " + passed + " " +
               std::to_string(p.PhaseStartYear[1]) + ", has passed, so the film cannot " + refused +
               ".\r\n\r\nChoose a new start: in Casting, open a talent's Work (F2) page and "
               "click the month pre-production is to start (the earliest is " +
               earliest + " " + std::to_string(year) + "). Then " + then + ".",
           MbOkOnly);
}

void AdvanceProjectToPreProduction() {
    const int first = CurProject.ProjectIdx;
    const int others = CurProject.ShootingTwoSequels.get() == Flag::True ? 1 : 0;
    const bool person = PlayedByPerson();
    int booked = 0;            // films of the pair only booked so far
    std::vector<int> handled;  // the other films already read
    for (;;) {
        ProjectRec& p = CurProject;
        const bool pair = p.ShootingTwoSequels.get() == Flag::True;
        // Only a start still booked or a film not started yet is taken on, so no road charges
        // a film's start twice.
        if (StartMade(p)) {
            // Nothing to make: the film (or the other film of its pair) started before.
        } else if (StartIsLater(p)) {
            p.PreProductionStarted = true;
            p.Status = ProjectStatus::DelayedStart;
            WriteProjectRec(p.ProjectIdx);
            if (person && booked == others) {
                ReadProjectRec(first);
                RefreshProjectList();
                RefreshProjectList();
                return;
            }
            if (!pair) return;
            ++booked;
        } else {
            StartPreProductionNow(person);
        }

        // The other film of a pair follows only when the player started this one from the
        // project screen.
        if (CurScreen != kProjectScreen) return;
        if (!pair) {
            if (person) RefreshProjectList();
            return;
        }
        int next = 0;
        for (int k = 1; k <= 2 && next == 0; ++k) {
            const int slot = CurProject.SiblingSlots[k];
            // A slot outside 1-30 names no film.
            if (slot < 1 || slot > kProjectSlots || slot == first) continue;
            if (std::find(handled.begin(), handled.end(), slot) == handled.end()) next = slot;
        }
        if (next != 0) {
            handled.push_back(next);
            const Money set = CurProject.SequelScheduleAmount;
            ReadProjectRec(next);
            // Only the other film of the set starts with this one: a partner that ended may
            // have left its slot to a new project, which is left alone.
            if (OfTheSet(CurProject, next, set)) continue;
        }
        ReadProjectRec(first);
        if (person) RefreshProjectList();
        return;
    }
}

}  // namespace velmora
