// Freeing the sound stages of a project that enters post-production.
#include "turn/stage_release.h"

#include "core/game_records.h"
#include "core/project_file.h"
#include "projects/project_defaults.h"
#include "setup/calendar_tables.h"

namespace velmora {

namespace {

// The title as a booking stores it: its first 30 characters.
std::string BookedTitle(const std::string& title) {
    return FixedText<30>(title).rtrimmed();
}

// Whether stage n is booked for CurProject's slot under `title`.
bool StageBookedUnder(int n, const std::string& title) {
    const int slot = CurProject.ProjectIdx;
    return slot != 0 && StageTable.StageProjectSlot[n] == slot &&
           StageTable.StageTitle[n].rtrimmed() == BookedTitle(title);
}

}  // namespace

void ReleaseProjectStages() {
    if (CurPlayer < 1 || CurPlayer > 10 || CurGame.HumanFlags[CurPlayer] != Flag::True) return;
    const std::string title = CurProject.Title.str();
    for (int n = 1; n <= kStages; ++n)
        if (StageBookedUnder(n, title)) ClearStageEntry(n);
}

void RetitleProjectStages(const std::string& oldTitle) {
    for (int n = 1; n <= kStages; ++n)
        if (StageBookedUnder(n, oldTitle)) StageTable.StageTitle[n] = CurProject.Title.str();
}

}  // namespace velmora
