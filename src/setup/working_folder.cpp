// Emptying the working folder.
#include "setup/working_folder.h"

#include <string>

#include "platform/files.h"
#include "platform/paths.h"

namespace velmora {

namespace {

void DeleteFilesIn(const std::string& folder, const char* pattern) {
    const std::string dir = DataPath + folder;
    for (const std::string& name : ListFiles(dir, pattern)) {
        // A listed name that is not one plain component (a backslash is a separator here),
        // or that does not lead back to a plain file, is not one of the game's files.
        if (!IsSafeName(name)) continue;
        const std::string path = SafeJoin(dir, name);
        if (FileExists(path)) DeleteFile(path);
    }
}

}  // namespace

void EmptyWorkingFolder() {
    DeleteFilesIn("\\SavedGames\\SG000", "*");
    DeleteFilesIn("\\PicDim", "*.bmp");
}

}  // namespace velmora
