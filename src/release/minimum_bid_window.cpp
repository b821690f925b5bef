// The "Minimum Bid" window (Qt).
#include "release/minimum_bid_window.h"

#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>

#include <memory>
#include <string>

#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "core/startup_files.h"
#include "gfx/picture_box_widget.h"
#include "gfx/skin_background_window.h"
#include "platform/paths.h"
#include "platform/text_codec.h"
#include "release/minimum_bid.h"

namespace velmora {

namespace {

// Builds the bid dialog, runs it modally and plugs it into the ShowMinimumBidWindow hook.
// ScratchCyA is the shared state: it sets the bar's start position, each scroll while the dialog
// is visible writes it back and refreshes the amount label, and the caller reads it after the
// dialog closes. Pressing and releasing the done label accepts the dialog.
constexpr int kWidth = 260;
constexpr int kHeight = 150;
constexpr int kPressShift = 3;

QString ToQt(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// The done label: a press moves it 3 pixels right and down, the release puts it back and
// closes the window when the pointer is still inside it.
class DoneLabel : public QLabel {
  public:
    DoneLabel(const QString& text, QDialog* dialog) : QLabel(text, dialog), dialog_(dialog) {}

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        // Ignoring a second press while one is held keeps home_ from being overwritten with the
        // shifted position.
        if (event->button() != Qt::LeftButton || pressed_) return;
        pressed_ = true;
        home_ = pos();
        move(home_ + QPoint(kPressShift, kPressShift));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || !pressed_) return;
        pressed_ = false;
        move(home_);
        // The pointer's place over the label back at its home.
        const QPoint at = event->position().toPoint() + QPoint(kPressShift, kPressShift);
        // The event position is relative to the shifted label, hence the added 3 pixels. A release
        // at x = 78 there is x = 81 at home, outside the 80-pixel width, so the dialog stays open.
        if (rect().contains(at)) dialog_->accept();
    }

  private:
    QDialog* dialog_;
    QPoint home_;
    bool pressed_ = false;
};

// The label in the main font, 10-point bold, and the skin's text colour.
void UseMainFontInTextColour(QLabel* label) {
    FontSpec font;
    font.name = TrimBlanks(MainFontName);
    font.size = 10;
    font.bold = true;
    label->setFont(MakeFont(font));
    const Colour c = CurGame.TextColor;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(RedOf(c), GreenOf(c), BlueOf(c)));
    label->setPalette(palette);
}

// The skin background picture of the data folder's PicBG folder, when it can be read.
void SetSkin(QDialog* dialog) {
    const std::string skin = CurGame.SkinBGFile.trimmed();
    // A rejected name, like an unreadable picture below, leaves the dialog with its default
    // background.
    if (!IsSafeName(skin)) return;
    const QPixmap picture(
        QString::fromStdString(ResolvePath(SafeJoin(DataPath + "\\PicBG", skin)).string()));
    if (picture.isNull()) return;
    QPalette palette = dialog->palette();
    palette.setBrush(QPalette::Window, SkinBackgroundPixmap(picture, QSize(kWidth, kHeight)));
    dialog->setPalette(palette);
    dialog->setAutoFillBackground(true);
}

void ShowMinimumBidModal(QWidget* owner) {
    // The result of exec is dropped, so ScratchCyA keeps the last scrolled amount however the
    // dialog is closed.
    std::unique_ptr<QDialog> dialog(MakeSpinForm(owner));
    dialog->exec();
}

}  // namespace

QDialog* MakeSpinForm(QWidget* owner) {
    auto* dialog = new QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                          Qt::MSWindowsFixedSizeDialogHint);
    dialog->setWindowTitle(ToQt(MinimumBidCaption()));
    dialog->setFixedSize(kWidth, kHeight);
    SetSkin(dialog);

    auto* bar = new QScrollBar(Qt::Vertical, dialog);
    bar->setObjectName("spinVS");
    bar->setGeometry(12, 12, 20, kHeight - 24);
    // A vertical bar has its minimum at the top, so negated millions make scrolling up raise the
    // amount. The range must precede setValue, which clamps to the current range and would turn a
    // negative start into 0.
    bar->setRange(-32000, 0);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    bar->setValue(MinimumBidScrollValue());

    auto* amount = new QLabel(ToQt(FormatMoney(ScratchCyA)), dialog);
    amount->setObjectName("Label1");
    amount->setGeometry(48, 24, kWidth - 60, 24);
    UseMainFontInTextColour(amount);

    auto* done = new DoneLabel(ToQt(GetDictText(1133)), dialog);
    done->setObjectName("DoneLabel");
    done->setGeometry(48, kHeight - 48, 80, 24);
    UseMainFontInTextColour(done);
    done->setVisible(true);

    QObject::connect(bar, &QScrollBar::valueChanged, dialog, [dialog, amount, done](int value) {
        // Changes made before the dialog is shown leave ScratchCyA alone. Once visible, a move to
        // -7 stores 7 million, dropping any fraction of a million it held.
        if (!dialog->isVisible()) return;
        RunGuardedEntry("Minimum Bid Scroll", [&] {
            MinimumBidScrolled(value);
            amount->setText(ToQt(FormatMoney(ScratchCyA)));
            done->setVisible(true);
        });
    });
    dialog->move(owner ? owner->geometry().center() - QPoint(kWidth / 2, kHeight / 2)
                       : dialog->pos());
    return dialog;
}

void InstallMinimumBidWindow(QWidget* owner) {
    // QPointer turns null when the owner is destroyed, so a later call opens the dialog without a
    // parent instead of using a dangling pointer.
    QPointer<QWidget> guarded(owner);
    ShowMinimumBidWindow = [guarded] { ShowMinimumBidModal(guarded.data()); };
}

void RemoveMinimumBidWindow() {
    ResetMinimumBidWindow();
}

}  // namespace velmora
