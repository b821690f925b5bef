// Fitting a list's or page's texts into the room they have.
#include "ui/text_fit.h"

namespace velmora {

FontSpec StepFontDownToFit(FontSpec font, int room,
                           const std::function<int(const FontSpec&)>& needed) {
    const double own = font.size;
    while (needed(font) > room && font.size - kFontStep >= own - kMostFontStepDown)
        font.size -= kFontStep;
    return font;
}

std::string CutTextToFit(const PictureBox& box, std::string_view text, int width) {
    if (box.TextWidth(text) <= width) return std::string(text);
    // The longest start that fits with the mark, found by halving: widths grow with the letters.
    std::size_t lo = 0;
    std::size_t hi = text.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        std::string cut(text.substr(0, mid));
        cut += kCutMark;
        if (box.TextWidth(cut) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    std::string cut(text.substr(0, lo));
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    return cut + std::string(kCutMark);
}

}  // namespace velmora
