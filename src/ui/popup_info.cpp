// The pop-up panel's face: the screen behind it, a drop shadow, the player's panel colour under
// the window picture, a two-colour frame, headings, title and close button.
#include "ui/popup_info.h"

#include <string>

#include "base/money.h"
#include "core/dictionary.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/alpha_panels.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "ui/player_style.h"
#include "ui/popup_panel.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

int Rounded(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

// Prints a text centred over the face (face width faceW) at y.
void PrintCentred(PictureBox& back, const std::string& text, int faceW, int y) {
    back.SetCurrentX(faceW / 2 - back.TextWidth(text) / 2);
    back.SetCurrentY(y);
    back.Print(text);
}

}  // namespace

void DrawPopUpInfo() {
    DrawPopUpInfoPanel(PopUpState.PopPlace == 15);
}

void DrawPopUpInfoPanel(bool perksCostWidths) {
    PictureBox* back = Hooks.PopBack;
    if (!back) return;
    PictureBox* box = Hooks.PopBox;

    if (perksCostWidths) {
        // The two text columns of the perks-cost pop-up and their margins.
        const Money widths = Money(ActionCode) + ScratchCyB + Money(40);
        back->SetWidth(static_cast<int>(RoundHalfEven(widths.toDouble())));
        if (box) {
            box->SetWidth(back->Width() - 30);
            box->SetLeft(10);
        }
        back->SetLeft(Rounded(static_cast<double>(ScrWidth) * 360 / 1024));
    }

    back->SetWidth(back->Width() + kPopShadowMargin);
    back->SetHeight(back->Height() + kPopShadowMargin);
    const int w = back->Width();
    const int h = back->Height();
    back->SetAutoRedraw(true);

    BitBlt(back, 0, 0, w, h, Panel(ActivePanel), back->Left(), back->Top(), SRCCOPY);
    BlendPopUpPanel();

    const int x2 = w - 1 - kPopShadowMargin;
    const int y2 = h - 1 - kPopShadowMargin;
    back->FilledBox(0, 0, x2, y2, StyleBackColor());
    if (PictureBox* form = Hooks.Form1) {
        // With its persistent drawing on, the window's surface is its background picture. The
        // face shows the middle of that picture, scaled to it, wherever the panel stands: a
        // panel in a corner of the screen would otherwise wear the skin's frame and corner
        // ornaments across its list.
        form->SetAutoRedraw(true);
        const Picture skin = form->GetPicture();
        if (skin.Empty()) {
            BitBlt(back, 0, 0, x2, y2, form, back->Left(), back->Top(), SRCCOPY);
        } else {
            const PictureCut cut = SkinPictureCut(skin.Width(), skin.Height(), x2, y2);
            StretchBlt(back, 0, 0, x2, y2, form, cut.left, cut.top, cut.width, cut.height,
                       SRCCOPY);
        }
        form->SetAutoRedraw(false);
    }

    back->Line(0, 0, x2, 0, kPopFrameLight);
    back->Line(0, 0, 0, y2, kPopFrameLight);
    back->Line(x2, 0, x2, y2, kPopFrameDark);
    back->Line(0, y2, x2, y2, kPopFrameDark);

    const int faceW = w - kPopShadowMargin;
    PrintCentred(*back, GetDictText(PopUpState.PopInfoOnly != 0 ? 964 : 229), faceW, 0);
    PrintCentred(*back, GetDictText(230), faceW, 15);
    const std::string title = ItemText(PopUpState.PopTitle);
    if (!title.empty()) PrintCentred(*back, title, faceW, 35);

    const int l = w - 17 - kPopShadowMargin;
    back->Line(l, 16, l, 3, kPopFrameLight);
    back->Line(l, 3, l + 13, 3, kPopFrameLight);
    back->Line(l + 13, 3, l + 13, 16, kPopFrameDark);
    back->Line(l + 13, 16, l, 16, kPopFrameDark);
    back->Line(l + 4, 7, l + 10, 13, kPopFrameLight);
    back->Line(l + 4, 12, l + 10, 6, kPopFrameLight);
}

}  // namespace velmora
