// The short column headings printed above the main window's talent list.
#pragma once

namespace velmora {

// Prints the headings of the talent list's mark columns on mb(0) just above TalList (every x
// from the list's left edge, every y from the panel's bottom less the list's height), in the
// small white font, then gives the current panel the player's style back.
void DrawTalentListHeaders();

}  // namespace velmora
