// The menu bar's router: a press on entry n opens screen n through the entry table, entry 22
// ends the human studio's turn; and the gate that keeps input out while the turn or a timed
// wait runs.
#pragma once

namespace velmora {

// True while the end of a turn runs (set by the end-of-turn entry around EndGameTurn).
extern bool TurnInProgress;

// The menu-bar entry that ends the turn.
constexpr int kEndTurnEntry = 22;
// How long End Turn takes no press once the next turn stands, in ms of the platform clock
// (MonotonicMs): the person whose turn it is must have seen it. A slow second click on End
// Turn, or one on second thought, meant for the turn that ended, would end his unseen.
constexpr long long kTurnShownWaitMs = 1000;

// False while the end of a turn or a timed wait runs: key commands and other requests that
// would start a second action must not run then.
bool InputAllowed();

// A press on menu-bar entry n (0-25): refused with a beep while the menu bar is blocked, while
// the end of a turn runs (TurnInProgress) or when the entry is inactive; asks the project guard
// (except the manual, entry 19).
void MenuBarPress(int n);
// The window's mouse press and release on entry n. A click is a press and a release on the
// same entry: the release runs MenuBarPress only after a press the menu bar took. A press
// while the bar is blocked beeps and is no press, and the end of a turn forgets a press made
// before its new turn stood, so a release left over from a click on the old turn does nothing.
// From the end of a turn until the next turn has stood kTurnShownWaitMs, or until the person's
// first other input, End Turn takes no press either (a beep).
void MenuBarMouseDown(int n);
void MenuBarMouseUp(int n);
// True while End Turn takes no press: the turn its last press left standing has not yet stood
// kTurnShownWaitMs, nor has the person done anything else since. The main window shows the
// busy pointer over End Turn meanwhile.
bool EndTurnWaits();
// The person's input other than a press on End Turn (a press anywhere else, a key that a
// control takes or the main window acts on): he has seen his turn, and End Turn takes his next
// press. A key that does nothing (Shift alone, a key nothing takes) is no such input.
void NoteInputBesideEndTurn();
// Opens the screen of entry n (0-25); choosing the open screen again beeps.
void RouteMenuBarEntry(int n);

// The menu bar's input as a pop-up, an editor or a screen of the main menu leaves it: on while
// a game runs, whose screens its entries open; off with no game, where an entry (End Turn above
// all) would act on a game whose files are not open.
void OpenMenuBarIfAGameRuns();

// Stops a running timed wait: WaitActive 0, the sound stopped, TimerTick -1.
void StopTimedWait();

// Returns the router's flags to their start values.
void ResetMenuRouter();

}  // namespace velmora
