// The clock, pauses and yielding to the window system; tests fix the clock and never wait.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct ClockDateTime {
    int year = 2000;
    int month = 1;  // 1-12
    int day = 1;    // 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// Today's date and the time of day.
ClockDateTime Now();
// The date in the system's long form, "Thursday, January 15, 2026".
std::string LongDateText(const ClockDateTime& date);
// Seconds since midnight, with fractions (single precision, as the game keeps it).
float SecondsSinceMidnight();
// Milliseconds on a clock that only goes forward, for timing the player's input; while the
// clock is fixed, the fixed moment's milliseconds, so tests move it by fixing a later moment.
long long MonotonicMs();
// Flushes painting, then pauses for ms milliseconds (no pause while waits are off).
void Sleep(int ms);
// Paints what is pending and waits for one timer tick of ms milliseconds, the window system
// running meanwhile without the player's input (which waits for later); none while waits are
// off. Paces an animation one frame per tick.
void FrameTick(int ms);
// The milliseconds of pause asked of Sleep so far, also while waits are off (tests).
long long PauseAskedMs();
// Each pause asked of Sleep, in order (the first 100,000), also while waits are off (tests).
const std::vector<int>& PausesAsked();
void ClearPausesAsked();
// Lets the window system handle pending events. These local event loops (and Sleep and
// FrameTick) throw OperationAbandoned afterwards when an entry they ran gave up (program.h).
void DoEvents();
// Lets the window system handle events, sleeping up to ms milliseconds until one arrives.
void WaitForEvents(int ms);
// Lets the window system handle what is pending and throws away the player's presses, releases,
// keys and wheel turns among it, and those the busy input queue holds: a click made while a page
// was being prepared (during its pauses, which hold input back) must not land on the page drawn
// after them.
void DropPendingInput();
// Called with each mouse press (a double click's too) DropPendingInput throws away: the window
// system's time of the press in milliseconds and its place on the screen, so the main window
// can count a press it never saw in a burst of clicks. Empty: no call.
void SetDroppedPressWatcher(
    std::function<void(std::uint64_t stamp, int screenX, int screenY)> watcher);
// True while a window system runs that can still deliver the player's input (an application
// exists and is not closing down).
bool EventLoopAvailable();

// Fixes the clock at a moment (tests); nullopt brings the real clock back.
void SetFixedClock(std::optional<ClockDateTime> moment);
// Turns pauses off (tests).
void SetWaitsDisabled(bool disabled);
bool WaitsDisabled();

}  // namespace velmora
