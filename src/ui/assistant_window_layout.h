// The assistant window's controls as the main window lays them out at start-up (the window
// itself is shown later by the assistant): places, captions and styles.
#pragma once

#include <array>

#include "gfx/window_labels.h"
#include "ui/main_window_layout.h"

namespace velmora {

// The file list of the assistant window's picture-choice panel.
struct AssistantFileList {
    PixelRect Place{6, 117, 341, 162};  // its design place
    FontSpec Font;
    Colour ForeColor = 0;
    Colour BackColor = 0;
};

struct AssistantWindowState {
    bool Loaded = false;
    bool Visible = false;
    PixelRect Form;      // the window, 724 x 484
    PixelRect AsstFrm;   // the text panel (dark green)
    PixelRect AsstPic;   // the assistant's picture (hidden)
    PixelRect LovePic;   // the companion's picture (hidden)
    PixelRect Picture1;  // the picture-choice panel (hidden)
    PixelRect AsstVS;    // the scroll bar at the text panel's right edge
    Colour AsstFrmBackColor = 0;
    std::array<WindowLabel, 3> AsstExit;  // on the window
    std::array<WindowLabel, 2> Label1;    // in Picture1
    WindowLabel AsstHireLabel;            // in Picture1
    AssistantFileList File1;
};
extern AssistantWindowState AsstForm;

// Loads the assistant window hidden and lays out its panels, buttons and labels.
void LoadAssistantWindow();
// The hire label in the interface style on the style back colour, and the file list in the
// player's colours.
void StyleAssistantHireLabel();

void ResetAssistantWindowLayout();

}  // namespace velmora
