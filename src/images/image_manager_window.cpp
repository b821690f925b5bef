// The image manager window on screen (Qt).
#include "images/image_manager_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "assistant/manual_form_window.h"
#include "core/error_trace.h"
#include "gfx/picture_box_widget.h"
#include "gfx/row_list_widget.h"
#include "gfx/window_close.h"
#include "images/image_categories.h"
#include "images/image_form.h"
#include "images/image_manager.h"
#include "images/image_portraits.h"
#include "images/image_preview.h"
#include "images/image_tools.h"
#include "platform/paths.h"
#include "platform/text_codec.h"
#include "ui/text_box_window.h"

namespace velmora {

namespace {

// Game strings hold Windows-1252 bytes while QString::fromStdString reads UTF-8, so text is
// converted first. Without that, a byte such as 0xE9 (é) would reach the screen as a replacement
// mark.
QString ToQt(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// An empty path, or a picture that can't be loaded, gives a null pixmap. The paint code tests
// isNull() and then leaves just the black fill.
QPixmap LoadPixmap(const std::string& gamePath) {
    QPixmap p;
    if (!gamePath.empty()) p.load(QString::fromStdString(ResolvePath(gamePath).string()));
    return p;
}

// A label button of the window: presses and releases at the pointer's screen position go to
// the image manager's label-button rule; the default-folder label acts on a click.
class ImgLabelWidget : public QLabel {
  public:
    ImgLabelWidget(QWidget* parent, ImgLabel kind, int index)
        : QLabel(parent), kind_(kind), index_(index) {
        setCursor(Qt::PointingHandCursor);
    }
    // Runs after each press and release; the window sets it to Sync, so the label's move and the
    // command's result show at once instead of at the next timer tick.
    std::function<void()> after;
    // The state last put on the widget, compared in ShowLabel. everShown makes the first call
    // apply in full even when the label equals a default WindowLabel.
    WindowLabel shown;
    bool everShown = false;

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        // The screen position is used because the press moves the label: a position inside the
        // widget would shift by the same 3 pixels between press and release.
        const QPoint at = e->globalPosition().toPoint();
        RunGuardedEntry("Image Label Down", [&] { ImgLabelDown(kind_, index_, at.x(), at.y()); });
        if (after) after();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const QPoint at = e->globalPosition().toPoint();
        // The 3-pixel margin makes up for the pressed label's move. A label at x 100 pressed at x
        // 101 moves to 103, so releasing at the same spot gives a local x of -2, which rect()
        // lacks but the widened rectangle holds.
        const bool over = rect().adjusted(-3, -3, 3, 3).contains(e->position().toPoint());
        RunGuardedEntry("Image Label Up", [&] {
            // The release rule comes first, so the label-button state is settled before the
            // default-folder command runs.
            ImgLabelUp(kind_, index_, at.x(), at.y());
            if (kind_ == ImgLabel::DefaultDir && over) ImgDefaultDirClick();
        });
        if (after) after();
    }

  private:
    ImgLabel kind_;
    int index_;
};

// Applies a label's state to its widget only when it differs from what was applied last. Sync
// calls this for every label on each timer tick, and restyling or raising them all 20 times a
// second would be wasted work.
void ShowLabel(QLabel* w, WindowLabel& shown, bool& everShown, const WindowLabel& label,
               bool wrap) {
    if (everShown && shown == label) return;
    shown = label;
    everShown = true;
    w->setWordWrap(wrap);
    // QLabel guesses the format by default and would read a caption or file name that looks like
    // HTML as markup.
    w->setTextFormat(Qt::PlainText);
    QString text = ToQt(label.Caption);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    w->setText(text);
    w->setToolTip(ToQt(label.ToolTip));
    StyleLabel(w, label);
    w->setGeometry(label.Left, label.Top, std::max(1, label.Width), std::max(1, label.Height));
    w->setVisible(label.Visible);
    // A label that has just changed goes above its siblings, which Qt otherwise stacks in order of
    // creation.
    if (label.Visible) w->raise();
}

// A panel painted black with an optional picture at its top-left.
class Panel : public QWidget {
  public:
    explicit Panel(QWidget* parent) : QWidget(parent) {}
    QPixmap picture;
    QColor back = Qt::black;

