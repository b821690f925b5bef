// The hall of fame: scoring a studio of the running game, entering it among the ten places of
// famehall.dat, and the screen (14) that shows the places and one entry's figures.
#pragma once

#include <cstdint>

#include "base/money.h"

namespace velmora {

// ScratchCyC holds this while the hall of fame only reads and scores, drawing nothing.
constexpr long long kFameScoreOnly = 123456789;

// The studio ScoreHallOfFameCandidate scores (1-10).
extern std::int16_t FameHallStudio;
// The entry the screen shows: 0 the running game's score, 1-10 a place.
extern std::uint8_t FameHallPick;
// The shown entry's total cut to whole dollars, for the amount in words.
extern Money FameHallDollars;

// Fills the working entry 0 of FameHall for studio FameHallStudio: names, the game's
// settings, cash, bests, totals, award counts of the counted years, possessions and the
// Hall Of Fame Total (studio cash + personal cash + art, aircraft, home and ships). A total
// too large to hold is stored as -1. CurPlayer is left as it was.
void ScoreHallOfFameCandidate();

// Reads famehall.dat into places 1-10, scores CurPlayer into entry 0 and shows it beside the
// places over the hall's picture. With ScratchCyC at kFameScoreOnly it only reads and scores.
void OpenHallOfFame();
// Builds the screen for the shown entry and draws it; a studio number in UserChoice is scored
// first. With ScratchCyE at 10103 it builds the items without drawing.
void DrawHallOfFame();
// The screen's clicks: the title and the places' bullets choose the entry shown, item 88 says
// the total in words, item 93 empties the ten places after a Yes.
void HallOfFameClick();

// Scores CurPlayer and enters it at the first place whose total it beats and that holds
// another game; the places below move down and the file is written. A studio of a game that
// already holds a place under the same studio and owner names keeps one place: the higher.
void EnterHallOfFame();

// The hall-of-fame screen's report mode: scores CurPlayer into entry 0 and builds the items
// the game report copies (33-85: names, the game, cash, bests, totals, awards, possessions,
// net worth), drawing nothing.
void FillHallOfFameReportItems();

// Returns the hall's screen state to its start values (test support).
void ResetHallOfFameState();

}  // namespace velmora
