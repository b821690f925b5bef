// Start-up from the main window's load to the main menu, with a data folder that a previous
// start has already filled (the splash is not part of it).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/startup_sequence.h"
#include "app/state.h"
#include "bench_app.h"
#include "bench_data_folder.h"
#include "credits/opening_credits.h"
#include "platform/files.h"

namespace {

using namespace velmora;
namespace fs = std::filesystem;

// A data folder as a previous start leaves it: the installed files, the master settings and
// histories, and full-size databases of every kind.
struct ExistingDataFolder {
    fs::path root = fs::temp_directory_path() / "velmora-startup-bench";
    ExistingDataFolder() {
        fs::remove_all(root);
        fs::create_directories(root);
        bench::WriteFullSizeDatabases(root);
        Start();  // the first start fills in everything else
    }
    ~ExistingDataFolder() {
        CloseAllFiles();
        fs::remove_all(root);
    }
    void Start() {
        bench::StartRunOn(root);
        PrepareDataFolders();
        AllocOpeningCreditsRecs();
    }
};

void BM_StartUpToMainMenu(benchmark::State& state) {
    EnsureBenchApp();
    ExistingDataFolder folder;
    for (auto _ : state) folder.Start();
}
BENCHMARK(BM_StartUpToMainMenu)->Unit(benchmark::kMillisecond);

}  // namespace
