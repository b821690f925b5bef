// The main window: widgets over the picture boxes and labels, mouse and timers (Qt).
#include "app/form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include "app/hook_wiring.h"
#include "app/key_commands.h"
#include "app/router_wiring.h"
#include "app/source_list_widget.h"
#include "app/start_splash.h"
#include "app/style_dialogs_window.h"
#include "app/title_logo.h"
#include "app/viewer_keys.h"
#include "app/window_input.h"
#include "app/writer_chooser_widget.h"
#include "assistant/assistant_form_window.h"
#include "assistant/manual_form_window.h"
#include "casting/casting_hooks.h"
#include "core/error_trace.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "credits/end_credits_designer.h"
#include "credits/opening_credits_window.h"
#include "editors/companion_lines_window.h"
#include "editors/customise_screen.h"
#include "editors/database_chooser_window.h"
#include "editors/source_db_screen.h"
#include "events/flix_window.h"
#include "events/speech_box_window.h"
#include "finance/finance_hooks.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/music_chooser_opener.h"
#include "gfx/picture_box_widget.h"
#include "gfx/window_close.h"
#include "gfx/window_labels.h"
#include "images/background_designer_window.h"
#include "images/image_manager_window.h"
#include "images/picture_folder_window.h"
#include "images/talent_picture_picker_window.h"
#include "platform/audio.h"
#include "platform/blocked_press.h"
#include "platform/busy_input.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/key_gate.h"
#include "platform/mouse_pointer.h"
#include "platform/paths.h"
#include "platform/text_codec.h"
#include "projects/production_sheet.h"
#include "projects/project_page_hooks.h"
#include "projects/project_rule_hooks.h"
#include "projects/setting_picker_window.h"
#include "records/film_vault_screen.h"
#include "records/filmography.h"
#include "records/filmography_window.h"
#include "records/history_window.h"
#include "records/reports_screen.h"
#include "release/marketing_hooks.h"
#include "release/minimum_bid_window.h"
#include "release/release_calendar.h"
#include "release/release_display.h"
#include "schedules/work_schedules.h"
#include "schedules/work_schedules_window.h"
#include "setup/file_form_window.h"
#include "setup/main_menu.h"
#include "setup/save_form_window.h"
#include "setup/screen_size_entry.h"
#include "setup/welcome_screen.h"
#include "sources/genre_rules.h"
#include "sources/source_bg_editor_window.h"
#include "sources/source_list.h"
#include "ui/amount_field.h"
#include "ui/file_chooser.h"
#include "ui/menu_router.h"
#include "ui/popup_kinds.h"
#include "ui/popup_window_bridge.h"
#include "ui/project_list_input.h"
#include "ui/screen_input.h"
#include "ui/screen_window_bridge.h"
#include "ui/text_box_window.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

Form1* gMainForm = nullptr;

