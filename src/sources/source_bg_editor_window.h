// The source background editor window (Qt): the page text box with its guide lines,
// the preview, the position frame, the command buttons, the file menu and the help page.
#pragma once

#include <QImage>

class QWidget;

namespace velmora {

// Installs the window as ShowSourceBGForm, shown modally over `owner`.
void InstallSourceBGEditorWindow(QWidget* owner);
// Builds the window over the editor's current state without showing it and renders it
// offscreen (test support).
QImage RenderSourceBGEditorWindow();

}  // namespace velmora
