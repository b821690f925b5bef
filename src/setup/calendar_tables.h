// The stage table and the release calendar of a game: memory tables saved with the game as
// the state files Stage.dat and Cal.dat.
#pragma once

#include <cstddef>

#include "base/field_arrays.h"
#include "base/fields.h"
#include "base/money.h"

namespace velmora {

constexpr int kStages = 30;
constexpr int kCalendarColumns = 5;  // a month's booking slots: 5 columns of 5 rows
constexpr int kCalendarRows = 5;
constexpr int kCalendarMonths = 31;        // element 1 the current month, element m m - 1 ahead
constexpr int kStoredCalendarMonths = 30;  // Cal.dat keeps elements 1-30

// The sound stages (Stage.dat, one record): stage n is booked for a project while its slot
// is not 0.
struct StageTableRec {
    Array1<FixedText<30>, kStages> StageTitle;  // the first 30 characters of the title
    Array1<Byte, kStages> StageByteA;           // only ever cleared
    Array1<Byte, kStages> StageByteB;           // only ever cleared
    Array1<Int16, kStages> StageWordA;          // only ever cleared
    Array1<Int16, kStages> StageProjectSlot;    // project slot 1-30; 0 = the stage is free
};
static_assert(sizeof(StageTableRec) == 1080);
static_assert(offsetof(StageTableRec, StageByteA) == 900);
static_assert(offsetof(StageTableRec, StageByteB) == 930);
static_assert(offsetof(StageTableRec, StageWordA) == 960);
static_assert(offsetof(StageTableRec, StageProjectSlot) == 1020);

// A booking-slot table of one month: element (column, row), the column running fastest.
template <typename T>
using CalendarSlots = Array2<T, kCalendarColumns, kCalendarRows>;

// One month of the release calendar (a record of Cal.dat).
struct CalendarMonthRec {
    CalendarSlots<Int16> BookedSlot;       // project slot 1-30 within the booking studio
    CalendarSlots<Int16> BookedStudio;     // studio 1-10; 0 = the slot is free
    CalendarSlots<Int16> BookedReserved1;  // cleared with the slot
    CalendarSlots<Int16> BookedYear;       // year of the booked release month
    CalendarSlots<Int16> BookedReserved2;  // cleared with the slot
    CalendarSlots<FixedText<50>> BookedTitle;
    CalendarSlots<Int16> BookedGenre;        // genre code
    CalendarSlots<Money> BookedMarketing;    // the film's production budget when booked
    CalendarSlots<Int16> BookedColumnValue;  // value of the chosen calendar column
    CalendarSlots<Byte> BookedPartner;       // partner studio; 0 = none
};
static_assert(sizeof(CalendarMonthRec) == 1825);
static_assert(offsetof(CalendarMonthRec, BookedStudio) == 50);
static_assert(offsetof(CalendarMonthRec, BookedReserved1) == 100);
static_assert(offsetof(CalendarMonthRec, BookedYear) == 150);
static_assert(offsetof(CalendarMonthRec, BookedReserved2) == 200);
static_assert(offsetof(CalendarMonthRec, BookedTitle) == 250);
static_assert(offsetof(CalendarMonthRec, BookedGenre) == 1500);
static_assert(offsetof(CalendarMonthRec, BookedMarketing) == 1550);
static_assert(offsetof(CalendarMonthRec, BookedColumnValue) == 1750);
static_assert(offsetof(CalendarMonthRec, BookedPartner) == 1800);

extern StageTableRec StageTable;
extern Array1<CalendarMonthRec, kCalendarMonths> Calendar;

// Zeroes the stage table and the calendar (test support).
void ResetCalendarTables();

}  // namespace velmora
