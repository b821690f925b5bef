// The main-menu panel's actions and the start (or resumption) of a game from the options;
// the skin pictures of a started game; hiding the lists before another screen is built.
#pragma once

namespace velmora {

// A click on item CurItem of the main-menu panel (screen 1, tab 1).
void MainMenuPanelClick();
// Tab 5 of the main menu: checks the studios, databases and pictures in order, stopping at the
// first failure with the assistant's help on the options page that mends it; then resumes
// the running game or starts the new one.
void StartOrResumeGame();
// Puts the game record's three skin pictures on the windows, falling back to each folder's
// default picture (with a message, and stored) when one is missing. Mode 100 selects the game
// options afterwards.
void LoadSavedGamePictures(int mode);

}  // namespace velmora
