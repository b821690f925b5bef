// A picture file's size read from its header, before anything is decoded.
#pragma once

#include <string_view>

namespace velmora {

// Reads the width and height of a BMP or JPEG file (a game path) from its header. False when
// the file is missing, unreadable or neither a BMP nor a JPEG with a frame header.
bool ReadPictureFileSize(std::string_view gamePath, int& width, int& height);
// True when a BMP or JPEG file (a game path) holds all of its picture: a BMP as long as its
// header's pixel rows need, a JPEG whose image data runs to its end marker. A file cut short
// would be decoded in part without a word (the rest grey or black).
bool PictureFileWhole(std::string_view gamePath);

}  // namespace velmora
