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

std::string CutWrappedTextToFit(const PictureBox& box, std::string_view text, const TextRect& rect,
                                int flags) {
    PictureBox measure("CutWrappedTextToFit", 1, 1);
    measure.SetFont(box.Font());
    const auto height = [&](std::string_view t) {
        TextRect r = rect;
        return measure.DrawText(t, r, (flags | DT_CALCRECT) & ~(DT_VCENTER | DT_BOTTOM));
    };
    // Blank lines at the end show nothing: a text whose letters fit is whole.
    std::string_view letters = text;
    while (!letters.empty() &&
           (letters.back() == ' ' || letters.back() == '\r' || letters.back() == '\n'))
        letters.remove_suffix(1);
    if (height(letters) <= rect.Height()) return std::string(text);
    // The longest start whose lines fit with the mark, found by halving: a longer start never
    // takes fewer lines.
    std::size_t lo = 0;
    std::size_t hi = text.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        std::string cut(text.substr(0, mid));
        cut += kCutMark;
        if (height(cut) <= rect.Height())
            lo = mid;
        else
            hi = mid - 1;
    }
    std::string cut(text.substr(0, lo));
    while (!cut.empty() && (cut.back() == ' ' || cut.back() == '\r' || cut.back() == '\n'))
        cut.pop_back();
    return cut + std::string(kCutMark);
}

}  // namespace velmora
