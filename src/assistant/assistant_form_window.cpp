// The assistant window on screen (Qt).
#include "assistant/assistant_form_window.h"

#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <functional>

#include "assistant/assistant_form.h"
#include "assistant/assistant_window.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "gfx/picture_box_widget.h"
#include "gfx/row_list_widget.h"
#include "gfx/skin_background_window.h"
#include "gfx/window_close.h"
#include "platform/text_codec.h"
#include "platform/window_owner.h"
#include "ui/main_window_layout.h"
#include "ui/player_wait.h"

namespace velmora {

namespace {

QString ToQt(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// A label of the window: a press and a release at the pointer's screen position go to the
// assistant's label-button rule.
class AsstLabelWidget : public QLabel {
  public:
    AsstLabelWidget(QWidget* parent, AsstLabelKind kind, int index)
        : QLabel(parent), kind_(kind), index_(index) {}
    WindowLabel shown;
    bool everShown = false;
    std::function<void()> after;  // the window follows the state again

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        const QPoint at = e->globalPosition().toPoint();
        RunGuardedEntry("Assistant Label Down",
                        [&] { AsstLabelDown(kind_, index_, at.x(), at.y()); });
        if (after) after();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        const QPoint at = e->globalPosition().toPoint();
        RunGuardedEntry("Assistant Label Up", [&] { AsstLabelUp(kind_, index_, at.x(), at.y()); });
        if (after) after();
    }

  private:
    AsstLabelKind kind_;
    int index_;
};

void ShowLabel(AsstLabelWidget* w, const WindowLabel& label, bool wrap) {
    if (w->everShown && w->shown == label) return;
    w->shown = label;
    w->everShown = true;
    w->setWordWrap(wrap);
    w->setTextFormat(Qt::PlainText);
    // Line breaks are CR LF in the game's texts; the label wants one break per line.
    QString text = ToQt(label.Caption);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    w->setText(text);
    StyleLabel(w, label);
    // A wrapped text takes at least the height its lines need here.
    const int width = std::max(1, label.Width);
    const int height = wrap ? std::max(label.Height, w->heightForWidth(width)) : label.Height;
    w->setGeometry(label.Left, label.Top, width, std::max(1, height));
    w->setVisible(label.Visible);
    if (label.Visible) w->raise();
}

// The window's own face behind the exit labels: dark under a light text colour, light under a
// dark one, so the labels always read.
QColor BackFor(Colour text) {
    const int light = (RedOf(text) * 299 + GreenOf(text) * 587 + BlueOf(text) * 114) / 1000;
    return light > 128 ? QColor(28, 36, 28) : QColor(200, 208, 200);
}

// The back colour, or one that the text colour reads on when the two are too close (before a
// game the player's colours are not set yet).
QColor ReadableBack(Colour back, Colour text) {
    const auto light = [](Colour c) {
        return (RedOf(c) * 299 + GreenOf(c) * 587 + BlueOf(c) * 114) / 1000;
    };
    if (std::abs(light(back) - light(text)) >= 80) return QtColour(back);
    return BackFor(text);
}

// What a picture box shows, as an image for one paint.
QImage ShownImage(const PictureBox& box) {
    const ShownPixels shown = ShownScreen(box);
    return QImage(shown.bits, shown.width, shown.height, shown.bytesPerLine, QImage::Format_RGB32);
}

// A panel of the window that shows a picture box's picture: as it lies (the text panel), or
// as the middle of a skin picture scaled over the panel (the picture-choice panel); its own
// colour while the box holds no picture.
class PicturePanel : public QWidget {
  public:
    PicturePanel(QWidget* parent, const PictureBox& box, bool skinCut)
        : QWidget(parent), box_(box), skinCut_(skinCut) {}
    QColor fill;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (box_.GetPicture().Empty()) {
            p.fillRect(rect(), fill);
        } else if (skinCut_) {
            PaintSkinBackground(p, rect(), QPixmap::fromImage(ShownImage(box_)));
        } else {
            p.drawImage(0, 0, ShownImage(box_));
        }
    }

