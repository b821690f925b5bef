// Colour-keyed blits, the button sprites cut from the sprite sheet, and the menu-bar icons.
#pragma once

#include <cstdint>

#include "platform/picture_box.h"

namespace velmora {

// The sprite registers: how every subsystem hands a sprite or a picture position and size to
// the drawing routines, which take no arguments. Pixels unless stated.
extern std::int16_t SpriteX;  // top-left corner on the target
extern std::int16_t SpriteY;
extern std::int16_t SpriteW;  // size, the same on the sheet and on the target
extern std::int16_t SpriteH;
extern std::int16_t SpriteMode;  // the surface that receives the sprite; 0 = none set up
extern std::int16_t SpriteSrcX;  // top-left corner on the sprite sheet
extern std::int16_t SpriteSrcY;
extern std::int16_t SpriteType;     // 0-5 star-rating strips, 18-33 and 102-105 single buttons
extern std::int16_t SpriteSize;     // size code of the star strips: 0, 6 or 12
extern std::uint8_t SpriteLastBox;  // highest clickable sprite box of the item drawn last, 0-5

void ResetSpriteRegisters();

// Copies the source rectangle onto the destination rectangle with keyColour transparent (the
// mask and the image are stretched alike when the sizes differ). -1 when it drew, 0 when a box
// is missing or a rectangle is empty.
std::int16_t MaskedBlit(PictureBox* destDC, int destX, int destY, int destW, int destH,
                        PictureBox* srcDC, int srcX, int srcY, int srcW, int srcH,
                        Colour keyColour);

// Sets SpriteSrcX, SpriteSrcY, SpriteW and SpriteH from SpriteType and SpriteSize.
void SetButtonSpriteRow();
// Draws the sprite the registers describe onto the surface SpriteMode names; lowers SpriteW in
// place when the item drawn last has fewer than five sprite boxes.
void DrawButtonSprites();
// Redraws the menu bar: its background from BarBlit, then the icon of each enabled entry.
void BlitMenuBar();

}  // namespace velmora
