// Test support for a close a person holds down (Alt+F4 with the desktop's key repeat on): the
// window manager takes the key and sends a close to the window in front on the press and on
// each repeat, the program seeing no key at all, while the window system reports the keys
// down. The person's time passes between the closes: the platform clock moves on and the
// program's timers tick.
#pragma once

#include <QWidget>

#include <functional>
#include <vector>

#include "platform/keys_down.h"

namespace velmora::test {

// The X11 codes of Alt and F4 on a PC keyboard.
constexpr unsigned kAltKeyCode = 64;
constexpr unsigned kF4KeyCode = 70;

// The keyboard as the window system reports it, scripted for as long as it stands: no key is
// down at first.
class ScriptedKeyboard {
  public:
    ScriptedKeyboard();
    ~ScriptedKeyboard();
    ScriptedKeyboard(const ScriptedKeyboard&) = delete;
    ScriptedKeyboard& operator=(const ScriptedKeyboard&) = delete;

    void Press(unsigned code, bool modifier = false);
    // The key comes up, and the held-close gate sees it up, as its look at the keys does
    // while a close is held.
    void Release(unsigned code);
    // The keyboard that stands now, if any.
    static ScriptedKeyboard* Current();

  private:
    KeysDown down_;
    ScriptedKeyboard* before_;
};

struct HeldCloseOptions {
    // Runs once the key is up, in whatever loop is running then: a window the hold opened
    // modally is still open and waits for its answer, which this gives.
    std::function<void()> afterRelease;
    int delayMs = 500;        // the desktop's repeat delay
    int intervalMs = 33;      // and its interval
    bool mouseMoves = false;  // the person moves the mouse before each repeat
};

// Holds the close down for `ms` milliseconds: Alt and F4 go down on the keyboard (a scripted
// one, unless one stands), a close goes to `w`'s window, then after the repeat delay one every
// interval to the window in front at that moment (a window the first close opened, or the one
// under a window it closed); then F4 and Alt come up.
void HoldClose(QWidget* w, int ms, const HeldCloseOptions& options = {});

// The window a close from the window manager goes to now: a modal window over the others, else
// the active window, else `fallback`'s, or the first shown window under it.
QWidget* WindowInFront(QWidget* fallback = nullptr);

// Closes `w` as the window manager or its title bar's button does: the close goes to the
// window's handle, and the window system hands the window its close event.
void CloseByWindowSystem(QWidget* w);

}  // namespace velmora::test
