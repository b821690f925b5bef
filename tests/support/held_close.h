// Test support for a close a person holds down (Alt+F4 with the desktop's key repeat on): the
// window manager takes the key and sends a close to the window in front on the press and on
// each repeat, the program seeing no key at all, while the window system reports the keys
// down. The person's time passes between the closes: the platform clock moves on and the
// program's timers tick.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/keys_down.h"

namespace velmora::test {

// The X11 codes of Alt and F4 on a PC keyboard.
constexpr unsigned kAltKeyCode = 64;
constexpr unsigned kF4KeyCode = 70;

// The keyboard as the window system reports it, scripted for as long as it stands: no key is
// down at first. One that reports its keys' changes tells each press and release with its
// moment, as X11's raw key events do (the window system's clock is the platform clock here);
// one that does not is only asked which keys are down, as the held-close gate's look does.
class ScriptedKeyboard {
  public:
    explicit ScriptedKeyboard(bool reportsChanges = false);
    ~ScriptedKeyboard();
    ScriptedKeyboard(const ScriptedKeyboard&) = delete;
    ScriptedKeyboard& operator=(const ScriptedKeyboard&) = delete;

    void Press(unsigned code, bool modifier = false);
    // The key comes up; the held-close gate sees it up at its next look, or by the release's
    // moment where the keyboard reports its changes.
    void Release(unsigned code);
    // The pointer's button goes down and up now, wherever the pointer is: reported with its
    // moment where the keyboard reports its changes, as X11's raw button events come with the
    // keys'.
    void Click();
    bool ReportsChanges() const { return reports_; }
    // The keyboard that stands now, if any.
    static ScriptedKeyboard* Current();

  private:
    KeysDown down_;
    bool reports_;
    ScriptedKeyboard* before_;
};

// The window system's moment now, as a scripted keyboard that reports its changes tells it.
std::uint32_t WindowSystemNow();

struct HeldCloseOptions {
    // Runs once the key is up, in whatever loop is running then: a window the hold opened
    // modally is still open and waits for its answer, which this gives.
    std::function<void()> afterRelease;
    int delayMs = 500;        // the desktop's repeat delay
    int intervalMs = 33;      // and its interval
    bool mouseMoves = false;  // the person moves the mouse before each repeat
    // The program is busy this long before the key comes up and as long after: the closes
    // sent meanwhile wait in its queue and reach it after the release, each with its moment.
    int busyAroundReleaseMs = 0;
};

// Holds the close down for `ms` milliseconds: Alt and F4 go down on the keyboard (a scripted
// one that reports its changes, unless one stands), a close goes to `w`'s window, then after the
// repeat delay one every interval to the window in front at that moment (a window the first
// close opened, or the one under a window it closed); then F4 and Alt come up, and the gate's
// look at the keys has its time to see them up.
void HoldClose(QWidget* w, int ms, const HeldCloseOptions& options = {});

// The window a close from the window manager goes to now: a modal window over the others, else
// the active window, else `fallback`'s, or the first shown window under it.
QWidget* WindowInFront(QWidget* fallback = nullptr);

// Closes `w` as the window manager or its title bar's button does: the close goes to the
// window's handle, and the window system hands the window its close event. A close sent at a
// moment of the window system's clock (`sentAt`, not 0) is judged as it comes, as X11's is.
void CloseByWindowSystem(QWidget* w, std::uint32_t sentAt = 0);

// Clicks the close button on `w`'s title bar: the button goes down and up on the scripted
// keyboard that stands (reported where it reports its changes), and the window manager sends the
// close with the click's moment, or with no time (`timed` false: a window manager that sends
// none).
void CloseByTitleBar(QWidget* w, bool timed = true);

}  // namespace velmora::test
