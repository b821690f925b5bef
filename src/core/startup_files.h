// The start-up steps that open the game dictionary, take the dictionary marks from it, and
// set the default skin.
#pragma once

#include <string>

namespace velmora {

// The interface font names read from the main window's design fonts at start-up.
extern std::string MainFontName;  // "Verdana"
extern std::string AmtFontName;   // "Times New Roman"
// The light and dark lines of panel frames and bevel boxes.
extern int FrameLightColor;  // RGB(203, 207, 66)
extern int FrameDarkColor;   // RGB(136, 138, 38)

// Opens "\MstFiles\gamedict.dat" anew on the lowest free number and counts its texts.
void OpenGameDict();
// Takes the dictionary marks from game texts 315, 380, 386, 441, 442, 461, 462 and 1844.
void LoadDictMarks();
// Sets the skin fields of CurGame to the default skin.
void SetDefaultSkin();
// Returns the interface font names and the frame colours to their start values.
void ResetStartupFilesState();

// Makes an RGB colour value (red in the low byte).
constexpr int RgbValue(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

}  // namespace velmora
