// Posting an agenda item into a nearly full agenda (both files rewritten), a month of postings
// into a full agenda, and the prune of a full agenda at a studio's turn start.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "agenda/agenda.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "platform/paths.h"

namespace {

using namespace velmora;

// A working saved-game folder in the temporary folder, studio 2 named.
std::filesystem::path UseBenchFolder(const char* name) {
    const auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(dir / "SavedGames" / "SG000");
    DataPath = dir.string();
    Players[2].StudioName = "Harbor Lights";
    CurPlayer = 2;
    return dir;
}

// An agenda of n items of studio 2, each with a full-length text.
void FillAgenda(int n) {
    Agenda.Resize(n);
    for (int i = 1; i <= n; ++i) {
        Agenda[i].Kind = 30;
        Agenda[i].Studio = 2;
        Agenda[i].Text = std::string(1000, 'x');
    }
    AgendaCount = static_cast<std::int16_t>(n);
}

// One posting into an agenda of 299 items: the item is made and all 300 records written.
void BM_SetAgendaItemAt299(benchmark::State& state) {
    const auto dir = UseBenchFolder("velmora-bench-agenda");
    WorkText = "The studio has repaid its loan.";
    for (auto _ : state) {
        state.PauseTiming();
        FillAgenda(299);
        state.ResumeTiming();
        SetAgendaItem(30);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SetAgendaItemAt299)->Unit(benchmark::kMillisecond);

// A month of messages reaching a full agenda: each of ten studios posts four items in its
// turn, every posting dropping the oldest item and writing the files.
void BM_AgendaMonthAt300(benchmark::State& state) {
    const auto dir = UseBenchFolder("velmora-bench-agenda-month");
    for (int s = 1; s <= 10; ++s) Players[s].StudioName = "Studio " + std::to_string(s);
    WorkText = "The studio has repaid its loan.";
    for (auto _ : state) {
        state.PauseTiming();
        FillAgenda(300);
        state.ResumeTiming();
        for (int s = 1; s <= 10; ++s) {
            CurPlayer = s;
            for (int i = 0; i < 4; ++i) SetAgendaItem(30);
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AgendaMonthAt300)->Unit(benchmark::kMillisecond);

// The prune of 300 items at the start of studio 3's turn: every item is copied and kept.
void BM_ClearPlayerAgendaAt300(benchmark::State& state) {
    const auto dir = UseBenchFolder("velmora-bench-agenda-prune");
    for (auto _ : state) {
        state.PauseTiming();
        CurPlayer = 2;
        FillAgenda(300);
        CurPlayer = 3;
        state.ResumeTiming();
        ClearPlayerAgenda();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ClearPlayerAgendaAt300)->Unit(benchmark::kMicrosecond);

}  // namespace
