// Placeholder codes of help and agenda texts: "<", a four-character code and a closing
// character, replaced by the current value the code names.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Replaces every placeholder of text by its value, from the shared records (game, players,
// CurProject, OtherProject) and the registers the caller filled just before. A "<" takes the
// next five characters: the first four are the code, the fifth is dropped whatever it is.
// An unknown code, and a known one whose value is not available, leaves its four characters.
// Values are never scanned again. A "<" with fewer than five characters after it is copied
// with the rest of the text unchanged. n is the help record the text came from (code 0008
// prints it). Code 0057 reads help record 406 or 407, which CurHelp then holds.
// The assistant and the agenda call this for records whose Parse flag is -1.
void ExpandAsstCodes(int n, std::string& text);

// True for a code ExpandAsstCodes knows.
bool IsAsstCode(std::string_view code);

// Puts a line break (CR LF) before every backslash, so that a long path shows as several
// short lines: "\a\b" becomes CR LF "\a" CR LF "\b".
void BreakAtBackslashes(std::string& text);

}  // namespace velmora