  private:
    const PictureBox& box_;
    bool skinCut_;
};

class AssistantFormWindow : public QWidget {
  public:
    explicit AssistantFormWindow(QWidget* owner)
        : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), owner_(owner) {
        setObjectName(QStringLiteral("AsstForm"));
        setFocusPolicy(Qt::StrongFocus);
        setAutoFillBackground(true);
        frame_ = new PicturePanel(this, AsstFrmBox(), false);
        text_ = new AsstLabelWidget(frame_, AsstLabelKind::Action, -1);
        for (int n = 0; n < 2; ++n) {
            action_[n] = new AsstLabelWidget(frame_, AsstLabelKind::Action, n);
            action_[n]->setCursor(Qt::PointingHandCursor);
        }
        scroll_ = new QScrollBar(Qt::Vertical, this);
        QObject::connect(scroll_, &QScrollBar::valueChanged, [this](int value) {
            if (syncing_) return;
            RunGuardedEntry("Assistant Scroll", [value] { AsstScrolled(value); });
            Sync();
        });
        asstPic_ = new PictureBoxWidget(AsstPicBox(), this);
        lovePic_ = new PictureBoxWidget(LovePicBox(), this);
        for (int n = 0; n < 3; ++n) {
            exit_[n] = new AsstLabelWidget(this, AsstLabelKind::Exit, n);
            exit_[n]->setCursor(Qt::PointingHandCursor);
        }
        picker_ = new PicturePanel(this, Picture1Box(), true);
        hire_ = new AsstLabelWidget(picker_, AsstLabelKind::Picker, -1);
        files_ = new RowListWidget(picker_);
        files_->OnChoose([this](int row) {
            RunGuardedEntry("Assistant File Click", [row] { AsstFileClicked(row); });
            Sync();
        });
        for (int n = 0; n < 2; ++n) {
            pick_[n] = new AsstLabelWidget(picker_, AsstLabelKind::Picker, n);
            pick_[n]->setCursor(Qt::PointingHandCursor);
        }
        for (AsstLabelWidget* l : {exit_[0], exit_[1], exit_[2], action_[0], action_[1],
                                   pick_[0], pick_[1]})
            l->after = [this] { Sync(); };
        // The background pictures are painted again whenever their boxes change.
        AsstFaceBox().SetChangeListener([this] { update(); });
        AsstFrmBox().SetChangeListener([this] { frame_->update(); });
        Picture1Box().SetChangeListener([this] { picker_->update(); });
        // A close by the window system (Alt+F4, the window manager's close) is Escape: the
        // window goes as its state lets it, a question waiting for its answer stays.
        RouteCloseToOwnStep(this, "Assistant Close", [this] {
            AsstFormKeyUp(27);
            Sync();
        });
        // A click on the main window under the question (End Turn, an icon) names its answers,
        // as Escape does; under a page that waits for its Close alone it says nothing.
        SayHowToGoOnWhenBlocking(this, [] { return HowToAnswer(); });
        timer_ = new QTimer(this);
        QObject::connect(timer_, &QTimer::timeout, [this] { Sync(); });
        timer_->start(50);
        Sync();
    }
    ~AssistantFormWindow() override {
        for (PictureBox* box : {&AsstFaceBox(), &AsstFrmBox(), &Picture1Box()})
            box->SetChangeListener({});
    }

    // Shows what AsstForm holds now.
    void Sync() {
        syncing_ = true;
        const AssistantWindowState& w = AsstForm;
        setWindowTitle(ToQt(w.Caption));
        QPalette pal = palette();
        pal.setColor(QPalette::Window, BackFor(CurGame.TextColor));
        setPalette(pal);
        if (size() != QSize(w.Form.width, w.Form.height)) setFixedSize(w.Form.width, w.Form.height);
        frame_->setGeometry(w.AsstFrm.left, w.AsstFrm.top, w.AsstFrm.width, w.AsstFrm.height);
        SetFill(frame_, QtColour(w.AsstFrmBackColor));
        frame_->setVisible(w.AsstFrmVisible);
        ShowLabel(text_, w.AsstLabel, true);
        for (int n = 0; n < 2; ++n) ShowLabel(action_[n], w.AsstAction[n], false);
        scroll_->setGeometry(w.AsstVS.left, w.AsstVS.top, w.AsstVS.width, w.AsstVS.height);
        scroll_->setRange(0, std::max(0, w.Scroll.Max));
        scroll_->setSingleStep(std::max(1, w.Scroll.SmallChange));
        scroll_->setPageStep(std::max(1, w.Scroll.LargeChange));
        if (scroll_->value() != w.Scroll.Value) scroll_->setValue(w.Scroll.Value);
        scroll_->setVisible(w.Scroll.Visible);
        for (int n = 0; n < 3; ++n) ShowLabel(exit_[n], w.AsstExit[n], false);
        picker_->setGeometry(w.Picture1.left, w.Picture1.top, w.Picture1.width,
                             w.Picture1.height);
        SetFill(picker_, ReadableBack(w.File1.BackColor, w.Label1[1].ForeColor));
        ShowLabel(hire_, w.AsstHireLabel, true);
        const AssistantFileList& list = w.File1;
        files_->setGeometry(list.Place.left, list.Place.top, list.Place.width, list.Place.height);
        files_->setFont(MakeFont(list.Font));
        QPalette lp = files_->palette();
        lp.setColor(QPalette::Text, QtColour(list.ForeColor));
        lp.setColor(QPalette::Base, ReadableBack(list.BackColor, list.ForeColor));
        files_->setPalette(lp);
        if (shownFiles_ != list.Files) {
            shownFiles_ = list.Files;
            files_->clear();
            for (const std::string& f : list.Files) files_->addItem(ToQt(f));
        }
        if (files_->currentRow() != list.Selected) files_->setCurrentRow(list.Selected);
        for (int n = 0; n < 2; ++n) ShowLabel(pick_[n], w.Label1[n], false);
        // The picker panel lies over the exit labels while it is open.
        picker_->setVisible(w.Picture1Visible);
        if (w.Picture1Visible)
            picker_->raise();
        else
            for (AsstLabelWidget* e : exit_) e->raise();
        if (devMark_ != w.DevMark) {
            devMark_ = w.DevMark;
            update();
        }
        ShowOrHide();
        syncing_ = false;
    }

