// Starting the game chosen on the main menu: a new game built from the options, or the saved
// game the player opened.
#pragma once

#include "base/money.h"

namespace velmora {

struct HookTable;

// Makes a game run. After the chosen databases are checked, every shared table, cache and flag
// of play goes back to its start value, whatever an earlier game of the run left. A new game
// (LoadingGame 0) is built in the working folder \SavedGames\SG000: its talent file, contract,
// award, agenda, source and project files, the player and studio records, the clock, the
// tables and the computer studios' starting cash and owner's pay. The months-out table is
// built for the game's month; then the game's files are opened afresh, the menu bar is shown
// and the first turn goes to the right studio (the computer studios before the first human
// one play at once); a new game opens on the welcome screen when ShowWelcomeScreen is on. A
// failed check, or a file step of the start that fails (a database that cannot be read, a
// full disk), leaves the state with no game at the main menu; a file step's failure is told
// in a message first.
// A load that fails gives the main menu its records back as they were when
// KeepMenuRecordsBeforeLoad was called.
void StartGame();
// Keeps the game, player and studio records of the main menu before a saved game's record is
// taken into CurGame for its load.
void KeepMenuRecordsBeforeLoad();
// Forgets the records kept for a load and the step being run: the program's start state.
void ResetGameStartState();

// The starting cash of the computer-run studios: the larger of Difficulty x 1,000,000,000
// and the highest StudioCash of the human studios (a tie keeps the Difficulty amount).
Money ComputerStartCash();

// The routers' slots of the game start and its first screens: StartGame, the welcome screen
// (screen 24), the date label and the projects entry of the menu bar.
void FillGameStartSlots(HookTable& h);

}  // namespace velmora
