// The talent picture picker on screen (Qt): the folder list, the picture files, the
// preview and the two labels, over the skin background.
#pragma once

#include <QImage>

class QWidget;

namespace velmora {

// Installs the window as ShowNewImage, owned by `owner`.
void InstallTalentPicturePickerWindow(QWidget* owner);
// The window as it shows NewImage now, drawn offscreen (for looking at).
QImage RenderNewImage();

}  // namespace velmora
