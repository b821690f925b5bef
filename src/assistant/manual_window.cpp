// The manual window's state; the window is opened here once it is built.
#include "assistant/manual_window.h"

namespace velmora {

std::int16_t ManualUp = 0;

void ShowManual() {
    ManualUp = 0;
}

void ShowTutorialPage() {
    ManualUp = -1;
}

void UnloadManual() {}

void ResetManualWindowState() {
    ManualUp = 0;
}

}  // namespace velmora
