// Where the controls of the main window stand for a window size, and the start-up steps that
// place them and set up the interface fonts, frame colours, button sprites and label widths.
#pragma once

#include <string>

#include "gfx/main_window_values.h"

namespace velmora {

// A place and size in pixels.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int right() const { return left + width; }  // exclusive
    bool operator==(const PixelRect&) const = default;
};

// The places of the main window's controls for a window of width x height pixels.
struct MainWindowLayout {
    PixelRect form;
    PixelRect gameBack;
    PixelRect mb4;
    PixelRect mb0;  // the main screen panel, from 267 down
    PixelRect menuBar;
    PixelRect image1;
    PixelRect projList;
    PixelRect srcList;
    PixelRect subMenu;
    PixelRect spriteBackPlace;  // left and top only; the sheet gives the size
    PixelRect dateLabel;
    PixelRect moneyLabel;
    PixelRect resetLabel0;
    PixelRect resetLabel1;
    int lineHeight = 0;  // the row height of the item screens
};

// Rounds a computed place to a whole pixel as the window toolkit does (halves to even).
int ToolkitRound(double value);
// The menu bar's exact left edge: the 1,015-pixel row of entries centred in the window.
double MenuBarLeftExact(int scrWidth);
// The layout for a window size (at least 1,024 x 768; smaller sizes are laid out alike).
MainWindowLayout ComputeMainWindowLayout(int scrWidth, int scrHeight);

// Places the picture boxes for ScrWidth x ScrHeight and loads their pictures (the skin
// background on the window, the game background on GameBack and mb(4), the default screen on
// mb(0)); sets LineHeight.
void LayoutMainWindow();

// Start-up steps, in the order the start-up sequence calls them.
void ReadMainFonts();    // the four interface font names
void SetPanelColours();  // FrameLightColor and FrameDarkColor
void MeasureSourceTypeLabels();
void LoadButtonSprites();
void LayoutDateMoneyLabels();
void LayoutWindowButtons();

// The interface font of the menu-bar labels ("Courier New").
extern std::string MenuFontName;

// Returns the interface fonts to their start values.
void ResetMainWindowLayoutState();

}  // namespace velmora
