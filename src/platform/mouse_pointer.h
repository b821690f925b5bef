// The main window's mouse pointer: the arrow, or the hourglass while the game is busy. The game
// sets it; the window shows it at once with the toolkit's own cursor.
#pragma once

#include <functional>

namespace velmora {

enum class PointerShape { Arrow, Hourglass };

// The main window's pointer becomes `shape`.
void SetMousePointer(PointerShape shape);
// The pointer last set (the arrow at start).
PointerShape MousePointer();
// How the window shows a pointer; the main window installs it while it is built and takes it
// away again (an empty function) when it goes. Without it the shape is only kept.
void SetMousePointerShower(std::function<void(PointerShape)> show);
// The arrow again (the shower stays).
void ResetMousePointer();

}  // namespace velmora
