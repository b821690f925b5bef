// The background designer: a photograph of the player's laid under the game's frame on
// the main window's canvas mb(5), moved with two scroll bars to choose the screen-sized crop,
// an assistant picture cut out of it, and the set saved under a typed name. The window's
// controls are plain state here; the window on screen (background_designer_window) shows them
// and passes its events to the handlers below.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "images/image_form.h"
#include "platform/picture_box.h"

namespace velmora {

// The window's outer height in twips when whole, and the height at which it counts as whole
// for the close question.
constexpr int kBgFullHeight = 5600;
constexpr int kBgWholeHeight = 5000;
constexpr int kBgClientWidth = 380;
constexpr int kBgClientHeight = 325;
constexpr int kBgTwipsPerPixel = 15;
// The assistant picture's size.
constexpr int kAsstPicWidth = 724;
constexpr int kAsstPicHeight = 484;
// The highest photograph accepted, and the widest scroll range a 16-bit scroll bar holds.
constexpr int kBgMaxPhotoHeight = 1600;
constexpr int kBgMaxScrollRange = 32767;

// A scroll bar of the window: shown, range, steps and value.
struct BgScrollBar {
    bool Visible = true;
    int Max = 0;
    int SmallChange = 1;
    int LargeChange = 1;
    int Value = 0;
};

// A check box: caption, shown and ticked.
struct BgCheckBox {
    std::string Caption;
    bool Visible = true;
    bool Checked = false;
};

struct BgFormState {
    bool Loaded = false;
    bool Visible = false;
    // Opened while a game runs: the window keeps its design state and its handlers do nothing.
    bool Inert = false;
    bool Centred = true;  // in the middle of the screen until moved to the corner
    int Left = 0;         // when not centred, screen pixels
    int Top = 0;
    int HeightTwips = kBgFullHeight;
    std::string SkinPicture;  // the window's own background (a game path), or ""
    ImgDriveList Drive1;
    ImgFolderList Dir1;
    PictureFileList File1;
    std::string Label1Caption = "Label1";
    bool Label1Visible = true;
    std::string Label2Caption = "Label2";
    bool Label2Visible = true;
    BgScrollBar bgHS;
    BgScrollBar bgVS;
    BgCheckBox bgOffice;
    BgCheckBox bgSubMenu;
    bool bgCreateAsstVisible = true;
    bool bgUseAsstVisible = true;
    bool bgTestVisible = true;
    bool bgClearVisible = true;
    bool bgSaveVisible = true;
    bool bgCloseVisible = true;
    // The help page over the drive and folder lists, and the two menu entries.
    bool HelpShown = false;
    std::string HelpPage;  // a game path
    std::string HelpCaption = "Help";
    std::string HideCaption = "Hide";
    bool Busy = false;  // the hourglass while a photograph loads
};
extern BgFormState BgForm;

// The crop the last Create took (0, 0 after a photograph is chosen); the main window's panel
// press reads its copies BgPicOffsetX/BgPicOffsetY (background_designer_services.h).
extern std::int16_t CropX;
extern std::int16_t CropY;
// The collapsed height in twips (600 at loading, 100 more for each Yes to the close question).
extern std::int16_t HiddenHeight;
// -1 when the assistant picture is to be saved.
extern std::int16_t UseAsstImage;

// The frame pictures held with the window, and the framed-screen buffer of Save.
PictureBox& BgMainBackBox();
PictureBox& BgAsstBackBox();
PictureBox& BgBackBox();

// What the window on screen does for the designer: show or close itself.
struct BgFormHostEntries {
    std::function<void()> Show;    // shows the window (modeless, on top)
    std::function<void()> Closed;  // the window was unloaded
    std::function<void()> Sync;    // shows the state again now (repaints)
};
extern BgFormHostEntries BgFormHost;

// The main-menu entry: loads both frame pictures (a missing one is reported and the designer
// does not open), loads the window and shows it over the main menu.
void OpenBackgroundDesigner();

// The window's events.
void BgFormLoad();
void BgDriveChange(int index);
bool BgFolderChange(const std::string& path);  // false: refused, the lists kept their folder
bool BgOpenSubFolder(const std::string& name);
void BgFolderUp();
void BgFileClick(int row);
// A scroll bar's move: `live` while its thumb is dragged (Scroll), else a new value (Change).
void BgScroll(bool horizontal, int value, bool live);
void BgCreateClick();
void BlendQVBG();
void BgClearClick();
void BgOfficeClick(bool checked);
void BgSubMenuClick(bool checked);
void BgCreateAsstClick();
void BgUseAsstClick();
void BgHelpClick();
void BgHideClick();
// Close: the close question, then the unload step and the main menu.
void BgCloseClick();
// The close question; true when the close goes ahead.
bool BgQueryUnload();
void BgUnload();

// Save: asks the set's name and writes the set (background_set_save.cpp).
void BgSaveClick();

// The window's place on the screen (pixels) and its outer height in pixels.
int BgFormOuterHeight();

void ResetBackgroundDesigner();

}  // namespace velmora
