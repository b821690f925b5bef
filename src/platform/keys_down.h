// The keys held down now, as the window system knows them. The window manager takes the keys of
// its own commands (Alt+F4) before the program sees them, but the window system still reports
// them down for as long as they are held.
#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace velmora {

// A key held down: the window system's code for it, and whether it is a modifier (Shift,
// Control, Alt, a lock), which is held together with the key that acts.
struct KeyDown {
    unsigned code = 0;
    bool modifier = false;
};
using KeysDown = std::vector<KeyDown>;

// The keys down now; no value where the window system cannot be asked (the offscreen platform,
// a window system other than X11).
std::optional<KeysDown> KeysDownNow();

// Makes KeysDownNow give `ask`'s answer (a test scripts the keyboard); an empty function gives
// the window system's own answer back.
void SetKeysDownSource(std::function<std::optional<KeysDown>()> ask);

}  // namespace velmora
