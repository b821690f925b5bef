// The menu-bar entries, the icon buffer and the marking of the open screen's entry.
#include "gfx/menu_bar.h"

#include "base/runtime_error.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/sprites.h"
#include "gfx/window_labels.h"
#include "platform/clock.h"
#include "platform/paths.h"

namespace velmora {

namespace {

std::array<MenuItemRec, kMenuEntries> gMenuItems;

// Entry places on MenuBar and their tool-tip texts (0: none). Read from left to right the bar
// shows 0, 1, 6, 5, 4, 3, 7 ... 13, 23, 14, 16, 17, 18, 15, 19, 20, 21, 25, 24 and, apart at
// the right end, 22 (End Turn). Entry 2 (shown only when the game is over, when 0 and 1 are
// inactive) shares entry 0's place.
struct EntryPlace {
    int left;
    int toolTipText;
};
constexpr std::array<EntryPlace, kMenuEntries> kEntryPlaces{{
    {0, 1},      {34, 362}, {0, 0},     {221, 14},  {187, 364}, {153, 15},  {119, 365},
    {269, 366},  {303, 5},  {337, 7},   {371, 6},   {405, 8},   {439, 383}, {490, 9},
    {575, 403},  {711, 17}, {609, 367}, {643, 368}, {677, 369}, {762, 4},   {796, 18},
    {830, 2109}, {981, 19}, {541, 402}, {932, 567}, {898, 566},
}};

constexpr int kIconCell = 34;     // an icon cell is 34 x 34
constexpr int kMarkedIconY = 36;  // the row of the marked icons on BarBlit
constexpr int kBandHeight = 34;   // the window-background band below the icons

}  // namespace

MenuItemRec& MenuItems(int n) {
    if (n < 0 || n >= kMenuEntries) RaiseError(ErrSubscriptOutOfRange);
    return gMenuItems[static_cast<std::size_t>(n)];
}

int MenuEntryLeft(int n) {
    if (n < 0 || n >= kMenuEntries) RaiseError(ErrSubscriptOutOfRange);
    return kEntryPlaces[static_cast<std::size_t>(n)].left;
}

int MenuEntryToolTipText(int n) {
    if (n < 0 || n >= kMenuEntries) RaiseError(ErrSubscriptOutOfRange);
    return kEntryPlaces[static_cast<std::size_t>(n)].toolTipText;
}

void BuildMenuBarPicture() {
    PictureBox* bar = Hooks.MenuBar;
    PictureBox* back = Hooks.GameBack;
    const std::string name = CurGame.MenuBarPicFile.trimmed();
    BarBlit.SetBackColor(KeyMagenta);
    BarBlit.SetAutoSize(true);
    const bool loaded =
        IsSafeName(name) && BarBlit.LoadPicture(SafeJoin(DataPath + "\\PicMenuIcons", name));
    BarBlit.SetAutoSize(false);
    if (!loaded) {
        // Without its picture the bar shows no icons: two empty rows in the key colour.
        BarBlit.ClearPicture();
        BarBlit.SetHeight(kMarkedIconY + kIconCell);
    }
    BarBlit.SetHeight(BarBlit.Height() + kBandHeight);
    if (bar) {
        BarBlit.SetLeft(bar->Left());
        BarBlit.SetTop(bar->Top());
        BarBlit.SetWidth(bar->Width());
    }
    BarBlit.SetAutoRedraw(true);
    if (bar && back) {
        const bool backRedraw = back->AutoRedraw();
        back->SetAutoRedraw(true);
        BitBlt(&BarBlit, 0, BarBlit.Height() - kBandHeight, bar->Width(), bar->Height(), back,
               bar->Left(), bar->Top(), SRCCOPY);
        back->SetAutoRedraw(backRedraw);
    }
    BarBlit.PictureFromImage();
    BarBlit.SetVisible(false);
}

void LoadMenuLabels() {
    LoadLabelArrays();
}

void SetMenuBarCaptions() {
    for (int n = 0; n < MenuBarTextCount(); ++n) {
        WindowLabel& l = MenuBarText(n);
        l.Caption.clear();
        l.Font = FontSpec{};
        l.Font.name = MainFontName;
        l.Font.size = 10;
        l.Font.bold = true;
        l.Opaque = false;
        l.ForeColor = CurGame.TextColor;
        l.AutoSize = false;
    }
}

void SetMenuBarToolTips() {
    for (int n = 0; n < kMenuEntries; ++n) {
        MenuItemRec& e = gMenuItems[static_cast<std::size_t>(n)];
        e.IconX = static_cast<std::int16_t>(n * kIconCell);
        e.IconY = 0;
        e.Width = kIconCell;
        e.Height = kIconCell;
        e.Top = 0;
        e.Enabled = 0;
        e.Left = static_cast<std::int16_t>(MenuEntryLeft(n));
    }
    for (int n = 0; n < kMenuEntries && n < MenuBarTextCount(); ++n) {
        const MenuItemRec& e = gMenuItems[static_cast<std::size_t>(n)];
        WindowLabel& l = MenuBarText(n);
        l.Left = e.Left;
        l.Top = e.Top;
        l.Width = kIconCell;
        l.Height = kIconCell;
        const int text = MenuEntryToolTipText(n);
        // Without the game dictionary (a data folder not yet installed) the tips stay empty.
        const bool tip = text != 0 && CurGame.GameDictOpen.isSet();
        l.ToolTip = tip ? " " + GetDictText(text) + " " : std::string();
        l.Caption.clear();
        l.Visible = true;
    }
}

void DrawMenuBar() {
    if (CurScreen < 1 || CurScreen > 25) return;
    PictureBox* bar = Hooks.MenuBar;
    const MenuItemRec& e = MenuItems(CurScreen);
    MaskedBlit(bar, e.Left, e.Top, kIconCell, kIconCell, &BarBlit, e.IconX, e.IconY, kIconCell,
               kIconCell, KeyMagenta);
    BarBlit.SetVisible(false);
    if (bar) bar->Refresh();
}

void DrawScreenMenuBar() {
    BlitMenuBar();
    PictureBox* bar = Hooks.MenuBar;
    if (CurScreen >= 0 && CurScreen <= 25 && MenuItems(CurScreen).Enabled != 0) {
        const MenuItemRec& e = MenuItems(CurScreen);
        MaskedBlit(bar, e.Left, e.Top, kIconCell, kIconCell, &BarBlit, e.IconX, kMarkedIconY,
                   kIconCell, kIconCell, KeyMagenta);
    }
    if (bar) bar->Refresh();
    DoEvents();
}

void ResetMenuItems() {
    gMenuItems = {};
}

}  // namespace velmora
