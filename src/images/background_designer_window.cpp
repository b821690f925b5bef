// The background designer window on screen (Qt).
#include "images/background_designer_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "assistant/manual_form_window.h"
#include "base/text_utils.h"
#include "core/error_trace.h"
#include "core/hooks.h"
#include "core/startup_files.h"
#include "gfx/picture_box_widget.h"
#include "gfx/row_list_widget.h"
#include "gfx/window_close.h"
#include "images/background_designer.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

namespace velmora {

namespace {

// Shows BgForm as a Qt window and turns clicks, scrolling and list choices into calls of the
// designer's handlers. An event goes through Act, which runs the handler and then calls Sync, and
// Sync copies the whole state back into the widgets. The flag syncing_ stops signals raised by
// that copying from reaching the handlers as if a person had acted.
// InstallBackgroundDesignerWindow must run before the designer opens, as it supplies the show,
// repaint and close entries that the designer calls.
constexpr int kMenuHeight = 21;
// The window's frame above its client area, pixels: the full height of 5600 twips is the
// frame, the menu bar and the 325-pixel client area.
constexpr int kTitleHeight = kBgFullHeight / kBgTwipsPerPixel - kBgClientHeight - kMenuHeight;

// The game's texts are Windows-1252, so they go through UTF-8 to reach Qt; passed on directly,
// accented letters would come out wrong.
QString ToQt(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

FontSpec SpecOf(double size, bool bold) {
    FontSpec spec;
    spec.name = TrimBlanks(MainFontName);
    spec.size = size;
    spec.bold = bold;
    return spec;
}

QFont FontOf(double size, bool bold) {
    return MakeFont(SpecOf(size, bold));
}

// The font of the drive, folder and file lists.
FontSpec ListFont() {
    return SpecOf(10, true);
}

// The client area: the window's own background picture behind the controls.
class ClientArea : public QWidget {
  public:
    explicit ClientArea(QWidget* parent) : QWidget(parent) {}
    QPixmap picture;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The dark ground is painted first, so it shows when there is no skin picture or the
        // picture is smaller than the area.
        p.fillRect(rect(), QColor(40, 36, 10));
        if (!picture.isNull()) p.drawPixmap(0, 0, picture);
    }
};

// The widgets hold no designer state of their own. The window keeps copies of the last lists and
// paths shown, just to tell whether a part must be rebuilt.
class BgFormWindow : public QWidget {
  public:
    explicit BgFormWindow(QWidget* owner)
        : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                             Qt::WindowTitleHint) {
        // Closing must not free the window; the Closed entry below decides when it is deleted.
        setAttribute(Qt::WA_DeleteOnClose, false);
        setWindowTitle(QStringLiteral("Velmora Background"));
        menu_ = new QMenuBar(this);
        // A native menu bar would leave the window on some platforms, while the layout counts on
        // its 21 pixels inside.
        menu_->setNativeMenuBar(false);
        hide_ = menu_->addAction(QString());
        help_ = menu_->addAction(QStringLiteral("Help"));
        QObject::connect(hide_, &QAction::triggered, [this] { Act("Hide", BgHideClick); });
        QObject::connect(help_, &QAction::triggered, [this] { Act("Help", BgHelpClick); });
        client_ = new ClientArea(this);

        QPalette lists = palette();
        lists.setColor(QPalette::Base, Qt::black);
        lists.setColor(QPalette::Window, Qt::black);
        lists.setColor(QPalette::Button, Qt::black);
        lists.setColor(QPalette::Text, QColor(255, 255, 0));
        lists.setColor(QPalette::ButtonText, QColor(255, 255, 0));
        lists.setColor(QPalette::WindowText, QColor(255, 255, 0));
        drive_ = new QComboBox(client_);
        drive_->setGeometry(0, 0, 286, 21);
        dir_ = new RowListWidget(client_);
        dir_->setGeometry(0, 21, 286, 132);
        file_ = new RowListWidget(client_);
        file_->setGeometry(0, 152, 289, 118);
        for (QWidget* w : std::initializer_list<QWidget*>{drive_, dir_, file_}) {
            w->setFont(MakeFont(ListFont()));
            w->setPalette(lists);
        }
        label2_ = new QLabel(client_);
        label2_->setGeometry(2, 281, 283, 20);
        label2_->setAlignment(Qt::AlignCenter);
        label2_->setTextFormat(Qt::PlainText);
        label2_->setFont(FontOf(10, false));
        frame1_ = new QWidget(client_);
        frame1_->setGeometry(288, 0, 90, 90);
        frame1_->setAutoFillBackground(true);
        QPalette black = frame1_->palette();
        black.setColor(QPalette::Window, Qt::black);
        black.setColor(QPalette::WindowText, QColor(255, 255, 0));
        frame1_->setPalette(black);
        label1_ = new QLabel(frame1_);
        label1_->setGeometry(3, 1, 68, 73);
        label1_->setWordWrap(true);
        label1_->setTextFormat(Qt::PlainText);
        label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label1_->setFont(FontOf(8, false));
        // The scroll bars and the hint text are children of this black square, so their places
        // count from its corner and not from the client area's.
        vs_ = new QScrollBar(Qt::Vertical, frame1_);
        vs_->setGeometry(71, 1, 16, 71);
        hs_ = new QScrollBar(Qt::Horizontal, frame1_);
        hs_->setGeometry(3, 73, 68, 16);
        QPalette checks = palette();
        checks.setColor(QPalette::Window, Qt::black);
        checks.setColor(QPalette::WindowText, QColor(192, 192, 0));
        office_ = new QCheckBox(client_);
        office_->setGeometry(290, 92, 88, 66);
        subMenu_ = new QCheckBox(client_);
        subMenu_->setGeometry(290, 160, 88, 51);
        for (QCheckBox* c : {office_, subMenu_}) {
            c->setPalette(checks);
            c->setAutoFillBackground(true);
            c->setFont(FontOf(8, false));
            c->setStyleSheet(
                QStringLiteral("QCheckBox { color: rgb(192,192,0); background: black; }"));
        }
        createAsst_ = Button("Create Assistant", 290, 213, 88, 34);
        useAsst_ = Button("Use As Assistant Image", 289, 249, 88, 48);
        test_ = Button("Create", 3, 300, 61, 23);
        clear_ = Button("Clear", 74, 300, 61, 23);
        save_ = Button("Save", 164, 300, 61, 23);
        close_ = Button("Close", 228, 300, 61, 23);
        // A word a line, as the buttons are narrow.
        createAsst_->setText(QStringLiteral("Create\nAssistant"));
        useAsst_->setText(QStringLiteral("Use As\nAssistant\nImage"));
        for (QPushButton* b : {createAsst_, useAsst_})
            b->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; }"));
        QFont bold = save_->font();
        bold.setBold(true);
        save_->setFont(bold);
        // Its links open only pages of the Manual folder, as the manual window's do.
        helpView_ = new ManualBrowser(client_);
        // The page's own light text on its dark ground, whatever the toolkit's colours.
        helpView_->document()->setDefaultStyleSheet(QStringLiteral(
            "body { color: #f4efc8; background-color: #1c1a08; } a { color: #ffd75a; }"));
        QPalette page = helpView_->palette();
        page.setColor(QPalette::Base, QColor(0x1c, 0x1a, 0x08));
        page.setColor(QPalette::Text, QColor(0xf4, 0xef, 0xc8));
        helpView_->setPalette(page);
        helpView_->hide();

