// Colour-keyed blits and the button sprites of the sprite sheet; the menu-bar icons.
#include "gfx/sprites.h"

#include "core/error_trace.h"

#include "core/hooks.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"

namespace velmora {

std::int16_t SpriteX = 0;
std::int16_t SpriteY = 0;
std::int16_t SpriteW = 0;
std::int16_t SpriteH = 0;
std::int16_t SpriteMode = 0;
std::int16_t SpriteSrcX = 0;
std::int16_t SpriteSrcY = 0;
std::int16_t SpriteType = 0;
std::int16_t SpriteSize = 0;
std::uint8_t SpriteLastBox = 0;

void ResetSpriteRegisters() {
    SpriteX = SpriteY = SpriteW = SpriteH = 0;
    SpriteMode = SpriteSrcX = SpriteSrcY = SpriteType = SpriteSize = 0;
    SpriteLastBox = 0;
}

std::int16_t MaskedBlit(PictureBox* destDC, int destX, int destY, int destW, int destH,
                        PictureBox* srcDC, int srcX, int srcY, int srcW, int srcH,
                        Colour keyColour) {
    // A key-coloured source pixel keeps the destination, any other replaces it: the same picture
    // as clearing the opaque pixels through a mask and setting them from the image.
    return KeyedBlit(destDC, destX, destY, destW, destH, srcDC, srcX, srcY, srcW, srcH, keyColour)
               ? -1
               : 0;
}

namespace {

// Sheet positions of the single buttons: type, x, y, width.
struct SingleButton {
    int type;
    int x;
    int y;
    int w;
};
constexpr SingleButton kSingleButtons[] = {
    {18, 0, 306, 19},  {19, 19, 306, 19},  {20, 38, 306, 19}, {21, 57, 306, 19},
    {22, 76, 306, 19}, {23, 95, 306, 19},  {26, 0, 323, 19},  {30, 19, 323, 19},
    {27, 57, 323, 19}, {102, 57, 323, 19}, {28, 76, 323, 15}, {29, 95, 323, 19},
    {103, 0, 340, 19}, {104, 19, 340, 19}, {31, 38, 340, 19}, {32, 57, 340, 19},
    {33, 76, 340, 19}, {105, 96, 340, 19},  // 105 reads from x = 96 on the sheet
};

PictureBox* SpriteTarget(int mode) {
    switch (mode) {
        case 1:
            return Panel(ActivePanel);
        case 3:
        case 5:
            return Hooks.ProjList;
        case 4:
            return Hooks.SubMenu;
        case 6:
            return Hooks.filmForm;
        default:
            return nullptr;  // mode 2 and others have no surface
    }
}

}  // namespace

void SetButtonSpriteRow() {
    if (SpriteMode == 0) {
        int code = 2;
        std::string text;
        ShowGameError(code, text);
        return;
    }
    SpriteH = 16;
    if (SpriteType >= 0 && SpriteType <= 5) {
        SpriteSrcX = 0;
        SpriteW = 113;
        // A size code other than 0, 6 or 12 keeps the row of the sprite set up before.
        if (SpriteSize == 0) SpriteSrcY = static_cast<std::int16_t>(17 * SpriteType);
        if (SpriteSize == 6) SpriteSrcY = static_cast<std::int16_t>(17 * SpriteType + 102);
        if (SpriteSize == 12) SpriteSrcY = static_cast<std::int16_t>(17 * SpriteType + 204);
        return;
    }
    for (const auto& b : kSingleButtons) {
        if (b.type == SpriteType) {
            SpriteSrcX = static_cast<std::int16_t>(b.x);
            SpriteSrcY = static_cast<std::int16_t>(b.y);
            SpriteW = static_cast<std::int16_t>(b.w);
            return;
        }
    }
}

void DrawButtonSprites() {
    if (SpriteMode == 0) return;
    SpriteBack.SetAutoRedraw(true);
    SpriteBack.SetVisible(false);
    // An item with fewer than five sprite boxes shows only that many stars (never less than one
    // button); the lowered width stays in the register.
    if (SpriteLastBox >= 1 && SpriteLastBox <= 4) {
        SpriteW = static_cast<std::int16_t>(SpriteW - (5 - SpriteLastBox) * 18);
        if (SpriteW < 19) SpriteW = 19;
    }
    MaskedBlit(SpriteTarget(SpriteMode), SpriteX, SpriteY, SpriteW, SpriteH, &SpriteBack,
               SpriteSrcX, SpriteSrcY, SpriteW, SpriteH, KeyMagenta);
    SpriteBack.SetAutoRedraw(false);
}

void BlitMenuBar() try {
    ErrorGuard guard("Blit Menu Bar");
    ErrCallLine = 1;
    PictureBox* bar = Hooks.MenuBar;
    BarBlit.SetAutoRedraw(true);
    if (bar) bar->SetAutoRedraw(true);
    // The manual's entry is off while its window is open, and while a tutorial is in progress
    // even with the window closed.
    if ((Hooks.ManualWindowOpen() || Hooks.TutorialInProgress()) && Hooks.MenuEntry(19).enabled)
        Hooks.SetMenuEntryEnabled(19, false);
    if (bar)
        BitBlt(bar, 0, 0, bar->Width(), bar->Height(), &BarBlit, 0, BarBlit.Height() - 34, SRCCOPY);
    BarBlit.SetVisible(false);
    const int high = Hooks.MenuBarTextHighIndex();
    ErrValue1 = high;
    ErrCallLine = 2;
    for (int n = 0; n <= high; ++n) {
        ErrLoop1 = n;
        if (n > 25) RaiseError(ErrSubscriptOutOfRange);
        const MenuEntrySprite e = Hooks.MenuEntry(n);
        Hooks.SetMenuBarTextEnabled(n, e.enabled);
        if (e.enabled)
            MaskedBlit(bar, e.barX, e.barY, 34, 34, &BarBlit, e.iconX, e.iconY, 34, 34, KeyMagenta);
    }
    ErrCallLine = 3;
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
