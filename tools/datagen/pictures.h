// Every picture of the data folder image, drawn with QPainter.
#pragma once

#include <filesystem>

namespace velmora::datagen {

// Draws the pictures into the image folder; the studio names of the logos come from the
// player dictionary source in the data folder.
void DrawPictures(const std::filesystem::path& data, const std::filesystem::path& out);

}  // namespace velmora::datagen
