// Test support for a close a person holds down (Alt+F4 with the desktop's key repeat on): the
// window manager takes the key and sends a close to the window in front on the press and on
// each repeat, the program seeing no key at all. The person's time passes between the closes:
// the platform clock moves on and the program's timers tick.
#pragma once

#include <QWidget>

#include <functional>

namespace velmora::test {

struct HeldCloseOptions {
    // Runs once the key is up, in whatever loop is running then: a window the hold opened
    // modally is still open and waits for its answer, which this gives.
    std::function<void()> afterRelease;
    int delayMs = 500;    // the desktop's repeat delay
    int intervalMs = 33;  // and its interval
};

// Holds the close down for `ms` milliseconds: a close to `w`'s window, then after the repeat
// delay one every interval to the window in front at that moment (a window the first close
// opened, or the one under a window it closed).
void HoldClose(QWidget* w, int ms, const HeldCloseOptions& options = {});

// The window a close from the window manager goes to now: a modal window over the others, else
// the active window, else `fallback`'s, or the first shown window under it.
QWidget* WindowInFront(QWidget* fallback = nullptr);

// Closes `w` as the window manager or its title bar's button does: the close goes to the
// window's handle, and the window system hands the window its close event.
void CloseByWindowSystem(QWidget* w);

}  // namespace velmora::test
