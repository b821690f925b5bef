// A close held down acts once.
//
// The window manager's close by a key (Alt+F4) repeats while the key is held: the window
// manager takes the key and sends a close to the window in front on each of the key's repeats,
// and the program sees no key at all. The window system still knows which keys are down
// (`KeysDownNow`), so a window-system close (the title bar's button, the window manager's
// close, Alt+F4) that comes while a key that was down at the last close has stayed down since
// is that close's repeat, however long the desktop's repeat delay and whatever the mouse does;
// a key seen up between (F4 tapped twice, Alt held) makes the next close a new one, and so does
// a close a click sent (the title bar's button, clicked while another key is held). A repeat
// acts on nothing when it reaches a window the close opened (its question, its refusal, or a
// window the answer its close gave opened while the key was still down) or one that was up
// before it (the window under the one it closed). A window opened after the close was handled,
// once the key is up or other input has come, takes its own close. A program that first sees
// the key already down (its first close went to another program) takes no close of that hold.
//
// A close is judged by the keys down when the window system sent it, where that is known: X11
// gives each close its time, and, with its raw key events (`KeyChangesReported`), each key's
// release its time, so a repeat still queued when the person lets go of the key (the program
// busy meanwhile) is judged a repeat; a close that carries the time a pointer button went down
// or up (the raw button events) was sent by that click. Otherwise it is judged by the keys down
// when the program handles it, a key seen up by the gate's look (every kHeldCloseLookMs while a
// close is held) ending the hold, and a button the last change reported making it a click's.
//
// Where the window system cannot be asked (the offscreen platform), a close that follows
// another within a held key's repeat (`kHeldCloseRepeatMs` of the platform clock,
// MonotonicMs), with no key or button between, is the repeat. A move of the pointer is never
// input that ends a hold.
#pragma once

#include <cstdint>

namespace velmora {

// Where the window system cannot say which keys are down: the longest a held key leaves between
// its press and its first repeat, or between repeats, in ms (a desktop's usual repeat delay is
// 250-660 ms).
constexpr long long kHeldCloseRepeatMs = 800;
// Where the keys' presses are known with their times: the longest after its key's press the
// window system sends the close that press asked for, in ms. A close sent later, its keys down
// since, is a held key's repeat (a desktop's repeat delay is longer), even when the hold's first
// close reached another program.
constexpr int kHeldCloseFirstMs = 100;
// How often, in ms, the gate asks the window system whether the keys of a held close are still
// down, while they are: a person's quickest second tap of a key leaves it up longer.
constexpr int kHeldCloseLookMs = 20;

// Puts the gate on the application's window-system closes. The program's start-up runs it (and
// QApplication's construction does through the platform's start function); more calls change
// nothing.
void InstallHeldCloseGate();
// True while the gate stands on the application's closes.
bool HeldCloseGateInstalled();
// Asks the window system which keys are down: a key of the last close seen up ends its hold
// for the closes judged by the keys down when they are handled. The gate does it every
// kHeldCloseLookMs while a close is held.
void LookAtHeldCloseKeys();
// Judges a close the window system sent to the window `windowId` (its native id) at `sentAt`
// (ms of the window system's clock) as it comes from the window system, before the toolkit
// hands it on: true when it is a held close's repeat, which must reach nothing. A close judged
// new reaches the window's widget unjudged again. X11's closes come this way.
bool JudgeWindowSystemClose(std::uintptr_t windowId, std::uint32_t sentAt);
// Forgets the last close (a new test: no close is held) and the key changes noted.
void ResetHeldCloseGate();

}  // namespace velmora
