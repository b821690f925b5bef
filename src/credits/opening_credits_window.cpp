// The opening-credits designer window (Qt).
#include "credits/opening_credits_window.h"

#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QUrl>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "assistant/manual_form_window.h"
#include "core/error_trace.h"
#include "credits/credit_layout.h"
#include "credits/credit_text_page.h"
#include "credits/opening_credits.h"
#include "credits/opening_credits_designer.h"
#include "credits/opening_credits_pages_window.h"
#include "credits/opening_credits_playback.h"
#include "credits/opening_credits_renderer.h"
#include "gfx/picture_box_widget.h"
#include "gfx/row_list_widget.h"
#include "gfx/window_close.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "platform/text_codec.h"

namespace velmora {

namespace {

// The page window sits right under this one, so the pair needs kHeight + kPageHeight = 404 + 375 =
// 779 pixels. MakeOpeningCreditsWindow places the window by that sum, so a change to either height
// moves it.
constexpr int kWidth = 1024;
constexpr int kHeight = 404;
constexpr int kPreviewWidth = 571;
constexpr int kPreviewHeight = 315;
constexpr int kChartWidth = 175;
constexpr int kChartHeight = 185;
constexpr int kPageHeight = 375;
const QColor kWindowGrey(192, 192, 192);
// The index is the page number used throughout: tabs_, pages_, ShowPageWindow and the click
// handlers count the same 0 to 3, so a reordered caption needs its page factory moved too.
const char* const kTabs[4] = {"Background Image", "Background Element(s)", "Text Elements",
                              "Default/Saved Elements"};

// The preview the renderer draws into; it outlives every window that shows it.
PictureBox& Preview() {
    // A function-local static is built on the first call, and each later call returns the same
    // box. The widget in the window, the pages' host and the run's host therefore share one
    // picture.
    static PictureBox box("creditBG", kPreviewWidth, kPreviewHeight);
    return box;
}

// QString::fromStdString reads its input as UTF-8, so the text is converted first. An accented e
// is the single byte 0xE9 in cp1252 but the two bytes 0xC3 0xA9 in UTF-8; unconverted it would not
// decode.
QString ToQt(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// Text and background are each set under several palette roles because widgets paint with
// different ones: a label uses WindowText on Window, a list Text on Base. The auto-fill is needed
// because a plain child widget otherwise lets its parent's background show through.
void Colours(QWidget* w, const QColor& text, const QColor& back) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::Base, back);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The colour chart: a release over it picks the colour under the pointer.
class ColourChart : public QLabel {
  public:
    explicit ColourChart(QWidget* parent) : QLabel(parent) {
        chart_.load(
            QString::fromStdString(ResolvePath(DataPath + "\\MstPics\\ocColors.bmp").string()));
        // If the bitmap can't be loaded the image stays null, the label stays blank, and
        // mouseReleaseEvent ignores clicks.
        if (!chart_.isNull()) setPixmap(QPixmap::fromImage(chart_));
    }

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Qt sends the release to the widget where the press began, even when the pointer has been
        // dragged off it. The position can therefore be negative or beyond the label, and must be
        // checked before a pixel is read.
        const QPoint at = event->position().toPoint();
        // A release outside the chart's picture gives no colour.
        if (chart_.isNull() || !chart_.rect().contains(at)) return;
        const QRgb c = chart_.pixel(at);
        // The channels are taken out of Qt's QRgb one by one and repacked with RGB, as the two
        // don't share a byte order.
        RunGuardedEntry("Colour Chart",
                        [&] { PickDesignerColour(RGB(qRed(c), qGreen(c), qBlue(c))); });
    }

