// Waiting for the player's answer: the award ceremony, bids, pitch meetings, agent packages,
// the assistant's questions and the premiere screens put up a page and then wait, inside their
// own call, until the page's handler changes a shared register. The wait runs the window
// system's events until then; tests and the headless driver answer through a script instead.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// One wait for the player.
struct PlayerWait {
    std::string_view name;             // what is awaited ("award ceremony"); the script sees it
    std::function<bool()> answered;    // true once the awaited register has changed
    std::function<bool()> answerable;  // true while the page that answers is still up; empty:
                                       // always. A wait ends unanswered when it turns false.
    // How the page is answered ("Go on with the ceremony by ..."), said when the player tries
    // what the wait refuses (a menu-bar entry, Escape); empty, or an empty text: the bell alone.
    std::function<std::string()> wayOn = {};
};

// Waits until wait.answered() holds and returns true. Returns false, without an answer, when
// none can come: the page that answers is gone, the window system is not running or is
// closing down. With a script installed the script answers at once, called once with the
// wait's name; while waits are off (tests) an unscripted wait does not wait at all.
bool WaitForPlayer(const PlayerWait& wait);

// How the innermost wait for the player now running is answered (its wayOn); empty with no
// wait running or where a refusal is the bell alone.
std::string HowToAnswer();
// Says how the innermost wait for the player now running is answered, when it says one (a
// note, one at a time): true when it did; false where a refusal is the bell alone.
bool SayHowToAnswer();

// Answers every wait in the player's place: sets the register the page's handler would set.
using PlayerWaitScript = std::function<void(std::string_view name)>;
void SetPlayerWaitScript(PlayerWaitScript script);

// The names of the waits asked for since the last reset, in order.
extern std::vector<std::string> PlayerWaitsAsked;

// Forgets the script and the waits asked for (test support).
void ResetPlayerWaits();

}  // namespace velmora
