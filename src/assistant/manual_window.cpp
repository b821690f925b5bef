// The manual window's openers; the window is opened here once it is built.
#include "assistant/manual_window.h"

#include "ui/screen_modes.h"

namespace velmora {

void ShowManual() {
    ManualUp = 0;
}

void ShowTutorialPage() {
    ManualUp = -1;
}

void UnloadManual() {}

}  // namespace velmora
