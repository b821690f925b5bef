// The studio fanfare chooser of the advanced options.
#pragma once

#include <string>

namespace velmora {

// The music window's info label for the fanfare folder (a game path): text 1770, a blank line,
// the folder as the system names it, one line per folder name (a line break before every
// separator but a leading one), a line break and the file patterns.
std::string FanfareLabelCaption(const std::string& folder);

// Puts the fanfare marker in ScratchCyC and shows the music window for a studio fanfare
// (UserChoice 2, TargetPlayer set by the caller). A file clicked there becomes TargetPlayer's
// FanfareFile at once, whichever way the window is then left. The caller stops the sound and
// clears the marker.
void ChooseFanfareMusic();

}  // namespace velmora
