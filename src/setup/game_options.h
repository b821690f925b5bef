// The game options (screen 1, page 2): the next game's settings and the look of the program,
// and the clicks on them.
#pragma once

namespace velmora {

// Builds and draws the panel from CurGame and the player records: three columns of 30 rows
// (the game, the studios, the databases and folders), the short or full display by
// GameOptionsShowAll, the items a running game or the default-game switch locks without their
// buttons. Leaves CurScreen 1, the menu bar shown but inactive and AutoSave 0. While no game
// runs it writes the player, studio and game master files and shows the extra-database notice
// once.
void DrawGameOptionsPanel();

// A click on item CurItem of the panel: switches a flag, opens a chooser, a file picker, the
// colour dialog, a colour-scheme step or the agent picture folder chooser, then has the panel
// drawn again (a pop-up chooser draws it when a line is picked).
void GameOptionsClick();

struct HookTable;
// Fills the routers' slots of the panel and its clicks.
void FillGameOptionsSlots(HookTable& h);

}  // namespace velmora
