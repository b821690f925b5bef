// The source background editor window (Qt), built in code over SourceBGEditor.
#include "sources/source_bg_editor_window.h"

#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

#include <array>
#include <functional>

#include "assistant/manual_form_window.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/hooks.h"
#include "core/startup_files.h"
#include "gfx/picture_box_widget.h"
#include "platform/paths.h"
#include "platform/picture_box.h"
#include "platform/text_codec.h"
#include "sources/source_background.h"
#include "sources/source_bg_editor.h"
#include "ui/main_window_layout.h"
#include "ui/text_box_window.h"

namespace velmora {

namespace {

// Builds a fixed-size modal dialog that mirrors one shared state object and keeps almost no state
// of its own. A button or menu action goes through Run, which calls the editor command inside
// Guarded and then has Sync copy the state into the widgets. Typing takes a shorter way: the text
// box callback hands the text to the state without a Sync, and syncing_ stops Sync's own writes
// from echoing back. The preview is redrawn only when its revision number has moved. Destroying
// the dialog closes the editor.
constexpr Colour kQBBlue = RGB(0, 0, 128);      // colour 1 of the 16-colour palette
constexpr Colour kQBGrey = RGB(192, 192, 192);  // colour 7
constexpr Colour kQBDark = RGB(128, 128, 128);  // colour 8

// State texts are Windows-1252, one byte per character, so they are turned into UTF-8 first. Byte
// 0x93, a curly quote there, is not valid UTF-8 by itself and would be lost if handed to QString
// directly.
QString ToQt(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

QColor ToQColor(Colour c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

// Runs a command of the window as a guarded procedure.
void Guarded(const std::function<void()>& command) {
    // The guard lives inside the try block, so it is already unwound when the handler runs.
    // Everything is caught because Qt does not support exceptions thrown through its event loop.
    try {
        ErrorGuard guard("Source Background Editor");
        command();
    } catch (...) {
        GuardedProcedureFailed();
    }
}

// The page text box: the Tab key is refused with its message. It is caught before the box's
// own handling, where a text box of the game passes Tab on to move the focus.
class PageTextBox : public QPlainTextEdit {
  public:
    using QPlainTextEdit::QPlainTextEdit;

  protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            // Shift+Tab arrives as Key_Backtab, so both codes are tested. Returning true marks the
            // key as handled: no tab character and no focus change follow.
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
                Guarded(SourceBGTabPressed);
                return true;
            }
        }
        return QPlainTextEdit::event(e);
    }
};

// Creates its widgets once, in the constructor; after that Sync only shows, hides or refills them.
// Child widgets belong to their Qt parent, so the raw pointers are not deleted here.
class SourceBGForm : public QDialog {
  public:
    // CustomizeWindowHint drops the default hints, which leaves a title bar without a close
    // button. Escape still ends a QDialog, and the closing work in the destructor covers that way
    // out too.
    explicit SourceBGForm(QWidget* owner)
        : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
        setWindowTitle(ToQt(AppTitle + " " + DictMark380 + " Source Background Editor"));
        setFixedSize(757, 581);
        setAutoFillBackground(true);
        background_ = new QLabel(this);
        background_->setGeometry(0, 0, 757, 581);
        background_->setScaledContents(true);
        background_->setPixmap(QPixmap(
            QString::fromStdString(ResolvePath(DataPath + "\\PicBG\\DefaultGold.jpg").string())));

        QFont face(QString::fromStdString(MappedFontFamily(MainFontName)));
        face.setPixelSize(FontPixelSize(10));
        face.setBold(true);

        auto* menu = new QMenuBar(this);
        menu->setGeometry(0, 0, 260, 24);
        QMenu* file = menu->addMenu("File");
        file->addAction("Import A Source Background Database",
                        [this] { Run(ImportSourceBGDatabase); });
        export_ = file->addAction("Open/Create A Database File For Export",
                                  [this] { Run(ChooseSourceBGExport); });
        file->addAction("Import My Source Background Database",
                        [this] { Run(BrowseMasterSourceBG); });

        auto button = [&](const char* caption, int x, int y, int w, int h, void (*command)()) {
            auto* b = new QPushButton(caption, this);
            b->setGeometry(x, y, w, h);
            b->setFont(face);
            QObject::connect(b, &QPushButton::clicked, [this, command] { Run(command); });
            return b;
        };
        // A null command becomes an empty std::function, so Run only does a Sync. The second
        // connection then accepts the dialog, as Qt calls slots in the order they were connected.
        closeBut_ = button("Close", 672, 2, 82, 24, nullptr);
        QObject::connect(closeBut_, &QPushButton::clicked, this, &QDialog::accept);
        helpBut_ = button("Show Help", 672, 96, 82, 55, ToggleSourceBGHelp);
        editBut_ = button("Edit Text", 269, 2, 138, 37, ShowSourceBGEditText);
        printBut_ =
            button("See How It Will Look In The Game", 447, 2, 162, 37, ShowSourceBGPreview);
        replaceBut_ =
            button("Replace The Current Record With This", 615, 281, 138, 64, ReplaceSourceBGPage);
        addBut_ = button("Add This To My Master Source Background Database", 615, 471, 138, 106,
                         AddSourceBGPage);
        // The export button takes the add button's place.
        exportBut_ = button("Export This Record", 615, 471, 138, 106, ExportSourceBGPage);
        // QPushButton does not wrap its caption, so the text moves to a word-wrapping label laid
        // over the button. From here on a caption must be changed through captions_, as Sync does
        // for the help button; setText on the button would draw a second text under the label.
        for (QPushButton* b : {helpBut_, editBut_, printBut_, replaceBut_, addBut_, exportBut_}) {
            QString text = b->text();
            b->setText("");
            auto* l = new QLabel(text, b);
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignCenter);
            l->setFont(face);
            l->setGeometry(4, 2, b->width() - 8, b->height() - 4);
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
            captions_.push_back({b, l});
        }

