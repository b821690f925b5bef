// The image manager's preview: a clicked file loaded against its category's frame (or the
// office composed from its layers), the fit computations and the scroll bars.
#pragma once

#include <string>

namespace velmora {

// The largest picture the preview takes.
constexpr int kImgMaxWidth = 1600;
constexpr int kImgMaxHeight = 1400;

// The file-list click: with saveFlag 1 the clicked name (less its extension) goes into the
// save-name box; otherwise the picture is previewed and the commands that fit it are shown.
// previewPath receives the loaded file's path. A picture larger than 1600 x 1400 is refused
// with "Image file too large.", a file that is no readable picture with its own message;
// either way ImgFileName and previewPath keep what they held before.
void PreviewSelectedImage(int saveFlag, std::string& previewPath);
// File1's click on row `index` (the window's PicturePath receives the path).
void ImgFileClick(int index);

// The fit for a picture larger than the frame both ways: ImgResizeFraction is the largest
// share, in steps of 1 percent, whose removal leaves the picture at least the frame's size.
void ComputeReduceFit();
// The fit for a picture narrower or lower than the frame: ImgResizeFraction is the smallest
// factor, in single-precision steps of 0.01, that makes it cover the frame.
void ComputeEnlargeFit();
// Show and size the scroll bars for a picture wider or higher than the frame.
void SetupHorizontalScroll();
void SetupVerticalScroll();
// A scroll bar's change: while the size box shows, the picture moves to minus the value.
void ImgScrollChange(bool horizontal, int value);

// The nearest whole number of a single-precision value, a tie going to the even one.
int NearestWhole(float value);

}  // namespace velmora
