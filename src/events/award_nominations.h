// The February nominations: the consideration table scored into the year's award record,
// its nominees ordered by name, the winners decided, and the studios and vault films marked.
#pragma once

namespace velmora {

// Turns AwardCon into CurAward once a year (the turn engine's February step calls it after
// clearing CurAward): nothing when CurAward already holds a year or nothing premiered last
// year; otherwise the five best-scored slots of each category become its nominees, ordered by
// credited name, the highest performance wins, the studios' counters and the vault films'
// award flags are raised, CurAward is written as award record YearsPlayed and AwardCon is
// emptied. Entries whose film is not in the vault, whose studio is outside 1-10 or with a
// slot category outside 0-8 are left out.
void TransferConToNom();

}  // namespace velmora
