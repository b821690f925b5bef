// A project's phase calendar (pre-production, production, post-production) and the start of
// its pre-production.
#pragma once

#include <array>
#include <string>

#include "core/project_record.h"

namespace velmora {

// A month of the calendar.
struct CalendarMonth {
    int month = 0;  // 1-12; a calendar may hold 0 for the December before (see below)
    int year = 0;
    // A count of months, so that months compare and subtract.
    long Serial() const { return year * 12L + month - 1; }
    // The month a count of months names.
    static CalendarMonth OfSerial(long serial) {
        return {static_cast<int>(serial % 12) + 1, static_cast<int>(serial / 12)};
    }
};

// The months of a film's three phases (1 pre-production, 2 production, 3 post-production):
// phase i runs from first[i] through last[i], each of its months whole, and ends in the month
// after its last, when the month's production check moves the film on. These are the months
// the production tab shows, the months the film's phases run and the months its talent are
// booked for.
struct PhaseCalendar {
    std::array<CalendarMonth, 4> first{};
    std::array<CalendarMonth, 4> last{};

    // The months phase i takes.
    int Months(int phase) const;
    // The months from pre-production's first month to phase i's first month.
    int Offset(int phase) const;
    // The months from pre-production's first month to post-production's last.
    int Whole() const;
    // The month in which phase i ends and the next begins: the month after its last.
    CalendarMonth EndsIn(int phase) const;
};

// The phases laid out from `start`: each phase its months whole from the month after the one
// before it ends. A phase's last month is counted in the year of the month before its start
// and folded only when above 12, as the record keeps it: a phase of 0 months ends in the month
// before its start, which for a January start is month 0 of the same year.
PhaseCalendar LayOutPhaseCalendar(CalendarMonth start, int pre, int prod, int post);
// The phase months of film p: for a started film its calendar as laid out (it never moves);
// for any other, its PhaseMonths laid out from its pre-production start (next month while it
// has none), as ScheduleProjectPhases lays them out.
PhaseCalendar PhaseCalendarOf(const ProjectRec& p);

// Recomputes CurProject's phase calendar in memory from its PhaseMonths (the caller writes the
// record): laid out (LayOutPhaseCalendar) from the chosen start (ScheduleValue1/2 while Scheduled
// is above 0) or the month after the current one. The calendar of a started project never moves.
void ScheduleProjectPhases();
// Writes calendar `m` into film p's phase fields.
void StorePhaseCalendar(ProjectRec& p, const PhaseCalendar& m);

// Starts the pre-production of the film in CurProject and writes it into its slot. With a
// chosen start (Scheduled 1) in a later month, of this year or a later one, it is only booked:
// started, status 133, no money moves (the production check calls again when the month comes).
// A film whose start was made already (StartMade) is left as it is. Otherwise it
// starts now, once: Scheduled becomes 0, the film's opening-credits design is built and stored,
// CreditsDimValue becomes 1, the pre-production budget (BudgetItem4) is charged to the ledger
// and so is the salary of each hired voice-over cast role (RoleDesc5 10 or more); a person's
// studio sees the cost to date and the trade paper reports the cast; the status is recomputed.
// Started from the project screen (screen 3), the other film of a pair follows (started,
// booked or left alone the same way; a slot that no longer holds a film of the set, its
// SequelScheduleAmount, is left alone), and the first film is read back; a person's project list
// is redrawn.
void AdvanceProjectToPreProduction();

// Whether film p holds a pre-production start booked for a later month and not made yet:
// started (PreProductionStarted) with its start still chosen (Scheduled 1), and without the
// opening-credits design that making a start stores. A film
// whose start was made at once while its chosen month still lay ahead (as the game once made
// a start chosen in a later year) holds no booking.
bool StartStillBooked(const ProjectRec& p);
// Whether film p's pre-production start was made (and charged): started, with no start still
// booked. The one test of a made start: the start itself, and the contracts it paid, read it.
bool StartMade(const ProjectRec& p);

// Whether the pre-production start of the film in CurProject has passed before the film
// started it: no month of its plan is left to cast or make it in.
bool StartHasPassed();
// Tells the person that the film's start has passed, so that it cannot `refused` ("be
// greenlit"), and how to go on: a new start chosen, then `then` ("greenlight it"). Nothing is
// changed.
void SayStartHasPassed(const std::string& refused, const std::string& then);

}  // namespace velmora
