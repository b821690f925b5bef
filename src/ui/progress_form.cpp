// The progress window: its state, loading and unloading, and the Qt strip that shows it.
#include "ui/progress_form.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "core/hooks.h"
#include "gfx/main_window_values.h"
#include "gfx/skin_background_window.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

namespace velmora {

namespace {

QColor FromRgb(int rgb) {
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// The strip on screen: the picture, the label, the track and the bar, as ProgForm says.
class ProgressStrip : public QWidget {
  public:
    ProgressStrip()
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus) {
        setAttribute(Qt::WA_ShowWithoutActivating);
    }
    void Sync() {
        setGeometry(ProgForm.Left, ProgForm.Top, ProgForm.Width, ProgForm.Height);
        setWindowFlag(Qt::WindowStaysOnTopHint, ProgForm.Topmost);
        if (ProgForm.Picture != picturePath_) {
            picturePath_ = ProgForm.Picture;
            picture_ = picturePath_.empty()
                           ? QImage()
                           : QImage(QString::fromStdString(ResolvePath(picturePath_).string()));
        }
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (!picture_.isNull())
            PaintSkinBackground(p, rect(), QPixmap::fromImage(picture_));
        else
            p.fillRect(rect(), QColor(124, 127, 19));
        QFont f("Verdana");
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.setPen(FromRgb(ProgForm.LabelColor));
        p.drawText(QRect(11, -1, ProgForm.LabelWidth, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(Cp1252ToUtf8(ProgForm.LabelCaption)));
        p.fillRect(QRect(11, 17, ProgForm.FrameWidth, 10), FromRgb(ProgForm.FrameColor));
        p.fillRect(QRect(11, 17, ProgForm.BarWidth, 6), FromRgb(ProgForm.BarColor));
    }

  private:
    std::string picturePath_;
    QImage picture_;
};

// The strip on screen, while there is one. It is a plain pointer so that nothing is left to
// destroy after the application object has gone at exit.
ProgressStrip* gStrip = nullptr;

bool HaveScreen() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

void LoadProgressWindow() {
    if (ProgForm.Loaded) return;
    int left = 0, top = 0, width = ScrWidth, height = ScrHeight;
    if (Hooks.MainWindowPlace) Hooks.MainWindowPlace(left, top, width, height);
    ProgForm.Width = ScrWidth;
    ProgForm.Height = 28;
    ProgForm.Left = left + 1;
    ProgForm.Top = top + 238;
    ProgForm.LabelWidth = ProgForm.Width;
    ProgForm.Loaded = true;
}

void UnloadProgressWindow() {
    ProgForm.Visible = false;
    ProgForm.Loaded = false;
    if (gStrip && QCoreApplication::instance()) delete gStrip;
    gStrip = nullptr;
}

void ShowProgressWindow() {
    LoadProgressWindow();
    if (!gStrip && HaveScreen()) gStrip = new ProgressStrip();
    if (gStrip) {
        gStrip->Sync();
        gStrip->show();
    }
}

void HideProgressWindow() {
    if (gStrip) gStrip->hide();
}

void RepaintProgressWindow() {
    if (!gStrip) return;
    gStrip->Sync();
    gStrip->repaint();
}

void ResetProgressFormState() {
    UnloadProgressWindow();
    ProgForm = ProgressForm();
}

}  // namespace velmora