  protected:
    // The picture is drawn unscaled from the panel's top-left corner; what lies beyond the panel
    // is cut off and what it doesn't cover stays in the back colour.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), back);
        if (!picture.isNull()) p.drawPixmap(0, 0, picture);
    }
};

// A width or height of 0 or less becomes 1, so the widget keeps a valid size; hiding is left to
// the visible flag.
void Place(QWidget* w, const PixelRect& r, bool visible) {
    w->setGeometry(r.left, r.top, std::max(1, r.width), std::max(1, r.height));
    w->setVisible(visible);
}

void SetBar(QScrollBar* bar, const ImgScrollBar& s) {
    // The range goes in before the value, because Qt clamps a value to the range in force: moving
    // from 0-100 to 0-300 with value 250 would otherwise stop at 100. A Max below Min gives a
    // range of the single value Min.
    bar->setRange(s.Min, std::max(s.Min, s.Max));
    bar->setSingleStep(std::max(1, s.SmallChange));
    bar->setPageStep(std::max(1, s.LargeChange));
    if (bar->value() != s.Value) bar->setValue(s.Value);
}

// Starts from the widget's own palette and changes five roles, so the rest keep the toolkit's
// colours. Lists and line edits draw with Base and Text, the drive box also with Button and
// ButtonText.
QPalette ListPalette(QWidget* w) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, QColor(255, 255, 0));
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::ButtonText, QColor(255, 255, 0));
    pal.setColor(QPalette::Button, Qt::black);
    return pal;
}

