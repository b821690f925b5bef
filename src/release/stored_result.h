// The two steps that close a premiere off against the outside world: a human studio's film
// already released on this computer takes its stored result, and the release-count goal of
// the game length can end the game.
#pragma once

#include <cstdint>

namespace velmora {

// Looks CurProject's ProjectId up among the last 301 records of the history of released
// movies (\MstFiles\QVRg.dat; the oldest match wins). A match copies gross elements 0-8 of both
// revenue blocks, the star ratings (held at 5) and the role performances (held at 100) into
// CurProject and sets flag 0; no match, or no history file, sets flag -1. A partial record at
// the end of the file is never read.
void FindStoredResult(std::int16_t& flag);

// The released films that end a game of this length code (1-8); 0 for any other code.
int ReleaseGoalForGameLength(int code);

// With the goal check on and the game not over, a studio CurPlayer whose PremiereCount has
// just reached the goal of the game length ends the game: GameOver -1, the win sound, and
// DeclareGameOver.
void CheckReleaseGoal();

}  // namespace velmora
