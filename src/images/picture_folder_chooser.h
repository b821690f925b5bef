// The picture-folder chooser dirForm: the folder of the agent pictures, \PicAgent of the data
// folder or one of its sub-folders, handed back as the path after \PicAgent.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora {

// The agent pictures' top folder in the data folder, and what the chooser hands back for it.
inline constexpr const char* kAgentPicRoot = "\\PicAgent";
// The pictures the chooser lists beside the folders.
inline constexpr const char* kAgentPicPattern = "*.jpg;*.bmp";

// The chooser while it is shown: the folder its folder list is on, as the path after
// \PicAgent ("" for \PicAgent itself, else "\Name" or "\Name\Name"...), with that folder's
// sub-folders and pictures.
struct DirFormState {
    bool Loaded = false;
    std::string Folder;
    std::vector<std::string> SubFolders;  // plain names; links and hidden entries left out
    std::vector<std::string> Pictures;
};
extern DirFormState DirForm;

// The window's load: the folder list on \PicAgent.
void LoadDirForm();
// The folder list moved to `path` (a game path: DataPath + "\PicAgent" ...). A folder that
// does not lie under \PicAgent, or whose path after it is anything but plain names of real
// sub-folders (no "..", no other separator, no link, no hidden entry), is refused with a
// message, and the list goes back to \PicAgent. True when the list moved to `path`.
bool DirFormChangeFolder(const std::string& path);
// Opens sub-folder `name` of the folder shown (a double click in the folder list).
bool DirFormOpenSubFolder(const std::string& name);
// One folder up; never above \PicAgent.
void DirFormUp();
// The use label: WorkText takes the folder shown ("\PicAgent" for \PicAgent itself); the
// window unloads.
void DirFormUse();
// The exit label (and closing the window): WorkText takes "\PicAgent"; the window unloads.
void DirFormExit();

// Shows the chooser modally over the main window and returns when it has unloaded. The main
// window installs the window; the start value leaves as the exit label would.
extern std::function<void()> ShowDirForm;

// Returns the chooser and its entry to their start values.
void ResetPictureFolderChooser();

}  // namespace velmora
