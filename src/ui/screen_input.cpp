// Pressing and clicking screen items.
#include "ui/screen_input.h"

#include <string>

#include "core/game_records.h"
#include "core/hooks.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/picture_blits.h"
#include "gfx/sound.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "ui/amount_field.h"
#include "ui/click_router.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

// Turns mouse presses and releases on a panel into selected items and routed clicks.
// PanelMouseDown and PanelMouseUp filter the event, store its position in MouseX and MouseY, and
// hand over to PressScreenItem or ClickScreenItem. The press leaves its choice in CurItem, AmtStep
// and HelpItem; the release repeats the hit test and routes a click when it finds that same item,
// otherwise it redraws the screen. The boxes tested are filled in by drawing, so a screen must be
// drawn before it can be hit. Setting a screen aside and bringing it back is done here too.
bool Inside(int x, int y, int left, int top, int right, int bottom) {
    return left <= x && x <= right && top <= y && y <= bottom;
}

bool InHitBox(const ScreenItem& it, int x, int y) {
    return Inside(x, y, it.HitLeft, it.RowBox.Top, it.HitRight, it.RowBox.Bottom);
}

bool InHelpBox(const ScreenItem& it, int x, int y) {
    return Inside(x, y, it.HelpBox.Left, it.HelpBox.Top, it.HelpBox.Right, it.HelpBox.Bottom);
}

bool InSpriteBox(const ScreenItem& it, int j, int x, int y) {
    const SpriteBoxes& b = it.SpriteBox;
    return Inside(x, y, b.Left[j], b.Top[j], b.Right[j], b.Bottom[j]);
}

// The highest sprite box the hit tests try; the tables hold six boxes.
int LastBox(const ScreenItem& it) {
    // The field is unsigned, so an upper limit is enough: 9 becomes 5, and 0 still leaves box 0 to
    // try.
    return it.LastSpriteBox > 5 ? 5 : it.LastSpriteBox;
}

std::int16_t Rounded(double v) {
    // Halves go to the even neighbour: 10.5 gives 10, 11.5 gives 12.
    return ToInt16(RoundHalfEven(v));
}

// The right button: the texts of the first shown item under the pointer in a message box.
bool ShowItemTexts() {
    for (int k = 1; k <= kScreenItemCount; ++k) {
        const ScreenItem& it = ScreenItems[k];
        // Inactive is not tested, so the texts of an inactive item can still be read.
        if (it.IsShown != -1 || !InHitBox(it, MouseX, MouseY)) continue;
        std::string text;
        for (const auto* field :
             {&it.Caption1, &it.Caption2, &it.Caption3, &it.Caption4, &it.ValueText}) {
            const std::string t = ItemText(*field);
            if (!t.empty()) text += t + " ";
        }
        // Each text added above ends in a blank; trimming it first leaves a single one before the
        // number, so "Acting" with type 3 reads "Acting 3 Stars".
        if (it.Sprite1Type >= 1 && it.Sprite1Type <= 6) {
            while (!text.empty() && text.back() == ' ') text.pop_back();
            text += " " + std::to_string(it.Sprite1Type) + " Stars";
        }
        MsgBox(text, MbInformation, AppTitle);
        return true;
    }
    return false;
}

// Redraws the screen under a pressed help box.
void RedrawForHelpPress() {
    if ((CurScreen == 3 || CurScreen == 121 || CurScreen == 123) && CurPage == 2) {
        Hooks.DrawProjectSummary();
    } else if (CurScreen == 12) {
        Hooks.DrawStudioBungalows();
    } else {
        DrawScreenItems();
        if (Hooks.ProjectPanelUp()) Hooks.LoadTalentPicture();
    }
    if (CurScreen == 24) Hooks.DrawWelcomeButtons();
}

// Removes the pressed look when a release clicked nothing.
void RedrawAfterRelease() {
    if (CurScreen == 113) {
        Hooks.DrawReleaseSummary();
    } else if (CurScreen == 120) {
    } else if (CurScreen == 14) {
        Hooks.DrawHallOfFame();
    } else {
        DrawScreenItems();
        if (CurScreen == 101) {
            BlitAssistantPicture();
            if (PictureBox* mb0 = Panel(0)) mb0->Refresh();
        }
        PictureBox* mb5 = Panel(5);
        // The headers are repainted just when panel 5 is missing or hidden.
        if (TalList.Visible && !(mb5 && mb5->Visible())) Hooks.DrawTalentListHeaders();
        if (Hooks.ProjectPanelUp()) Hooks.LoadTalentPicture();
    }
}

}  // namespace

