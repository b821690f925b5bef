// The modal dialogs the style choosers and pickers open (font, colour, file-open, the text-entry
// window), reached through replaceable entries so the rules need no window toolkit and tests
// can script the player's answers. The main window installs the real dialogs.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/picture_box.h"

namespace velmora {

// A font as the font dialog takes and gives it.
struct FontChoice {
    std::string Name;  // Windows-1252
    float Size = 10.0f;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethru = false;
};

// What the file-open dialog is given.
struct OpenFileRequest {
    std::string InitDir;    // a game path
    std::string Filter;     // "description|pattern"
    std::string Title;      // "Open"
    bool MustExist = true;  // false: the name of a file that does not exist yet may be typed
};

struct StyleDialogs {
    // The font dialog: the chosen font, or nothing when the player cancelled.
    std::function<std::optional<FontChoice>(const FontChoice& initial)> ShowFont;
    // The colour dialog, opened fully with `initial` preselected: the colour it holds when the
    // player closes it (Cancel leaves the preset).
    std::function<Colour(Colour initial)> ShowColor;
    // The file-open dialog: the chosen full path, or nothing when the player cancelled.
    std::function<std::optional<std::string>(const OpenFileRequest& request)> ShowOpen;
    // Shows TxtForm modally (prepared in TxtForm and TxtEntry); leaves the text typed in
    // WorkText. The stand-in takes the player to confirm at once, so WorkText keeps the
    // initial text; the main window installs the real window.
    std::function<void()> ShowTextEntry;
};
extern StyleDialogs Dialogs;

// Returns the dialogs to their stand-ins (the font dialog cancels, the colour dialog keeps
// the preset, the file dialog cancels, the text entry is confirmed at once).
void ResetStyleDialogs();

}  // namespace velmora
