// A full save of a fresh one-human game into a slot, and the load of that slot from the main
// menu through the game start.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "bench_app.h"
#include "bench_data_folder.h"
#include "core/game_records.h"
#include "setup/game_start.h"
#include "setup/main_menu.h"
#include "setup/saved_games.h"

namespace {

using namespace velmora;

void SaveIntoSG001() {
    CurGame.SlotName = "SG001";
    CurGame.CopyLiveFiles = true;
    if (!SaveTheGame()) throw std::runtime_error("the save failed");
}

void BM_SaveAFreshGame(benchmark::State& state) {
    EnsureBenchApp();
    bench::MainMenuReady program("velmora-save-bench");
    program.NewGame();
    for (auto _ : state) SaveIntoSG001();
}
BENCHMARK(BM_SaveAFreshGame)->Unit(benchmark::kMillisecond);

void BM_LoadAFreshGame(benchmark::State& state) {
    EnsureBenchApp();
    bench::MainMenuReady program("velmora-load-bench");
    program.NewGame();
    SaveIntoSG001();
    for (auto _ : state) {
        state.PauseTiming();
        ReturnToMainMenu(true);
        state.ResumeTiming();
        StampSavedGameSlot("SG001");
        StartGame();
        if (!CurGame.GameRunning.isSet()) throw std::runtime_error("the load failed");
    }
}
BENCHMARK(BM_LoadAFreshGame)->Unit(benchmark::kMillisecond);

}  // namespace
