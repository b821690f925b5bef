// The busy input queue: an application event filter that holds the person's input while more of
// it waits behind, and hands it on from the program's loop one event at a time (Qt).
#include "platform/busy_input.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QInputEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWindow>

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>

#include "platform/app_filter.h"
#include "platform/blocked_press.h"
#include "platform/key_gate.h"
#include "platform/keys_down.h"

namespace velmora {

namespace {

// One event waiting: a copy of it, with the window system's time, and the window it was handed
// to with the window that one stood over.
struct Waiting {
    std::unique_ptr<QEvent> event;
    QPointer<QWindow> window;
    QPointer<QWindow> under;
    bool key = false;
};

int gHeldBack = 0;  // pauses holding the queue back

// True when `window` takes input now: it is up and no modal window holds it behind.
bool TakesInput(const QWindow* window) {
    return window && window->isVisible() && !HeldBehindModalWindow(window);
}

// The window that takes the keyboard for a waiting key now.
QWindow* KeyboardWindow(const Waiting& w) {
    if (TakesInput(w.window)) return w.window;
    QWindow* modal = QGuiApplication::modalWindow();
    if (modal && modal->isVisible()) return modal;
    for (QWindow* under = w.under; under; under = under->transientParent())
        if (TakesInput(under)) return under;
    return nullptr;
}

// Tells the key gate of a waiting key that goes nowhere.
void KeyThrownAway(const QEvent& event) {
    const auto& key = static_cast<const QKeyEvent&>(event);
    NoteKeyThrownAway(key.key(), event.type() == QEvent::KeyRelease, key.isAutoRepeat(),
                      key.timestamp());
}

class BusyInputQueue : public QObject {
  public:
    bool Holds() const { return !waiting_.empty(); }

    // Hands every waiting event to its window at once.
    void HandAllOn() {
        std::deque<Waiting> all = std::exchange(waiting_, {});
        for (Waiting& w : all) {
            if (w.window)
                QCoreApplication::sendEvent(w.window, w.event.get());
            else if (w.key)
                KeyThrownAway(*w.event);
        }
    }

    void Forget() { waiting_.clear(); }

    // Goes on handing the waiting input on from the program's loop.
    void GoOn() {
        if (posted_ || waiting_.empty()) return;
        posted_ = true;
        QCoreApplication::postEvent(this, new QEvent(kHandOn));
    }

  protected:
    bool event(QEvent* e) override {
        if (e->type() != kHandOn) return QObject::event(e);
        posted_ = false;
        HandOnNext();
        return true;
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        // The window system's own input at a window; the program's copies go on as they come.
        if (!e->spontaneous()) return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window) return false;
        bool key = false;
        switch (e->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                key = true;
                break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
                break;
            default:
                return false;
        }
        // With nothing waiting, an event goes on as it came unless the person's input is known
        // to wait behind it (a move of the pointer begins no wait); after one waits, every event
        // waits its turn.
        if (waiting_.empty()) {
            const std::uint64_t stamp = static_cast<const QInputEvent*>(e)->timestamp();
            if (e->type() == QEvent::MouseMove || stamp == 0 ||
                !InputReportedAfter(static_cast<std::uint32_t>(stamp)))
                return false;
        }
        waiting_.push_back(
            {std::unique_ptr<QEvent>(e->clone()), window, window->transientParent(), key});
        GoOn();
        return true;
    }

  private:
    static constexpr QEvent::Type kHandOn = static_cast<QEvent::Type>(QEvent::User + 317);

    void HandOnNext() {
        if (gHeldBack > 0 || waiting_.empty()) return;
        Waiting w = std::move(waiting_.front());
        waiting_.pop_front();
        // The next goes on from the loop before this one is handed on: a window this one opens
        // runs a loop of its own, where the next then comes.
        GoOn();
        QWindow* to =
            w.key ? KeyboardWindow(w) : (TakesInput(w.window) ? w.window.data() : nullptr);
        if (to)
            QCoreApplication::sendEvent(to, w.event.get());
        else if (w.key)
            KeyThrownAway(*w.event);
    }

    std::deque<Waiting> waiting_;
    bool posted_ = false;
};

BusyInputQueue* gQueue = nullptr;  // the application's child

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallBusyInputQueue)

void InstallBusyInputQueue() {
    InstallApplicationFilter(gQueue, FilterPlace::BusyInput);
    // Installed again, the filter goes in front of those installed since.
    if (gQueue) QCoreApplication::instance()->installEventFilter(gQueue);
}

bool BusyInputQueueInstalled() {
    return gQueue != nullptr;
}

bool InputWaitsInQueue() {
    return gQueue && gQueue->Holds();
}

void HandWaitingInputToDropper() {
    if (gQueue) gQueue->HandAllOn();
}

void ResetBusyInputQueue() {
    if (gQueue) gQueue->Forget();
    gHeldBack = 0;
}

WaitingInputHeldBack::WaitingInputHeldBack() {
    ++gHeldBack;
}

WaitingInputHeldBack::~WaitingInputHeldBack() {
    if (gHeldBack > 0 && --gHeldBack == 0 && gQueue) gQueue->GoOn();
}

}  // namespace velmora
