// Giving the active panel and the amount label the current player's style.
#pragma once

#include "core/screen_state.h"

namespace velmora {

// mb(ActivePanel) takes the player's font, size, bold, italic and main text colour (underline
// and strike-through off; the back colour stays). Panel 1 also loses its picture; on panel 4
// the amount label is hidden.
void ApplyPlayerStyleToPanel();
// Every panel mb(0)-mb(5) takes the player's font and main text colour, and nothing else
// changes: the screen style of the player whose turn begins (or whose game is loaded), so the
// first screens he sees are not drawn in the style of the one before.
void ApplyPlayerStyleToPanels();
// AmtLabel(ActivePanel) takes the player's font, size and bold, the main text colour and the
// style back colour on an opaque background.
void StyleAmountLabel();

}  // namespace velmora
