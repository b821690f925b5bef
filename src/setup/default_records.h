// The default master records made when a master settings file is missing, and the
// per-game defaults applied after the master game record is read.
#pragma once

namespace velmora {

// Fills CurGame with the default settings and writes it as "\MstFiles\game.mst".
void SetDefaultGameRecord();
// Fills the ten player records with their defaults, clears the studio records and writes
// "\MstFiles\player.mst" and "\MstFiles\studio.mst".
void SetDefaultPlayerRecords();
// Clears the yearly totals and counters of the ten studio records and the yearly revenue
// ledgers of the ten player records.
void ResetStudioStatistics();
// The per-game defaults: the clock and counters of CurGame, the numbers and open flags of
// every kept-open file but the game dictionary's, and the source and talent id tables.
void ResetNewGameGlobals();

}  // namespace velmora