        text_ = new PageTextBox(this);
        text_->setGeometry(2, 192, 608, 388);
        QFont courier(QString::fromStdString(MappedFontFamily("Courier New")));
        courier.setPixelSize(FontPixelSize(12));
        courier.setBold(true);
        text_->setFont(courier);
        text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        QPalette pal = text_->palette();
        pal.setColor(QPalette::Base, ToQColor(kQBBlue));
        pal.setColor(QPalette::Text, ToQColor(kQBGrey));
        text_->setPalette(pal);
        // The box never holds more than the page's 1,260 typed characters.
        ConnectTextBox(text_, {kSourceBGTypedMax, true}, [this](const std::string& typed) {
            // A change made by Sync itself may land here; it came from the state and must not be
            // reported back as typing.
            if (syncing_) return;
            Guarded([&] { SourceBGTextChanged(typed); });
        });

        preview_ = new PictureBoxWidget(previewBox_, this);
        previewBox_.Move(2, 192, 608, 388);
        // Its links open only pages of the Manual folder, as the manual window's do.
        help_ = new ManualBrowser(this);
        help_->setGeometry(2, 192, 608, 388);
        help_->setSource(QUrl::fromLocalFile(
            QString::fromStdString(ResolvePath(DataPath + "\\Manual\\sbgHelp.htm").string())));

