// The image manager window ImgForm on screen: a frameless modal window over the main window
// that shows ImgForm and passes its label presses, list clicks and scroll moves to the image
// manager (Qt).
#pragma once

class QImage;
class QWidget;

namespace velmora {

// Installs the window as the image manager's modal show (ShowImgFormModal) and the screen's
// font list, owned by `owner` (the main window).
void InstallImageManagerWindow(QWidget* owner);
// What the window shows for the present ImgForm, drawn offscreen.
QImage RenderImageManager();
// The window over the present ImgForm, not yet shown (tests drive it as a player does).
QWidget* BuildImageManagerWindow(QWidget* owner);

}  // namespace velmora
