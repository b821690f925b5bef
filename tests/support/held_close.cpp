// A held close with its repeats, sent through the window system as a window manager sends them.
#include "support/held_close.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWindow>

#include <vector>

#include "support/held_key.h"
#include "support/mouse_clicks.h"

namespace velmora::test {

namespace {

struct CloseStep {
    int atMs;
    bool close;  // a close is sent; else the key comes up
};

// Sends the closes one at a time from posted events, so that a close whose window opens a
// modal window (which runs a loop of its own until it is answered) does not stop the hold: the
// next closes arrive in that window's loop, as the window manager's do.
class CloseDriver : public QObject {
  public:
    CloseDriver(QWidget* w, std::vector<CloseStep> steps, const HeldCloseOptions& o)
        : first_(w), steps_(std::move(steps)), options_(o) {}

    void Run() {
        outerModal_ = QApplication::activeModalWidget();
        Post();
        loop_.exec();
    }

  protected:
    bool event(QEvent* e) override {
        if (e->type() != kStep) return QObject::event(e);
        Step();
        return true;
    }

  private:
    static constexpr QEvent::Type kStep = static_cast<QEvent::Type>(QEvent::User + 145);

    void Post() { QCoreApplication::postEvent(this, new QEvent(kStep)); }

    void Step() {
        if (next_ > steps_.size()) return;
        if (next_ == steps_.size()) {
            ++next_;
            Finish();
            return;
        }
        const CloseStep s = steps_[next_];
        const bool first = next_++ == 0;
        const int gap = s.atMs - nowMs_;
        nowMs_ = s.atMs;
        if (gap > 0) {
            AdvanceFixedClock(gap);
            LetTimersTick(gap);
        }
        // The next close (after the last, the release) is posted before this one is sent: the
        // close may run a window's own loop, where the next then comes.
        Post();
        if (!s.close) return;
        QWidget* target = first ? first_.data() : WindowInFront(first_);
        if (target) CloseByWindowSystem(target);
    }

    void Finish() {
        if (options_.afterRelease) options_.afterRelease();
        // A window the hold opened and nobody answered would keep this loop from ending.
        while (QWidget* modal = QApplication::activeModalWidget()) {
            if (modal == outerModal_) break;
            ADD_FAILURE() << "a window the held close opened is still open: "
                          << modal->windowTitle().toStdString();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(QDialog::Rejected);
            else
                modal->hide();
        }
        loop_.quit();
    }

    QPointer<QWidget> first_;
    QPointer<QWidget> outerModal_;
    std::vector<CloseStep> steps_;
    HeldCloseOptions options_;
    std::size_t next_ = 0;
    int nowMs_ = 0;
    QEventLoop loop_;
};

}  // namespace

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
    std::vector<CloseStep> steps{{0, true}};
    for (int t = options.delayMs; t < ms; t += options.intervalMs) steps.push_back({t, true});
    // The key comes up: the window manager sends nothing more, and the person's time passes.
    steps.push_back({ms, false});
    CloseDriver driver(w, std::move(steps), options);
    driver.Run();
}

}  // namespace velmora::test
