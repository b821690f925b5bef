// A computer studio's new film gets its screenplay and production values at once, both
// scaled by the game's difficulty: fewer roles and a better script as the difficulty rises,
// and one production-value level for every item.
#pragma once

namespace velmora {

struct ScreenplayTweak {
    int bonus = 0;         // added to the five screenplay ratings, taken from the content levels
    int firstDropped = 0;  // roles from this one to 10 are dropped
};
// The tweak of difficulty 1-5 (a difficulty outside counts as the nearest end).
ScreenplayTweak ScreenplayTweakOf(int difficulty);

// The production-value level (1-5) of a film from the difficulty, its genre and a d100 (not
// used on difficulty 5, which always gives 5).
int ProductionLevelOfDraw(int difficulty, int genre, int d100);

// Trims the cast of CurProject, lifts its screenplay, sets its role weights and marks, rates
// the screenplay and writes the project into its slot.
void AITweakScreenplay();

// Sets every production-value item of CurProject to one level, in memory only.
void AISetProductionValues();

}  // namespace velmora
