// The owner of every window and message: the window it is opened from, whose transient child
// it is, so that no window manager stacks it under another of the game's windows.
//
// Whenever a top-level window (a window, dialog or tool window; not a menu or a tip) is about to
// be shown, the rule gives it its owner: the window the player used last (the last to take a
// key, a button or a close from the window system, and up since), or the top modal window when
// that one is held behind it; with neither, the window's own parent, else the main window. A
// window of its own (one with no parent and no dialog's kind: the main window) takes no owner.
// A window with an owner offers no minimise, and one the window manager minimises all the same
// (with the main window under it) comes back at once, unless the main window's own minimise
// took it.
// The same owner stands under every message (`MsgBox`). Only the owner's window is named here
// (`class QWidget`, for window code); the game's rules never see it.
#pragma once

class QWidget;

namespace velmora {

// Puts the rule on the application's windows. The program's start-up runs it (and
// QApplication's construction does through the platform's start function); more calls change
// nothing.
void InstallWindowOwners();

// The window a window or message opened now stands over; `opened` (may be null: a message) is
// the window being opened, which is never its own owner nor owned by a window it owns. Null
// with no window shown.
QWidget* OwnerForNewWindow(const QWidget* opened = nullptr);

// `window`, shown from now on, stands over `owner` in place of the owner the rule picks; over a
// window that stays on top of the others it stays on top too, so its owner never covers it.
void ShowOver(QWidget* window, QWidget* owner);

// A window left up while a window opened after it holds the input (a modal window) goes over
// that window: outside it, the window would take no presses or keys until it closed. A question
// or message is not followed: it stays over the window. The window is shown again with its new
// owner, so the window manager stacks it there at once.
void FollowTheInput(QWidget* window);

// A window left up whose page waits for the window that holds the input (a list to choose
// from, which must take no choice while a modal window is up) stays under that window: one
// that went over it goes back over the window the modal window stands over, where the modal
// window holds its presses and keys and a switch between windows brings the modal one back.
void WaitUnderTheInput(QWidget* window);

}  // namespace velmora
