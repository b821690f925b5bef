// The widgets of the screen-size boxes and the "Reset Screen Resolution" label on the main
// window (Qt): they show the state of app/screen_size_boxes.h and pass keys and presses to it.
#pragma once

class QWidget;

namespace velmora {

// Builds the two boxes and the label as children of the main window; they follow their state
// on a timer of their own.
void AttachScreenSizeWidgets(QWidget* window);

}  // namespace velmora