QString ToQt(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// A panel dragged by hand within the window: which, and where the pointer and the panel were
// at the press.
struct PanelDrag {
    int panel = -1;
    QPoint start;
    int left = 0;
    int top = 0;
} gDrag;

// The panel being dragged follows the pointer.
void FollowPanelDrag() {
    if (gDrag.panel < 0) return;
    PictureBox& b = WindowBoxes().mb[static_cast<std::size_t>(gDrag.panel)];
    const QPoint d = QCursor::pos() - gDrag.start;
    b.Move(gDrag.left + d.x(), gDrag.top + d.y(), b.Width(), b.Height());
}

// The release that ends a drag; false when no panel was being dragged.
bool EndPanelDrag() {
    if (gDrag.panel < 0) return false;
    const int panel = gDrag.panel;
    gDrag.panel = -1;
    RunGuardedEntry("Panel Drag", [panel] { PanelDragEnded(panel); });
    return true;
}

// A panel mb(n): its presses and releases go to the screen engine, unless it is being dragged.
class PanelWidget : public PictureBoxWidget {
  public:
    PanelWidget(PictureBox& box, int index, QWidget* parent)
        : PictureBoxWidget(box, parent), index_(index) {
        setFocusPolicy(Qt::ClickFocus);
    }

  protected:
    void mousePressEvent(QMouseEvent* e) override { Pass(e, true); }
    void mouseMoveEvent(QMouseEvent*) override { FollowPanelDrag(); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (EndPanelDrag()) return;
        Pass(e, false);
    }

  private:
    void Pass(QMouseEvent* e, bool down) {
        const int button = e->button() == Qt::RightButton ? 2 : 1;
        const QPointF at = e->position();
        // A failure is reported and ends the program; none leaves the event handler unseen.
        RunGuardedEntry(down ? "Panel Mouse Down" : "Panel Mouse Up", [&] {
            if (down)
                PanelMouseDown(index_, button, at.x(), at.y());
            else
                PanelMouseUp(index_, button, at.x(), at.y());
        });
        // The press opens the amount field and the release closes it: its label shows or goes
        // with the press, not at the window's next look at its labels.
        if (gMainForm) gMainForm->SyncAmountLabels();
    }
    int index_;
};

// A label changed comes in front of its window's furniture, which the panels raise themselves
// over as they are drawn; but a panel shown over its place stays over it: a page standing above
// the label (the Work page over the top bar's cash) is not painted over by a label changed under
// it (a withdrawal's fee posted from the page).
void RaiseUnderPagesAbove(QWidget* w) {
    QWidget* parent = w->parentWidget();
    QWidget* lowestPageAbove = nullptr;
    bool above = false;
    for (QObject* o : parent ? parent->children() : QObjectList{}) {
        if (o == w) {
            above = true;
            continue;
        }
        auto* page = dynamic_cast<PanelWidget*>(o);
        if (above && page && !page->isHidden() && page->geometry().intersects(w->geometry())) {
            lowestPageAbove = page;
            break;
        }
    }
    w->raise();
    if (lowestPageAbove) w->stackUnder(lowestPageAbove);
}

// The project list: a press only stops a timed wait; a release picks the row under it.
class ProjectListWidget : public PictureBoxWidget {
  public:
    using PictureBoxWidget::PictureBoxWidget;

  protected:
    void mousePressEvent(QMouseEvent*) override {
        RunGuardedEntry("Project List Mouse Down", [] { ProjListMouseDown(); });
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const QPointF at = e->position();
        RunGuardedEntry("Project List Mouse Up", [&] { ProjListMouseUp(at.x(), at.y()); });
    }
};

// A label that acts on release (and, for label buttons, on the press too).
class ClickLabel : public QLabel {
  public:
    ClickLabel(QWidget* parent, std::function<void()> released)
        : QLabel(parent), released_(std::move(released)) {}
    WindowLabel shown;
    bool everShown = false;
    std::function<void()> pressed;
    // The release acts wherever it falls (a label that follows the pointer itself); otherwise
    // a press slid off the label before its release is taken back, as on any button.
    bool releasedAnywhere = false;

  protected:
    void mousePressEvent(QMouseEvent*) override {
        if (pressed) RunGuardedEntry("Label Mouse Down", pressed);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!releasedAnywhere && !rect().contains(e->position().toPoint())) return;
        if (released_) RunGuardedEntry("Label Click", released_);
    }

  private:
    std::function<void()> released_;
};

// mbTitleBar: the left button drags panel mb(2) while it is held.
class PanelTitleBar : public ClickLabel {
  public:
    explicit PanelTitleBar(QWidget* parent) : ClickLabel(parent, nullptr) {}

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        const int button = e->button() == Qt::LeftButton ? 1 : 2;
        RunGuardedEntry("Title Bar Mouse Down", [button] { DragPanel2(button); });
    }
    void mouseMoveEvent(QMouseEvent*) override { FollowPanelDrag(); }
    void mouseReleaseEvent(QMouseEvent*) override { EndPanelDrag(); }
};

enum LabelKind { MenuKind, TabKind, SourceKind, WindowKind };

// A text box of the forced window size: its keys go through the size entry's checks.
class ForceLineEdit : public QLineEdit {
  public:
    ForceLineEdit(QWidget* parent, int index) : QLineEdit(parent), index_(index) {}

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        RunGuardedEntry("Screen Size Key Press", [&] {
            if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
                ForceTextKeyDown(index_, 13);
                return;  // the box takes no Enter
            }
            if (e->key() == Qt::Key_Backspace || e->text().isEmpty()) {
                QLineEdit::keyPressEvent(e);
                return;
            }
            const std::string typed = Utf8ToCp1252(e->text().toStdString());
            const int ascii = typed.empty() ? 0 : static_cast<unsigned char>(typed[0]);
            if (ForceTextKeyPress(index_, ascii)) QLineEdit::keyPressEvent(e);
        });
    }

  private:
    int index_;
};

