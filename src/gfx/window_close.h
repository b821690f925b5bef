// A window's close by the window system (its title bar's close button, the window manager's
// close, Alt+F4) taken through the window's own close step (Qt; for window code only).
#pragma once

#include <functional>
#include <string>
#include <string_view>

class QCloseEvent;
class QWidget;

namespace velmora {

// From now on a close event that reaches `window` from outside its own close step runs
// `ownClose` (as a guarded entry titled `title`) in its place, as the window's Close, Done or
// Exit does. The step hides or releases the window as it always does, and the close then ends
// as the toolkit ends it; or the step keeps the window open (it asked and was told to stay, or
// the window has no way out but its own), and the close is refused. The route is a child of
// the window and goes with it.
void RouteCloseToOwnStep(QWidget* window, const char* title, std::function<void()> ownClose);

// Refuses a close by the window system of a window that closes only by its own ways out, and
// tells the player those ways, named by their captions or keys, as "Leave this window by ...".
void RefuseCloseSayingHow(QCloseEvent* event, std::string_view waysOut);

// Tells the player how a window that refused to close is left: "Leave this window by ...".
// Every refusal of a close (the window system's, Escape) says it, one note at a time.
void SayHowToLeave(std::string_view waysOut);

// While `window` is the modal window, a press on a window it blocks (End Turn, an icon of the
// main window) tells the player how it goes on, as its refusals do: `note` gives the note's text
// then ("Leave this window by ..."), or an empty text where it says nothing. The note goes
// with the window.
void SayHowToGoOnWhenBlocking(QWidget* window, std::function<std::string()> note);
// A press landed on a window the modal window now up blocks: that window's note, shown one at
// a time (a click while it is up shows no second one). False where the modal window has no
// note to give (a message, a window that gives none): nothing is said.
bool SayHowTheModalWindowGoesOn();
// The text SayHowToLeave shows.
std::string HowToLeave(std::string_view waysOut);

// The way out of a window named by its caption: "“Close”".
std::string NamedCaption(const std::string& caption);

// The ways out of a window named by two captions: "“Use This File” or “Close”".
std::string EitherCaption(const std::string& first, const std::string& second);

}  // namespace velmora
