// The keys held down now, as the window system knows them. The window manager takes the keys of
// its own commands (Alt+F4) before the program sees them, but the window system still reports
// them down for as long as they are held. Where it also reports each key's press and release
// with its own time, whoever holds the keyboard (X11's raw key events), the keys down at an
// earlier moment of its clock are known too, and so are the moments the pointer's buttons went
// down and up (its raw button events), wherever the pointer was: on a title bar, the window
// manager's own.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace velmora {

// A key held down: the window system's code for it, and whether it is a modifier (Shift,
// Control, Alt, a lock), which is held together with the key that acts.
struct KeyDown {
    unsigned code = 0;
    bool modifier = false;
};
using KeysDown = std::vector<KeyDown>;

// The keys down now; no value where the window system cannot be asked (the offscreen platform,
// a window system other than X11).
std::optional<KeysDown> KeysDownNow();

// Makes KeysDownNow give `ask`'s answer (a test scripts the keyboard); an empty function gives
// the window system's own answer back.
void SetKeysDownSource(std::function<std::optional<KeysDown>()> ask);

// A key's press or release as the window system reported it, at the moment of its own clock
// (ms, running on from the window system's start and wrapping at 2^32).
struct KeyChange {
    unsigned code = 0;
    bool down = false;
    std::uint32_t at = 0;
    bool modifier = false;
};

// Starts noting every key's presses and releases as the window system reports them, where it
// can (X11 with raw key events): KeyChangesReported is then true. Later calls change nothing.
void WatchKeyChanges();
// Notes a press or release the window system reported (its watcher does; a test's keyboard
// does while it reports them). A press of a key already down (a repeat) changes nothing.
void NoteKeyChange(const KeyChange& change);
// True while every key's presses and releases are noted as the window system reports them.
bool KeyChangesReported();
// Says whether they are (a test's keyboard that reports its keys' changes, and no more once it
// goes).
void SetKeyChangesReported(bool reported);
// The keys down at the window system's moment `at`: those down as last reported, with the
// presses and releases reported after `at` undone. Meaningful while KeyChangesReported.
KeysDown KeysDownAt(std::uint32_t at);
// The moment `code` was last reported going down, at or before the moment `at`; no value when
// no press of it is noted (it was down when the watch began, or so long ago that its press is
// no longer kept).
std::optional<std::uint32_t> LastPressOf(unsigned code, std::uint32_t at);
// True when `code` was reported going up at a moment from `from` to `to` (a key down at `from`
// that went up in the same millisecond went up after it).
bool KeyWentUpBetween(unsigned code, std::uint32_t from, std::uint32_t to);
// Notes a press or release of one of the pointer's buttons the window system reported at the
// moment `at` of its clock (its watcher does, with the keys' changes; a test's keyboard does).
void NotePointerButton(std::uint32_t at);
// True when a pointer button was reported going down or up at the moment `at`: what the window
// system sent at that moment a click sent (a close by the title bar's button carries the time of
// the click). Meaningful while KeyChangesReported.
bool PointerButtonAt(std::uint32_t at);
// True when the last change reported was a pointer button's, not a key's: what the window
// system sends now, with no time of its own, a click sent.
bool LastChangeWasPointerButton();
// True when a key's or a pointer button's change was reported at a moment after `at`: the person
// sent more input after that moment.
bool InputReportedAfter(std::uint32_t at);
// Forgets the changes noted (a new test: no key is down); the watcher keeps watching.
void ResetKeyChanges();

}  // namespace velmora