// The Windows key code of a Qt key (0 for keys no command uses).
int WindowsKeyCode(int key) {
    if (key == Qt::Key_Escape) return KeyEscape;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return KeyReturn;
    if (key == Qt::Key_Space) return KeySpace;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return KeyF1 + (key - Qt::Key_F1);
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    return 0;
}

// The panels mb(n) that have an amount field and so an amount label AmtLabel(n).
constexpr int kAmountPanels[] = {0, 1, 4};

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
    projList_ = new ProjectListWidget(b.ProjList, gameBack_);
    projScroll_ = new QScrollBar(Qt::Vertical, projList_);
    projScroll_->setObjectName("plVS");
    projScroll_->hide();
    // A drag of the thumb is the bar's Scroll event, every other move (arrows, a press beside
    // the thumb) its Change; values the window sets itself while syncing are neither.
    QObject::connect(projScroll_, &QScrollBar::valueChanged, this, [this](int value) {
        if (syncingScroll_) return;
        plVS.Value = value;
        const bool scrolled = projScroll_->isSliderDown();
        RunGuardedEntry("Project List Scroll", [scrolled] { ProjListScrollChanged(scrolled); });
        SyncLabels();
    });
    subMenu_ = new PictureBoxWidget(b.SubMenu, gameBack_);
    menuBar_ = new PictureBoxWidget(b.MenuBar, gameBack_);
    studioBack_ = new PictureBoxWidget(b.StudioBack, gameBack_);
    // mb(1) and mb(2) lie inside mb(0): their places are in mb(0)'s pixels (the year-end
    // cheque and sheet panels on mb(1), the writer page covering the sheet on mb(2)).
    for (int n : {0, 1, 2, 3})
        mb_[static_cast<std::size_t>(n)] = new PanelWidget(b.mb[static_cast<std::size_t>(n)], n,
                                                           n == 1 || n == 2 ? mb_[0] : gameBack_);
    // BuzzBack previews a screen picture being chosen, over the panels, in the window's pixels.
    new PictureBoxWidget(BuzzBack, gameBack_);
    // PopBack lies inside mb(0): pop-ups are placed in the screen panel's pixels.
    popBack_ = MakePopUpWidgets(b.PopBack, mb_[0]);

    for (int n = 0; n < 26; ++n)
        menuLabels_[static_cast<std::size_t>(n)] = MakeLabel(menuBar_, MenuKind, n);
    for (int n = 0; n < 16; ++n)
        tabLabels_[static_cast<std::size_t>(n)] = MakeLabel(subMenu_, TabKind, n);
    for (int n = 0; n < 4; ++n)
        sourceLabels_[static_cast<std::size_t>(n)] = MakeLabel(subMenu_, SourceKind, n);
    for (int n = 0; n < 4; ++n)
        windowLabels_[static_cast<std::size_t>(n)] = MakeLabel(gameBack_, WindowKind, n);

    for (int n = 0; n < 2; ++n) {
        auto* box = new ForceLineEdit(gameBack_, n);
        box->hide();
        ConnectTextBox(box, {}, [this, n](const std::string& text) {
            RunGuardedEntry("Screen Size Change", [&] { ForceTextChanged(n, text); });
        });
        forceBoxes_[static_cast<std::size_t>(n)] = box;
    }
    auto* speech = new ClickLabel(mb_[0], nullptr);
    speech->pressed = [] { ASpeechMouseDown(); };  // run guarded by the label
    speech->hide();
    speechLabel_ = speech;
    speechControls_ = new SpeechControls(mb_[0]);
    srcList_ = new SourceListWidget(gameBack_);
    talList_ = new TalentListWidget(gameBack_);
    changeList_ = new ChangeListWidget(gameBack_);
    for (int v = 0; v < 2; ++v) {
        nameLists_[static_cast<std::size_t>(v)] = new ListBoxWidget(
            gameBack_, ChangeListViews[static_cast<std::size_t>(v)],
            [v] { return ChangeListViews[static_cast<std::size_t>(v)].Enabled; },
            [v](int row, long long) { ChangeListRowChosen(v, row); }, "Name List Click");
        // A chosen name opens the name box: the keys only move the highlight to it.
        nameLists_[static_cast<std::size_t>(v)]->ChooseOnEnterOrClick();
    }
    writerChooser_ = new WriterChooserWidget(mb_[2]);
    titleBar_ = new PanelTitleBar(mb_[2]);
    titleBar_->hide();
    // The amount labels lie on the three panels that have amount fields, over their items.
    for (int n : kAmountPanels) {
        auto* label = new ClickLabel(mb_[static_cast<std::size_t>(n)], [] { AmtLabelClick(); });
        label->hide();
        amtLabels_[static_cast<std::size_t>(n)] = label;
    }
    // Each step of a held amount shows as it is taken.
    AmtLabelChanged = [this] { SyncAmountLabels(); };

    InstallScreenWindowBridge();
    InstallRouters();
    InstallPopUpKinds();
    InstallFinanceHooks();
    InstallProjectRuleHooks();
    InstallReleaseCalendarHooks();
    InstallWelcomeScreenHooks();
    InstallMarketingHooks();
    InstallReleaseDisplayHooks();
    InstallEndCreditsHooks();
    InstallOpeningCreditsWindow(this);
    InstallMusicChooserOwner(this);
    InstallProjectPageHooks();
    InstallCastingHooks();
    InstallProductionSheetHooks();
    InstallSourceScreenHooks();
    // The owner steps the start state put in with the default hooks, which the pop-up kinds'
    // fresh start dropped: the film vault's sort and studio choosers, the reports' year
    // choosers and the source database editor's redraw of a changed record.
    FillVaultSlots(Hooks);
    FillReportsSlots(Hooks);
    InstallSourceDBEditorHooks();
    // The main menu's steps go on top of the owner steps installed above (the pop-up kinds
    // start those afresh).
    InstallMainMenuHandlers();
    InstallMinimumBidWindow(this);
    InstallAssistantFormWindow(this);
    InstallManualFormWindow(this);
    InstallSettingPickerWindow(this);
    InstallGenreRuleHooks();
    InstallWindowInput();
    anyTimer_ = new QTimer(this);
    connect(anyTimer_, &QTimer::timeout,
            [] { RunGuardedEntry("Any Timer", [] { AnyTimerTick(); }); });
    AnyTimerChanged = [this] {
        anyTimer_->setInterval(AnyTimer.Interval);
        if (AnyTimer.Enabled && !anyTimer_->isActive()) anyTimer_->start();
        if (!AnyTimer.Enabled) anyTimer_->stop();
    };
    Hooks.UnloadMainWindow = [this] {
        closingByProgram_ = true;
        close();
    };
    Hooks.FocusMainPanel = [this] { mb_[0]->setFocus(); };
    labelTimer_ = new QTimer(this);
    connect(labelTimer_, &QTimer::timeout,
            [this] { RunGuardedEntry("Label Timer", [this] { SyncLabels(); }); });
    // The hourglass while the game is busy, the arrow otherwise, shown as it is set.
    SetMousePointerShower([this](PointerShape shape) {
        setCursor(shape == PointerShape::Hourglass ? Qt::WaitCursor : Qt::ArrowCursor);
    });
    labelTimer_->start(50);

    setFixedSize(ScrWidth, ScrHeight);
    SyncLabels();
}

