// The picture folder picker on screen (Qt): the heading, the folder list, the pictures
// of the folder shown, the preview and the two labels, over the skin background.
#pragma once

#include <QImage>

class QWidget;

namespace velmora {

// Installs the window as ShowDirForm, owned by `owner`.
void InstallPictureFolderWindow(QWidget* owner);
// Puts back the stand-in that leaves at once.
void RemovePictureFolderWindow();
// The window as it shows DirForm now, drawn offscreen (for looking at).
QImage RenderDirForm();

}  // namespace velmora
