// The text-entry window's look as the main window prepares it before each use: its picture,
// the entry box's limit, fonts and colours, and its three labels. The window that shows it
// (built with the text-entry dialogs) reads this state.
#pragma once

#include <array>
#include <string>

#include "gfx/window_labels.h"

namespace velmora {

struct TextEntryWindowState {
    bool Loaded = false;
    std::string PicturePath;  // the skin background, or empty when its name is unusable
    int MaxLength = 0;        // characters the entry box accepts
    FontSpec Font;            // the window and its entry box
    Colour ForeColor = 0;
    Colour BackColor = 0;
    std::array<WindowLabel, 3> TxtLabel;
};
extern TextEntryWindowState TxtForm;

// Loads TxtForm hidden and styles it; the caller then sets its texts and limits and shows it.
void OpenTextEntryDialog();

void ResetTextEntryStyle();

}  // namespace velmora
