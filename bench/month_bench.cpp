// The month played headless: months of a new game with every studio run by the program, and
// one whole end of month of ten studios with all 300 project slots in use.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "agenda/agenda.h"
#include "bench_app.h"
#include "bench_data_folder.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "devtools/soak_driver.h"
#include "gfx/sound.h"
#include "platform/random.h"
#include "turn/turn_engine.h"
#include "turn/turn_phases.h"
#include "ui/player_wait.h"

namespace {

using namespace velmora;
using Clock = std::chrono::steady_clock;

constexpr int kStudios = 10;
constexpr int kSlots = 30;

// Months of a new game played by the driver, every studio run by the program.
void BM_PlayComputerMonths(benchmark::State& state) {
    EnsureBenchApp();
    bench::MainMenuReady program("velmora-month-bench");
    const int months = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        program.NewGame();
        state.ResumeTiming();
        if (PlayComputerMonths(months) != months)
            throw std::runtime_error("the driver stopped early");
    }
}
BENCHMARK(BM_PlayComputerMonths)->Arg(12)->Unit(benchmark::kMillisecond);

// A project of studio `studio` in slot `slot`, its status and marks chosen by the slot so the
// 300 records hold every stage: films re-edited, films booked for this month (they premiere),
// films booked later and projects with a writer at work.
ProjectRec MixedProject(int studio, int slot) {
    ProjectRec p;
    p.ProjectIdx = static_cast<std::int16_t>(slot);
    p.Status = static_cast<std::uint8_t>(1 + (studio * kSlots + slot) % 30);
    p.ListMark = slot % 2 == 0 ? Flag::True : Flag::False;
    if (slot % 4 == 0) p.WriterHireMark = static_cast<std::int16_t>(slot % 7);
    if (slot % 10 == 3) p.ReleaseDelay = static_cast<std::int16_t>(1 + slot % 3);
    const int month = CurGame.GameMonth[1];
    if (slot % 15 == 5 || slot % 5 == 1) {
        // A booked film is made: greenlit, cast, through its three phases, its first cut ready,
        // so the release check premieres it in its month and keeps its later booking (a film
        // with nobody cast loses its greenlight at the production check).
        p.Greenlight = true;
        p.RoleTalentId[1] = static_cast<std::int16_t>(slot);
        p.PreProductionStarted = true;
        p.ProductionStarted = true;
        p.PostProductionStarted = true;
        p.ReadyForRelease = true;
    }
    if (slot % 15 == 5) {  // booked for this month: premieres in columns 1-5
        p.ReleaseYear = CurGame.GameYear;
        p.ReleaseMonth = static_cast<std::uint8_t>(month);
        p.ReleaseWeek = static_cast<std::uint8_t>(1 + slot % 5);
    } else if (slot % 5 == 1) {  // booked for a later month
        p.ReleaseYear = static_cast<std::int16_t>(CurGame.GameYear + 1);
        p.ReleaseMonth = static_cast<std::uint8_t>(month);
        p.ReleaseWeek = 2;
    }
    return p;
}

// One whole end of month: studio 1 (a person) ends its March turn of the second year, the
// nine computer studios play theirs, the month step runs its award ceremony, and studio 1's
// next turn starts. Every iteration starts from the same records; the time of each phase is
// reported in milliseconds as a counter.
void BM_EndOfMonthTenStudios(benchmark::State& state) {
    EnsureBenchApp();
    bench::MainMenuReady program("velmora-month-bench");
    program.NewGame();
    GameRec& g = CurGame;
    g.NumStudios = kStudios;
    g.GameMonth[1] = 3;
    g.GameMonth[2] = 15;
    g.YearsPlayed = 1;
    g.GameYear = static_cast<std::int16_t>(g.GameYear + 1);
    g.YearReleaseCounts[2] = 12;
    std::vector<ProjectRec> projects;
    for (int s = 1; s <= kStudios; ++s) {
        CurPlayer = s;
        for (int slot = 1; slot <= kSlots; ++slot) {
            projects.push_back(MixedProject(s, slot));
            CurProject = projects.back();
            WriteProjectRec(slot);
        }
    }
    const GameRec startGame = CurGame;
    const auto startPlayers = Players;
    const auto startStudios = Studios;
    SoundOn = 0;
    SetPlayerWaitScript(AnswerAsTheDriver);

    std::map<std::string, double> phaseSeconds;
    std::string phase;
    Clock::time_point phaseStart;
    TurnPhaseRecorder = [&](std::string_view name) {
        const Clock::time_point now = Clock::now();
        if (!phase.empty())
            phaseSeconds[phase] += std::chrono::duration<double>(now - phaseStart).count();
        phase = name;
        phaseStart = now;
    };
    for (auto _ : state) {
        state.PauseTiming();
        CurGame = startGame;
        Players = startPlayers;
        Studios = startStudios;
        ResetAgenda();
        for (int s = 1; s <= kStudios; ++s) {
            CurPlayer = s;
            for (int slot = 1; slot <= kSlots; ++slot) {
                CurProject = projects[static_cast<std::size_t>((s - 1) * kSlots + slot - 1)];
                WriteProjectRec(slot);
            }
        }
        CurPlayer = 1;
        g.TurnIndex = 1;
        phase.clear();
        // The same draws every month, so each iteration does the same work.
        SeedRandom(7.0);
        state.ResumeTiming();
        EndGameTurn();
        const Clock::time_point end = Clock::now();
        state.PauseTiming();
        if (!phase.empty())
            phaseSeconds[phase] += std::chrono::duration<double>(end - phaseStart).count();
        if (CurPlayer != 1 || g.GameMonth[1] != 4)
            throw std::runtime_error("the month did not come back to studio 1 in April");
        state.ResumeTiming();
    }
    TurnPhaseRecorder = nullptr;
    SetPlayerWaitScript(nullptr);
    for (const auto& [name, seconds] : phaseSeconds)
        state.counters[name] =
            benchmark::Counter(seconds * 1000.0 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_EndOfMonthTenStudios)->Unit(benchmark::kMillisecond);

}  // namespace
