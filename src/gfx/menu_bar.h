// The menu bar: its 26 entries, the icon buffer behind them, and marking the open screen's
// entry.
#pragma once

#include <array>
#include <cstdint>

namespace velmora {

// One menu-bar entry: its icon cell on BarBlit, its place on MenuBar and whether it is active
// (-1: its icon is drawn and a press on its label is routed; 0: inactive).
struct MenuItemRec {
    std::int16_t IconX = 0;
    std::int16_t IconY = 0;
    std::int16_t Width = 0;
    std::int16_t Height = 0;
    std::int16_t Left = 0;
    std::int16_t Top = 0;
    std::int16_t Enabled = 0;
};
constexpr int kMenuEntries = 26;
// Entries 0-25; the entry number is the screen code the entry opens. Raises the subscript
// error outside 0-25.
MenuItemRec& MenuItems(int n);

// The left edge on MenuBar and the tool-tip text number of entry n (0: no tool tip).
int MenuEntryLeft(int n);
int MenuEntryToolTipText(int n);

// Composes BarBlit: the menu-bar picture of the skin with, below it, a 34-pixel band holding the
// window background behind MenuBar.
void BuildMenuBarPicture();
// Creates MenuBarText(1)-(25) and SubMenuText(1)-(15) as hidden copies of element 0.
void LoadMenuLabels();
// Gives the 26 menu-bar labels an empty caption and the interface style at a fixed size.
void SetMenuBarCaptions();
// Fills MenuItems (every entry inactive) and places, labels and shows the 26 entry labels.
void SetMenuBarToolTips();

// Removes the mark of the open screen's entry (CurScreen 1-25) by copying its plain icon.
void DrawMenuBar();
// Redraws the whole bar, then marks the entry of CurScreen (0-25) when it is active.
void DrawScreenMenuBar();

// Every entry back to zero.
void ResetMenuItems();

}  // namespace velmora
