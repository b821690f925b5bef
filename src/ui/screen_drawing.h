// Drawing the current screen's item list on the active panel, and the sprite boxes its
// buttons leave for the hit tests.
#pragma once

#include <string_view>

#include "core/screen_state.h"
#include "platform/picture_box.h"

namespace velmora {

// Text formats of captions and values: one vertically centred line, "&" shown as it is.
constexpr int kFormatLeft = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;      // 2084
constexpr int kFormatCentre = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;  // 2085
constexpr int kFormatRight = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;    // 2086

// The lines of the refusal when a screen's rows do not fit the window at the current row
// height.
extern const char* const kFontTooLargeMessage;

// Draws ScreenItems on mb(ActivePanel) as ScreenLayout places them and stores the geometry of
// every drawn item for the hit tests. Refuses a screen whose rows do not fit the height of the
// game background (message, DrawFailed -1). Every text of the rows is fitted into its room first
// (FitItemTexts, ui/text_fit.h): where one lacks room the page's font steps down, and a text even
// the smallest font cannot hold gives up its end with the cut mark; the rows' splits stay where
// the builder set them. The panel takes its own font back after drawing.
void DrawScreenItems();
// Items first..last, which stand in layout column c, fitted to their texts as measured in the
// active panel's font: a value wider than its place starts further left, as far as its caption
// leaves room (not after a caption set to the left, a table's cell: the column's values start in
// one line); a right-aligned caption wider than its place ends further right, as far as its
// value leaves room. The caption's end, the button and the value move together, by the item's
// SplitOffset.
void FitLongTexts(int c, int first, int last);
// The same for every column of the layout, each holding its rows' items in turn from item 1.
void FitLongTextsInEveryColumn();
// Lays out the sprite boxes of one button sprite of an item at (SpriteX, SpriteY) and draws it.
void DrawItemButtons(int item, int kind, int mode);
// Draws a text with the current player's drop shadow and outline, then in its colour.
void DrawTextWithEffects(PictureBox& box, std::string_view text, const TextRect& rect, int format,
                         Colour colour);

}  // namespace velmora
