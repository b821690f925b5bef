// The "Minimum Bid" window: a scroll bar of whole millions that hands its amount back in
// ScratchCyA (the marketing screen's bid requests; the top-ten editor's amounts).
#pragma once

#include <functional>
#include <string>

namespace velmora {

// The window's caption: game text 1131 on the top-ten editor (screen 106), else text 1132.
std::string MinimumBidCaption();
// The scroll bar's start position for ScratchCyA: minus its whole millions (-32,000 to 0).
int MinimumBidScrollValue();
// The scroll bar moved to `value`: ScratchCyA becomes |value| millions.
void MinimumBidScrolled(int value);

// Shows the window modally over the main window and returns when it has closed, ScratchCyA
// holding the amount picked. The main window installs it; the start value closes at once and
// leaves ScratchCyA as it was.
extern std::function<void()> ShowMinimumBidWindow;

// Puts back the start value of ShowMinimumBidWindow.
void ResetMinimumBidWindow();

}  // namespace velmora
