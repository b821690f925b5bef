// The assistant window on screen: a frameless tool window over the main window that shows
// AsstForm and passes its presses, releases, keys and drags to the assistant (Qt).
#pragma once

class QImage;
class QWidget;

namespace velmora {

// Builds the window, owned by `owner` (the main window), and starts following AsstForm.
void InstallAssistantFormWindow(QWidget* owner);
// Closes the window (the main window's end).
void RemoveAssistantFormWindow();
// The window shows what AsstForm holds now, not at its timer's next tick (nothing without the
// window).
void SyncAssistantFormWindow();
// What the window shows now, drawn offscreen (an empty image without the window).
QImage RenderAssistantForm();

}  // namespace velmora
