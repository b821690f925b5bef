// The gate on held closes: an application event filter that sees each window-system close as
// the window hands it to its widget, before the widget's own handling (Qt).
#include "platform/held_close.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

#include "platform/app_filter.h"
#include "platform/clock.h"
#include "platform/keys_down.h"

namespace velmora {

namespace {

constexpr long long kNever = LLONG_MIN / 2;
// The window's note of when it was shown: the count of closes seen then, or -1 when a close
// being handled showed it.
constexpr const char* kShownAt = "velmoraShownAtClose";

long long gClosesSeen = 0;        // window-system closes seen
long long gLastCloseAt = kNever;  // when the last one came
unsigned long long gInputs = 0;   // key and button events the windows have been handed
unsigned long long gInputsAtClose = 0;
// The keys, modifiers aside, that were down when the last close came and none of which has
// been seen up since: the close came from one of them, and while they are down its repeats
// come. Empty: no close is held, or the window system cannot say.
std::vector<unsigned> gHeldKeys;
int gHandling = 0;  // closes being handled now, one inside another's loop

// The keys down now that act (modifiers aside), by code; no value where the window system
// cannot say.
std::optional<std::vector<unsigned>> KeysThatActNow() {
    const std::optional<KeysDown> down = KeysDownNow();
    if (!down) return std::nullopt;
    std::vector<unsigned> codes;
    for (const KeyDown& key : *down)
        if (!key.modifier) codes.push_back(key.code);
    return codes;
}

bool AllIn(const std::vector<unsigned>& keys, const std::vector<unsigned>& down) {
    return std::all_of(keys.begin(), keys.end(), [&](unsigned key) {
        return std::find(down.begin(), down.end(), key) != down.end();
    });
}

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
  public:
    HeldCloseGate() : watch_(new QTimer(this)) {
        watch_->setInterval(kHeldCloseLookMs);
        connect(watch_, &QTimer::timeout, this, [] { LookAtHeldCloseKeys(); });
    }
    // Stops asking which keys are down: no close is held.
    void StopWatching() { watch_->stop(); }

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
        const std::optional<std::vector<unsigned>> down = KeysThatActNow();
        bool held = false;
        if (down) {
            // The key that sent the last close is still down: this close is its repeat.
            held = !gHeldKeys.empty() && AllIn(gHeldKeys, *down);
            if (!held) gHeldKeys = *down;
        } else {
            // Nothing to ask: a close soon after the last, with no key or button between.
            // A clock set back (a test's fixed clock) leaves nothing to time the hold by.
            held = gClosesSeen > 0 && gInputs == gInputsAtClose && now >= gLastCloseAt &&
                   now - gLastCloseAt <= kHeldCloseRepeatMs;
            gHeldKeys.clear();
        }
        const bool repeat = held && UpBeforeOrOpenedByClose(window);
        ++gClosesSeen;
        gLastCloseAt = now;
        gInputsAtClose = gInputs;
        if (!gHeldKeys.empty() && !watch_->isActive()) watch_->start();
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
    QTimer* watch_;  // asks whether the held close's keys are down still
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

void LookAtHeldCloseKeys() {
    if (!gHeldKeys.empty()) {
        const std::optional<std::vector<unsigned>> down = KeysThatActNow();
        if (!down || !AllIn(gHeldKeys, *down)) gHeldKeys.clear();
    }
    if (gHeldKeys.empty() && gGate) gGate->StopWatching();
}

void ResetHeldCloseGate() {
    gClosesSeen = 0;
    gLastCloseAt = kNever;
    gInputs = 0;
    gInputsAtClose = 0;
    gHeldKeys.clear();
    if (gGate) gGate->StopWatching();
}

}  // namespace velmora
