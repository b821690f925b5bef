// The studio bungalows page and the production-deal pop-up of a talent.
#include "deals/bungalow_page.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "casting/talent_picture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "deals/bungalows.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "records/reports_screen.h"
#include "setup/dimmed_office.h"
#include "ui/player_style.h"
#include "ui/popup_panel.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

constexpr int kBungalows = 6;
constexpr int kRowsPerColumn = 30;  // three bungalows of ten items

// Rounds to the nearest whole pixel, with ties going to the even number in the default rounding
// mode: 480.29 gives 480 and 2.5 gives 2.
std::int16_t Px(double v) {
    return static_cast<std::int16_t>(std::nearbyint(v));
}

// The studio's dimmed office picture on mb(0), once while the page (or a page sharing the
// backdrop) stays up.
void LoadBungalowBackdrop() {
    // The flag means the backdrop is already on the panel. It is only set here, so the picture is
    // loaded again only after other code has cleared it.
    if (CurGame.FreewayUp.isSet()) return;
    CurGame.FreewayUp = true;
    LoadDimmedOffice(CurPlayer, false);
    StretchPictureToPanel(DimmedOfficePath(CurPlayer), 0);
}

// Column c (1 left, 2 right) of the page starting at pixel `left`.
void LayOutBungalowColumn(int c, int left) {
    // Each part starts where the one before ends: help mark, caption, sprite, then the value up to
    // the column's right edge. With a screen width of 1024 and left = 150, that edge is 150 +
    // 330.29, rounded to 480.
    ScreenLayoutRec& L = ScreenLayout;
    const double w = ScrWidth;
    const int m = ColumnMargin;
    const PictureBox* panel = Panel(ActivePanel);
    L.ColRows[c] = kRowsPerColumn;
    L.ColLeft[c] = static_cast<std::int16_t>(left);
    L.ColTop[c] = 16;
    L.ColRight[c] = Px(left + 0.32255 * w);
    L.ColBottom[c] = static_cast<std::int16_t>((panel ? panel->Height() : ScrHeight) - 2);
    L.HelpLeft[c] = static_cast<std::int16_t>(left);
    L.HelpRight[c] = static_cast<std::int16_t>(left + m);
    L.Cap1Left[c] = static_cast<std::int16_t>(left + m);
    L.Cap1Right[c] = Px(left + m + 0.1075 * w);
    L.Sprite1X[c] = L.Cap1Right[c];
    L.Sprite1End[c] = static_cast<std::int16_t>(L.Sprite1X[c] + m);
    L.ValueLeft[c] = L.Sprite1End[c];
    L.ValueRight[c] = L.ColRight[c];
}

void LayOutBungalowColumns() {
    ScreenLayoutRec& L = ScreenLayout;
    const double w = ScrWidth;
    LayOutBungalowColumn(1, 150);
    // Needs column 1 laid out first, as it starts from that column's right edge. At width 1024
    // this is 480 + 190.05, so 670; the gap between them holds the middle row of pictures, which
    // starts at 530.
    LayOutBungalowColumn(2, Px(L.ColRight[1] + 0.1856 * w));
    L.ColumnCount = 2;
    const PictureBox* mb0 = Panel(0);
    L.LineX1[1] = L.LineX2[1] = Px(0.50785 * w);
    L.LineY1[1] = 5;
    L.LineY2[1] = static_cast<std::int16_t>((mb0 ? mb0->Height() : ScrHeight) - 5);
}

// Each resident's picture beside his bungalow: bungalows 1-3 down the left edge, 4-6 down the
// middle of the page at the same heights.
void DrawResidentPictures() {
    const double w = ScrWidth;
    // The vertical step grows with the screen's width, not its height: 160 pixels at 1024.
    // Bungalow 5 is in row 1, so its picture goes to x = 530, y = 160 + 16 = 176.
    const double step = 160.0 * w / 1024;
    for (int k = 1; k <= kBungalows; ++k) {
        const int id = Players[CurPlayer].Deals.DealTalentId[k];
        // A slot holding no talent id shows an empty bungalow and has no picture.
        if (id < 1 || id > kTalentCount) continue;
        // The picture hook takes no arguments, so the talent, the x in ScratchCyC and the y in
        // UserChoice are left in shared globals before it runs. Their earlier values are
        // overwritten; the caller puts back CurTalentId.
        CurTalentId = id;
        ReadTalentRec();
        ProjectPanelUp = -1;
        const int row = k <= 3 ? k - 1 : k - 4;
        ScratchCyC = Money(k <= 3 ? 10 : int(Px(530.0 * w / 1024)));
        UserChoice = Px(row * step + 16);
        Run(Hooks.LoadTalentPicture);
    }
}

}  // namespace

void DrawStudioBungalows() {
    if (CurPlayer < 1 || CurPlayer > 10) return;
    LoadBungalowBackdrop();
    ResetScreenItems();
    const Colour text = MainTextColor();
    for (int i = 1; i <= kScreenItemCount; ++i) {
        ScreenItem& it = ScreenItems[i];
        it.Caption1Colour = it.Caption2Colour = it.ValueColour = text;
    }
    if (PictureBox* mb0 = Panel(0)) mb0->SetAutoRedraw(true);
    // The counters are declared outside the loop so that their values carry from one call to the
    // next, three calls covering the six bungalows.
    std::int16_t item = 0, bungalow = 0, help = 0;
    for (int pair = 0; pair < 3; ++pair) FillBungalowItems(item, bungalow, help);
    LayOutBungalowColumns();
    DrawScreenItems();
    if (PictureBox* panel = Panel(ActivePanel)) panel->SetAutoRedraw(true);

    // Kept because DrawResidentPictures changes the current talent for each resident it draws.
    const int keptId = CurTalentId;
    DrawResidentPictures();
    ProjectPanelUp = 0;
    CurTalentId = keptId;
}

// Hands the pop-up its subject through globals. A talent of studio 3 found in slot 7 gives
// UserChoice 7 and EventFlag 0; found in no slot, he gives UserChoice 3, the studio's number, and
// EventFlag -1. A studio number above 10 skips the search and takes the second form, as Players is
// read only for 1 to 10.
void ShowBungalowDeal() {
    const int d = CurTalent.DealStudio;
    UserChoice = 0;
    EventFlag = 0;
    ScratchCyC = Money(d);
    if (d >= 1 && d <= 10) {
        const DealSlots& slots = Players[d].Deals;
        for (int k = 1; k <= 18; ++k)
            if (slots.DealTalentId[k] == CurTalentId) {
                UserChoice = k;
                break;
            }
    }
    EventFlag = 0;
    if (UserChoice == 0 && d > 0) {
        UserChoice = d;
        EventFlag = -1;
    }
    // UserChoice is still 0 here when the talent has no studio, and that case gets the error box
    // instead of a panel.
    if (UserChoice >= 1 && UserChoice <= 2400) {
        PopUpKind = 87;
        BuildPopUpPanel();
    } else {
        MsgBox("Error in Studio Bungalow Production Deal tracking.", MbCritical, AppTitle);
    }
    UserChoice = 0;
}

}  // namespace velmora
