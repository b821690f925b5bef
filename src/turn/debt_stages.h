// The owner's personal debt stages and the win by the game's length in years.
#pragma once

namespace velmora {

// In April, ends the game when YearsPlayed has reached the years of the game-length code
// (9-15: 10, 20, 30, 40, 50, 75, 100 years): GameOver -1, the winning sound, DeclareGameOver.
// Any other code, month or a game already over does nothing.
void CheckGameLengthWin();

// The years of play a game-length code asks for; 0 for a code that sets no number of years.
int YearsOfGameLength(int code);

// Watches CurPlayer's personal cash. Below 0 the debt stage (DebtStage) counts up from 1:
// stage 1 tells a person's studio (agenda item 151); stage 2 sells aircraft, ships, art and
// the house at half their value, in that order and while the cash stays below 0, with a news
// item and agenda item 154 per kind; stage 6 takes the studio out of the game (StudioLeavesGame,
// which leaves a studio out already as it is). Cash of 0 or more clears the stage. The cash
// with the sales goes back to the same owner even when the game ends here. Guarded ("Check
// Personal Cash").
void CheckPersonalCash();

}  // namespace velmora
