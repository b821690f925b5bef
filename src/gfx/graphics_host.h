// The hidden work buffers of the main window, and what the drawing routines read of the windows
// and records that other subsystems own (handed in by those subsystems, or by tests).
#pragma once

#include <array>
#include <functional>
#include <string>

#include "base/runtime_error.h"
#include "platform/picture_box.h"

namespace velmora {

// The main window's hidden picture boxes, never shown.
extern PictureBox SpriteBack;  // the button sprite sheet
extern PictureBox BarBlit;     // the menu-bar icons, with the bar background in its last 34 rows
extern PictureBox BlitBack;    // the load buffer of the picture blits
extern PictureBox BlendBack;   // the work buffer of the alpha panels and the backgrounds
extern PictureBox BuzzBack;    // the game-options screen's pictures

// One menu-bar entry as the menu-bar blit reads it.
struct MenuEntrySprite {
    int iconX = 0;  // the icon's top-left on BarBlit
    int iconY = 0;
    int barX = 0;  // the entry's top-left on MenuBar
    int barY = 0;
    bool enabled = true;
};

// The visible picture boxes and the values of other subsystems that the drawing routines use.
// A box that has not been handed in is null, and nothing is drawn on it. The windows and records
// that own these values install the accessors when they are built; the defaults are the start
// values of a new game at 1024 x 768.
struct GraphicsHost {
    std::array<PictureBox*, 6> mb{};  // the panels mb(0)-mb(5)
    PictureBox* ProjList = nullptr;   // the project list
    PictureBox* SubMenu = nullptr;    // the tab strip
    PictureBox* MenuBar = nullptr;
    PictureBox* PopBack = nullptr;   // the pop-up panel
    PictureBox* GameBack = nullptr;  // the game background
    PictureBox* Form1 = nullptr;     // the main window's own face
    PictureBox* gForm = nullptr;     // the history viewer's face
    PictureBox* filmForm = nullptr;  // the filmography window's face
    PictureBox* ImgPic = nullptr;    // the image manager's preview
    PictureBox* AsstPic = nullptr;   // the assistant window's picture

    std::function<int()> ActivePanel;
    std::function<int()> CurScreen;
    std::function<int()> ScrWidth;
    std::function<int()> ScrHeight;
    std::function<int()> DimmedImageValue;  // the current player's, 0-255
    std::function<Colour()> PanelBackColor;
    std::function<Colour()> FrameLightColor;
    std::function<Colour()> FrameDarkColor;
    std::function<int(int row)> ProjectRowTop;  // top of visible project-list row 1-10
    std::function<int()> ImageCategory;
    std::function<std::string()> AwardPicFile;         // file name in PicOther
    std::function<std::string()> AssistantPicName;     // the current player's, in PicAsst
    std::function<std::string()> AssistantFileChoice;  // the file chosen in the assistant window
    std::function<std::string()> PicFile;              // the agent portrait's full path
    // The office layer names in drawing order: background, floor, walls, other, furniture.
    std::function<std::array<std::string, 5>()> OfficeLayers;
    std::function<Colour()> CreditsFillColour;  // the credits design's fill colour

    std::function<bool()> ManualUp;                   // the manual window is shown
    std::function<int()> MenuBarTextHighIndex;        // highest index of the bar's labels
    std::function<MenuEntrySprite(int n)> MenuEntry;  // menu entry n (0-25)
    std::function<void(int n, bool on)> SetMenuEntryEnabled;
    std::function<void(int n, bool on)> SetMenuBarTextEnabled;

};
extern GraphicsHost GfxHost;

// Returns the buffers, the sprite registers and the host to their start state.
void ResetGraphicsState();

// mb(n), or null when n is not 0-5 or the panel is not there.
PictureBox* Panel(int n);

}  // namespace velmora
