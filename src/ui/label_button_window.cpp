// The label-button widget (Qt).
#include "ui/label_button_window.h"

#include <QMouseEvent>

#include <utility>

#include "core/error_trace.h"
#include "gfx/picture_box_widget.h"
#include "platform/text_codec.h"

namespace velmora {

// Passes Qt mouse events on to plain callbacks: Show copies a label's state into the widget, and
// each press or release hands its global position to the stored handler. Global points stay
// comparable even if the press handler moves the label, which widget coordinates would not.
LabelButtonWidget::LabelButtonWidget(QWidget* parent, Handler down, Handler up)
    : QLabel(parent), down_(std::move(down)), up_(std::move(up)) {
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
}

void LabelButtonWidget::Show(const WindowLabel& label) {
    // The caption holds Windows-1252 bytes, so it is converted before Qt reads it as UTF-8.
    setText(QString::fromStdString(Cp1252ToUtf8(label.Caption)));
    StyleLabel(this, label);
    setGeometry(label.Left, label.Top, label.Width, label.Height);
    setVisible(label.Visible);
}

void LabelButtonWidget::mousePressEvent(QMouseEvent* e) {
    const QPoint at = e->globalPosition().toPoint();
    if (down_) down_(at.x(), at.y());
}

void LabelButtonWidget::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint at = e->globalPosition().toPoint();
    if (up_) up_(at.x(), at.y());
}

LabelButtonWidget* GuardedLabelButton(QWidget* parent, const char* title,
                                      LabelButtonWidget::Handler down,
                                      LabelButtonWidget::Handler up, std::function<void()> after) {
    // Wraps one handler. The lambda keeps the title pointer, not its text, so the string must
    // outlive the widget, as a literal does.
    auto guarded = [title, after](LabelButtonWidget::Handler run) {
        return [title, after, run](int x, int y) {
            RunGuardedEntry(title, [&] { run(x, y); });
            if (after) after();
        };
    };
    return new LabelButtonWidget(parent, guarded(std::move(down)), guarded(std::move(up)));
}

}  // namespace velmora
