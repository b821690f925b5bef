// The random player's input driver: a person's hands and clock.
//
// Presses, releases, moves and keys go in through the window system's own entry, every press
// held for a person's time while the game's timers tick on the player's clock (never the real
// one); keys are held until they repeat, windows closed as the window system closes them, and
// the controls a plan names are clicked at their places.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "random_player_run.h"

class QTimer;

namespace velmora {
class Form1;
}

namespace velmora::random_player {

class PlayerInput : public QObject {
  public:
    PlayerInput(Form1& form, Dice& dice, RunLog& log, RunFigures& figures)
        : form_(form), dice_(dice), log_(log), figures_(figures) {}

    // ---- The person's clock ------------------------------------------------------------

    // `ms` of a person's time go by (a pause, a held button): every tick that the game's
    // timers would make in that time is made, in the order they would fall.
    void LetTimePass(int ms);
    // Moves the window system's clock on, so the next press is no part of the last clicks.
    void MoveEventClock(int ms) { stamp_ += static_cast<unsigned>(ms); }
    // How long a person holds the button down: mostly 0-400 ms, now and then up to a second,
    // rarely two and a half (a held amount button).
    int Hold();

    // ---- Presses and keys --------------------------------------------------------------

    // The window on top: a pop-up, a modal window, now and then a side window, else the main
    // window.
    QWidget* TopWindow();
    // A place in the window: on one of its controls, on a screen item of the main panel, or
    // anywhere; `what` names it.
    QPoint PickPlace(QWidget* top, std::string& what);
    // One mouse event of `type` at `at` in window `top`, as the window system gives it.
    void Mouse(QWidget* top, QPoint at, QEvent::Type type);
    // The button held down `hold` ms while the pointer goes from `from` to `to` in a few
    // moves, the timers ticking between them.
    void SlideHeld(QWidget* top, QPoint from, QPoint to, int hold);
    // `clicks` clicks at one place, `gap` ms apart, each held `hold` ms (a random person's
    // hold when -1) while the timers tick.
    void Clicks(QWidget* top, QPoint at, int clicks, int gap, int hold = -1);
    // A key pressed and released in window `top`.
    void Key(QWidget* top, int key, Qt::KeyboardModifiers mods, const QString& text);
    // The window the last press, key or close went to: a window that comes up next was opened
    // from it, unless a modal window stood over it.
    QWidget* LastTarget() const { return lastTarget_.data(); }
    // The screen the main window showed as the last press or key of the person's went in
    // since the last ForgetPressedScreen (none when none went in): a window that comes up was
    // opened over that screen, whatever an earlier press of the same act made of it.
    std::optional<int> PressedScreen() const { return pressedScreen_; }
    void ForgetPressedScreen() { pressedScreen_.reset(); }
    // A random key in window `top`: a moving or answering key, a function key, a letter or
    // a digit.
    void KeyEvent(QWidget* top);

    // ---- Clicks on the controls a plan names -------------------------------------------

    // A click on a menu-bar entry, as the player clicks its icon.
    void ClickMenuEntry(int entry, const char* name);
    // A click on the control of the modal window on top (else the main window) whose text is
    // `text` or holds one of its `|`-separated parts.
    void ClickCaptioned(const std::string& text);
    // A click on a random row of the list of the modal window on top.
    void ClickListRow();
    // A few letters typed in the modal window on top.
    void TypeWords();
    // Enter in the modal window on top.
    void PressEnter();
    // A click on screen item k (on an arrow of its amount, held, for arrow +1 or -1); false
    // when the item is not there to click.
    bool ClickItem(int k, int arrow = 0, int hold = -1);
    // A click on tab n of the strip under the menu bar.
    bool ClickTab(int n);
    // A click on a row of the main window's project list.
    bool ClickProjectRow();
    // A click on the project list's row of slot `slot` when it is in view.
    bool ClickProjectRowOfSlot(int slot);
    // A click on an entry of the pop-up panel standing on the main window (a chooser), at its
    // place: one whose text holds `words` when they are given; false when none stands.
    bool ClickPopUpEntry(const std::string& words = {});
    // A click on the label of the main window whose text holds one of the words.
    bool ClickFormLabel(const std::string& words);

    // ---- Held keys and closed windows --------------------------------------------------

    // A key held as a person holds it, long enough for the desktop's key repeat; an
    // answering key is Enter, Space or Escape.
    void HoldKey(QWidget* top, bool answeringKey = false);
    // A key is still held down.
    bool KeyHeld() const { return held_.active; }
    // The window that has the keyboard: a pop-up or a modal window the key opened takes its
    // repeats, else the window it was first pressed in while it stands.
    QWidget* KeyboardWindow();
    // The rest of the hold.
    void GoOnHoldingKey();
    // Told as a held key goes down, when its first repeat is due, and once it is let go after
    // repeating (with how long it was held and whether its repeats came flagged).
    std::function<void()> onKeyDown;
    std::function<void()> onFirstRepeat;
    std::function<void(int ms, bool flagged)> onRepeatedKeyReleased;

