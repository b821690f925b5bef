// The release countdown.
#include "turn/release_countdown.h"

#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "platform/mouse_pointer.h"
#include "projects/project_status.h"
#include "release/release_bookings.h"
#include "turn/turn_phases.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora {

namespace {

constexpr const char* kTitle = "Check For Release";

// True when the film's booked release month is the current month or one already past: a
// premiere cut short by a drawing failure is held at the next check instead of never.
bool ReleaseDue(const ProjectRec& p) {
    if (p.ProjectIdx <= 0 || p.ReleaseMonth < 1) return false;
    const long booked = p.ReleaseYear * 12L + p.ReleaseMonth;
    return booked <= CurGame.GameYear * 12L + CurGame.GameMonth[1];
}

}  // namespace

void CheckForRelease() try {
    ErrorGuard guard(kTitle);
    Array1<int, kProjectSlots> column{};  // the booked column of a film due; 0 none
    Array1<int, kProjectSlots> ownSlot{};
    InNegotiation[1] = 0;
    // The drawing-failure test after this check concerns its own premieres only.
    DrawFailed = 0;
    int due = 0;
    for (int slot = 1; slot <= kProjectSlots; ++slot) {
        ErrCallLine = 1;
        ErrLoop1 = slot;
        ReadProjectRec(slot);
        ProjectRec& p = CurProject;
        if (p.ReleaseDelay > 0) {
            p.ReleaseDelay = ToInt16(p.ReleaseDelay - 1);
            if (p.ReleaseDelay == 0) {
                p.ReleaseStep = 1;
                p.ReadyForRelease = Flag::True;
                p.EditValueA = 0;
                p.EditValueB = 0;
                ComputeProjectStatus();
            }
            ErrCallLine = 2;
            WriteProjectRec(slot);
        }
        // Only a film ready for release premieres: one booked for a month it could not be ready
        // by has its booking moved to its earliest week, or given up, and its studio told.
        ErrCallLine = 4;
        if (ReleaseDue(p) && RecheckReleaseBooking(true)) continue;
        if (ReleaseDue(p)) {
            column[slot] = p.ReleaseWeek;
            ownSlot[slot] = p.ProjectIdx;
            ++due;
        }
    }
    if (due == 0) return;
    for (int c = 1; c <= 5; ++c) {
        for (int slot = 1; slot <= kProjectSlots; ++slot) {
            if (column[slot] <= 0 || column[slot] != c) continue;
            // A premiere that ended the game (its studio's films reached the goal) ends the
            // check: nothing premieres after the game's end.
            if (CurGame.GameOver == Flag::True) return;
            ErrCallLine = 3;
            ErrLoop1 = slot;
            ErrLoop2 = c;
            ReadProjectRec(ownSlot[slot]);
            SetMousePointer(PointerShape::Arrow);
            if (TurnPhases.StartPremiere) TurnPhases.StartPremiere();
            if (DrawFailed == -1) return;
            SetMousePointer(PointerShape::Hourglass);
            // The premiere kept its own trace; the check takes it back.
            ErrProcName = kTitle;
        }
    }
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
