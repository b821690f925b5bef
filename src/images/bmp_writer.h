// Windows bitmap files of 24 bits per pixel, made from a part of a picture.
#pragma once

#include <string>

#include "platform/picture_box.h"

namespace velmora {

// The bytes of a 24-bit bitmap file of the `width` x `height` part of `picture` from
// (left, top); pixels beyond the picture are black.
std::string EncodeBmp24(const Picture& picture, int left, int top, int width, int height);

}  // namespace velmora
