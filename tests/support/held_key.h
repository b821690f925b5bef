// Test support for a key a person holds down with the desktop's key repeat on: a press, after
// the repeat delay a repeat every interval, then the release, each sent through the window
// system's entry of the window that has the keyboard at that moment (a window the press
// opened takes the repeats that follow, as it does on a desktop). The person's time passes
// between the events: the platform clock moves on and the program's timers tick.
#pragma once

#include <QWidget>

#include <functional>

namespace velmora::test {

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
};

// How many repeats a key held `ms` milliseconds makes under the options' delay and interval.
int RepeatsOfHold(int ms, const HeldKeyOptions& options = {});

// Holds `key` down for `ms` milliseconds over the window of `w` (or whichever window has the
// keyboard once the first press has opened one), the repeats sent in `style`, after the
// options' pause.
void HoldKey(QWidget* w, int key, int ms, RepeatStyle style, const HeldKeyOptions& options = {});

// A short stroke of `key` (held 80 ms, too short to repeat), after the options' pause.
void TapKey(QWidget* w, int key, const HeldKeyOptions& options = {});

// Moves the platform's fixed clock on by `ms` milliseconds (the date with it).
void AdvanceFixedClock(int ms);

}  // namespace velmora::test
