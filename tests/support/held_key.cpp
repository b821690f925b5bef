// A held key with its repeats, sent through the window system as a desktop sends them.
#include "support/held_key.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "support/held_close.h"
#include "support/timed_steps.h"

// The window system's own entry for a key event, as the platform plugins call it with the time
// the window system stamped the event (Qt GUI exports it; its header is not installed): the
// key takes the road of a player's, shortcuts first, to the window and then the control with
// the focus. Qt's own test entry (qt_handleKeyEvent) stamps the machine's time instead.
// Its asynchronous road queues the event as the platform plugins queue what they take from the
// window system, each for the window that has the keyboard then, until the program's loop hands
// the queue on.
class Q_GUI_EXPORT QWindowSystemInterface {
  public:
    struct SynchronousDelivery {};
    struct AsynchronousDelivery {};
    template <typename Delivery>
    static bool handleKeyEvent(QWindow* window, ulong timestamp, QEvent::Type t, int k,
                               Qt::KeyboardModifiers mods, const QString& text, bool autorep,
                               ushort count);
    static bool sendWindowSystemEvents(QEventLoop::ProcessEventsFlags flags);
};

namespace velmora::test {

namespace {

// How long a short stroke holds its key down: too short to repeat.
constexpr int kStrokeMs = 80;

struct KeyStep {
    int atMs;
    int key;
    QEvent::Type type;
    bool flagged;
    bool change;  // the key goes down or up (not a repeat): the window system reports it
};

std::vector<KeyStep> Schedule(int key, int ms, RepeatStyle style, const HeldKeyOptions& o) {
    std::vector<KeyStep> steps{{0, key, QEvent::KeyPress, false, true}};
    const int interval = o.intervalMs > 0 ? o.intervalMs : kKeyRepeatIntervalMs;
    for (int at = o.delayMs; at < ms; at += interval) {
        if (style != RepeatStyle::Flagged)
            steps.push_back(
                {at, key, QEvent::KeyRelease, style == RepeatStyle::FlaggedPairs, false});
        steps.push_back({at, key, QEvent::KeyPress, style != RepeatStyle::Pairs, false});
    }
    steps.push_back({ms, key, QEvent::KeyRelease, false, true});
    return steps;
}

// The X11 code of a key on a PC keyboard, for the scripted keyboard's reports; a code of its own
// for a key not listed.
unsigned X11CodeOf(int key) {
    if (key >= Qt::Key_F1 && key <= Qt::Key_F10)
        return 67 + static_cast<unsigned>(key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_F11:
            return 95;
        case Qt::Key_F12:
            return 96;
        case Qt::Key_Escape:
            return 9;
        case Qt::Key_Return:
            return 36;
        case Qt::Key_Enter:
            return 104;
        case Qt::Key_Space:
            return 65;
        case Qt::Key_Tab:
            return 23;
        default:
            return 128 + static_cast<unsigned>(key % 128);
    }
}

// Tells the scripted keyboard that stands, if any, of a key going down or up, as the window
// system reports it when the person strikes the key, however long the program takes to see it.
void ReportChange(const KeyStep& k) {
    ScriptedKeyboard* keys = ScriptedKeyboard::Current();
    if (!keys || !k.change) return;
    if (k.type == QEvent::KeyPress)
        keys->Press(X11CodeOf(k.key));
    else
        keys->Release(X11CodeOf(k.key));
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
    for (const KeyStep& s : Schedule(0, ms, RepeatStyle::Flagged, options))
        repeats += s.type == QEvent::KeyPress ? 1 : 0;
    return repeats - 1;
}

namespace {

// Sends the key's events at their moments, after the options' pause; those the options' busy
// time holds back reach the program once it is free, with the times they were sent.
void SendKeySteps(QWidget* w, const std::vector<KeyStep>& keySteps, const HeldKeyOptions& options,
                  const char* what) {
    if (options.pauseMs > 0) LetPersonsTimePass(options.pauseMs, options.letTimePass);
    const QPointer<QWidget> first(w);
    const auto send = [first, mods = options.modifiers](const KeyStep& k) {
        ReportChange(k);
        QWidget* top = KeyboardWindow(first);
        if (QWindow* handle = top ? top->windowHandle() : nullptr)
            SendKeyByWindowSystem(handle, k.type, k.key, mods, KeyText(k.key), k.flagged);
    };
    // The events sent while the program is busy, with their moments, wait in the window system
    // until the program takes them together, all for the window that has the keyboard then.
    struct Waiting {
        KeyStep step;
        std::uint64_t sentAt;
    };
    const auto waiting = std::make_shared<std::vector<Waiting>>();
    std::vector<TimedStep> steps;
    bool busyAtAll = false;
    for (const KeyStep& k : keySteps) {
        const bool busy =
            options.busyFromMs >= 0 && k.atMs >= options.busyFromMs && k.atMs < options.busyUntilMs;
        busyAtAll = busyAtAll || busy;
        if (busy)
            steps.push_back({k.atMs, [waiting, k] {
                                 ReportChange(k);
                                 waiting->push_back({k, KeySentNow()});
                             }});
        else
            steps.push_back({k.atMs, [send, k] { send(k); }});
    }
    if (busyAtAll)
        steps.push_back({options.busyUntilMs, [first, mods = options.modifiers, waiting] {
                             QWidget* top = KeyboardWindow(first);
                             QWindow* handle = top ? top->windowHandle() : nullptr;
                             if (!handle) return;
                             for (const Waiting& wt : *waiting)
                                 QWindowSystemInterface::handleKeyEvent<
                                     QWindowSystemInterface::AsynchronousDelivery>(
                                     handle, static_cast<ulong>(wt.sentAt), wt.step.type,
                                     wt.step.key, mods, KeyText(wt.step.key), wt.step.flagged, 1);
                             QWindowSystemInterface::sendWindowSystemEvents(QEventLoop::AllEvents);
                         }});
    // The steps at one moment go in the order given: the waiting events after those sent before.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const TimedStep& a, const TimedStep& b) { return a.atMs < b.atMs; });
    RunTimedSteps(std::move(steps), {options.afterRelease, options.letTimePass, what});
}

}  // namespace

void HoldKey(QWidget* w, int key, int ms, RepeatStyle style, const HeldKeyOptions& options) {
    SendKeySteps(w, Schedule(key, ms, style, options), options, "the held key");
}

void StrikeKey(QWidget* w, int key, int strokes, int upMs, const HeldKeyOptions& options) {
    StrikeKeys(w, std::vector<int>(static_cast<std::size_t>(strokes), key), upMs, options);
}

void StrikeKeys(QWidget* w, const std::vector<int>& keys, int upMs, const HeldKeyOptions& options) {
    std::vector<KeyStep> steps;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const int at = static_cast<int>(i) * (kStrokeMs + upMs);
        steps.push_back({at, keys[i], QEvent::KeyPress, false, true});
        steps.push_back({at + kStrokeMs, keys[i], QEvent::KeyRelease, false, true});
    }
    SendKeySteps(w, steps, options, "the strokes");
}

void TapKey(QWidget* w, int key, const HeldKeyOptions& options) {
    HoldKey(w, key, kStrokeMs, RepeatStyle::Pairs, options);
}

}  // namespace velmora::test
