// The two boxes in which the player forces a screen size (forceText(0) the width, forceText(1)
// the height) and the "Reset Screen Resolution" label, as plain state with their key and press
// handling; the main menu places and shows them.
#pragma once

#include <string>

namespace velmora {

struct ForceTextBox {
    bool Visible = false;
    int Left = 0;  // pixels of the main window
    int Top = 0;
    int Width = 65;
    int Height = 21;
    std::string Text;
    bool HasFocus = false;
};
// forceText(0) and forceText(1); any other index raises the subscript error.
ForceTextBox& forceText(int index);

// The caption of aSpeech(0) while it offers to reset the screen size.
extern const char* const kResetResolutionCaption;
// The message after a forced size is stored.
extern const char* const kRestartForSizeMessage;

// A key typed into forceText(index) (a Windows-1252 character code; 8 Backspace, 13 Enter).
// Digits and Backspace edit the text; Enter in the width box moves to the height box and in the
// height box stores the size (at least 1024 x 768) in the game master file. Any other key is
// refused with a message. Returns true when the key goes into the text.
bool ForceTextKeyPress(int index, int key);
// A press on aSpeech(0): while it reads "Reset Screen Resolution" the forced size is cleared and
// stored, and a Yes to the question that follows ends the program.
void ResetResolutionPressed();

void ResetScreenSizeBoxes();

}  // namespace velmora
