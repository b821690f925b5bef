// A computer studio books a release date for its film on the release calendar it shares with
// every studio: a month drawn from the third of the year in which the film can first come
// out, then the first free place of that month, the featured week first, one row deeper at
// each pass, walking on month by month when the month is full.
#pragma once

#include <cstdint>

namespace velmora {

// The release month drawn for target month 1-12 with a d100: January-April, May-August or
// September-December, with the odds of its third of the year; a month outside 1-12 is kept.
int SeasonalReleaseMonth(int targetMonth, int d100);

// Books CurProject of CurPlayer: the calendar place gets the booking and the project its
// release week, month, year and featured-week marker (the caller writes the project). The month
// drawn is never before the film's earliest month (ReleaseReadinessOf), and a film that can be
// booked in no week (not greenlit, not in production, stalled) gets none. Returns the booked
// month and year, or 0 and 0 when nothing was booked; the project and the calendar are then
// unchanged, except for phase months shortened for a date past the calendar.
void AIChooseReleaseDate(std::int16_t& month, std::int16_t& year);

}  // namespace velmora