  private:
    QImage chart_;
};

// The designer's screen side. The design rules reach it through the global host tables that Wire
// fills with callbacks, and the buttons call the rules through guarded handlers. Since those
// tables are global and hold one window's callbacks, just one such dialog can be wired at a time.
// Closing has two paths, CloseWhenFree without a question and AskToClose with one; both wait for a
// playing run, and RunClicked completes them.
class CreditsDialog : public QDialog {
  public:
    explicit CreditsDialog(QWidget* owner);
    ~CreditsDialog() override {
        // The rules' hosts point into this window: they go with it.
        OpeningCreditsHost = OpeningCreditsWindowHost{};
        OpeningCreditsRun = OpeningCreditsRunHost{};
        OpeningCreditsPages = OpeningCreditsPageHost{};
        ShowFontGrabber = nullptr;
    }
    // Done while a run plays: the run is stopped first, and the window closes when it has ended
    // (it draws into this window's preview until then).
    void CloseWhenFree() {
        // The flag holds -1 while a run plays. In that case the wish to close is only noted and
        // the stop requested; RunClicked does the closing after RunOpeningCredits returns.
        if (CreditsRunActive == -1) {
            closeAfterRun_ = true;
            StopOpeningCredits();
        } else {
            accept();
        }
    }
    // Escape, or a close by the window system (its close, Alt+F4): the design is asked about
    // as Done asks, so nothing unsaved goes unasked. Yes writes it and closes the window; No
    // keeps the window open with the design as it is. While a run plays, the run is stopped
    // first and the question comes once it has ended.
    void AskToClose() {
        if (CreditsRunActive == -1) {
            askAfterRun_ = true;
            StopOpeningCredits();
            return;
        }
        FinishDesign();
    }
    // RunOpeningCredits returns here only when the run is over, and the requests noted meanwhile
    // are then carried out. A plain close wins over a question: if both flags are set, the window
    // is accepted without asking.
    void RunClicked() {
        RunGuardedEntry("Run Credits", [] { RunOpeningCredits(); });
        if (closeAfterRun_) {
            accept();
        } else if (askAfterRun_) {
            // Cleared before asking, because the answer may leave the window open; a flag left set
            // would bring the question up again after the next run.
            askAfterRun_ = false;
            RunGuardedEntry("Credits Designer Close", [this] { AskToClose(); });
        }
    }

  protected:
    // QDialog sends Escape here. The base version is deliberately not called, since it would hide
    // the dialog before the design has been asked about; the window ends through accept() instead.
    void reject() override {
        RunGuardedEntry("Credits Designer Close", [this] { AskToClose(); });
    }

  private:
    QPushButton* Button(const char* name, const char* text, int x, int y, int w, int h) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setGeometry(x, y, w, h);
        return b;
    }
    void Wire();
    // Page i (0-3) shown under the window, made on first use; the others hidden.
    void ShowPageWindow(int page);
    // Slots of pages not opened yet are null and are skipped. They miss nothing, as ShowPageWindow
    // refreshes a page each time it shows it.
    void RefreshPages() {
        for (CreditsDesignerPage* p : pages_)
            if (p) p->Refresh();
    }

    // Set by CloseWhenFree during a run and never cleared, since the window closes as soon as
    // RunClicked sees it.
    bool closeAfterRun_ = false;
    bool askAfterRun_ = false;
    // Indexed by page number; a slot stays null until ShowPageWindow first needs that page, and
    // the page is then kept for reuse.
    std::array<CreditsDesignerPage*, 4> pages_{};
    QPushButton* done_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* revert_ = nullptr;
    QPushButton* resetAll_ = nullptr;
    QPushButton* random_ = nullptr;
    QPushButton* run_ = nullptr;
    QPushButton* stop_ = nullptr;
    QPushButton* help_ = nullptr;
    ColourChart* chart_ = nullptr;
    QWidget* strip_ = nullptr;
    std::array<QRadioButton*, 4> tabs_{};
    QCheckBox* guides_ = nullptr;
    RowListWidget* list_ = nullptr;
    QWidget* helpBack_ = nullptr;
    QTextBrowser* help_browser_ = nullptr;
};

