// Emptying the working folder.
#include "setup/working_folder.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "base/runtime_error.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

namespace velmora {

namespace {

bool gLinkReported = false;

void DeleteFilesIn(const std::string& folder, const char* pattern) {
    const std::string dir = DataPath + folder;
    // A linked working folder leads outside the data folder: its files are not the game's.
    if (ReachedThroughLink(dir)) {
        if (!gLinkReported) {
            gLinkReported = true;
            MsgBox("The Velmora working folder" + std::string("\r\n\r\n") +
                       ShownPath(dir) +
                       "\r\n\r\nis a link to another folder, so Velmora leaves it alone and "
                       "deletes nothing in it.",
                   MbOkOnly + MbExclamation, AppTitle);
        }
        return;
    }
    // The files go by their native names, so a name the game cannot spell is deleted too.
    for (const std::filesystem::path& path : ListNativeFiles(dir, pattern)) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        if (ec)
            RaiseError(ErrPathFileAccess, ErrorDescription(ErrPathFileAccess) + " (" +
                                              Utf8ToCp1252(path.string()) + ")");
    }
}

}  // namespace

void EmptyWorkingFolder() {
    DeleteFilesIn("\\SavedGames\\SG000", "*");
    DeleteFilesIn("\\PicDim", "*.bmp");
}

void ResetWorkingFolderState() {
    gLinkReported = false;
}

}  // namespace velmora
