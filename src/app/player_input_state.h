// Returning the player-style choosers, pickers, key commands and window inputs to their start
// state.
#pragma once

namespace velmora {

// Registers, hooks and flags of the style choosers, the file picker, the talent notes, the
// key commands, the window inputs and the screen-size entry (test support and a fresh start).
void ResetPlayerInputState();

}  // namespace velmora
