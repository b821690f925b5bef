// The image manager's picture tools: resizing (the fit and the "Reduce By" steps), the office
// dim level and its preview, the logo text laid over a logo, and saving what the frame shows.
#pragma once

#include <string>

namespace velmora {

// "Resize This File": hides itself, then enlarges or reduces by the fit found at load time.
void ResizeThisFile();
// Shrinks the working picture to (1 - ImgResizeFraction) of each side, smoothly.
void ReduceImage();
// Enlarges the working picture by the factor ImgResizeFraction, in the plain stretch.
void EnlargeImage();
// "Start Over" (0) reloads the listed picture; step i (1-10) reduces by 10 i percent of the
// present size, keeping the fit's fraction for "Resize This File".
void ApplyResizeStep(int i);
// Hides "Start Over" and the ten "Reduce By" steps.
void HideResizeSteps();

// The dim bar's change: while the dim panel shows in the office category the current player's
// DimLevel takes the level (minus the bar's value).
void ImgDimLevelChange(int value);
// "Dim Image", "Refresh Image" and "Use Default Value (170)": the picture reloaded from
// PicturePath (a file that has gone leaves the preview as it is), dimmed or not.
void DimImage();
void RefreshImage();
void UseDefaultDimLevel();

// The logo panel.
void ImgLogoTextChange(const std::string& text);
void ImgLogoSizeChange(int value);  // LogoVS, -255 to 0
void ImgFontCheckClick(int i, bool ticked);
void ImgPrintCheckClick(bool ticked);
void ImgLogoColour();  // "Text Colour": the player's colour chooser in mode 7
// The six nudges: up, down, left, right one pixel; centre across; centre up and down.
void NudgeLogoText(int i);
// Dragging the logo text: the pointer's place inside the label at the press, then the drop at
// a point of the working picture (its own pixels, so a scrolled picture needs nothing more).
void ImgLogoGrab(int x, int y);
void ImgLogoDropOnPicture(int x, int y);
// "Save To Disk": prints the logo text into the picture and opens the name box empty.
void StampLogoText();
void SaveLogoCommand();

// Save: opens the name box with the proposed name, the file list on "*.bmp".
void SaveCommand();
// A key typed into the name box: Esc 27, Backspace 8, Enter 13, or a character.
void ImgSaveKey(int key, char character);
// Writes the frame-sized window of the working picture at the scroll position, drawn text and
// dimming included, as a bitmap to `path` (through a temporary file); the preview is empty
// afterwards. False (reported, nothing changed) when it cannot be written.
bool SaveVisiblePicture(const std::string& path);

}  // namespace velmora
