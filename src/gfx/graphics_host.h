// The hidden work buffers of the main window, and mb(n) as the drawing routines see it (the
// visible boxes are handed in through the hook table, core/hooks.h).
#pragma once

#include "platform/picture_box.h"

namespace velmora {

// The main window's hidden picture boxes, never shown.
extern PictureBox SpriteBack;  // the button sprite sheet
extern PictureBox BarBlit;     // the menu-bar icons, with the bar background in its last 34 rows
extern PictureBox BlitBack;    // the load buffer of the picture blits
extern PictureBox BlendBack;   // the work buffer of the alpha panels and the backgrounds
extern PictureBox BuzzBack;    // the game-options screen's pictures

// Returns the buffers and the sprite registers to their start state and installs the menu
// bar's entries of the hook table.
void ResetGraphicsState();

// mb(n), or null when n is not 0-5 or the panel is not there.
PictureBox* Panel(int n);

}  // namespace velmora
