// The tab strip's router: a tab label acts on release inside its press rectangle and opens
// that page of the current screen through one table (screen code and tab to page); tab 7 of
// the main menu asks whether to quit.
#pragma once

namespace velmora {

// A press on tab label i at the pointer's screen position: the label moves 3 pixels right and
// down.
void TabLabelPress(int i, int screenX, int screenY);
// The release: the label goes back; within one label width right of and less than 22 pixels
// below the press point, the tab is taken (or refused with a beep while input is blocked).
void TabLabelRelease(int i, int screenX, int screenY);

// Opens page CurPage of the current screen (SelectSubMenuItem calls it).
void RouteSubMenuChoiceTable();

// Asks "Are you sure you want to quit Velmora?", or, when leaving would lose play, "Exit Velmora
// without saving?" naming what goes (Hooks.PlayLostByLeaving); No the default, true for Yes.
bool AskQuitVelmora();
// The quit question: Yes ends the program, No shows the main menu.
void AskQuit();

}  // namespace velmora
