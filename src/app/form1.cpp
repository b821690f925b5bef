// The main window: widgets over the picture boxes and labels, mouse and timers (Qt).
#include "app/form1.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <map>

#include "app/main_window_boxes.h"
#include "app/main_window_values.h"
#include "app/router_wiring.h"
#include "app/title_logo.h"
#include "app/window_chrome.h"
#include "app/window_labels.h"
#include "gfx/graphics_host.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/picture_box_widget.h"
#include "platform/text_codec.h"
#include "ui/popup_kinds.h"
#include "ui/popup_window_bridge.h"
#include "ui/screen_host.h"
#include "ui/screen_input.h"
#include "ui/screen_window_bridge.h"

namespace velmora {

namespace {

Form1* gMainForm = nullptr;

QString ToQt(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// A panel mb(n): its presses and releases go to the screen engine.
class PanelWidget : public PictureBoxWidget {
  public:
    PanelWidget(PictureBox& box, int index, QWidget* parent)
        : PictureBoxWidget(box, parent), index_(index) {
        setFocusPolicy(Qt::ClickFocus);
    }

  protected:
    void mousePressEvent(QMouseEvent* e) override { Pass(e, true); }
    void mouseReleaseEvent(QMouseEvent* e) override { Pass(e, false); }

  private:
    void Pass(QMouseEvent* e, bool down) {
        const int button = e->button() == Qt::RightButton ? 2 : 1;
        const QPointF at = e->position();
        // No failure may leave an event handler; the screen engine reports its own.
        try {
            if (down)
                PanelMouseDown(index_, button, at.x(), at.y());
            else
                PanelMouseUp(index_, button, at.x(), at.y());
        } catch (...) {
        }
    }
    int index_;
};

// A label that acts on release.
class ClickLabel : public QLabel {
  public:
    ClickLabel(QWidget* parent, std::function<void()> released)
        : QLabel(parent), released_(std::move(released)) {}
    WindowLabel shown;
    bool everShown = false;

  protected:
    void mouseReleaseEvent(QMouseEvent*) override {
        try {
            if (released_) released_();
        } catch (...) {
        }
    }

  private:
    std::function<void()> released_;
};

enum LabelKind { MenuKind, TabKind, SourceKind, WindowKind };

const WindowLabel& LabelOf(int kind, int index) {
    static WindowLabel none;
    switch (kind) {
        case MenuKind:
            return index < MenuBarTextCount() ? MenuBarText(index) : none;
        case TabKind:
            return index < SubMenuTextCount() ? SubMenuText(index) : none;
        case SourceKind: {
            const WindowLabel* labels[] = {&SrcTypeLabel, &SrcAmtLabel, &SrcGenreLabel,
                                           &SrcSortByLabel};
            return *labels[index];
        }
        default: {
            if (index == 0) return DateLabel;
            if (index == 1) return MoneyLabel;
            return ResetLabel(index - 2);
        }
    }
}

}  // namespace

Form1* MainForm() {
    return gMainForm;
}

Form1::Form1(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint) {
    gMainForm = this;
    setWindowTitle(ToQt(AppTitle));
    MainWindowBoxes& b = WindowBoxes();
    HandBoxesToGraphicsHost();

    // The window's own face, then GameBack over it holding the visible controls; mb(4) lies
    // behind the others and mb(0) in front of them.
    face_ = new PictureBoxWidget(b.Form1Face, this);
    gameBack_ = new PictureBoxWidget(b.GameBack, this);
    mb_[4] = new PanelWidget(b.mb[4], 4, gameBack_);
    mb_[5] = new PanelWidget(b.mb[5], 5, gameBack_);
    projList_ = new PictureBoxWidget(b.ProjList, gameBack_);
    subMenu_ = new PictureBoxWidget(b.SubMenu, gameBack_);
    menuBar_ = new PictureBoxWidget(b.MenuBar, gameBack_);
    studioBack_ = new PictureBoxWidget(b.StudioBack, gameBack_);
    for (int n : {0, 1, 2, 3})
        mb_[static_cast<std::size_t>(n)] =
            new PanelWidget(b.mb[static_cast<std::size_t>(n)], n, gameBack_);
    popBack_ = MakePopUpWidgets(b.PopBack, gameBack_);

    for (int n = 0; n < 26; ++n)
        menuLabels_[static_cast<std::size_t>(n)] = MakeLabel(menuBar_, MenuKind, n);
    for (int n = 0; n < 16; ++n)
        tabLabels_[static_cast<std::size_t>(n)] = MakeLabel(subMenu_, TabKind, n);
    for (int n = 0; n < 4; ++n)
        sourceLabels_[static_cast<std::size_t>(n)] = MakeLabel(subMenu_, SourceKind, n);
    for (int n = 0; n < 4; ++n)
        windowLabels_[static_cast<std::size_t>(n)] = MakeLabel(gameBack_, WindowKind, n);

    InstallScreenWindowBridge();
    InstallRouters();
    InstallPopUpKinds();
    anyTimer_ = new QTimer(this);
    connect(anyTimer_, &QTimer::timeout, [] { AnyTimerTick(); });
    AnyTimerChanged = [this] {
        anyTimer_->setInterval(AnyTimer.Interval);
        if (AnyTimer.Enabled && !anyTimer_->isActive()) anyTimer_->start();
        if (!AnyTimer.Enabled) anyTimer_->stop();
    };
    UnloadMainWindow = [this] { close(); };
    UiHost.FocusMainPanel = [this] { mb_[0]->setFocus(); };
    labelTimer_ = new QTimer(this);
    connect(labelTimer_, &QTimer::timeout, [this] { SyncLabels(); });
    labelTimer_->start(50);

    setFixedSize(ScrWidth, ScrHeight);
    SyncLabels();
}

Form1::~Form1() {
    UiHost.FocusMainPanel = [] {};
    AnyTimerChanged = nullptr;
    UnloadMainWindow = nullptr;
    if (gMainForm == this) gMainForm = nullptr;
}

void Form1::closeEvent(QCloseEvent* event) {
    // Closing the window ends the game: the sound device and every file are closed first.
    try {
        Media.Command("Stop");
        Media.Command("Close");
    } catch (...) {
    }
    CloseAllFiles();
    event->accept();
}

QLabel* Form1::MakeLabel(QWidget* parent, int kind, int index) {
    auto* label = new ClickLabel(parent, [this, kind, index] { LabelReleased(kind, index); });
    label->hide();
    return label;
}

void Form1::LabelReleased(int kind, int index) {
    if (kind == MenuKind && MenuBarLabelClicked) MenuBarLabelClicked(index);
    if (kind == TabKind && SubMenuLabelClicked) SubMenuLabelClicked(index);
    if (kind == WindowKind && index == 2) move(0, 0);  // to the upper left corner
    if (kind == WindowKind && index == 3) showMinimized();
}

void Form1::ShowLabel(QLabel* widget, const WindowLabel& label) {
    auto* w = static_cast<ClickLabel*>(widget);
    if (w->everShown && w->shown == label) return;
    w->shown = label;
    w->everShown = true;
    w->setGeometry(label.Left, label.Top, label.Width, label.Height);
    w->setText(ToQt(label.Caption));
    w->setToolTip(ToQt(label.ToolTip));
    QFont f(QString::fromStdString(MappedFontFamily(label.Font.name)));
    f.setPixelSize(FontPixelSize(label.Font.size));
    f.setBold(label.Font.bold);
    f.setItalic(label.Font.italic);
    f.setUnderline(label.Font.underline);
    f.setStrikeOut(label.Font.strikethru);
    w->setFont(f);
    QPalette pal = w->palette();
    const auto qc = [](Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); };
    pal.setColor(QPalette::WindowText, qc(label.ForeColor));
    pal.setColor(QPalette::Window, qc(label.BackColor));
    w->setPalette(pal);
    w->setAutoFillBackground(label.Opaque);
    w->setAlignment(label.Alignment == 2   ? Qt::AlignHCenter | Qt::AlignTop
                    : label.Alignment == 1 ? Qt::AlignRight | Qt::AlignTop
                                           : Qt::AlignLeft | Qt::AlignTop);
    w->setEnabled(label.Enabled);
    w->setVisible(label.Visible);
    w->raise();
}

void Form1::SyncLabels() {
    for (int n = 0; n < 26; ++n)
        ShowLabel(menuLabels_[static_cast<std::size_t>(n)], LabelOf(MenuKind, n));
    for (int n = 0; n < 16; ++n)
        ShowLabel(tabLabels_[static_cast<std::size_t>(n)], LabelOf(TabKind, n));
    for (int n = 0; n < 4; ++n)
        ShowLabel(sourceLabels_[static_cast<std::size_t>(n)], LabelOf(SourceKind, n));
    for (int n = 0; n < 4; ++n)
        ShowLabel(windowLabels_[static_cast<std::size_t>(n)], LabelOf(WindowKind, n));
    menuBar_->setEnabled(MainControlsEnabled.MenuBar);
    subMenu_->setEnabled(MainControlsEnabled.SubMenu);
    projList_->setEnabled(MainControlsEnabled.ProjList);
    if (size() != QSize(ScrWidth, ScrHeight)) setFixedSize(ScrWidth, ScrHeight);
}

QImage Form1::Render() {
    SyncLabels();
    return grab().toImage();
}

}  // namespace velmora
