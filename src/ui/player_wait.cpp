// Waiting for the player's answer through a local event loop, or a script.
#include "ui/player_wait.h"

#include <utility>

#include "platform/clock.h"

namespace velmora {

std::vector<std::string> PlayerWaitsAsked;

namespace {

PlayerWaitScript gScript;

// How long one round of the loop sleeps when no event arrives.
constexpr int kRoundMs = 50;

bool StillAnswerable(const PlayerWait& wait) {
    return !wait.answerable || wait.answerable();
}

}  // namespace

bool WaitForPlayer(const PlayerWait& wait) {
    PlayerWaitsAsked.emplace_back(wait.name);
    if (wait.answered()) return true;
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

void SetPlayerWaitScript(PlayerWaitScript script) {
    gScript = std::move(script);
}

void ResetPlayerWaits() {
    gScript = nullptr;
    PlayerWaitsAsked.clear();
}

}  // namespace velmora
