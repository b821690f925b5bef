// The three option pages of the main menu, as the main menu and the tab router open them.
#pragma once

namespace velmora {

// The game-options panel (page 2 of screen 1).
void DrawGameOptionsPanel();
// The advanced per-player options panel (page 3).
void DrawAdvancedOptionsPanel();
// The advanced game options screen (page 4).
void DrawAdvancedGameOptions();

}  // namespace velmora
