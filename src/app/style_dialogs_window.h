// The real font, colour and file-open dialogs behind the style choosers (Qt).
#pragma once

class QWidget;

namespace velmora {

// Installs QFontDialog, QColorDialog and QFileDialog, owned by `owner`, as the dialogs.
void InstallStyleDialogs(QWidget* owner);

}  // namespace velmora
