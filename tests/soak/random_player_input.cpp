// The random player's input driver: presses, keys, held keys, closes and the person's clock.
#include "random_player_input.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "app/form1.h"
#include "core/game_records.h"
#include "core/screen_state.h"
#include "gfx/main_window_boxes.h"
#include "gfx/menu_bar.h"
#include "gfx/window_labels.h"
#include "platform/held_close.h"
#include "random_player_screen.h"
#include "setup/save_form.h"
#include "support/held_key.h"
#include "ui/menu_router.h"
#include "ui/popup_panel.h"
#include "ui/project_list_state.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

// The window system's own entry for a mouse event, which Qt's test library drives too (Qt GUI
// exports it): from here an event takes the road of a real one, as keys do through
// test::SendKeyByWindowSystem.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);

namespace velmora::random_player {

// ---- The person's clock --------------------------------------------------------------------

// The game's timers tick only as LetTimePass makes them, on the person's clock the player keeps:
// while it waits at the top, in a window's own loop, and while the game yields to the window
// system within an event (a month's end, a held press). A real tick there came as the machine's
// load let it (a 367 ms hold on an amount's arrow stepped it once under load and not at all
// alone), so a seed played another road on a busy machine. The same holds for the toolkit's own
// timers of a list and a scroll bar (ToolkitTimerInterval): a list scrolls the row pressed into
// view half a second after the press, so a row cut by the list's edge came into view before the
// player's next drag in some runs and not in others (seed 7 at event 1044 dragged from another row
// under the same pixels). A timer of no window or object (the window system's own wake-up of a
// wait) keeps the real clock, and so does a toolkit timer due at once (a list's layout put off to
// the next pass of the event loop).
bool PlayerInput::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && watchingKey_ && watched->isWidgetType()) {
        const auto* w = static_cast<const QWidget*>(watched);
        keyReached_ = {true, w->isWindow(), qobject_cast<const QDialog*>(w) != nullptr};
        return false;
    }
    if (e->type() != QEvent::Timer || firing_) return false;
    if (const auto* timer = qobject_cast<QTimer*>(watched)) return timer->parent() != nullptr;
    return ToolkitTimerInterval(watched, static_cast<QTimerEvent*>(e)->timerId()) > 0;
}

// The interval of timer `id` of a list or a scroll bar, which the toolkit starts with the
// object's own timer rather than a QTimer; 0 for any other object or timer.
int PlayerInput::ToolkitTimerInterval(QObject* object, int id) {
    if (!qobject_cast<QAbstractItemView*>(object) && !qobject_cast<QAbstractSlider*>(object))
        return 0;
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher) return 0;
    for (const QAbstractEventDispatcher::TimerInfo& info : dispatcher->registeredTimers(object))
        if (info.timerId == id) return info.interval;
    return 0;
}

// Every running timer the player's clock ticks: the game's (the application's and every
// window's) and the toolkit's own of every list and scroll bar.
std::vector<PlayerInput::Ticking> PlayerInput::RunningTimers() {
    std::vector<Ticking> timers;
    const auto known = [&timers](const QObject* o, int id) {
        return std::any_of(timers.begin(), timers.end(),
                           [&](const Ticking& t) { return t.object == o && t.id == id; });
    };
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    const auto add = [&](QObject* root) {
        for (QObject* o : root->findChildren<QObject*>()) {
            if (auto* t = qobject_cast<QTimer*>(o)) {
                if (t->isActive() && !known(t, t->timerId()))
                    timers.push_back({t, t->timerId(), t->interval()});
            } else if (dispatcher &&
                       (qobject_cast<QAbstractItemView*>(o) || qobject_cast<QAbstractSlider*>(o))) {
                for (const QAbstractEventDispatcher::TimerInfo& info :
                     dispatcher->registeredTimers(o))
                    if (info.interval > 0 && !known(o, info.timerId))
                        timers.push_back({o, info.timerId, info.interval});
            }
        }
    };
    add(qApp);
    for (QWidget* w : QApplication::topLevelWidgets()) add(w);
    return timers;
}

// Every tick that the game's timers (the label sync, the held amount, the waits, the side
// windows' own) and the toolkit's of the lists and scroll bars would make in `ms` is made, in
// the order they would fall, by handing each timer its timer event. The time is not waited for:
// a run of thousands of held clicks stays within seconds, and a timer counts ticks, not the
// clock. Each timer's next tick is kept on the player's own clock from the moment it was seen
// started (a restart under another id starts it afresh), so the ticks fall the same way every
// run.
void PlayerInput::LetTimePass(int ms) {
    NoteTurnStands();
    const long long end = clock_ + ms;
    for (long ticks = 0; ticks < 1000 + ms && !log_.Failed(); ++ticks) {
        const std::vector<Ticking> running = RunningTimers();
        std::erase_if(due_, [&](const auto& d) {
            return std::none_of(running.begin(), running.end(), [&](const Ticking& t) {
                return t.object == d.first.first && t.id == d.first.second;
            });
        });
        for (const Ticking& t : running)
            due_.try_emplace({t.object.data(), t.id}, clock_ + std::max(1, t.interval));
        auto next = std::min_element(due_.begin(), due_.end(), [](const auto& a, const auto& b) {
            return a.second != b.second ? a.second < b.second : a.first.second < b.first.second;
        });
        if (next == due_.end() || next->second > end) break;
        const auto [object, id] = next->first;
        const auto ticking = std::find_if(running.begin(), running.end(), [&](const Ticking& t) {
            return t.object == object && t.id == id;
        });
        clock_ = next->second;
        next->second = clock_ + std::max(1, ticking->interval);
        QTimerEvent tick(id);
        firing_ = true;
        QCoreApplication::sendEvent(object, &tick);
        firing_ = false;
        ++figures_.timerTicks;
    }
    clock_ = end;
    stamp_ += static_cast<unsigned>(ms);
    // The platform's clock moves with the person's: the key gate tells a second stroke of a key
    // from its repeat by the time between them.
    test::AdvanceFixedClock(ms);
}

