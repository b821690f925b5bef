// A press on a window that a modal window blocks.
//
// The toolkit drops a mouse press on a window a modal window stands over without a word, so a
// click on the main window's menu bar while the assistant's question waits did nothing at all.
// The window system's presses are looked at as they come (X11), before the toolkit drops them,
// and the program is told of each that lands on a blocked window, once the event is done: a
// wait for the player then says how it is answered, as it does for a key it refuses.
#pragma once

#include <cstdint>
#include <functional>

class QWindow;

namespace velmora {

// True when a modal window, neither `window` nor one it stands over as its owner, holds `window`
// behind: the toolkit hands it no press nor key.
bool HeldBehindModalWindow(const QWindow* window);

// Called for a press of a mouse button on a window that a modal window blocks, once the press's
// event is done; empty: nothing. A press that comes while the call before is still running (a
// message it shows) is not told again.
extern std::function<void()> BlockedPressSaid;

// Puts the watch on the window system's presses where they can be seen (X11); more calls
// change nothing.
void InstallBlockedPressWatch();

// Judges a press the window system sent to the window `windowId` (its native id): true when a
// modal window, neither that window nor one it stands over as its owner, blocks it; then
// BlockedPressSaid is called once the event is done. X11's presses come this way.
bool JudgeWindowSystemPress(std::uintptr_t windowId);

}  // namespace velmora
