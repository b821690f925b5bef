// A label that works as a button on the saved-game and file windows (Qt); its name is its own,
// apart from the label buttons of ui/label_button_window.h. Pressed, it moves 3 pixels right and
// down; released, it moves back and acts when the release passes LabelReleaseActs.
#pragma once

#include <QLabel>
#include <QMouseEvent>

#include <functional>
#include <utility>

#include "setup/save_form.h"

namespace velmora {

class ToolLabelButton : public QLabel {
  public:
    ToolLabelButton(QWidget* parent, std::function<void()> act)
        : QLabel(parent), act_(std::move(act)) {}

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        press_ = e->globalPosition().toPoint();
        home_ = pos();
        move(home_ + QPoint(3, 3));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        move(home_);
        const QPoint at = e->globalPosition().toPoint();
        if (LabelReleaseActs(press_.x(), press_.y(), width(), at.x(), at.y())) act_();
    }

  private:
    std::function<void()> act_;
    QPoint press_, home_;
};

}  // namespace velmora