int PlayerInput::Hold() {
    const double r = dice_.Fraction();
    const int most = r < 0.85 ? 400 : r < 0.97 ? 1000 : 2500;
    return static_cast<int>(dice_.Below(static_cast<std::size_t>(most) + 1));
}

// ---- Presses and keys ----------------------------------------------------------------------

QWidget* PlayerInput::TopWindow() {
    if (QWidget* w = QApplication::activePopupWidget()) return w;
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    std::vector<QWidget*> side = SideWindows(&form_);
    if (!side.empty() && dice_.Chance(0.6)) return side[dice_.Below(side.size())];
    return &form_;
}

QPoint PlayerInput::PickPlace(QWidget* top, std::string& what) {
    if (top == &form_ && dice_.Chance(0.35)) {
        std::vector<int> items;
        for (int k = 1; k < kScreenItemCount; ++k) {
            const ItemBox& b = ScreenItems[k].RowBox;
            if (ScreenItems[k].IsShown != 0 && b.Right > b.Left && b.Bottom > b.Top)
                items.push_back(k);
        }
        const PictureBox& panel = WindowBoxes().mb[0];
        if (!items.empty() && panel.Visible()) {
            const int k = items[dice_.Below(items.size())];
            const ItemBox& b = ScreenItems[k].RowBox;
            const int x =
                b.Left + static_cast<int>(dice_.Below(static_cast<std::size_t>(b.Right - b.Left)));
            const int y =
                b.Top + static_cast<int>(dice_.Below(static_cast<std::size_t>(b.Bottom - b.Top)));
            what = "screen item " + std::to_string(k) + " " +
                   Quoted(std::string(ScreenItems[k].Caption1.trimmed()));
            return QPoint(panel.Left() + x, panel.Top() + y);
        }
    }
    if (dice_.Chance(0.75)) {
        std::vector<QWidget*> controls;
        for (QWidget* w : top->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->window() != top || w->width() < 2 || w->height() < 2)
                continue;
            const bool control = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                                 qobject_cast<QAbstractItemView*>(w) ||
                                 qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
            controls.push_back(w);
            if (control) {
                controls.push_back(w);
                controls.push_back(w);
            }
        }
        if (!controls.empty()) {
            QWidget* w = controls[dice_.Below(controls.size())];
            what = Describe(w);
            const QPoint in(static_cast<int>(dice_.Below(static_cast<std::size_t>(w->width()))),
                            static_cast<int>(dice_.Below(static_cast<std::size_t>(w->height()))));
            return w->mapTo(top, in);
        }
    }
    what = "an empty place";
    return QPoint(
        static_cast<int>(dice_.Below(static_cast<std::size_t>(std::max(1, top->width())))),
        static_cast<int>(dice_.Below(static_cast<std::size_t>(std::max(1, top->height())))));
}

void PlayerInput::Mouse(QWidget* top, QPoint at, QEvent::Type type) {
    QWindow* handle = top->windowHandle();
    if (!handle || !top->isVisible()) return;
    lastTarget_ = top;
    if (type == QEvent::MouseButtonPress) {
        pressedScreen_ = CurScreen;
        const bool onEndTurn = OnEndTurn(top, at);
        NoteInput(onEndTurn);
        if (onEndTurn) endTurnPressedAt_ = clock_;
    }
    const QPointF local(at);
    qt_handleMouseEvent(handle, local, top->mapToGlobal(local),
                        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type,
                        Qt::NoModifier, static_cast<int>(stamp_));
}

void PlayerInput::SlideHeld(QWidget* top, QPoint from, QPoint to, int hold) {
    QPointer<QWidget> guard(top);
    const int moves = 3 + static_cast<int>(dice_.Below(6));
    for (int m = 1; m <= moves && guard && guard->isVisible() && !log_.Failed(); ++m) {
        LetTimePass(hold / (moves + 1));
        if (!guard || !guard->isVisible()) return;
        Mouse(top, from + (to - from) * m / moves, QEvent::MouseMove);
    }
    LetTimePass(hold / (moves + 1));
}

