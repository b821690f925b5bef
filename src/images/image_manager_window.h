// The image manager's picking window on screen (Qt): the picture list of ImageFolder, a
// preview frame, for the logo the studio name and "Do Not Print Studio Name", and "Close".
#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

// RunImagePickWindow (images/image_manager.h) builds this window from the hand-over values
// and shows it modally over the main window.

namespace velmora {

class ImagePickWindow : public QDialog {
  public:
    explicit ImagePickWindow(QWidget* owner = nullptr);
    // A click on a listed file: it becomes ImageFile and shows in the preview.
    void ChooseRow(int row);
    // Closing hands back LogoPrintName from the check box.
    void done(int result) override;

    QListWidget* Files = nullptr;
    QLabel* Preview = nullptr;
    QLineEdit* LogoText = nullptr;     // the logo category only
    QCheckBox* NoStudioName = nullptr;  // the logo category only
};

// The main window the picking window is shown over.
void InstallImagePickOwner(QWidget* owner);
// How the built window is shown: modally by default; tests look at it and close it.
extern std::function<void(ImagePickWindow& window)> ShowImagePickModal;

}  // namespace velmora
