// The about screen (screen 25): three columns of centred credit, contact and version lines over
// the current player's dimmed office picture, with the buzz picture over the first column.
#pragma once

#include <string>

namespace velmora {

// The maker's own lines, read from "\MstFiles\about.txt" (key, a tab, the text; "#" starts a
// comment). A key missing from the file, or a missing file, gives an empty line.
inline constexpr const char* kAboutFile = "\\MstFiles\\about.txt";
std::string AboutLine(const std::string& key);

// Builds the layout and background and fills the screen.
void OpenAboutScreen();
// Fills the rows, draws the screen and lays the picture on it.
void FillAboutScreenItems();

}  // namespace velmora
