// Start-up from the main window's load to the main menu, with a data folder that a previous
// start has already filled (the splash is not part of it).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/master_checks.h"
#include "app/startup_sequence.h"
#include "app/state.h"
#include "bench_app.h"
#include "core/game_records.h"
#include "credits/opening_credits.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "platform/system.h"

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

// A data folder as a previous start leaves it: the installed files, the master settings and
// histories, and full-size databases of every kind.
struct ExistingDataFolder {
    fs::path root = fs::temp_directory_path() / "velmora-startup-bench";
    ExistingDataFolder() {
        fs::remove_all(root);
        fs::create_directories(root);
        const long long counts[14] = {0,   5000, 250, 250, 250, 250, 500,
                                      500, 250,  250, 250, 250, 250, 250};
        for (int k = 1; k <= 13; ++k)
            WriteDatabase(root / "SourceDB" / MasterSourceName(k), counts[k] * 1000, 10, k);
        const char* talent[] = {"", "QVR_Actor.tdb", "QVR_Actress.tdb", "QVR_Producer.tdb",
                                "QVR_Director.tdb"};
        for (int k = 1; k <= 4; ++k) WriteDatabase(root / "TalentDB" / talent[k], 882600, 442, k);
        Start();  // the first start fills in everything else
    }
    ~ExistingDataFolder() {
        CloseAllFiles();
        fs::remove_all(root);
    }
    void Start() {
        ResetAllState();
        DataPath = root.string();
        // The image the build made: build/VelmoraData beside build/bench.
        DataImageFolder =
            fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "VelmoraData";
        SetMonitorSizeOverride(ScreenSize{1024, 768});
        SetEndProgramThrows(true);
        SetMessageResponder([](const MessageRequest& m) -> int {
            throw std::runtime_error("unexpected message at start-up: " + m.text);
        });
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
