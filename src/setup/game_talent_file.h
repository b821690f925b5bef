// Building a new game's talent file from the four chosen talent databases, with the
// per-talent tables the rest of the game reads.
#pragma once

namespace velmora {

// The game's own talent file.
inline constexpr const char* kGameTalentFile = "\\SavedGames\\SG000\\QVRGameTalent.tdb";
constexpr int kActiveTalentPerKind = 500;  // records 1-500 of a kind play from the start

// Writes QVRGameTalent.tdb anew: record r of kind k's chosen database (\TalentDB\, named by
// ActorDBFile, ActressDBFile, ProducerDBFile, DirectorDBFile) becomes talent id
// (k - 1) x 600 + r with its game-start values: records 1-500 active, 501-600 reserves, and
// an agent 11-90 for a talent without one, 90 for one above 100. Fills TalentMarks,
// TalentStatus, TalentStatus2 and TalentFlags2 as it goes and widens ProgForm's bar one
// pixel every sixth record. Closes every file it opened. A database that is missing, named
// by anything but one plain file name or shorter than 600 records raises a run-time error
// before anything is written.
void BuildGameTalentFile();

}  // namespace velmora
