// Background pictures: a picture file stretched to the screen width and made the target's own
// picture, so that clearing the target brings the background back.
#pragma once

#include <string>

#include "platform/picture_box.h"

namespace velmora {

// Onto mb(n), down to the bottom of the screen.
void StretchPictureToPanel(const std::string& path, int n);
// Onto GameBack, at the picture's own height.
void StretchPictureToGameBack(const std::string& path);
// The same onto a given game background box (the start-up lays out the window's own).
void StretchPictureToGameBack(PictureBox& gameBack, const std::string& path);
// The top-left 1,024 x 500 of mb(0)'s present image, enlarged over the whole panel.
void StretchPictureToSourcePanel();
// Onto the history viewer, screen high.
void StretchPictureToHistory(const std::string& path);
// Onto the main window, screen high.
void StretchPictureToForm(const std::string& path);
// Onto BuzzBack, as high as mb(0).
void StretchPictureToBuzzBack(const std::string& path);
// Onto BuzzBack, screen high.
void StretchPictureToBuzzBack2(const std::string& path);

// A part of a picture, in the picture's own pixels.
struct PictureCut {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PictureCut&) const = default;
};
// The part of a skin picture that a window of its own (the saved-game window, the choosers,
// the progress strip) shows, scaled to cover the window: the picture without a tenth at each
// edge, where a skin keeps its frame and corner ornaments, cut to the window's shape around
// the middle, so the window's texts never stand on the frame and nothing is distorted.
PictureCut SkinPictureCut(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight);

}  // namespace velmora
