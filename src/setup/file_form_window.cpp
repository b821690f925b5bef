// The chooser window FileForm (Qt): its label, the file list, and the two label buttons over
// the skin's background picture.
#include "setup/file_form_window.h"

#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/startup_files.h"
#include "gfx/row_list_widget.h"
#include "gfx/skin_background_window.h"
#include "gfx/window_close.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text_codec.h"
#include "setup/file_form.h"
#include "setup/label_button_widget.h"
#include "setup/screen_pictures.h"
#include "ui/file_chooser.h"

namespace velmora {

namespace {

constexpr int kWidth = 475;
constexpr int kHeight = 319;
constexpr int kLeft = 10;
// This must stay equal to the constant of the same name in file_form.cpp, since both are compared
// with UserChoice.
constexpr int kPictureMode = 20;

// The game's texts are held in code page 1252, so every text shown passes through here.
QString ToQt(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

QFont BoldFont() {
    QFont f(QString::fromStdString(MainFontName.empty() ? std::string("Verdana") : MainFontName));
    f.setPointSize(10);
    f.setBold(true);
    return f;
}

QColor TextColour() {
    const Colour c = CurGame.TextColor;
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

// The dialog holds no rules of its own: its actions call the functions of file_form.h, which
// change FileForm, and Sync then carries the flags to the buttons. Caption, label, folder and
// pattern are read once in the constructor, so FileForm must be filled before the dialog is made.
class FileFormDialog : public QDialog {
  public:
    explicit FileFormDialog(QWidget* owner) : QDialog(owner) {
        // Without the system menu and close button hints, the title bar offers no close button of
        // its own.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        setWindowTitle(ToQt(FileForm.Caption));
        setFixedSize(kWidth, kHeight);
        const std::string back = FileFormBackground();
        // An empty path leaves the pixmap null, and paintEvent then fills the window with plain
        // dark grey.
        if (!back.empty()) background_.load(QString::fromStdString(ResolvePath(back).string()));

        label_ = new QLabel(ToQt(FileForm.Label), this);
        label_->setWordWrap(true);
        label_->setFont(BoldFont());
        Paint(label_);
        label_->setGeometry(kLeft, 6, 452, 82);
        label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

        list_ = new RowListWidget(this);
        list_->setGeometry(kLeft, 90, 456, 166);
        list_->setFont(BoldFont());
        list_->setStyleSheet("QListWidget { background: rgb(0, 0, 0); color: rgb(255, 255, 0); }");
        // The names are kept unconverted and in row order, so a row number finds the exact file
        // name without turning the Qt text back.
        names_ = ListFiles(FileForm.Path, FileForm.Pattern);
        for (const std::string& name : names_) list_->addItem(ToQt(name));
        list_->OnChoose([this](int row) {
            if (row < 0 || row >= static_cast<int>(names_.size())) return;
            RunGuardedEntry("File Form List", [&] {
                FileFormListClick(names_[static_cast<std::size_t>(row)]);
            });
            Sync();
        });

        use_ = Button(GetDictText(986), 265, [this] {
            // The flag starts false, so a test that fails with an error leaves the window open
            // just as a refused file does.
            bool passed = false;
            RunGuardedEntry("File Form Use", [&] { passed = FileFormUseThisTests(); });
            if (passed) {
                used_ = true;
                accept();
            }
        });
        close_ = Button(GetDictText(321), 293, [this] {
            RunGuardedEntry("File Form Close", [] { FileFormCloseAct(); });
            // The base class is named so that the override below is not entered, which would test
            // CloseVisible and empty WorkText a second time.
            QDialog::reject();
        });
        Sync();
    }

    bool Used() const { return used_; }

    // A click on row `row` of the list, as the player's.
    void ClickRow(int row) { list_->ChooseRow(row); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (!background_.isNull())
            PaintSkinBackground(p, rect(), background_);
        else
            p.fillRect(rect(), QColor(40, 40, 40));
    }
    void reject() override {
        // Escape (and a close by the window system) closes as the close label does; in picture
        // mode there is no way out but a picture, and the refusal says so.
        if (!FileForm.CloseVisible) {
            RunGuardedEntry("File Form Close",
                            [] { SayHowToLeave(NamedCaption(GetDictText(986))); });
            return;
        }
        FileFormCloseAct();
        QDialog::reject();
    }

  private:
    void Paint(QLabel* l) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, TextColour());
        l->setPalette(pal);
    }
    ToolLabelButton* Button(const std::string& caption, int top, std::function<void()> act) {
        auto* b = new ToolLabelButton(this, std::move(act));
        b->setText(ToQt(caption));
        b->setFont(BoldFont());
        b->setAlignment(Qt::AlignCenter);
        Paint(b);
        b->setGeometry(kLeft, top, 454, 21);
        return b;
    }
    // Both buttons must exist before this runs, which is why the constructor calls it last.
    void Sync() {
        use_->setVisible(FileForm.UseVisible);
        close_->setVisible(FileForm.CloseVisible);
    }

    QPixmap background_;
    // The child widgets belong to the dialog as their Qt parent, which deletes them; these
    // pointers only refer to them.
    QLabel* label_ = nullptr;
    RowListWidget* list_ = nullptr;
    ToolLabelButton* use_ = nullptr;
    ToolLabelButton* close_ = nullptr;
    std::vector<std::string> names_;
    bool used_ = false;
};

// Shows the form modally; after it has closed, its unload redraws the screen it belongs to
// and, in picture mode, the chosen picture is checked and stored once more.
void ShowFileFormModal(QWidget* owner) {
    // A name left from an earlier choice must not pass for this one when the window closes without
    // a click.
    WorkText.clear();
    bool used = false;
    {
        // The inner block destroys the dialog before the unload redraws the screen behind it; only
        // the answer of Used outlives it.
        FileFormDialog dialog(owner);
        dialog.exec();
        used = dialog.Used();
    }
    RunGuardedEntry("File Form Unload", [] { FileFormUnload(); });
    // Leaving by "Close" or Escape skips this second check, as no picture was accepted.
    if (used && UserChoice == kPictureMode)
        RunGuardedEntry("File Form Picture", [] { CheckScreenPictureSize(); });
}

}  // namespace

// The caller owns the dialog. Unlike ShowFileFormModal, this neither empties WorkText first nor
// runs the unload afterwards.
std::unique_ptr<QDialog> MakeFileFormDialog(QWidget* owner) {
    return std::make_unique<FileFormDialog>(owner);
}

QImage RenderFileFormWindow(int row) {
    FileFormDialog dialog(nullptr);
    // This goes through the real list rule, so a valid row changes WorkText and FileForm, and in
    // picture mode it runs CheckScreenPictureSize even though nothing is shown.
    dialog.ClickRow(row);
    return dialog.grab().toImage();
}

void InstallFileFormWindow(QWidget* owner) {
    // The hook can outlive the owner: QPointer turns null when that widget is destroyed, and the
    // chooser then opens without a parent instead of using a dead pointer.
    QPointer<QWidget> parent(owner);
    Hooks.ShowFileForm = [parent] { ShowFileFormModal(parent.data()); };
}

}  // namespace velmora
