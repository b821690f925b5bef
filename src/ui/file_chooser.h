// What the style choosers and the file picker need of the main menu and game options: the
// database and picture chooser window FileForm, and the options panels' redraw. The options screens
// install the real entries when they are built.
#pragma once

#include <functional>
#include <string>

#include "ui/main_menu_flags.h"  // OptPlayer

namespace velmora {

// The caption FileForm takes when it loads (emptied by the picker before every mode but 20).
extern std::string ChooserCaption;
// The picker mode while FileForm is open, 0 otherwise.
extern int ChooserIndex;

// The chooser window: a file list of one folder with a pattern, a label above it, "Use This
// File" and "Close".
struct FileFormState {
    bool Loaded = false;  // from the form's load to its unload
    std::string Caption;
    std::string Label;         // the label above the list
    std::string Path;          // the folder the list shows (a game path)
    std::string Pattern;       // the list's file pattern ("*.bmp;*.jpg")
    bool CloseVisible = true;  // "Close"
    bool UseVisible = false;   // "Use This File", shown from the first click in the list
};
extern FileFormState FileForm;

// The form's load handler: caption from ChooserCaption; the close label hidden in mode 20.
void LoadFileForm();
// Sets the list's folder; a folder that cannot be listed raises "Path not found".
void SetFileFormPath(const std::string& path);

// Returns the chooser window to its start state.
void ResetOptionsServices();

}  // namespace velmora
