// Opening the filmography over a long game: 10,000 vault films and 300 occupied project slots
// loaded into the film table, and the starting talent category's list built.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/state.h"
#include "bench_app.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/talent_file.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/film_vault_file.h"
#include "records/filmography.h"

namespace {

using namespace velmora;

constexpr int kVaultFilms = 10000;

// A film of studio `owner` with ten cast roles, a director and a producer drawn from the
// 2,400 talent ids.
ProjectRec Film(int n, int owner) {
    ProjectRec p;
    p.Title = "Film " + std::to_string(n);
    p.OwnerStudio = owner;
    p.ProjectIdx = 1;
    for (int r = 1; r <= 12; ++r) {
        const int id = r <= 10 ? 1 + (n * 7 + r * 131) % 1200 : (r == 11 ? 1801 : 1201) + n % 600;
        p.RoleTalentId[r] = id;
        p.RoleTalentName[r] = "Talent " + std::to_string(id);
        p.RoleTalentKind[r] = r > 10 ? 0 : (id <= 600 ? 1 : 2);
    }
    return p;
}

void BM_OpenFilmography(benchmark::State& state) {
    EnsureBenchApp();
    ResetAllState();
    const auto dir = std::filesystem::temp_directory_path() / "velmora-bench-filmography";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "SavedGames" / "SG000");
    DataPath = dir.string();
    OpenProjectFile();
    for (int n = 1; n <= kProjectSlotRecords; ++n)
        PutRecord(CurGame.ProjectFileNo, n, Film(kVaultFilms + n, 1 + (n - 1) / 30));
    OpenFilmVaultFile();
    for (int n = 1; n <= kVaultFilms; ++n) PutRecord(VaultFileNo, n, Film(n, 1 + n % 10));
    CloseFilmVaultFile();
    CurPlayer = 1;
    CurTalentId = 42;  // an actor: the browser starts on every actor of every film
    for (auto _ : state) {
        Filmography f;
        f.Load();
        benchmark::DoNotOptimize(f.fTopList.ListCount());
        if (f.FilmCount != kVaultFilms + kProjectSlotRecords)
            state.SkipWithError("the film table is short");
        f.Unload();
    }
    CloseAllFiles();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_OpenFilmography)->Unit(benchmark::kMillisecond);

}  // namespace
