// The ranking of the talent of each kind by the salary they command.
#pragma once

namespace velmora {

// Ranks the talent of each kind (actors, actresses, producers, directors) by salary (TalentMarks)
// in whole dollars: the active talent with a salary above 0 get TalentRank 1 (the highest) to n,
// equal salaries taking consecutive ranks in ascending id order. Talent not active or without
// a salary keeps the rank it had. Works in memory only.
void RankTheTalent();

}  // namespace velmora
