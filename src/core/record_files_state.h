// Returning the project, talent, source, award, top-ten and history state to its start.
#pragma once

namespace velmora {

// Resets the buffers and registers of the record files kept by the project, talent, source,
// award and history operations, and the small shared tables they fill (test support).
void ResetRecordFilesState();

}  // namespace velmora
