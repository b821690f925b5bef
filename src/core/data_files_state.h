// Returning the data-file layer's shared state to its start values (test support).
#pragma once

namespace velmora {

// Resets the game records, the dictionaries and marks, the error trace, the interface font
// names and frame colours, and the bevel box.
void ResetDataFilesState();

}  // namespace velmora