    // The key held down, or last held.
    int HeldKeyCode() const { return held_.key; }

    // ---- The turn shown ----------------------------------------------------------------

    // Told that the end of a turn begins: the next turn stands once the end is over. A key to
    // be struck while the end runs goes down now.
    void NoteTurnEnds();
    // How long (ms of the person's clock) the turn standing since the last End Turn had stood
    // when End Turn was last pressed on it, with no input of the person's on it but presses on
    // End Turn; -1 once he acted on it, or when no turn stood since an End Turn.
    long long UnseenTurnFor();
    // The keys struck on that turn that neither a control took nor the main window ran, for the
    // report ("Shift, Space").
    const std::string& KeysNothingTook() const { return keysNothingTook_; }
    // A key struck while the end of a turn runs, its press at the end's first step, and let go
    // once the next turn stands: told just before its release goes in and once it has, with
    // the key's name. The key was typed for the turn that ended.
    std::function<void()> onTurnKeyToRelease;
    std::function<void(const std::string& key)> onTurnKeyReleased;
    // What the person sees that a command key may change, to tell a key that acted from one
    // that did nothing.
    std::string WhatThePersonSees() const;
    // The game left: no turn stands.
    void ForgetTurn() {
        turnEnding_ = false;
        stoodAt_ = -1;
    }

    // The window system's close of window w, as its title bar's close button, the window
    // manager's close or Alt+F4 give it.
    void SystemClose(QWidget* w, const std::string& why);
    // Closes the window on top as a player does; false once no window is left but the main
    // one.
    bool CloseOne();
    // The window being closed is let go: the next close starts afresh.
    void ForgetClosing() { closing_ = nullptr; }

  protected:
    // The game's timers tick only as LetTimePass makes them.
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    // A held key's press or release sent to the window that has the keyboard; `stroke`: the
    // hold's own press or release, not one of its repeats.
    void SendHeldKey(QEvent::Type type, bool repeat, bool stroke);
    bool PressTaken(QWindow* window, int key, Qt::KeyboardModifiers mods, const QString& text,
                    bool repeat);
    static bool ModifierAlone(int key);
    bool MainWindowRuns(const QWidget* top, int key) const;
    // The turn's end is over: the next turn stands from now on the person's clock.
    void NoteTurnStands();
    // A press or a key of the person's: he has seen the turn that stands, unless it is a press
    // on End Turn.
    void NoteInput(bool onEndTurn);
    bool OnEndTurn(QWidget* top, QPoint at) const;
    void NoteKeyNothingTook(int key);
    void ReleaseTurnKey();
    // A running timer the player's clock ticks: its object, id and interval.
    struct Ticking {
        QPointer<QObject> object;
        int id = 0;
        int interval = 0;
    };
    static std::vector<Ticking> RunningTimers();
    static int ToolkitTimerInterval(QObject* object, int id);
    static QWidget* ClosingControl(QWidget* window, bool first);

    Form1& form_;
    Dice& dice_;
    RunLog& log_;
    RunFigures& figures_;
    unsigned stamp_ = 100000;  // the window system's clock, in ms
    QPointer<QWidget> lastTarget_;
    std::optional<int> pressedScreen_;
    bool firing_ = false;  // LetTimePass is handing a timer its tick
    // The last widget a key press being watched reached: whether one did, whether it was a
    // window, and a dialog.
    struct KeyReached {
        bool widget = false;
        bool window = false;
        bool dialog = false;
    };
    bool watchingKey_ = false;
    KeyReached keyReached_;
    long long clock_ = 0;             // the person's time, in ms, that the timers tick by
    long long lastSystemClose_ = -1;  // when the window system last closed a window, on it
    // Each running timer (its object and id) and its next tick on that clock.
    std::map<std::pair<QObject*, int>, long long> due_;
    // The window being closed and the tries so far.
    QPointer<QWidget> closing_;
    int closeTries_ = 0;
    bool choseRowToClose_ = false;  // a row of the window closing was chosen to offer a way out
    // The key held down: its key and text, whether its repeats come flagged, how long it is
    // held and has been, the window it was pressed in, and whether it is still down.
    struct HeldKeyState {
        int key = 0;
        QString text;
        bool flagged = false;
        int ms = 0;
        int elapsed = 0;
        QPointer<QWidget> first;
        bool active = false;
    };
    HeldKeyState held_;
    // The turn shown: an End Turn under way, when the turn it left has stood since (-1: none),
    // and whether the person acted on it.
    bool turnEnding_ = false;
    long long stoodAt_ = -1;
    long long endTurnPressedAt_ = -1;  // the last press on End Turn, on the person's clock
    bool turnSeen_ = false;
    std::string keysNothingTook_;
    // The key to strike while the next end of a turn runs, and whether it went down.
    struct TurnKey {
        int key = 0;
        const char* name = "";
        QString text;
        bool down = false;
    };
    std::optional<TurnKey> turnKey_;
};

}  // namespace velmora::random_player
