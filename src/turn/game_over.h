// The end of the game.
#pragma once

namespace velmora {

// Ends the game: marks it over, leaves the menu bar answering and opens the trade paper on its
// last headline. (The game-over screen, the winner, the closing trade-paper item and the hall
// of fame grow here.)
void DeclareGameOver();

}  // namespace velmora
