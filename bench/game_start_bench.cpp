// The new-game road: from the start tab of the options to the first month's welcome screen,
// without the pauses the progress window makes for the player to read it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/main_menu_actions.h"
#include "app/master_checks.h"
#include "app/startup_sequence.h"
#include "app/state.h"
#include "bench_app.h"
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

namespace {

using namespace velmora;
namespace fs = std::filesystem;

// A database file of the exact length, its first record holding the kind code.
void WriteDatabase(const fs::path& path, long long length, int offset, int kind) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    std::string first(static_cast<std::size_t>(offset + 1), ' ');
    first[static_cast<std::size_t>(offset)] = static_cast<char>(kind);
    out << first;
    out.seekp(length - 1);
    out.put(' ');
}

// The program on its main menu after a start with full-size databases; one human studio.
struct MainMenuReady {
    fs::path root = fs::temp_directory_path() / "velmora-game-start-bench";
    MainMenuReady() {
        fs::remove_all(root);
        fs::create_directories(root);
        const long long counts[14] = {0,   5000, 250, 250, 250, 250, 500,
                                      500, 250,  250, 250, 250, 250, 250};
        for (int k = 1; k <= 13; ++k)
            WriteDatabase(root / "SourceDB" / MasterSourceName(k), counts[k] * 1000, 10, k);
        const char* talent[] = {"", "QVR_Actor.tdb", "QVR_Actress.tdb", "QVR_Producer.tdb",
                                "QVR_Director.tdb"};
        for (int k = 1; k <= 4; ++k) WriteDatabase(root / "TalentDB" / talent[k], 882600, 442, k);
        ResetAllState();
        DataPath = root.string();
        DataImageFolder =
            fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "VelmoraData";
        SetMonitorSizeOverride(ScreenSize{1024, 768});
        SetEndProgramThrows(true);
        SetWaitsDisabled(true);
        SetMessageResponder([](const MessageRequest& m) -> int {
            throw std::runtime_error("unexpected message: " + m.text);
        });
        HandBoxesToGraphicsHost();
        PrepareDataFolders();
    }
    ~MainMenuReady() {
        CloseAllFiles();
        fs::remove_all(root);
    }
    // Back on the main menu, then a new game with studio 1 human.
    static void NewGame() {
        CurPage = 4;
        FileMenuClick();
        for (int s = 1; s <= 10; ++s) CurGame.HumanFlags[s] = s == 1;
        StartOrResumeGame();
        if (CurScreen != 24) throw std::runtime_error("the new game did not open");
    }
};

void BM_NewGameFromTheStartTab(benchmark::State& state) {
    EnsureBenchApp();
    MainMenuReady program;
    for (auto _ : state) program.NewGame();
}
BENCHMARK(BM_NewGameFromTheStartTab)->Unit(benchmark::kMillisecond);

}  // namespace
