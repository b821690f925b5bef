// The visible picture boxes and the small list controls of the main window. They live here,
// apart from the Qt window that shows them, so the procedures that draw on them and the tests
// need no window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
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
    std::vector<std::string> Items;   // the rows' texts (Windows-1252)
    std::vector<long long> ItemData;  // one number per row (AddListItem keeps it in step)
    int ListIndex = -1;               // the selected row from 0; -1 none
    bool Sorted = false;              // rows kept in text order, letter case ignored
    FontSpec Font;                    // the rows' font
    Colour ForeColor = RGB(0, 0, 0);
    Colour BackColor = RGB(255, 255, 255);
    bool FocusWanted = false;  // set when the list should take the input focus
};
// Adds a row with its item data: at the end, or for a sorted list after every row whose text
// is not after it. Returns the row's index from 0.
int AddListItem(WindowList& list, std::string_view text, long long itemData);
// The item data of row `row` (0 when the row has none).
long long ListItemData(const WindowList& list, int row);
extern WindowList SrcList;       // the story-source list
extern WindowList TalList;       // the talent list
extern WindowList qvChangeList;  // the change list
extern WindowList Combo1;        // the combo box on mb(2)
// The talent-list row the player picked last; list fills reselect it.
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
