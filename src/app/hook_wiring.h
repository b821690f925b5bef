// The wiring of the hook table: the entries whose defaults reach a higher layer than the one
// that calls them (assistant help, the main menu's slots, the turn's end, the project and
// credits rules, closing everything, the progress window), and the main menu's own wiring.
#pragma once

namespace velmora {

// Fills the entries of the hook table that the program's own subsystems answer by default
// (ResetAllState calls it after every layer's reset).
void InstallDefaultHooks();

// Installs the tutorial page of the tutorial chooser and the start-up's main-menu calls (the
// routers' defaults fill the slots).
void InstallMainMenuHandlers();

}  // namespace velmora
