// The assistant window AsstForm as plain state: its controls' places, captions and styles, the
// pictures, the scroll bar and the picture picker. The assistant's procedures set them and the
// window on screen shows what they hold.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/window_labels.h"
#include "platform/picture_box.h"
#include "ui/main_window_layout.h"

namespace velmora {

// The file list of the assistant window's picture-choice panel.
struct AssistantFileList {
    PixelRect Place{6, 117, 341, 162};  // its design place
    FontSpec Font;
    Colour ForeColor = 0;
    Colour BackColor = 0;
    std::string Folder;               // the folder listed (full path)
    std::vector<std::string> Files;   // the pictures found there, sorted
    int Selected = -1;                // index into Files; -1 none
};

// The text area's scroll bar.
struct AssistantScrollBar {
    bool Visible = false;
    int Max = 0;
    int SmallChange = 1;
    int LargeChange = 450;
    int Value = 0;
};

struct AssistantWindowState {
    bool Loaded = false;
    bool Visible = false;
    bool Modal = false;    // shown modally over the main window (the player must close it)
    bool Topmost = false;  // a non-modal show: on top of the main window
    std::string Caption;   // the window's title
    PixelRect Form;        // the window, 724 (or 372) x 484
    PixelRect AsstFrm;     // the text panel (dark green)
    bool AsstFrmVisible = false;
    PixelRect AsstPic;   // the assistant's picture's place
    PixelRect LovePic;   // the companion's picture's place
    PixelRect Picture1;  // the picture-choice panel
    bool Picture1Visible = false;
    PixelRect AsstVS;  // the scroll bar at the text panel's right edge
    AssistantScrollBar Scroll;
    Colour AsstFrmBackColor = 0;
    WindowLabel AsstLabel;                  // the text, word-wrapped, in AsstFrm
    std::array<WindowLabel, 2> AsstAction;  // the two action labels, in AsstFrm
    std::array<WindowLabel, 3> AsstExit;    // on the window
    std::array<WindowLabel, 2> Label1;      // hire and cancel, in Picture1
    WindowLabel AsstHireLabel;              // in Picture1
    AssistantFileList File1;
    std::string DevMark;  // developer mode: "#n" drawn at (330, 10); empty: none
};
extern AssistantWindowState AsstForm;

// The assistant's and the companion's picture boxes (350 x 450 at start-up).
PictureBox& AsstPicBox();
PictureBox& LovePicBox();
// The window's own face (724 x 484), holding its background picture.
PictureBox& AsstFaceBox();
// The text panel AsstFrm's picture: the block of the face that lies behind the panel.
PictureBox& AsstFrmBox();
// The picture-choice panel Picture1's picture.
PictureBox& Picture1Box();

// ActionCode's mark that the skin pictures were just put on the window by their loader.
constexpr int kAsstPicturesLoaded = 33393;
// Paints the window's background: unless ActionCode holds the loader's mark, the face takes
// \PicAsstBG\ + AsstBGFile and the picture-choice panel \PicBG\ + SkinBGFile (a name that is not
// a plain file name, or a file that cannot be read, leaves that picture empty); then the text
// panel takes the 350 x 450 block of the face at (2, 32), the part it covers, so the window's
// picture shows through it. Without a face picture the panel keeps its own colour.
void DrawAssistantBackground();

// -1 while an assistant procedure holds the window modal.
extern std::int16_t AsstModal;

// The window's labels' font: the main font, 10 point bold.
FontSpec AsstLabelFont();

// Loads the assistant window hidden and lays out its panels, buttons and labels.
void LoadAssistantWindow();
// The hire label in the interface style on the style back colour, and the file list in the
// player's colours.
void StyleAssistantHireLabel();
// Hides and unloads the window (the program's end).
void UnloadAssistantForm();

void ResetAssistantWindowLayout();

}  // namespace velmora
