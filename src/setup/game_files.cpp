// Closing and reopening the game's kept-open files around a save.
#include "setup/game_files.h"

#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/source_files.h"
#include "core/talent_file.h"
#include "platform/files.h"

namespace velmora {

namespace {

void CloseKept(Int16& number, Flag& open) {
    if (number != 0 && IsFileOpen(number)) CloseFile(number);
    number = 0;
    open = false;
}

}  // namespace

void CloseFilesToCopy() try {
    ErrorGuard guard("Close Files To Copy");
    for (int i = 1; i <= 10; ++i)
        CloseKept(CurGame.PlayerSourceFileNo[i], CurGame.PlayerSourceOpen[i]);
    CloseKept(CurGame.GameSourceFileNo, CurGame.GameSourceOpen);
    CloseKept(CurGame.ProjectFileNo, CurGame.ProjectFileOpen);
    CloseKept(CurGame.TalentFileNo, CurGame.TalentFileOpen);
} catch (...) {
    GuardedProcedureFailed();
}

void OpenFilesToCopy() try {
    ErrorGuard guard("Open Files To Copy");
    OpenGameSourceFile();
    OpenTalentFile();
    OpenProjectFile();
    // Play goes on with the working folder's copies, the files the save has just copied and
    // that loading the save opens, never with the player's own-idea databases.
    ReopenPlayerSourceCopies();
} catch (...) {
    GuardedProcedureFailed();
}

void ResetToNoGame() {
    CurGame.LoadingGame = 0;
    CurGame.SlotName = "SG000";
    CloseKept(CurGame.PlayerDictFileNo, CurGame.PlayerDictOpen);
    CloseKept(CurGame.WriterFileNo, CurGame.WriterFileOpen);
    CloseFilesToCopy();
}

}  // namespace velmora