CreditsDialog::CreditsDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setWindowTitle("Opening Credits Display Attributes");
    setObjectName("fCredits");
    setFixedSize(kWidth, kHeight);
    Colours(this, Qt::black, kWindowGrey);

    done_ = Button("cmdDone", "Done", 5, 5, 82, 24);
    save_ = Button("cmdSave", "Save", 92, 5, 82, 24);
    auto* notice = new QLabel(this);
    notice->setObjectName("SaveWorkLabel");
    notice->setGeometry(5, 32, 169, 28);
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
    notice->setText("Save your work before you leave.");
    Colours(notice, Qt::white, QColor(192, 0, 0));
    revert_ = Button("Command3", "Go Back To Previous Save", 5, 63, 169, 24);
    resetAll_ = Button("cmdResetAll", "Reset ALL", 5, 90, 169, 24);
    random_ = Button("cmdRandomImage", "Randomize Images", 5, 116, 169, 24);
    chart_ = new ColourChart(this);
    chart_->setObjectName("ColorBlock");
    chart_->setGeometry(2, 144, kChartWidth, kChartHeight);
    run_ = Button("cmdRun", "Run", 5, 370, 54, 26);
    stop_ = Button("cmdStop", "Stop", 62, 370, 54, 26);
    help_ = Button("cmdHelp", "Help", 119, 370, 54, 26);

    auto* preview = new PictureBoxWidget(Preview(), this);
    preview->setObjectName("creditBG");
    // The box is static and may still hold the state of an earlier opening, so its place, back
    // colour and visibility are set anew for each window.
    Preview().Move(182, 5, kPreviewWidth, kPreviewHeight);
    Preview().SetBackColor(RGB(0, 0, 0));
    Preview().SetVisible(true);

    // The tabs and the guidelines box are children of this strip, so enabling or disabling the
    // strip alone switches them all.
    strip_ = new QWidget(this);
    strip_->setObjectName("picElements");
    strip_->setGeometry(182, 324, kPreviewWidth, 76);
    Colours(strip_, Qt::white, QColor(64, 64, 64));
    QFont bold = font();
    bold.setBold(true);
    for (int i = 0; i < 4; ++i) {
        auto* tab = new QRadioButton(kTabs[i], strip_);
        tab->setObjectName(QString("daType%1").arg(i));
        // Two columns by two rows: tab 3 gets x = 6 + 1 * 200 = 206 and y = 4 + 1 * 34 = 38. As
        // radio buttons with the same parent, the tabs exclude each other without a button group.
        tab->setGeometry(6 + (i % 2) * 200, 4 + (i / 2) * 34, 196, 30);
        tab->setStyleSheet(
            "QRadioButton { color: white; background-color: rgb(50, 50, 50); "
            "font-weight: bold; }");
        tabs_[static_cast<std::size_t>(i)] = tab;
    }
    guides_ = new QCheckBox("Guidelines", strip_);
    guides_->setObjectName("ckGuideLines");
    guides_->setGeometry(430, 24, 130, 28);
    guides_->setStyleSheet("QCheckBox { color: white; }");

    auto* heading = new QLabel("Opening Credit Types", this);
    heading->setObjectName("Label8");
    heading->setGeometry(760, 5, 259, 18);
    heading->setFont(bold);
    list_ = new RowListWidget(this);
    list_->setObjectName("cList");
    list_->setGeometry(760, 25, 259, 374);
    Colours(list_, Qt::white, QColor(64, 64, 64));
    // Credit types count from 1, and each row carries its number as user data. That leaves 0 free
    // for SelectedType to mean that no row is chosen.
    for (int t = 1; t <= kCreditTypes; ++t) {
        auto* row = new QListWidgetItem(ToQt(CreditTypeName(t)), list_);
        row->setData(Qt::UserRole, t);
    }

    // The help panel has the same rectangle as the type list and covers it while shown, so a
    // change to one geometry belongs in both.
    helpBack_ = new QWidget(this);
    helpBack_->setObjectName("ncHelpBack");
    helpBack_->setGeometry(760, 25, 259, 374);
    Colours(helpBack_, Qt::black, QColor(128, 128, 0));
    // Its links open only pages of the Manual folder, as the manual window's do.
    help_browser_ = new ManualBrowser(helpBack_);
    help_browser_->setObjectName("ncHelp");
    help_browser_->setGeometry(4, 4, 251, 336);
    help_browser_->setSource(QUrl::fromLocalFile(
        QString::fromStdString(ResolvePath(DataPath + "\\Manual\\ocHelp.htm").string())));
    auto* back = new QPushButton("Back", helpBack_);
    back->setObjectName("cmdHelpBack");
    back->setGeometry(4, 344, 80, 26);
    auto* forward = new QPushButton("Forward", helpBack_);
    forward->setObjectName("cmdHelpForward");
    forward->setGeometry(90, 344, 80, 26);
    connect(back, &QPushButton::clicked, help_browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, help_browser_, &QTextBrowser::forward);
    helpBack_->hide();
    // Wire comes after the widgets are made, because connect needs the real buttons and not the
    // null pointers the members start with.
    Wire();
    RouteCloseToOwnStep(this, "Credits Designer Close", [this] { AskToClose(); });
}

