// The main menu panel (screen 1, page 1) and the two sets of tabs that lead to it: the
// main-menu set of screen 1 and the file set of screen 0.
#pragma once

#include <string>

namespace velmora {

// The panel's clicks are answered by MainMenuPanelClick (app/main_menu_actions.h).
// The panel's items: new game, load, manual, companion lines, history, image manager, the
// editors, the data folder, the tutorials, the hints and the screen-size boxes. Rebuilt from
// nothing on every call; leaves CurScreen 1 (CurPage is left as it is).
void ShowMainMenuPanel();

// The main-menu set of tabs, its first usable tab selected (the main menu panel, or the game
// options while a game runs). The caller sets CurScreen to 1 beforehand.
void ShowMainMenuItems();
// The file set of tabs (save, back to the game, quit to the main menu, exit); no tab selected,
// CurScreen 0.
void ShowFileSubMenu();
// The tab router's handler of screen 0: acts on CurPage, the chosen tab of the file set.
void FileMenuClick();
// Leaves the game, if any, for the main menu: the state with no game (every window of the game
// ended at once), the default background, the main-menu tabs and panel, the menu bar's input
// off and UserChoice 0. Leaving a game, the main menu takes the player's own records back
// (TakeBackPlayersOwnRecords); a start that failed keeps the records it has.
void ReturnToMainMenu(bool leavingAGame);
// What leaving the game in play now would lose, in a sentence that names it (the whole game, or
// the play since the save in its slot); empty when nothing would be: no game runs, or a game
// saved in a slot has not changed since it was saved or loaded. A game never saved is lost
// whole, even just started. Hooks.PlayLostByLeaving answers with it.
std::string PlayLostByLeaving();
// True when the game in play may be dropped: nothing would be lost, or the player answers Yes
// to `question`, told what would be lost (No is the default).
bool MayDropTheGame(const std::string& question);
// After an operation the player gave up (a write to a full disk): the player is told `reason`
// and what became of the game; a running game, whose month is written only in part, goes back
// to the main menu, its working files emptied and its last save as it was.
void LeaveAfterAbandonedOperation(const std::string& reason);

struct HookTable;
// Fills the routers' slots of the main menu: its panel, its two sets of tabs, the screen-size
// boxes, the manual and hiding the assistant.
void FillMainMenuSlots(HookTable& h);

// Returns the main menu's own state (the work-bank flag, the screen-size boxes) to its start.
void ResetMainMenuState();

}  // namespace velmora
