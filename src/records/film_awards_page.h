// A vault film's record at the game's yearly awards: nominations and wins by category, and
// one statue picture per win.
#pragma once

namespace velmora {

// Builds and draws the page of the film in CurProject on mb(0).
void DrawStudioAwards();
// Fills the item list and the layout of the page without drawing it.
void FillStudioAwards();
// Statues the page draws for CurProject: 0 when it won nothing or before that year's
// ceremony (a film of last year seen in January to March).
int StudioAwardStatues();
// The left edge of statue k (1-n) of a row of n statues centred on the window's middle.
int StatueLeft(int k, int n);

}  // namespace velmora
