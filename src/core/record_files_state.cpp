// One reset for the record-file buffers of projects, talent, sources, awards and histories.
#include "core/record_files_state.h"

#include "core/award_files.h"
#include "core/fame_hall.h"
#include "core/project_file.h"
#include "core/source_files.h"
#include "core/talent_file.h"

namespace velmora {

void ResetRecordFilesState() {
    ResetProjectFileState();
    ResetTalentFileState();
    ResetSourceFilesState();
    ResetAwardFilesState();
    ResetFameHallState();
}

}  // namespace velmora
