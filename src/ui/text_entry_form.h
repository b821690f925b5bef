// The text-entry window TxtForm: a modal dialog in which the player types a name, title or
// note. The caller prepares it (OpenTextEntryDialog: its picture, limit, fonts and the three
// labels, held in TxtForm), fills in the text (TxtEntry.Text), the label captions and the
// length limit, shows it modally and reads the typed text from WorkText (and EscapePressed).
// Enter closes it keeping the text; Escape closes it with an empty text (the talent-notes
// editor, ActionCode 23332, keeps the text); the Clear label empties it.
#pragma once

#include <string>

#include "gfx/window_labels.h"

class QDialog;

namespace velmora {

constexpr int kTalentNotesAction = 23332;  // ActionCode of the talent-notes editor
constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;

// The window's own state (its look is TxtForm of the main window's text-entry style).
struct TextEntryForm {
    bool Loaded = false;  // from LoadTextEntryWindow to UnloadTextEntryWindow
    bool Visible = false;
    int Left = 0;
    int Top = 0;
    static constexpr int Width = 315;
    static constexpr int Height = 388;
    std::string Text;            // the text box's text (Windows-1252, CR LF line breaks)
    int TextHeight = 195;        // the text box's height in pixels
    WindowLabel ClearLabel;      // the Clear button: 7, 286, 298 x 19, game text 1130
    int PressX = 0, PressY = 0;  // pointer position (screen pixels) at the Clear press
    int PressWidth = 0;          // the Clear label's width at the press
};

extern TextEntryForm TxtEntry;

// Loads the window: the Clear label in MainFontName 10 bold TextColor with game text 1130, the
// three labels made visible, the place under the main panel's top centred on the main
// window, and the main window's input switched off.
void LoadTextEntryWindow();
// The text box's text changed to `text`: while the window is visible, WorkText takes the
// text unless it ends with a line break just typed (CR LF).
void TextEntryChanged(const std::string& text);
// A key released in the window (it sees every key first). Enter and Escape unload the window
// and set the key code to 0; returns true when the window was unloaded.
bool TextEntryKeyUp(int& keyCode);
// The Clear label's press and release, with the pointer's screen position; a release within
// the label's width to the right of and less than 22 pixels below the press point empties
// the text (returns true then).
void ClearLabelMouseDown(int x, int y, int labelWidth);
bool ClearLabelMouseUp(int x, int y);
// Closes the window: it is released; the main window takes input again.
void UnloadTextEntryWindow();

// Shows the window modally over the main window and returns when Enter or Escape closed it.
void ShowTextEntryModal();
// The dialog while it is open (for tests that type into it); null otherwise.
QDialog* TextEntryDialog();
// Opens the dialog without waiting (tests).
void ShowTextEntryModeless();

// Returns the window's state to its start values (test support).
void ResetTextEntryState();

}  // namespace velmora
