// One computer studio's premiere in a new game on a folder of its own: the release charges,
// the box office, the split and the revenue, the top-ten lists, the trade paper, the film
// vault, the agenda item and the freed slot.
#include <benchmark/benchmark.h>

#include "agenda/agenda.h"
#include "bench_data_folder.h"
#include "core/project_file.h"
#include "release/premiere.h"

namespace {

using namespace velmora;

constexpr int kStudio = 2;  // run by the program in the benchmark's game
constexpr int kSlot = 4;

ProjectRec BookedFilm(long long id) {
    ProjectRec p{};
    p.ProjectIdx = kSlot;
    p.OwnerStudio = kStudio;
    p.ProjectId = Money(id);
    p.Title = "Night Harbor";
    p.Genre = 12;
    p.StoryType = 1;
    p.RandomFactor = 50;
    for (int k = 1; k <= 7; ++k) p.StoryLevels[k] = 3;
    p.EditRunningTime[0] = 110;
    p.Screens = 30;
    p.ReleaseCostItems[1] = Money(12000000);
    p.ProductionBudget = Money(60000000);
    p.TalentCostTotal = Money(15000000);
    p.ReleaseYear = CurGame.GameYear;
    p.ReleaseMonth = static_cast<std::uint8_t>(CurGame.GameMonth[1].get());
    p.ReleaseWeek = 1;
    for (int m = 1; m <= 5; ++m) p.RegionalPartners[m] = 1;
    p.RolePoints[1] = 5;
    return p;
}

void BM_ComputerPremiere(benchmark::State& state) {
    bench::MainMenuReady ready("velmora_premiere_bench");
    bench::MainMenuReady::NewGame();
    long long id = 100000;
    for (auto _ : state) {
        state.PauseTiming();
        ResetAgenda();
        CurPlayer = kStudio;
        CurProject = BookedFilm(++id);
        WriteProjectRec(kSlot);
        Players[kStudio].SlotsInUse = 1;
        state.ResumeTiming();
        StartPremiere();
    }
    benchmark::DoNotOptimize(CurGame.TotalReleases);
}
BENCHMARK(BM_ComputerPremiere)->Unit(benchmark::kMillisecond);

}  // namespace
