// Steps a person takes over time, a held key's press and repeats or a held close's, each sent at
// its moment while the person's time passes between them: the platform clock moves on and the
// program's timers tick.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora::test {

// One step: sent `atMs` milliseconds after the first.
struct TimedStep {
    int atMs = 0;
    std::function<void()> send;  // empty: only the time passes (a key comes up unseen)
};

struct TimedStepsOptions {
    // Runs after the last step, in whatever loop is running then: a window the steps opened
    // modally is still open and waits for its answer, which this gives. A window they opened
    // and left open fails the test and is closed.
    std::function<void()> afterLast;
    // Makes `ms` of the person's time pass for the program's timers; empty: LetTimersTick.
    std::function<void(int ms)> letTimePass;
    std::string what = "steps";  // names the steps in a failure: "the held key"
};

// Sends the steps one at a time from posted events, so that a step whose window opens a modal
// window (which runs a loop of its own until it is answered) does not stop the others: they
// arrive in that window's loop, as the desktop's do. Returns once every step is sent and the
// windows they opened are answered.
void RunTimedSteps(std::vector<TimedStep> steps, const TimedStepsOptions& options);

// Lets `ms` of the person's time pass: the platform clock moves on and the timers tick, through
// `letTimePass` where given.
void LetPersonsTimePass(int ms, const std::function<void(int ms)>& letTimePass = {});

}  // namespace velmora::test