        Connect(createAsst_, "Create Assistant", BgCreateAsstClick);
        Connect(useAsst_, "Use As Assistant Image", BgUseAsstClick);
        Connect(test_, "Create", BgCreateClick);
        Connect(clear_, "Clear", BgClearClick);
        Connect(save_, "Save", BgSaveClick);
        Connect(close_, "Close", BgCloseClick);
        // The title bar's close (or the window manager's) is the designer's Close: its
        // question, then the steps that put the main menu back.
        RouteCloseToOwnStep(this, "Background Designer Close", [this] {
            BgCloseClick();
            // Deletion is only scheduled when the designer unloads, so this object still exists
            // here; with BgForm no longer loaded, Sync keeps it hidden.
            Sync();
        });
        // The clicked signal comes from the person and not from setChecked, so showing the state
        // cannot trigger the handler.
        QObject::connect(office_, &QCheckBox::clicked,
                         [this](bool on) { Act("Office", [on] { BgOfficeClick(on); }); });
        QObject::connect(subMenu_, &QCheckBox::clicked,
                         [this](bool on) { Act("Tab Strip", [on] { BgSubMenuClick(on); }); });
        // Qt sends activated for a person's choice, not for setCurrentIndex. It also comes when
        // the same drive is picked again, which reads the drive afresh.
        QObject::connect(drive_, &QComboBox::activated,
                         [this](int index) { Act("Drive", [index] { BgDriveChange(index); }); });
        dir_->OnOpen([this](int row) {
            Act("Folder", [row] {
                // Row 0 is the "[..]" entry that Sync puts first, so the folders are one row
                // further down: row 3 opens SubFolders[2].
                if (row == 0) {
                    BgFolderUp();
                } else if (row - 1 < static_cast<int>(BgForm.Dir1.SubFolders.size())) {
                    // The name is copied because opening the folder replaces the SubFolders vector
                    // it comes from.
                    const std::string name =
                        BgForm.Dir1.SubFolders[static_cast<std::size_t>(row - 1)];
                    BgOpenSubFolder(name);
                }
            });
        });
        file_->OnChoose([this](int row) { Act("Photo", [row] { BgFileClick(row); }); });
        for (QScrollBar* bar : {hs_, vs_}) {
            const bool horizontal = bar == hs_;
            // While the thumb is dragged only the photograph moves; a new value drops the
            // preview.
            QObject::connect(bar, &QScrollBar::valueChanged, [this, bar, horizontal](int value) {
                const bool live = bar->isSliderDown();
                Act("Scroll", [=] { BgScroll(horizontal, value, live); });
            });
            // Letting go of the thumb need not change the value, so valueChanged may not come
            // again. This sends the final position as a settled value, which wipes the old preview
            // and hides Save.
            QObject::connect(bar, &QScrollBar::sliderReleased, [this, bar, horizontal] {
                const int value = bar->value();
                Act("Scroll", [=] { BgScroll(horizontal, value, false); });
            });
        }
        Sync();
    }

