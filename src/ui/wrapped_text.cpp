// Word-wrapped text blocks of the hall of fame and the award pages.
#include "ui/wrapped_text.h"

#include <string>

#include "base/text_utils.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "ui/player_style.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

// Draws a text block on the active panel by turning a size code into points, setting the font on
// the panel and passing the trimmed text on with its colour; unknown size codes give 12 points.
double SizeOfCode(int code) {
    switch (code) {
        case 1:
            return 20;
        case 2:
            return 15;
        case 3:
            return 25;
        case 4:
            return 28;
        case 5:
            return 10;
        default:
            return 12;
    }
}

}  // namespace

void DrawWrappedText(int left, int top, int right, int bottom, int format,
                     std::string_view fontName, int sizeCode, int colourCode,
                     std::string_view text) {
    PictureBox* box = Panel(ActivePanel);
    if (!box) return;
    // Starting from a copy of the panel's font keeps its other attributes; only size and name
    // change, and without a panel nothing is drawn.
    FontSpec font = box->Font();
    font.size = SizeOfCode(sizeCode);
    font.name = TrimBlanks(fontName);
    box->SetFont(font);
    DrawTextWithEffects(*box, TrimBlanks(text), {left, top, right, bottom}, format,
                        StyleColourOfCode(colourCode, ItemTextColor()));
}

}  // namespace velmora
