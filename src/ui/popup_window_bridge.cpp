// The pop-up panel's widgets: presses and releases on the panel and its list area (Qt).
#include "ui/popup_window_bridge.h"

#include <QMouseEvent>

#include "core/error_trace.h"
#include "core/hooks.h"
#include "gfx/picture_box_widget.h"
#include "ui/popup_input.h"

namespace velmora {

namespace {

// PopBack or PopBox: a picture box widget whose presses and releases go to the pop-up input.
class PopUpWidget : public PictureBoxWidget {
  public:
    using Handler = void (*)(int, double, double);
    PopUpWidget(PictureBox& box, QWidget* parent, Handler down, Handler up)
        : PictureBoxWidget(box, parent), down_(down), up_(up) {}

  protected:
    void mousePressEvent(QMouseEvent* e) override { Pass(e, down_); }
    void mouseReleaseEvent(QMouseEvent* e) override { Pass(e, up_); }

  private:
    void Pass(QMouseEvent* e, Handler handler) {
        const int button = e->button() == Qt::RightButton ? 2 : 1;
        const QPointF at = e->position();
        // A failure is reported and ends the program; none leaves the event handler unseen.
        RunGuardedEntry("Pop-Up Mouse", [&] { handler(button, at.x(), at.y()); });
        e->accept();
    }
    Handler down_;
    Handler up_;
};

}  // namespace

PictureBox& PopBoxPicture() {
    static PictureBox box("PopBox", 10, 10);
    return box;
}

QWidget* MakePopUpWidgets(PictureBox& popBack, QWidget* parent) {
    auto* back = new PopUpWidget(popBack, parent, PopBackMouseDown, PopBackMouseUp);
    back->setObjectName("PopBack");
    new PopUpWidget(PopBoxPicture(), back, PopBoxMouseDown, PopBoxMouseUp);
    Hooks.PopBox = &PopBoxPicture();
    return back;
}

}  // namespace velmora
