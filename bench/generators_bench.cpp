// Generating every master database of a data folder: the four talent databases and the
// thirteen source databases.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/game_records.h"
#include "core/startup_files.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "setup/default_records.h"
#include "setup/source_db_generator.h"
#include "setup/talent_db_generator.h"

namespace {

namespace fs = std::filesystem;

// Setup and cleanup stay outside the timed loop, so the reported time covers only the generator
// calls.
void BM_GenerateAllDatabases(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / "velmora-bench-generators";
    // A folder left by an interrupted run would make the copies below throw, since copy_file
    // refuses to overwrite an existing file.
    fs::remove_all(dir);
    fs::create_directories(dir / "MstFiles");
    // The data image the build made: build/VelmoraData, beside build/bench/velmora_bench.
    const fs::path image =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "VelmoraData" / "MstFiles";
    for (const char* name : {"gamedict.dat", "qvr_help.dat", "mfName.dat", "zt_title.dat"})
        fs::copy_file(image / name, dir / "MstFiles" / name);
    velmora::DataPath = dir.string();
    velmora::OpenGameDict();
    velmora::LoadDictMarks();
    velmora::SetDefaultGameRecord();
    // Seeded once before the loop, not in each iteration, so a later iteration is not put back to
    // the first one's draws.
    velmora::SeedRandom(1);
    // One iteration is 17 calls, 4 talent kinds and then 13 source kinds, timed as a single
    // figure.
    for (auto _ : state) {
        for (int kind = 1; kind <= 4; ++kind) velmora::CreateTalentDatabases(kind);
        for (int kind = 1; kind <= 13; ++kind) velmora::CreateSourceDatabase(kind);
    }
    // Files are closed before their folder is deleted.
    velmora::CloseAllFiles();
    fs::remove_all(dir);
}
BENCHMARK(BM_GenerateAllDatabases)->Unit(benchmark::kMillisecond);

}  // namespace
