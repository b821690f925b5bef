// The saved-game window SaveForm as plain state: the list of slots SG001-SG999 with each
// game's description and kind, the free slot, the description box and the four label buttons,
// in open mode (load or delete a saved game) and save mode (save over a slot or into a new
// one). The Qt window (save_form_window.h) shows this state and passes its events here.
#pragma once

#include <string>
#include <vector>

namespace velmora {

struct GameRec;

constexpr int kSaveRowLength = 102;   // 7 name + 85 description + 10 kind tag
constexpr int kSaveDescLength = 70;   // the description box takes at most this many
constexpr int kLabelReleaseHeight = 22;

// One row of the list. A damaged slot (its game record missing, short, or naming an unsafe
// file) is listed so that the player can delete it; it cannot be opened or saved over.
struct SaveRow {
    std::string Text;  // kSaveRowLength characters
    int Slot = 0;      // 1-999, the row's item data
    bool Damaged = false;
    std::string Problem;  // why a damaged row is damaged
};

// A label that works as a button.
struct SaveLabel {
    std::string Caption;
    bool Visible = false;
    bool Enabled = true;
};

struct SaveFormState {
    bool Loaded = false;
    bool OpenMode = false;
    std::string SavesFolder;
    std::string FreeSlotName;  // empty when every number has a folder
    bool NewSlot = false;
    std::string ChosenSlot;  // the row last clicked ("SGnnn")
    int ChosenRow = -1;      // its index in Rows; -1 = none
    std::vector<SaveRow> Rows;  // sorted by text, so in slot order
    bool ListEnabled = true;
    std::string InfoCaption;
    SaveLabel CreateNew, OpenGame, DeleteGame, Close;
    // The description box and the kind tag that stands beside it while a save is described.
    bool Describing = false;
    std::string DescText;
    std::string DescTag;
    bool Saving = false;
    // The game's slot name and description as they stood when the window opened. Choosing a
    // slot and typing change them for the save; a save that does not happen (the window
    // closed, the lost-files question answered No, a failure) puts them back on unload.
    std::string GameSlotName;
    std::string GameDescription;
    bool Saved = false;  // a save into the chosen slot went through
};
extern SaveFormState SaveForm;
// The last non-empty description seen when the window closed, kept for the whole run.
extern std::string LastGameDesc;

// Design places of the window, in pixels.
constexpr int kSaveFormWidth = 866;
constexpr int kSaveFormHeight = 200;
constexpr int kSaveListLeft = 9;
constexpr int kSaveListTop = 26;
constexpr int kSaveListWidth = 847;
constexpr int kSaveListHeight = 121;
constexpr int kSaveButtonsTop = kSaveListTop + kSaveListHeight + 10;
constexpr int kDescLeft = 63;
constexpr int kDescWidth = 640;
constexpr int kDescTagLeft = 742;

// A label button acts only when the release lies in the box that starts at the press:
// x from the press x to the press x + the label's width (both included), y from the press y
// (included) to the press y + 22 (excluded).
bool LabelReleaseActs(int pressX, int pressY, int width, int releaseX, int releaseY);

// The kind tag of a game: "E-Mail", or text 1139 for one human studio, text 1140 for several.
std::string SaveKindTag(const GameRec& g);
// The 102-character row of a slot.
std::string SaveRowText(const std::string& name, const std::string& description,
                        const std::string& tag);

// The window's load: the mode from WorkText ("Open" = open mode; save mode puts the first
// human studio's name in WorkText), the captions, then the list.
void LoadSaveForm();
// Builds the list of the slot folders, finds the first free number and sets the buttons.
void LoadSaveList();
// A click on row `row` of the list.
void SaveListClick(int row);
// Enter on the highlighted row `row` (or a double-click on it): the row chosen as a click
// chooses it, then the open label's act on it (Open in open mode, Save Over This Game in save
// mode) with all its questions and refusals. A row the label does not offer (a damaged one)
// does nothing more.
void SaveListOpen(int row);
// Enter on the list while no row of it is highlighted (it holds none, or none is chosen yet):
// in save mode the create label's act, so a new save is made by keys as a save over a listed
// game is. In open mode nothing.
void SaveListEnterWithNoRow();
// The label buttons, acting (after the release rule has passed). While a save is described
// the open label is the save label: it saves as Enter in the box does.
void SaveFormOpenGameAct();
void SaveFormCreateNewAct();
void SaveFormDeleteAct();
void SaveFormCloseAct();
// The description box changed: GameDesc follows it, blanks and line breaks collapsed.
void SaveFormTextChanged(const std::string& text);
// A key in the description box; true when it was the Enter key and was handled.
bool SaveFormKeyPress(int key);
// The window unloads: a save that did not happen leaves the game's slot name and description as
// they were; then the description is remembered or restored.
void UnloadSaveForm();

// Set by the window when the form asks to close (the Qt dialog closes after the handler).
extern bool SaveFormCloseRequested;

void ResetSaveFormState();

}  // namespace velmora
