// A held close with its repeats, sent through the window system as a window manager sends them.
#include "support/held_close.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QWindow>

#include <vector>

#include "support/timed_steps.h"

namespace velmora::test {

QWidget* WindowInFront(QWidget* fallback) {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible()) return active;
    // With no window active, the window manager puts the window under a closed one in front.
    for (QWidget* w = fallback; w; w = w->parentWidget())
        if (w->window()->isVisible()) return w->window();
    return nullptr;
}

void CloseByWindowSystem(QWidget* w) {
    QPointer<QWindow> handle = w->window()->windowHandle();
    if (!handle) {
        ADD_FAILURE() << "the window to close has no handle";
        return;
    }
    // The toolkit drops a close of a window that a modal window holds behind it.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        const QWindow* over = handle;
        while (over && over != modal->windowHandle())
            over = over->transientParent() ? over->transientParent() : over->parent();
        if (!over) return;
    }
    // The window system's road: the event comes to the window's handle, which hands its widget
    // a close of the window system's own (the program's close() goes another way).
    QCloseEvent close;
    QApplication::sendEvent(handle, &close);
    QApplication::processEvents();
}

void HoldClose(QWidget* w, int ms, const HeldCloseOptions& options) {
    // The first close goes to `w`, the repeats to whichever window is in front then; when the
    // key comes up the window manager sends nothing more, and the person's time passes.
    const QPointer<QWidget> first(w);
    std::vector<TimedStep> steps{{0, [first] {
                                      if (first) CloseByWindowSystem(first);
                                  }}};
    for (int t = options.delayMs; t < ms; t += options.intervalMs)
        steps.push_back({t, [first] {
                             if (QWidget* target = WindowInFront(first))
                                 CloseByWindowSystem(target);
                         }});
    steps.push_back({ms, {}});
    RunTimedSteps(std::move(steps), {options.afterRelease, {}, "the held close"});
}

}  // namespace velmora::test
