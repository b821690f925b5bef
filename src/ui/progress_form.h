// The progress window of long file work on screen: loading, showing and unloading the strip
// that draws ProgForm (core/progress_state.h).
#pragma once

#include "core/progress_state.h"
#include "gfx/main_window_values.h"

namespace velmora {

// The window that shows ProgForm, as the hook table reaches it: showing it (loading it first
// when needed), hiding it and repainting it (nothing while no window shows it).
void ShowProgressWindow();
void HideProgressWindow();
void RepaintProgressWindow();

// Loads the window: ScrWidth wide, 28 high, at the main window's left + 1 and top + 238,
// the label as wide as the window. Nothing when it is loaded already.
void LoadProgressWindow();
// Hides the window and releases it, so the next use loads it anew (the picture and the
// colours the skin gave it stay).
void UnloadProgressWindow();

// Returns the progress state to its start values (test support).
void ResetProgressFormState();

}  // namespace velmora