    // Shows what BgForm holds now.
    void Sync() {
        // Setting a widget can send signals that lead back here; the flag ends such a nested call
        // at once.
        if (syncing_) return;
        syncing_ = true;
        const BgFormState& f = BgForm;
        const int content = kMenuHeight + kBgClientHeight;
        // At 5600 twips the result is 373 - 27 = 346, the menu bar and the whole client area.
        // Collapsed to 600 twips it would be 40 - 27 = 13, so it is raised to 21 and the menu bar
        // stays usable.
        const int height = std::clamp(BgFormOuterHeight() - kTitleHeight, kMenuHeight, content);
        setFixedSize(kBgClientWidth, height);
        menu_->setGeometry(0, 0, kBgClientWidth, kMenuHeight);
        client_->setGeometry(0, kMenuHeight, kBgClientWidth, kBgClientHeight);
        // Sync runs after each event, so the picture is read from disk just when its path changes.
        if (skinPath_ != f.SkinPicture) {
            skinPath_ = f.SkinPicture;
            client_->picture = QPixmap();
            if (!skinPath_.empty())
                client_->picture.load(QString::fromStdString(ResolvePath(skinPath_).string()));
            client_->update();
        }
        hide_->setText(ToQt(f.HideCaption));
        help_->setText(ToQt(f.HelpCaption));
        drive_->setVisible(f.Drive1.Visible);
        // A place wider than its box shows its start with the cut mark, a folder its end, and
        // each its whole path as its tip.
        if (roots_ != f.Drive1.Roots) {
            roots_ = f.Drive1.Roots;
            drive_->clear();
            for (const std::string& r : roots_) AddFittedComboItem(*drive_, ListFont(), r);
        }
        // This follows the refill, which loses the current row. It also undoes the person's choice
        // when the designer refused the drive, since ListIndex then still names the old one.
        if (drive_->currentIndex() != f.Drive1.ListIndex)
            drive_->setCurrentIndex(f.Drive1.ListIndex);
        dir_->setVisible(f.Dir1.Visible);
        // Both are compared: two empty folders differ in path alone, and a folder read again may
        // differ in its subfolders alone.
        if (dirPath_ != f.Dir1.Path || subFolders_ != f.Dir1.SubFolders) {
            dirPath_ = f.Dir1.Path;
            subFolders_ = f.Dir1.SubFolders;
            dir_->clear();
            AddFittedPathRow(*dir_, ListFont(), "[..] ", dirPath_);
            for (const std::string& s : subFolders_)
                AddFittedListRow(*dir_, ListFont(), "  " + s, s);
        }
        if (files_ != f.File1.Files) {
            files_ = f.File1.Files;
            file_->clear();
            for (const std::string& s : files_) file_->addItem(ToQt(s));
        }
        // A ListIndex of -1 leaves no file selected, as after a change of folder.
        if (file_->currentRow() != f.File1.ListIndex) file_->setCurrentRow(f.File1.ListIndex);
        label1_->setText(ToQt(f.Label1Caption));
        label1_->setVisible(f.Label1Visible);
        label2_->setText(ToQt(f.Label2Caption));
        label2_->setVisible(f.Label2Visible);
        SetBar(hs_, f.bgHS);
        SetBar(vs_, f.bgVS);
        SetCheck(office_, f.bgOffice);
        SetCheck(subMenu_, f.bgSubMenu);
        createAsst_->setVisible(f.bgCreateAsstVisible);
        useAsst_->setVisible(f.bgUseAsstVisible);
        test_->setVisible(f.bgTestVisible);
        clear_->setVisible(f.bgClearVisible);
        save_->setVisible(f.bgSaveVisible);
        close_->setVisible(f.bgCloseVisible);
        if (f.HelpShown) {
            // The page takes the place of the drive box, 21 high, and the folder list, 132 high,
            // and so leaves the file list below in view.
            helpView_->setGeometry(0, 0, 286, 21 + 132);
            // The page is loaded once for its path, so hiding and showing the help does not read
            // it again.
            if (helpPage_ != f.HelpPage) {
                helpPage_ = f.HelpPage;
                const auto native = ResolvePath(helpPage_);
                if (std::filesystem::exists(native))
                    helpView_->setSource(
                        QUrl::fromLocalFile(QString::fromStdString(native.string())));
                else
                    helpView_->setPlainText(QStringLiteral("Help page not found."));
            }
            helpView_->raise();
            helpView_->show();
        } else {
            helpView_->hide();
        }
        setCursor(f.Busy ? Qt::WaitCursor : Qt::ArrowCursor);
        // Placing comes after the size is fixed, because centring uses the width, and before
        // showing, so the window appears where it belongs.
        Place();
        if (isWindow()) setVisible(f.Loaded && f.Visible);
        // Cleared last, so that signals from any of the steps above are still ignored.
        syncing_ = false;
    }