// The logo text over the picture: pressed, it keeps the grabbed point; moved and released, the
// grabbed point follows the pointer over the picture.
class LogoTextWidget : public QLabel {
  public:
    // The text is a child of the picture widget, so its coordinates are picture pixels and it
    // moves and is clipped with the picture.
    explicit LogoTextWidget(QWidget* picture) : QLabel(picture) { setCursor(Qt::SizeAllCursor); }
    std::function<void()> after;

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        // The grabbed point is kept relative to the text's own corner, while Drop reports
        // positions relative to the picture.
        const QPoint at = e->position().toPoint();
        RunGuardedEntry("Logo Text Grab", [&] { ImgLogoGrab(at.x(), at.y()); });
    }
    // Mouse tracking is off by default, so moves arrive only while a button is held; each one
    // places the text again, making the drag visible as it goes.
    void mouseMoveEvent(QMouseEvent* e) override { Drop(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { Drop(e); }

  private:
    void Drop(QMouseEvent* e) {
        if (!parentWidget()) return;
        // Positions are turned into picture coordinates, since the text moves under the pointer.
        // With the text at (40, 10) and the pointer at (5, 2) inside it, the result is (45, 12).
        const QPoint at = mapTo(parentWidget(), e->position().toPoint());
        RunGuardedEntry("Logo Text Drop", [&] { ImgLogoDropOnPicture(at.x(), at.y()); });
        if (after) after();
    }
};

// The window decides little itself. A handler passes the user's action to an image manager
// function, that function changes ImgForm, and Sync copies ImgForm back to the widgets. To add a
// control, create it in the constructor, send its action to the manager and show its state in
// Sync.
class ImgFormWindow : public QDialog {
  public:
    explicit ImgFormWindow(QWidget* owner) : QDialog(owner, Qt::FramelessWindowHint) {
        setModal(true);
        back_ = new Panel(this);
        for (int i = 0; i <= 8; ++i) category_[i] = Label(back_, ImgLabel::Category, i);
        defaultDir_ = Label(back_, ImgLabel::DefaultDir, 0);
        delete_ = Label(back_, ImgLabel::DeleteFile, 0);
        save_ = Label(back_, ImgLabel::Save, 0);
        done_ = Label(back_, ImgLabel::Done, 0);
        // A close by the window system (Alt+F4, the window manager's close) is Done while
        // Done is offered; otherwise the window stays, its labels showing the way out.
        RouteCloseToOwnStep(this, "Image Manager Done", [this] {
            // A close request runs the same command as the Done label. Sync then finds ImgForm
            // closed and ends the dialog, or shows it unchanged if Done was not on offer.
            if (ImgForm.DoneLabel.Visible) ExitImgForm();
            Sync();
        });
        help_ = Label(back_, ImgLabel::Help, 0);
        resize_ = Label(back_, ImgLabel::Resize, 0);
        drive_ = new QComboBox(back_);
        dir_ = new RowListWidget(back_);
        file_ = new RowListWidget(back_);
        const QFont listFont = MakeFont(ListFont());
        for (QWidget* w : std::initializer_list<QWidget*>{drive_, dir_, file_}) {
            w->setFont(listFont);
            w->setPalette(ListPalette(w));
        }
        sizeBack_ = new Panel(back_);
        label1_ = new QLabel(sizeBack_);
        hs_ = new QScrollBar(Qt::Horizontal, sizeBack_);
        vs_ = new QScrollBar(Qt::Vertical, sizeBack_);
        dragDrop_ = new QLabel(this);
        frame_ = new PictureBoxWidget(ImgFrmBox(), this);
        // The picture is a child of the frame, so the frame clips a picture larger than itself.
        pic_ = new PictureBoxWidget(ImgPicBox(), frame_);
        logoLabel_ = new LogoTextWidget(pic_);
        logoLabel_->after = [this] { Sync(); };
        for (int i = 0; i <= 10; ++i) steps_[i] = Label(this, ImgLabel::ResizeStep, i);
        blend_ = new Panel(this);
        blendBar_ = new QScrollBar(Qt::Vertical, blend_);
        label3_ = new QLabel(blend_);
        label4_ = new QLabel(blend_);
        dimImage_ = Label(blend_, ImgLabel::DimImage, 0);
        refresh_ = Label(blend_, ImgLabel::Refresh, 0);
        useDefault_ = Label(blend_, ImgLabel::UseDefault, 0);
        logoBack_ = new Panel(this);
        driveBack_ = new Panel(logoBack_);
        openDB_ = Label(driveBack_, ImgLabel::OpenDB, 0);
        createDir_ = Label(driveBack_, ImgLabel::CreateDir, 0);
        logoText_ = new QLineEdit(logoBack_);
        logoText_->setGeometry(5, 3, 210, 22);
        logoText_->setPalette(ListPalette(logoText_));
        // The edit goes to ImgLogoTextChange and Sync then writes back the text the state holds,
        // so a text changed by the manager replaces the typed one.
        ConnectTextBox(logoText_, {}, [this](const std::string& t) {
            RunGuardedEntry("Logo Text Change", [&] { ImgLogoTextChange(t); });
            Sync();
        });
        logoVS_ = new QScrollBar(Qt::Vertical, logoBack_);
        logoVS_->setGeometry(150, 28, 17, 150);
        QObject::connect(logoVS_, &QScrollBar::valueChanged, [this](int value) {
            // Sync also sets this bar's range and value, which emits valueChanged. Without the
            // test, showing the state would be taken for a move by the user.
            if (syncing_) return;
            RunGuardedEntry("Logo Size", [value] { ImgLogoSizeChange(value); });
            Sync();
        });
        fontSize_ = new QLabel(logoBack_);
        for (int i = 0; i < 3; ++i) {
            fontCheck_[i] = new QCheckBox(logoBack_);
            // The three boxes start at x 5, 75 and 145; the last is 80 wide instead of 66 and ends
            // at 225.
            fontCheck_[i]->setGeometry(5 + 70 * i, 230, i == 2 ? 80 : 66, 20);
            // clicked is emitted for the user's action but not for setChecked, so Sync can set the
            // box without calling the manager again.
            QObject::connect(fontCheck_[i], &QCheckBox::clicked, [this, i](bool on) {
                RunGuardedEntry("Logo Style", [=] { ImgFontCheckClick(i, on); });
                Sync();
            });
        }
        printCheck_ = new QCheckBox(logoBack_);
        printCheck_->setGeometry(5, 252, 210, 20);
        QObject::connect(printCheck_, &QCheckBox::clicked, [this](bool on) {
            RunGuardedEntry("Print Studio Name", [on] { ImgPrintCheckClick(on); });
            Sync();
        });
        colour_ = Label(logoBack_, ImgLabel::FontColour, 0);
        for (int i = 0; i < 6; ++i) nudge_[i] = Label(logoBack_, ImgLabel::Nudge, i);
        saveLogo_ = Label(logoBack_, ImgLabel::SaveLogo, 0);
        saveBox_ = new QLineEdit(back_);
        // The filter sees the box's key presses before the box does; eventFilter decides which of
        // them the box still gets.
        saveBox_->installEventFilter(this);
        // Its keys are the image manager's (below); an edit that reaches the box another way
        // is judged as every box's is, then the box shows what the name keeps again.
        ConnectTextBox(saveBox_, {}, [this](const std::string&) { Sync(); });
        saveBox_->hide();
        list1_ = new RowListWidget(logoBack_);
        list1_->setFont(listFont);
        list1_->setPalette(ListPalette(list1_));
        // Its links open only pages of the Manual folder, as the manual window's do.
        helpView_ = new ManualBrowser(this);
        helpView_->hide();

        QObject::connect(blendBar_, &QScrollBar::valueChanged, [this](int value) {
            if (syncing_) return;
            RunGuardedEntry("Dim Level", [value] { ImgDimLevelChange(value); });
            Sync();
        });
        // activated fires on the user's choice, not when Sync clears and refills the box or sets
        // its index.
        QObject::connect(drive_, &QComboBox::activated, [this](int index) {
            if (syncing_) return;
            RunGuardedEntry("Image Drive Change", [index] { ImgDriveChange(index); });
            Sync();
        });
        dir_->OnOpen([this](int row) {
            RunGuardedEntry("Image Folder Change", [row] {
                // Row 0 is the current folder's own path and leads to its parent; the subfolders
                // follow, so row 3 is SubFolders[2]. A row past the end does nothing. This must
                // match the order in which SyncLists fills the list.
                if (row == 0) {
                    ImgFolderUp();
                } else if (row - 1 < static_cast<int>(ImgForm.Dir1.SubFolders.size())) {
                    // The copy keeps the name valid even if opening the folder refills SubFolders.
                    const std::string name =
                        ImgForm.Dir1.SubFolders[static_cast<std::size_t>(row - 1)];
                    ImgOpenSubFolder(name);
                }
            });
            Sync();
        });
        file_->OnChoose([this](int row) {
            RunGuardedEntry("Image File Click", [row] { ImgFileClick(row); });
            Sync();
        });
        list1_->OnChoose([this](int row) {
            RunGuardedEntry("Image List Click", [row] { ImgListClick(row); });
            Sync();
        });
        // Both bars share one handler, which tells them apart by comparing pointers.
        for (QScrollBar* bar : {hs_, vs_}) {
            QObject::connect(bar, &QScrollBar::valueChanged, [this, bar](int value) {
                if (syncing_) return;
                const bool horizontal = bar == hs_;
                RunGuardedEntry("Image Scroll", [=] { ImgScrollChange(horizontal, value); });
                Sync();
            });
        }
        // Every 50 milliseconds the window picks up changes to ImgForm that no handler of its own
        // caused.
        timer_ = new QTimer(this);
        QObject::connect(timer_, &QTimer::timeout, [this] { Sync(); });
        timer_->start(50);
        // Sync touches every widget, so it comes after all of them have been created.
        Sync();
    }

    // Shows what ImgForm holds now; closes when the image manager has closed the window.
    void Sync() {
        // While this is set, the scroll bar and drive handlers return at once, so values written
        // here from ImgForm are not sent back as the user's moves.
        syncing_ = true;
        const ImgFormState& f = ImgForm;
        setFixedSize(std::max(1, f.Form.width), std::max(1, f.Form.height));
        // The picture is read from disk only when its path changes, not on each tick.
        if (skinPath_ != f.SkinPicture) {
            skinPath_ = f.SkinPicture;
            skin_ = LoadPixmap(skinPath_);
            back_->picture = skin_;
        }
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::black);
        setPalette(pal);
        Place(back_, f.ImgBack.Place, f.ImgBack.Visible);
        for (int i = 0; i <= 8; ++i)
            Show(category_[i], f.CategoryLabel[static_cast<std::size_t>(i)]);
        Show(defaultDir_, f.DefaultDirLabel);
        Show(delete_, f.DeleteFileLabel);
        Show(save_, f.SaveFileLabel);
        Show(done_, f.DoneLabel);
        Show(help_, f.HelpLabel);
        Show(resize_, f.ResizeLabel);
        SyncLists();
        Place(sizeBack_, f.SizeBack.Place, f.SizeBack.Visible);
        ShowPlain(label1_, f.Label1, true);
        Place(hs_, f.ImgHS.Place, f.ImgHS.Visible);
        SetBar(hs_, f.ImgHS);
        Place(vs_, f.ImgVS.Place, f.ImgVS.Visible);
        SetBar(vs_, f.ImgVS);
        ShowPlain(dragDrop_, f.DragDropLabel, false);
        // The frame shows only when both the form's flag and the picture box's own flag allow it.
        frame_->setVisible(f.ImgFrmVisible && ImgFrmBox().Visible());
        ShowPlain(logoLabel_, f.LogoLabel, false);
        for (int i = 0; i <= 10; ++i) Show(steps_[i], f.ResizeDn[static_cast<std::size_t>(i)]);
        Place(blend_, f.AsstBlendIt.Place, f.AsstBlendIt.Visible);
        Place(blendBar_, f.AsstBlendVS.Place, f.AsstBlendVS.Visible);
        SetBar(blendBar_, f.AsstBlendVS);
        ShowPlain(label3_, f.Label3, false);
        ShowPlain(label4_, f.Label4, false);
        Show(dimImage_, f.DimImageLabel);
        Show(refresh_, f.RefreshLabel);
        Show(useDefault_, f.UseDefaultLabel);
        // Must follow the showing of the logo text above, because it hides that text again when
        // its font size is 0.
        SyncLogoTools();
        Place(logoBack_, f.LogoBack.Place, f.LogoBack.Visible);
        Place(driveBack_, f.driveBack.Place, f.driveBack.Visible);
        Show(openDB_, f.openDB);
        Show(createDir_, f.CreateDirLabel);
        // The list needs its own flag and either the name panel or category 6 or 7. In category 1
        // with the name panel hidden it stays hidden, whatever List1.Visible says.
        Place(list1_, f.List1.Place, f.List1.Visible && (f.driveBack.Visible || ImgCategory >= 6));
        list1_->raise();
        SyncNames();
        if (f.HelpVisible) {
            helpView_->setGeometry(f.HelpPlace.left, f.HelpPlace.top, f.HelpPlace.width,
                                   f.HelpPlace.height);
            // The page is loaded only when HelpPage changes. Loading it on each tick would throw
            // the reader back from a followed link or a scrolled position.
            if (helpShown_ != f.HelpPage) {
                helpShown_ = f.HelpPage;
                const std::filesystem::path page = ResolvePath(f.HelpPage);
                if (std::filesystem::exists(page))
                    helpView_->setSource(
                        QUrl::fromLocalFile(QString::fromStdString(page.string())));
                else
                    helpView_->setPlainText("The help page was not found.");
            }
            helpView_->show();
            helpView_->raise();
        } else {
            helpView_->hide();
        }
        // The lines are copied for paintEvent, and update() only schedules the repaint, which runs
        // after Sync has returned to the event loop.
        faceLines_ = f.FaceLines;
        update();
        syncing_ = false;
        // ImgForm.Visible turning false is the signal to close; done(0) then ends exec(). The
        // isVisible() test leaves a window alone that is built but not shown, and stops later
        // ticks from closing it twice.
        if (!f.Visible && isVisible()) done(0);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        if (!skin_.isNull()) p.drawPixmap(0, 0, skin_);
        p.setFont(MakeFont(ImgForm.Font));
        p.setPen(QtColour(ImgForm.ForeColor));
        // drawText takes the baseline, while Top is the upper edge of the text, so the ascent is
        // added: Top 20 with an ascent of 12 draws at 32.
        for (const ImgFaceLine& line : faceLines_)
            p.drawText(line.Left, line.Top + p.fontMetrics().ascent(), ToQt(line.Text));
    }
    // Escape does not close it: Done is the way out, and the refusal names it.
    void reject() override {
        // QDialog calls reject() on Escape and would hide the window. The base method is
        // deliberately not called, so ImgForm and the screen can't disagree about whether the
        // window is open. With Done hidden, Escape does nothing.
        RunGuardedEntry("Image Manager Escape", [] {
            if (ImgForm.DoneLabel.Visible) SayHowToLeave(NamedCaption(ImgForm.DoneLabel.Caption));
        });
    }
    // The name box's keys go to the image manager's filter; the box shows what it keeps.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != saveBox_ || event->type() != QEvent::KeyPress)
            return QDialog::eventFilter(watched, event);
        auto* k = static_cast<QKeyEvent*>(event);
        // 0 means that no key for the manager was found; otherwise it is the character code, with
        // c set only for printable characters.
        int code = 0;
        char c = 0;
        // These keys are matched by name before the text is looked at, since their text is a
        // control character that the test for 32 and above would drop.
        if (k->key() == Qt::Key_Escape)
            code = 27;
        else if (k->key() == Qt::Key_Backspace)
            code = 8;
        else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            code = 13;
        else if (!k->text().isEmpty()) {
            // A character game text can't hold goes on to the box, which refuses it.
            const std::string typed = k->text().toStdString();
            if (!FitsCp1252(typed)) return false;
            const std::string t = Utf8ToCp1252(typed);
            // The cast matters where char is signed: é is 0xE9, which would read as -23 and fail
            // the test, but counts as 233 here. Control characters, such as the code 3 of Ctrl+C,
            // are left to the box.
            if (!t.empty() && static_cast<unsigned char>(t[0]) >= 32) {
                c = t[0];
                code = static_cast<unsigned char>(c);
            }
        }
        // Arrow keys, shortcuts and the like go on to the box as usual.
        if (code == 0) return false;
        RunGuardedEntry("Save Name Key", [=] { ImgSaveKey(code, c); });
        Sync();
        // The key counts as handled, so the box doesn't insert the character on top of what Sync
        // has written. It also keeps Escape and Enter from reaching the dialog.
        return true;
    }

  private:
    static FontSpec ListFont() {
        FontSpec f = ImgLabelFont();
        return f;
    }

    ImgLabelWidget* Label(QWidget* parent, ImgLabel kind, int index) {
        auto* l = new ImgLabelWidget(parent, kind, index);
        // Each label made here refreshes the whole window after a press or release, since its
        // command may change any part of ImgForm. The Qt parent owns and deletes the label.
        l->after = [this] { Sync(); };
        labels_.push_back(l);
        return l;
    }
    void Show(ImgLabelWidget* w, const WindowLabel& label) {
        ShowLabel(w, w->shown, w->everShown, label, false);
    }
    void ShowPlain(QLabel* w, const WindowLabel& label, bool wrap) {
        // A plain QLabel has no place for its last shown state, so it is kept here by pointer. The
        // first lookup creates an entry whose flag is false, which makes ShowLabel apply
        // everything.
        auto& state = plain_[w];
        ShowLabel(w, state.first, state.second, label, wrap);
    }

    void SyncLogoTools() {
        const ImgFormState& f = ImgForm;
        const QString text = ToQt(f.LogoTextBox);
        // The text is set only when it differs, because setText moves the cursor to the end and
        // drops the selection, which on every tick would make editing impossible.
        if (logoText_->text() != text) logoText_->setText(text);
        // As in SetBar, the range must be in place before the value is set.
        logoVS_->setRange(f.LogoVS.Min, f.LogoVS.Max);
        if (logoVS_->value() != f.LogoVS.Value) logoVS_->setValue(f.LogoVS.Value);
        ShowPlain(fontSize_, f.LogoFontSizeLabel, false);
        for (int i = 0; i < 3; ++i) {
            fontCheck_[i]->setText(ToQt(f.FontCheckCaption[static_cast<std::size_t>(i)]));
            fontCheck_[i]->setChecked(f.FontCheck[static_cast<std::size_t>(i)]);
        }
        printCheck_->setText(ToQt(f.PrintCheckCaption));
        printCheck_->setChecked(f.PrintCheck);
        for (QCheckBox* b : {fontCheck_[0], fontCheck_[1], fontCheck_[2], printCheck_}) {
            QPalette pal = b->palette();
            pal.setColor(QPalette::WindowText, QColor(255, 255, 0));
            b->setPalette(pal);
        }
        Show(colour_, f.Label2);
        for (int i = 0; i < 6; ++i) Show(nudge_[i], f.NudgeLabel[static_cast<std::size_t>(i)]);
        Show(saveLogo_, f.SaveLogo);
        // The logo tools hide under the name panel of the talent and agent categories.
        const bool tools = !f.driveBack.Visible;
        for (QWidget* w :
             std::initializer_list<QWidget*>{logoText_, logoVS_, fontSize_, fontCheck_[0],
                                             fontCheck_[1], fontCheck_[2], printCheck_})
            w->setVisible(tools);
        if (!tools)
            for (QWidget* w :
                 std::initializer_list<QWidget*>{colour_, nudge_[0], nudge_[1], nudge_[2],
                                                 nudge_[3], nudge_[4], nudge_[5], saveLogo_})
                w->setVisible(false);
        // A size of 0 shows nothing.
        if (f.LogoLabel.Font.size <= 0) logoLabel_->setVisible(false);
        // The name box takes the file list's left edge and width and sits at the height of the
        // default-folder label.
        saveBox_->setGeometry(f.File1.Place.left, f.DefaultDirLabel.Top, f.File1.Place.width, 20);
        FontSpec boxFont = ImgLabelFont();
        saveBox_->setFont(MakeFont(boxFont));
        saveBox_->setPalette(ListPalette(saveBox_));
        const QString name = ToQt(f.SaveFileText);
        if (saveBox_->text() != name) saveBox_->setText(name);
        // Focus is taken only when the box goes from hidden to shown; doing so on each tick would
        // pull it away from any other control. isVisible() is also false while the window itself
        // is hidden, so this repeats until the window is on screen.
        if (f.SaveFileTextVisible && !saveBox_->isVisible()) {
            saveBox_->show();
            saveBox_->raise();
            saveBox_->setFocus();
        } else if (!f.SaveFileTextVisible && saveBox_->isVisible()) {
            saveBox_->hide();
        }
        // ImgSaveKey receives a key but no cursor position, so the cursor is kept at the end of
        // the name.
        saveBox_->setCursorPosition(static_cast<int>(name.size()));
    }

    void SyncLists() {
        const ImgFormState& f = ImgForm;
        // The place is set first, because the texts below are cut to the box's width at that
        // moment.
        Place(drive_, f.Drive1.Place, f.Drive1.Visible);
        drive_->setEnabled(f.Drive1.Enabled);
        // A place wider than its box shows its start with the cut mark, a folder its end, and
        // each its whole path as its tip.
        if (roots_ != f.Drive1.Roots || driveWidth_ != drive_->width()) {
            roots_ = f.Drive1.Roots;
            driveWidth_ = drive_->width();
            drive_->clear();
            for (const std::string& r : roots_) AddFittedComboItem(*drive_, ListFont(), r);
        }
        // Refilling the box changes its current entry, so the index is restored after the refill.
        if (drive_->currentIndex() != f.Drive1.ListIndex)
            drive_->setCurrentIndex(f.Drive1.ListIndex);
        Place(dir_, f.Dir1.Place, f.Dir1.Visible);
        dir_->setEnabled(f.Dir1.Enabled);
        // A new width alone also calls for a refill, as the rows were cut to fit the old one.
        if (dirPath_ != f.Dir1.Path || subFolders_ != f.Dir1.SubFolders ||
            dirWidth_ != dir_->width()) {
            dirPath_ = f.Dir1.Path;
            dirWidth_ = dir_->width();
            subFolders_ = f.Dir1.SubFolders;
            dir_->clear();
            // This row must stay first: opening row 0 means going up a folder.
            AddFittedPathRow(*dir_, ListFont(), "[..] ", dirPath_);
            for (const std::string& s : subFolders_)
                AddFittedListRow(*dir_, ListFont(), "  " + s, s);
        }
        Place(file_, f.File1.Place, f.File1.Visible);
        file_->setEnabled(f.File1.Enabled);
        // The list is rebuilt only when the names differ, which keeps the user's scroll position
        // between ticks.
        if (files_ != f.File1.Files) {
            files_ = f.File1.Files;
            file_->clear();
            for (const std::string& s : files_) file_->addItem(ToQt(s));
        }
        // Comes after the refill, since clearing the list drops the current row.
        if (file_->currentRow() != f.File1.ListIndex) file_->setCurrentRow(f.File1.ListIndex);
    }

    void SyncNames() {
        const ImgNameList& l = ImgForm.List1;
        // Only the rows' texts are shown, so only they are compared; a change in a row's other
        // data causes no refill.
        std::vector<std::string> texts;
        texts.reserve(l.Rows.size());
        for (const ImgListRow& r : l.Rows) texts.push_back(r.Text);
        if (names_ != texts) {
            names_ = texts;
            list1_->clear();
            for (const std::string& s : names_) list1_->addItem(ToQt(s));
        }
        if (list1_->currentRow() != l.ListIndex) list1_->setCurrentRow(l.ListIndex);
    }

    // The widgets belong to their Qt parents and go with the window, so these pointers are never
    // deleted here.
    Panel* back_ = nullptr;
    ImgLabelWidget* category_[9] = {};
    ImgLabelWidget* defaultDir_ = nullptr;
    ImgLabelWidget* delete_ = nullptr;
    ImgLabelWidget* save_ = nullptr;
    ImgLabelWidget* done_ = nullptr;
    ImgLabelWidget* help_ = nullptr;
    ImgLabelWidget* resize_ = nullptr;
    ImgLabelWidget* steps_[11] = {};
    ImgLabelWidget* openDB_ = nullptr;
    ImgLabelWidget* createDir_ = nullptr;
    QComboBox* drive_ = nullptr;
    RowListWidget* dir_ = nullptr;
    RowListWidget* file_ = nullptr;
    RowListWidget* list1_ = nullptr;
    Panel* sizeBack_ = nullptr;
    QLabel* label1_ = nullptr;
    QScrollBar* hs_ = nullptr;
    QScrollBar* vs_ = nullptr;
    QLabel* dragDrop_ = nullptr;
    PictureBoxWidget* frame_ = nullptr;
    PictureBoxWidget* pic_ = nullptr;
    LogoTextWidget* logoLabel_ = nullptr;
    QLineEdit* logoText_ = nullptr;
    QScrollBar* logoVS_ = nullptr;
    QLabel* fontSize_ = nullptr;
    QCheckBox* fontCheck_[3] = {};
    QCheckBox* printCheck_ = nullptr;
    ImgLabelWidget* colour_ = nullptr;
    ImgLabelWidget* nudge_[6] = {};
    ImgLabelWidget* saveLogo_ = nullptr;
    QLineEdit* saveBox_ = nullptr;
    Panel* blend_ = nullptr;
    QScrollBar* blendBar_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label4_ = nullptr;
    ImgLabelWidget* dimImage_ = nullptr;
    ImgLabelWidget* refresh_ = nullptr;
    ImgLabelWidget* useDefault_ = nullptr;
    Panel* logoBack_ = nullptr;
    Panel* driveBack_ = nullptr;
    QTextBrowser* helpView_ = nullptr;
    QTimer* timer_ = nullptr;
    std::vector<ImgLabelWidget*> labels_;
    // For each plain label, the state last applied and whether any has been applied yet.
    std::map<QLabel*, std::pair<WindowLabel, bool>> plain_;
    std::string skinPath_;
    QPixmap skin_;
    // Copies of what the lists show now; Sync compares them with ImgForm to decide whether a list
    // must be refilled.
    std::vector<std::string> roots_;
    int driveWidth_ = 0;  // the widths the drive and folder lists' texts were cut for
    int dirWidth_ = 0;
    std::string dirPath_;
    std::vector<std::string> subFolders_;
    std::vector<std::string> files_;
    std::vector<std::string> names_;
    std::vector<ImgFaceLine> faceLines_;
    // The page last loaded into the help view. It is kept while help is hidden, so reopening the
    // same page continues where the reader was.
    std::string helpShown_;
    bool syncing_ = false;
};

