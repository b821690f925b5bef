// The release calendar screen (screen 9, and the project sheet's release tab while CalendarUp):
// the 30 months with their booking counts, the week grid of the chosen month, booking and
// withdrawing the current project, and the details of any booked film.
#pragma once

#include <cstdint>
#include <string>

#include "base/fields.h"

namespace velmora {

constexpr int kReleaseCalendarScreen = 9;
constexpr int kProjectSheetScreen = 3;

// Item numbers of the calendar screen.
constexpr int kCalendarWithdrawItem = 31;   // below the 30 months
constexpr int kCalendarFirstWeekItem = 32;  // week w's header is 32 + 6 (w - 1), its rows follow
constexpr int kCalendarLastWeekItem = 61;
constexpr int kCalendarBackItem = 63;

// The screen's state, kept between redraws of one visit.
extern int CalMonthItem;    // the chosen month item 1-30
extern int CalMonthIndex;   // its calendar month (0 until first set)
extern int CalMonth;        // its month 1-12; 0 = no month chosen (the week grid is hidden)
extern int CalYear;         // its year; 0 = no month chosen
extern int CalWeek;         // the week column being booked
extern int CalRow;          // the free row found by the last click; 0 = nothing to book
extern int CalSpecialWeek;  // the special-week code of the week being booked
extern Array1<std::int16_t, 30> CalMonthOpen;  // -1: the current project may book the month
// The booking whose details are shown: month item, row and week column.
extern int CalDetailMonth;
extern int CalDetailRow;
extern int CalDetailWeek;

// Opens the calendar: on the project sheet for the current project, elsewhere (the menu bar)
// with an empty project buffer, so that months can be browsed but nothing booked.
void OpenReleaseCalendar();
// Fills every item and draws the screen.
void DrawReleaseCalendar();
// The month items 1-30 and the withdraw item 31; n counts the items filled.
void FillCalendarMonths(int& n);
// The week grid of the chosen month, items 32-61; n counts the items filled.
void FillCalendarWeeks(int& n);
// The project sheet's item 63, back to the release display.
void AddCalendarBackButton();
// Away from the project sheet: no buttons on the week headers and item 63.
void StripCalendarButtons();
// A click on item CurItem of the calendar.
void ReleaseCalendarClick();

// The text of the booking at (CalDetailMonth, CalDetailRow, CalDetailWeek): the booked film as
// its studio's record holds it, lines ending in a line feed and a carriage return, or help text
// 443 when the slot names no studio's project.
std::string BookingDetailsText();
// Shows that text in the assistant window.
void ShowBookingDetails();

// Fills the routers' calendar slots and the pop-up owners' partner mark. The main window does
// it when it is built, after InstallPopUpKinds.
void InstallReleaseCalendarHooks();

// The calendar's state back to its start (test support).
void ResetReleaseCalendarState();

}  // namespace velmora
