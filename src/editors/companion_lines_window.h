// The companion lines editor LoveForm on screen (Qt): a modal window over the main window with
// the lines' list, the edit box and four label buttons; Exit is its only way out.
#pragma once

#include <memory>

class QDialog;
class QImage;
class QWidget;

namespace velmora {

// Installs the window as the editor's modal show, owned by `owner` (the main window).
void InstallCompanionLinesWindow(QWidget* owner);
// The window on the present LoveForm, not shown (the tests drive it from here).
std::unique_ptr<QDialog> MakeCompanionLinesDialog(QWidget* owner);
// What the window shows for the present LoveForm, offscreen.
QImage RenderCompanionLines();

}  // namespace velmora
