// Closing and reopening the kept-open files of a running game around a save that copies them,
// and the return to the state with no game.
#pragma once

namespace velmora {

// Closes the own-idea copies, GameSource.sdb, qvr_proj.dat and the game talent file,
// setting each file number and open flag to 0.
void CloseFilesToCopy();
// Reopens them after the copy: GameSource.sdb, the talent file, the project file and the
// working folder's own-idea copy of each human studio (PlayerSourceCount left as it is).
void OpenFilesToCopy();

// The windows a game leaves up end with it, at once, none acting: the project inspector, the
// assistant's page (a help, its picture lists), a chooser left open on the game's page. The
// manual, which outlives games, names no studio.
void EndTheGamesWindows();

// The state with no game: every window of the game ended (EndTheGamesWindows), no game
// loaded or running, the working slot SG000, auto-save off, screens drawn into mb(0); the game
// files held open during play (own-idea copies, projects, game sources, talent) closed by their
// open flags, their numbers kept; the working folder emptied and the menu bar hidden. The
// dictionaries and the writer names stay as they are. Running it again changes nothing more.
void ResetToNoGame();

// After ResetToNoGame, as a game is left: the main menu's records are the player's own again,
// as start-up reads them. The game record comes from game.mst (the options, the databases, the
// look), keeping what belongs to this run rather than to a game: the state with no game, what
// start-up works out (the window's colour, the dimmed logo, the companion's line count, the
// label widths) and the kept-open files' numbers and flags; the
// player records come from player.mst and the first player's style is the one drawn. A look
// other than the game's is loaded onto the window.
void TakeBackPlayersOwnRecords();

}  // namespace velmora
