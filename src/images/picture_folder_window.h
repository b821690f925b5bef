// The picture-folder chooser dirForm on screen: the folder shown, its sub-folders, its
// pictures, "Use This Folder" and "Exit" (Qt).
#pragma once

class QWidget;

namespace velmora {

// Installs the window as ShowDirForm, owned by `owner`.
void InstallPictureFolderWindow(QWidget* owner);
// Puts back the stand-in that leaves at once.
void RemovePictureFolderWindow();

}  // namespace velmora
