// The end of the game.
#pragma once

namespace velmora {

// Ends the game: marks it over and leaves the menu bar answering. (The game-over screen, the
// winner, the closing trade-paper item and the hall of fame grow here.)
void DeclareGameOver();

}  // namespace velmora
