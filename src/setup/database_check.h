// Checking, before a game starts, that the seventeen databases named in the game record are
// in the data folder.
#pragma once

namespace velmora {

// Looks for the four talent databases (\TalentDB\) and the thirteen source databases
// (\SourceDB\) named in CurGame, letter case ignored. Each one missing, or named unsafely,
// gets a line in one message box, in the new-game or the saved-game wording by LoadingGame;
// for a new game a talent database of fewer than 600 whole records gets a line too, since
// the game's talent is built from 600 records of each. True when nothing was reported.
bool CheckChosenDatabases();

}  // namespace velmora
