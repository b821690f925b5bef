// The release calendar's booking rules: the weeks of a month and its special week, the earliest
// release date of a project, and booking, removing and partner-marking a studio's release week.
#pragma once

namespace velmora {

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

// Sets EarliestReleaseMonth and EarliestReleaseYear from CurProject: the end of its
// post-production plus the re-edit months still to run, carried into the following years. A
// computer-run current studio also gets them in UserChoice (month) and ActionCode (year).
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
// refreshes the project list.
void BookProjectRelease(int monthIndex, int week, int row, int month, int year, int specialWeek);
// Withdraws the current project's booking: the calendar slot, the project's release date (in
// the buffer as it stands), its status, the trade-paper item and the project list.
void WithdrawProjectRelease();

// The booking rules' values back to their start (test support).
void ResetReleaseBookingState();

}  // namespace velmora