// `page` must be 0 to 3, as it indexes the array before any other check. The other pages are
// hidden before the wanted one appears, so at most one shows. If no page could be made, the method
// ends with all of them hidden.
void CreditsDialog::ShowPageWindow(int page) {
    auto& slot = pages_[static_cast<std::size_t>(page)];
    if (!slot) {
        if (page == 0) slot = MakeCreditImagePage(this);
        if (page == 1) slot = MakeCreditElementPage(this);
        if (page == 2) slot = MakeCreditTextPage(this);
        if (page == 3) slot = MakeCreditFilesPage(this);
    }
    for (int i = 0; i < 4; ++i) {
        CreditsDesignerPage* p = pages_[static_cast<std::size_t>(i)];
        if (!p || i == page) continue;
        p->hide();
    }
    if (!slot) return;
    // The window has no frame, so its geometry is its full outline and the page can touch its
    // lower edge: a window at top 100 puts the page at 100 + 404 = 504. The place is worked out at
    // each showing. Refreshing before show() keeps old values off the screen.
    slot->move(geometry().left(), geometry().top() + height());
    slot->Refresh();
    slot->show();
}

// Fills the three host tables first and then connects the buttons. The callbacks capture `this`,
// which is why the destructor must empty the tables.
void CreditsDialog::Wire() {
    OpeningCreditsPages.Preview = []() -> PictureBox& { return Preview(); };
    OpeningCreditsPages.WindowVisible = [this] { return isVisible(); };
    OpeningCreditsPages.SelectedType = [this] {
        const QListWidgetItem* row = list_->currentItem();
        return row ? row->data(Qt::UserRole).toInt() : 0;
    };
    OpeningCreditsPages.ShowColourChart = [this](bool on) { chart_->setVisible(on); };
    OpeningCreditsPages.EnableTabStrip = [this](bool on) { strip_->setEnabled(on); };
    // Setting a style sheet replaces the whole earlier one, so the background and bold weight are
    // repeated here; only the text colour differs, grey for the current page and white for the
    // rest.
    OpeningCreditsPages.ShowPage = [this](int page) {
        for (int i = 0; i < 4; ++i)
            tabs_[static_cast<std::size_t>(i)]->setStyleSheet(
                QString("QRadioButton { color: %1; background-color: rgb(50, 50, 50); "
                        "font-weight: bold; }")
                    .arg(i == page ? "rgb(128, 128, 128)" : "white"));
        ShowPageWindow(page);
    };
    OpeningCreditsPages.RefreshPages = [this] { RefreshPages(); };
    // The grabber shows modally over this window, and closes with it.
    ShowFontGrabber = [this] {
        // exec() returns once the grabber is closed, and the unique_ptr then deletes it, so each
        // opening builds a new one.
        std::unique_ptr<QDialog> grabber(MakeFontGrabberWindow(this));
        grabber->exec();
    };
    OpeningCreditsPages.Close = [this] { CloseWhenFree(); };

    OpeningCreditsHost.GuidelinesChecked = [this] { return guides_->isChecked(); };
    OpeningCreditsHost.PreviewWidth = [] { return kPreviewWidth; };
    OpeningCreditsHost.PreviewHeight = [] { return kPreviewHeight; };
    // Covers the list, chart and four buttons, but not Run, Stop or the tab strip, which the run's
    // host switches. repaint() draws at once instead of queuing, so the disabled look shows even
    // if the caller goes straight on with long work.
    OpeningCreditsHost.LockControls = [this] {
        for (QWidget* w : {static_cast<QWidget*>(list_), static_cast<QWidget*>(chart_),
                           static_cast<QWidget*>(help_), static_cast<QWidget*>(save_),
                           static_cast<QWidget*>(revert_), static_cast<QWidget*>(done_)})
            w->setEnabled(false);
        repaint();
    };
    // The list must be enabled before it is given the focus, since Qt gives no focus to a disabled
    // widget.
    OpeningCreditsHost.UnlockControls = [this] {
        for (QWidget* w : {static_cast<QWidget*>(chart_), static_cast<QWidget*>(help_),
                           static_cast<QWidget*>(save_), static_cast<QWidget*>(revert_),
                           static_cast<QWidget*>(done_), static_cast<QWidget*>(list_)})
            w->setEnabled(true);
        // A style command of the text page keeps the keyboard on the page.
        if (DesignerPageBusy != -1) list_->setFocus();
    };
    OpeningCreditsHost.DisableTypeList = [this] { list_->setEnabled(false); };

    OpeningCreditsRun.Preview = []() -> PictureBox& { return Preview(); };
    OpeningCreditsRun.SetRunEnabled = [this](bool on) { run_->setEnabled(on); };
    // Enabled first for the same reason: a disabled button can't take the focus. With the focus on
    // Stop, the space bar ends the run.
    OpeningCreditsRun.EnableAndFocusStop = [this] {
        stop_->setEnabled(true);
        stop_->setFocus();
    };
    // Only pages already made are switched. With the strip disabled as well, no tab click can
    // bring up another page meanwhile.
    OpeningCreditsRun.SetEditingEnabled = [this](bool on) {
        strip_->setEnabled(on);
        chart_->setEnabled(on);
        for (CreditsDesignerPage* p : pages_)
            if (p) p->SetFrameEnabled(on);
    };
    OpeningCreditsRun.SelectCreditType = [] { SelectCreditType(); };

    // Wraps an action so that it runs through RunGuardedEntry under the given title. Only the
    // title's pointer is copied, so it must be a string that outlives the connection, such as a
    // literal.
    auto guarded = [](const char* title, std::function<void()> act) {
        return [title, act] { RunGuardedEntry(title, act); };
    };
    list_->OnChoose([guarded](int) { guarded("Credit Type", [] { SelectCreditType(); })(); });
    for (int i = 0; i < 4; ++i)
        connect(tabs_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                guarded("Designer Page", [i] { ShowDesignerPage(i); }));
    connect(guides_, &QCheckBox::clicked, this,
            guarded("Guidelines", [] { RedrawDesignerPreview(); }));
    // Not wrapped like the others: RunClicked guards the run itself, and its closing step has to
    // come after that guarded call has returned.
    connect(run_, &QPushButton::clicked, this, [this] { RunClicked(); });
    connect(stop_, &QPushButton::clicked, this,
            guarded("Stop Credits", [] { StopOpeningCredits(); }));
    connect(save_, &QPushButton::clicked, this, guarded("Save Credits", [] { SaveDesign(); }));
    connect(done_, &QPushButton::clicked, this, guarded("Done", [] { FinishDesign(); }));
    connect(revert_, &QPushButton::clicked, this,
            guarded("Previous Save", [] { RevertToSavedDesign(); }));
    connect(resetAll_, &QPushButton::clicked, this,
            guarded("Reset ALL", [] { ResetAllCreditTypes(); }));
    connect(random_, &QPushButton::clicked, this,
            guarded("Randomize Images", [] { RandomizeImagesCommand(); }));
    connect(help_, &QPushButton::clicked, this, [this] {
        // The button's caption is the only record of whether help is open: "Help" means closed.
        // The comparison must match the caption given in the constructor, or the panel won't open.
        const bool show = help_->text() == "Help";
        helpBack_->setVisible(show);
        if (show) helpBack_->raise();
        help_->setText(show ? "Close" : "Help");
    });
}

}  // namespace

