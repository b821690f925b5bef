// The visible picture boxes and the small list controls of the main window. They live here,
// apart from the Qt window that shows them, so the procedures that draw on them and the tests
// need no window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/picture_box.h"

namespace velmora {

// The main window's picture boxes.
struct MainWindowBoxes {
    PictureBox Form1Face{"Form1"};    // the window's own face (the skin background)
    PictureBox GameBack{"GameBack"};  // covers the window; holds the game background and title
    std::array<PictureBox, 6> mb{PictureBox{"mb0"}, PictureBox{"mb1"}, PictureBox{"mb2"},
                                 PictureBox{"mb3"}, PictureBox{"mb4"}, PictureBox{"mb5"}};
    PictureBox MenuBar{"MenuBar"};
    PictureBox ProjList{"ProjList"};
    PictureBox SubMenu{"SubMenu"};
    PictureBox StudioBack{"StudioBack"};
    PictureBox PopBack{"PopBack"};
};
MainWindowBoxes& WindowBoxes();

// A list box or combo box of the main window, as the chrome uses it.
struct WindowList {
    bool Visible = false;
    bool Enabled = true;
    int Left = 0;
    int Top = 0;
    int Width = 10;
    int Height = 10;
    std::vector<std::string> Items;
    std::vector<long long> ItemData;  // each row's data value (a talent id), beside Items
    int ListIndex = -1;               // the selected row; -1 none
};
extern WindowList SrcList;       // the story-source list
extern WindowList TalList;       // the talent list
extern WindowList qvChangeList;  // the change list
extern WindowList Combo1;        // the combo box on mb(2)
// The talent-list row the player picked last (also PickedTalentRow); list fills reselect it.
extern std::int16_t SortLimit;
// The assistant's speech labels on mb(0) and its text box.
extern std::array<std::string, 2> aSpeechCaption;
extern std::array<bool, 2> aSpeechVisible;
extern std::string aTextText;
extern bool aTextVisible;
// The enabled state of the controls that dialogs switch off.
struct ControlsEnabled {
    bool MenuBar = true;
    bool SubMenu = true;
    bool SrcList = true;
    bool ProjList = true;
};
extern ControlsEnabled MainControlsEnabled;

// Hands the boxes and the menu-bar accessors to the graphics host (the window does this when
// it is built; tests do it to draw without a window).
void HandBoxesToGraphicsHost();

// Returns the boxes and lists to their design state (every box 1 x 1, hidden).
void ResetMainWindowBoxes();

}  // namespace velmora
