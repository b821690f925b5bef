// The database chooser: the player picks a talent database ("*.tdb" of \TalentDB), a
// story-source database ("*.sdb" of \SourceDB) or an own-idea database ("*.sdb" of
// \SourceMyOwnIdeaDB); a click reads the file's kind and its header texts (author and
// description, one character per record) and shows them. The mode is the opener's screen
// code CurScreen: 103 and 108 talent, 104 story source, 107 own idea.
//
// The hand-over, read by the opener once the window has closed: SecondaryItems(1) Caption1 =
// the author line (50 characters), ScratchNo = the kind (0 after qvClose, always 0 for own
// ideas), ValueText = the file name; SecondaryLayout.BlockText = the description line.
// ChooserLeftThroughUse tells whether the window was left through qvUse.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/hooks.h"  // OpenFileRequest
#include "gfx/window_labels.h"
#include "images/image_form.h"  // PictureFileList: the file list

namespace velmora {

enum class ChooserMode { Talent, Source, OwnIdea };

// The mode of a screen code: 104 story source, 107 own idea, any other talent.
ChooserMode ChooserModeOf(int screen);

// The window while it is shown.
struct QvFormState {
    bool Loaded = false;
    ChooserMode Mode = ChooserMode::Talent;
    PixelRect Form;           // 850 x 400
    std::string SkinPicture;  // the skin background (a game path)
    PictureFileList File1;
    Colour ListBack = 0;
    Colour ListText = 0;
    FontSpec Font;
    WindowLabel qvFilePathLabel;
    WindowLabel qvUse;
    WindowLabel qvClose;
    WindowLabel qvTypeLabel;
    WindowLabel qvAuthLabel;
    WindowLabel qvDescLabel;  // wraps its words, down to 390
    // The last clicked database: its file number while it is being read (0 otherwise), its
    // kind and its name.
    int ChooserFileNo = 0;
    int ChooserKind = 0;
    std::string ChooserFileName;
};
extern QvFormState QvForm;
// True when the chooser was last left through qvUse (set when it closes).
extern bool ChooserLeftThroughUse;

// The window's load: the mode's folder and pattern, the labels, qvUse and the three
// information labels hidden. A missing folder is said in a message and the list stays empty.
void LoadQvForm();
// A click on file `index` of the list: reads the database and, when the read reaches its end,
// shows its kind, author and description and stores the hand-over. A file that is missing or
// cannot be read is refused with a message naming it and the fault; nothing is deleted, the
// earlier hand-over stays and the file is closed on every path.
void QvFormFileClick(int index);
// The same for the listed file `name` (ignored when it is not listed).
void QvFormClickName(const std::string& name);
// The labels' presses and releases (screen pixels); a release inside runs the label.
void QvUseDown(int x, int y);
void QvUseUp(int x, int y);
void QvCloseDown(int x, int y);
void QvCloseUp(int x, int y);
// The labels' actions: qvUse unloads; qvClose sets the kind of the hand-over to 0 and unloads.
void QvUseAct();
void QvCloseAct();

// Shows the chooser modally over the main window; returns when it has closed. The window
// installs itself; until then it closes at once with nothing chosen.
extern std::function<void()> ShowQvForm;

// The save dialog of the database editors' "save as new" (it asks before replacing a file):
// the chosen full path, or nothing when the player cancelled. The window installs it with the
// chooser; the start value cancels.
extern std::function<std::optional<std::string>(const OpenFileRequest& request)> ShowDatabaseSave;

void ResetDatabaseChooser();

}  // namespace velmora
