// The gate on held keys: every key a person holds down acts once a stroke.
//
// A key a person holds down repeats, and the window system reports a repeat either flagged as
// one or as a release and a press that look like a fresh stroke. A key held acts once: the
// control that took the key's first press (its owner) gets one press and one release of it,
// its first unflagged one, whatever it does with them (a function key's command, Enter,
// Escape, a letter that is a command). Only the keys a desktop repeats for a person go on
// repeating, to their owner alone and flagged: the arrows, Page Up/Down, Home, End, Backspace
// and Delete, and a key that types a character into a text box. A control or window that took
// the keyboard while the key was held (a window or question the first press opened, a box it
// showed) gets none of the key's repeats nor its release: a press is its own only once the key
// has been up longer than a repeat leaves it up, or after other input. Modifiers and locks pass
// as they come. A stroke is judged by when the window system sent its events, as a close is:
// a repeat's release and press carry the same time however late the program handles them (busy
// meanwhile), while two strokes typed while it was busy stay two. An event with no time (one
// the program made) is judged by when it is handled, on the platform clock (MonotonicMs).
#pragma once

#include <cstdint>

namespace velmora {

// The longest a held key's repeat leaves it up between its release and its press, in ms: the
// window system sends the two together, so a press sent (or, with no times, handled) this soon
// after a release, with no other key or button between, is a repeat, while a person's fastest
// fresh stroke of the same key takes longer.
constexpr long long kKeyRepeatUpMs = 50;

// True for a key that does nothing alone: a modifier (Shift, Control, Alt), a lock, a key the
// toolkit does not name.
bool KeyDoesNothingAlone(int qtKey);

// Puts the gate on the application's input. The program's start-up runs it (and
// QApplication's construction does through the platform's start function); more calls change
// nothing.
void InstallKeyGate();
// True while the gate stands on the application's input.
bool KeyGateInstalled();
// Forgets every key's hold (a new test, a new game: no key is held).
void ResetKeyGate();
// A key event the window system delivered that something threw away before the gate saw it
// (the input thrown away while a page is prepared): the gate still counts the key up or down.
// `stamp` is the event's time on the window system's clock (0 unknown).
void NoteKeyThrownAway(int qtKey, bool release, bool autoRepeat, std::uint64_t stamp);
// The keys down now were pressed for what is over (the turn that ended while they went down):
// no control owns their holds any more, so their repeats and their releases go nowhere and a
// command that acts on its release (F3's grant) does not act. Each key's next stroke acts.
void DisownKeysDown();
// A person's input sent this soon after his click on End Turn was made with the click, for the
// turn he ended, before he could see the next one: in a game of several people the next
// person's turn stands a tenth of a second after the click, and nobody reads it and answers in
// less than this (F3 struck 0.3 s after End Turn is the turn-ender's, not the next person's).
constexpr long long kTurnEndingInputMs = 500;

// The end of a turn begins (End Turn's click): the gate keeps the window system's time of the
// last key or button event it saw, the click's, with the platform clock's time then.
void NoteTurnEnding();
// The next turn stands: every key and button event the window system sent since the click that
// ended the turn, before now or within kTurnEndingInputMs of the click, belongs to the turn that
// ended. One the program is handed from now on (sent right after the click, or sent while the
// turn ran and not yet taken from the window system when the input waiting was thrown away) is
// thrown away at its window, as that input was, so a whole stroke of F3 typed right after End
// Turn grants nobody and lifts no wait. The span is measured on the platform clock from the
// click, so the rule holds whatever the window system's clock reads; input sent after the span
// ends the rule. Events with no time (the program's own) are never thrown away.
void DropInputSentForTheTurnEnded();
// True for a key or button event the window system stamped `stamp` (0 unknown) that was sent
// for the turn that ended (in the span DropInputSentForTheTurnEnded gives), and so is thrown
// away.
bool SentForTheTurnEnded(std::uint64_t stamp);

}  // namespace velmora
