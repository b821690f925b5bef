// Fitting the captions and values of a screen's items into their places.
#include "ui/item_text_fit.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/text_fit.h"

namespace velmora {

namespace {

constexpr int kGap = 4;  // pixels between a caption and its value, as FitLongTexts keeps

// The places of one row's texts, as the screen engine draws them before any split is moved.
struct RowPlaces {
    int captionRoom;
    int valueRoom;
};

RowPlaces PlacesOf(const ScreenItem& it, int c) {
    const ScreenLayoutRec& L = ScreenLayout;
    if (it.Heading == -1)
        return {it.HeadingWidth == 0 ? L.ColRight[c] - L.ColLeft[c] : it.HeadingWidth, 0};
    return {L.Cap1Right[c] + it.SplitOffset + it.Caption1Extra - L.Cap1Left[c],
            L.ValueRight[c] + it.ValueExtra - (L.ValueLeft[c] + it.SplitOffset)};
}

// The room each text of a row has in the current font: its place, and what the other text
// leaves free where the split may move towards it (a right-aligned caption, a left-aligned value).
struct RowRooms {
    int caption;
    int value;
};

RowRooms RoomsOf(const PictureBox& box, const ScreenItem& it, int c) {
    const RowPlaces p = PlacesOf(it, c);
    if (it.Heading == -1) return {p.captionRoom, 0};
    const std::string caption = ItemText(it.Caption1);
    const std::string value = ItemText(it.ValueText);
    const int captionWidth = caption.empty() ? 0 : box.TextWidth(caption);
    const int valueWidth = value.empty() ? 0 : box.TextWidth(value);
    RowRooms r{p.captionRoom, p.valueRoom};
    if (it.Caption1Align == 0)
        r.caption += std::max(p.valueRoom - valueWidth - (value.empty() ? 0 : kGap), 0);
    if (it.ValueAlign == 0)
        r.value += std::max(p.captionRoom - captionWidth - (caption.empty() ? 0 : kGap), 0);
    return r;
}

template <typename Each>
void ForEachShown(const std::vector<ItemRange>& ranges, Each each) {
    for (const ItemRange& r : ranges)
        for (int k = std::max(r.first, 1); k <= std::min(r.last, kScreenItemCount); ++k)
            if (ScreenItems[k].IsShown == -1) each(ScreenItems[k], r.column);
}

// The texts of a row with the room each has in the box's font: the caption and value, then the
// further captions, each in its own place.
struct TextInRoom {
    FixedText<50>* text;
    int room;
};

std::vector<TextInRoom> TextsOf(const PictureBox& box, ScreenItem& it, int c) {
    const RowRooms r = RoomsOf(box, it, c);
    if (it.Heading == -1) return {{&it.Caption1, r.caption}};
    const ScreenLayoutRec& L = ScreenLayout;
    return {{&it.Caption1, r.caption},
            {&it.ValueText, r.value},
            {&it.Caption2, L.Cap2Right[c] + it.Caption2Extra - L.Cap2Left[c]},
            {&it.Caption3, L.Cap3Right[c] - L.Cap3Left[c]},
            {&it.Caption4, L.Cap4Right[c] - L.Cap4Left[c]}};
}

// How many pixels the widest text of the rows lacks in the box's font (0 or less: all fit).
int MostLacking(const PictureBox& box, const std::vector<ItemRange>& ranges) {
    int most = INT_MIN;
    ForEachShown(ranges, [&](ScreenItem& it, int c) {
        for (const TextInRoom& t : TextsOf(box, it, c)) {
            const std::string text = ItemText(*t.text);
            if (!text.empty()) most = std::max(most, box.TextWidth(text) - t.room);
        }
    });
    return most;
}

}  // namespace

FittedItemTexts::FittedItemTexts(std::initializer_list<ItemRange> list) : box_(Panel(ActivePanel)) {
    if (!box_) return;
    own_ = box_->Font();
    const std::vector<ItemRange> ranges(list);
    ForEachShown(ranges, [](ScreenItem& it, int) { it.SplitOffset = 0; });
    box_->SetFont(StepFontDownToFit(own_, 0, [&](const FontSpec& font) {
        box_->SetFont(font);
        return MostLacking(*box_, ranges);
    }));
    ForEachShown(ranges, [&](ScreenItem& it, int c) {
        for (const TextInRoom& t : TextsOf(*box_, it, c)) {
            const std::string text = ItemText(*t.text);
            if (!text.empty() && box_->TextWidth(text) > t.room)
                *t.text = CutTextToFit(*box_, text, t.room);
        }
    });
    for (const ItemRange& r : ranges) FitLongTexts(r.column, r.first, r.last);
}

FittedItemTexts::~FittedItemTexts() {
    if (box_) box_->SetFont(own_);
}

}  // namespace velmora
