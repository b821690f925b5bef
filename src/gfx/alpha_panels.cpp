// The alpha-blended panels: the fill is BlendBack's own back colour, blended in one call.
#include "gfx/alpha_panels.h"

#include "base/fields.h"
#include "base/money.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace velmora {

namespace {

// Sizes BlendBack to the panel, fills it with the colour and blends it over the target's
// rectangle. A target that is not there, or an empty rectangle, is left unchanged.
void BlendOnto(PictureBox* target, int x, int y, int w, int h, Colour fill, int alpha) {
    BlendBack.ClearPicture();  // the buffer holds no picture while a panel is blended
    // Callers subtract margins from a width that WidthOf gives as 0 for a missing box, so w can
    // arrive as 0 - 21 = -21; the buffer is never given a negative size.
    BlendBack.SetWidth(std::max(0, w));
    BlendBack.SetHeight(std::max(0, h));
    if (target) {
        BlendBack.SetLeft(target->Left());
        BlendBack.SetTop(target->Top());
    }
    BlendBack.SetBackColor(fill);
    // The fill must persist in the buffer for AlphaBlend to read it. The setting is still on at
    // return, so a caller that wants it off switches it off itself.
    BlendBack.SetAutoRedraw(true);
    BlendBack.ZOrder();
    // Source and destination have the same size, so nothing is scaled. Alpha 0 keeps the target's
    // pixels and 255 replaces them with the fill.
    AlphaBlend(target, x, y, w, h, &BlendBack, 0, 0, w, h, ConstantAlphaBlend(ToByte(alpha)));
}

void TurnAutoRedrawOn(PictureBox* box) {
    if (box) box->SetAutoRedraw(true);
}

int WidthOf(const PictureBox* box) {
    return box ? box->Width() : 0;
}
int HeightOf(const PictureBox* box) {
    return box ? box->Height() : 0;
}

}  // namespace

void BlendPanelOverBack() {
    PictureBox* target = Panel(0);
    const int w = ScrWidth;
    // The tint runs from the panel's top to the foot of the screen: with ScrHeight 768 and a top
    // of 60 it is 708 pixels high.
    const int h = ScrHeight - (target ? target->Top() : 0);
    TurnAutoRedrawOn(Panel(ActivePanel));
    BlendOnto(target, 0, 0, w, h, PanelBackColor, CurrentDimLevel());
    BlendBack.SetAutoRedraw(false);
    if (target) target->Refresh();
}

void ShadeRectangle(PictureBox* target, int x, int y, int w, int h, int alpha) {
    // Returns before BlendOnto, so the shared BlendBack keeps its size and colour when there is
    // nothing to darken.
    if (!target || w <= 0 || h <= 0) return;
    BlendOnto(target, x, y, w, h, RGB(0, 0, 0), alpha);
    BlendBack.SetAutoRedraw(false);
}

void BlendListPanel() {
    PictureBox* target = Panel(ActivePanel);
    const bool releaseScreen = CurScreen == 118;
    TurnAutoRedrawOn(target);
    // The tint starts 20 pixels in and stops one short of the right and bottom edges. On a panel
    // 376 wide it is 355 wide and covers columns 20 to 374.
    BlendOnto(target, 20, 20, WidthOf(target) - 21, HeightOf(target) - 21,
              releaseScreen ? RGB(0, 0, 0) : RGB(56, 56, 56),
              releaseScreen ? 200 : CurrentDimLevel());
    BlendBack.SetAutoRedraw(false);
}

PictureBox* OpenSheetPanel(const std::string& path) {
    constexpr int kLeft = 310, kTop = 5, kWidth = 376, kHeight = 476;
    constexpr int kPictureWidth = 350, kPictureHeight = 450;
    PictureBox* panel = Panel(1);
    if (!panel) return nullptr;
    panel->SetAutoSize(false);
    panel->SetAutoRedraw(true);
    panel->ClearPicture();
    panel->Cls();
    panel->Move(kLeft, kTop, kWidth, kHeight);
    // The copy uses the sheet's own position as its source offset, so the pixels of mb(0) stay in
    // place on screen. It must come before the tint, which blends with what is already there.
    BitBlt(panel, 0, 0, kWidth, kHeight, Panel(0), kLeft, kTop, SRCCOPY);
    panel->ZOrder();
    // BlendListPanel works on Panel(ActivePanel), so the tint falls on this sheet only while
    // ActivePanel is 1.
    BlendListPanel();

    BlitBack.SetAutoRedraw(true);
    BlitBack.SetAutoSize(false);
    BlitBack.SetBackColor(RGB(164, 164, 164));
    BlitBack.Move(0, 0, kPictureWidth, kPictureHeight);
    // Clearing on an empty path or a failed load drops any picture left in the shared buffer, so
    // the copy below takes the grey back colour.
    if (path.empty() || !BlitBack.LoadPicture(path)) BlitBack.ClearPicture();
    // The picture covers columns 3 to 352 and rows 3 to 452, so it has to be drawn after the tint.
    // The tinted area shows beyond it as a band 22 pixels wide at the right and bottom.
    BitBlt(panel, 3, 3, kPictureWidth, kPictureHeight, &BlitBack, 0, 0, SRCCOPY);
    BlitBack.SetAutoRedraw(false);
    return panel;
}

