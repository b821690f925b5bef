// A held close with its repeats, sent through the window system as a window manager sends them.
#include "support/held_close.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/held_close.h"
#include "platform/keys_down.h"
#include "support/timed_steps.h"

namespace velmora::test {

namespace {

ScriptedKeyboard* gKeyboard = nullptr;

// Moves the pointer a little over `w`'s window, as a hand on the mouse does.
void MoveTheMouse(QWidget* w) {
    const QPoint to = QCursor::pos() + QPoint(7, 5);
    QCursor::setPos(to);
    if (!w || !w->windowHandle()) return;
    const QPointF local = w->windowHandle()->mapFromGlobal(to);
    QMouseEvent move(QEvent::MouseMove, local, local, QPointF(to), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w->windowHandle(), &move);
}

}  // namespace

std::uint32_t WindowSystemNow() {
    return static_cast<std::uint32_t>(MonotonicMs());
}

ScriptedKeyboard::ScriptedKeyboard(bool reportsChanges)
    : reports_(reportsChanges), before_(gKeyboard) {
    gKeyboard = this;
    SetKeysDownSource([this] { return std::optional<KeysDown>(down_); });
    SetKeyChangesReported(reports_);
}

ScriptedKeyboard::~ScriptedKeyboard() {
    gKeyboard = before_;
    if (before_)
        SetKeysDownSource([k = before_] { return std::optional<KeysDown>(k->down_); });
    else
        SetKeysDownSource({});
    SetKeyChangesReported(before_ && before_->reports_);
}

void ScriptedKeyboard::Press(unsigned code, bool modifier) {
    if (std::none_of(down_.begin(), down_.end(),
                     [code](const KeyDown& k) { return k.code == code; }))
        down_.push_back({code, modifier});
    if (reports_) NoteKeyChange({code, true, WindowSystemNow(), modifier});
}

void ScriptedKeyboard::Release(unsigned code) {
    std::erase_if(down_, [code](const KeyDown& k) { return k.code == code; });
    if (reports_) NoteKeyChange({code, false, WindowSystemNow(), false});
}

void ScriptedKeyboard::Click() {
    if (reports_) {
        NotePointerButton(WindowSystemNow());
        NotePointerButton(WindowSystemNow());
    }
}

ScriptedKeyboard* ScriptedKeyboard::Current() {
    return gKeyboard;
}

QWidget* WindowInFront(QWidget* fallback) {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible()) return active;
    // With no window active, the window manager puts the window under a closed one in front.
    for (QWidget* w = fallback; w; w = w->parentWidget())
        if (w->window()->isVisible()) return w->window();
    return nullptr;
}

void CloseByWindowSystem(QWidget* w, std::uint32_t sentAt) {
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
    // X11's road: the close is judged as it comes from the window system, and a repeat goes
    // no further.
    if (sentAt != 0 && JudgeWindowSystemClose(handle->winId(), sentAt)) return;
    // The window system's road: the event comes to the window's handle, which hands its widget
    // a close of the window system's own (the program's close() goes another way).
    QCloseEvent close;
    QApplication::sendEvent(handle, &close);
    QApplication::processEvents();
}

void CloseByTitleBar(QWidget* w, bool timed) {
    ScriptedKeyboard* keys = ScriptedKeyboard::Current();
    if (!keys) {
        ADD_FAILURE() << "a title bar's button is clicked on a scripted keyboard";
        return;
    }
    keys->Click();
    CloseByWindowSystem(w, timed && keys->ReportsChanges() ? WindowSystemNow() : 0);
}

void HoldClose(QWidget* w, int ms, const HeldCloseOptions& options) {
    std::unique_ptr<ScriptedKeyboard> own;
    if (!ScriptedKeyboard::Current()) own = std::make_unique<ScriptedKeyboard>(true);
    ScriptedKeyboard* keys = ScriptedKeyboard::Current();
    // A close carries the moment it was sent where the keyboard reports its changes, as X11's
    // closes and raw key events do.
    const auto sentNow = [keys] { return keys->ReportsChanges() ? WindowSystemNow() : 0u; };
    // The closes sent while the program is busy, waiting in its queue.
    struct Queued {
        QPointer<QWidget> target;
        std::uint32_t sentAt;
    };
    auto queued = std::make_shared<std::vector<Queued>>();
    // The first close goes to `w`, the repeats to whichever window is in front then; when the
    // key comes up the window manager sends nothing more, and the person's time passes.
    const QPointer<QWidget> first(w);
    std::vector<TimedStep> steps{{0, [first, keys, sentNow] {
                                      keys->Press(kAltKeyCode, true);
                                      keys->Press(kF4KeyCode);
                                      if (first) CloseByWindowSystem(first, sentNow());
                                  }}};
    const int busyFrom = ms - options.busyAroundReleaseMs;
    for (int t = options.delayMs; t < ms; t += options.intervalMs)
        steps.push_back({t, [=, moves = options.mouseMoves] {
                             QWidget* target = WindowInFront(first);
                             if (moves) MoveTheMouse(target);
                             if (t >= busyFrom)
                                 queued->push_back({target, sentNow()});
                             else if (target)
                                 CloseByWindowSystem(target, sentNow());
                         }});
    steps.push_back({ms, [keys] {
                         keys->Release(kF4KeyCode);
                         keys->Release(kAltKeyCode);
                     }});
    // The program takes the waiting closes once it is free, after the gate's look has had its
    // time; the look sees the keys up in time for the person's next close.
    steps.push_back({ms + std::max(options.busyAroundReleaseMs, 2 * kHeldCloseLookMs), [queued] {
                         for (const Queued& q : *queued)
                             if (q.target) CloseByWindowSystem(q.target, q.sentAt);
                     }});
    RunTimedSteps(std::move(steps), {options.afterRelease, {}, "the held close"});
}

}  // namespace velmora::test
