// One rebuild of the production-deal screen's talent list: the 600 records of a category read
// from the game talent file, tested against the deal search settings, given their rows and
// sorted through the sorted list box (goal: under 30 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/state.h"
#include "bench_app.h"
#include "bench_casting_folder.h"
#include "casting/candidate_list.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "deals/deal_list.h"
#include "deals/deal_terms.h"
#include "gfx/main_window_boxes.h"
#include "platform/files.h"
#include "schedules/work_schedule.h"

namespace {

using namespace velmora;

void BM_BuildDealTalentList(benchmark::State& state) {
    EnsureBenchApp();
    ResetAllState();
    const auto dir = std::filesystem::temp_directory_path() / "velmora-bench-deal-list";
    bench::MakeCastingBenchFolder(dir);
    // 600 actors in play, salaries spread with many equal ones, ages 20-59.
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
        if (id % 9 == 0) t.DealAnnualSubsidy[3] = Money(1000000);
        PutRecord(CurGame.TalentFileNo, id, t);
        TalentMarks.Mark[id] = static_cast<std::uint8_t>(20 + id % 40);
    }
    CurGame.GameMonth[1] = 5;
    CurGame.GameYear = 2004;
    SetMonthsOut();
    CurPlayer = 1;
    CurScreen = 105;
    auto& f = Players[1].TalentLists[3].ListC;
    for (int i = 2; i <= 10; ++i) f[i] = 1;
    f[1] = 1;  // available now: the schedule is read too
    ListMode = 1;
    UserChoice = 0;
    EventFlag = 0;
    SortLimit = 0;
    Hooks.ClickTalentList = [](int, long long) {};
    for (auto _ : state) {
        BuildDealTalentList();
        benchmark::DoNotOptimize(TalList.Items.data());
        if (SortCount != 600) state.SkipWithError("the list is short");
    }
    CloseAllFiles();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BuildDealTalentList)->Unit(benchmark::kMillisecond);

}  // namespace
