// The assistant window's operations: readying it for the assistant or the companion, its two
// widths, laying out the text and the action labels, the labels' presses and releases, the
// picture picker, the companion's line, the keys and the close with its refresh of the screen
// beneath. The window on screen shows AsstForm and passes its input here.
#pragma once

#include <functional>
#include <string>

namespace velmora {

struct HookTable;

// The page a use of the window shows: its text, the two answers it offers (empty: it asks
// nothing), or the picture list, which opens over the page standing.
struct AsstPage {
    std::string text;
    std::string first, second;
    bool pictureList = false;
};
// Told of the page of each use of the window as the use readies it (a help, a question, a
// message, a prompt, a payment list, a franchise report, a companion line, the picture list);
// test support: a test holds the window to the page of its last use. Empty: no call.
extern std::function<void(const AsstPage&)> AsstPageRecorder;
// Tells AsstPageRecorder, when one is set, of the page a use shows: its text and its answers.
void NoteAsstPage(const std::string& text, const std::string& first = {},
                  const std::string& second = {});

// -1: the window works for the assistant; 0: for the companion.
extern int AsstMode;

// Another window takes over: a visible assistant window's page ends as its Close ends it
// (hidden, its text and picture list gone), the screen beneath left as it is. Every opener of
// the saved-game window and of the companion-lines editor calls it first.
void HideAssistantWindow();
// A game is left or starts: whatever page the window shows (a help, its picture lists) ends,
// and the window goes from the screen at once rather than at its next tick, so that nothing of
// an ended game stands over the main menu to take a click.
void EndAssistantWithGame();
// Readies the window for an assistant text (exit captions, hire label, width, picture, the
// picture list closed); shows nothing and leaves the text and the action labels alone.
void PrepareAsstWindow();
// The same for the companion.
void PrepareLoveWindow();
// Mode 1: the narrow window (372), text only; any other mode the wide one (724) with the picture.
void SetAsstWindowWidth(int mode);
// Lays out AsstLabel and the non-empty action labels under it, and the scroll bar (shown when
// the content's bottom passes 450). Never changes whether an action label is visible.
void LayoutAsstLabels();
// The scroll bar for a content bottom: shown, 16 wide at 354, when it passes 450 (its maximum
// the overflow, small change a line, large change the text area's height); else hidden.
void SetAsstScrollBar(int contentBottom);
// Sizes both action labels to their captions and centres them under AsstLabel.
void PlaceAsstActionLabels();
// The scroll bar moved to value: the text and the visible action labels follow.
void AsstScrolled(int value);
// Loads the assistant's picture (the first human player's for UserChoice 5423, the current
// player's while a game runs, else the stock picture) into AsstPic.
void LoadAsstPicture();
// Loads the companion's picture into AsstPic.
void LoadLovePicture();
// Switches between the wide and the narrow window and keeps the choice in the player record.
void ToggleAsstPicture();
// Points the picture picker at \PicAsst (AsstMode -1) or \PicLove, "*.jpg;*.bmp", and shows it.
void ShowAsstPictureList();
// A click on picture `index` of the picker's list: previews it.
void AsstFileClicked(int index);
// Shows a random companion line (menu-bar entry 20), modally when the window is hidden.
void PickLoveLine();
// The window's own close: hides it and its picker, then refreshes the screen beneath.
void CloseAssistantWindow();

// Shows the window as it stands, modally over the main window: AsstModal is -1 until the
// player closes it or picks an action (the player-answer wait `waitName`).
void ShowAsstModal(const char* waitName = "assistant window");
// Shows the window as it stands, without waiting, on top of the main window.
void ShowAsstModeless();

// The label-button idiom: a press at screen point (x, y) on a label, and the release; true
// when the release counts as inside (from the press point: x within the label's width, y
// less than 22 below).
struct LabelPress {
    int x = 0;
    int y = 0;
    int width = 0;
    bool pressed = false;
};
extern LabelPress AsstPress;
bool ReleaseInside(const LabelPress& press, int x, int y);

// The window's labels: the kind and index of each, for presses and releases.
enum class AsstLabelKind { Exit, Action, Picker };
void AsstLabelDown(AsstLabelKind kind, int index, int screenX, int screenY);
void AsstLabelUp(AsstLabelKind kind, int index, int screenX, int screenY);
// A key released over the window (Windows key code); returns the code left (0 when used).
int AsstFormKeyUp(int keyCode);
// How the window as it stands is left, "Leave this window by ...", naming the two actions it
// offers, else its Close; empty when it offers neither.
std::string AsstHowToLeave();

// Fills the assistant's slots of the hook table.
void FillAssistantSlots(HookTable& h);

// Returns the window's operations to their start values.
void ResetAssistantWindow();

}  // namespace velmora
