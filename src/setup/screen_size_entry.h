// The forced window size typed on the main menu (two number boxes), its checks and messages,
// the "Reset Screen Resolution" link, and the acceptance-speech box mirrored into its labels.
#pragma once

#include <array>
#include <string>

namespace velmora {

// forceText[0] the width box, forceText[1] the height box.
struct ForceTextBox {
    bool Visible = false;
    int Left = 0;  // pixels on the window, set by the main-menu panel
    int Top = 0;
    int Width = 60;
    int Height = 20;
    std::string Text;
};
extern std::array<ForceTextBox, 2> forceText;

// The title of the one message that does not carry AppTitle (the illegal-key message).
inline constexpr const char* kDefaultMessageTitle = "Velmora";

// Shows the two size boxes on the main menu's screen-size row, under the middle of its column 2
// (the main menu's layout must be in place), filled with the window's size, and the reset link
// at (10, 10) of the main panel; or hides all three.
void ShowScreenSizeBoxes(bool visible);
// A key typed into box `index`: true when the box takes it (digits and Backspace). Other
// keys are refused with a message; Enter is dropped silently (key down does its work).
bool ForceTextKeyPress(int index, int keyAscii);
// Key down in box `index`: Enter moves from the width box to the height box, and in the
// height box confirms the size.
void ForceTextKeyDown(int index, int keyCode);
// Sets a box's text as typing or a paste would, running its change handler.
void SetForceText(int index, const std::string& text);
// The change handler of either box: keeps the typed size in CurGame while it fits the
// monitor, and puts the window's size back into a box that does not.
void CheckForcedScreenSize();
// Enter in the height box.
void ConfirmForcedScreenSize();
// A press on the speech label (aSpeechCaption[0]): the reset link while it shows
// "Reset Screen Resolution".
void ASpeechMouseDown();
// The speech box's text aTextText changed: shows it in aSpeechCaption[1] (the shadow) and
// aSpeechCaption[0].
void ATextChange();

void ResetScreenSizeEntry();

}  // namespace velmora
