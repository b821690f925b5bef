// The image manager window, as the main menu opens it for browsing and the advanced options
// open it to pick one player picture.
#pragma once

#include <cstdint>

namespace velmora {

// 0: browse the office pictures; -1: pick one picture for a player.
extern std::int16_t ImagePickMode;

// Opens the image manager in the mode of ImagePickMode. Not built yet: it returns at once.
void OpenImageManager();

void ResetImageManagerState();

}  // namespace velmora
