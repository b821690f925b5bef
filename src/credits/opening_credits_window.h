// The opening-credits designer window on screen (Qt): its commands, colour chart,
// preview, tab strip, type list and help panel.
#pragma once

class QDialog;
class QWidget;

namespace velmora {

// Builds the window over `owner` without showing it, the preview and the rules' hosts wired to
// it. The caller shows it and deletes it.
QDialog* MakeOpeningCreditsWindow(QWidget* owner);
// Installs the window as ShowOpeningCreditsDesigner, shown modally over `owner`.
void InstallOpeningCreditsWindow(QWidget* owner);

}  // namespace velmora
