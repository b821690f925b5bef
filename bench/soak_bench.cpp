// A whole game played by the computer: ten studios from a new game until the ledger ends it
// after 99 game years, the records checked after every month as the soak checks them.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>
#include <stdexcept>

#include "bench_app.h"
#include "bench_data_folder.h"
#include "core/game_records.h"
#include "devtools/soak_driver.h"
#include "devtools/soak_rules.h"
#include "events/news_file.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/random.h"
#include "records/film_vault_file.h"

namespace {

using namespace velmora;

constexpr int kWholeGameMonths = 101 * 12;  // beyond the ledger's end
constexpr unsigned kSeed = 12345;

double WorkingFileMB(const char* name) {
    return static_cast<double>(FileLen(DataPath + "\\SavedGames\\SG000\\" + name)) / 1e6;
}

void BM_WholeComputerGame(benchmark::State& state) {
    EnsureBenchApp();
    bench::MainMenuReady program("velmora-soak-bench");
    SoakReport report;
    std::unique_ptr<SoakChecker> checker;
    for (auto _ : state) {
        state.PauseTiming();
        // The same databases and the same game every run.
        SeedRandom(kSeed);
        SetFixedClock(ClockDateTime{2026, 1, 15, 12, 0, 0, 0});
        WriteMasterDatabases();
        ReturnToMainMenu(true);
        // A person starts the game (the start opens the game files for the first turn); the
        // driver hands that studio to the computer with the first month.
        for (int s = 1; s <= 10; ++s) CurGame.HumanFlags[s] = s == 1;
        CurGame.NumStudios = 10;
        CurGame.Difficulty = 5;
        CurGame.StudioAIMode = 2;
        CurGame.GameLength = 15;
        StartOrResumeGame();
        checker = std::make_unique<SoakChecker>();
        state.ResumeTiming();
        report = RunSoak(
            {kWholeGameMonths, false, kSeed}, [&] { checker->BeforeMonth(); },
            [&] { return checker->AfterMonth(); });
        if (!report.failure.empty()) throw std::runtime_error(report.failure);
        if (!report.gameOver) throw std::runtime_error("the game did not end");
    }
    // The films whose books the checks kept and the contracts they paid (a film charged a
    // one-time cost twice, or a contract paid twice or beyond its salary, would have stopped
    // the game).
    const FilmBooks::Tally books = checker->Books().Totals();
    state.counters["films"] = books.films;
    state.counters["films_charged_twice"] = books.filmsChargedTwice;
    state.counters["contracts_paid"] = books.contracts;
    state.counters["films_contract_overpaid"] = books.filmsContractOverpaid;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double years = report.monthsPlayed / 12.0;
    state.counters["game_years"] = years;
    state.counters["s_per_game_year"] =
        benchmark::Counter(years, benchmark::Counter::kIsIterationInvariantRate |
                                      benchmark::Counter::kInvert);
    state.counters["headlines"] = static_cast<double>(NewsRecordCount(NewsFile::Headlines));
    state.counters["vault_films"] = WorkingFileMB("FilmVault.dat") * 1e6 / kVaultRecLen;
    state.counters["news_MB"] = WorkingFileMB("DailyFlix.dat");
    state.counters["vault_MB"] = WorkingFileMB("FilmVault.dat");
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_WholeComputerGame)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