void PlayerInput::Clicks(QWidget* top, QPoint at, int clicks, int gap, int hold) {
    QPointer<QWidget> guard(top);
    const int sent = figures_.sent;
    const QWidget* modal = QApplication::activeModalWidget();
    for (int c = 0; c < clicks && guard && guard->isVisible(); ++c) {
        // A click of the burst that opened a window with a loop of its own returns once that
        // window has gone, the person's next events played in it: the burst's later presses
        // came while it stood, on a desktop, and went to it or nowhere, not to the screen it
        // left. So with a modal window come or gone.
        if (c > 0 && (figures_.sent != sent || QApplication::activeModalWidget() != modal)) {
            log_.Note(log_.prefix + "  (the burst's last " + std::to_string(clicks - c) +
                      " presses came while a window it opened stood)");
            break;
        }
        Mouse(top, at, QEvent::MouseButtonPress);
        const int held = hold >= 0 ? hold : clicks > 1 ? static_cast<int>(dice_.Below(60)) : Hold();
        LetTimePass(held);
        if (held > 200) QCoreApplication::processEvents();
        if (!guard || !guard->isVisible()) break;
        Mouse(top, at, QEvent::MouseButtonRelease);
        stamp_ += static_cast<unsigned>(gap);
    }
}

void PlayerInput::Key(QWidget* top, int key, Qt::KeyboardModifiers mods, const QString& text) {
    QPointer<QWidget> guard(top);
    QWindow* handle = top->windowHandle();
    if (!handle) return;
    lastTarget_ = top;
    NoteTurnStands();
    const bool runs = MainWindowRuns(top, key);
    const std::string before = runs ? WhatThePersonSees() : std::string();
    const bool taken = PressTaken(handle, key, mods, text, false);
    if (guard && guard->isVisible() && top->windowHandle() == handle)
        test::SendKeyByWindowSystem(handle, QEvent::KeyRelease, key, mods, text, false);
    if (taken || (runs && WhatThePersonSees() != before))
        NoteInput(false);
    else
        NoteKeyNothingTook(key);
}

// The press of `key` sent to `window`: true when a control took it. The toolkit hands a key
// press to the control that has the focus and on to its parents up to the window while none
// takes it, so a press whose last stop is below the window was taken there; at the window itself
// only a dialog takes a key (Escape closes it, Enter presses its default button). A modifier
// alone is taken by nothing.
bool PlayerInput::PressTaken(QWindow* window, int key, Qt::KeyboardModifiers mods,
                             const QString& text, bool repeat) {
    keyReached_ = {};
    if (!repeat) pressedScreen_ = CurScreen;
    watchingKey_ = true;
    test::SendKeyByWindowSystem(window, QEvent::KeyPress, key, mods, text, repeat);
    watchingKey_ = false;
    if (!keyReached_.widget || ModifierAlone(key)) return false;
    if (!keyReached_.window) return true;
    const bool plain =
        mods == Qt::NoModifier || (key == Qt::Key_Enter && mods == Qt::KeypadModifier);
    return keyReached_.dialog &&
           (key == Qt::Key_Escape || (plain && (key == Qt::Key_Return || key == Qt::Key_Enter)));
}

