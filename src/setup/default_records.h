// The default master records made when a master settings file is missing, the start values
// of the game record's per-game part and economy tables, the player and studio resets of a
// new game, the default advanced game options and the default art gallery.
#pragma once

namespace velmora {

// Fills CurGame with the default settings and writes it as "\MstFiles\game.mst". Needs the
// game dictionary open.
void SetDefaultGameRecord();
// Fills the ten player records with their defaults, clears the studio records and writes
// "\MstFiles\player.mst" and "\MstFiles\studio.mst". Needs the player dictionary open and
// the interface font names set.
void SetDefaultPlayerRecords();
// Clears the ten studio records completely and the yearly revenue ledgers of the ten player
// records.
void ResetStudioStatistics();

// Start-up, after game.mst is read: the per-game part of CurGame and its economy tables
// (ResetGameVariables), the numbers and open flags of every kept-open file but the game
// dictionary's, and the layout words. Needs the game dictionary open.
void ResetNewGameGlobals();
// The per-game part of CurGame back to its start values: the clock and counters, the trade
// paper's month index, the bid tables, the slot and list state, and every price, cost,
// maintenance, budget and perk table that play may change. Run by ResetNewGameGlobals at
// start-up and by the game start at every new game (first step of the new-game road), so a
// second game of a run starts like the first. Leaves the options, the chosen databases and
// the kept-open files' numbers alone. Needs the game dictionary open.
void ResetGameVariables();
// The contract perk costs of CurGame (perk kinds 4 and 9 are left as they are).
void ResetGameGlobals();
// The 13 default master source database names into CurGame.SourceDBFiles.
void SetDefaultSourceDBNames();
// The advanced game options back to their defaults, and the working salary-tier table
// copied from the default one. Writes no file.
void SetDefaultGameOptions();

// A new game: the per-game fields of all ten player records back to their start values
// (names, pictures, style, options, cash and the home running totals are kept), then
// ResetStudioStatistics. Writes no file.
void ResetPlayersForNewGame();
// A new game: the 100 works of the art gallery with their titles and prices, owned by the
// gallery, with no offers and a buyer for each. Needs the game dictionary open.
void SetDefaultArtGallery();

// The fixed title and picture of work 100 of the art gallery.
inline constexpr const char* kGalleryMasterpieceTitle = "The Velmora Masterpiece";
inline constexpr const char* kGalleryMasterpiecePicture = "Masterpiece.jpg";

}  // namespace velmora
