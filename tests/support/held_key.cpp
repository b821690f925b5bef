// A held key with its repeats, sent through the window system as a desktop sends them.
#include "support/held_key.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>

#include <chrono>
#include <vector>

#include "platform/clock.h"
#include "support/timed_steps.h"

// The window system's own entry for a key event (Qt GUI exports it): the key takes the road of
// a player's, to the active window and then the control with the focus.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type t, int k,
                                    Qt::KeyboardModifiers mods, const QString& text, bool autorep,
                                    ushort count);

namespace velmora::test {

namespace {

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

void HoldKey(QWidget* w, int key, int ms, RepeatStyle style, const HeldKeyOptions& options) {
    if (options.pauseMs > 0) LetPersonsTimePass(options.pauseMs, options.letTimePass);
    const QPointer<QWidget> first(w);
    std::vector<TimedStep> steps;
    for (const KeyStep& k : Schedule(ms, style, options))
        steps.push_back({k.atMs, [first, key, k, mods = options.modifiers] {
                             QWidget* top = KeyboardWindow(first);
                             if (QWindow* handle = top ? top->windowHandle() : nullptr)
                                 qt_handleKeyEvent(handle, k.type, key, mods, KeyText(key),
                                                   k.flagged, 1);
                         }});
    RunTimedSteps(std::move(steps), {options.afterRelease, options.letTimePass, "the held key"});
}

void TapKey(QWidget* w, int key, const HeldKeyOptions& options) {
    HoldKey(w, key, 80, RepeatStyle::Pairs, options);
}

}  // namespace velmora::test
