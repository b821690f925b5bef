// Windows-1252 <-> UTF-8, used only where texts meet the window system or file names.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Windows-1252 bytes to UTF-8.
std::string Cp1252ToUtf8(std::string_view text);
// UTF-8 to Windows-1252 bytes; a character Windows-1252 lacks becomes "?".
std::string Utf8ToCp1252(std::string_view text);
// The entry check of every typed text: names the first character of the UTF-8 text that can't
// be stored as game text (one Windows-1252 lacks, or a control character; line breaks are
// allowed only with `lineBreaks`), in UTF-8, as "“x” (U+0000)", as "U+0000" alone for one
// that shows nothing by itself, or as "the control character U+0000" (plain ASCII); "" when
// every character can be stored.
std::string RefusedEntryCharacter(std::string_view utf8, bool lineBreaks);
// True when every character of the UTF-8 text exists in Windows-1252.
bool FitsCp1252(std::string_view utf8);

}  // namespace velmora
