// Returning the main window's furniture to its start state.
#pragma once

namespace velmora {

// Labels, boxes, menu entries, interface fonts, timer and chrome flags back to their design
// state (test support and a fresh start).
void ResetMainWindowState();

}  // namespace velmora