QDialog* MakeOpeningCreditsWindow(QWidget* owner) {
    auto* dialog = new CreditsDialog(owner);
    // The pair of the window and its page under it moves up as far as needed to stay on the
    // screen, but never past the screen's top: on a screen lower than the pair (768 pixels) the
    // window stays whole and the page's last pixels, the lower edges of its frames, run past
    // the bottom.
    const int left = owner ? owner->geometry().left() : 0;
    const int top = owner ? owner->geometry().top() : 0;
    // On a screen 1080 high the limit is 1080 - 779 = 301, so an owner at top 400 gives 301 and
    // one at 100 stays at 100. On 768 the limit is -11, which max turns into 0.
    dialog->move(left, std::max(0, std::min(top, MonitorSize().height - kHeight - kPageHeight)));
    return dialog;
}

void InstallOpeningCreditsWindow(QWidget* owner) {
    // The stored callback can outlive the owner. QPointer turns null when the owner is destroyed,
    // and the window is then built without one, at the screen's corner.
    QPointer<QWidget> guarded(owner);
    ShowOpeningCreditsDesigner = [guarded] {
        // Each call builds a new window and deletes it after exec(), so the hosts are wired only
        // while the designer is open.
        std::unique_ptr<QDialog> dialog(MakeOpeningCreditsWindow(guarded.data()));
        dialog->setEnabled(true);
        dialog->exec();
    };
}

}  // namespace velmora
