// The one reset of the main window's state.
#include "app/main_window_state.h"

#include "app/title_logo.h"
#include "gfx/main_window_boxes.h"
#include "gfx/menu_bar.h"
#include "gfx/window_labels.h"
#include "assistant/assistant_form.h"
#include "ui/main_window_layout.h"
#include "ui/text_entry_style.h"
#include "ui/window_chrome.h"

namespace velmora {

// Keeps no state itself but calls the reset function of each part in turn, so a part that gains
// new state must clear it in its own reset or be added here.
void ResetMainWindowState() {
    ResetWindowLabels();
    ResetMainWindowBoxes();
    ResetMenuItems();
    ResetMainWindowLayoutState();
    ResetTitleLogoState();
    ResetWindowChromeState();
    ResetAssistantWindowLayout();
    ResetTextEntryStyle();
}

}  // namespace velmora
