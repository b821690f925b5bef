// The widget that shows a picture box: follows its place, size and visibility, paints its screen.
#include "platform/picture_box_widget.h"

#include <QImage>
#include <QPainter>

namespace velmora {

PictureBoxWidget::PictureBoxWidget(PictureBox& box, QWidget* parent)
    : QWidget(parent), box_(box), boxAlive_(box.Lifetime()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    box_.SetChangeListener([this] { Follow(); });
    Follow();
}

PictureBoxWidget::~PictureBoxWidget() {
    // A window's own boxes may be gone already when Qt deletes its child widgets.
    if (!boxAlive_.expired()) box_.SetChangeListener({});
}

void PictureBoxWidget::Follow() {
    const QRect want(box_.Left(), box_.Top(), box_.Width(), box_.Height());
    if (geometry() != want) setGeometry(want);
    if (isHidden() == box_.Visible()) setVisible(box_.Visible());
    if (raisedAt_ != box_.ZOrderCount()) {
        raisedAt_ = box_.ZOrderCount();
        raise();
    }
    update();
}

void PictureBoxWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, ShownImage(box_));
}

}  // namespace velmora
