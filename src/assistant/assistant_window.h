// Showing and hiding the assistant window from the screens that open their own windows over it,
// and the window's picture chooser.
#pragma once

#include <string>

namespace velmora {

// -1: the picture chooser lists assistant pictures; 0: companion pictures.
extern int AsstMode;
// The folder the picture chooser lists (under the data folder), and whether it is shown.
extern std::string AsstPickerFolder;
extern bool AsstPickerShown;

// Hides the assistant window when it is visible (every opener of the saved-game window and of
// the companion-lines editor calls it first).
void HideAssistantWindow();

// The assistant window's own close: hides the window and its picture chooser, then redraws
// the screen beneath when that screen asks for it (the agenda).
void CloseAssistantWindow();

// Points the picture chooser at \PicAsst (AsstMode -1) or \PicLove, pictures "*.jpg;*.bmp",
// and shows it.
void ShowAsstPictureList();

// Returns the chooser and the mode to their start values.
void ResetAssistantWindow();

}  // namespace velmora