Form1::~Form1() {
    qApp->removeEventFilter(this);
    SetDroppedPressWatcher(nullptr);
    SetMousePointerShower(nullptr);
    ResetWindowInput();
    ResetStyleDialogs();
    Hooks.ShowFileForm = [] { WorkText.clear(); };
    RemovePictureFolderWindow();
    ShowFilmForm = nullptr;
    ShowWorkForm = nullptr;
    Hooks.ShowHistoryForm = nullptr;
    RemoveMinimumBidWindow();
    RemoveFlixWindow();
    ResetScreenSizeEntry();
    delete speechControls_;
    Hooks.FocusMainPanel = [] {};
    AnyTimerChanged = nullptr;
    AmtLabelChanged = nullptr;
    Hooks.UnloadMainWindow = nullptr;
    Hooks.MainWindowPlace = nullptr;
    Hooks.TextEntryMainWindowPlace = nullptr;
    Hooks.EnableMainWindow = nullptr;
    Hooks.ShowPathForm = nullptr;
    if (gMainForm == this) gMainForm = nullptr;
}

void Form1::closeEvent(QCloseEvent* event) {
    // Closing the window ends the game: the sound device and every file are closed first. A
    // close the player asked of the window (its close button, the window manager) drops a game
    // changed since it was saved only when the player says so.
    bool keep = false;
    if (!closingByProgram_)
        RunGuardedEntry("Close Window",
                        [&keep] { keep = !MayDropTheGame("Close Velmora without saving?"); });
    if (keep) {
        event->ignore();
        return;
    }
    // The program ends with the window: every other window goes with it unasked. Left up, the
    // toolkit would close each as the program quits, and its own close step (the background
    // designer's) would run on the files closed here.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible()) w->hide();
    try {
        Media.Command("Stop");
        Media.Command("Close");
    } catch (const std::exception& e) {
        // The window goes whatever the device says; the failure is noted on the console.
        std::fprintf(stderr, "Velmora: the sound device did not close: %s\n", e.what());
    }
    CloseAllFiles();
    event->accept();
    QCoreApplication::quit();
}

