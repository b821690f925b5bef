// The state with no game.
#include "setup/no_game.h"

#include <string>

#include "core/game_records.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "setup/game_files.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

// Deletes the plain files of a data sub-folder that match the pattern.
void DeleteFilesIn(const std::string& folder, const char* pattern) {
    const std::string dir = DataPath + folder;
    for (const std::string& name : ListFiles(dir, pattern)) DeleteFile(dir + "\\" + name);
}

}  // namespace

void ResetToNoGame() {
    ActivePanel = 0;
    CurGame.LoadingGame = 0;
    CurGame.GameRunning = false;
    CurGame.SlotName = "SG000";
    CurGame.AutoSave = false;
    CloseFilesToCopy();
    DeleteFilesIn("\\SavedGames\\SG000", "*");
    DeleteFilesIn("\\PicDim", "*.bmp");
}

}  // namespace velmora
