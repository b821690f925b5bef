// Fitting a list's or page's texts into the room they have: the font steps down first, and
// only then does a text give up letters at its end, with a mark that it was cut.
#pragma once

#include <functional>
#include <string>
#include <string_view>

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

// The mark a text cut to fit ends with: the ellipsis of the game's text encoding.
inline constexpr std::string_view kCutMark = "\x85";

// The text as drawn in box's font within width pixels: whole where it fits, else its start with
// as many letters as fit before kCutMark (the mark alone where not even one letter does).
std::string CutTextToFit(const PictureBox& box, std::string_view text, int width);

}  // namespace velmora