QLabel* Form1::MakeLabel(QWidget* parent, int kind, int index) {
    auto* label = new ClickLabel(parent, [this, kind, index] { LabelReleased(kind, index); });
    if (kind == SourceKind || kind == MenuKind)
        label->pressed = [this, kind, index] { LabelPressed(kind, index); };
    // The source labels take their release with its place and judge it themselves.
    label->releasedAnywhere = kind == SourceKind;
    label->hide();
    return label;
}

void Form1::LabelPressed(int kind, int index) {
    if (kind == MenuKind && MenuBarLabelPressed) MenuBarLabelPressed(index);
    if (kind != SourceKind) return;
    const QPoint at = QCursor::pos();
    SourceLabelDown(index, at.x(), at.y());
    SyncLabels();
}

void Form1::LabelReleased(int kind, int index) {
    if (kind == MenuKind && MenuBarLabelClicked) MenuBarLabelClicked(index);
    if (kind == TabKind && SubMenuLabelClicked) SubMenuLabelClicked(index);
    if (kind == SourceKind) {
        const QPoint at = QCursor::pos();
        SourceLabelUp(index, at.x(), at.y());
        SyncLabels();
    }
    if (kind == WindowKind && (index == 2 || index == 3)) ResetLabelClick(index - 2);
}

