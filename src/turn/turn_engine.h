// The turn engine's entry points used by the main window: ending the human studio's turn and
// the guard that keeps a project that must be rewritten from being left.
#pragma once

#include <cstdint>

namespace velmora {

// Ends the human studio's turn, plays the computer studios up to the next human one and runs
// the month step when due; returns when the next human studio's turn begins.
void EndGameTurn();

// On the project screen while the current project must be rewritten (status 10): shows help
// record 3 and sets cancel to -1. Otherwise leaves cancel alone.
void GuardMenuAction(std::int16_t& cancel);

}  // namespace velmora
