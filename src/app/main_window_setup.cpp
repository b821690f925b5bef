// The main window's furniture, step by step.
#include "app/main_window_setup.h"

#include "app/assistant_window_layout.h"
#include "app/main_window_layout.h"
#include "app/menu_bar.h"
#include "app/startup_files.h"
#include "app/tab_sets.h"
#include "app/title_logo.h"
#include "core/game_records.h"

namespace velmora {

void SetUpMainWindow() {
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
