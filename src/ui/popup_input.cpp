// Presses and releases on the pop-up panel: an entry is chosen by a press and a release on
// it; a release in the title strip closes the panel and gives the screen back.
#include "ui/popup_input.h"
#include "ui/menu_router.h"

#include <string>

#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/popup_lists.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "core/talent_file.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/sprites.h"
#include "ui/popup_panel.h"
#include "ui/popup_texts.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora {

namespace {

// Whether (x, y) falls on entry it: its left and top pixels included, its right and bottom edges
// the next cell's. A text as wide as its column starts on the column's left pixel, and two rows
// meet on one line: every pixel of an entry's text and of its row takes its press.
bool OnEntry(const PopUpItem& it, double x, double y) {
    return it.EntryTop <= y && y < it.EntryBottom && it.EntryLeft <= x && x < it.EntryRight;
}

// The top of the list area: presses at or above it are in the title strip.
double ListAreaTop() {
    return Hooks.PopBox ? Hooks.PopBox->Top() : 0;
}

void ApplyChoice() {
    Hooks.ApplyPopUpChoice();
}

// Redraws what the screen shows beside its items once the panel has closed.
void RedrawAfterClose() {
    DrawScreenItems();
    if (CurScreen == 24) Hooks.DrawWelcomeButtons();
    if (Hooks.ProjectPanelUp() || (CurScreen == 3 && CurPage == 5)) {
        Hooks.LoadTalentPicture();
        if (CurScreen == 3 && !(InNegotiation[1] != 0) && !Hooks.InCasting()) Hooks.ShowTalList();
    }
    if (CurScreen == 18) {
        DrawScreenItems();
        Hooks.ShowTalList();
        Hooks.DrawTalentListHeaders();
        if (Hooks.ProjectPanelUp()) Hooks.LoadTalentPicture();
        if ((InNegotiation[1] != 0)) {
            const PictureBox* mb0 = Panel(0);
            const int side = mb0 ? mb0->Height() : 0;
            SpriteX = 5;
            SpriteY = 115;
            SpriteW = ToInt16(side);
            SpriteH = ToInt16(side);
            Hooks.LoadAgentPicture();
        }
    }
    if (CurScreen == 104 || CurScreen == 107) Hooks.ShowSourceDBRecord();
    if (CurScreen == 105) Hooks.DrawProductionDealScreen();
    if (CurScreen == 16) Hooks.DrawAwardIconGrid();
    if (CurScreen == 3 && CurPage == 5 && TalList.Visible) Hooks.DrawTalentListHeaders();
    if (CurScreen == 12) Hooks.DrawStudioBungalows();
}

// The side panel the pop-up hid comes back.
void GiveSidePanelBack() {
    if (SidePanelHiddenByPopUp != -1) return;
    if (PictureBox* side = Panel(2)) side->SetVisible(true);
    SidePanelHiddenByPopUp = 0;
}

// The project list takes its clicks again where it stands uncovered.
void OpenProjectListAgain() {
    const PictureBox* mb3 = Panel(3);
    if (Hooks.ProjList && Hooks.ProjList->Visible() && !(mb3 && mb3->Visible()))
        CurGame.ListReady = true;
}

// The name-change text of a chosen row: an agent's name or a player-dictionary text.
std::string ChangeChoiceText(int number) {
    if (CurRole == 26) {
        if (number < 1 || number > kAgentCount) return {};
        return ItemText(AgentNames[number]);
    }
    return GetPlayerDictText(number);
}

}  // namespace

void PopBackMouseDown(int /*button*/, double /*x*/, double y) {
    if (CurScreen != 117) OpenMenuBarIfAGameRuns();
    if (y > ListAreaTop()) return;
    PictureBox* back = Hooks.PopBack;
    if (!back) return;
    const int a = back->Width() - 37;
    const Colour dark = FrameDarkColor;
    const Colour light = FrameLightColor;
    back->Line(a, 16, a, 3, dark);
    back->Line(a, 3, a + 13, 3, dark);
    back->Line(a + 13, 3, a + 13, 16, light);
    back->Line(a + 13, 16, a, 16, light);
}

void PopBackMouseUp(int /*button*/, double /*x*/, double y) {
    if (y > ListAreaTop()) return;
    HidePopUpBox();
    GiveSidePanelBack();
    if (PopUpState.PopInfoOnly == -1) ApplyChoice();
    OpenProjectListAgain();
    if (CurScreen == 12) Hooks.ClearProjectPanelUp();
    PopUpValue = 0;
    PopUpKind = 0;
    RedrawAfterClose();
}

void ClosePopUpLeftOpen() {
    if (!Hooks.PopBack || !Hooks.PopBack->Visible()) return;
    HidePopUpBox();
    GiveSidePanelBack();
    OpenProjectListAgain();
    PopUpState.PopPressed = 0;
    PopUpValue = 0;
    PopUpKind = 0;
}

void PopBoxMouseDown(int /*button*/, double x, double y) {
    if (PopUpState.PopInfoOnly == -1) return;
    for (int i = 1; i <= PopUpState.PopCount; ++i) {
        const PopUpItem& it = PopUpItems[i];
        if (it.EntryUnavailable != 0 || !OnEntry(it, x, y)) continue;
        if (PictureBox* box = Hooks.PopBox) {
            const int l = it.EntryLeft, t = it.EntryTop, r = it.EntryRight, b = it.EntryBottom;
            const Colour dark = FrameDarkColor;
            const Colour light = FrameLightColor;
            box->Line(l, t, r - 1, t, dark);
            box->Line(l, t, l, b, dark);
            box->Line(l, b, r - 1, b, light);
            box->Line(r - 1, b, r - 1, t, light);
        }
        PopUpState.PopPressed = ToInt16(i);
        PopUpState.PopPressedValue = it.EntryValue;
        return;
    }
}

void PopBoxMouseUp(int /*button*/, double x, double y) {
    const int pressed = PopUpState.PopPressed;
    if (pressed == 0) return;
    const PopUpItem& it = PopUpItems[pressed];
    if (OnEntry(it, x, y)) {
        PopUpValue = it.EntryValue;
        HidePopUpBox();
        ApplyChoice();
    } else if (PictureBox* box = Hooks.PopBox) {
        box->Refresh();
    }
}

void PopListClick() {
    const int row = PopList.ListIndex();
    if (row < 0) return;
    if (CurScreen == 102) {
        UserChoice = PopList.ItemData(row);
        PopUpValue = ToInt16(row);
        WorkText = ChangeChoiceText(UserChoice);
        Hooks.ApplyChangeChoice();
    } else if (CurScreen == 103) {
        Hooks.SetListCode(PopList.ItemData(row));
        ActionCode = row;
        Hooks.ReloadTalentDBRecord();
    } else {
        PopUpValue = ToInt16(PopList.ItemData(row));
        HidePopUpBox();
        ApplyChoice();
    }
}

void PopSortClick() {
    const int row = PopSort.ListIndex();
    if (row < 0) return;
    if (CurScreen == 102) {
        UserChoice = PopSort.ItemData(row);
        PopUpValue = ToInt16(row);
        WorkText = CurItem == 29 ? PopSort.List(row) : GetPlayerDictText(UserChoice);
        Hooks.ApplyChangeChoice();
    } else {
        PopUpValue = ToInt16(PopSort.ItemData(row));
        HidePopUpBox();
        ApplyChoice();
    }
}

}  // namespace velmora
