// The one reset of the main window's state.
#include "app/main_window_state.h"

#include "app/assistant_window_layout.h"
#include "app/main_window_boxes.h"
#include "app/main_window_layout.h"
#include "app/menu_bar.h"
#include "app/text_entry_style.h"
#include "app/title_logo.h"
#include "app/window_chrome.h"
#include "app/window_labels.h"

namespace velmora {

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
