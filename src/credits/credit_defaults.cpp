// The default look of each credit type's text elements.
#include "credits/credit_defaults.h"

#include "base/money.h"
#include "base/text_utils.h"
#include "core/startup_files.h"
#include "credits/credit_layout.h"
#include "credits/opening_credits.h"
#include "platform/picture_box.h"

namespace velmora {

namespace {

// A size of the defaults table: the type's base (no change), n points plus the font offset,
// or the small size of the cast lines around a name.
struct Size {
    enum Kind { Base, Points, Small } kind = Base;
    int points = 0;
};
constexpr Size kBase{};
constexpr Size F(int n) {
    return Size{Size::Points, n};
}
constexpr Size kSmall{Size::Small, 0};

struct DefaultsRow {
    int first, last;  // credit types
    Size base;        // every element's size first
    Size element[3];  // then elements 1, 2 and 3
};

// first type, last type, base, element 1, element 2, element 3
constexpr DefaultsRow kRows[] = {
    {1, 1, F(16), {kBase, F(16), F(10)}},   {2, 3, F(14), {F(10), F(12), F(10)}},
    {4, 7, F(14), {kBase, kBase, kBase}},   {8, 13, F(12), {kSmall, kBase, kSmall}},
    {14, 14, F(16), {kBase, kBase, kBase}}, {15, 24, F(14), {kSmall, kBase, kSmall}},
    {25, 30, F(12), {F(10), F(12), kBase}}, {31, 31, F(12), {kSmall, F(12), kBase}},
    {32, 32, F(16), {kBase, kBase, kBase}}, {33, 35, F(14), {F(12), F(14), kBase}},
};

int Points(const Size& size) {
    if (size.kind == Size::Small)
        return static_cast<int>(RoundHalfEven(CreditsFontOffset) / 2 + 10);
    return static_cast<int>(RoundHalfEven(size.points + static_cast<double>(CreditsFontOffset)));
}

}  // namespace

void SetCreditTypeDefaults(int t) {
    const DefaultsRow* row = nullptr;
    for (const DefaultsRow& r : kRows)
        if (t >= r.first && t <= r.last) row = &r;
    if (!row) return;
    CreditsRec& d = CreditsDesign;
    const std::string font = TrimBlanks(MainFontName);
    for (int e = 1; e <= kTextElements; ++e) {
        d.FontName(t, e) = font;
        d.FontSize(t, e) = Points(row->base);
        d.FontColor(t, e) = RGB(255, 255, 255);
        d.FontBold(t, e) = false;
        d.FontItalic(t, e) = false;
        d.FontUnderline(t, e) = false;
        d.FontStrikethru(t, e) = false;
        d.TextX(t, e) = 0;
        d.TextY(t, e) = 0;
        d.HighlightDistance(t, e) = 0;
        d.ShadowDistance(t, e) = 0;
        d.DrawOrder(t, e) = e;
    }
    for (int e = 1; e <= 3; ++e) {
        const Size& size = row->element[e - 1];
        if (size.kind != Size::Base) d.FontSize(t, e) = Points(size);
    }
    if (t == 1) {
        d.ShadowDistance(1, 2) = 1;
        d.ShadowColor(1, 2) = RGB(0, 0, 0);
        d.ShadowDistance(1, 3) = 1;
        d.ShadowColor(1, 3) = RGB(50, 50, 50);
    }
    if (t == 14) d.FontBold(14, 1) = true;
}

}  // namespace velmora