void Form1::InstallWindowInput() {
    InstallStyleDialogs(this);
    InstallFileFormWindow(this);
    InstallPictureFolderWindow(this);
    InstallTalentPicturePickerWindow(this);
    InstallImageManagerWindow(this);
    InstallBackgroundDesignerWindow(this);
    InstallCompanionLinesWindow(this);
    InstallDatabaseChooserWindow(this);
    InstallSaveFormWindow(this);
    InstallInspectorKeys(this);
    InstallFilmographyWindow(this);
    InstallWorkScheduleWindow(this);
    InstallHistoryWindow(this);
    InstallFlixWindow(this);
    InstallSourceBGEditorWindow(this);
    InstallPanelPressHandler();
    // A click on the main window while a window waits over it for the player (the assistant's
    // question, the trade paper) says how that window goes on, as a key it refuses does. The
    // modal window itself names its way on: under a message, or a window that names none, the
    // click says nothing.
    InstallBlockedPressWatch();
    BlockedPressSaid = [] { SayHowTheModalWindowGoesOn(); };
    // A press the end of a turn threw away (made while the turn ran) still belongs to the
    // player's burst of clicks.
    SetDroppedPressWatcher([this](std::uint64_t stamp, int screenX, int screenY) {
        NotePress(mapFromGlobal(QPoint(screenX, screenY)), stamp);
    });
    WindowHost.StartWindowMove = [this] {
        if (QWindow* w = windowHandle()) w->startSystemMove();
    };
    WindowHost.StartPanelDrag = [](int panel) {
        const PictureBox& b = WindowBoxes().mb[static_cast<std::size_t>(panel)];
        gDrag = PanelDrag{panel, QCursor::pos(), b.Left(), b.Top()};
        return true;
    };
    WindowHost.WindowMaximised = [this] { return isMaximized(); };
    WindowHost.MoveWindow = [this](int left, int top) { move(left, top); };
    WindowHost.MinimiseWindow = [this] {
        showMinimized();
        setWindowTitle(ToQt(AppTitle));
    };
    WindowHost.RepaintSubMenu = [this] { subMenu_->update(); };
    Hooks.MainWindowVisible = [this] { return isVisible(); };
    Hooks.FocusHeightBox = [this] { forceBoxes_[1]->setFocus(); };
    // The small windows stand over the main window and switch its input off while open.
    Hooks.MainWindowPlace = [this](int& left, int& top, int& width, int& height) {
        left = x();
        top = y();
        width = this->width();
        height = this->height();
    };
    Hooks.TextEntryMainWindowPlace = [this](int& left, int& top, int& width, int& panelTop) {
        left = x();
        top = y();
        width = this->width();
        panelTop = 267;
    };
    Hooks.EnableMainWindow = [this](bool enabled) { setEnabled(enabled); };
    // The main menu's data-folder item opens the data-path window over the window.
    Hooks.ShowPathForm = [this] { ShowPathForm(this); };
    // The window sees every key before the control that has the focus, once the busy input
    // queue has let it go: the queue stays in front, so a stroke it holds reaches the window at
    // its turn.
    qApp->installEventFilter(this);
    InstallBusyInputQueue();
    gameBack_->installEventFilter(this);
    studioBack_->installEventFilter(this);
}

int Form1::MenuEntryAt(QPoint at) const {
    const QWidget* under = childAt(at);
    const auto found = std::find(menuLabels_.begin(), menuLabels_.end(), under);
    return under && found != menuLabels_.end() ? static_cast<int>(found - menuLabels_.begin()) : -1;
}

