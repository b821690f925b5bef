// The talent picture picker window (Qt).
#include "images/talent_picture_picker_window.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>

#include <array>

#include "core/error_trace.h"
#include "gfx/window_close.h"
#include "images/picture_lists_window.h"
#include "images/talent_picture_picker.h"
#include "platform/paths.h"
#include "ui/label_button_window.h"

namespace velmora {

namespace {

// Puts the picker's state on screen as a modal dialog and feeds user input back into it. Clicks on
// the folder list, the file list and the two labels go to the picker's functions, which change the
// shared NewImage. Sync then copies NewImage into the widgets, so the window makes no choice of
// its own about folders or names.
constexpr Colour kListBack = RGB(0, 0, 0);
constexpr Colour kListText = RGB(255, 255, 0);

// The window shows NewImage and hands its events to the picker's rules; it closes when the
// rules have unloaded the picker, and only then.
class NewImageWindow : public SkinDialog {
  public:
    explicit NewImageWindow(QWidget* owner)
        : SkinDialog(owner, NewImage.SkinPicture, NewImage.Loaded, false) {
        dir_ = new FolderListWidget(this, [this](const std::string& path) {
            NewImageChangeFolder(path);
            After();
        });
        files_ = new FileListWidget(this, [this](int row) {
            NewImageFileClick(row);
            After();
        });
        StyleList(files_, NewImage.newImageAction[1].Font, kListText, kListBack);
        preview_ = new QLabel(this);
        preview_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The index is captured by value because the handlers run long after this loop has ended.
        for (int i = 0; i < 2; ++i)
            labels_[i] = GuardedLabelButton(
                this, "Picture Label", [i](int x, int y) { NewImageActionDown(i, x, y); },
                [i](int x, int y) { NewImageActionUp(i, x, y); }, [this] { After(); });
        // Sync uses every child widget without a null check, so it must come after all of them are
        // created.
        Sync();
    }

    void Sync() override {
        const NewImageState& f = NewImage;
        setFixedSize(f.Form.width, f.Form.height);
        dir_->Show(f.Dir1);
        files_->Show(f.File1);
        preview_->setGeometry(f.Image1.Left, f.Image1.Top, 100, 130);
        // The picture is read from disk only when the path changes. A file that fails to load is
        // remembered too, leaving the preview blank until another path is shown.
        if (f.Image1.Visible && f.Image1.Path != shownPreview_) {
            shownPreview_ = f.Image1.Path;
            QPixmap picture;
            picture.load(QString::fromStdString(ResolvePath(f.Image1.Path).string()));
            // Unstretched: the picture's top-left part, a smaller picture whole.
            preview_->setPixmap(picture.isNull() ? QPixmap() : picture.copy(0, 0, 100, 130));
        }
        preview_->setVisible(f.Image1.Visible);
        for (int i = 0; i < 2; ++i) labels_[i]->Show(f.newImageAction[i]);
    }
    std::string WaysOut() const override {
        return EitherCaption(NewImage.newImageAction[0].Caption,
                             NewImage.newImageAction[1].Caption);
    }

  private:
    FolderListWidget* dir_ = nullptr;
    FileListWidget* files_ = nullptr;
    QLabel* preview_ = nullptr;
    std::array<LabelButtonWidget*, 2> labels_{};
    std::string shownPreview_;
};

void ShowNewImageModal(QWidget* owner) {
    // The load must come first, since the window's constructor already reads the skin, sizes and
    // captions from NewImage.
    LoadNewImage();
    NewImageWindow window(owner);
    if (NewImage.Loaded) window.exec();
}

}  // namespace

void InstallTalentPicturePickerWindow(QWidget* owner) {
    // QPointer becomes null if the owner is destroyed, so a later call opens the picker without a
    // parent instead of using a dangling pointer.
    QPointer<QWidget> parent(owner);
    ShowNewImage = [parent] { ShowNewImageModal(parent.data()); };
}

QImage RenderNewImage() {
    // LoadNewImage is not called here, so the caller's current NewImage is what gets drawn.
    NewImageWindow window(nullptr);
    window.Sync();
    return window.grab().toImage();
}

}  // namespace velmora
