// UTF-8 source text to the Windows-1252 bytes the game's record files hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora::datagen {

// Converts UTF-8 to Windows-1252; empty when the text is not valid UTF-8 or holds a
// character Windows-1252 lacks (the caller reports where).
std::optional<std::string> ToCp1252(std::string_view utf8);

// The first character of the UTF-8 text that Windows-1252 lacks, as "U+XXXX", for messages.
std::string FirstBadCharacter(std::string_view utf8);

}  // namespace velmora::datagen

namespace velmora::datagen {

// Windows-1252 bytes back to UTF-8 (for drawing names that the records hold).
std::string FromCp1252(std::string_view bytes);

}  // namespace velmora::datagen