bool Form1::NotePress(QPoint at, std::uint64_t stamp) {
    return PressContinuesMenuBarBurst(MenuEntryAt(at), stamp,
                                      QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

bool Form1::HandKeyOn(QWindow* window, QKeyEvent* key) {
    const QPointer<Form1> self(this);
    const std::unique_ptr<QEvent> copy(key->clone());
    const QEvent* outer = keyHandedOn_;
    const bool outerReached = keyReachedControl_;
    keyHandedOn_ = copy.get();
    keyReachedControl_ = false;
    QCoreApplication::sendEvent(window, copy.get());
    key->setAccepted(copy->isAccepted());
    if (!self) return true;
    const bool reached = keyReachedControl_;
    keyHandedOn_ = outer;
    keyReachedControl_ = outerReached;
    // The key gate stops a repeat that comes unflagged before any control sees it.
    if (reached && copy->isAccepted() && !KeyDoesNothingAlone(key->key())) NoteInputBesideEndTurn();
    return true;
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        auto* window = qobject_cast<QWindow*>(watched);
        if (window && event != keyHandedOn_)
            return HandKeyOn(window, static_cast<QKeyEvent*>(event));
        if (event == keyHandedOn_ && watched->isWidgetType()) keyReachedControl_ = true;
    }
    // The window system's releases reach their window before any control: one seen there is new.
    if (event->type() == QEvent::KeyRelease && qobject_cast<QWindow*>(watched) &&
        releaseActing_ == 0)
        releaseActedOn_ = nullptr;
    bool taken = false;
    RunGuardedEntry("Main Window Input", [&] {
        if (event->type() == QEvent::KeyRelease) {
            auto* w = qobject_cast<QWidget*>(watched);
            auto* k = static_cast<QKeyEvent*>(event);
            // Only this window's keys, once per key: an auto-repeat release is no release. A
            // release no control takes goes on up to the control's window, where the focus may
            // have moved meanwhile (a message the command showed took it, and the window has not
            // had it back yet): the command has acted on it already (Enter over a waiting page
            // said how the page goes on, and said it again once the note was closed).
            const bool goingUp = event == releaseActedOn_ && releaseActedAt_ &&
                                 releaseActedAt_ != w && w && w->isAncestorOf(releaseActedAt_);
            if (w && w->window() == this && !goingUp &&
                w == (QApplication::focusWidget() ? QApplication::focusWidget() : this) &&
                !k->isAutoRepeat()) {
                releaseActedOn_ = event;
                releaseActedAt_ = w;
                const int code = WindowsKeyCode(k->key());
                // A command key's release goes no further: a command's window takes the focus,
                // and with none left when it closes, the release passed on to the main window
                // would be taken as the main window's own and open the window again. Other
                // keys' releases go on to the controls (a button's Space, a spin box's arrows).
                if (code == KeyEscape || code >= KeyF1) {
                    k->accept();
                    taken = true;
                }
                // A command that acted shows that the person has seen his turn; Escape with
                // nothing up to close, or a key that is no command, does not.
                struct Acting {
                    explicit Acting(int& depth) : depth_(depth) { ++depth_; }
                    ~Acting() { --depth_; }
                    Acting(const Acting&) = delete;
                    Acting& operator=(const Acting&) = delete;
                    int& depth_;
                };
                bool acted = false;
                {
                    const Acting acting(releaseActing_);
                    acted = HandleMainKeys(code);
                }
                if (acted) NoteInputBesideEndTurn();
                SyncLabels();
            }
        } else if ((event->type() == QEvent::MouseButtonPress ||
                    event->type() == QEvent::MouseButtonDblClick) &&
                   qobject_cast<QWindow*>(watched)) {
            // Every press, seen once as the window system hands it to a window: one anywhere
            // but on End Turn shows that the person has seen his turn; one in this window that
            // continues a burst of clicks on a menu-bar entry goes no further.
            auto* m = static_cast<QMouseEvent*>(event);
            const QPoint at = m->position().toPoint();
            const bool here = watched == windowHandle();
            // A press sent for the turn that ended (the key gate throws it away) shows nothing.
            if ((!here || MenuEntryAt(at) != kEndTurnEntry) && !SentForTheTurnEnded(m->timestamp()))
                NoteInputBesideEndTurn();
            if (here) taken = NotePress(at, m->timestamp());
        } else if (event->type() == QEvent::MouseButtonPress &&
                   (watched == gameBack_ || watched == studioBack_)) {
            auto* m = static_cast<QMouseEvent*>(event);
            DragMainWindow(m->button() == Qt::LeftButton ? 1 : 2,
                           static_cast<int>(m->position().y()));
        }
    });
    return taken || QWidget::eventFilter(watched, event);
}

void Form1::ForceTextChanged(int index, const std::string& text) {
    if (syncingBoxes_) return;
    forceText[static_cast<std::size_t>(index)].Text = text;
    CheckForcedScreenSize();
    SyncInputBoxes();
}

void Form1::SyncInputBoxes() {
    syncingBoxes_ = true;
    for (int n = 0; n < 2; ++n) {
        const ForceTextBox& state = forceText[static_cast<std::size_t>(n)];
        QLineEdit* box = forceBoxes_[static_cast<std::size_t>(n)];
        if (box->text() != ToQt(state.Text)) box->setText(ToQt(state.Text));
        if (box->geometry() != QRect(state.Left, state.Top, state.Width, state.Height))
            box->setGeometry(state.Left, state.Top, state.Width, state.Height);
        // Judged by the box's own shown flag: isVisible() is false for every box while the
        // window is not on the screen, so a box hidden then would keep its shown flag and come
        // up with the window.
        if (box->isHidden() == state.Visible) box->setVisible(state.Visible);
        // The panels raise themselves when drawn; the boxes stay in front of them.
        if (state.Visible) box->raise();
    }
    syncingBoxes_ = false;
    auto* speech = static_cast<ClickLabel*>(speechLabel_);
    const QString caption = ToQt(aSpeechCaption[0]);
    if (speech->text() != caption) {
        speech->setText(caption);
        QPalette pal = speech->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        speech->setPalette(pal);
        speech->move(10, 10);
        speech->adjustSize();
    }
    // While the ceremony's speech box is up, its own labels show the speech.
    const bool linkShown = aSpeechVisible[0] && !aTextVisible;
    if (speech->isHidden() == linkShown) speech->setVisible(linkShown);
    speechControls_->Sync();
}

void Form1::ShowLabel(QLabel* widget, const WindowLabel& label) {
    auto* w = static_cast<ClickLabel*>(widget);
    if (w->everShown && w->shown == label) return;
    w->shown = label;
    w->everShown = true;
    w->setGeometry(label.Left, label.Top, label.Width, label.Height);
    w->setText(ToQt(label.Caption));
    w->setToolTip(ToQt(label.ToolTip));
    StyleLabel(w, label);
    w->setContentsMargins(label.Indent, 0, 0, 0);
    w->setVisible(label.Visible);
    RaiseUnderPagesAbove(w);
}

void Form1::SyncLabels() {
    for (int n = 0; n < 26; ++n)
        ShowLabel(menuLabels_[static_cast<std::size_t>(n)], LabelOf(MenuKind, n));
    // Entries can share a place on the bar (game over lies on the file entry): the active one
    // lies on top, or the inactive label would take the click and drop it.
    for (int n = 0; n < 26; ++n)
        if (LabelOf(MenuKind, n).Enabled) menuLabels_[static_cast<std::size_t>(n)]->raise();
    // End Turn shows the busy pointer while it takes no press, the arrow again once it does.
    QLabel* endTurn = menuLabels_[kEndTurnEntry];
    if (EndTurnWaits())
        endTurn->setCursor(Qt::WaitCursor);
    else if (endTurn->testAttribute(Qt::WA_SetCursor))
        endTurn->unsetCursor();
    for (int n = 0; n < 16; ++n)
        ShowLabel(tabLabels_[static_cast<std::size_t>(n)], LabelOf(TabKind, n));
    for (int n = 0; n < 4; ++n)
        ShowLabel(sourceLabels_[static_cast<std::size_t>(n)], LabelOf(SourceKind, n));
    for (int n = 0; n < 4; ++n)
        ShowLabel(windowLabels_[static_cast<std::size_t>(n)], LabelOf(WindowKind, n));
    ShowLabel(titleBar_, mbTitleBar);
    SyncAmountLabels();
    menuBar_->setEnabled(MainControlsEnabled.MenuBar);
    subMenu_->setEnabled(MainControlsEnabled.SubMenu);
    projList_->setEnabled(MainControlsEnabled.ProjList);
    SyncProjectListScrollBar();
    srcList_->Sync();
    talList_->Sync();
    changeList_->Sync();
    for (ListBoxWidget* list : nameLists_) list->Sync();
    writerChooser_->Sync();
    SyncInputBoxes();
    if (size() != QSize(ScrWidth, ScrHeight)) setFixedSize(ScrWidth, ScrHeight);
}

void Form1::SyncAmountLabels() {
    for (int n : kAmountPanels) {
        const AmountLabel& a = AmtLabel(n);
        WindowLabel shown;
        shown.Visible = a.Visible;
        shown.Left = a.Left;
        shown.Top = a.Top;
        shown.Width = a.Width;
        shown.Height = a.Height;
        shown.Caption = a.Caption;
        shown.Font = a.Font;
        shown.ForeColor = a.ForeColor;
        shown.BackColor = a.BackColor;
        shown.Opaque = a.Opaque;
        ShowLabel(amtLabels_[static_cast<std::size_t>(n)], shown);
    }
}

void Form1::SyncProjectListScrollBar() {
    syncingScroll_ = true;
    projScroll_->setGeometry(plVS.Left, plVS.Top, plVS.Width, std::max(0, plVS.Height));
    projScroll_->setRange(plVS.Min, std::max(plVS.Min, plVS.Max));
    projScroll_->setSingleStep(plVS.SmallChange);
    projScroll_->setPageStep(plVS.LargeChange);
    if (projScroll_->value() != plVS.Value) projScroll_->setValue(plVS.Value);
    projScroll_->setEnabled(plVS.Enabled);
    projScroll_->setVisible(plVS.Visible);
    if (plVS.Visible) projScroll_->raise();
    syncingScroll_ = false;
}

QImage Form1::Render() {
    SyncLabels();
    return grab().toImage();
}

}  // namespace velmora