// The family names are turned into Windows-1252 like the rest of the game's text, so ToQt can show
// them again.
std::vector<std::string> ToolkitFonts() {
    std::vector<std::string> names;
    for (const QString& family : QFontDatabase::families())
        names.push_back(Utf8ToCp1252(family.toStdString()));
    return names;
}

}  // namespace

void InstallImageManagerWindow(QWidget* owner) {
    // The QPointer becomes null when the owner is destroyed, so a later show opens a window
    // without a parent instead of using a dead pointer.
    QPointer<QWidget> parent(owner);
    ScreenFontNames = ToolkitFonts;
    ShowImgFormModal = [parent] {
        // Each opening builds a new window that is destroyed when exec() returns; whatever must
        // last between openings has to live in ImgForm or the manager's state, not in the window.
        ImgFormWindow window(parent.data());
        // A dialog is placed in screen coordinates, so the owner's corner is mapped to the screen
        // to lay the window exactly over it.
        if (parent) window.move(parent->mapToGlobal(QPoint(0, 0)));
        window.exec();
    };
}

QWidget* BuildImageManagerWindow(QWidget* owner) {
    // With an owner, Qt deletes the window along with it; with a null owner, the caller must
    // delete it. Its timer is already running, so it follows ImgForm even before it is shown.
    return new ImgFormWindow(owner);
}

QImage RenderImageManager() {
    ImgFormWindow window(nullptr);
    window.Sync();
    // grab() draws the window and its children without showing them. As the window is never
    // visible, Sync can't close it, even when ImgForm.Visible is false.
    return window.grab().toImage();
}

}  // namespace velmora