  protected:
    void paintEvent(QPaintEvent* e) override {
        QWidget::paintEvent(e);
        QPainter p(this);
        // The window's background picture lies at its top-left corner.
        if (!AsstFaceBox().GetPicture().Empty()) p.drawImage(0, 0, ShownImage(AsstFaceBox()));
        if (devMark_.empty()) return;
        p.setPen(QtColour(CurGame.TextColor));
        p.drawText(330, 10 + p.fontMetrics().ascent(), ToQt(devMark_));
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        int code = 0;
        if (e->key() == Qt::Key_Escape) code = 27;
        if (e->key() == Qt::Key_Space) code = 32;
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) code = 13;
        if (e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F12) code = 112 + (e->key() - Qt::Key_F1);
        if (code == 0 && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) code = e->key();
        if (code == 0) return;
        RunGuardedEntry("Assistant Key Up", [code] { AsstFormKeyUp(code); });
        Sync();
    }
    // A press near the top drags the window.
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton || e->position().y() >= 30) return;
        dragging_ = true;
        dragFrom_ = e->globalPosition().toPoint() - pos();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (dragging_) move(e->globalPosition().toPoint() - dragFrom_);
    }
    void mouseReleaseEvent(QMouseEvent*) override { dragging_ = false; }

  private:
    static void SetFill(PicturePanel* panel, const QColor& colour) {
        if (panel->fill == colour) return;
        panel->fill = colour;
        panel->update();
    }

    void ShowOrHide() {
        const AssistantWindowState& w = AsstForm;
        // The toolkit takes a window's modality only as the window is shown: a page left up
        // that its next use holds modally (a question over a help) is shown again, modal.
        if (w.Visible && isVisible() && isModal() != w.Modal) hide();
        if (w.Visible && !isVisible()) {
            setWindowModality(w.Modal ? Qt::ApplicationModal : Qt::NonModal);
            if (!placed_ && owner_) {
                // Centred on the main window, but clear of its top bar, menu bar and tab strip
                // where the screen panel below them has the room: centred at 1,024 x 768 the
                // wide window covered the file strip's Back To Game and Quit.
                const QRect o = owner_->geometry();
                int top = o.top() + (o.height() - height()) / 2;
                const int panelTop =
                    o.top() + ComputeMainWindowLayout(o.width(), o.height()).mb0.top;
                if (top < panelTop && panelTop + height() <= o.top() + o.height()) top = panelTop;
                move(o.left() + (o.width() - width()) / 2, top);
                placed_ = true;
            }
            show();
            raise();
            activateWindow();
            setFocus();
        } else if (!w.Visible && isVisible()) {
            hide();
        } else if (isVisible() && w.Picture1Visible) {
            // The picture list waits under a window that holds the input (the work schedules):
            // a choice there would hire a picture behind that window's back.
            WaitUnderTheInput(this);
        } else if (isVisible()) {
            // A note left up while another window holds the input (the image manager) goes
            // over that window, or it could not be closed.
            FollowTheInput(this);
        }
    }

    QPointer<QWidget> owner_;
    PicturePanel* frame_ = nullptr;
    AsstLabelWidget* text_ = nullptr;
    AsstLabelWidget* action_[2] = {};
    QScrollBar* scroll_ = nullptr;
    PictureBoxWidget* asstPic_ = nullptr;
    PictureBoxWidget* lovePic_ = nullptr;
    AsstLabelWidget* exit_[3] = {};
    PicturePanel* picker_ = nullptr;
    AsstLabelWidget* hire_ = nullptr;
    RowListWidget* files_ = nullptr;
    AsstLabelWidget* pick_[2] = {};
    QTimer* timer_ = nullptr;
    std::vector<std::string> shownFiles_;
    std::string devMark_;
    bool syncing_ = false;
    bool placed_ = false;
    bool dragging_ = false;
    QPoint dragFrom_;
};

QPointer<AssistantFormWindow> gWindow;

}  // namespace

void InstallAssistantFormWindow(QWidget* owner) {
    if (gWindow) delete gWindow.data();
    gWindow = new AssistantFormWindow(owner);
}

void RemoveAssistantFormWindow() {
    if (gWindow) delete gWindow.data();
}

void SyncAssistantFormWindow() {
    if (gWindow) gWindow->Sync();
}

QImage RenderAssistantForm() {
    if (!gWindow) return {};
    gWindow->Sync();
    return gWindow->grab().toImage();
}

}  // namespace velmora
