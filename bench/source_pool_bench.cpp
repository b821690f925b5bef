// The source pool: a new game's first fill of all 1,320 slots (waits off) and one month's
// renewal of a running game, on full-size generated master databases.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_app.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/source_files.h"
#include "core/startup_files.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "setup/default_records.h"
#include "setup/new_game_files.h"
#include "setup/source_db_generator.h"
#include "sources/source_pool.h"

namespace {

namespace fs = std::filesystem;

// A data folder with the shipped dictionary and the 13 generated master source databases,
// GameSource.sdb open in the working folder.
fs::path PreparePoolFolder() {
    EnsureBenchApp();  // the progress window of the new game's fill
    const fs::path dir = fs::temp_directory_path() / "velmora-bench-source-pool";
    fs::remove_all(dir);
    fs::create_directories(dir / "MstFiles");
    fs::create_directories(dir / "SavedGames" / "SG000");
    const fs::path image =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "VelmoraData" / "MstFiles";
    for (const char* name : {"gamedict.dat", "qvr_help.dat", "mfName.dat", "zt_title.dat"})
        fs::copy_file(image / name, dir / "MstFiles" / name);
    velmora::DataPath = dir.string();
    velmora::SetWaitsDisabled(true);
    // A message would wait for a click that never comes: print it and go on.
    velmora::SetMessageResponder([](const velmora::MessageRequest& m) {
        std::fprintf(stderr, "unexpected message: %s\n", m.text.c_str());
        std::exit(1);
        return velmora::AnsOk;
    });
    velmora::OpenGameDict();
    velmora::LoadDictMarks();
    velmora::SetDefaultGameRecord();
    velmora::SeedRandom(1);
    for (int kind = 1; kind <= velmora::kSourceKinds; ++kind) velmora::CreateSourceDatabase(kind);
    velmora::CurGame.GameSourceOpen = false;  // the default record's flag: nothing is open yet
    velmora::OpenGameSourceFile();
    return dir;
}

void BM_NewGamePoolFill(benchmark::State& state) {
    const fs::path dir = PreparePoolFolder();
    for (auto _ : state) {
        velmora::InitAgentSystem();
        velmora::CurGame.GameRunning = false;
        velmora::RenewSourcePool();
    }
    velmora::CloseAllFiles();
    fs::remove_all(dir);
}
BENCHMARK(BM_NewGamePoolFill)->Unit(benchmark::kMillisecond);

// A month of play in which every kind may take new sources and a tenth of each kind's
// slots were bought.
void BM_MonthlyRenewal(benchmark::State& state) {
    const fs::path dir = PreparePoolFolder();
    velmora::InitAgentSystem();
    velmora::CurGame.GameRunning = false;
    velmora::RenewSourcePool();
    velmora::SetAgentSystemParameters();
    velmora::CurGame.GameRunning = true;
    for (auto _ : state) {
        state.PauseTiming();
        for (int k = 1; k <= velmora::kSourceKinds; ++k) {
            velmora::AgentSystem.MonthsSinceAdd[k] = velmora::AgentSystem.AddInterval[k];
            const int quota = velmora::kSourcePoolQuota[static_cast<std::size_t>(k - 1)];
            for (int s = 1; s <= quota; s += 10) velmora::AgentSystem.PoolSlotTaken(k, s) = false;
        }
        state.ResumeTiming();
        velmora::RenewSourcePool();
    }
    velmora::CloseAllFiles();
    fs::remove_all(dir);
}
BENCHMARK(BM_MonthlyRenewal)->Unit(benchmark::kMillisecond);

}  // namespace
