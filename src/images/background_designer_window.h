// The background designer window on screen: a small tool window, always on top, over
// the main window, that shows BgForm and passes its events to the designer (Qt).
#pragma once

class QImage;
class QWidget;

namespace velmora {

// Installs the window as the designer's show, owned by `owner` (the main window).
void InstallBackgroundDesignerWindow(QWidget* owner);
// What the window shows for the present BgForm (its menu bar and client area), offscreen.
QImage RenderBackgroundDesigner();

}  // namespace velmora
