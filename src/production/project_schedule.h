// A project's phase calendar (pre-production, production, post-production) and the start of
// its pre-production.
#pragma once

namespace velmora {

// Recomputes CurProject's phase calendar in memory from its PhaseMonths (the caller writes the
// record): pre-production from the chosen start (ScheduleValue1/2 while Scheduled is above 0)
// or the month after the current one, each phase PhaseMonths whole months from the month
// after the previous one ends. Months above 12 fold into the next year; a phase of 0 months
// ends in the month before its start. The calendar of a started project never moves.
void ScheduleProjectPhases();

}  // namespace velmora
