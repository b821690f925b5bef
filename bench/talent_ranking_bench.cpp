// Ranking all 2,400 talent by salary (goal: under 2 ms).
#include <benchmark/benchmark.h>

#include "core/talent_tables.h"
#include "turn/talent_ranking.h"

namespace {

using namespace velmora;

void BM_RankTheTalent(benchmark::State& state) {
    ResetTalentTables();
    for (int id = 1; id <= kTalentIdCount; ++id) {
        TalentStatus.TalentActive[id] = id % 23 != 0;  // a few out of play
        // Salaries spread over a wide range, with some equal ones.
        TalentMarks.Salary[id] = Money(static_cast<long long>((id * 7919) % 5000) * 1000);
    }
    for (auto _ : state) {
        RankTheTalent();
        benchmark::DoNotOptimize(TalentMarks.Rank[1].get());
    }
}
BENCHMARK(BM_RankTheTalent)->Unit(benchmark::kMicrosecond);

}  // namespace
