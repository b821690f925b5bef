// A Qt label that shows a WindowLabel and hands its presses and releases, in screen pixels,
// to the window's handlers (which apply the label-button rule of ui/label_buttons.h).
#pragma once

#include <QLabel>

#include <functional>

#include "gfx/window_labels.h"

namespace velmora {

class LabelButtonWidget : public QLabel {
  public:
    using Handler = std::function<void(int screenX, int screenY)>;
    LabelButtonWidget(QWidget* parent, Handler down, Handler up);
    // Shows `label`: caption, font, colour, alignment, place and visibility.
    void Show(const WindowLabel& label);

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    Handler down_, up_;
};

// A label button whose press and release run as guarded entries titled `title` (the error
// report names it), each followed by `after` (the window shows its state or closes).
LabelButtonWidget* GuardedLabelButton(QWidget* parent, const char* title,
                                      LabelButtonWidget::Handler down,
                                      LabelButtonWidget::Handler up, std::function<void()> after);

}  // namespace velmora
