// The source market list: one fill of a 250-record market block with every source on offer,
// and one fill of the 480 turnaround entries with a seller each (goal: under 10 ms each).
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
#include "gfx/main_window_boxes.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "setup/default_records.h"
#include "sources/source_list.h"

namespace {

namespace fs = std::filesystem;

// PrepareListFolder fills this kind's slots and the market benchmark lists the same kind, so both
// use the one constant.
constexpr int kBlockKind = 12;

// A data folder with the shipped dictionary and a GameSource.sdb whose kind-12 block of 250
// records and 480 turnaround entries all hold sources.
fs::path PrepareListFolder() {
    EnsureBenchApp();
    const fs::path dir = fs::temp_directory_path() / "velmora-bench-source-list";
    fs::remove_all(dir);
    fs::create_directories(dir / "MstFiles");
    fs::create_directories(dir / "SavedGames" / "SG000");
    const fs::path image =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "VelmoraData" / "MstFiles";
    fs::copy_file(image / "gamedict.dat", dir / "MstFiles" / "gamedict.dat");
    velmora::DataPath = dir.string();
    velmora::SetWaitsDisabled(true);
    // No one is there to answer a message, so the first one ends the process with status 1 and no
    // broken setup is timed.
    velmora::SetMessageResponder([](const velmora::MessageRequest& m) {
        std::fprintf(stderr, "unexpected message: %s\n", m.text.c_str());
        std::exit(1);
        return velmora::AnsOk;
    });
    velmora::OpenGameDict();
    velmora::LoadDictMarks();
    velmora::SetDefaultGameRecord();
    velmora::CurPlayer = 1;
    // Cleared after the default record is set and before the open, so that GameSource.sdb counts
    // as not yet open.
    velmora::CurGame.GameSourceOpen = false;
    velmora::OpenGameSourceFile();
    // Slot s of the block lies in record first + s - 1: slot 1 in first itself, slot 250 in first
    // + 249.
    const int first = velmora::CurGame.SourcePoolFirst[kBlockKind];
    for (int s = 1; s <= 250; ++s) {
        // A new record each time, so that no field of the previous source carries over.
        velmora::CurSource = velmora::SourceRec();
        velmora::CurSource.Title = "Market Source " + std::to_string(s);
        velmora::CurSource.Genre = 1 + s % 82;
        // Prices run from 100,000 (s = 37) to 3,700,000 (s = 36) and repeat every 37 slots, so the
        // list holds equal prices too.
        velmora::CurSource.Price = velmora::Money(100000LL * (s % 37 + 1));
        velmora::CurSource.Rating = 1 + s % 5;
        velmora::CurSource.GameDbIndex = first + s - 1;
        velmora::WriteGameSourceRec(first + s - 1);
        // The flag goes by kind and slot number, not by the record number used for the write
        // above.
        velmora::AgentSystem.PoolSlotTaken(kBlockKind, s) = velmora::Flag::True;
    }
    // These entries are addressed by record number alone; no slot flag is set for them.
    for (int n = velmora::kTurnaroundFirstRecord; n <= velmora::kTurnaroundLastRecord; ++n) {
        velmora::CurSource = velmora::SourceRec();
        velmora::CurSource.Title = "Turnaround " + std::to_string(n);
        velmora::CurSource.Genre = 1 + n % 82;
        // Cycles through 1 to 10 and is never 0: a number ending in 9 gives 10, one ending in 0
        // gives 1.
        velmora::CurSource.MarketState = 1 + n % 10;
        velmora::CurSource.MarketAmount = velmora::Money(50000LL * (n % 41 + 1));
        velmora::CurSource.SourceIdx = n;
        velmora::WriteGameSourceRec(n);
    }
    return dir;
}

void FillBench(benchmark::State& state, int kind) {
    const fs::path dir = PrepareListFolder();
    for (auto _ : state) velmora::FillSourceList(kind);
    // The rows left by the last fill, which show whether the prepared sources were found.
    state.counters["rows"] = static_cast<double>(velmora::SrcList.Items.size());
    // The files are closed before their folder goes, because the next call builds the same folder
    // again.
    velmora::CloseAllFiles();
    fs::remove_all(dir);
}

void BM_FillSourceListMarketBlock(benchmark::State& state) {
    FillBench(state, kBlockKind);
}
BENCHMARK(BM_FillSourceListMarketBlock)->Unit(benchmark::kMillisecond);

void BM_FillSourceListTurnaround(benchmark::State& state) {
    FillBench(state, velmora::kTurnaroundMode);
}
BENCHMARK(BM_FillSourceListTurnaround)->Unit(benchmark::kMillisecond);

}  // namespace