  private:
    QPushButton* Button(const char* caption, int x, int y, int w, int h) {
        auto* b = new QPushButton(QString::fromLatin1(caption), client_);
        b->setGeometry(x, y, w, h);
        b->setFont(FontOf(8, false));
        return b;
    }

    // The connection keeps the title as a bare pointer, so it must outlive the button; the callers
    // pass string literals.
    void Connect(QPushButton* b, const char* title, void (*handler)()) {
        QObject::connect(b, &QPushButton::clicked, [this, title, handler] { Act(title, handler); });
    }

    // Runs an event of the window as a guarded entry, unless the window is showing its state.
    void Act(const char* title, const std::function<void()>& handler) {
        if (syncing_) return;
        // The title completes the entry's name, for example "Background Designer Create".
        RunGuardedEntry(std::string("Background Designer ") + title, handler);
        // Handlers change BgForm, and this call puts the result on screen. It is valid after Close
        // too, because the window's deletion waits for the event loop.
        Sync();
    }

    static void SetBar(QScrollBar* bar, const BgScrollBar& s) {
        // The range comes before the value, because Qt forces a value into the current range: 300
        // set while the range is still 0 to 0 would become 0.
        bar->setRange(0, std::max(0, s.Max));
        bar->setSingleStep(std::max(1, s.SmallChange));
        bar->setPageStep(std::max(1, s.LargeChange));
        // This can send valueChanged, which Act ignores while the state is being shown.
        if (bar->value() != s.Value) bar->setValue(s.Value);
        bar->setVisible(s.Visible);
    }

