// The companion lines editor LoveForm on screen (Qt): a modal window over the main window with
// the lines' list, the edit box and four label buttons; Exit is its only way out.
#pragma once

class QImage;
class QWidget;

namespace velmora {

// Installs the window as the editor's modal show, owned by `owner` (the main window).
void InstallCompanionLinesWindow(QWidget* owner);
// What the window shows for the present LoveForm, offscreen.
QImage RenderCompanionLines();

}  // namespace velmora
