// Opening the department heads' defaults.
#include "talent/dept_head_sheet.h"

#include <cstdio>

#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/backgrounds.h"
#include "platform/paths.h"
#include "ui/tab_sets.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

// Loads a studio's scratch project into the shared project registers and opens it through the
// ordinary project tabs. Studio 3, for example, uses record 303 and the picture offcD03.bmp. The
// tab is selected last, once the project, screen code, submenu and registers are in place.
constexpr int kDeptHeadScreen = 8;
constexpr int kScratchRecordBase = 300;
constexpr int kProductionTab = 4;

}  // namespace

void StartDeptHeadOptions() {
    // Keeps the record number within 301-310; any other player leaves the screen and the current
    // project untouched.
    if (CurPlayer < 1 || CurPlayer > 10) return;
    const int record = kScratchRecordBase + CurPlayer;
    ReadProjectRec(record);
    CurProject.ProjectIdx = record;
    CurSlot = record;
    CurScreen = kDeptHeadScreen;
    char name[16];
    std::snprintf(name, sizeof name, "offcD%02d.bmp", CurPlayer);
    StretchPictureToPanel(DataPath + "\\PicDim\\" + name, 0);
    if (Hooks.SubMenu && !Hooks.SubMenu->Visible()) Hooks.SubMenu->SetVisible(true);
    SetFinanceSubMenu();
    UserChoice = 1;
    EventFlag = 0;
    SelectSubMenuItem(kProductionTab);
}

}  // namespace velmora
