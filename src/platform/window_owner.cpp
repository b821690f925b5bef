// The owner rule: an application event filter that gives each top-level window, as it is
// shown, the window it is opened from as its transient parent (Qt).
#include "platform/window_owner.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <vector>

#include "platform/app_filter.h"
#include "platform/blocked_press.h"

namespace velmora {

namespace {

// The owner a window's own code chose for it (`ShowOver`): a child of the window.
class ChosenOwner : public QObject {
  public:
    explicit ChosenOwner(QWidget* window) : QObject(window) {}
    QPointer<QWidget> owner;
};

// The window the player last used: the last to take a key, a button or a close from the window
// system, as long as it has stayed up since.
QPointer<QWidget> gLastUsed;

// A window shown again to give the window manager its new owner, and that owner: its show
// takes this owner, not the rule's pick.
QPointer<QWidget> gReshown;
QPointer<QWidget> gReshownOwner;

// True for a top-level window that stands over another: a dialog, a tool window, or a window
// with a parent. Menus, drop-down lists, tips and splash screens keep the toolkit's own
// placing, and a window with neither a parent nor a dialog's kind is a window of its own.
bool TakesAnOwner(const QWidget* w) {
    if (!w->isWindow()) return false;
    switch (w->windowType()) {
        case Qt::Dialog:
        case Qt::Sheet:
        case Qt::Tool:
            return true;
        case Qt::Window:
            return w->parentWidget() != nullptr;
        default:
            return false;
    }
}

// The window over `w`: its transient parent, else its parent window.
const QWindow* Over(const QWindow* w) {
    return w->transientParent() ? w->transientParent() : w->parent();
}

// True when `w` stands over `top`, directly or through the windows between.
bool OwnedBy(const QWidget* w, const QWidget* top) {
    const QWindow* target = top->windowHandle();
    if (!target || !w->windowHandle()) return false;
    // A chain of owners is short; the bound keeps a loop of them from hanging the program.
    int steps = 0;
    for (const QWindow* h = Over(w->windowHandle()); h && steps < 64; h = Over(h), ++steps)
        if (h == target) return true;
    return false;
}

// True when `candidate` may stand under `opened` (null: a message).
bool MayOwn(const QWidget* candidate, const QWidget* opened) {
    if (!candidate || !candidate->isWindow() || !candidate->isVisible()) return false;
    if (candidate->windowType() != Qt::Window && !TakesAnOwner(candidate)) return false;
    if (!opened) return true;
    return candidate != opened && !opened->isAncestorOf(candidate) && !OwnedBy(candidate, opened);
}

QWidget* TopOf(QWidget* w) {
    return w ? w->window() : nullptr;
}

// Makes `owner` the transient parent of the shown window `w`; no owner leaves it as it is.
void SetOwner(QWidget* w, QWidget* owner) {
    QWindow* handle = w->windowHandle();
    QWindow* want = owner ? owner->windowHandle() : nullptr;
    if (!handle || !want || handle == want) return;
    if (handle->transientParent() != want) handle->setTransientParent(want);
}

// True while the main window stands minimised by its own button (the program's minimise): the
// window manager minimises the windows over it with it.
bool gMainMinimisedByItself = false;

// A window over another offers no minimise: a window manager minimises its owner (the main
// window) with it and leaves the screen empty. One the window manager minimises all the same (it
// draws the button whatever the window asks) comes back at once, bringing back what went with
// it, unless the main window's own minimise took it.
void OfferNoMinimise(QWidget* w) {
    if (!w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint)) return;
    w->overrideWindowFlags(w->windowFlags() & ~Qt::WindowMinimizeButtonHint);
    if (QWindow* handle = w->windowHandle()) handle->setFlags(w->windowFlags());
}

void KeepUp(QWidget* w, bool byWindowSystem) {
    if (!TakesAnOwner(w)) {
        if (w->isWindow() && w->windowType() == Qt::Window)
            gMainMinimisedByItself =
                w->isMinimized() && (!byWindowSystem || gMainMinimisedByItself);
        return;
    }
    if (byWindowSystem && w->isMinimized() && !gMainMinimisedByItself)
        QTimer::singleShot(0, w, [w] { w->showNormal(); });
}

QWidget* ChosenOwnerOf(const QWidget* w) {
    for (QObject* child : w->children())
        if (auto* chosen = dynamic_cast<ChosenOwner*>(child)) return chosen->owner.data();
    return nullptr;
}

// The window the program showed last, and how many windows it has shown.
QPointer<QWindow> gLastShown;
unsigned gShows = 0;

// The window the keyboard goes to once a window has gone: a window the program showed since
// (`shows`: the count of shows then), else of the windows the one gone stood over (`under`, the
// nearest first), the first still up that no modal window holds behind, else the modal window on
// top, else the main window.
QWindow* KeyboardWindowAfter(unsigned shows, const std::vector<QPointer<QWindow>>& under) {
    if (gShows != shows && gLastShown && gLastShown->isVisible() &&
        !HeldBehindModalWindow(gLastShown))
        return gLastShown;
    for (const QPointer<QWindow>& w : under)
        if (w && w->isVisible() && !HeldBehindModalWindow(w)) return w;
    if (QWindow* modal = QGuiApplication::modalWindow(); modal && modal->isVisible()) return modal;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::Window && !w->parentWidget() && w->isVisible())
            return w->windowHandle();
    return nullptr;
}

