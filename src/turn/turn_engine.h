// The turn engine's entry points used by the main window: ending a studio's turn and the
// guard that keeps a project that must be rewritten from being left.
#pragma once

#include <cstdint>

namespace velmora {

// Ends CurPlayer's turn and passes the turn along the studio order (TurnIndex) to the next
// studio a person plays, whose turn it then starts: its agenda pruned, its cash, menu bar and
// office shown. Passing the last studio moves the game clock on by a month (a year after
// December) and starts again at studio 1. The computer-run studios pass their turns without
// moves for now. A game without a human studio stops after one round of the order.
void EndGameTurn();

// On the project screen while the current project must be rewritten (status 10): shows help
// record 3 and sets cancel to -1. Otherwise leaves cancel alone.
void GuardMenuAction(std::int16_t& cancel);

}  // namespace velmora
