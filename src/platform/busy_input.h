// The person's input sent while the program is busy: each stroke acts, in order, on the window
// that takes it when its turn comes.
//
// The window system hands a key to the window that had the keyboard when the program took the
// key from it, and the toolkit drops, without a word, a key whose window has gone or is held
// behind a modal window opened since: F2 and Escape typed while the game was busy reached it
// together, F2 opened the Work page, and Escape, handed to the main window under it, was lost;
// Escape twice over two windows closed one of them. Where the window system reports every key's
// and pointer button's change as it happens (X11's raw events, `keys_down.h`), the program knows
// that more of the person's input waits behind an event it is handed: that event and all the
// input after it wait in this queue, and the program's loop hands them on one at a time,
// whichever loop runs then (a window one of them opens runs its own). A key goes to the window
// that takes the keyboard at its turn: the window it was sent to while that is up and no modal
// window holds it behind, else the modal window on top, else the window the one it was sent to
// stood over. A mouse event goes to its own window while that takes input. An event with no
// window left to take it is thrown away, as the toolkit would throw it away.
//
// The queue is an application event filter in front of every other but the input dropper's; it
// looks only at the window system's own input at windows, so the program's copies of an event
// (and the queue's) pass as they come.
#pragma once

namespace velmora {

// Puts the queue on the application's input, in front of the filters there. The program's
// start-up runs it (and QApplication's construction does through the platform's start
// function); a later call (the main window's, after putting its own filter on) moves it back to
// the front.
void InstallBusyInputQueue();
// True while the queue stands on the application's input.
bool BusyInputQueueInstalled();
// True while input waits in the queue.
bool InputWaitsInQueue();
// Hands every event waiting in the queue to its window at once (DropPendingInput does, with the
// input dropper in front, which throws them away with the rest of the waiting input); a key
// whose window has gone is told to the key gate as thrown away.
void HandWaitingInputToDropper();
// Forgets what waits in the queue (a new test).
void ResetBusyInputQueue();

// While one stands, the queue hands nothing on: a pause that holds the person's input back
// (Sleep, FrameTick) holds back what waits here too; the queue goes on once the last goes.
class WaitingInputHeldBack {
  public:
    WaitingInputHeldBack();
    ~WaitingInputHeldBack();
    WaitingInputHeldBack(const WaitingInputHeldBack&) = delete;
    WaitingInputHeldBack& operator=(const WaitingInputHeldBack&) = delete;
};

}  // namespace velmora
