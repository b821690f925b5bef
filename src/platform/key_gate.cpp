// The gate on Enter, Space and Escape: an application event filter that sees each key event
// once, as the window system hands it to a window, before the window passes it to the control
// with the focus.
#include "platform/key_gate.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <array>
#include <climits>

#include "platform/clock.h"

namespace velmora {

namespace {

constexpr std::array<int, 4> kGatedKeys{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,
                                        Qt::Key_Space};
constexpr long long kNever = LLONG_MIN / 2;

// One key's hold: from a fresh press until the key has been up longer than a repeat leaves it.
struct KeyHold {
    bool live = false;         // a hold has begun (a press was seen or counted)
    bool down = false;         // its last event was a press
    bool released = false;     // an unflagged release has gone to the owner
    int releasing = 0;         // releases of the key being handled now (one in another's loop)
    long long upSince = kNever;  // when the key was last seen up: a release handled or dropped
    unsigned long long upInput = 0;  // the input count then
    QPointer<QObject> owner;   // the control that took the hold's first press
};

std::array<KeyHold, kGatedKeys.size()> gHolds;
// Every key and button event the windows have been handed, counted: a repeat's press follows
// its release with nothing between (the window system makes the two together, and a key
// stops repeating once another is pressed).
unsigned long long gInputs = 0;

int HoldIndex(int key) {
    for (std::size_t i = 0; i < kGatedKeys.size(); ++i)
        if (kGatedKeys[i] == key) return static_cast<int>(i);
    return -1;
}

long long ClockMs() {
    return MonotonicMs();
}

// The control a window hands its key events to.
QObject* KeyTarget(QWindow* window) {
    QObject* target = window->focusObject();
    return target ? target : window;
}

// True for a control the player types text into.
bool TakesText(QObject* target) {
    const auto* widget = qobject_cast<QWidget*>(target);
    return widget && widget->testAttribute(Qt::WA_InputMethodEnabled);
}

class KeyGate : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e == passing_) return false;
        // Seen at the window only: once a window hands the event on, it is its controls'.
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window) return false;
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                ++gInputs;
                return false;
            case QEvent::KeyPress:
            case QEvent::KeyRelease: ++gInputs; break;
            default: return false;
        }
        auto* key = static_cast<QKeyEvent*>(e);
        const int index = HoldIndex(key->key());
        if (index < 0) return false;
        KeyHold& hold = gHolds[static_cast<std::size_t>(index)];
        const long long now = ClockMs();
        // A clock set back (a test's fixed clock) leaves nothing to time the hold by.
        if (hold.upSince != kNever && now < hold.upSince) hold = KeyHold();
        return e->type() == QEvent::KeyPress ? Press(window, key, hold, now)
                                             : Release(window, key, hold, now);
    }

  private:
    // True when the press goes no further.
    bool Press(QWindow* window, QKeyEvent* key, KeyHold& hold, long long now) {
        QObject* target = KeyTarget(window);
        bool repeat = false;
        if (key->isAutoRepeat()) {
            repeat = true;
        } else if (hold.live && !hold.down) {
            // A press this soon after the release, with nothing between, is the release's
            // repeat, and so is one that reaches the owner while its release is still being
            // handled (in a loop the release's own act runs).
            repeat = (now - hold.upSince <= kKeyRepeatUpMs && gInputs == hold.upInput + 1) ||
                     (hold.releasing > 0 && hold.owner && target == hold.owner);
        }
        // An unflagged press of a key held down is a fresh stroke whose release went astray.
        if (!repeat) {
            hold.live = true;
            hold.down = true;
            hold.released = false;
            hold.owner = target;
            return false;
        }
        if (!hold.live) hold.owner = nullptr;  // a hold begun where the gate did not see it
        hold.live = true;
        hold.down = true;
        // The owner types a held Space into its text as a desktop's repeat does; anything else
        // a held key acts on acts once.
        if (!hold.owner || target != hold.owner || key->key() != Qt::Key_Space ||
            !TakesText(target))
            return true;
        if (key->isAutoRepeat()) return false;
        Pass(window, key, true);
        return true;
    }

    bool Release(QWindow* window, QKeyEvent* key, KeyHold& hold, long long now) {
        const bool known = hold.live;
        hold.down = false;
        hold.upSince = now;
        hold.upInput = gInputs;
        // A release whose press the gate never saw passes as it came.
        if (!known) return false;
        QObject* target = KeyTarget(window);
        if (!hold.owner || target != hold.owner) return true;
        // The first release the owner is told of acts; the repeats' releases after it do not.
        const bool flag = hold.released;
        if (!key->isAutoRepeat()) hold.released = true;
        ++hold.releasing;
        Pass(window, key, flag);
        // The key is up from the moment its release has been handled: a repeat's press comes
        // right after, however long the release's act took.
        --hold.releasing;
        if (!hold.down && hold.upInput == gInputs) hold.upSince = ClockMs();
        return true;
    }

    // Hands the event to the window, flagged as a repeat when `repeat`.
    void Pass(QWindow* window, QKeyEvent* key, bool repeat) {
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                       key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                       repeat || key->isAutoRepeat(), static_cast<quint16>(key->count()),
                       key->device());
        copy.setTimestamp(key->timestamp());
        const QEvent* before = passing_;
        passing_ = &copy;
        QCoreApplication::sendEvent(window, &copy);
        passing_ = before;
        key->setAccepted(copy.isAccepted());
    }

    const QEvent* passing_ = nullptr;
};

KeyGate* gGate = nullptr;  // the application's parent owns it

void InstallAtStart() {
    InstallKeyGate();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallAtStart)

void InstallKeyGate() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || gGate) return;
    gGate = new KeyGate;
    gGate->setParent(app);
    QObject::connect(gGate, &QObject::destroyed, [] { gGate = nullptr; });
    app->installEventFilter(gGate);
}

bool KeyGateInstalled() {
    return gGate != nullptr;
}

void ResetKeyGate() {
    gHolds = {};
    gInputs = 0;
}

void NoteKeyThrownAway(int qtKey, bool release, bool autoRepeat) {
    const int index = HoldIndex(qtKey);
    if (index < 0) return;
    KeyHold& hold = gHolds[static_cast<std::size_t>(index)];
    const long long now = ClockMs();
    ++gInputs;
    if (release) {
        hold.down = false;
        hold.upSince = now;
        hold.upInput = gInputs;
        return;
    }
    // A thrown-away press begins a hold nobody owns: its repeats go nowhere.
    const bool repeat = autoRepeat || (hold.live && !hold.down &&
                                       now - hold.upSince <= kKeyRepeatUpMs &&
                                       gInputs == hold.upInput + 1);
    if (!repeat) {
        hold.owner = nullptr;
        hold.released = false;
    }
    hold.live = true;
    hold.down = true;
}

}  // namespace velmora
