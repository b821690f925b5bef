// The release side's small rules: the DVD release cost, the release display's dimming by the
// chosen formats and the project's progress, and the running-time text.
#pragma once

#include <string>

namespace velmora {

// Release display items the dimming rules and the page share.
constexpr int kReleaseWeekItem = 4;
constexpr int kReleaseMonthItem = 5;
constexpr int kReleaseYearItem = 6;
constexpr int kMultiplierItem = 38;
constexpr int kExtraFormatItem = 41;
constexpr int kFirstOtherExtraItem = 53;
constexpr int kLastOtherExtraItem = 60;

// Prices CurProject's DVD choices from the game's price tables and the disc multiplier M and
// keeps the rules of the choices: format 3 stands alone and drops the other extras; with none
// of formats 1-3 every extra is dropped and the multiplier becomes 0 (read as 1 next time).
// Formats and extras cost their table price x M, further formats twice that; the cost lines
// and their total DvdCost agree at every M. The caller writes the project back.
void CalcDvdReleaseCost();

// Greys or strips the release display's items that do not apply: format 4 and the other
// extras beside format 3, the multiplier and every extra without a format, the booking and
// the film's details before pre-production, the film's details before it is ready to release.
void DimReleaseDisplayItems();

// A running time in minutes as hours, the separator DictMark315 and two-digit minutes
// (125 gives "2:05"). A time beyond 1,000 hours says so and gives "00:00".
std::string FormatRunningTime(int minutes);

}  // namespace velmora
