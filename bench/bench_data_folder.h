// A data folder for the benchmarks that start the program: full-size master databases and
// the state of a run on that folder, with the data image the build made.
#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "app/main_menu_actions.h"
#include "app/master_checks.h"
#include "app/startup_sequence.h"
#include "app/state.h"
#include "core/game_records.h"
#include "gfx/main_window_boxes.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "platform/system.h"
#include "setup/main_menu.h"
#include "ui/screen_items.h"

namespace velmora::bench {

// A database file of the exact length, its first record holding the kind code.
inline void WriteDatabase(const std::filesystem::path& path, long long length, int offset,
                          int kind) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    std::string first(static_cast<std::size_t>(offset + 1), ' ');
    first[static_cast<std::size_t>(offset)] = static_cast<char>(kind);
    out << first;
    out.seekp(length - 1);
    out.put(' ');
}

// Full-size databases of every kind, so a start asks nothing.
inline void WriteFullSizeDatabases(const std::filesystem::path& root) {
    const long long counts[14] = {0,   5000, 250, 250, 250, 250, 500,
                                  500, 250,  250, 250, 250, 250, 250};
    for (int k = 1; k <= 13; ++k)
        WriteDatabase(root / "SourceDB" / MasterSourceName(k), counts[k] * 1000, 10, k);
    const char* talent[] = {"", "QVR_Actor.tdb", "QVR_Actress.tdb", "QVR_Producer.tdb",
                            "QVR_Director.tdb"};
    for (int k = 1; k <= 4; ++k) WriteDatabase(root / "TalentDB" / talent[k], 882600, 442, k);
}

// A fresh run on the folder: the start state, the data image beside the benchmark, a 1024 x
// 768 monitor, and no message box expected.
inline void StartRunOn(const std::filesystem::path& root) {
    ResetAllState();
    DataPath = root.string();
    DataImageFolder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "VelmoraData";
    SetMonitorSizeOverride(ScreenSize{1024, 768});
    SetEndProgramThrows(true);
    SetMessageResponder([](const MessageRequest& m) -> int {
        throw std::runtime_error("unexpected message: " + m.text);
    });
}

// The program on its main menu after a start with full-size databases in a folder of its own
// (named by the benchmark), removed again at the end.
struct MainMenuReady {
    std::filesystem::path root;
    explicit MainMenuReady(const std::string& folder)
        : root(std::filesystem::temp_directory_path() / folder) {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        WriteFullSizeDatabases(root);
        StartRunOn(root);
        SetWaitsDisabled(true);
        HandBoxesToGraphicsHost();
        PrepareDataFolders();
    }
    ~MainMenuReady() {
        CloseAllFiles();
        std::filesystem::remove_all(root);
    }
    // Back to the main menu, then a new game with studio 1 alone human; its first turn has
    // begun.
    static void NewGame() {
        ReturnToMainMenu(true);
        for (int s = 1; s <= 10; ++s) CurGame.HumanFlags[s] = s == 1;
        StartOrResumeGame();
        if (CurScreen != 24 || CurPlayer != 1)
            throw std::runtime_error("the new game did not open");
    }
};

}  // namespace velmora::bench