// A window the program hid (its close, its Escape) may have had the keyboard, and the window
// manager hands it on as it likes: to the window the closed one stood over, even when that one
// goes too in the same moment (two Escapes typed while the game was busy closed the assistant's
// page and the work schedules under it, and left the keyboard on no window). Once the program is
// back in its loop, a keyboard left on no window that is up goes to the window on top.
void HandTheKeyboardOnAfterHiding(const QWidget* hidden) {
    const QWindow* handle = hidden->windowHandle();
    // Only the keyboard the game had: another program's stays where it is.
    const QWindow* had = QGuiApplication::focusWindow();
    if (!handle || !had || (had != handle && had->isVisible())) return;
    std::vector<QPointer<QWindow>> under;
    // A chain of owners is short; the bound keeps a loop of them from hanging the program.
    for (const QWindow* h = Over(handle); h && under.size() < 64; h = Over(h))
        under.emplace_back(const_cast<QWindow*>(h));
    QTimer::singleShot(0, qApp, [under, shows = gShows] {
        const QWindow* focus = QGuiApplication::focusWindow();
        if (focus && focus->isVisible()) return;
        if (QWindow* to = KeyboardWindowAfter(shows, under)) to->requestActivate();
    });
}

class OwnerRule : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (!watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        switch (e->type()) {
            case QEvent::KeyPress:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick: {
                // A press in a menu or a drop-down list is one in the window it belongs to.
                QWidget* top = w->window();
                while (top && top->windowType() == Qt::Popup && top->parentWidget())
                    top = top->parentWidget()->window();
                if (top && top->windowType() != Qt::Popup) gLastUsed = top;
                return false;
            }
            case QEvent::Close:
                // The window system's close, or the window's own (which hides it, and the
                // hide forgets it).
                if (w->isWindow()) gLastUsed = w;
                return false;
            case QEvent::Hide:
                if (w == gLastUsed) gLastUsed = nullptr;
                if (!e->spontaneous() && w->isWindow() && w->windowType() != Qt::Popup &&
                    w->windowType() != Qt::ToolTip)
                    HandTheKeyboardOnAfterHiding(w);
                return false;
            case QEvent::WindowStateChange:
                KeepUp(w, e->spontaneous());
                return false;
            case QEvent::Show:
                break;
            default:
                return false;
        }
        if (!w->isWindow()) return false;
        if (!e->spontaneous() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip) {
            gLastShown = w->windowHandle();
            ++gShows;
        }
        // The program's own show (a window the window system gives back after it was
        // minimised keeps its owner). The show event comes before the window is on the
        // screen, so the window manager learns the owner with the window.
        if (e->spontaneous() || !TakesAnOwner(w)) return false;
        OfferNoMinimise(w);
        if (w == gReshown) {
            SetOwner(w, gReshownOwner.data());
            return false;
        }
        QWidget* chosen = ChosenOwnerOf(w);
        SetOwner(w, MayOwn(chosen, w) ? chosen : OwnerForNewWindow(w));
        return false;
    }
};

