// Emptying the working folder.
#include "setup/working_folder.h"

#include <string>

#include "platform/files.h"
#include "platform/paths.h"

namespace velmora {

namespace {

void DeleteFilesIn(const std::string& folder, const char* pattern) {
    const std::string dir = DataPath + folder;
    for (const std::string& name : ListFiles(dir, pattern)) DeleteFile(dir + "\\" + name);
}

}  // namespace

void EmptyWorkingFolder() {
    DeleteFilesIn("\\SavedGames\\SG000", "*");
    DeleteFilesIn("\\PicDim", "*.bmp");
}

}  // namespace velmora
