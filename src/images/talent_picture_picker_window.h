// The talent picture picker newImage on screen: the pictures of \PicTalent, a preview, "Use
// This Picture" and "Cancel" (Qt).
#pragma once

class QWidget;

namespace velmora {

// Installs the window as ShowNewImage, owned by `owner`.
void InstallTalentPicturePickerWindow(QWidget* owner);

}  // namespace velmora
