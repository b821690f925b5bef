// The new-game road: from the start tab of the options to the first month's welcome screen,
// without the pauses the progress window makes for the player to read it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

#include "app/main_menu_actions.h"
#include "app/startup_sequence.h"
#include "bench_app.h"
#include "bench_data_folder.h"
#include "core/game_records.h"
#include "gfx/main_window_boxes.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "setup/main_menu.h"
#include "ui/screen_items.h"

namespace {

using namespace velmora;
namespace fs = std::filesystem;

// The program on its main menu after a start with full-size databases.
struct MainMenuReady {
    fs::path root = fs::temp_directory_path() / "velmora-game-start-bench";
    MainMenuReady() {
        fs::remove_all(root);
        fs::create_directories(root);
        bench::WriteFullSizeDatabases(root);
        bench::StartRunOn(root);
        SetWaitsDisabled(true);
        HandBoxesToGraphicsHost();
        PrepareDataFolders();
    }
    ~MainMenuReady() {
        CloseAllFiles();
        fs::remove_all(root);
    }
    // Back to the main menu, then a new game with studio 1 alone human.
    static void NewGame() {
        ReturnToMainMenu(true);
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
