// The database chooser window (Qt).
#include "editors/database_chooser_window.h"

#include <QPointer>

#include "core/error_trace.h"
#include "editors/database_chooser.h"
#include "gfx/window_close.h"
#include "images/picture_lists_window.h"
#include "ui/file_dialog_window.h"
#include "ui/label_button_window.h"

namespace velmora {

namespace {

// The window shows QvForm and hands its events to the chooser; it closes when the chooser has
// unloaded, and only then.
class QvFormWindow : public SkinDialog {
  public:
    explicit QvFormWindow(QWidget* owner)
        : SkinDialog(owner, QvForm.SkinPicture, QvForm.Loaded, true) {
        files_ = new FileListWidget(this, [this](int row) {
            QvFormFileClick(row);
            After();
        });
        StyleList(files_, QvForm.Font, QvForm.ListText, QvForm.ListBack);
        auto plain = [this] { return new LabelButtonWidget(this, nullptr, nullptr); };
        path_ = plain();
        type_ = plain();
        author_ = plain();
        description_ = plain();
        description_->setWordWrap(true);
        // These four labels only show text, so they take the plain arrow; use_ and close_ keep the
        // cursor their own widget gives them.
        for (LabelButtonWidget* l : {path_, type_, author_, description_})
            l->setCursor(Qt::ArrowCursor);
        use_ = GuardedLabelButton(this, "Chooser Label", QvUseDown, QvUseUp, [this] { After(); });
        close_ = GuardedLabelButton(this, "Chooser Label", QvCloseDown, QvCloseUp,
                                    [this] { After(); });
        // Has to stay last: Sync uses every widget pointer, and one not yet created would still be
        // null. Called from a constructor, it resolves to this class's own version, so a subclass
        // override would not run here.
        Sync();
    }

    void Sync() override {
        const QvFormState& f = QvForm;
        setFixedSize(f.Form.width, f.Form.height);
        files_->Show(f.File1);
        path_->Show(f.qvFilePathLabel);
        type_->Show(f.qvTypeLabel);
        author_->Show(f.qvAuthLabel);
        description_->Show(f.qvDescLabel);
        use_->Show(f.qvUse);
        close_->Show(f.qvClose);
    }
    std::string WaysOut() const override {
        return EitherCaption(QvForm.qvUse.Caption, QvForm.qvClose.Caption);
    }

  private:
    FileListWidget* files_ = nullptr;
    LabelButtonWidget *path_ = nullptr, *type_ = nullptr, *author_ = nullptr,
                      *description_ = nullptr, *use_ = nullptr, *close_ = nullptr;
};

void ShowQvFormModal(QWidget* owner) {
    // The form is loaded before the window is built, since the constructor already reads the skin
    // picture, Loaded, the sizes and the captions from QvForm.
    LoadQvForm();
    QvFormWindow window(owner);
    window.exec();
}

}  // namespace

void InstallDatabaseChooserWindow(QWidget* owner) {
    // QPointer turns null when the owner is destroyed, so a stored hook called later opens a
    // window without a parent instead of using a dangling pointer.
    QPointer<QWidget> parent(owner);
    ShowQvForm = [parent] { ShowQvFormModal(parent.data()); };
    ShowDatabaseSave = [parent](const OpenFileRequest& r) {
        return RunFileDialog(parent.data(), r, FileDialogKind::Save);
    };
}

QImage RenderQvForm() {
    // Neither LoadQvForm nor exec is called, so the picture shows the state as it stands and no
    // event loop starts.
    QvFormWindow window(nullptr);
    window.Sync();
    return window.grab().toImage();
}

}  // namespace velmora
