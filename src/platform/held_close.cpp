// The gate on held closes: an application event filter that sees each window-system close as
// the window hands it to its widget, before the widget's own handling (Qt).
#include "platform/held_close.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <climits>

#include "platform/app_filter.h"
#include "platform/clock.h"

namespace velmora {

namespace {

constexpr long long kNever = LLONG_MIN / 2;
// A pointer that moved further than this, in pixels, is a person's hand on the mouse.
constexpr int kPointerSlack = 2;
// The window's note of when it was shown: the count of closes seen then, or -1 when a close
// being handled showed it.
constexpr const char* kShownAt = "velmoraShownAtClose";

long long gClosesSeen = 0;        // window-system closes seen
long long gLastCloseAt = kNever;  // when the last one came
unsigned long long gInputs = 0;   // key and button events the windows have been handed
unsigned long long gInputsAtClose = 0;
QPoint gPointerAtClose;
int gHandling = 0;  // closes being handled now, one inside another's loop

// True when `window` was up before the last close came, or a close being handled opened it.
bool UpBeforeOrOpenedByClose(const QWindow* window) {
    const QVariant shownAt = window->property(kShownAt);
    if (!shownAt.isValid()) return true;
    const long long at = shownAt.toLongLong();
    return at < 0 || at < gClosesSeen;
}

// A close being handled, from its hand-over to the window until the window is done with it.
class Handling {
  public:
    Handling(const QEvent*& passing, const QEvent* close) : passing_(passing), before_(passing) {
        passing_ = close;
        ++gHandling;
    }
    ~Handling() {
        --gHandling;
        passing_ = before_;
    }
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;

  private:
    const QEvent*& passing_;
    const QEvent* before_;
};

class HeldCloseGate : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e == passing_) return false;
        switch (e->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
                // Seen once, at the window the window system hands it to.
                if (qobject_cast<QWindow*>(watched)) ++gInputs;
                return false;
            case QEvent::Show:
                if (auto* window = qobject_cast<QWindow*>(watched); window && window->isTopLevel())
                    window->setProperty(kShownAt, gHandling > 0 ? -1LL : gClosesSeen);
                return false;
            case QEvent::Close:
                break;
            default:
                return false;
        }
        // The window system's close reaches the window's widget as a spontaneous event; the
        // program's own (a window's close(), a dialog's done()) does not.
        if (!e->spontaneous() || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        QWindow* window = widget->isWindow() ? widget->windowHandle() : nullptr;
        if (!window) return false;
        const long long now = MonotonicMs();
        const QPoint pointer = QCursor::pos();
        // A clock set back (a test's fixed clock) leaves nothing to time the hold by.
        const bool repeat = gClosesSeen > 0 && gInputs == gInputsAtClose &&
                            (pointer - gPointerAtClose).manhattanLength() <= kPointerSlack &&
                            now >= gLastCloseAt && now - gLastCloseAt <= kHeldCloseRepeatMs &&
                            UpBeforeOrOpenedByClose(window);
        ++gClosesSeen;
        gLastCloseAt = now;
        gInputsAtClose = gInputs;
        gPointerAtClose = pointer;
        if (repeat) {
            e->ignore();
            return true;
        }
        // Handed on, counted while it is handled: a window its step opens is the close's own.
        QCloseEvent copy;
        {
            const Handling handling(passing_, &copy);
            QCoreApplication::sendEvent(widget, &copy);
        }
        e->setAccepted(copy.isAccepted());
        return true;
    }

  private:
    const QEvent* passing_ = nullptr;
};

HeldCloseGate* gGate = nullptr;  // the application's child

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallHeldCloseGate)

void InstallHeldCloseGate() {
    InstallApplicationFilter(gGate, FilterPlace::HeldClose);
}

bool HeldCloseGateInstalled() {
    return gGate != nullptr;
}

void ResetHeldCloseGate() {
    gClosesSeen = 0;
    gLastCloseAt = kNever;
    gInputs = 0;
    gInputsAtClose = 0;
    gPointerAtClose = QPoint();
}

}  // namespace velmora