OwnerRule* gRule = nullptr;  // the application's child

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallWindowOwners)

void InstallWindowOwners() {
    InstallApplicationFilter(gRule, FilterPlace::OwnerRule);
}

QWidget* OwnerForNewWindow(const QWidget* opened) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == opened) modal = nullptr;
    // The window the player used, unless the top modal window holds it behind: the modal
    // window and the windows over it take the input then.
    QWidget* used = TopOf(gLastUsed.data());
    if (MayOwn(used, opened) && (!modal || used == modal || OwnedBy(used, modal))) return used;
    if (MayOwn(modal, opened)) return modal;
    QWidget* parent = opened ? TopOf(opened->parentWidget()) : nullptr;
    if (MayOwn(parent, opened)) return parent;
    // The main window: a shown window of its own.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::Window && !w->parentWidget() && MayOwn(w, opened)) return w;
    return nullptr;
}

void ShowOver(QWidget* window, QWidget* owner) {
    if (!window) return;
    ChosenOwner* chosen = nullptr;
    for (QObject* child : window->children())
        if ((chosen = dynamic_cast<ChosenOwner*>(child))) break;
    if (!chosen) chosen = new ChosenOwner(window);
    owner = TopOf(owner);
    chosen->owner = owner;
    if (!owner) return;
    // A window manager keeps a window that stays on top above every other: what stands over
    // it stays on top too, or the owner would cover it.
    bool onTop = false;
    int steps = 0;
    for (const QWindow* h = owner->windowHandle(); h && steps < 64; h = Over(h), ++steps)
        onTop = onTop || h->flags().testFlag(Qt::WindowStaysOnTopHint);
    if (onTop && !window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        const bool shown = window->isVisible();
        window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        if (shown) window->show();  // a change of the window's kind hides it
    }
    if (window->isVisible()) SetOwner(window, owner);
}

namespace {

// Gives the shown `window` its new owner and shows it again, so the window manager, which reads
// a window's owner only as the window comes on the screen, stacks it over that owner at once.
void MoveOver(QWidget* window, QWidget* owner) {
    QWindow* handle = window->windowHandle();
    if (!owner || !handle || !owner->windowHandle()) return;
    if (handle->transientParent() == owner->windowHandle()) return;
    gReshown = window;
    gReshownOwner = owner;
    window->hide();
    window->show();
    gReshown = nullptr;
    gReshownOwner = nullptr;
}

}  // namespace

void FollowTheInput(QWidget* window) {
    if (!window || !window->isVisible() || window->isModal()) return;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != window) {
        // Already over it, or the modal window is its own.
        if (OwnedBy(window, modal) || OwnedBy(modal, window)) return;
        // A question or message stands over every window that was up when it came: the window
        // waits under it, or a switch between windows (Alt+Tab) could bring it over the
        // question and hide it.
        if (qobject_cast<QMessageBox*>(modal)) return;
        MoveOver(window, modal);
        return;
    }
    // The window it stood over has gone: it goes over the window the rule picks now.
    if (window->windowHandle() && !window->windowHandle()->transientParent())
        MoveOver(window, OwnerForNewWindow(window));
}

void WaitUnderTheInput(QWidget* window) {
    if (!window || !window->isVisible() || window->isModal()) return;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == window || !OwnedBy(window, modal)) return;
    // The window the modal one stands over, else the main window.
    QWidget* under = nullptr;
    if (const QWindow* below = modal->windowHandle() ? Over(modal->windowHandle()) : nullptr)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == below) under = w;
    if (!under || under == window)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowType() == Qt::Window && !w->parentWidget() && w->isVisible() &&
                w != window)
                under = w;
    MoveOver(window, under);
}

}  // namespace velmora
