// Fitting a list's or page's texts into the room they have.
#include "ui/text_fit.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "gfx/graphics_host.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"

namespace velmora {

// Makes item texts fit by three means in turn: moving the split between caption and value,
// stepping the box's font down, and cutting what is still too wide. FitItemTexts drives this,
// measuring through the active panel's box and writing splits and cut texts back into ScreenItems.
// The smaller font stays set on the box afterwards, so a KeepFont guard has to span both fitting
// and drawing. The column and row-text builders supply the lists it works from.
FontSpec StepFontDownToFit(FontSpec font, int room,
                           const std::function<int(const FontSpec&)>& needed,
                           std::optional<double> lowest) {
    // The floor wins over fitting, so the font returned may still need more than `room`. `needed`
    // is called last with the very font that is returned.
    const double least = lowest.value_or(font.size - kMostFontStepDown);
    while (needed(font) > room && font.size - kFontStep >= least) font.size -= kFontStep;
    return font;
}

namespace {

// The newest guard alive; each holds the one made before it.
KeepFont* gNewestKeepFont = nullptr;

}  // namespace

// A null box is allowed: there is then no font to save or put back.
KeepFont::KeepFont(PictureBox* box)
    : box_(box), font_(box ? box->Font() : FontSpec{}), older_(gNewestKeepFont) {
    gNewestKeepFont = this;
}

KeepFont::~KeepFont() {
    // Unlinking simply steps back to the older guard, so guards must end in the reverse order of
    // their making, as scoped objects do.
    gNewestKeepFont = older_;
    if (box_) box_->SetFont(font_);
}

// The walk runs from newest to oldest and keeps overwriting, so the oldest guard on this box wins.
// If an outer guard saved size 10 and an inner one saved 9 after a fitting, the answer is 10.
FontSpec KeepFont::PageFont(const PictureBox& box) {
    FontSpec own = box.Font();
    for (const KeepFont* k = gNewestKeepFont; k; k = k->older_)
        if (k->box_ == &box) own = k->font_;
    return own;
}

// The row below has its Caption1 overwritten when the heading is split, so it must be free for
// that. The last item is turned away because it has no row below.
void RunHeadingIntoRowBelow(int item, int c) {
    const PictureBox* box = Panel(ActivePanel);
    if (!box || item < 1 || item >= kScreenItemCount) return;
    ScreenItem& first = ScreenItems[item];
    const std::string text = ItemText(first.Caption1);
    const int width = ScreenLayout.ColRight[c] - ScreenLayout.ColLeft[c];
    if (first.IsShown != -1 || box->TextWidth(text) <= width) return;
    std::size_t cut = text.rfind(' ');
    // Tries ever earlier spaces until the part before one fits. For "Weapons and Armour Shop" in
    // room for "Weapons and", the space at 18 is too far and the one at 11 is taken, leaving
    // "Armour Shop" for the next row.
    while (cut != std::string::npos && cut > 0 && box->TextWidth(text.substr(0, cut)) > width)
        cut = text.rfind(' ', cut - 1);
    // With no space to break at, or only a leading one, the heading is cut in its own row and the
    // row below is left alone.
    if (cut == std::string::npos || cut == 0) {
        first.Caption1 = CutTextToFit(*box, text, width);
        return;
    }
    first.Caption1 = text.substr(0, cut);
    ScreenItem& second = ScreenItems[item + 1];
    second.Caption1 = CutTextToFit(*box, text.substr(cut + 1), width);
    second.Heading = -1;
    // Zero makes ItemTextRoom give the heading the full column width, the same width it was split
    // for.
    second.HeadingWidth = 0;
    second.Caption1Colour = first.Caption1Colour;
    second.IsShown = -1;
    second.Inactive = -1;
}

namespace {

FixedText<50>& PlaceText(ScreenItem& it, ItemPlace place) {
    switch (place) {
        case ItemPlace::Caption1:
            return it.Caption1;
        case ItemPlace::Caption2:
            return it.Caption2;
        case ItemPlace::Caption3:
            return it.Caption3;
        case ItemPlace::Caption4:
            return it.Caption4;
        default:
            return it.ValueText;
    }
}

// The rows of column `col` that stand in the item list.
PageColumn WithinItems(const PageColumn& col) {
    // A column lying wholly outside the list ends up with first above last, so loops over it do
    // nothing.
    return {col.c, std::max(col.first, 1), std::min(col.last, kScreenItemCount)};
}

// Calls each(k) for every row k of `columns` in turn.
template <typename Each>
void ForEachRow(const std::vector<PageColumn>& columns, Each each) {
    for (const PageColumn& col : columns) {
        const PageColumn rows = WithinItems(col);
        for (int k = rows.first; k <= rows.last; ++k) each(k);
    }
}

// The texts of the shown rows of `columns` at the places `places` gives for each row.
template <typename Places>
std::vector<ItemTextPlace> ShownRowTexts(const std::vector<PageColumn>& columns, Places places) {
    std::vector<ItemTextPlace> texts;
    ForEachRow(columns, [&](int k) {
        if (ScreenItems[k].IsShown == -1)
            for (ItemPlace place : places(ScreenItems[k])) texts.push_back({k, place});
    });
    return texts;
}

}  // namespace

int ItemTextRoom(int k, ItemPlace place) {
    const ScreenLayoutRec& L = ScreenLayout;
    int c = 1;
    // Adds up the columns' row counts until they reach k. With 10 and 12 rows, item 14 passes 10
    // and stops at 22, in column 2. Items beyond the last column count as part of it.
    for (int last = L.ColRows[1]; c < L.ColumnCount && k > last; last += L.ColRows[c]) ++c;
    const ScreenItem& it = ScreenItems[k];
    switch (place) {
        case ItemPlace::Caption1:
            if (it.Heading == -1)  // centred across its width or the whole column
                return it.HeadingWidth == 0 ? L.ColRight[c] - L.ColLeft[c] : it.HeadingWidth;
            // SplitOffset counts here and, with the opposite effect, in the value's room: an
            // offset of 12 gives the caption 12 more and the value 12 less.
            return L.Cap1Right[c] + it.SplitOffset + it.Caption1Extra - L.Cap1Left[c];
        case ItemPlace::Caption2:
            return L.Cap2Right[c] + it.Caption2Extra - L.Cap2Left[c];
        case ItemPlace::Caption3:
            return L.Cap3Right[c] - L.Cap3Left[c];
        case ItemPlace::Caption4:
            return L.Cap4Right[c] - L.Cap4Left[c];
        default:
            return L.ValueRight[c] + it.ValueExtra - (L.ValueLeft[c] + it.SplitOffset);
    }
}

void FitItemTexts(const std::vector<ItemTextPlace>& texts, const std::vector<PageColumn>& moving,
                  SplitStart from, const std::function<void()>& layOut) {
    PictureBox* box = Panel(ActivePanel);
    if (!box) return;
    // Taken before the first trial, because each trial changes SplitOffset and the next must not
    // build on splits made for a larger font.
    std::vector<std::int16_t> start;  // the split each moving row starts from, in turn
    ForEachRow(moving, [&](int k) {
        const ScreenItem& it = ScreenItems[k];
        start.push_back(from == SplitStart::Layout && it.IsShown == -1 ? 0 : it.SplitOffset);
    });
    // Lays the page out and moves the rows' splits afresh for their texts as the box's font
    // draws them.
    const auto moveSplits = [&] {
        if (layOut) layOut();
        std::size_t n = 0;
        // The rows come in the same order as when `start` was filled, so the nth entry belongs to
        // the nth row. Doing this after layOut replaces any split that layOut gave these rows.
        ForEachRow(moving, [&](int k) { ScreenItems[k].SplitOffset = start[n++]; });
        for (const PageColumn& col : moving) {
            const PageColumn rows = WithinItems(col);
            FitLongTexts(rows.c, rows.first, rows.last);
        }
    };
    // Calls fit(field, text, room) for each text that is shown and has letters.
    const auto eachText = [&](auto fit) {
        for (const ItemTextPlace& t : texts) {
            if (t.item < 1 || t.item > kScreenItemCount) continue;
            FixedText<50>& field = PlaceText(ScreenItems[t.item], t.place);
            const std::string text = ItemText(field);
            if (!text.empty() && ScreenItems[t.item].IsShown == -1)
                fit(field, text, ItemTextRoom(t.item, t.place));
        }
    };
    // The font steps down while any text lacks room, no further below the page's own font than
    // the routine allows, whatever an earlier fitting of the page took.
    const double lowest = KeepFont::PageFont(*box).size - kMostFontStepDown;
    // The room passed is 0 because the measure is already the largest overflow. Texts of 130 in
    // 120 and 90 in 100 give a lack of 10, so the font steps down; 0 means that all fit.
    box->SetFont(StepFontDownToFit(
        box->Font(), 0,
        [&](const FontSpec& font) {
            // TextWidth and the splits depend on the font set on the box, so each trial size has
            // to be set before measuring.
            box->SetFont(font);
            moveSplits();
            int lack = 0;
            eachText([&](FixedText<50>&, const std::string& text, int room) {
                lack = std::max(lack, box->TextWidth(text) - room);
            });
            return lack;
        },
        lowest));
    moveSplits();
    eachText([&](FixedText<50>& field, const std::string& text, int room) {
        // The cut replaces the row's stored text, so the full wording is gone until the row is
        // filled again.
        if (box->TextWidth(text) > room) field = CutTextToFit(*box, text, room);
    });
    // The splits were worked out for the uncut texts, so they are worked out again for the
    // shortened ones.
    moveSplits();
}

void DrawScreenItemsFitting(const std::vector<ItemTextPlace>& texts,
                            const std::vector<PageColumn>& moving, SplitStart from,
                            const std::function<void()>& layOut) {
    // Made before the fitting so that it saves the unreduced font, and destroyed after the drawing
    // so that the items are drawn in the reduced one.
    const KeepFont ownFont(Panel(ActivePanel));
    FitItemTexts(texts, moving, from, layOut);
    DrawScreenItems();
}

// Rows are numbered from 1 straight through the columns: counts of 10 and 12 give 1 to 10 and 11
// to 22. A column without rows gets a last below its first and is passed over.
std::vector<PageColumn> LayoutColumns() {
    const ScreenLayoutRec& L = ScreenLayout;
    std::vector<PageColumn> columns;
    int first = 1;
    for (int c = 1; c <= L.ColumnCount; ++c) {
        columns.push_back({c, first, first + L.ColRows[c] - 1});
        first += L.ColRows[c];
    }
    return columns;
}

std::vector<ItemTextPlace> RowTexts(const std::vector<PageColumn>& columns) {
    return ShownRowTexts(columns, [](const ScreenItem& it) {
        // A heading is measured by Caption1 alone, so anything in its other places cannot shrink
        // the page's font.
        if (it.Heading == -1) return std::vector<ItemPlace>{ItemPlace::Caption1};
        return std::vector<ItemPlace>{ItemPlace::Caption1, ItemPlace::Value, ItemPlace::Caption2,
                                      ItemPlace::Caption3, ItemPlace::Caption4};
    });
}

std::vector<ItemTextPlace> LeftAlignedValues(const std::vector<PageColumn>& columns) {
    return ShownRowTexts(columns, [](const ScreenItem& it) {
        if (it.Heading != -1 && it.ValueAlign == 0) return std::vector<ItemPlace>{ItemPlace::Value};
        return std::vector<ItemPlace>{};
    });
}

// The same columns give both the texts and the rows whose splits may move, and shown rows start
// from a split of 0 instead of one left by an earlier fitting.
void DrawScreenRowsFitting(const std::vector<PageColumn>& columns) {
    DrawScreenItemsFitting(RowTexts(columns), columns, SplitStart::Layout);
}

}  // namespace velmora
