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

// The most letters, up to `most`, for which `fits` holds, found by halving (more letters never
// fit where fewer do not).
std::size_t MostThatFit(std::size_t most, const std::function<bool(std::size_t)>& fits) {
    std::size_t lo = 0;
    std::size_t hi = most;
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

// The longest start of `text` that `fits` with kCutMark after it, its trailing `blanks` dropped,
// with the mark.
std::string MarkedStart(std::string_view text, std::string_view blanks,
                        const std::function<bool(const std::string&)>& fits) {
    const auto marked = [&](std::size_t n) {
        return std::string(text.substr(0, n)) + std::string(kCutMark);
    };
    std::string cut(
        text.substr(0, MostThatFit(text.size(), [&](std::size_t n) { return fits(marked(n)); })));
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

std::string CutTextStartToFit(const PictureBox& box, std::string_view text, int width) {
    if (box.TextWidth(text) <= width) return std::string(text);
    const auto marked = [&](std::size_t n) {
        return std::string(kCutMark) + std::string(text.substr(text.size() - n));
    };
    return marked(
        MostThatFit(text.size(), [&](std::size_t n) { return box.TextWidth(marked(n)) <= width; }));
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
