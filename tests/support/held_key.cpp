// A held key with its repeats, sent through the window system as a desktop sends them.
#include "support/held_key.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "support/timed_steps.h"

// The window system's own entry for a key event, as the platform plugins call it with the time
// the window system stamped the event (Qt GUI exports it; its header is not installed): the
// key takes the road of a player's, shortcuts first, to the window and then the control with
// the focus. Qt's own test entry (qt_handleKeyEvent) stamps the machine's time instead.
class Q_GUI_EXPORT QWindowSystemInterface {
  public:
    struct SynchronousDelivery {};
    template <typename Delivery>
    static bool handleKeyEvent(QWindow* window, ulong timestamp, QEvent::Type t, int k,
                               Qt::KeyboardModifiers mods, const QString& text, bool autorep,
                               ushort count);
};

namespace velmora::test {

namespace {

// How long a short stroke holds its key down: too short to repeat.
constexpr int kStrokeMs = 80;

struct KeyStep {
    int atMs;
    QEvent::Type type;
    bool flagged;
};

std::vector<KeyStep> Schedule(int ms, RepeatStyle style, const HeldKeyOptions& o) {
    std::vector<KeyStep> steps{{0, QEvent::KeyPress, false}};
    const int interval = o.intervalMs > 0 ? o.intervalMs : kKeyRepeatIntervalMs;
    for (int at = o.delayMs; at < ms; at += interval) {
        if (style != RepeatStyle::Flagged)
            steps.push_back({at, QEvent::KeyRelease, style == RepeatStyle::FlaggedPairs});
        steps.push_back({at, QEvent::KeyPress, style != RepeatStyle::Pairs});
    }
    steps.push_back({ms, QEvent::KeyRelease, false});
    return steps;
}

QString KeyText(int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QStringLiteral("\r");
        case Qt::Key_Escape:
            return QStringLiteral("\x1b");
        case Qt::Key_Space:
            return QStringLiteral(" ");
        default:
            return key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde ? QString(QChar(key)).toLower()
                                                                     : QString();
    }
}

// The window the keyboard goes to: a modal window over the others, else the active window.
QWidget* KeyboardWindow(const QPointer<QWidget>& first) {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return first ? first->window() : nullptr;
}

}  // namespace

std::uint64_t KeySentNow() {
    return static_cast<std::uint64_t>(MonotonicMs());
}

void SendKeyByWindowSystem(QWindow* window, QEvent::Type type, int key,
                           Qt::KeyboardModifiers modifiers, const QString& text, bool autoRepeat,
                           std::uint64_t sentAt) {
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, static_cast<ulong>(sentAt != 0 ? sentAt : KeySentNow()), type, key, modifiers, text,
        autoRepeat, 1);
}

void AdvanceFixedClock(int ms) {
    using namespace std::chrono;
    const ClockDateTime n = Now();
    const sys_days day{year_month_day{year(n.year), month(static_cast<unsigned>(n.month)),
                                      std::chrono::day(static_cast<unsigned>(n.day))}};
    const milliseconds at = day.time_since_epoch() + hours(n.hour) + minutes(n.minute) +
                            seconds(n.second) + milliseconds(n.millisecond) + milliseconds(ms);
    const sys_days newDay = floor<days>(sys_days{} + at);
    const year_month_day ymd{newDay};
    milliseconds rest = at - newDay.time_since_epoch();
    const auto h = duration_cast<hours>(rest);
    rest -= h;
    const auto m = duration_cast<minutes>(rest);
    rest -= m;
    const auto s = duration_cast<seconds>(rest);
    rest -= s;
    SetFixedClock(ClockDateTime{
        static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
        static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(h.count()),
        static_cast<int>(m.count()), static_cast<int>(s.count()), static_cast<int>(rest.count())});
}

int RepeatsOfHold(int ms, const HeldKeyOptions& options) {
    int repeats = 0;
    for (const KeyStep& s : Schedule(ms, RepeatStyle::Flagged, options))
        repeats += s.type == QEvent::KeyPress ? 1 : 0;
    return repeats - 1;
}

namespace {

// Sends the key's events at their moments, after the options' pause; those the options' busy
// time holds back reach the program once it is free, with the times they were sent.
void SendKeySteps(QWidget* w, int key, const std::vector<KeyStep>& keySteps,
                  const HeldKeyOptions& options, const char* what) {
    if (options.pauseMs > 0) LetPersonsTimePass(options.pauseMs, options.letTimePass);
    const QPointer<QWidget> first(w);
    const auto send = [first, key, mods = options.modifiers](const KeyStep& k,
                                                             std::uint64_t sentAt) {
        QWidget* top = KeyboardWindow(first);
        if (QWindow* handle = top ? top->windowHandle() : nullptr)
            SendKeyByWindowSystem(handle, k.type, key, mods, KeyText(key), k.flagged, sentAt);
    };
    const auto waiting = std::make_shared<std::vector<std::uint64_t>>();
    std::vector<TimedStep> steps, delivered;
    for (const KeyStep& k : keySteps) {
        const bool busy =
            options.busyFromMs >= 0 && k.atMs >= options.busyFromMs && k.atMs < options.busyUntilMs;
        if (!busy) {
            steps.push_back({k.atMs, [send, k] { send(k, 0); }});
            continue;
        }
        const std::size_t index = waiting->size();
        waiting->push_back(0);
        steps.push_back({k.atMs, [waiting, index] { (*waiting)[index] = KeySentNow(); }});
        delivered.push_back(
            {options.busyUntilMs, [send, k, waiting, index] { send(k, (*waiting)[index]); }});
    }
    // The steps at one moment go in the order given: the waiting events after those sent before.
    steps.insert(steps.end(), delivered.begin(), delivered.end());
    std::stable_sort(steps.begin(), steps.end(),
                     [](const TimedStep& a, const TimedStep& b) { return a.atMs < b.atMs; });
    RunTimedSteps(std::move(steps), {options.afterRelease, options.letTimePass, what});
}

}  // namespace

void HoldKey(QWidget* w, int key, int ms, RepeatStyle style, const HeldKeyOptions& options) {
    SendKeySteps(w, key, Schedule(ms, style, options), options, "the held key");
}

void StrikeKey(QWidget* w, int key, int strokes, int upMs, const HeldKeyOptions& options) {
    std::vector<KeyStep> steps;
    for (int i = 0; i < strokes; ++i) {
        const int at = i * (kStrokeMs + upMs);
        steps.push_back({at, QEvent::KeyPress, false});
        steps.push_back({at + kStrokeMs, QEvent::KeyRelease, false});
    }
    SendKeySteps(w, key, steps, options, "the strokes");
}

void TapKey(QWidget* w, int key, const HeldKeyOptions& options) {
    HoldKey(w, key, kStrokeMs, RepeatStyle::Pairs, options);
}

}  // namespace velmora::test
