// A close held down acts once.
//
// The window manager's close by a key (Alt+F4) repeats while the key is held: the window
// manager takes the key and sends a close to the window in front on each of the key's repeats,
// and the program sees no key at all. So a window-system close (the title bar's button, the
// window manager's close, Alt+F4) that follows another within a held key's repeat, with no key,
// button or move of the pointer between, is that close's repeat, and acts on nothing when it
// reaches a window the close opened (its question, its refusal) or one that was up before it
// (the window under the one it closed). A window opened after the close was handled takes its
// own close. Time is the platform clock's (MonotonicMs).
#pragma once

namespace velmora {

// The longest a held key leaves between its press and its first repeat, or between repeats,
// in ms: a desktop's repeat delay is 250-660 ms.
constexpr long long kHeldCloseRepeatMs = 800;

// Puts the gate on the application's window-system closes. The program's start-up runs it (and
// QApplication's construction does through the platform's start function); more calls change
// nothing.
void InstallHeldCloseGate();
// True while the gate stands on the application's closes.
bool HeldCloseGateInstalled();
// Forgets the last close (a new test: no close is held).
void ResetHeldCloseGate();

}  // namespace velmora
