// The turn engine's entry points used by the main window: ending a studio's turn and the
// guard that keeps a project that must be rewritten from being left.
#pragma once

#include <cstdint>

namespace velmora {

// Ends the turn of the studio in CurPlayer and plays the game forward: the studio order walks
// on (TurnIndex), every computer-run studio plays its turn at once, passing the last studio
// runs the month step, and the procedure returns once a studio run by a person has begun its
// turn, or when the game is over, or when a premiere of the ending studio could not be drawn
// (the next End Turn then closes that turn again without charging the month twice). A game
// without a studio run by a person plays on until the game is over. The phases are the rows
// of turn_phases.h. Guarded ("End Game Turn").
void EndGameTurn();

// On the project screen while the current project must be rewritten (status 10): shows help
// record 3 and sets cancel to -1. Otherwise leaves cancel alone.
void GuardMenuAction(std::int16_t& cancel);

}  // namespace velmora
