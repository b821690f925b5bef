// The picture folder picker: its folder rule, its lists, its preview and its two labels.
#include "images/picture_folder_chooser.h"

#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "ui/label_buttons.h"

namespace velmora {

// Holds the folder picker's state and the rules for moving about in it. LoadDirForm must run
// first, since it fixes the talent or agent mode and the base folder the other functions rely on.
// Folder changes by path or name pass FolderInsideBase before ShowFolder refills both lists, while
// going up only shortens the stored relative folder. DirFormUse and DirFormExit finish by leaving
// a folder in WorkText and resetting DirForm.
DirFormState DirForm;
// Opens the picker. Until a window replaces it, it holds LeaveAtOnce, so WorkText receives a base
// folder without any form appearing.
std::function<void()> ShowDirForm;

namespace {

constexpr Colour kListBack = RGB(0, 0, 0);
constexpr Colour kListText = RGB(255, 255, 0);

// The listed spelling of sub-folder `name` of `folder` (exact first, then ignoring case), or
// "" when `folder` has no such plain, visible, real sub-folder.
std::string ListedSubFolder(const std::string& folder, const std::string& name) {
    const std::vector<std::string> listed = ListFolders(folder);
    for (const std::string& s : listed)
        if (s == name) return s;
    // The second pass runs only when no spelling matched exactly, so two folders differing in case
    // alone stay distinguishable.
    const std::string wanted = LowerCaseText(name);
    for (const std::string& s : listed)
        if (LowerCaseText(s) == wanted) return s;
    return {};
}

std::string BasePath() {
    // BaseName carries its own leading backslash, so none is added.
    return TrimBlanks(DataPath + DirForm.BaseName);
}

void ShowFolder(const std::string& relative) {
    // Kept relative to the base folder: "" is the base itself, "\Old" a folder directly below it.
    DirForm.Folder = relative;
    ShowPickerFolder(DirForm.Dir1, DirForm.File1, BasePath() + relative);
}

void Unload() {
    DirForm = DirFormState{};
}

// The refusal: the mode's message with the stop icon, and both lists back on the base folder.
bool Refuse() {
    const std::string first = DirForm.AgentMode
                                  ? std::string("Agent Image Folder must be \\PicAgent")
                                  : GetDictText(1200);
    MsgBox(first + " " + GetDictText(1201), MbCritical, AppTitle);
    ShowFolder("");
    // The constant false lets a caller report and fail in one return statement.
    return false;
}

// Until the window is installed the picker is left at once, as its exit label would.
void LeaveAtOnce() {
    WorkText = CurItem == kAgentFolderItem ? kAgentPicRoot : kTalentPicRoot;
}

}  // namespace

void ShowPickerFolder(ImgFolderList& dir, PictureFileList& files, const std::string& path) {
    dir.Path = path;
    dir.SubFolders = ListFolders(path);
    files.Path = path;
    // The old selection would point into the wrong list once the files are read again.
    files.ListIndex = -1;
    files.Refresh();
}

FontSpec PickerFont() {
    FontSpec f;
    f.name = TrimBlanks(MainFontName);
    f.size = 10;
    f.bold = true;
    return f;
}

bool FolderInsideBase(const std::string& path, const std::string& baseName,
                      std::string& relative) {
    relative.clear();
    const std::string prefix = DataPath + "\\";
    // The data folder must match in exact case, and a path naming just that folder is refused,
    // since nothing is left to compare with the base.
    if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) return false;
    std::string rest = path.substr(prefix.size());
    // One closing backslash is dropped; otherwise the last component would be empty.
    if (!rest.empty() && rest.back() == '\\') rest.pop_back();
    std::string folder = DataPath;
    bool first = true;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = rest.find('\\', start);
        const std::string part = rest.substr(start, end == std::string::npos ? end : end - start);
        if (!IsSafeName(part)) return false;
        const std::string listed = ListedSubFolder(folder, part);
        if (listed.empty()) return false;
        if (first) {
            // The whole first component must name the base folder: a sibling whose name only
            // begins with it is another folder.
            if (LowerCaseText(listed) != LowerCaseText(baseName.substr(1))) return false;
            first = false;
        } else {
            // Built from the listed spelling, so a path typed as "old" still yields "\Old".
            relative += "\\" + listed;
        }
        folder += "\\" + listed;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // Tested on the complete path, once every component is known to exist.
    return !ReachedThroughLink(folder);
}

