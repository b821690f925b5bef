// Freeing the sound stages of a project that enters post-production.
#include "turn/stage_release.h"

#include "core/game_records.h"
#include "core/project_file.h"
#include "projects/project_defaults.h"
#include "setup/calendar_tables.h"

namespace velmora {

void ReleaseProjectStages() {
    if (CurPlayer < 1 || CurPlayer > 10 || CurGame.HumanFlags[CurPlayer] != Flag::True) return;
    const int slot = CurProject.ProjectIdx;
    if (slot == 0) return;
    // The title as a booking stores it: its first 30 characters.
    const std::string booked = FixedText<30>(CurProject.Title.str()).rtrimmed();
    for (int n = 1; n <= kStages; ++n) {
        if (StageTable.StageProjectSlot[n] == slot && StageTable.StageTitle[n].rtrimmed() == booked)
            ClearStageEntry(n);
    }
}

}  // namespace velmora
