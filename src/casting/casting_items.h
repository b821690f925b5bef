// Small helpers the casting screen's builders share: its fixed item numbers, the button rows
// and colours they use, and taking an item's buttons away.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/picture_box.h"
#include "ui/player_style.h"
#include "ui/screen_items.h"

namespace velmora {

// Button rows and columns of the button sheet.
constexpr int kLevelColumn = 12;   // read-only level display (the row is the level)
constexpr int kDetailButton = 18;  // the small detail button
constexpr int kCyclerButton = 20;  // a value cycler
constexpr int kPushButton23 = 23;  // the normal button
constexpr int kLitButton = 26;     // a lit button

// The player's casting colours.
inline Colour NoteColour() {
    return ItemTextColor();
}
inline Colour AmountColour() {
    return AccentTextColor();
}
inline Colour TextColour() {
    return MainTextColor();
}
inline Colour HeadingColour() {
    return BrightTextColor();
}
inline Colour DimColour() {
    return DimTextColor();
}

inline ScreenItem& CastItem(int n) {
    return ScreenItems[n];
}

// The item answers no press: its button goes (a read-only level keeps its picture, which
// takes no press anyway) and so does a second button.
inline void NotClickable(ScreenItem& it) {
    if (it.Sprite1Size != kLevelColumn) it.Sprite1Type = -1;
    it.Sprite2Type = -1;
}

// A value cycler of two values (0 and 1).
inline void Cycler(ScreenItem& it) {
    it.Sprite1Type = kCyclerButton;
    it.MinAmount = Money(0);
    it.MaxAmount = Money(2);
    it.AmountStep = Money(1);
}

// A layout value computed in floating point, rounded to a whole pixel (halves to even).
inline std::int16_t Px(double v) {
    return static_cast<std::int16_t>(std::nearbyint(v));
}

// Column c of the screen's layout: its rows and edges, the help mark at its left (one margin
// wide), caption 1 from its left over `captionWidth`, the button after the caption (one margin
// wide) and the value from the button's end over `valueWidth`.
inline void LayOutCastingColumn(int c, int rows, double left, double top, double right,
                                double bottom, double captionWidth, double valueWidth) {
    ScreenLayoutRec& L = ScreenLayout;
    L.ColRows[c] = static_cast<std::int16_t>(rows);
    L.ColLeft[c] = Px(left);
    L.ColTop[c] = Px(top);
    L.ColRight[c] = Px(right);
    L.ColBottom[c] = Px(bottom);
    L.HelpLeft[c] = L.ColLeft[c];
    L.HelpRight[c] = static_cast<std::int16_t>(L.ColLeft[c] + ColumnMargin);
    L.Cap1Left[c] = L.ColLeft[c];
    L.Cap1Right[c] = Px(left + captionWidth);
    L.Sprite1X[c] = L.Cap1Right[c];
    L.Sprite1End[c] = static_cast<std::int16_t>(L.Sprite1X[c] + ColumnMargin);
    L.ValueLeft[c] = L.Sprite1End[c];
    L.ValueRight[c] = Px(L.ValueLeft[c] + valueWidth);
}

}  // namespace velmora
