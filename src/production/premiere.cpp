// The premiere of a film.
#include "production/premiere.h"

#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "production/project_defaults.h"

namespace velmora {

void StartPremiere() try {
    ErrorGuard guard("Start Premiere");
    // Kept before the record is emptied, because clearing also removes the project's identity.
    const int slot = CurProject.ProjectIdx;
    PlayerRec& studio = Players[CurPlayer];
    studio.PremiereCount = ToInt16(studio.PremiereCount + 1);
    CurGame.YearReleaseCounts[1] = ToInt16(CurGame.YearReleaseCounts[1] + 1);
    ErrCallLine = 1;
    // The defaults go in first and the clearing then takes out the default title; in the other
    // order the empty slot would keep one.
    InitNewProjectRecord();
    ClearProjectRecord();
    WriteProjectRec(slot);
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
