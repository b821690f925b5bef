// A project's phase calendar (pre-production, production, post-production) and the start of
// its pre-production.
#pragma once

#include <string>

#include "core/project_record.h"

namespace velmora {

// Recomputes CurProject's phase calendar in memory from its PhaseMonths (the caller writes the
// record): pre-production from the chosen start (ScheduleValue1/2 while Scheduled is above 0)
// or the month after the current one, each phase PhaseMonths whole months from the month
// after the previous one ends. Months above 12 fold into the next year; a phase of 0 months
// ends in the month before its start. The calendar of a started project never moves.
void ScheduleProjectPhases();

// Starts the pre-production of the film in CurProject and writes it into its slot. With a
// chosen start (Scheduled 1) in a later month, of this year or a later one, it is only booked:
// started, status 133, no money moves (the production check calls again when the month comes).
// A film whose start was made already (StartMade) is left as it is. Otherwise it
// starts now, once: Scheduled becomes 0, the film's opening-credits design is built and stored,
// CreditsDimValue becomes 1, the pre-production budget (BudgetItem4) is charged to the ledger
// and so is the salary of each hired voice-over cast role (RoleDesc5 10 or more); a person's
// studio sees the cost to date and the trade paper reports the cast; the status is recomputed.
// Started from the project screen (screen 3), the other film of a pair follows (started,
// booked or left alone the same way), and the first film is read back; a person's project list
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
