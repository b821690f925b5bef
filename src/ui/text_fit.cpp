// Fitting a list's or page's texts into the room they have.
#include "ui/text_fit.h"

#include <algorithm>
#include <cstdint>

#include "gfx/graphics_host.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"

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

void RunHeadingIntoRowBelow(int item, int c) {
    const PictureBox* box = Panel(ActivePanel);
    if (!box || item < 1 || item >= kScreenItemCount) return;
    ScreenItem& first = ScreenItems[item];
    const std::string text = ItemText(first.Caption1);
    const int width = ScreenLayout.ColRight[c] - ScreenLayout.ColLeft[c];
    if (first.IsShown != -1 || box->TextWidth(text) <= width) return;
    std::size_t cut = text.rfind(' ');
    while (cut != std::string::npos && cut > 0 && box->TextWidth(text.substr(0, cut)) > width)
        cut = text.rfind(' ', cut - 1);
    if (cut == std::string::npos || cut == 0) {
        first.Caption1 = CutTextToFit(*box, text, width);
        return;
    }
    first.Caption1 = text.substr(0, cut);
    ScreenItem& second = ScreenItems[item + 1];
    second.Caption1 = CutTextToFit(*box, text.substr(cut + 1), width);
    second.Heading = -1;
    second.HeadingWidth = 0;
    second.Caption1Colour = first.Caption1Colour;
    second.IsShown = -1;
    second.Inactive = -1;
}

namespace {

// The width the value of item `it` of column c has, from where it starts to where it must end.
int ValueRoom(const ScreenItem& it, int c) {
    const ScreenLayoutRec& L = ScreenLayout;
    return L.ValueRight[c] + it.ValueExtra - (L.ValueLeft[c] + it.SplitOffset);
}

// Whether item `it` shows a left-aligned value, which FitLongTexts moves.
bool ShowsValue(const ScreenItem& it) {
    return it.IsShown == -1 && it.Heading != -1 && it.ValueAlign == 0 &&
           !ItemText(it.ValueText).empty();
}

}  // namespace

void FitPageValues(const std::vector<PageColumn>& columns) {
    PictureBox* box = Panel(ActivePanel);
    if (!box) return;
    std::vector<std::int16_t> kept(kScreenItemCount + 1);
    for (int k = 1; k <= kScreenItemCount; ++k) kept[k] = ScreenItems[k].SplitOffset;
    // Fits the columns from the items' own offsets in the box's font; the most any value
    // still lacks.
    const auto fit = [&] {
        for (int k = 1; k <= kScreenItemCount; ++k) ScreenItems[k].SplitOffset = kept[k];
        int lack = 0;
        for (const PageColumn& col : columns) {
            FitLongTexts(col.c, col.first, col.last);
            for (int k = col.first; k <= col.last; ++k) {
                const ScreenItem& it = ScreenItems[k];
                if (ShowsValue(it))
                    lack = std::max(lack,
                                    box->TextWidth(ItemText(it.ValueText)) - ValueRoom(it, col.c));
            }
        }
        return lack;
    };
    box->SetFont(StepFontDownToFit(box->Font(), 0, [&](const FontSpec& font) {
        box->SetFont(font);
        return fit();
    }));
    fit();
    for (const PageColumn& col : columns) {
        for (int k = col.first; k <= col.last; ++k) {
            ScreenItem& it = ScreenItems[k];
            if (ShowsValue(it))
                it.ValueText = CutTextToFit(*box, ItemText(it.ValueText), ValueRoom(it, col.c));
        }
    }
}

}  // namespace velmora
