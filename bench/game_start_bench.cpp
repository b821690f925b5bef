// The new-game road: from the start tab of the options to the first month's welcome screen,
// without the pauses the progress window makes for the player to read it.
#include <benchmark/benchmark.h>

#include "bench_app.h"
#include "bench_data_folder.h"

namespace {

using namespace velmora;

void BM_NewGameFromTheStartTab(benchmark::State& state) {
    EnsureBenchApp();
    bench::MainMenuReady program("velmora-game-start-bench");
    for (auto _ : state) program.NewGame();
}
BENCHMARK(BM_NewGameFromTheStartTab)->Unit(benchmark::kMillisecond);

}  // namespace
