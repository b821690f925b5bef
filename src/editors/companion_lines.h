// The companion lines editor LoveForm: every line of the companion file in a list, lines added
// and deleted there, and the whole file written anew through Exit. Its controls are plain
// state here; the window on screen (companion_lines_window) shows them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/label_buttons.h"

namespace velmora {

inline constexpr const char* kCompanionFile = "\\MstFiles\\qvr_love.dat";
constexpr int kLoveLineLength = 500;
constexpr int kMaxLoveLines = 32767;

enum class LoveLabel { Delete, AddInfo, Save, Exit };

struct LoveFormState {
    bool Loaded = false;
    std::string SkinPicture;  // a game path
    std::string Caption;
    WindowLabel LoveTalkInfo;
    WindowLabel LoveDelete;
    WindowLabel LoveAddInfo;
    WindowLabel LoveSave;
    WindowLabel LoveExit;
    std::vector<std::string> Lines;  // the list's lines, Windows-1252 with CR LF line breaks
    int ListIndex = -1;
    std::string Text;  // the line being written or edited in the text box under the list
    bool FocusText = false;
};
extern LoveFormState LoveForm;

// What the window on screen does: shows itself modally until the editor unloads.
extern std::function<void()> ShowLoveFormModal;

// Main-menu entry 10: loads the editor and shows it until Exit.
void ShowCompanionLinesEditor();
// Opens the editor's state: the controls, then every whole line of the file (a missing file
// is made empty).
void LoveFormLoad();
void LoveListClick(int row);
void LoveTextChange(const std::string& text);
// The label buttons: a press moves the label 3,3; a release inside the box from the press
// point acts.
void LoveLabelDown(LoveLabel label, int screenX, int screenY);
bool LoveLabelUp(LoveLabel label, int screenX, int screenY);
// The labels' actions.
void LoveAddInfoAction();
void LoveDeleteAction();
void LoveSaveAction();
// Exit: writes the list as the companion file; true when written and the window unloaded.
bool LoveExitAction();

void ResetCompanionLines();

}  // namespace velmora
