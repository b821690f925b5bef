// The picture folder picker: the folder the game takes its agent pictures from
// (\PicAgent of the data folder or a folder below it) or the pictures of one talent kind
// (\PicTalent or below), handed back as the path after the base folder. The opener's clicked
// item (CurItem) chooses the mode: 90 agents, any other talent.
//
// The folder rule is shared with the talent picture picker: a folder counts when it is the base
// folder itself or lies below it through plain names of real sub-folders, compared component
// by component (a sibling such as \PicAgentOld, a link, "..", a hidden folder never pass).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gfx/window_labels.h"
#include "images/image_form.h"  // ImgFolderList, PictureFileList: the folder and file lists

namespace velmora {

// The agent and talent pictures' base folders in the data folder.
inline constexpr const char* kAgentPicRoot = "\\PicAgent";
inline constexpr const char* kTalentPicRoot = "\\PicTalent";
// The pictures the pickers list beside the folders.
inline constexpr const char* kPicturePattern = "*.jpg;*.bmp";
inline constexpr const char* kAgentPicPattern = kPicturePattern;
// The clicked item that opens the picker in agent mode.
inline constexpr int kAgentFolderItem = 90;

// The folder rule: true when `path` (a game path) is DataPath + `baseName` or a folder below
// it, each component after the data folder a real, visible sub-folder (matched exactly, then
// ignoring case), never reached through a link. `relative` takes the path after the base
// folder in the listed spelling ("" for the base folder itself, else "\Old" or "\Old\Set2").
bool FolderInsideBase(const std::string& path, const std::string& baseName, std::string& relative);

// Points a picker's folder list and file list at `path` (a game path): its sub-folders, its
// pictures, no file selected.
void ShowPickerFolder(ImgFolderList& dir, PictureFileList& files, const std::string& path);
// The pickers' font: MainFontName, 10 points, bold.
FontSpec PickerFont();

// A picture preview: the file shown and where its top-left corner sits; the picture keeps its
// own size (cut off by the window's edges).
struct PicturePreview {
    bool Visible = false;
    std::string Path;  // a game path
    int Left = 0;
    int Top = 0;
};

// The picker while it is shown.
struct DirFormState {
    bool Loaded = false;
    bool AgentMode = false;
    std::string BaseName;  // "\PicAgent" or "\PicTalent"
    // The folder shown, as the path after the base folder ("" for the base folder itself).
    std::string Folder;
    PixelRect Form;           // 825 x 325, centred over the main window
    std::string SkinPicture;  // the skin background (a game path)
    WindowLabel DirCaption;
    ImgFolderList Dir1;    // the folder shown and its sub-folders
    PictureFileList File1;  // its pictures
    PicturePreview dirImg;
    WindowLabel dirUseThis;
    WindowLabel dirExit;
};
extern DirFormState DirForm;

// The window's load: mode by CurItem, captions and places, both lists on the base folder.
// A missing base folder is said in a message; the lists stay empty and Exit still works.
void LoadDirForm();
// The folder list moved to `path` (a game path). A folder that fails the folder rule is
// refused with the mode's message (stop icon), and the lists go back to the base folder.
// True when the lists moved to `path`.
bool DirFormChangeFolder(const std::string& path);
// Opens sub-folder `name` of the folder shown (a double click in the folder list).
bool DirFormOpenSubFolder(const std::string& name);
// One folder up; never above the base folder.
void DirFormUp();
// A click on picture `index` of the file list: previews it unstretched to the right of the
// list. A file that has gone is said in a message and not previewed.
void DirFormFileClick(int index);
// The two labels' presses and releases (screen pixels); a release inside runs the label.
void DirFormUseDown(int x, int y);
void DirFormUseUp(int x, int y);
void DirFormExitDown(int x, int y);
void DirFormExitUp(int x, int y);
// The use label: WorkText takes the folder shown (the base folder name for the base folder
// itself); the window unloads.
void DirFormUse();
// The exit label: WorkText takes the base folder name; the window unloads.
void DirFormExit();

// Shows the picker modally over the main window and returns when it has unloaded. The main
// window installs the window; the start value leaves as the exit label would.
extern std::function<void()> ShowDirForm;

// Returns the picker and its entry to their start values.
void ResetPictureFolderChooser();

}  // namespace velmora