// Black top and left edges with grey bottom and right ones make the rectangle look sunken. It is
// painted straight onto the panel, so it stays until something redraws that area.
void DrawPressedLook(int left, int top, int right, int bottom) {
    PictureBox* box = Panel(ActivePanel);
    if (!box) return;
    const Colour grey = RGB(130, 130, 130);
    box->Line(left, top, right, top, RGB(0, 0, 0));
    box->Line(left, top, left, bottom, RGB(0, 0, 0));
    box->Line(right, top, right, bottom, grey);
    box->Line(left, bottom, right, bottom, grey);
}

// Tries the items from 1 up, and the first with a part under the pointer takes the press. Within
// an item the order is help box, amount halves, single button, sprite boxes. An item whose row is
// hit but none of whose parts is leaves the search running, so a later item sharing the area can
// still be found.
void PressScreenItem(int button) {
    CurGame.ItemTextNo = 0;
    CurGame.ItemHelpNo = 0;
    // A right press that finds no item text carries on as an ordinary press.
    if (button == 2 && ShowItemTexts()) return;

    HelpItem = 0;
    CurItem = 0;
    const int x = MouseX, y = MouseY;
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItem& it = ScreenItems[k];
        if (it.IsShown != -1 || !InHitBox(it, x, y)) continue;
        // Set as soon as the row is hit, so it can change even when no item ends up selected.
        PressedColumn = it.ColumnNo;

        // Comes before the Inactive test, so an inactive item still gives its help.
        if (it.HasHelp == -1 && InHelpBox(it, x, y)) {
            // The redraw has to come before the pressed look, which it would otherwise paint over.
            RedrawForHelpPress();
            DrawPressedLook(it.HelpBox.Left, it.HelpBox.Top, it.HelpBox.Right - 4,
                            it.HelpBox.Bottom + 1);
            CurGame.ItemHelpNo = it.HelpNo;
            CurGame.ItemTextNo = it.TextNo;
            // Both are needed: ClickScreenItem finds the pressed item through CurItem and takes
            // HelpItem above 0 as a sign that its help box was pressed.
            CurItem = HelpItem = ToInt16(k);
            AsstHelpRequest = -1;
            Hooks.ShowAsstHelp(CurGame.ItemHelpNo);
            return;
        }
        if (it.Inactive != 0) continue;

        const SpriteBoxes& b = it.SpriteBox;
        if (it.MaxAmount > Money(0) && it.IsAmount == -1 && it.AmountBox.Top <= y &&
            y <= it.AmountBox.Bottom) {
            int step = -1;
            // The right edge of sprite box 0 divides the two halves, and the left edge of the
            // amount box is excluded. With the box from 100 to 140 and the divide at 119, x = 119
            // gives step 0, 120 gives 1 and 100 gives none.
            if (it.AmountBox.Left < x && x <= b.Right[0])
                step = 0;
            else if (b.Right[0] < x && x <= it.AmountBox.Right)
                step = 1;
            if (step >= 0) {
                AmtStep = ToInt16(step);
                DrawPressedLook(b.Left[step], b.Top[step], b.Right[step], b.Bottom[step]);
                // OpenAmountField takes no arguments, so the item and step are stored before the
                // call.
                CurItem = ToInt16(k);
                OpenAmountField();
                return;
            }
        }
        // Types above 11 are one button: a hit anywhere in the row counts, whatever the sprite
        // boxes hold.
        if (it.Sprite1Type > 11) {
            DrawPressedLook(b.Left[0], b.Top[0] + 1, b.Right[0], b.Bottom[0]);
            AmtStep = 0;
            CurItem = ToInt16(k);
            // An amount item whose limit is 0 or less opens no field but still hands over
            // its own amount (then 0), never what the last field left.
            if (it.IsAmount == -1) LoadItemAmount(k);
            return;
        }
        // Runs downwards, so where two boxes overlap the higher number wins; its number becomes
        // AmtStep.
        for (int j = LastBox(it); j >= 0; --j) {
            if (!InSpriteBox(it, j, x, y)) continue;
            DrawPressedLook(b.Left[j] + 1, b.Top[j] + 1, b.Right[j], b.Bottom[j]);
            AmtStep = ToInt16(j);
            CurItem = ToInt16(k);
            return;
        }
    }
    // No item took the press; CurItem 0 makes PanelMouseUp ignore the release that follows.
    AmtStep = -1;
    CurItem = 0;
}

namespace {

// The held amount button is let go: its timer stops and its label goes.
void LetHeldAmountGo() {
    if (!AmtTimer.Enabled) return;
    EnableAmtTimer(false);
    AmtLabel(ActivePanel).Visible = false;
}

}  // namespace

