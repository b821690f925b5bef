// A label that works as a button on the saved-game and file windows (Qt); its name is its own,
// apart from the label buttons of ui/label_button_window.h. Pressed, it moves 3 pixels right and
// down; released, it moves back and acts when the release passes LabelReleaseActs. The keys
// reach it as they reach a button: Tab and Shift+Tab take the focus to it (a dotted frame shows
// it), and Enter or Space acts.
#pragma once

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <functional>
#include <utility>

#include "setup/save_form.h"

namespace velmora {

class ToolLabelButton : public QLabel {
  public:
    ToolLabelButton(QWidget* parent, std::function<void()> act)
        : QLabel(parent), act_(std::move(act)) {
        setFocusPolicy(Qt::TabFocus);
    }

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        const int key = e->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) {
            QLabel::keyPressEvent(e);
            return;
        }
        e->accept();
        if (!e->isAutoRepeat()) act_();
    }
    void paintEvent(QPaintEvent* e) override {
        QLabel::paintEvent(e);
        if (!hasFocus()) return;
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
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
