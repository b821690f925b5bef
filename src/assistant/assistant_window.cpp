// Hiding the assistant window.
#include "assistant/assistant_window.h"

#include "ui/assistant_window_layout.h"

namespace velmora {

void HideAssistantWindow() {
    if (AsstForm.Visible) AsstForm.Visible = false;
}

}  // namespace velmora
