// The history viewer gForm: the games and released movies played on this computer.
#pragma once

namespace velmora {

// Shows the history viewer modally. Not built yet: it returns at once.
void ShowHistoryViewer();

}  // namespace velmora
