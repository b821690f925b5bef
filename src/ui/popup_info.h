// The face of the pop-up panel: the screen behind it, drop shadow, frame, headings, title and
// close button.
#pragma once

#include "platform/picture_box.h"

namespace velmora {

// Draws PopBack as placed and sized by its caller (face size) and adds the shadow margin; for
// PopPlace 15 it first takes the perks-cost widths.
void DrawPopUpInfo();
// The same without the perks-cost widths (the biography keeps its own size).
void DrawPopUpInfoPanel(bool perksCostWidths);

// The frame colours of the panel.
constexpr Colour kPopFrameLight = RGB(255, 255, 0);
constexpr Colour kPopFrameDark = RGB(106, 108, 8);

}  // namespace velmora
