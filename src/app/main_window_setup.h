// Building the main window's furniture in the order the start-up sequence does it.
#pragma once

#include "gfx/main_window_values.h"

namespace velmora {

// Lays out the window for ScrWidth x ScrHeight and builds its furniture: interface fonts,
// frame colours, the boxes and their pictures, the menu-bar icon buffer, the dictionary marks,
// the labels, the label widths, the button sprites, the date and money labels, the window
// buttons, the menu-bar entries, the assistant window and the game title. The steps that read
// dictionary texts run only while the game dictionary is open.
void SetUpMainWindow();

}  // namespace velmora
