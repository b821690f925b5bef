// Small text helpers shared by the whole game.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The text without leading and trailing blanks (only blanks: zero bytes and line breaks stay).
std::string TrimBlanks(std::string_view text);
// A whole number with thousands separators ("#,##0"), a minus sign before a negative one.
std::string GroupThousands(long long n);
// The text with its letters in capitals, or in small letters: the ASCII letters and the
// accented letters of Windows-1252.
std::string UpperCaseText(std::string text);
std::string LowerCaseText(std::string text);

}  // namespace velmora
