// The gate on held closes: an application event filter that sees each window-system close as
// the window hands it to its widget, before the widget's own handling (Qt).
#include "platform/held_close.h"

#include <QtGui/qguiapplication_platform.h>
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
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
// The window's note that the close the window system is handing it was judged as it came.
constexpr const char* kJudged = "velmoraCloseJudged";

long long gClosesSeen = 0;        // window-system closes seen
long long gLastCloseAt = kNever;  // when the last one came
unsigned long long gInputs = 0;   // key and button events the windows have been handed
unsigned long long gInputsAtClose = 0;
// The keys, modifiers aside, that were down when the last close came: the close came from one
// of them, and while they stay down its repeats come. Empty: no close is held, or the window
// system cannot say. The window system's time the close was sent, where it is known with the
// keys' changes, and whether the gate's look has seen one of the keys up since.
std::vector<unsigned> gHeldKeys;
std::optional<std::uint32_t> gHeldSentAt;
bool gHeldSeenUp = false;
int gHandling = 0;  // closes being handled now, one inside another's loop

// The keys that act (modifiers aside), by code.
std::vector<unsigned> ActingKeys(const KeysDown& down) {
    std::vector<unsigned> codes;
    for (const KeyDown& key : down)
        if (!key.modifier) codes.push_back(key.code);
    return codes;
}

// The keys down now that act; no value where the window system cannot say.
std::optional<std::vector<unsigned>> KeysThatActNow() {
    const std::optional<KeysDown> down = KeysDownNow();
    if (!down) return std::nullopt;
    return ActingKeys(*down);
}

bool AllIn(const std::vector<unsigned>& keys, const std::vector<unsigned>& down) {
    return std::all_of(keys.begin(), keys.end(), [&](unsigned key) {
        return std::find(down.begin(), down.end(), key) != down.end();
    });
}

// True when the hold of the last close goes on: its keys, known, are down still, with no key or
// button handed to a window since. A window shown meanwhile is that close's (the answer of the
// question it closed opened it), never the person's own.
bool HoldGoesOn() {
    if (gHeldKeys.empty() || gHeldSeenUp || gInputs != gInputsAtClose) return false;
    const std::optional<std::vector<unsigned>> down = KeysThatActNow();
    return down && AllIn(gHeldKeys, *down);
}