        // The guide lines and their labels.
        const auto line = [this](int x, int top, int h, QColor colour) {
            auto* l = new QFrame(this);
            l->setGeometry(x, top, 1, h);
            l->setAutoFillBackground(true);
            QPalette p = l->palette();
            p.setColor(QPalette::Window, colour);
            l->setPalette(p);
            guides_.push_back(l);
        };
        const auto guideLabel = [&](const char* text, int x, int y, int w, int h) {
            auto* l = new QLabel(text, this);
            l->setGeometry(x, y, w, h);
            l->setWordWrap(true);
            l->setFont(face);
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, Qt::black);
            l->setPalette(p);
            guides_.push_back(l);
        };
        // The top is 142, so the 440-pixel lines run down to 582, just past the dialog's bottom
        // edge at 581. Being created after the text box, they are drawn over it.
        const int dialogTop = 192 - 50;
        guideLabel(
            "Dialogue must be flush left with this red line. Try to keep the dialogue "
            "between the red lines.",
            166, dialogTop, 440, 34);
        guideLabel("CHARACTER NAME", 255, dialogTop - 15, 200, 15);
        guideLabel(
            "INT. HOUSE - KITCHEN - DAY\n\nThe slug line is flush left above, followed by "
            "this Action line which details any action you want the reader to know.",
            2, 192 - 140, 600, 70);
        line(165, dialogTop, 440, QColor(255, 0, 0));
        line(425, dialogTop, 440, QColor(255, 0, 0));
        line(253, dialogTop - 15, 460, QColor(0, 255, 0));

        frame_ = new QFrame(this);
        frame_->setGeometry(614, 192, 140, 80);
        frame_->setFrameShape(QFrame::Box);
        frameLabel_ = new QLabel(frame_);
        frameLabel_->setGeometry(2, 11, 134, 34);
        frameLabel_->setAlignment(Qt::AlignCenter);
        frameLabel_->setWordWrap(true);
        frameLabel_->setFont(face);
        const char* marks[] = {"<<", "<", ">", ">>"};
        const int xs[] = {8, 39, 70, 101};
        for (int k = 0; k < 4; ++k) {
            auto* b = new QPushButton(marks[k], frame_);
            b->setGeometry(xs[k], 48, 32, 28);
            // k is captured by value, so each button keeps its own number from 0 to 3; a reference
            // to the loop variable would dangle.
            QObject::connect(b, &QPushButton::clicked,
                             [this, k] { Run([k] { MoveSourceBGPosition(k); }); });
            positionButtons_[static_cast<std::size_t>(k)] = b;
        }
        Sync();
    }

    ~SourceBGForm() override {
        // This runs however the dialog ended. An exception leaving a destructor would terminate
        // the program, so it is caught here.
        try {
            CloseSourceBGEditor();
        } catch (...) {
            GuardedProcedureFailed();
        }
    }

    // Sync also follows a command whose exception Guarded caught, so the window shows whatever the
    // command had changed by then. An empty command just refreshes.
    void Run(const std::function<void()>& command) {
        if (command) Guarded(command);
        Sync();
    }

    // Shows what the editor's state holds.
    void Sync() {
        const SourceBGEditorState& e = SourceBGEditor;
        syncing_ = true;
        QString wanted = ToQt(e.Text);
        // toPlainText separates lines with a bare line feed, so carriage returns are dropped
        // before comparing; otherwise a page with "\r\n" breaks would look different at each Sync.
        wanted.remove('\r');
        // Equal text is left alone, since replacing it could cost the user the cursor position and
        // the undo history.
        if (text_->toPlainText() != wanted) SetTextBoxText(text_, e.Text);
        syncing_ = false;
        text_->setVisible(e.TextShown && !e.HelpShown);
        preview_->setVisible(e.PreviewShown && !e.HelpShown);
        // While the preview is off, its revision may fall behind; the drawing is made at the first
        // Sync that turns it on.
        if (e.PreviewShown && e.PreviewRevision != drawnRevision_) DrawPreview();
        help_->setVisible(e.HelpShown);
        for (QWidget* g : guides_) g->setVisible(e.GuidesShown);
        editBut_->setVisible(e.EditButtonShown);
        printBut_->setVisible(e.PreviewButtonShown);
        frame_->setVisible(e.PositionFrameShown);
        // Both buttons share one rectangle, so the export button wins when both flags are set.
        addBut_->setVisible(e.AddShown && !e.ExportShown);
        exportBut_->setVisible(e.ExportShown);
        replaceBut_->setVisible(e.ReplaceShown);
        export_->setEnabled(e.ExportMenuEnabled);
        for (auto& [b, l] : captions_)
            if (b == helpBut_) l->setText(ToQt(e.HelpCaption));
        QString position = ToQt(e.PositionText);
        position.replace("\r\n", "\n");
        frameLabel_->setText(position);
        for (int k = 0; k < 4; ++k)
            positionButtons_[static_cast<std::size_t>(k)]->setVisible(
                e.PositionButtons[static_cast<std::size_t>(k)]);
    }

  private:
    // The page as the game draws it, smaller: word-wrapped in the menu font at 12 points.
    void DrawPreview() {
        drawnRevision_ = SourceBGEditor.PreviewRevision;
        previewBox_.SetAutoRedraw(true);
        previewBox_.SetBackColor(kQBDark);
        previewBox_.Cls();
        previewBox_.SetFont(FontSpec{MenuFontName, 12, true});
        previewBox_.SetForeColor(kQBGrey);
        TextRect rect{1, 0, previewBox_.Width(), previewBox_.Height()};
        const std::string& page = SourceBGEditor.Text;
        // The text as it stands is drawn, unsaved changes included. An empty page leaves just the
        // cleared box.
        if (!page.empty()) previewBox_.DrawText(page, rect, DT_WORDBREAK);
        previewBox_.Refresh();
    }

    QLabel* background_ = nullptr;
    QAction* export_ = nullptr;
    QPushButton* closeBut_ = nullptr;
    QPushButton* helpBut_ = nullptr;
    QPushButton* editBut_ = nullptr;
    QPushButton* printBut_ = nullptr;
    QPushButton* replaceBut_ = nullptr;
    QPushButton* addBut_ = nullptr;
    QPushButton* exportBut_ = nullptr;
    std::vector<std::pair<QPushButton*, QLabel*>> captions_;
    PageTextBox* text_ = nullptr;
    PictureBox previewBox_{"Picture1", 608, 388};
    PictureBoxWidget* preview_ = nullptr;
    QTextBrowser* help_ = nullptr;
    std::vector<QWidget*> guides_;
    QFrame* frame_ = nullptr;
    QLabel* frameLabel_ = nullptr;
    std::array<QPushButton*, 4> positionButtons_{};
    bool syncing_ = false;
    // Starts below the state's first revision of 0, so the first preview is drawn even if the
    // number has not been raised.
    int drawnRevision_ = -1;
};

}  // namespace

void InstallSourceBGEditorWindow(QWidget* owner) {
    // A QPointer turns null when the owner is destroyed, so a hook called after that opens the
    // dialog without a parent instead of using a dangling pointer.
    QPointer<QWidget> guarded(owner);
    Hooks.ShowSourceBGForm = [guarded] {
        // The state must be opened before the form is built, because the form's constructor
        // already shows it. exec returns when the dialog ends, and the destructor then closes the
        // databases.
        Guarded(OpenSourceBGEditor);
        SourceBGForm form(guarded.data());
        form.exec();
    };
}

// The picture is taken before the form leaves scope. Its destructor then closes the editor, so a
// caller cannot count on open databases afterwards.
QImage RenderSourceBGEditorWindow() {
    SourceBGForm form(nullptr);
    form.Sync();
    return form.grab().toImage();
}

}  // namespace velmora
