// The real font, colour and file-open dialogs behind the style choosers (Qt).
#pragma once

#include <QFont>

#include "core/hooks.h"  // FontChoice

class QWidget;

namespace velmora {

// The font the font dialog opens on for `initial`: its family's stand-in at its size, in the
// family's own style that is bold and italic as `initial` is (DejaVu Sans names its plain style
// "Book", so a plain font named no style the dialog knew, and it opened on the first one it
// listed, "Oblique", which OK then gave back as italic).
QFont FontDialogStart(const FontChoice& initial);

// Installs QFontDialog, QColorDialog and QFileDialog, owned by `owner`, as the dialogs.
void InstallStyleDialogs(QWidget* owner);

}  // namespace velmora
