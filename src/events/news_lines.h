// Pieces of text the news writers share: amount lines, number texts and the two genre lines.
#pragma once

#include <string>
#include <string_view>

#include "base/money.h"

namespace velmora {

// The text, a blank and the amount as money ("$###,###,###,##0").
std::string WithAmount(const std::string& text, Money amount);
// The genre line the project writers of types 50, 88 and 90 build for CurProject: the
// genre's text and, for a sub-genre other than 0 and 9, a blank and the sub-genre's text.
std::string ProjectGenreLine();
// The source kind of CurProject, a blank and the text.
std::string SourceKindLine(const std::string& text);
// The text in lower case: the letters A-Z and the Windows-1252 capitals.
std::string LowerCase(std::string_view text);

}  // namespace velmora
