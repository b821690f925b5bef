// Fitting a list's or page's texts into the room they have: the font steps down first, and
// only then does a text give up letters at its end, with a mark that it was cut.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/text_cut.h"  // kCutMark, CutTextToLength, CutTextToFit
#include "platform/picture_box.h"

namespace velmora {

// A list's or page's font steps down by half points, two points at most, before its texts give
// up letters.
constexpr double kFontStep = 0.5;        // points
constexpr double kMostFontStepDown = 2;  // points below the font's own size

// The font, from its own size down by kFontStep while the width `needed` gives for it is more
// than room, no further than kMostFontStepDown below its own size (or than `lowest` points, where
// given): the first size whose texts fit, or the smallest allowed where none does.
FontSpec StepFontDownToFit(FontSpec font, int room,
                           const std::function<int(const FontSpec&)>& needed,
                           std::optional<double> lowest = std::nullopt);

// Gives `box` (none: nothing) back the font it had when the guard was made, as the guard ends: a
// page whose font stepped down to fit draws in the smaller font and leaves the box's own font to
// the pages drawn after it, and to itself when drawn again. While guards live on a box, the
// oldest one's font is the page's own: however many fittings the page's drawing runs, its font
// steps no further than kMostFontStepDown below that one.
class KeepFont {
  public:
    explicit KeepFont(PictureBox* box);
    ~KeepFont();
    KeepFont(const KeepFont&) = delete;
    KeepFont& operator=(const KeepFont&) = delete;

    // The own font of the page drawn on `box`: the oldest living guard's on it, else its font.
    static FontSpec PageFont(const PictureBox& box);

  private:
    PictureBox* box_;
    FontSpec font_;
    KeepFont* older_;  // the guard made before this one, on any box
};

// The heading of screen item `item`, centred over column c of the active panel, where it is wider
// than the column ("Comic Book - The Velmora Story Department") runs on into the blank row under
// it, broken at the last blank that lets its first line fit; a line the column still cannot
// hold (a word wider than the column, or too long a rest) gives up its end with the cut mark,
// where a centred text would lose both its ends.
void RunHeadingIntoRowBelow(int item, int c);

// A text of a screen item, by which of its places it stands in.
enum class ItemPlace { Caption1, Caption2, Caption3, Caption4, Value };
struct ItemTextPlace {
    int item;
    ItemPlace place;
};
// The room in pixels the layout gives the text of `place` of item k, in the column that holds
// the item by ScreenLayout's rows: a heading's caption has its width, or its column's; a
// caption's end and a value's start stand at the row's split.
int ItemTextRoom(int k, ItemPlace place);

// Column c of a screen-item page holds items first..last.
struct PageColumn {
    int c, first, last;
};
// Where the splits of the rows that move them start: where the page's builder set them, or
// where the layout puts them (SplitOffset 0), so that a screen drawn again with other texts is
// fitted afresh.
enum class SplitStart { Builder, Layout };

// Fits `texts` (those shown, with letters) into their rooms on the active panel: the rows of
// `moving` first move their splits for their texts (FitLongTexts, from `from`), so a value wider
// than its place starts further left and a right-aligned caption ends further right, as far as
// the other text of the row leaves room; where a text still lacks room, the panel's font steps
// down (StepFontDownToFit) until every text fits; and a text even the smallest font cannot hold
// gives up its end, with the cut mark, after which the splits move only as far as the cut texts
// need. The panel keeps the font the texts fitted in: its caller gives the panel's own font back
// with KeepFont. `layOut`, where given, lays the page's places out afresh for each font tried,
// before the rows move their splits: a page whose spans give each other room by their texts'
// widths in the font (the revenue breakdown) fits them through it.
void FitItemTexts(const std::vector<ItemTextPlace>& texts,
                  const std::vector<PageColumn>& moving = {},
                  SplitStart from = SplitStart::Builder,
                  const std::function<void()>& layOut = {});
// DrawScreenItems with `texts` fitted by FitItemTexts; the panel takes its own font back after
// drawing.
void DrawScreenItemsFitting(const std::vector<ItemTextPlace>& texts,
                            const std::vector<PageColumn>& moving = {},
                            SplitStart from = SplitStart::Builder,
                            const std::function<void()>& layOut = {});
// The columns of ScreenLayout, each holding its rows' items in turn from item 1.
std::vector<PageColumn> LayoutColumns();
// The texts of the shown rows of `columns`: a heading's caption, and every caption and the value
// of the other rows.
std::vector<ItemTextPlace> RowTexts(const std::vector<PageColumn>& columns);
// The left-aligned values of the shown rows of `columns` (a heading has none).
std::vector<ItemTextPlace> LeftAlignedValues(const std::vector<PageColumn>& columns);
// DrawScreenItems with every text of the shown rows of `columns` fitted, the rows' splits
// moving from where the layout puts them.
void DrawScreenRowsFitting(const std::vector<PageColumn>& columns);

}  // namespace velmora
