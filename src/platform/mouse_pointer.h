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
// While the game works through something long that takes no input (the month End Turn starts),
// the window shows the hourglass whatever shape its steps set, but while it waits for the
// player's answer (SetPointerAnswering), when the shape set shows. Off again, the shape set
// shows.
void SetPointerBusy(bool busy);
// A wait for the player's answer begins (true) or ends (false); returns the state before, for
// a wait inside another to give back.
bool SetPointerAnswering(bool answering);
// The pointer the window shows now.
PointerShape ShownMousePointer();
// How the window shows a pointer; the main window installs it while it is built and takes it
// away again (an empty function) when it goes. Without it the shape is only kept.
void SetMousePointerShower(std::function<void(PointerShape)> show);
// The arrow again, neither busy nor answering (the shower stays).
void ResetMousePointer();

}  // namespace velmora