bool PlayerInput::ModifierAlone(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

// What a command key may change that the person sees: the screen and page, the main window's
// items and pop-up, the windows standing, the questions asked and the postings of people's
// studios. A key that changed none of it (Escape with nothing up to close) did nothing.
std::string PlayerInput::WhatThePersonSees() const {
    std::string seen = std::to_string(CurScreen) + "/" + std::to_string(CurPage) + "/" +
                       (PopBackVisible() ? "pop-up" : "") + "/" +
                       std::to_string(figures_.messages) + "/";
    int postings = 0;
    for (const auto& [category, n] : figures_.peoplesPostings) postings += n;
    seen += std::to_string(postings) + "/";
    for (const QWidget* w : SideWindows(&form_))
        seen += std::to_string(reinterpret_cast<std::uintptr_t>(w)) + ",";
    const auto address = [](const QWidget* w) {
        return std::to_string(reinterpret_cast<std::uintptr_t>(w));
    };
    seen += address(QApplication::activeModalWidget()) + "/" +
            address(QApplication::activePopupWidget());
    for (int k = 1; k <= kScreenItemCount; ++k) {
        const ScreenItem& it = ScreenItems[k];
        if (it.IsShown != -1) continue;
        seen += "|" + std::to_string(k) + ":" + std::string(it.Caption1.trimmed()) + ":" +
                std::string(it.ValueText.trimmed());
    }
    return seen;
}

// The main window runs a command key on its release, with no modal window over it and its input
// open (no turn ending, no timed wait): Escape, F1 (the keys' help), F2 (the work schedules) and,
// in a game, F3 (the grant). Such a key is the person's act only where it changed what he sees:
// Escape with nothing up to close does nothing, and must leave End Turn's wait standing.
bool PlayerInput::MainWindowRuns(const QWidget* top, int key) const {
    if (top != &form_ || QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
        TurnInProgress || WaitActive == -1)
        return false;
    return key == Qt::Key_Escape || key == Qt::Key_F1 || key == Qt::Key_F2 ||
           (key == Qt::Key_F3 && CurGame.GameRunning.isSet());
}

void PlayerInput::KeyEvent(QWidget* top) {
    struct Named {
        int key;
        const char* name;
    };
    static const Named keys[] = {
        {Qt::Key_Left, "Left"},
        {Qt::Key_Right, "Right"},
        {Qt::Key_Up, "Up"},
        {Qt::Key_Down, "Down"},
        {Qt::Key_Home, "Home"},
        {Qt::Key_End, "End"},
        {Qt::Key_PageUp, "Page Up"},
        {Qt::Key_PageDown, "Page Down"},
        {Qt::Key_Return, "Enter"},
        {Qt::Key_Enter, "Enter (keypad)"},
        {Qt::Key_Escape, "Escape"},
        {Qt::Key_Tab, "Tab"},
        {Qt::Key_Backspace, "Backspace"},
        {Qt::Key_Delete, "Delete"},
        {Qt::Key_Space, "Space"},
    };
    const std::size_t kinds = std::size(keys) + 2;
    const std::size_t pick = dice_.Below(kinds);
    const std::string& prefix = log_.prefix;
    if (pick < std::size(keys)) {
        const Named& k = keys[pick];
        const bool shift = k.key == Qt::Key_Tab && dice_.Chance(0.3);
        log_.Note(prefix + "key " + (shift ? "Shift+" : "") + k.name + " in " + Describe(top));
        const QString text = k.key == Qt::Key_Return || k.key == Qt::Key_Enter ? "\r"
                             : k.key == Qt::Key_Space                          ? " "
                             : k.key == Qt::Key_Escape                         ? "\x1b"
                                                                               : "";
        Key(top, shift ? Qt::Key_Backtab : k.key, shift ? Qt::ShiftModifier : Qt::NoModifier, text);
    } else if (pick == std::size(keys)) {
        const int n = static_cast<int>(dice_.Below(12));
        log_.Note(prefix + "key F" + std::to_string(n + 1) + " in " + Describe(top));
        Key(top, Qt::Key_F1 + n, Qt::NoModifier, {});
    } else {
        const char c =
            static_cast<char>(dice_.Chance(0.8) ? 'a' + dice_.Below(26) : '0' + dice_.Below(10));
        log_.Note(prefix + "key " + c + " in " + Describe(top));
        Key(top, c >= 'a' ? Qt::Key_A + (c - 'a') : Qt::Key_0 + (c - '0'), Qt::NoModifier,
            QString(QChar(c)));
    }
}

// ---- Clicks on the controls a plan names ---------------------------------------------------

void PlayerInput::ClickMenuEntry(int entry, const char* name) {
    // A person looks at the turn he ends: End Turn takes no press before then.
    if (entry == kEndTurnEntry) LetTimePass(static_cast<int>(kTurnShownWaitMs));
    form_.SyncLabels();
    const PictureBox& bar = WindowBoxes().MenuBar;
    const QPoint at(bar.Left() + MenuEntryLeft(entry) + 17, bar.Top() + 17);
    if (entry != kEndTurnEntry || !dice_.Chance(0.3)) {
        // Every third turn ended, F3 (the grant) goes down while the end runs and comes up as
        // the next turn stands: it was typed for the turn that ended.
        const bool grantKey = entry == kEndTurnEntry && figures_.turnsEnded % 3 == 2;
        if (grantKey) turnKey_ = TurnKey{Qt::Key_F3, "F3", {}};
        log_.Note(log_.prefix + "click on the menu bar's " + name +
                  (grantKey ? ", key F3 down while the turn ends and up as it stands" : ""));
        Clicks(&form_, at, 1, 2000);
        if (grantKey) ReleaseTurnKey();
        return;
    }
    // Now and then End Turn takes a second press: the second click of a double click, or a
    // click on second thought 0.2-1.15 s after the first, now and then with a key struck
    // between them (a key no control takes, or Shift alone, is no sign that the person saw the
    // turn). It falls on the turn the first left standing, which must not end unseen.
    if (dice_.Chance(0.4)) {
        log_.Note(log_.prefix + "double click on the menu bar's " + name);
        Clicks(&form_, at, 2, 100 + static_cast<int>(dice_.Below(150)));
        return;
    }
    const int after = 200 + static_cast<int>(dice_.Below(951));
    struct Named {
        int key;
        const char* name;
        const char* text;
    };
    static const Named between[] = {
        {Qt::Key_Shift, "Shift", ""},       {Qt::Key_A, "a", "a"},      {Qt::Key_7, "7", "7"},
        {Qt::Key_Space, "Space", " "},      {Qt::Key_Down, "Down", ""}, {Qt::Key_Tab, "Tab", ""},
        {Qt::Key_Escape, "Escape", "\x1b"}, {Qt::Key_F5, "F5", ""},
    };
    const Named* key = dice_.Chance(0.5) ? &between[dice_.Below(std::size(between))] : nullptr;
    log_.Note(log_.prefix + "click on the menu bar's " + name + ", " +
              (key ? std::string("key ") + key->name + ", " : std::string()) + "and again " +
              std::to_string(after) + " ms later");
    const int sent = figures_.sent;
    Clicks(&form_, at, 1, 2000);
    // A turn that brought up a window with a loop of its own went on under the person's
    // events there: the second click came while it stood.
    const auto windowCame = [&] {
        return figures_.sent != sent || QApplication::activeModalWidget() ||
               QApplication::activePopupWidget() || log_.Failed();
    };
    if (windowCame()) return;
    if (key) {
        LetTimePass(after / 2);
        Key(&form_, key->key, key->key == Qt::Key_Shift ? Qt::ShiftModifier : Qt::NoModifier,
            QString::fromLatin1(key->text));
        if (windowCame()) return;
    }
    LetTimePass(key ? after - after / 2 : after);
    Clicks(&form_, at, 1, 2000);
}

void PlayerInput::ClickCaptioned(const std::string& text) {
    QWidget* top = QApplication::activeModalWidget();
    if (!top) top = &form_;
    if (top == &form_) form_.SyncLabels();
    QWidget* w = ControlCaptioned(top, text);
    if (!w) {
        log_.Note(log_.prefix + "(no " + Quoted(text) + " to click in " + Describe(top) + ")");
        return;
    }
    const QPoint at = w->mapTo(top, w->rect().center());
    log_.Note(log_.prefix + "click on " + Describe(w) + " in " + Describe(top));
    Clicks(top, at, 1, 2000);
}

void PlayerInput::ClickListRow() {
    QWidget* top = QApplication::activeModalWidget();
    if (!top) return;
    for (QAbstractItemView* view : top->findChildren<QAbstractItemView*>()) {
        if (!view->isVisible() || !view->model() || view->model()->rowCount() == 0) continue;
        const int row =
            static_cast<int>(dice_.Below(static_cast<std::size_t>(view->model()->rowCount())));
        const QModelIndex index = view->model()->index(row, 0);
        view->scrollTo(index);
        const QRect r = view->visualRect(index);
        const QPoint at = view->viewport()->mapTo(top, r.center());
        log_.Note(log_.prefix + "click on row " + std::to_string(row + 1) + " of the list in " +
                  Describe(top));
        Clicks(top, at, 1, 2000);
        return;
    }
}

void PlayerInput::TypeWords() {
    QWidget* top = QApplication::activeModalWidget();
    if (!top) return;
    std::string typed;
    for (int n = 3 + static_cast<int>(dice_.Below(8)); n > 0; --n) {
        const char c = static_cast<char>('a' + dice_.Below(26));
        typed += c;
        Key(top, Qt::Key_A + (c - 'a'), Qt::NoModifier, QString(QChar(c)));
    }
    log_.Note(log_.prefix + "type " + Quoted(typed) + " in " + Describe(top));
}

void PlayerInput::PressEnter() {
    QWidget* top = QApplication::activeModalWidget();
    if (!top) return;
    log_.Note(log_.prefix + "key Enter in " + Describe(top));
    Key(top, Qt::Key_Return, Qt::NoModifier, "\r");
}

bool PlayerInput::ClickItem(int k, int arrow, int hold) {
    QPoint at;
    if (!ItemPlace(k, arrow, at)) return false;
    const int held = hold >= 0 ? hold : Hold();
    log_.Note(log_.prefix +
              (arrow > 0   ? "hold the up arrow of "
               : arrow < 0 ? "hold the down arrow of "
                           : "click on ") +
              "screen item " + std::to_string(k) + " " + Quoted(ItemCaption(k)) + " for " +
              std::to_string(held) + " ms on screen " + std::to_string(CurScreen));
    Clicks(&form_, at, 1, 2000, held);
    if (arrow != 0 && ScreenItems[k].IsShown == -1)
        log_.Note(log_.prefix + "  the amount reads " +
                  Quoted(std::string(ScreenItems[k].ValueText.trimmed())));
    return true;
}

bool PlayerInput::ClickTab(int n) {
    form_.SyncLabels();
    if (n < 1 || n >= SubMenuTextCount() || !SubMenuText(n).Visible || !SubMenuText(n).Enabled)
        return false;
    QWidget* w = ControlCaptioned(&form_, SubMenuText(n).Caption);
    if (!w) return false;
    log_.Note(log_.prefix + "click on tab " + std::to_string(n) + " " + Describe(w));
    Clicks(&form_, w->mapTo(&form_, w->rect().center()), 1, 2000);
    return true;
}

bool PlayerInput::ClickProjectRow() {
    const int rows = std::min<int>(ListScroll.ListRowCount, kListViewRows);
    const PictureBox& list = WindowBoxes().ProjList;
    if (rows < 1 || !list.Visible()) return false;
    const int r = 1 + static_cast<int>(dice_.Below(static_cast<std::size_t>(rows)));
    const MainWindowBoxes& b = WindowBoxes();
    const QPoint at(
        b.GameBack.Left() + list.Left() + (ListScroll.RowLeft[r] + ListScroll.RowRight[r]) / 2,
        b.GameBack.Top() + list.Top() + (ListScroll.RowTop[r] + ListScroll.RowBottom[r]) / 2);
    log_.Note(log_.prefix + "click on row " + std::to_string(r) + " of the project list");
    Clicks(&form_, at, 1, 2000);
    return true;
}

bool PlayerInput::ClickProjectRowOfSlot(int slot) {
    const int rows = std::min<int>(ListScroll.ListRowCount, kListViewRows);
    const PictureBox& list = WindowBoxes().ProjList;
    if (!list.Visible()) return false;
    for (int r = 1; r <= rows; ++r) {
        const int pos = ListScroll.ScrollPos + r - 1;
        if (pos < 1 || pos > kListEntries || ListScroll.RowSlot[pos] != slot) continue;
        const MainWindowBoxes& b = WindowBoxes();
        const QPoint at(
            b.GameBack.Left() + list.Left() + (ListScroll.RowLeft[r] + ListScroll.RowRight[r]) / 2,
            b.GameBack.Top() + list.Top() + (ListScroll.RowTop[r] + ListScroll.RowBottom[r]) / 2);
        log_.Note(log_.prefix + "click on row " + std::to_string(r) +
                  " of the project list, slot " + std::to_string(slot) + " " +
                  Quoted(std::string(ListScroll.EntryTitle[pos].trimmed())));
        Clicks(&form_, at, 1, 2000);
        return true;
    }
    return false;
}

bool PlayerInput::ClickPopUpEntry(const std::string& words) {
    QWidget* back = form_.findChild<QWidget*>("PopBack");
    if (!back || !back->isVisible() || PopUpState.PopInfoOnly == -1) return false;
    QWidget* box = nullptr;
    for (QWidget* w : back->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible()) box = w;
    std::vector<int> entries;
    for (int n = 1; n <= PopUpItems.Count(); ++n) {
        const PopUpItem& e = PopUpItems[n];
        if (e.EntryUnavailable != -1 && e.EntryRight > e.EntryLeft + 2 &&
            e.EntryBottom > e.EntryTop + 2 &&
            (words.empty() || e.EntryText.trimmed().find(words) != std::string::npos))
            entries.push_back(n);
    }
    if (!box || entries.empty()) return false;
    const PopUpItem& e = PopUpItems[entries[dice_.Below(entries.size())]];
    const QPoint at = box->mapTo(
        &form_, QPoint((e.EntryLeft + e.EntryRight) / 2, (e.EntryTop + e.EntryBottom) / 2));
    log_.Note(log_.prefix + "click on the pop-up's entry " +
              Quoted(std::string(e.EntryText.trimmed())));
    Clicks(&form_, at, 1, 2000);
    return true;
}

bool PlayerInput::ClickFormLabel(const std::string& words) {
    form_.SyncLabels();
    QWidget* w = ControlCaptioned(&form_, words + "|" + words);
    if (!w) return false;
    log_.Note(log_.prefix + "click on " + Describe(w));
    Clicks(&form_, w->mapTo(&form_, w->rect().center()), 1, 2000);
    return true;
}

// ---- The turn shown ------------------------------------------------------------------------

// The key struck while the end of the turn ran, if it went down (the click ended a turn), comes
// up as the next turn stands, in the window that has the keyboard then.
void PlayerInput::ReleaseTurnKey() {
    const std::optional<TurnKey> struck = std::exchange(turnKey_, std::nullopt);
    if (!struck || !struck->down) return;
    QWidget* top = QApplication::activePopupWidget();
    if (!top) top = QApplication::activeModalWidget();
    if (!top) top = &form_;
    if (onTurnKeyToRelease) onTurnKeyToRelease();
    if (QWindow* handle = top->windowHandle())
        test::SendKeyByWindowSystem(handle, QEvent::KeyRelease, struck->key, Qt::NoModifier,
                                    struck->text, false);
    if (onTurnKeyReleased) onTurnKeyReleased(struck->name);
}

void PlayerInput::NoteTurnEnds() {
    turnEnding_ = true;
    if (!turnKey_ || turnKey_->down) return;
    turnKey_->down = true;
    log_.Note(log_.prefix + "  (key " + turnKey_->name + " goes down while the turn ends)");
    if (QWindow* handle = form_.windowHandle())
        test::SendKeyByWindowSystem(handle, QEvent::KeyPress, turnKey_->key, Qt::NoModifier,
                                    turnKey_->text, false);
}

// The end of a turn runs inside the press that asked for it, waiting windows and all; once it is
// over the next turn stands, from the person's next moment on.
void PlayerInput::NoteTurnStands() {
    if (!turnEnding_ || TurnInProgress) return;
    turnEnding_ = false;
    stoodAt_ = clock_;
    turnSeen_ = false;
    keysNothingTook_.clear();
}

// A key struck on the turn standing that neither a control took nor the main window ran.
void PlayerInput::NoteKeyNothingTook(int key) {
    NoteTurnStands();
    if (stoodAt_ < 0 || turnSeen_) return;
    const QString name = QKeySequence(key).toString();
    keysNothingTook_ += (keysNothingTook_.empty() ? "" : ", ") + name.toStdString();
}

void PlayerInput::NoteInput(bool onEndTurn) {
    NoteTurnStands();
    if (!onEndTurn) turnSeen_ = true;
}

// The press falls on End Turn's entry of the main window's menu bar.
bool PlayerInput::OnEndTurn(QWidget* top, QPoint at) const {
    if (top != &form_) return false;
    const PictureBox& bar = WindowBoxes().MenuBar;
    const MenuItemRec& entry = MenuItems(kEndTurnEntry);
    const int width = entry.Width > 0 ? entry.Width : 34;
    const int height = entry.Height > 0 ? entry.Height : 34;
    return QRect(bar.Left() + MenuEntryLeft(kEndTurnEntry), bar.Top(), width, height).contains(at);
}

// Timed as the game times it: to the press on End Turn that ended the turn, which End Turn
// takes or refuses as it goes down, not to the release that ends the turn.
long long PlayerInput::UnseenTurnFor() {
    NoteTurnStands();
    if (stoodAt_ < 0 || turnSeen_) return -1;
    return (endTurnPressedAt_ >= stoodAt_ ? endTurnPressedAt_ : clock_) - stoodAt_;
}

// ---- Held keys -----------------------------------------------------------------------------

// Held long enough for the desktop's key repeat (a first repeat after 500 ms, then one each
// 33 ms): each repeat goes to the window that has the keyboard by then, sent as the window
// system may give it, flagged as a repeat or as a plain release and press. One release ends it.
void PlayerInput::HoldKey(QWidget* top, bool answeringKey) {
    struct Named {
        int key;
        const char* name;
        const char* text;
    };
    static const Named keys[] = {
        {Qt::Key_Return, "Enter", "\r"},
        {Qt::Key_Space, "Space", " "},
        {Qt::Key_Escape, "Escape", "\x1b"},
        {Qt::Key_Down, "Down", ""},
        {Qt::Key_Up, "Up", ""},
        {Qt::Key_Right, "Right", ""},
        {Qt::Key_PageDown, "Page Down", ""},
        {Qt::Key_Backspace, "Backspace", ""},
        {Qt::Key_A, "a", "a"},
    };
    // The function keys, one of which stands for all in the draw: F3 (the grant) half the time.
    static const Named functionKeys[] = {
        {Qt::Key_F1, "F1", ""},   {Qt::Key_F2, "F2", ""},   {Qt::Key_F3, "F3", ""},
        {Qt::Key_F4, "F4", ""},   {Qt::Key_F5, "F5", ""},   {Qt::Key_F6, "F6", ""},
        {Qt::Key_F7, "F7", ""},   {Qt::Key_F8, "F8", ""},   {Qt::Key_F9, "F9", ""},
        {Qt::Key_F10, "F10", ""}, {Qt::Key_F11, "F11", ""}, {Qt::Key_F12, "F12", ""},
    };
    // In the saved-game window Enter is the key a person leans on.
    const std::size_t pick = dice_.Below(std::size(keys) + 1);
    const Named& k = answeringKey ? keys[dice_.Chance(0.6) ? 0 : dice_.Below(3)]
                     : SaveForm.Loaded && dice_.Chance(0.5) ? keys[0]
                     : pick < std::size(keys)
                         ? keys[pick]
                         : functionKeys[dice_.Chance(0.5) ? 2 : dice_.Below(12)];
    held_ = {k.key,
             QString::fromLatin1(k.text),
             dice_.Chance(0.5),
             550 + static_cast<int>(dice_.Below(2450)),
             0,
             top,
             true};
    log_.Note(log_.prefix + "hold key " + k.name + " for " + std::to_string(held_.ms) + " ms in " +
              Describe(top) + ", its repeats " +
              (held_.flagged ? "flagged as repeats" : "sent as a release and a press"));
    if (onKeyDown) onKeyDown();
    SendHeldKey(QEvent::KeyPress, false, true);
    GoOnHoldingKey();
}

QWidget* PlayerInput::KeyboardWindow() {
    if (QWidget* w = QApplication::activePopupWidget()) return w;
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    return held_.first && held_.first->isVisible() ? held_.first.data() : &form_;
}

// A repeat acts as nothing of the person's own: only the hold's press, when a control takes it,
// and its release, when the main window runs it, show that he has seen the turn that stands.
void PlayerInput::SendHeldKey(QEvent::Type type, bool repeat, bool stroke) {
    QWidget* w = KeyboardWindow();
    QWindow* handle = w->windowHandle();
    if (!handle || !w->isVisible()) return;
    lastTarget_ = w;
    NoteTurnStands();
    if (type == QEvent::KeyPress) {
        const bool taken = PressTaken(handle, held_.key, Qt::NoModifier, held_.text, repeat);
        if (taken && stroke) NoteInput(false);
        return;
    }
    const bool runs = stroke && MainWindowRuns(w, held_.key);
    const std::string before = runs ? WhatThePersonSees() : std::string();
    test::SendKeyByWindowSystem(handle, type, held_.key, Qt::NoModifier, held_.text, repeat);
    if (runs && WhatThePersonSees() != before) NoteInput(false);
}

// A repeat that opens a window with a loop of its own returns only once that window closes: the
// player's next event, inside that loop, goes on holding the key there, as the person's finger
// stays down while the window comes up.
void PlayerInput::GoOnHoldingKey() {
    while (held_.active && !log_.Failed() && held_.elapsed < held_.ms) {
        if (held_.elapsed < 500) {
            const int wait = std::min(500, held_.ms) - held_.elapsed;
            held_.elapsed += wait;
            LetTimePass(wait);
            continue;
        }
        if (held_.elapsed == 500 && onFirstRepeat) onFirstRepeat();
        held_.elapsed += 33;
        SendHeldKey(QEvent::KeyRelease, held_.flagged, false);
        SendHeldKey(QEvent::KeyPress, held_.flagged, false);
        LetTimePass(33);
    }
    if (!held_.active) return;
    held_.active = false;
    SendHeldKey(QEvent::KeyRelease, false, true);
    if (held_.elapsed <= 500 || log_.Failed()) return;
    if (onRepeatedKeyReleased) onRepeatedKeyReleased(held_.ms, held_.flagged);
}

// ---- Closed windows ------------------------------------------------------------------------

// The close event the platform hands the window.
void PlayerInput::SystemClose(QWidget* w, const std::string& why) {
    QPointer<QWidget> guard(w);
    if (!w || !w->windowHandle() || !w->isVisible()) return;
    // A person's hand takes a moment to reach the next title bar's button: a close within a
    // repeat's time of the last could be taken for a held close's repeat.
    if (lastSystemClose_ >= 0 && clock_ - lastSystemClose_ <= kHeldCloseRepeatMs)
        LetTimePass(static_cast<int>(lastSystemClose_ + kHeldCloseRepeatMs + 1 - clock_));
    if (!guard || !w->isVisible()) return;
    QWindow* handle = w->windowHandle();  // as it stands after the timers ticked
    if (!handle) return;
    lastSystemClose_ = clock_;
    log_.Note(log_.prefix + "close " + Describe(w) + " by the window system " + why);
    lastTarget_ = w;
    QCloseEvent close;
    QCoreApplication::sendEvent(handle, &close);
    LetTimePass(50);
}

// Its close button, then Escape, then a button or label that closes it (Close, Cancel, Done,
// OK), then Enter. A window still standing after all of them could not be closed.
bool PlayerInput::CloseOne() {
    QWidget* w = QApplication::activePopupWidget();
    if (!w) w = QApplication::activeModalWidget();
    if (!w) {
        const std::vector<QWidget*> side = SideWindows(&form_);
        if (!side.empty()) w = side.front();
    }
    if (!w) return false;
    if (w == closing_) {
        ++closeTries_;
    } else {
        closing_ = w;
        closeTries_ = 0;
        choseRowToClose_ = false;
    }
    switch (closeTries_) {
        case 0:
            SystemClose(w, "to close it");
            break;
        case 1:
            log_.Note("key Escape to close " + Describe(w));
            Key(w, Qt::Key_Escape, Qt::NoModifier, "\x1b");
            break;
        case 2:
        case 3: {
            QWidget* button = ClosingControl(w, closeTries_ == 2);
            if (!button && closeTries_ == 3 && !choseRowToClose_) {
                // A chooser with no close (the screen pictures') is left by choosing a row and
                // then its Use This File: the first row, and the closing tries again.
                QListWidget* list = nullptr;
                for (QListWidget* l : w->findChildren<QListWidget*>())
                    if (l->isVisible() && l->window() == w && l->count() > 0) {
                        list = l;
                        break;
                    }
                if (list) {
                    choseRowToClose_ = true;
                    log_.Note("click on the first row of " + Describe(list) + " to close " +
                              Describe(w));
                    const QRect row = list->visualItemRect(list->item(0));
                    Clicks(w, list->viewport()->mapTo(w, row.center()), 1, 2000);
                    closeTries_ = 1;
                    break;
                }
            }
            if (!button) break;
            log_.Note("click on " + Describe(button) + " to close " + Describe(w));
            Clicks(w, button->mapTo(w, button->rect().center()), 1, 2000);
            break;
        }
        case 4:
            log_.Note("key Enter to close " + Describe(w));
            Key(w, Qt::Key_Return, Qt::NoModifier, "\r");
            break;
        default: {
            std::string shows;
            for (QWidget* c : w->findChildren<QWidget*>())
                if (c->isVisible() && c->window() == w && !ShownText(c).isEmpty())
                    shows += " " + Quoted(ShownText(c).toStdString());
            log_.Fail("the window " + Describe(w) + " could not be closed; it shows" + shows);
        }
            return false;
    }
    return true;
}

// A visible button or label of the window that closes it: Close, Cancel or Done first, OK
// after.
QWidget* PlayerInput::ClosingControl(QWidget* window, bool first) {
    const QStringList names =
        first ? QStringList{"Close", "Cancel", "Done", "Exit"}
              : QStringList{"OK", "Ok", "Use This File", "Use This Folder", "Back"};
    return FindShown(window, [&](QString shown) {
        shown.remove('&');
        return names.contains(shown.trimmed(), Qt::CaseInsensitive);
    });
}

}  // namespace velmora::random_player
