// The end of the game: the winner, the closing news, the hall of fame and the game-over
// screen (screen 109) with its three buttons.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// -1 once the end of a game has been announced in the trade paper in this program run; no
// second announcement is written while it stays -1. Not saved with the game.
extern std::int16_t GameOverNewsDone;

// The game-over screen's code.
constexpr int kGameOverScreen = 109;

// Ends the game: only the record-viewing entries of the menu bar and entry 2 stay usable,
// every studio is scored for the hall of fame and the best positive total wins (ties to the
// lower number), the end is announced once (news type 79 for a winner, 87 for "Nobody Wins!")
// with the paper shown, every person's studio is entered into the hall of fame, the
// background becomes a human winner's dimmed office or the default picture, GameOver is -1
// and the game-over screen is drawn. CurPlayer is left at the last person's studio (the last
// studio when nobody plays). Plays no sound of its own.
void DeclareGameOver();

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
