// One fill of the talent pool's list for one kind: the 600 records of actors read from the
// game talent file, filtered by the pool settings, given their rows and sorted (goal: under
// 10 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/state.h"
#include "bench_app.h"
#include "bench_casting_folder.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "deals/pool_list.h"
#include "gfx/main_window_boxes.h"
#include "platform/files.h"
#include "schedules/work_schedule.h"

namespace {

using namespace velmora;

void BM_FillTalentPoolList(benchmark::State& state) {
    EnsureBenchApp();
    ResetAllState();
    bench::MakeCastingBenchFolder(std::filesystem::temp_directory_path() / "velmora-bench-pool");
    // 600 actors in play, salaries spread with many equal ones, ages 20-59, a few new.
    for (int id = 1; id <= 600; ++id) {
        TalentRec t;
        t.GameDbIndex = id;
        t.Category = 1;
        t.Active = true;
        t.FirstName = "First" + std::to_string(id % 37);
        t.MiddleName = "";
        t.LastName = "Last" + std::to_string(id % 53);
        t.SalaryAsTalent = Money(static_cast<long long>((id * 7919) % 300) * 25000);
        t.PointsAsTalent = static_cast<std::uint8_t>(id % 15);
        t.ActionRating = t.ComedyRating = t.DramaRating = 60;
        t.NewTalent = id % 11 == 0;
        PutRecord(CurGame.TalentFileNo, id, t);
        TalentMarks.Mark[id] = static_cast<std::uint8_t>(20 + id % 40);
    }
    CurGame.GameMonth[1] = 5;
    CurGame.GameYear = 2004;
    SetMonthsOut();
    CurPlayer = 1;
    CurScreen = 18;
    ResetPlayerCounters(1);
    PoolActorFilter()[2] = 2;  // a minimum the actors pass, so every attribute is tested
    TalentSearchAge = 40;
    PoolActorFilter()[11] = 10;
    PoolActorFilter()[12] = 10;
    ListMode = 1;
    for (auto _ : state) {
        FillTalentPoolList();
        benchmark::DoNotOptimize(TalList.Items.size());
    }
    state.counters["rows"] = static_cast<double>(TalList.Items.size());
}
BENCHMARK(BM_FillTalentPoolList)->Unit(benchmark::kMillisecond);

}  // namespace
