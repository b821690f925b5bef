// Test support for a key a person holds down with the desktop's key repeat on: a press, after
// the repeat delay a repeat every interval, then the release, each sent through the window
// system's entry of the window that has the keyboard at that moment (a window the press
// opened takes the repeats that follow, as it does on a desktop). The person's time passes
// between the events: the platform clock moves on and the program's timers tick.
#pragma once

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <functional>
#include <vector>

namespace velmora::test {

// Sends a key event through the window system's entry of `window`, as a player's key comes: to
// the window and then the control with the focus, shortcuts first. The event carries the time
// the window system sent it (`sentAt`, its clock being the platform clock here; 0: now).
void SendKeyByWindowSystem(QWindow* window, QEvent::Type type, int key,
                           Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                           const QString& text = {}, bool autoRepeat = false,
                           std::uint64_t sentAt = 0);

// The window system's moment now for a key sent: the platform clock.
std::uint64_t KeySentNow();

// How the window system reports the repeats of a held key.
enum class RepeatStyle {
    Flagged,       // presses flagged as repeats, no release between them
    FlaggedPairs,  // a release and a press, both flagged as a repeat
    Pairs,         // a release and a press that look like a fresh stroke: nothing flagged
};

// A desktop's usual key repeat.
constexpr int kKeyRepeatDelayMs = 500;
constexpr int kKeyRepeatIntervalMs = 33;

struct HeldKeyOptions {
    // Runs once the key is up, in whatever loop is running then: a window the hold opened
    // modally is still open and waits for an answer, which this gives (closes it). A window
    // the hold opened and left open fails the test and is closed.
    std::function<void()> afterRelease;
    // Makes `ms` of the person's time pass for the program's timers; empty: LetTimersTick.
    std::function<void(int ms)> letTimePass;
    int delayMs = kKeyRepeatDelayMs;
    int intervalMs = kKeyRepeatIntervalMs;
    // The person's pause since the last key, before the press: a press right after a release
    // of the same key is that key's repeat.
    int pauseMs = 300;
    // The modifier keys held with it (Control for a shortcut).
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // The program is busy from `busyFromMs` after the first press (-1: never) until
    // `busyUntilMs`: the key's events sent meanwhile wait in the window system, and the program
    // takes them together then, each with the time it was sent and all for the window that has
    // the keyboard at that moment, as the window system hands them. A scripted keyboard that
    // reports its changes, standing, is told of each stroke's press and release as it is made.
    int busyFromMs = -1;
    int busyUntilMs = 0;
};

// How many repeats a key held `ms` milliseconds makes under the options' delay and interval.
int RepeatsOfHold(int ms, const HeldKeyOptions& options = {});

// Holds `key` down for `ms` milliseconds over the window of `w` (or whichever window has the
// keyboard once the first press has opened one), the repeats sent in `style`, after the
// options' pause.
void HoldKey(QWidget* w, int key, int ms, RepeatStyle style, const HeldKeyOptions& options = {});

// `strokes` strokes of `key`, each held 80 ms (too short to repeat) and `upMs` up before the
// next, after the options' pause.
void StrikeKey(QWidget* w, int key, int strokes, int upMs, const HeldKeyOptions& options = {});
// A stroke of each of `keys` in turn, held and up as StrikeKey's.
void StrikeKeys(QWidget* w, const std::vector<int>& keys, int upMs,
                const HeldKeyOptions& options = {});

// A short stroke of `key` (held 80 ms, too short to repeat), after the options' pause.
void TapKey(QWidget* w, int key, const HeldKeyOptions& options = {});

// Moves the platform's fixed clock on by `ms` milliseconds (the date with it).
void AdvanceFixedClock(int ms);

}  // namespace velmora::test
