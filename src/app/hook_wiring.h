// The wiring of handlers that the program installs on top of the start state: the main menu
// as the end of start-up and the tutorial page of the tutorial chooser.
#pragma once

namespace velmora {

// Installs the tutorial page of the tutorial chooser and the start-up's main-menu calls (the
// routers' defaults fill the slots).
void InstallMainMenuHandlers();

}  // namespace velmora
