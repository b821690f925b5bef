// The release countdown of a studio's turn: re-edits counting down, and the premieres of the
// films booked for this month (or for a month that passed without their premiere).
#pragma once

namespace velmora {

// For the 30 slots of CurPlayer: a re-edit in progress (ReleaseDelay above 0) counts down one
// month and, when it ends, makes the film ready for release (ReleaseStep 1, ReadyForRelease
// -1, the end month and year 0, status recomputed). A film booked for the current month or an
// earlier one that is not ready for release (ReleaseReadinessOf after the month's production
// check) has its booking put right (RecheckReleaseBooking) and does not premiere. Then the films
// booked for the current month or an earlier one premiere through TurnPhases.StartPremiere,
// calendar column 1 to 5 and within a column in slot order; a drawing failure (DrawFailed -1) ends
// the check at once, and so does the game's end (GameOver -1): no film premieres after it.
// InNegotiation(1) := 0. On return CurProject holds the last record read. Guarded ("Check For
// Release").
void CheckForRelease();

}  // namespace velmora
