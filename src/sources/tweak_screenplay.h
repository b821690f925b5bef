// The screenplay of a deal, pitch or package project reworked for the game's difficulty.
#pragma once

namespace velmora {

// Reworks the screenplay of CurProject by CurGame.Difficulty: the cast roles from 9 (levels
// 1-2), 8 (3-4), 7 (5) or 5 (any other level) up to 10 are dropped, the five screenplay levels
// rise by 2 (1, 3, 4), 1 (2, 5) or 0 up to 5 and the three content levels fall as much, an
// effects genre gets its effects, sets and scope levels at the rise + 3, each cast role in use
// a difficulty of 76-100, a live-action story live-action roles, and a young audience no
// nudity, no language or violence and milder screenplay levels. Writes the project into its
// slot (none while it has no slot). Guarded ("Tweak Screenplay").
void TweakScreenplay();

// True for the genre codes whose stories call for effects (the effects-action class).
bool IsEffectsGenre(int genre);

}  // namespace velmora
