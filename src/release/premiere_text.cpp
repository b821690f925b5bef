// Text drawing shared by the premiere's full-screen displays.
#include "release/premiere_text.h"

#include "base/money.h"
#include "gfx/main_window_values.h"

namespace velmora {

// Only ever shrinks, starting from the box's present font. The step must be above zero, or a text
// that is too big would keep the loop running forever.
void FitTextToBox(PictureBox& box, const std::string& text, int bw, int bh, double step) {
    FontSpec font = box.Font();
    while (font.size > kSmallestFitSize &&
           (box.TextWidth(text) >= bw || box.TextHeight(text) >= bh)) {
        // The last step is cut short at the limit: 4.25 less 0.5 gives 4, not 3.75.
        font.size = font.size - step < kSmallestFitSize ? kSmallestFitSize : font.size - step;
        box.SetFont(font);
    }
}

// The shadow goes first so that the text's own colour covers it where they overlap.
void DrawShadowedText(PictureBox& box, const std::string& text, const TextRect& rect, int flags,
                      Colour shadow, Colour colour) {
    TextRect moved{rect.left + 1, rect.top + 1, rect.right + 1, rect.bottom + 1};
    box.SetForeColor(shadow);
    box.DrawText(text, moved, flags);
    TextRect own = rect;
    box.SetForeColor(colour);
    box.DrawText(text, own, flags);
}

// On a screen 1280 wide, 10 becomes 12.5 and is rounded to 12.
int ScaledX(double n) {
    return static_cast<int>(RoundHalfEven(ScrWidth * n / 1024.0));
}

int ScaledY(double n) {
    return static_cast<int>(RoundHalfEven(ScrHeight * n / 768.0));
}

}  // namespace velmora
