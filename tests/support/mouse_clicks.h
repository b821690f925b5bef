// Test support for a player's click: a press and a release of the left button, sent either to
// one widget as its own events or through the window system's entry of its top window, where
// the click goes to whatever control stands at that place. The button is held between the two
// as a person holds it, the program's timers ticking meanwhile.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <vector>

namespace velmora::test {

// How long a person's click holds the button down, in milliseconds.
constexpr int kHeldClickMs = 150;

// The ticks of `ms` of a person's time (a held button, the pause before the next key): every
// running timer of the program (the application's and every window's) fires as often as it
// would in that time, counted from the time left to its next tick and its interval, and the
// events they post are handled.
// The ticks are sent at once, as timer events to the timers themselves (a timer's own event
// handling emits its timeout), rather than waited for: the suite takes no longer, and every
// tick a person's hold lets through is certain to come, where a wait on a busy machine
// could see fewer.
inline void LetTimersTick(int ms = kHeldClickMs) {
    const QList<QTimer*> program = qApp->findChildren<QTimer*>();
    std::vector<QTimer*> found(program.begin(), program.end());
    for (QWidget* top : QApplication::topLevelWidgets()) {
        const QList<QTimer*> own = top->findChildren<QTimer*>();
        found.insert(found.end(), own.begin(), own.end());
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    // Taken down before any fires: a tick may close a window and its timers with it.
    struct Due {
        QPointer<QTimer> timer;
        int ticks;
    };
    std::vector<Due> due;
    for (QTimer* t : found) {
        if (!t->isActive()) continue;
        const int left = std::max(0, t->remainingTime());
        if (left > ms) continue;
        const int ticks = t->interval() > 0 ? 1 + (ms - left) / t->interval() : 1;
        due.push_back({t, ticks});
    }
    for (const Due& d : due) {
        for (int k = 0; k < d.ticks && d.timer && d.timer->isActive(); ++k) {
            QTimerEvent tick(d.timer->timerId());
            QApplication::sendEvent(d.timer, &tick);
        }
    }
    QApplication::processEvents();
}

// A click at `at`, in the widget's pixels, sent to the widget itself, the button held over
// the timers' ticks. A tick that takes the widget away takes the release with it.
inline void ClickWidget(QWidget* w, QPointF at) {
    QPointer<QWidget> target(w);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        if (!target) return;
        QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(target, &e);
        if (type == QEvent::MouseButtonPress) LetTimersTick();
    }
}

// A click at `at`, in the widget's pixels, sent to its top window as the window system sends
// one: the window hands it to the control that stands there, as it does a player's. The button
// is held over the timers' ticks, and over `whileHeld` when given (what the player does with
// the button still down, a key say), the timers ticking again after it.
inline void ClickThroughWindow(QWidget* w, QPoint at, const std::function<void()>& whileHeld = {}) {
    QWidget* top = w->window();
    QPointer<QWindow> handle = top->windowHandle();
    ASSERT_NE(handle, nullptr) << "the window is shown";
    const QPointF inTop(w->mapTo(top, at));
    const QPointF global = top->mapToGlobal(inTop);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        if (!handle) return;
        QMouseEvent e(type, inTop, global, Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(handle, &e);
        if (type != QEvent::MouseButtonPress) continue;
        LetTimersTick();
        if (whileHeld && handle) {
            whileHeld();
            LetTimersTick();
        }
    }
}

}  // namespace velmora::test
