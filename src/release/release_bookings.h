// The release calendar's booking rules: the weeks of a month and its special week, the earliest
// release date of a project, and booking, removing and partner-marking a studio's release week.
#pragma once

#include "core/project_record.h"
#include "projects/project_schedule.h"

namespace velmora {

// Why a film can be booked into no week of the release calendar.
enum class ReleaseBar {
    None,             // it can be booked from its earliest month on
    NoFilm,           // the buffer holds no film
    NoGreenlight,     // it needs a greenlight
    NotInProduction,  // it is bookable once in production (its pre-production started)
    // A month in which the film was to move on (its booked start, the end of its running phase)
    // passed without it: the month's production check never finishes it.
    Stalled,
};

// When a film can premiere: the one rule behind the calendar's week headers, a booking, the
// release check, the computer's date draw and the re-check after a change of the film's plan.
struct ReleaseReadiness {
    ReleaseBar bar = ReleaseBar::NoFilm;
    // Ready for release now: its post-production ended with its first cut, and no re-edit runs.
    bool ready = false;
    // The first month it can premiere in (bar None): the current month once ready; during a
    // re-edit the months still to run after the later of this month and its post-production's
    // end; else the month its post-production ends.
    CalendarMonth earliest;

    // Whether the film can be ready for release by a week of `month` of `year`.
    bool ReadyBy(int month, int year) const;
};

// The release readiness of film p in the current month. `monthChecked`: this month's production
// check has run for the film's studio (the release check runs after it), so a phase whose end
// month is this month and that did not end has stalled, and a film not ready now cannot premiere
// before next month.
ReleaseReadiness ReleaseReadinessOf(const ProjectRec& p, bool monthChecked = false);

// The earliest release month (1-12) and year of the current project; both 0 for an empty
// project buffer, which leaves every month open.
extern int EarliestReleaseMonth;
extern int EarliestReleaseYear;
// The project slot whose booking RemoveProjectBooking removes.
extern int CalClearSlot;

// The week columns of month 1-12: five in January, May, August and December, four otherwise
// (also four for no month).
int CalendarWeeksInMonth(int month);
// The week column 1-5 of month 1-12 that is the month's special week; 0 for no month.
int SpecialWeekOfMonth(int month);

// Sets EarliestReleaseMonth and EarliestReleaseYear from CurProject: its earliest month as
// ReleaseReadinessOf gives it; both 0 for an empty buffer and for a film that can be booked in no
// week. A computer-run current studio also gets them in UserChoice (month) and ActionCode (year).
void ComputeEarliestReleaseDate();
// Empties the first booking of CurPlayer's project slot CalClearSlot, searching months 1-30,
// weeks 1-5, rows 1-5; the partner mark goes with it.
void RemoveProjectBooking();
// Marks CurPlayer's booking of the project slot with the partner studio (0 clears the mark).
void SetCalendarBookingStatus(int partner, int slot);
// Books the current project (CurSlot of CurPlayer, read again from the file) into week `week`,
// row `row` of calendar month `monthIndex` (1-30), the month being `month` of `year` and
// `specialWeek` its special-week code or 0. A booking the project already holds is given up
// first. Writes the slot and the project's release date, its status, the trade-paper item and
// refreshes the project list. A film that cannot be ready by that month (ReleaseReadinessOf) is
// not booked: false, nothing changed.
bool BookProjectRelease(int monthIndex, int week, int row, int month, int year, int specialWeek);
// Puts right the booking of the film in CurProject (a slot of CurPlayer) when the film can no
// longer be ready by its booked month (ReleaseReadinessOf, `monthChecked` as there): the booking
// moves to the first free row of the first week of its earliest month (the first month with a
// free row from there on), or is given up when the film can be booked in no week or the calendar
// has no free row for it; a film ready now keeps its booking, whatever its month. A partner's
// mark moves with it. The project's release date and status follow and it is written; a
// person's studio is told, naming the film and its new week, a computer studio's is not.
// Returns whether the booking changed.
bool RecheckReleaseBooking(bool monthChecked = false);
// Tells a person that the booking of his film in CurProject is given up for a re-edit that holds
// its release until month `untilMonth` of `untilYear`, naming the film and the week it held.
// Nothing for a computer studio or a film without a booking; nothing is changed.
void SayReleaseHeld(int untilMonth, int untilYear);
// RecheckReleaseBooking for every film the release calendar holds a booking of (a game just
// loaded). CurPlayer comes back as it was; CurProject is left empty.
void RecheckAllReleaseBookings();
// Withdraws the current project's booking: the calendar slot, the project's release date (in
// the buffer as it stands), its status, the trade-paper item and the project list.
void WithdrawProjectRelease();

// The booking rules' values back to their start (test support).
void ResetReleaseBookingState();

}  // namespace velmora
