// The "Minimum Bid" window on screen: a vertical scroll bar, the amount and the done button (Qt).
#pragma once

class QWidget;

namespace velmora {

// Installs the window as ShowMinimumBidWindow, owned by `owner`.
void InstallMinimumBidWindow(QWidget* owner);
// Puts back the stand-in that closes at once.
void RemoveMinimumBidWindow();

}  // namespace velmora
