// Text drawing shared by the premiere's full-screen displays: the shadowed double draw and
// fitting a text to its box by lowering the font size.
#pragma once

#include <string>

#include "platform/picture_box.h"

namespace velmora {

// The smallest font size, in points, the fitting loops go down to; a text that does not fit
// even there is drawn at this size.
constexpr double kSmallestFitSize = 4.0;

// Lowers the box's font size by `step` points while the text is as wide as or wider than
// bw, or as high as or higher than bh, measured in whole pixels; stops at kSmallestFitSize.
// The size reached stays in the box's font.
void FitTextToBox(PictureBox& box, const std::string& text, int bw, int bh, double step);

// The text drawn twice with DrawText: in the shadow colour into the rectangle moved one pixel
// right and down, then in its own colour into the rectangle. The fore colour is left at
// `colour`.
void DrawShadowedText(PictureBox& box, const std::string& text, const TextRect& rect, int flags,
                      Colour shadow, Colour colour);

// A length of the 1,024-pixel reference width, or of the 768-pixel reference height, on the
// present screen, to the nearest pixel (halves to even).
int ScaledX(double n);
int ScaledY(double n);

}  // namespace velmora
