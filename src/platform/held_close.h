// A close held down acts once.
//
// The window manager's close by a key (Alt+F4) repeats while the key is held: the window
// manager takes the key and sends a close to the window in front on each of the key's repeats,
// and the program sees no key at all. The window system still knows which keys are down
// (`KeysDownNow`), so a window-system close (the title bar's button, the window manager's
// close, Alt+F4) that comes while a key that was down at the last close has stayed down since
// is that close's repeat, however long the desktop's repeat delay and whatever the mouse does;
// a key seen up between (F4 tapped twice, Alt held) makes the next close a new one. A repeat
// acts on nothing when it reaches a window the close opened (its question, its refusal) or one
// that was up before it (the window under the one it closed). A window opened after the close
// was handled takes its own close.
//
// Where the window system cannot be asked (the offscreen platform), a close that follows
// another within a held key's repeat (`kHeldCloseRepeatMs` of the platform clock,
// MonotonicMs), with no key or button between, is the repeat. A move of the pointer is never
// input that ends a hold.
#pragma once

namespace velmora {

// Where the window system cannot say which keys are down: the longest a held key leaves between
// its press and its first repeat, or between repeats, in ms (a desktop's usual repeat delay is
// 250-660 ms).
constexpr long long kHeldCloseRepeatMs = 800;
// How often, in ms, the gate asks the window system whether the keys of a held close are still
// down, while they are: a person's quickest second tap of a key leaves it up longer.
constexpr int kHeldCloseLookMs = 20;

// Puts the gate on the application's window-system closes. The program's start-up runs it (and
// QApplication's construction does through the platform's start function); more calls change
// nothing.
void InstallHeldCloseGate();
// True while the gate stands on the application's closes.
bool HeldCloseGateInstalled();
// Asks the window system which keys are down: a key of the last close seen up ends its hold.
// The gate does it every kHeldCloseLookMs while a close is held.
void LookAtHeldCloseKeys();
// Forgets the last close (a new test: no close is held).
void ResetHeldCloseGate();

}  // namespace velmora
