// The picture folder picker window (Qt).
#include "images/picture_folder_window.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>

#include "core/error_trace.h"
#include "gfx/picture_box_widget.h"
#include "gfx/window_close.h"
#include "images/picture_folder_chooser.h"
#include "images/picture_lists_window.h"
#include "platform/paths.h"
#include "platform/text_codec.h"
#include "ui/label_button_window.h"

namespace velmora {

namespace {

// Puts the picker on screen while DirForm keeps the state. The constructor builds the widgets
// once; each event goes to a rule function and then to After(), which closes the dialog if the
// rules unloaded the picker and otherwise has Sync() copy DirForm into the widgets.
// ShowDirFormModal must load DirForm before it builds the window, because the constructor already
// reads the skin, fonts and captions from it.
constexpr Colour kListBack = RGB(0, 0, 0);
constexpr Colour kListText = RGB(255, 255, 0);

// The window shows DirForm and hands its events to the picker's rules; it closes when the
// rules have unloaded the picker, and only then.
class DirFormWindow : public SkinDialog {
  public:
    explicit DirFormWindow(QWidget* owner)
        : SkinDialog(owner, DirForm.SkinPicture, DirForm.Loaded, true) {
        caption_ = new QLabel(this);
        caption_->setTextFormat(Qt::PlainText);
        caption_->setWordWrap(true);
        caption_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The result can be ignored: a refused path moves the lists too, back to the base folder,
        // so After() has to redraw either way.
        dir_ = new FolderListWidget(this, [this](const std::string& path) {
            DirFormChangeFolder(path);
            After();
        });
        files_ = new FileListWidget(this, [this](int row) {
            DirFormFileClick(row);
            After();
        });
        StyleList(dir_, DirForm.dirExit.Font, kListText, kListBack);
        StyleList(files_, DirForm.dirExit.Font, kListText, kListBack);
        preview_ = new QLabel(this);
        use_ = GuardedLabelButton(this, "Folder Label", DirFormUseDown, DirFormUseUp,
                                  [this] { After(); });
        exit_ = GuardedLabelButton(this, "Folder Label", DirFormExitDown, DirFormExitUp,
                                   [this] { After(); });
        Sync();
    }

    void Sync() override {
        const DirFormState& f = DirForm;
        setFixedSize(f.Form.width, f.Form.height);
        const WindowLabel& c = f.DirCaption;
        caption_->setText(QString::fromStdString(Cp1252ToUtf8(c.Caption)));
        StyleLabel(caption_, c);
        caption_->setGeometry(c.Left, c.Top, c.Width, c.Height);
        caption_->lower();  // the lists lie over the lower part of its box
        caption_->setVisible(c.Visible);
        dir_->Show(f.Dir1);
        files_->Show(f.File1);
        // Sync() runs after each event, so the picture is read from disk only when its path
        // differs from the one already loaded. A file Qt cannot decode gives a null pixmap of size
        // 0 x 0, which leaves the preview empty.
        if (f.dirImg.Visible && f.dirImg.Path != shownPreview_) {
            shownPreview_ = f.dirImg.Path;
            QPixmap picture;
            picture.load(QString::fromStdString(ResolvePath(f.dirImg.Path).string()));
            preview_->setPixmap(picture);
            // Unstretched: the picture at its own size, cut off by the window's edge.
            preview_->setGeometry(f.dirImg.Left, f.dirImg.Top, picture.width(), picture.height());
        }
        preview_->setVisible(f.dirImg.Visible);
        use_->Show(f.dirUseThis);
        exit_->Show(f.dirExit);
    }
    std::string WaysOut() const override {
        return EitherCaption(DirForm.dirUseThis.Caption, DirForm.dirExit.Caption);
    }

  private:
    QLabel* caption_ = nullptr;
    FolderListWidget* dir_ = nullptr;
    FileListWidget* files_ = nullptr;
    QLabel* preview_ = nullptr;
    LabelButtonWidget* use_ = nullptr;
    LabelButtonWidget* exit_ = nullptr;
    std::string shownPreview_;
};

void ShowDirFormModal(QWidget* owner) {
    LoadDirForm();
    DirFormWindow window(owner);
    // exec() blocks until the dialog ends, so the caller finds the picker's answer ready when this
    // returns.
    if (DirForm.Loaded) window.exec();
}

}  // namespace

void InstallPictureFolderWindow(QWidget* owner) {
    // QPointer turns null when the owner is destroyed, so a later ShowDirForm opens a dialog
    // without a parent instead of using a dangling pointer.
    QPointer<QWidget> parent(owner);
    ShowDirForm = [parent] { ShowDirFormModal(parent.data()); };
}

void RemovePictureFolderWindow() {
    ResetPictureFolderChooser();
}

QImage RenderDirForm() {
    // LoadDirForm is not called here, so the picture shows DirForm as it stands and leaves its
    // state alone.
    DirFormWindow window(nullptr);
    window.Sync();
    return window.grab().toImage();
}

}  // namespace velmora