// True when every key of `keys` went down well before the window system's moment `sentAt`: a
// close sent then came from a key held since, a hold's repeat, whichever window or program its
// first close reached. A key whose press is not noted was down before this program saw it.
bool HeldSinceBefore(const std::vector<unsigned>& keys, std::uint32_t sentAt) {
    return !keys.empty() && std::all_of(keys.begin(), keys.end(), [&](unsigned key) {
        const std::optional<std::uint32_t> pressed = LastPressOf(key, sentAt);
        return !pressed || static_cast<std::int32_t>(sentAt - *pressed) >= kHeldCloseFirstMs;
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
                    window->setProperty(kShownAt,
                                        gHandling > 0 || HoldGoesOn() ? -1LL : gClosesSeen);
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
        // A close judged as the window system sent it is not judged again.
        const bool judged = window->property(kJudged).toBool();
        window->setProperty(kJudged, QVariant());
        if (!judged && IsRepeat(window, std::nullopt)) {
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

  public:
    // Judges a close by the window system to `window`, sent at `sentAt` of the window system's
    // clock where that is known: true when it is a held close's repeat.
    bool IsRepeat(const QWindow* window, std::optional<std::uint32_t> sentAt) {
        const long long now = MonotonicMs();
        // The keys down when the close was sent, where the keys' changes and its time are known;
        // else those down now.
        const bool timed = sentAt && *sentAt != 0 && KeyChangesReported();
        // A close a click sent (the title bar's button: it carries the click's time, or, with no
        // time, a button was the last thing the person changed) is none of a held key's: the
        // person's own, whatever keys are down meanwhile, and the hold of a key, if one goes on,
        // stays as it was.
        if (timed ? PointerButtonAt(*sentAt)
                  : KeyChangesReported() && LastChangeWasPointerButton()) {
            NoteClose(now);
            return false;
        }
        const std::optional<std::vector<unsigned>> down =
            timed ? std::optional(ActingKeys(KeysDownAt(*sentAt))) : KeysThatActNow();
        bool held = false;
        // Held since before this close, though no close of this program began the hold: a
        // repeat whatever window it reaches.
        bool heldElsewhere = false;
        if (down) {
            if (timed && gHeldSentAt) {
                // The keys of the last close stayed down from its sending to this one's.
                held = !gHeldKeys.empty() &&
                       std::none_of(gHeldKeys.begin(), gHeldKeys.end(), [&](unsigned key) {
                           return KeyWentUpBetween(key, *gHeldSentAt, *sentAt);
                       });
            } else {
                // The key that sent the last close is still down: this close is its repeat.
                held = !gHeldKeys.empty() && !gHeldSeenUp && AllIn(gHeldKeys, *down);
            }
            // Where the keys' presses are known, a close sent long after its keys went down is a
            // repeat too: the hold began at a close this program did not see (the person held
            // the key over another program's window, closed), or did not take for this hold's.
            heldElsewhere = !held && timed && HeldSinceBefore(*down, *sentAt);
            if (!held) {
                gHeldKeys = *down;
                gHeldSentAt = timed ? sentAt : std::nullopt;
                gHeldSeenUp = false;
            }
        } else {
            // Nothing to ask: a close soon after the last, with no key or button between.
            // A clock set back (a test's fixed clock) leaves nothing to time the hold by.
            held = gClosesSeen > 0 && gInputs == gInputsAtClose && now >= gLastCloseAt &&
                   now - gLastCloseAt <= kHeldCloseRepeatMs;
            gHeldKeys.clear();
            gHeldSentAt.reset();
        }
        const bool repeat = heldElsewhere || (held && UpBeforeOrOpenedByClose(window));
        NoteClose(now);
        if (!gHeldKeys.empty() && !gHeldSeenUp && !watch_->isActive()) watch_->start();
        return repeat;
    }

  private:
    // Counts a close judged at `now`: the windows up before it, and the input since.
    static void NoteClose(long long now) {
        ++gClosesSeen;
        gLastCloseAt = now;
        gInputsAtClose = gInputs;
    }

    const QEvent* passing_ = nullptr;
    QTimer* watch_;  // asks whether the held close's keys are down still
};

HeldCloseGate* gGate = nullptr;  // the application's child

// The closes X11's window manager sends (WM_DELETE_WINDOW, with the time of the key press or
// click that sent it), judged as the toolkit takes them from the connection, before it hands
// them on: a repeat it drops never reaches the toolkit.
class X11Closes : public QAbstractNativeEventFilter {
  public:
    explicit X11Closes(xcb_connection_t* c)
        : protocols_(Atom(c, "WM_PROTOCOLS")), deleteWindow_(Atom(c, "WM_DELETE_WINDOW")) {}
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" || protocols_ == 0) return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
        const auto* m = static_cast<const xcb_client_message_event_t*>(message);
        if (m->format != 32 || m->type != protocols_ || m->data.data32[0] != deleteWindow_)
            return false;
        return JudgeWindowSystemClose(m->window, m->data.data32[1]);
    }

  private:
    static xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
        const xcb_intern_atom_cookie_t asked =
            xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, asked, nullptr);
        const xcb_atom_t atom = reply ? reply->atom : 0;
        std::free(reply);
        return atom;
    }
    xcb_atom_t protocols_;
    xcb_atom_t deleteWindow_;
};

std::unique_ptr<X11Closes> gX11Closes;

void JudgeX11Closes() {
    if (gX11Closes) return;
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return;
    WatchKeyChanges();
    gX11Closes = std::make_unique<X11Closes>(x11->connection());
    QCoreApplication::instance()->installNativeEventFilter(gX11Closes.get());
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallHeldCloseGate)

void InstallHeldCloseGate() {
    InstallApplicationFilter(gGate, FilterPlace::HeldClose);
    if (gGate) JudgeX11Closes();
}

bool HeldCloseGateInstalled() {
    return gGate != nullptr;
}

void LookAtHeldCloseKeys() {
    if (!gHeldKeys.empty() && !gHeldSeenUp) {
        const std::optional<std::vector<unsigned>> down = KeysThatActNow();
        if (!down || !AllIn(gHeldKeys, *down)) gHeldSeenUp = true;
    }
    if ((gHeldKeys.empty() || gHeldSeenUp) && gGate) gGate->StopWatching();
}

bool JudgeWindowSystemClose(std::uintptr_t windowId, std::uint32_t sentAt) {
    if (!gGate) return false;
    // The window by its id, among those the window system knows (asked without making one).
    const QList<QWindow*> windows = QGuiApplication::allWindows();
    const auto found = std::find_if(windows.begin(), windows.end(), [windowId](QWindow* w) {
        return w->handle() && w->winId() == windowId;
    });
    if (found == windows.end()) return false;
    if (gGate->IsRepeat(*found, sentAt)) return true;
    (*found)->setProperty(kJudged, true);
    return false;
}

void ResetHeldCloseGate() {
    gClosesSeen = 0;
    gLastCloseAt = kNever;
    gInputs = 0;
    gInputsAtClose = 0;
    gHeldKeys.clear();
    gHeldSentAt.reset();
    gHeldSeenUp = false;
    ResetKeyChanges();
    if (gGate) gGate->StopWatching();
}

}  // namespace velmora
