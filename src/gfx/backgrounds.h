// Background pictures: a picture file stretched to the screen width and made the target's own
// picture, so that clearing the target brings the background back.
#pragma once

#include <string>

namespace velmora {

// Onto mb(n), down to the bottom of the screen.
void StretchPictureToPanel(const std::string& path, int n);
// Onto GameBack, at the picture's own height.
void StretchPictureToGameBack(const std::string& path);
// The top-left 1,024 x 500 of mb(0)'s present image, enlarged over the whole panel.
void StretchPictureToSourcePanel();
// Onto the history viewer, at the picture's own height.
void StretchPictureToHistory(const std::string& path);
// Onto the main window, screen high.
void StretchPictureToForm(const std::string& path);
// Onto BuzzBack, as high as mb(0).
void StretchPictureToBuzzBack(const std::string& path);
// Onto BuzzBack, screen high.
void StretchPictureToBuzzBack2(const std::string& path);

}  // namespace velmora