void ClickScreenItem() {
    LetHeldAmountGo();
    // A release during a timed wait ends it: the sound stops and TimerTick is set just as a real
    // tick would set it.
    if (WaitActive == -1) {
        WaitActive = 0;
        StopSound();
        TimerTick = -1;
    }
    const int x = MouseX, y = MouseY;
    if (CurItem != 0) {
        const ScreenItem& pressed = ScreenItems[CurItem];
        // A release still inside the pressed help box ends here and is not routed as a click.
        if (pressed.HasHelp == -1 && HelpItem > 0 && InHelpBox(pressed, x, y)) {
            HelpItem = 0;
            if (TalList.Visible && (CurScreen == 3 || CurScreen == 105))
                Hooks.DrawTalentListHeaders();
            if (CurScreen == 113) BlitAssistantPicture();
            if (PictureBox* box = Panel(ActivePanel)) box->Refresh();
            return;
        }
    }

    bool click = false;
    for (int k = 1; k <= kScreenItemCount && !click; ++k) {
        const ScreenItem& it = ScreenItems[k];
        if (it.IsShown != -1 || !InHitBox(it, x, y) || it.Inactive != 0) continue;
        if (it.Sprite1Type > 11) {
            // A single button ends the search whether or not it was the one pressed, so later
            // items under the pointer are not considered.
            click = (k == CurItem);
            break;
        }
        for (int j = LastBox(it); j >= 0; --j) {
            if (!InSpriteBox(it, j, x, y)) continue;
            // The match is by item; AmtStep still holds the box chosen by the press.
            click = (k == CurItem);
            break;
        }
    }

    if (click) {
        RouteScreenClick();
        // Panel 0 is looked up after routing, so the test sees what the click left on show.
        if (PictureBox* mb0 = Panel(0); mb0 && mb0->Visible()) Hooks.FocusMainPanel();
    } else {
        RedrawAfterRelease();
    }
}

bool PopBackVisible() {
    // An empty PopBack slot counts as not visible.
    return Hooks.PopBack && Hooks.PopBack->Visible();
}

void PanelMouseDown(int index, int button, double x, double y) {
    // Asked first, so the main window sees presses even while clicks are blocked. It gets
    // truncated coordinates, 10.9 as 10, while MouseX and MouseY are rounded.
    if (Hooks.PanelPressTaken(index, button, static_cast<int>(x), static_cast<int>(y))) return;
    if (index == 0 && CurGame.SchedulePageFlag == 0) {
        Beep();
        return;
    }
    if (ScreenLayout.ClicksBlocked == -1) return;
    if (index != ActivePanel || PopBackVisible()) {
        Beep();
        return;
    }
    if (CurScreen == 120) {
        // Any press that gets this far just leaves screen 120; with CurScreen at -1 its release is
        // ignored too.
        CurScreen = -1;
        return;
    }
    MouseX = Rounded(x);
    MouseY = Rounded(y);
    PressScreenItem(button);
}

void PanelMouseUp(int index, int /*button*/, double x, double y) {
    if (ScreenLayout.ClicksBlocked == -1 || CurItem == 0 || CurScreen == -1 ||
        index != ActivePanel || PopBackVisible()) {
        // A release the screen takes no click from still lets the button go: the timer would
        // step on, and after the next press its tick would read no item at all.
        LetHeldAmountGo();
        return;
    }
    MouseX = Rounded(x);
    MouseY = Rounded(y);
    ClickScreenItem();
}

void AnyTimerTick() {
    TimerTick = -1;
}

// Copies the items and layout, not CurScreen, CurItem or the other shared state. A second save
// before a restore overwrites the first.
void SaveScreenItems() {
    SavedScreenItems = ScreenItems;
    SavedScreenLayout = ScreenLayout;
    SavedScreenCount = kScreenItemCount;
}

void RestoreScreenItems() {
    const ScreenItem empty = EmptyScreenItem();
    // Emptied before the check below, so a restore with nothing put aside leaves a blank screen,
    // not the old one.
    for (ScreenItem& i : ScreenItems) i = empty;
    ScreenLayout = ScreenLayoutRec{};
    if (SavedScreenCount < 2) return;
    ScreenItems = SavedScreenItems;
    ScreenLayout = SavedScreenLayout;
    for (ScreenItem& i : SavedScreenItems) i = empty;
    SavedScreenLayout = ScreenLayoutRec{};
    SavedScreenCount = 1;
}

}  // namespace velmora
