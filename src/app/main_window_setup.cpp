// The main window's furniture, step by step.
#include "app/main_window_setup.h"

#include "app/title_logo.h"
#include "core/game_records.h"
#include "core/startup_files.h"
#include "gfx/menu_bar.h"
#include "assistant/assistant_form.h"
#include "ui/main_window_layout.h"
#include "ui/tab_sets.h"

namespace velmora {

// Builds the main window in a fixed sequence, with fonts and colours set before the layout and the
// game title drawn last.
void SetUpMainWindow() {
    // Read once, so the three guarded steps below either all run or are all skipped.
    const bool dictionary = CurGame.GameDictOpen.isSet();
    ReadMainFonts();
    SetPanelColours();
    LayoutMainWindow();
    BuildMenuBarPicture();
    if (dictionary) LoadDictMarks();
    LoadMenuLabels();
    SetMenuBarCaptions();
    if (dictionary) MeasureSourceTypeLabels();
    LoadButtonSprites();
    LayoutDateMoneyLabels();
    LayoutWindowButtons();
    SetMenuBarToolTips();
    if (dictionary) LoadAssistantWindow();
    DrawGameTitle();
}

}  // namespace velmora
