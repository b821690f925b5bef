// The hidden work buffers and the default accessors of the graphics host.
#include "gfx/graphics_host.h"

#include "core/game_records.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "gfx/main_window_values.h"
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

GraphicsHost DefaultGraphicsHost();

}  // namespace

GraphicsHost GfxHost = DefaultGraphicsHost();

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

GraphicsHost DefaultGraphicsHost() {
    GraphicsHost h;
    h.ActivePanel = [] { return static_cast<int>(ActivePanel); };
    h.CurScreen = [] { return static_cast<int>(CurScreen); };
    h.ScrWidth = [] { return static_cast<int>(ScrWidth); };
    h.ScrHeight = [] { return static_cast<int>(ScrHeight); };
    h.DimmedImageValue = [] { return 170; };
    h.PanelBackColor = [] { return PanelBackColor; };
    h.FrameLightColor = [] { return static_cast<Colour>(FrameLightColor); };
    h.FrameDarkColor = [] { return static_cast<Colour>(FrameDarkColor); };
    h.ProjectRowTop = [](int row) { return (row - 1) * 21; };
    h.ImageCategory = [] { return 0; };
    h.AwardPicFile = [] { return std::string("award.bmp"); };
    // The current player's assistant picture; a name never stored (zero bytes) is none.
    h.AssistantPicName = [] {
        if (CurPlayer < 1 || CurPlayer > 10) return std::string();
        std::string name = Players[CurPlayer].AssistantPicture.str();
        name.resize(name.find('\0') == std::string::npos ? name.size() : name.find('\0'));
        return name;
    };
    h.AssistantFileChoice = [] { return std::string(); };
    h.PicFile = [] { return std::string(); };
    h.OfficeLayers = [] { return std::array<std::string, 5>{}; };
    h.CreditsFillColour = [] { return RGB(0, 0, 0); };
    h.ManualUp = [] { return false; };
    // The main window's menu-bar entries and their labels.
    h.MenuBarTextHighIndex = [] { return MenuBarTextCount() - 1; };
    h.MenuEntry = [](int n) {
        const MenuItemRec& e = MenuItems(n);
        return MenuEntrySprite{e.IconX, e.IconY, e.Left, e.Top, e.Enabled != 0};
    };
    h.SetMenuEntryEnabled = [](int n, bool on) {
        MenuItems(n).Enabled = static_cast<std::int16_t>(on ? -1 : 0);
    };
    h.SetMenuBarTextEnabled = [](int n, bool on) { MenuBarText(n).Enabled = on; };
    return h;
}

}  // namespace

PictureBox* Panel(int n) {
    if (n < 0 || n > 5) return nullptr;
    return GfxHost.mb[static_cast<std::size_t>(n)];
}

void ResetGraphicsState() {
    for (PictureBox* b : {&SpriteBack, &BarBlit, &BlitBack, &BlendBack, &BuzzBack}) ResetBuffer(*b);
    ResetSpriteRegisters();

    GfxHost = DefaultGraphicsHost();
}

}  // namespace velmora
