// The saved-game window's entry point (the window comes later).
#include "setup/saved_game_window.h"

namespace velmora {

void ShowSaveForm() {}

}  // namespace velmora
