// The studio cash report: page 3 of the reports screen, the shown studio's cash statement over
// all the years played, and the cash and loan of every studio in the game.
#pragma once

namespace velmora {

// Fills the page for SelStudio, draws it on mb(0) and stamps a bankrupt studio's report. The
// column of all studios takes its heading and amounts in the viewing player's colours.
void DrawStudioCashReport();

}  // namespace velmora
