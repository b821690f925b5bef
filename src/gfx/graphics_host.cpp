// The hidden work buffers and the menu bar's entries of the hook table.
#include "gfx/graphics_host.h"

#include "core/hooks.h"
#include "gfx/menu_bar.h"
#include "gfx/sprites.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/program.h"

namespace velmora {

PictureBox SpriteBack("SpriteBack");
PictureBox BarBlit("BarBlit");
PictureBox BlitBack("BlitBack");
PictureBox BlendBack("BlendBack");
PictureBox BuzzBack("BuzzBack");

namespace {

// The work buffers are never shown.
const bool gBuffersHidden = [] {
    for (PictureBox* b : {&SpriteBack, &BarBlit, &BlitBack, &BlendBack, &BuzzBack})
        b->SetVisible(false);
    return true;
}();

}  // namespace

namespace {

void ResetBuffer(PictureBox& box) {
    box.SetAutoRedraw(false);
    box.SetAutoSize(false);
    box.ClearPicture();
    box.Move(0, 0, 1, 1);
    box.SetBackColor(RGB(240, 240, 240));
    box.SetForeColor(0);
    box.SetFillColor(0);
    box.SetFillStyle(FillTransparent);
    box.SetDrawWidth(1);
    box.SetVisible(false);
}

// The menu-bar entries and their labels as the menu-bar blit reads them.
void InstallMenuBarHooks() {
    Hooks.MenuBarTextHighIndex = [] { return MenuBarTextCount() - 1; };
    Hooks.MenuEntry = [](int n) {
        const MenuItemRec& e = MenuItems(n);
        return MenuEntrySprite{e.IconX, e.IconY, e.Left, e.Top, e.Enabled != 0};
    };
    Hooks.SetMenuEntryEnabled = [](int n, bool on) {
        MenuItems(n).Enabled = static_cast<std::int16_t>(on ? -1 : 0);
    };
    Hooks.SetMenuBarTextEnabled = [](int n, bool on) { MenuBarText(n).Enabled = on; };
}

}  // namespace

PictureBox* Panel(int n) {
    if (n < 0 || n > 5) return nullptr;
    return Hooks.mb[static_cast<std::size_t>(n)];
}

void ResetGraphicsState() {
    for (PictureBox* b : {&SpriteBack, &BarBlit, &BlitBack, &BlendBack, &BuzzBack}) ResetBuffer(*b);
    ResetSpriteRegisters();
    InstallMenuBarHooks();
}

}  // namespace velmora
