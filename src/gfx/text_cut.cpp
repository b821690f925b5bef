// Cutting a text that is longer than its place.
#include "gfx/text_cut.h"

#include <functional>

namespace velmora {

std::string CutTextToLength(std::string_view text, std::size_t chars) {
    if (text.size() <= chars) return std::string(text);
    std::string cut(text.substr(0, chars > kCutMark.size() ? chars - kCutMark.size() : 0));
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    return cut + std::string(kCutMark);
}

namespace {

// The longest start of `text` that `fits` with kCutMark after it, found by halving (a longer start
// never fits where a shorter one does not), its trailing `blanks` dropped, with the mark.
std::string MarkedStart(std::string_view text, std::string_view blanks,
                        const std::function<bool(const std::string&)>& fits) {
    std::size_t lo = 0;
    std::size_t hi = text.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        std::string cut(text.substr(0, mid));
        cut += kCutMark;
        if (fits(cut))
            lo = mid;
        else
            hi = mid - 1;
    }
    std::string cut(text.substr(0, lo));
    while (!cut.empty() && blanks.find(cut.back()) != std::string_view::npos) cut.pop_back();
    return cut + std::string(kCutMark);
}

}  // namespace

std::string CutTextToFit(const PictureBox& box, std::string_view text, int width) {
    if (box.TextWidth(text) <= width) return std::string(text);
    // Widths grow with the letters.
    return MarkedStart(text, " ",
                       [&](const std::string& cut) { return box.TextWidth(cut) <= width; });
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
    constexpr std::string_view kBlanks = " \r\n";
    std::string_view letters = text;
    while (!letters.empty() && kBlanks.find(letters.back()) != std::string_view::npos)
        letters.remove_suffix(1);
    if (height(letters) <= rect.Height()) return std::string(text);
    // A longer start never takes fewer lines.
    return MarkedStart(text, kBlanks,
                       [&](const std::string& cut) { return height(cut) <= rect.Height(); });
}

}  // namespace velmora
