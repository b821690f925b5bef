// Drawing one block of word-wrapped text on the active panel in the player's style.
#pragma once

#include <string_view>

namespace velmora {

// Draws the trimmed text in the rectangle of mb(ActivePanel) with the given text flags, in the
// trimmed font name at the size of sizeCode (1: 20, 2: 15, 3: 25, 4: 28, 5: 10, other: 12
// points) and the player colour of colourCode (0 main, 1 bright, 2 dim, 3 accent, 4 item,
// other black), with the player's shadow and outline. The font stays on the panel.
void DrawWrappedText(int left, int top, int right, int bottom, int format,
                     std::string_view fontName, int sizeCode, int colourCode,
                     std::string_view text);

}  // namespace velmora
