// The screen-size boxes and the reset label as Qt widgets over the main window.
#include "app/screen_size_widgets.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

#include <array>

#include "app/main_window_boxes.h"
#include "app/screen_size_boxes.h"
#include "platform/text_codec.h"

namespace velmora {

namespace {

// A box that hands every key to the game's key handling and shows the state's text.
class ForceTextEdit : public QLineEdit {
  public:
    ForceTextEdit(QWidget* parent, int index) : QLineEdit(parent), index_(index) {}

  protected:
    // The base class handler is not called, so QLineEdit never edits the text itself. A key
    // changes the state, and the timer brings the result back into the box.
    void keyPressEvent(QKeyEvent* e) override {
        try {
            // 0 means there is nothing to pass on. Shift or an arrow key has no text and stays 0,
            // so it does not bring up the illegal character message.
            int key = 0;
            if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
                key = 13;
            else if (e->key() == Qt::Key_Backspace)
                key = 8;
            else if (!e->text().isEmpty())
                key = e->text().at(0).unicode();
            // Exceptions are stopped in this handler because Qt does not support throwing through
            // its event loop.
            if (key != 0) ForceTextKeyPress(index_, key);
        } catch (...) {
        }
    }

  private:
    int index_;
};

class ResetLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void mousePressEvent(QMouseEvent*) override {
        try {
            ResetResolutionPressed();
        } catch (...) {
        }
    }
};

}  // namespace

void AttachScreenSizeWidgets(QWidget* window) {
    // The window is the parent of the boxes, the label and the timer, so it deletes them all and
    // the pointers held by the timer's function need no other owner.
    std::array<ForceTextEdit*, 2> boxes{new ForceTextEdit(window, 0), new ForceTextEdit(window, 1)};
    auto* label = new ResetLabel(window);
    label->setStyleSheet("color: rgb(255, 255, 255); background: transparent;");
    for (ForceTextEdit* b : boxes) b->hide();
    label->hide();
    auto* timer = new QTimer(window);
    QObject::connect(timer, &QTimer::timeout, window, [boxes, label] {
        for (int i = 0; i < 2; ++i) {
            ForceTextBox& s = forceText(i);
            ForceTextEdit* b = boxes[static_cast<std::size_t>(i)];
            b->setGeometry(s.Left, s.Top, s.Width, s.Height);
            const QString text = QString::fromStdString(s.Text);
            // Setting the text only when it differs keeps the cursor from being moved on every
            // tick.
            if (b->text() != text) b->setText(text);
            if (b->isVisible() != s.Visible) {
                b->setVisible(s.Visible);
                if (s.Visible) b->raise();
            }
            // HasFocus works as a single request: it waits while the box is hidden and is cleared
            // once served, otherwise each tick would pull the focus back.
            if (s.HasFocus && s.Visible) {
                b->setFocus();
                s.HasFocus = false;
            }
        }
        const QString caption = QString::fromStdString(Cp1252ToUtf8(aSpeechCaption[0]));
        if (label->text() != caption) {
            label->setText(caption);
            label->adjustSize();
        }
        label->move(10, 10);
        if (label->isVisible() != aSpeechVisible[0]) {
            label->setVisible(aSpeechVisible[0]);
            if (aSpeechVisible[0]) label->raise();
        }
    });
    // Ten ticks a second, so a typed digit shows up within about a tenth of a second.
    timer->start(100);
}

}  // namespace velmora
