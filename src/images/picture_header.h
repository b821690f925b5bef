// A picture file's size read from its header, before anything is decoded.
#pragma once

#include <string_view>

namespace velmora {

// Reads the width and height of a BMP or JPEG file (a game path) from its header. False when
// the file is missing, unreadable or neither a BMP nor a JPEG with a frame header.
bool ReadPictureFileSize(std::string_view gamePath, int& width, int& height);

}  // namespace velmora
