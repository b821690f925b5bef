// The master files kept across games that start-up makes when they are missing: the empty
// top-ten, hall-of-fame and history files, and the start-up steps that read or make the
// master game, player and studio settings.
#pragma once

#include "core/award_files.h"
#include "core/fame_hall.h"

namespace velmora {

// An empty top-ten list: every text blank, every number 0.
TopTenRec EmptyTopTenList();
// An empty place of the hall of fame: texts blank, numbers 0, the game identity included.
FameHallRec EmptyFameHallPlace();

// Writes "\MstFiles\TopTen.dat": 23 empty lists (every text blank, every number 0), also
// emptying the lists in memory.
void CreateEmptyTopTenFile();
// Writes "\MstFiles\famehall.dat": ten empty places, also emptying places 1-10 in memory
// (place 0, the running game's, is left alone). The hall of fame's clear uses it too.
void CreateEmptyFameHallFile();
// Writes the placeholder record of the game list "\MstFiles\QVRpg.dat" and of the movie
// list "\MstFiles\QVRg.dat", each only when that file is missing or holds no whole record,
// so an existing history is never overwritten.
void CreateEmptyGameListFiles();

// Start-up, with the game dictionary open: writes the default game.mst when it is missing,
// reads it into CurGame and resets its per-game part (ResetNewGameGlobals).
void PrepareGameMaster();
// Start-up: makes each missing history file (game and movie lists, hall of fame, top ten).
void CreateMissingHistoryFiles();
// Start-up, with the player dictionary open: reads player.mst, or writes the default
// player.mst and studio.mst when player.mst is missing.
void PreparePlayerMasters();

}  // namespace velmora
