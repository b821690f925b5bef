// Waiting for the player's answer through a local event loop, or a script.
#include "ui/player_wait.h"

#include <utility>

#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/mouse_pointer.h"

namespace velmora {

std::vector<std::string> PlayerWaitsAsked;

namespace {

PlayerWaitScript gScript;
std::vector<const PlayerWait*> gWaits;  // the waits running now, the innermost last

// How long one round of the loop sleeps when no event arrives.
constexpr int kRoundMs = 50;

bool StillAnswerable(const PlayerWait& wait) {
    return !wait.answerable || wait.answerable();
}

}  // namespace

bool WaitForPlayer(const PlayerWait& wait) {
    PlayerWaitsAsked.emplace_back(wait.name);
    if (wait.answered()) return true;
    // The page that answers takes the player's clicks: the pointer its owner set shows over it,
    // not the hourglass of the month around it. A refusal meanwhile says how it is answered.
    struct Answering {
        explicit Answering(const PlayerWait& w) { gWaits.push_back(&w); }
        ~Answering() {
            gWaits.pop_back();
            SetPointerAnswering(before);
        }
        Answering(const Answering&) = delete;
        Answering& operator=(const Answering&) = delete;
        bool before = SetPointerAnswering(true);
    } answering(wait);
    if (gScript) {
        gScript(wait.name);
        return wait.answered();
    }
    if (WaitsDisabled()) return false;
    while (!wait.answered()) {
        if (!EventLoopAvailable() || !StillAnswerable(wait)) return false;
        WaitForEvents(kRoundMs);
    }
    return true;
}

std::string HowToAnswer() {
    if (gWaits.empty() || !gWaits.back()->wayOn) return {};
    return gWaits.back()->wayOn();
}

bool SayHowToAnswer() {
    const std::string wayOn = HowToAnswer();
    return !wayOn.empty() && SayHowToGoOn(wayOn);
}

void SetPlayerWaitScript(PlayerWaitScript script) {
    gScript = std::move(script);
}

void ResetPlayerWaits() {
    gScript = nullptr;
    PlayerWaitsAsked.clear();
}

}  // namespace velmora
