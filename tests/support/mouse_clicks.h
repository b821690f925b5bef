// Test support for a player's click: a press and a release of the left button, sent either to
// one widget as its own events or through the window system's entry of its top window, where
// the click goes to whatever control stands at that place.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QPointF>
#include <QWidget>
#include <QWindow>

namespace velmora::test {

// A click at `at`, in the widget's pixels, sent to the widget itself.
inline void ClickWidget(QWidget* w, QPointF at) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

// A click at `at`, in the widget's pixels, sent to its top window as the window system sends
// one: the window hands it to the control that stands there, as it does a player's.
inline void ClickThroughWindow(QWidget* w, QPoint at) {
    QWidget* top = w->window();
    QWindow* handle = top->windowHandle();
    ASSERT_NE(handle, nullptr) << "the window is shown";
    const QPointF inTop(w->mapTo(top, at));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, inTop, top->mapToGlobal(inTop), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(handle, &e);
    }
}

}  // namespace velmora::test
