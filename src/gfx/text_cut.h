// Cutting a text that is longer than its place: its end gives way to a mark that it was cut.
// The lowest layer that draws text holds it, so that the windows of every layer cut alike.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/picture_box.h"

namespace velmora {

// The mark a text cut to fit ends with: the ellipsis of the game's text encoding.
inline constexpr std::string_view kCutMark = "\x85";

// The text whole where it has at most `chars` characters, else its start ending with kCutMark
// in `chars` characters: a composed text ("1. " and an owner's name of 50 letters) kept in a
// field of `chars` characters, which would drop its end without a mark.
std::string CutTextToLength(std::string_view text, std::size_t chars);

// The text as drawn in box's font within width pixels: whole where it fits, else its start with
// as many letters as fit before kCutMark (the mark alone where not even one letter does).
std::string CutTextToFit(const PictureBox& box, std::string_view text, int width);

// The same, cut at its start: whole where it fits, else kCutMark followed by as many of its last
// letters as fit, so that a folder's path keeps its end, the folder's own name.
std::string CutTextStartToFit(const PictureBox& box, std::string_view text, int width);

// A text word-wrapped in box's font within `rect` by DrawText's `flags`: whole where its lines
// fit the rectangle's height (blank lines at its end, which show nothing, left out), else its start
// with as many letters as its lines hold before kCutMark, so that the last line that fits ends with
// the mark rather than the lines below it being lost unmarked.
std::string CutWrappedTextToFit(const PictureBox& box, std::string_view text, const TextRect& rect,
                                int flags);

}  // namespace velmora
