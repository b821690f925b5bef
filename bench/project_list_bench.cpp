// Rebuilding the project list of a studio with all 30 slots in use (it runs after every click
// on a project sheet), drawn into a list picture of the window's size; the goal is under 5 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/state.h"
#include "bench_app.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/startup_files.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "projects/project_list.h"
#include "setup/default_records.h"
#include "ui/project_list_state.h"

namespace {

namespace fs = std::filesystem;
using namespace velmora;

void BM_RefreshProjectList30(benchmark::State& state) {
    EnsureBenchApp();
    ResetAllState();
    const fs::path dir = fs::temp_directory_path() / "velmora-bench-project-list";
    fs::remove_all(dir);
    fs::create_directories(dir / "MstFiles");
    fs::create_directories(dir / "SavedGames" / "SG000");
    // The data image the build made: build/VelmoraData, beside build/bench/velmora_bench.
    const fs::path image =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "VelmoraData" / "MstFiles";
    fs::copy_file(image / "gamedict.dat", dir / "MstFiles" / "gamedict.dat");
    DataPath = dir.string();
    OpenGameDict();
    LoadDictMarks();
    SetDefaultGameRecord();
    SetDefaultPlayerRecords();
    CurPlayer = 1;
    OpenProjectFile();
    for (int slot = 1; slot <= kProjectSlots; ++slot) {
        ProjectRec p;
        p.ProjectIdx = slot;
        p.Title = "Project number " + std::to_string(slot);
        p.Status = slot % 3 == 0 ? 30 : 1 + slot * 7 % 200;
        p.Genre = 1 + slot % 20;
        p.BuzzFactor = slot % 6;
        p.ScriptRating = (slot * 2) % 6;
        p.ReleaseYear = slot % 4 == 0 ? 1990 + slot % 3 : 0;
        p.ReleaseMonth = 1 + slot % 12;
        p.ReleaseWeek = 1 + slot % 5;
        p.ListMark = slot % 5 == 0;
        CurProject = p;
        WriteProjectRec(slot);
    }
    Players[1].SlotsInUse = kProjectSlots;
    Players[1].ListPositions[1] = 6;  // by title
    PictureBox list{"ProjList", 1024, 170};
    Hooks.ProjList = &list;
    ResetProjectListLayout();
    for (auto _ : state) RefreshProjectList();
    Hooks.ProjList = nullptr;
    CloseAllFiles();
    fs::remove_all(dir);
}
BENCHMARK(BM_RefreshProjectList30)->Unit(benchmark::kMillisecond);

}  // namespace
