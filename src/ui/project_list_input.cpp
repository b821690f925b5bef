// The project list's input.
#include "ui/project_list_input.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "platform/paths.h"
#include "ui/menu_router.h"
#include "ui/project_list_state.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"
#include "ui/tab_sets.h"
#include "ui/window_chrome.h"

namespace velmora {

// Turns scroll bar events and mouse releases on the project list into a new scroll position or a
// picked project. A release passes the guard, visibility and ListReady checks before
// ClickProjectList maps its y to a row, then to a list position and a slot. The pick loads that
// record into the shared CurProject before the hooks that redraw the rows and select the project
// run.
ListScrollBar plVS;

namespace {

constexpr int kVisibleRows = 8;
constexpr int kPopUpEdge = 1000;  // a release right of this opens the view chooser
constexpr int kProjectListPopUp = 22;

bool ProjListVisible() {
    return Hooks.ProjList && Hooks.ProjList->Visible();
}

}  // namespace

void ProjListScrollChanged(bool scrolled) {
    if (!plVS.Visible) return;
    if (CurGame.ListReady == 0) {
        Beep();
        return;
    }
    ListScroll.ScrollPos = ToInt16(plVS.Value);
    // The Scroll event also hands the position to UserChoice; Change leaves it alone.
    if (scrolled) UserChoice = plVS.Value;
    Run(Hooks.DrawProjectListRows);
}

void ProjListMouseDown() {
    StopTimedWait();
}

void ProjListMouseUp(double x, double y) {
    std::int16_t cancel = 0;
    Hooks.GuardMenuAction(cancel);
    if (cancel != 0) return;
    if (!ProjListVisible()) return;
    if (CurGame.ListReady == 0) {
        Beep();
        return;
    }
    const int px = static_cast<int>(std::floor(x));
    const int py = static_cast<int>(std::floor(y));
    // The position is floored first, so x = 1000.9 still counts as the list and 1001 is the first
    // pixel that opens the chooser.
    if (px > kPopUpEdge) {
        PopUpKind = kProjectListPopUp;
        Run(Hooks.BuildPopUpPanel);
    } else {
        ClickProjectList(px, py);
    }
}

void ClickProjectList(int, int y) {
    const int rows = std::min<int>(ListScroll.ListRowCount, kVisibleRows);
    int b = 0;
    // Both edges are excluded: with rows 21 pixels high, y = 21 lies between rows 1 and 2 and
    // picks nothing.
    for (int r = 1; r <= rows; ++r)
        if (ListScroll.RowTop[r] < y && y < ListScroll.RowBottom[r]) {
            b = r;
            break;
        }
    if (b == 0) return;
    DevSheetChanged = 0;
    // From visible row to list position: row 3 with the bar at 5 gives 3 + 5 - 1 = 7.
    const int p = std::max(1, b + plVS.Value - 1);
    // A position past the 30 slots, or one that lists no project, picks nothing.
    if (p > 30) return;
    const int slot = ListScroll.RowSlot[p];
    if (slot < 1 || slot > 30) return;
    ListScroll.PickedRow = ToInt16(p);
    ListScroll.PickedSlot = ToInt16(slot);
    SelectedProjectSlot = ToInt16(slot);
    ListTabByStatus = -1;

    CurSlot = slot;
    CurProjectRecNo = GetProjectRecNum();
    ReadProjectRec(slot);
    CurProject.ListMark = true;  // the row shows it was looked at this turn
    WriteProjectRec(slot);
    // Copied after ListMark is set, so the mark itself does not count as a change to the project.
    CurProjectCopy = CurProject;

    if (!DimOfficeLoaded) {
        char name[16];
        std::snprintf(name, sizeof name, "offcD%02d.bmp", CurPlayer);
        StretchPictureToPanel(DataPath + "\\PicDim\\" + name, 0);
        DimOfficeLoaded = true;
    }
    if (Hooks.SubMenu && !Hooks.SubMenu->Visible()) Hooks.SubMenu->SetVisible(true);
    SetFinanceSubMenu();
    Run(Hooks.DrawProjectListRows);
    Run(Hooks.SelectProjectInList);
}

void ResetProjectListInput() {
    plVS = ListScrollBar{};
}

}  // namespace velmora