void BlendWealthMap() {
    PictureBox* target = Panel(1);
    const int w = WidthOf(target) - 21;
    const int h = HeightOf(target) - 21;
    TurnAutoRedrawOn(Panel(ActivePanel));
    BlendOnto(target, 0, 0, w, h, RGB(64, 64, 64), CurrentDimLevel());
    BlendBack.SetAutoRedraw(false);
    // Comes after the blend, which copes with a missing target, so that BlendBack is reset in
    // either case; only the frame lines need the panel.
    if (!target) return;
    const Colour light = FrameLightColor;
    const Colour dark = FrameDarkColor;
    const Colour shade = RGB(106, 108, 8);
    // The frame follows the blended rectangle, not the panel's edge: for a panel 400 wide w is
    // 379, with the outer right line at 378 and the inner one at 377.
    target->Line(0, 0, w, 0, light);
    target->Line(0, 0, 0, h - 1, light);
    target->Line(w - 1, 0, w - 1, h - 1, shade);
    target->Line(0, h - 1, w, h - 1, shade);
    target->Line(1, 1, w - 1, 1, light);
    target->Line(1, 1, 1, h - 2, light);
    target->Line(w - 2, 1, w - 2, h - 2, dark);
    target->Line(1, h - 2, w - 1, h - 2, dark);
}

void BlendPopUpPanel() {
    PictureBox* target = Hooks.PopBack;
    // Unlike the list panel, this tint reaches the right and bottom edges: 20 + (width - 20) is
    // the full width.
    BlendOnto(target, 20, 20, WidthOf(target) - 20, HeightOf(target) - 20, RGB(0, 0, 0), 180);
    BlendBack.SetAutoRedraw(false);
}

void BlendDimmedLogo() {
    PictureBox* target = Hooks.ProjList;
    TurnAutoRedrawOn(Panel(ActivePanel));
    // At alpha 160 a white pixel falls to about 115 per channel: 32 x 160/255 + 255 x 95/255.
    BlendOnto(target, 0, 0, WidthOf(target), HeightOf(target), RGB(32, 32, 32), 160);
    BlendBack.SetAutoRedraw(false);
}

void BlendProjectPanel(int top) {
    PictureBox* target = Hooks.ProjList;
    const int w = WidthOf(target) - 18;
    BlendOnto(target, 0, top, w, 21, RGB(0, 0, 128), 90);
    // The outline's bottom edge lies one pixel below the 21-pixel band; BlendBack keeps its
    // persistent drawing on.
    if (target) target->Box(0, top, w, top + 21, RGB(255, 255, 0));
}

void BlendImagePreview() {
    PictureBox* target = Hooks.ImgPic;
    const int category = Hooks.ImageCategory();
    // For other categories alpha 0 makes the blend leave the picture as it is, while the redraw
    // settings and the refresh are still carried out.
    const int alpha = (category == 1 || category == 2) ? CurrentDimLevel() : 0;
    TurnAutoRedrawOn(target);
    BlendOnto(target, 0, 0, WidthOf(target), HeightOf(target), PanelBackColor, alpha);
    BlendBack.SetAutoRedraw(false);
    if (target) target->Refresh();
}

void BlendAssistantPicture() {
    PictureBox* target = Hooks.AsstPic;
    const std::string name = Hooks.AssistantFileChoice();
    if (!target || name.empty()) return;
    // An error raised while joining or loading is shown to the player and ends the call before the
    // tint.
    try {
        const std::string path = SafeJoin(DataPath + "\\PicAsst", name);
        // A picture that cannot be loaded leaves the window as it was.
        if (!target->LoadPicture(path)) return;
    } catch (const RuntimeError& error) {
        MsgBox(error.text(), MbExclamation);
        return;
    }
    TurnAutoRedrawOn(target);
    BlendOnto(target, 0, 0, target->Width(), target->Height(), RGB(64, 64, 64), CurrentDimLevel());
    BlendBack.SetAutoRedraw(false);
    target->Refresh();
}

void BlendCreditsPanel() {
    PictureBox* target = Panel(5);
    const Colour fill = Hooks.CreditsFillColour();
    // The money amount is rounded to a whole number first, halves going to the even neighbour:
    // 126.5 gives 126 and 127.5 gives 128.
    const int alpha = static_cast<int>(ToByte(RoundHalfEven(ScratchCyB.toDouble())));
    TurnAutoRedrawOn(target);
    BlendOnto(target, 0, 0, WidthOf(target), HeightOf(target), fill, alpha);
    BlendBack.SetAutoRedraw(false);
}

}  // namespace velmora
