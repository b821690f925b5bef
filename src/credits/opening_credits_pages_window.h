// The opening-credits designer's pages on screen (Qt): separate borderless windows of
// 1024 x 375 placed under the designer window, each showing its rules' state.
#pragma once

#include <QWidget>

namespace velmora {

class CreditsDesignerPage : public QWidget {
  public:
    using QWidget::QWidget;
    // Shows the rules' state again.
    virtual void Refresh() = 0;
    // The page's frame off during a run, on again after it.
    virtual void SetFrameEnabled(bool enabled) = 0;
};

// Page 0, "Background Image", and page 1, "Background Element(s)", owned by `owner` (the
// designer window), with the owner's background colour. Each fills its lists on creation.
CreditsDesignerPage* MakeCreditImagePage(QWidget* owner);
CreditsDesignerPage* MakeCreditElementPage(QWidget* owner);

}  // namespace velmora
