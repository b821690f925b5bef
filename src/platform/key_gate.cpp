// The gate on held keys: an application event filter that sees each key event once, as the
// window system hands it to a window, before the window passes it to the control with the
// focus.
#include "platform/key_gate.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "platform/app_filter.h"
#include "platform/clock.h"

namespace velmora {

// A modifier, a lock, a key the toolkit does not name: the gate lets them pass as they come,
// and a key that acts is held together with them.
bool KeyDoesNothingAlone(int key) {
    switch (key) {
        case 0:
        case Qt::Key_unknown:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_Mode_switch:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
            return true;
        default:
            return false;
    }
}

namespace {

constexpr long long kNever = LLONG_MIN / 2;

// What a held key's repeats do for the control that owns the hold.
enum class RepeatRule {
    Moves,     // moves a highlight or a cursor, or deletes: the owner takes every repeat
    Types,     // types a character: the owner takes every repeat when it takes text
    ActsOnce,  // any other key: its owner gets one press and one release a stroke
};

// The rule of the hold a fresh press begins.
RepeatRule RuleOf(const QKeyEvent* key) {
    switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            return RepeatRule::Moves;
        default:
            break;
    }
    // A character typed (not Enter, Escape or Tab, whose texts are control characters, nor a
    // shortcut held with Control).
    const QString text = key->text();
    const bool types = !text.isEmpty() && text.at(0).isPrint() &&
                       !(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    return types ? RepeatRule::Types : RepeatRule::ActsOnce;
}

// One key's hold: from a fresh press until the key has been up longer than a repeat leaves it.
struct KeyHold {
    bool live = false;           // a hold has begun (a press was seen or counted)
    bool down = false;           // its last event was a press
    bool released = false;       // an unflagged release has gone to the owner
    int releasing = 0;           // releases of the key being handled now (one in another's loop)
    long long upSince = kNever;  // when the key was last seen up: a release handled or dropped
    unsigned long long upInput = 0;  // the input count then
    std::uint64_t upStamp = 0;       // the window system's time of that release; 0 unknown
    RepeatRule rule = RepeatRule::ActsOnce;
    QPointer<QObject> owner;  // the control that took the hold's first press
};

// Every key's hold, by its key code.
std::unordered_map<int, KeyHold> gHolds;
// Every key and button event the windows have been handed, counted: a repeat's press follows
// its release with nothing between (the window system makes the two together, and a key
// stops repeating once another is pressed).
unsigned long long gInputs = 0;

long long ClockMs() {
    return MonotonicMs();
}

// A key or button event the window system stamped, with the platform clock's time as the gate
// saw it at its window.
struct Stamped {
    std::uint64_t stamp = 0;  // 0: none seen
    long long at = 0;
};
// The last key or button event with a time that the gate saw.
Stamped gLastStamped;
// The last one when the end of the turn began (the click on End Turn).
Stamped gTurnEnding;
// The window system's times of the input sent for the last turn that ended: `length` ms from
// `from` (its click), on its clock, which may wrap at 2^32 ms.
struct SentSpan {
    bool live = false;
    std::uint32_t from = 0;
    std::uint32_t length = 0;
} gSentForTheTurnEnded;

// True when a press the window system stamped `pressStamp` follows the release it stamped
// `releaseStamp` as a held key's repeat does: a repeat's release and press carry the same time,
// while a person's next stroke comes well after his release. No value where either time is
// unknown (an event the program made itself). The window system's clock may wrap at 2^32 ms.
std::optional<bool> StampsSayRepeat(std::uint64_t releaseStamp, std::uint64_t pressStamp) {
    if (releaseStamp == 0 || pressStamp == 0) return std::nullopt;
    const auto gap = static_cast<std::int32_t>(static_cast<std::uint32_t>(pressStamp) -
                                               static_cast<std::uint32_t>(releaseStamp));
    return gap >= 0 && gap <= kKeyRepeatUpMs;
}

// True when a fresh-looking press of a key seen up (its hold `hold`) is that release's repeat,
// judged by when the window system sent the two where it says, else by when they were handled.
bool PressRepeatsRelease(const KeyHold& hold, std::uint64_t stamp, long long now) {
    if (gInputs != hold.upInput + 1) return false;  // other input came between
    if (const std::optional<bool> byStamps = StampsSayRepeat(hold.upStamp, stamp)) return *byStamps;
    return now - hold.upSince <= kKeyRepeatUpMs;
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

// True when the owner of a hold by `rule` takes its repeats, as a desktop's repeat gives them:
// a held arrow walks a list, a held letter types into a box. Anything else acts once.
bool TakesRepeats(RepeatRule rule, QObject* owner) {
    return rule == RepeatRule::Moves || (rule == RepeatRule::Types && TakesText(owner));
}

class KeyGate : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e == passing_) return false;
        // Seen at the window only: once a window hands the event on, it is its controls'.
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window) return false;
        bool isKey = false;
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                break;
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                isKey = true;
                break;
            default:
                return false;
        }
        const std::uint64_t stamp = static_cast<QInputEvent*>(e)->timestamp();
        if (SentForTheTurnEnded(stamp)) {
            // Typed or clicked for the turn that ended, and handed over only once the next stood:
            // thrown away as the input waiting then was, the key still counted up or down.
            if (isKey) {
                const auto* key = static_cast<QKeyEvent*>(e);
                NoteKeyThrownAway(key->key(), e->type() == QEvent::KeyRelease, key->isAutoRepeat(),
                                  stamp);
            } else {
                ++gInputs;
            }
            return true;
        }
        if (stamp != 0) {
            gLastStamped = {stamp, ClockMs()};
            // Input sent after the turn that ended and the moment after its click: none sent
            // before it follows.
            gSentForTheTurnEnded.live = false;
        }
        ++gInputs;
        if (!isKey) return false;
        auto* key = static_cast<QKeyEvent*>(e);
        if (KeyDoesNothingAlone(key->key())) return false;
        KeyHold& hold = gHolds[key->key()];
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
            // A press sent with the release, with nothing between, is the release's repeat.
            // Where the window system gives no times, a press handled this soon after the
            // release is, and so is one that reaches the owner while its release is still being
            // handled (in a loop the release's own act runs).
            const bool timed = StampsSayRepeat(hold.upStamp, key->timestamp()).has_value();
            repeat = PressRepeatsRelease(hold, key->timestamp(), now) ||
                     (!timed && hold.releasing > 0 && hold.owner && target == hold.owner);
        }
        // An unflagged press of a key held down is a fresh stroke whose release went astray.
        if (!repeat) {
            hold.live = true;
            hold.down = true;
            hold.released = false;
            hold.rule = RuleOf(key);
            hold.owner = target;
            return false;
        }
        if (!hold.live) {
            // A hold begun where the gate did not see it: its repeats go nowhere.
            hold.owner = nullptr;
            hold.rule = RuleOf(key);
        }
        hold.live = true;
        hold.down = true;
        if (!hold.owner || target != hold.owner || !TakesRepeats(hold.rule, target)) return true;
        if (key->isAutoRepeat()) return false;
        Pass(window, key, true);
        return true;
    }

    bool Release(QWindow* window, QKeyEvent* key, KeyHold& hold, long long now) {
        const bool known = hold.live;
        hold.down = false;
        hold.upSince = now;
        hold.upInput = gInputs;
        hold.upStamp = key->timestamp();
        // A release whose press the gate never saw passes as it came.
        if (!known) return false;
        QObject* target = KeyTarget(window);
        if (!hold.owner || target != hold.owner) return true;
        // The first release the owner is told of acts. A repeat's release, after it or flagged
        // before it, comes flagged to an owner that takes the repeats, and not at all to one
        // that acts once, so a window that acts on every release acts once a stroke.
        const bool flag = hold.released || key->isAutoRepeat();
        if (flag && !TakesRepeats(hold.rule, target)) return true;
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

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallKeyGate)

