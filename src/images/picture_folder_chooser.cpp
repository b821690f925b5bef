// The picture-folder chooser's folder list, its checks and its two labels.
#include "images/picture_folder_chooser.h"

#include "base/text_utils.h"
#include "core/registers.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace velmora {

DirFormState DirForm;
std::function<void()> ShowDirForm;

namespace {

std::string RootPath() {
    return DataPath + kAgentPicRoot;
}

// The listed spelling of sub-folder `name` of `folder` (matched ignoring case), or "" when
// `folder` has no such plain, visible, real sub-folder.
std::string ListedSubFolder(const std::string& folder, const std::string& name) {
    const std::string wanted = LowerCaseText(name);
    for (const std::string& listed : ListFolders(folder))
        if (listed == name) return listed;
    for (const std::string& listed : ListFolders(folder))
        if (LowerCaseText(listed) == wanted) return listed;
    return {};
}

// The path after \PicAgent of a game path under it, each component checked against the
// folder listing on the way down (so "..", links and hidden entries never pass); false when
// the path is not a folder under \PicAgent.
bool RelativeFolder(const std::string& path, std::string& relative) {
    relative.clear();
    const std::string prefix = DataPath + "\\";
    if (path.size() < prefix.size() || path.compare(0, prefix.size(), prefix) != 0) return false;
    std::string rest = path.substr(prefix.size());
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
            if (LowerCaseText(listed) != LowerCaseText(kAgentPicRoot + 1)) return false;
            first = false;
        } else {
            relative += "\\" + listed;
        }
        folder += "\\" + listed;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

void ShowFolder(const std::string& relative) {
    DirForm.Folder = relative;
    const std::string folder = RootPath() + relative;
    DirForm.SubFolders = ListFolders(folder);
    DirForm.Pictures = ListFiles(folder, kAgentPicPattern);
}

void Unload() {
    DirForm = DirFormState{};
}

}  // namespace

void LoadDirForm() {
    DirForm = DirFormState{};
    DirForm.Loaded = true;
    ShowFolder("");
}

namespace {

// The refusal: a message, and the folder list back on \PicAgent.
bool Refuse() {
    MsgBox("The agent pictures must lie in the folder" + std::string("\r\n") + RootPath() + "\r\n" +
               "or in one of its sub-folders.",
           MbCritical, AppTitle);
    ShowFolder("");
    return false;
}

}  // namespace

bool DirFormChangeFolder(const std::string& path) {
    std::string relative;
    if (!RelativeFolder(path, relative)) return Refuse();
    ShowFolder(relative);
    return true;
}

bool DirFormOpenSubFolder(const std::string& name) {
    if (!IsSafeName(name)) return Refuse();
    return DirFormChangeFolder(RootPath() + DirForm.Folder + "\\" + name);
}

void DirFormUp() {
    const std::size_t cut = DirForm.Folder.find_last_of('\\');
    ShowFolder(cut == std::string::npos ? "" : DirForm.Folder.substr(0, cut));
}

void DirFormUse() {
    WorkText = DirForm.Folder.empty() ? std::string(kAgentPicRoot) : DirForm.Folder;
    Unload();
}

void DirFormExit() {
    WorkText = kAgentPicRoot;
    Unload();
}

namespace {

// Until the window is installed the chooser is left at once, as its exit label would.
void LeaveAtOnce() {
    LoadDirForm();
    DirFormExit();
}

const bool gInstalled = [] {
    ShowDirForm = LeaveAtOnce;
    return true;
}();

}  // namespace

void ResetPictureFolderChooser() {
    DirForm = DirFormState{};
    ShowDirForm = LeaveAtOnce;
}

}  // namespace velmora
