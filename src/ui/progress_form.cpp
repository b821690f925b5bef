// The progress window: its state, loading and unloading, and the Qt strip that shows it.
#include "ui/progress_form.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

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

// The height a window's title bar is taken to have while the window system has not yet framed
// it: the guess the toolkit makes itself when it centres a dialog.
constexpr int kGuessedTitleBar = 40;

// The strip on screen: the picture, the label, the track and the bar, as ProgForm says.
//
// The strip stays on top of the program's other windows, so a question asked while it is up (the
// database questions at the first start) would have its title bar and buttons under it: a dialog
// shown while the strip is up is moved to stand below the strip, or above it where it does not
// fit below; one too tall for either hides the strip until it closes.
class ProgressStrip : public QWidget {
  public:
    ProgressStrip()
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        qApp->installEventFilter(this);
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
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShowToParent && type != QEvent::HideToParent) return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow()) return false;
        // The dialog has its place once it is shown (a dialog centres itself as it shows).
        if (type == QEvent::ShowToParent && isVisible()) StandClear(*dialog);
        if (type == QEvent::HideToParent && dialog == hiddenFor_) {
            hiddenFor_ = nullptr;
            if (ProgForm.Visible) show();
        }
        return false;
    }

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
    // Moves `dialog`, title bar and frame included, off the strip: below it where it fits on
    // the screen, else above it; where neither fits, the strip hides while the dialog is up.
    void StandClear(QDialog& dialog) {
        const QRect strip = geometry();
        // The frame the window system gives the dialog, or the one it gives the program's other
        // windows, while the dialog has none yet.
        int top = dialog.geometry().top() - dialog.frameGeometry().top();
        int side = dialog.geometry().left() - dialog.frameGeometry().left();
        for (const QWidget* w : QApplication::topLevelWidgets()) {
            if (top > 0) break;
            if (w == this || !w->isVisible()) continue;
            top = w->geometry().top() - w->frameGeometry().top();
            side = w->geometry().left() - w->frameGeometry().left();
        }
        if (top <= 0) top = kGuessedTitleBar;
        side = std::max(side, 0);
        const QRect body = dialog.geometry();
        const QRect framed = body.adjusted(-side, -top, side, side);
        if (!framed.intersects(strip)) return;
        const QScreen* screen = dialog.screen() ? dialog.screen() : QApplication::primaryScreen();
        const QRect room = screen ? screen->availableGeometry() : QRect();
        // The tops of the dialog's inside that put its frame just below and just above the strip.
        const int below = strip.bottom() + 1 + top;
        const int above = strip.top() - side - body.height();
        if (!room.isValid() || below + body.height() + side <= room.bottom() + 1) {
            dialog.setGeometry(QRect(QPoint(body.left(), below), body.size()));
        } else if (above - top >= room.top()) {
            dialog.setGeometry(QRect(QPoint(body.left(), above), body.size()));
        } else {
            hiddenFor_ = &dialog;
            hide();
        }
    }

    std::string picturePath_;
    QImage picture_;
    // The dialog the strip hides for, while it is up.
    QPointer<QDialog> hiddenFor_;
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