void LoadDirForm() {
    // Starting from a fresh state drops the folder, selection and picture of an earlier use.
    DirForm = DirFormState{};
    DirFormState& f = DirForm;
    f.Loaded = true;
    f.AgentMode = CurItem == kAgentFolderItem;
    f.BaseName = f.AgentMode ? kAgentPicRoot : kTalentPicRoot;
    f.Form = {0, 0, 825, 325};
    f.SkinPicture = DataPath + "\\PicBG\\" + CurGame.SkinBGFile.trimmed();
    const FontSpec font = PickerFont();
    const Colour text = CurGame.TextColor;
    f.Dir1.Place = {5, 25, 297, 186};
    // The layout is chained: the file list starts at 5 + 297 + 10 = 312, and the two labels below
    // the folder list at 221 and 255.
    f.File1.Place = {f.Dir1.Place.right() + 10, f.Dir1.Place.top, 284, 188};
    f.File1.Pattern = kPicturePattern;
    auto label = [&](WindowLabel& l, const std::string& caption, int left, int top, int width,
                     int height, int alignment) {
        l.Visible = true;
        l.Caption = caption;
        l.Font = font;
        l.ForeColor = text;
        l.Alignment = alignment;
        l.Left = left;
        l.Top = top;
        l.Width = width;
        l.Height = height;
    };
    label(f.DirCaption,
          f.AgentMode ? std::string("Select an Agent image folder.") : GetDictText(1202),
          f.Dir1.Place.left, 5, 813, 49, 0);
    label(f.dirUseThis, GetDictText(1203), f.Dir1.Place.left,
          f.Dir1.Place.top + f.Dir1.Place.height + 10, f.Dir1.Place.width, 24, 2);
    label(f.dirExit, f.AgentMode ? std::string("Use \\PicAgent") : GetDictText(1204),
          f.Dir1.Place.left, f.dirUseThis.Top + f.dirUseThis.Height + 10, f.Dir1.Place.width, 24,
          2);
    if (!FolderExists(BasePath())) {
        MsgBox("The picture folder " + f.BaseName + " is missing from the data folder " +
                   DataPathText() + ". Only \"" + f.dirExit.Caption + "\" can be chosen.",
               MbExclamation, AppTitle);
        // With no base folder there is nothing to choose; hiding the label also disables its mouse
        // handlers, which test Visible. The lists are left unread.
        f.dirUseThis.Visible = false;
        f.Dir1.Path = f.File1.Path = BasePath();
        return;
    }
    ShowFolder("");
}

bool DirFormChangeFolder(const std::string& path) {
    std::string relative;
    // A refused path ends on the base folder, not on the folder shown before.
    if (!FolderInsideBase(TrimBlanks(path), DirForm.BaseName, relative)) return Refuse();
    ShowFolder(relative);
    return true;
}

bool DirFormOpenSubFolder(const std::string& name) {
    // The name must be a single component; the assembled path then goes through the same check as
    // any other.
    if (!IsSafeName(name)) return Refuse();
    return DirFormChangeFolder(BasePath() + DirForm.Folder + "\\" + name);
}

void DirFormUp() {
    const std::size_t cut = DirForm.Folder.find_last_of('\\');
    // "\A\B" becomes "\A", and "\A" becomes "". At the base no backslash is found, so it stays
    // there.
    ShowFolder(cut == std::string::npos ? "" : DirForm.Folder.substr(0, cut));
}

void DirFormFileClick(int index) {
    DirFormState& f = DirForm;
    if (index < 0 || index >= static_cast<int>(f.File1.Files.size())) return;
    f.File1.ListIndex = index;
    const std::string path = TrimBlanks(f.Dir1.Path) + "\\" + TrimBlanks(f.File1.FileName());
    // The list may be older than the folder; when the file has gone the list is read again and the
    // picture shown before stays.
    if (!FileExists(path)) {
        MsgBox("The picture " + f.File1.FileName() + " is no longer in this folder.", MbExclamation,
               AppTitle);
        f.File1.Refresh();
        return;
    }
    // The preview stands 10 pixels right of the file list, at 312 + 284 + 10 = 606, level with its
    // top.
    f.dirImg = {true, path, f.File1.Place.right() + 10, f.File1.Place.top};
}

void DirFormUseDown(int x, int y) {
    if (DirForm.dirUseThis.Visible) LabelButtonDown(DirForm.dirUseThis, x, y);
}

void DirFormUseUp(int x, int y) {
    if (!DirForm.dirUseThis.Visible) return;
    if (LabelButtonUp(DirForm.dirUseThis, x, y)) DirFormUse();
}

void DirFormExitDown(int x, int y) {
    LabelButtonDown(DirForm.dirExit, x, y);
}

void DirFormExitUp(int x, int y) {
    if (LabelButtonUp(DirForm.dirExit, x, y)) DirFormExit();
}

void DirFormUse() {
    // The base folder is returned by its own name, a sub-folder by its path below the base alone.
    // It must be copied before Unload empties DirForm.
    WorkText = DirForm.Folder.empty() ? DirForm.BaseName : DirForm.Folder;
    Unload();
}

void DirFormExit() {
    // Leaving ignores the folder being shown and returns the base.
    WorkText = DirForm.BaseName;
    Unload();
}

void ResetPictureFolderChooser() {
    DirForm = DirFormState{};
    // Also takes out an installed window, which must be set again before the picker can appear.
    ShowDirForm = LeaveAtOnce;
}

namespace {

// Runs at program start. Objects in one file are initialised in the order they are defined, so
// this must stay below ShowDirForm.
const bool gInstalled = [] {
    ShowDirForm = LeaveAtOnce;
    return true;
}();

}  // namespace

}  // namespace velmora
