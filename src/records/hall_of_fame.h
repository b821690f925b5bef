// Scoring a studio of the running game for the hall of fame and entering it among the ten
// places of famehall.dat.
#pragma once

#include <cstdint>

namespace velmora {

// ScratchCyC holds this while the hall of fame only reads and scores, drawing nothing.
constexpr long long kFameScoreOnly = 123456789;

// The studio ScoreHallOfFameCandidate scores (1-10).
extern std::int16_t FameHallStudio;

// Fills the working entry 0 of FameHall for studio FameHallStudio: names, the game's
// settings, cash, bests, totals, award counts of the counted years, possessions and the
// Hall Of Fame Total (studio cash + personal cash + art, aircraft, home and ships). A total
// too large to hold is stored as -1. CurPlayer is left as it was.
void ScoreHallOfFameCandidate();

// With ScratchCyC at kFameScoreOnly: reads famehall.dat into places 1-10 and scores entry 0
// for CurPlayer, drawing nothing. (The hall-of-fame screen is not built; otherwise nothing.)
void OpenHallOfFame();

// Scores CurPlayer and enters it at the first place whose total it beats and that holds
// another game; the places below move down and the file is written. A studio whose game
// already holds a place under the same studio and owner names is not entered again.
void EnterHallOfFame();

// The hall-of-fame screen's report mode: scores CurPlayer into entry 0 and fills the items the
// game report copies (33-85: names, the game, cash, bests, totals, awards, possessions, net
// worth), drawing nothing.
void FillHallOfFameReportItems();

// Returns FameHallStudio to its start value (test support).
void ResetHallOfFameState();

}  // namespace velmora
