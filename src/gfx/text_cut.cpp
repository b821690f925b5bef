// Cutting a text that is longer than its place.
#include "gfx/text_cut.h"

namespace velmora {

std::string CutTextToLength(std::string_view text, std::size_t chars) {
    if (text.size() <= chars) return std::string(text);
    std::string cut(text.substr(0, chars > kCutMark.size() ? chars - kCutMark.size() : 0));
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    return cut + std::string(kCutMark);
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
