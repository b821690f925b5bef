// The data-file layer's reset, in one place.
#include "core/data_files_state.h"

#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/startup_files.h"

namespace velmora {

void ResetDataFilesState() {
    ResetGameRecordsState();
    ResetDictionaryState();
    ResetErrorTraceState();
    ResetStartupFilesState();
    BevelBox = BevelBoxRec();
}

}  // namespace velmora
