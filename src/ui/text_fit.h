// Fitting a list's or page's texts into the room they have: the font steps down first, and
// only then does a text give up letters at its end, with a mark that it was cut.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture_box.h"

namespace velmora {

// A list's or page's font steps down by half points, two points at most, before its texts give
// up letters.
constexpr double kFontStep = 0.5;        // points
constexpr double kMostFontStepDown = 2;  // points below the font's own size

// The font, from its own size down by kFontStep while the width `needed` gives for it is more
// than room, no further than kMostFontStepDown below its own size: the first size whose texts
// fit, or the smallest allowed where none does.
FontSpec StepFontDownToFit(FontSpec font, int room,
                           const std::function<int(const FontSpec&)>& needed);

// Gives `box` (none: nothing) back the font it had when the guard was made, as the guard ends: a
// page whose font stepped down to fit draws in the smaller font and leaves the box's own font to
// the pages drawn after it, and to itself when drawn again.
class KeepFont {
  public:
    explicit KeepFont(PictureBox* box) : box_(box), font_(box ? box->Font() : FontSpec{}) {}
    ~KeepFont() {
        if (box_) box_->SetFont(font_);
    }
    KeepFont(const KeepFont&) = delete;
    KeepFont& operator=(const KeepFont&) = delete;

  private:
    PictureBox* box_;
    FontSpec font_;
};

// The mark a text cut to fit ends with: the ellipsis of the game's text encoding.
inline constexpr std::string_view kCutMark = "\x85";

// The text as drawn in box's font within width pixels: whole where it fits, else its start with
// as many letters as fit before kCutMark (the mark alone where not even one letter does).
std::string CutTextToFit(const PictureBox& box, std::string_view text, int width);

// The heading of screen item `item`, centred over column c of the active panel, where it is wider
// than the column ("Comic Book - The Velmora Story Department") runs on into the blank row under
// it, broken at the last blank that lets its first line fit; a line the column still cannot
// hold (a word wider than the column, or too long a rest) gives up its end with the cut mark,
// where a centred text would lose both its ends.
void RunHeadingIntoRowBelow(int item, int c);

// Column c of a screen-item page holds items first..last.
struct PageColumn {
    int c, first, last;
};
// Fits the values of the page's columns on the active panel into their places: FitLongTexts
// starts a value wider than its place further left, as far as its caption leaves room; where a
// value is still too wide, the page's font steps down until every value fits (the caller keeps
// the panel's own font with KeepFont), and a value even the smallest font cannot hold gives up
// its end, with the cut mark.
void FitPageValues(const std::vector<PageColumn>& columns);

}  // namespace velmora
