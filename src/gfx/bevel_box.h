// Drawing the framed box that callers describe in BevelBox.
#pragma once

namespace velmora {

// Draws the lines of BevelBox on its target: the main screen panel (target 1) or the
// assistant window's picture (target 8); nothing for another target or a box not laid out.
void DrawBevelBox();

}  // namespace velmora
