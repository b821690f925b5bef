// The source database editor on a 5,000-record master database: one record written back
// through the whole-file replacement, and one listing of every record in title order (goal:
// under 100 ms each).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/startup_files.h"
#include "core/game_records.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "core/source_record.h"
#include "editors/list_code.h"
#include "editors/source_db_files.h"
#include "editors/source_db_state.h"
#include "gfx/main_window_boxes.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "setup/default_records.h"

namespace {

namespace fs = std::filesystem;
using namespace velmora;

// A data folder with a kind-1 database of 5,000 titled records, opened on screen 104.
void OpenBenchDatabase() {
    const fs::path dir = fs::temp_directory_path() / "velmora-bench-source-db";
    // The library may call a benchmark function several times while it settles the iteration
    // count, so the setup starts from an empty folder each time.
    fs::remove_all(dir);
    fs::create_directories(dir / "SourceDB");
    fs::create_directories(dir / "MstFiles");
    // The data is looked for beside the folder that holds the running program: for /b/bench/prog
    // it comes from /b/VelmoraData/MstFiles.
    fs::copy_file(fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "VelmoraData" /
                      "MstFiles" / "gamedict.dat",
                  dir / "MstFiles" / "gamedict.dat");
    {
        // The stream has a block of its own so that it is flushed and closed before
        // OpenSourceDBFile opens the file.
        std::ofstream out(dir / "SourceDB" / "Bench.sdb", std::ios::binary);
        for (int n = 1; n <= 5000; ++n) {
            SourceRec s;
            s.Kind = 1;
            // 7919 shares no factor with 5000, so the titles take each number from 0 to 4999 once,
            // out of order: n = 1 gives Story 2919, n = 2 gives Story 838.
            s.Title = "Story " + std::to_string((n * 7919) % 5000);
            out.write(reinterpret_cast<const char*>(&s), sizeof s);
        }
    }
    DataPath = dir.string();
    SetMessageResponder([](const MessageRequest& m) {
        std::fprintf(stderr, "unexpected message: %s\n", m.text.c_str());
        std::exit(1);
        return AnsOk;
    });
    OpenGameDict();
    SetDefaultGameRecord();
    CurScreen = kSourceDBScreen;
    SourceDBKind = 1;
    SourceDBFileName = "Bench.sdb";
    OpenSourceDBFile();
    // A record from the middle of the file, the one BM_WriteOneRecordOf5000 reads and writes back.
    ListCode = 2500;
}

void BM_WriteOneRecordOf5000(benchmark::State& state) {
    OpenBenchDatabase();
    GetRecord(SourceDBFileNo, ListCode, CurSource);
    for (auto _ : state) {
        // The genre flips between 1 and 2, so each write carries a record that differs from the
        // one before.
        CurSource.Genre = CurSource.Genre == 1 ? 2 : 1;
        WriteSourceDBRecord();
    }
    CloseSourceDBFile();
}
BENCHMARK(BM_WriteOneRecordOf5000)->Unit(benchmark::kMillisecond);

void BM_List5000Records(benchmark::State& state) {
    OpenBenchDatabase();
    for (auto _ : state) {
        LoadSourceDBList();
        benchmark::DoNotOptimize(SrcList.Items.size());
    }
    CloseSourceDBFile();
}
BENCHMARK(BM_List5000Records)->Unit(benchmark::kMillisecond);

}  // namespace