    static void SetCheck(QCheckBox* box, const BgCheckBox& c) {
        box->setText(ToQt(c.Caption));
        // The tick is set from the state each time, so a click that an inert designer ignored is
        // undone at the next Sync.
        box->setChecked(c.Checked);
        box->setVisible(c.Visible);
    }

    // Centred on the screen, or where the designer moved it.
    void Place() {
        if (!isWindow()) return;
        // The owner's screen is preferred, so that with several monitors the designer opens on the
        // one the game is on.
        QScreen* screen =
            parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        // The screen's own corner is added to each place, since a second monitor does not start at
        // 0, 0. The fixed size stands in when Qt reports no screen.
        const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
        // Centring counts the outer height with the title: on 1024 x 768 a whole window of 380 x
        // 373 goes to 322, 197.
        if (BgForm.Centred)
            move(area.left() + (area.width() - width()) / 2,
                 area.top() + (area.height() - BgFormOuterHeight()) / 2);
        else
            move(area.left() + BgForm.Left, area.top() + BgForm.Top);
    }

    QMenuBar* menu_ = nullptr;
    QAction* hide_ = nullptr;
    QAction* help_ = nullptr;
    ClientArea* client_ = nullptr;
    QComboBox* drive_ = nullptr;
    RowListWidget* dir_ = nullptr;
    RowListWidget* file_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QWidget* frame1_ = nullptr;
    QScrollBar* hs_ = nullptr;
    QScrollBar* vs_ = nullptr;
    QCheckBox* office_ = nullptr;
    QCheckBox* subMenu_ = nullptr;
    QPushButton* createAsst_ = nullptr;
    QPushButton* useAsst_ = nullptr;
    QPushButton* test_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* close_ = nullptr;
    QTextBrowser* helpView_ = nullptr;
    // This differs from any state's empty path, so the first Sync counts as a change and sets the
    // background up.
    std::string skinPath_ = "(none)";
    std::string helpPage_;
    std::vector<std::string> roots_;
    // As with the skin, the marker makes the first Sync fill the list, so the "[..]" row is there
    // even for an empty path.
    std::string dirPath_ = "(none)";
    std::vector<std::string> subFolders_;
    std::vector<std::string> files_;
    bool syncing_ = false;
};

// The pointer turns null by itself if Qt deletes the window together with its owner, so the
// entries below test it before use.
QPointer<BgFormWindow> gWindow;

}  // namespace

void InstallBackgroundDesignerWindow(QWidget* owner) {
    // The entries may outlive the owner; once it is gone this yields null and the designer opens
    // without a parent.
    QPointer<QWidget> parent(owner);
    BgFormHost.Show = [parent] {
        if (!gWindow) gWindow = new BgFormWindow(parent.data());
        // The state is copied into the window before it is shown, whether it is new or was already
        // there.
        gWindow->Sync();
        gWindow->show();
        gWindow->raise();
        gWindow->activateWindow();  // its keys, not the main window's (see the manual)
    };
    BgFormHost.Sync = [] {
        // The designer can call this at any time; before the first opening and after a close there
        // is no window, and nothing happens.
        if (gWindow) gWindow->Sync();
    };
    // The window is released on unload, so the next opening starts afresh.
    BgFormHost.Closed = [] {
        if (!gWindow) return;
        gWindow->hide();
        // The call usually arrives from inside this window's own Close handler, which still runs
        // Sync afterwards. Deleting at once would free the object under that code, so the event
        // loop does it later.
        gWindow->deleteLater();
        // Cleared now and not at the deletion, so that opening again straight away builds a new
        // window.
        gWindow = nullptr;
    };
}

QImage RenderBackgroundDesigner() {
    // A window of its own is built and dropped here, so the picture shows the current BgForm
    // without touching gWindow.
    BgFormWindow window(nullptr);
    window.Sync();
    return window.grab().toImage();
}

}  // namespace velmora
