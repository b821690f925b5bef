// The end of the game: the winner, the closing news, the hall of fame and the game-over
// screen (screen 109) with its three buttons.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// -1 once the end of a game has been announced in the trade paper in this program run; no
// second announcement is written while it stays -1. Not saved with the game: the game's own
// paper, which holds the item, keeps a finished game loaded from announcing its end again.
extern std::int16_t GameOverNewsDone;

// The game-over screen's code.
constexpr int kGameOverScreen = 109;

// Ends the game: the screen's lists and source labels are hidden, only the record-viewing
// entries of the menu bar and entry 2 stay usable, every studio is scored for the hall of fame
// and the best positive total wins (ties to the lower number), the end is announced once a game
// (news type 79 for a winner, 87 for "Nobody Wins!"; none when the game's paper holds one
// already, as a finished game loaded does) with the paper shown, every person's studio is
// entered into the hall of fame, the background becomes a human winner's dimmed office or the
// default picture, GameOver is -1 and the top bar and the game-over screen are drawn for
// GameOverStudio().
// CurPlayer is given back as it was found: the rule that ended the game finishes its step on
// its own studio, and the turn that stops at the game-over screen hands the finished game to
// GameOverStudio(). Plays no sound of its own.
void DeclareGameOver();

// The studio a finished game is shown for: the person who won (the screen stands on his
// office), else the last studio a person runs, the last studio of the game when nobody plays.
int GameOverStudio();

// Once the game is over, CurPlayer becomes GameOverStudio(): the finished game is the person's
// to look through (its reports, its vault, its save), as its screen was drawn for. The roads
// that stop at the game-over screen call it once the rule that ended the game (perhaps for a
// computer studio, or inside the month step) has finished its step: the end of a turn, the
// menu's End Game and a finished game loaded.
void ShowFinishedGame();

// The game-over screen's picture: a person's winning studio's dimmed office, otherwise the
// default picture (winner 0: nobody won).
std::string GameOverBackground(int winner);

// Draws the game-over screen: the hint at items 23-24 and the buttons Save Game (26), Exit
// Game (28) and Print HTML File / And Exit Game (30) in one centred column.
void DrawGameOverScreen();

// The game-over screen's clicks by CurItem: 26 the save window, then the screen redrawn over
// the office with no screen code (the menu-bar entry 2 brings the working screen back);
// 28 back to the main menu with no game; 30 an HTML report for every person's studio, then
// back to the main menu; any other item redraws the screen.
void GameOverScreenClick();

struct HookTable;
// Fills the routers' slots of the game's end (menu-bar entry 2, screen 109).
void FillGameOverSlots(HookTable& h);

// Returns GameOverNewsDone to its start value (test support).
void ResetGameOverState();

}  // namespace velmora