void InstallKeyGate() {
    InstallApplicationFilter(gGate, FilterPlace::KeyGate);
}

bool KeyGateInstalled() {
    return gGate != nullptr;
}

void ResetKeyGate() {
    gHolds.clear();
    gInputs = 0;
    gLastStamped = {};
    gTurnEnding = {};
    gSentForTheTurnEnded = {};
}

void NoteKeyThrownAway(int qtKey, bool release, bool autoRepeat, std::uint64_t stamp) {
    ++gInputs;
    if (KeyDoesNothingAlone(qtKey)) return;
    KeyHold& hold = gHolds[qtKey];
    const long long now = ClockMs();
    if (release) {
        hold.down = false;
        hold.upSince = now;
        hold.upInput = gInputs;
        hold.upStamp = stamp;
        return;
    }
    // A thrown-away press begins a hold nobody owns: its repeats go nowhere.
    const bool repeat =
        autoRepeat || (hold.live && !hold.down && PressRepeatsRelease(hold, stamp, now));
    if (!repeat) {
        hold.owner = nullptr;
        hold.released = false;
    }
    hold.live = true;
    hold.down = true;
}

void DisownKeysDown() {
    for (auto& [key, hold] : gHolds)
        if (hold.live && hold.down) hold.owner = nullptr;
}

void NoteTurnEnding() {
    gTurnEnding = gLastStamped;
    gSentForTheTurnEnded.live = false;
}

void DropInputSentForTheTurnEnded() {
    if (gTurnEnding.stamp == 0) return;
    // The turn took this long on the platform clock; on the window system's it stood at least as
    // late after the click, which was handled after it was sent.
    const long long took = ClockMs() - gTurnEnding.at;
    // A clock that stood still or was set back (a test's fixed clock) leaves nothing to time the
    // turn by.
    if (took <= 0) return;
    const long long span = std::min<long long>(std::max(took, kTurnEndingInputMs), INT32_MAX);
    gSentForTheTurnEnded = {true, static_cast<std::uint32_t>(gTurnEnding.stamp),
                            static_cast<std::uint32_t>(span)};
}

bool SentForTheTurnEnded(std::uint64_t stamp) {
    const SentSpan& span = gSentForTheTurnEnded;
    return span.live && stamp != 0 &&
           static_cast<std::uint32_t>(static_cast<std::uint32_t>(stamp) - span.from) < span.length;
}

}  // namespace velmora
