// The "Minimum Bid" window on screen: a vertical scroll bar, the amount and the done label (Qt).
#pragma once

class QDialog;
class QWidget;

namespace velmora {

// Builds the window over `owner` without showing it: the caption by screen, the skin picture, the
// scroll bar spinVS at ScratchCyA's whole millions, the amount label Label1 and the done label
// DoneLabel. The caller shows it and deletes it.
QDialog* MakeSpinForm(QWidget* owner);
// Installs the window as ShowMinimumBidWindow, owned by `owner`.
void InstallMinimumBidWindow(QWidget* owner);
// Puts back the stand-in that closes at once.
void RemoveMinimumBidWindow();

}  // namespace velmora
