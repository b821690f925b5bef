// The work schedules: the month shift of all 16 bank arrays, one bank loaded into the working
// copy and stored back, and the schedule test of one role as the rival studios run it.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/game_records.h"
#include "core/project_file.h"
#include "core/talent_file.h"
#include "schedules/schedule_window.h"
#include "schedules/work_schedule.h"

namespace {

using namespace velmora;

// Every array of every bank filled, so the copies move real bytes.
void FillBanks() {
    int n = 0;
    for (WorkBankArrays& b : WorkBanks)
        for (WorkArray* a : {&b.WorkJobs, &b.WorkStudio, &b.WorkProject, &b.WorkMonths})
            for (std::uint8_t& v : *a) v = static_cast<std::uint8_t>(++n % 11);
}

void BM_MonthShift(benchmark::State& state) {
    FillBanks();
    for (auto _ : state) {
        AdvanceWorkArrays();
        benchmark::DoNotOptimize(WorkBanks[4].WorkMonths.items[0]);
    }
}
BENCHMARK(BM_MonthShift)->Unit(benchmark::kMicrosecond);

void BM_BankLoadAndStore(benchmark::State& state) {
    FillBanks();
    int id = 1;
    for (auto _ : state) {
        CurTalentId = id;
        LoadWorkBank();
        WorkCopy.WorkStudio(WorkBankIndex, 1) = 3;
        StoreWorkBank();
        id = (id + 599) % 2400 + 1;  // a talent of the next bank each time
    }
}
BENCHMARK(BM_BankLoadAndStore)->Unit(benchmark::kMicrosecond);

// A director tested for a project's whole window, his bank already loaded: every month free,
// so the whole window is looked at.
void BM_RoleScheduleTest(benchmark::State& state) {
    ClearWorkBanks();
    CurGame.GameMonth[1] = 5;
    CurGame.GameYear = 2004;
    SetMonthsOut();
    CurProject = ProjectRec();
    CurProject.PhaseStartMonth[1] = 7;
    CurProject.PhaseStartYear[1] = 2004;
    CurProject.PhaseMonths[1] = 3;
    CurProject.PhaseMonths[2] = 6;
    CurProject.PhaseMonths[3] = 4;
    ScheduleStudio = 3;
    ScheduleProject = 7;
    ScheduleTestOnly = -1;
    std::int16_t result = 0;
    int id = 1801;
    for (auto _ : state) {
        CurTalentId = id;
        EnsureWorkBankLoaded();
        SetTalentBankIndex();
        CheckRoleScheduleConflict(11, result);
        benchmark::DoNotOptimize(result);
        id = id == 2400 ? 1801 : id + 1;
    }
}
BENCHMARK(BM_RoleScheduleTest)->Unit(benchmark::kNanosecond);

}  // namespace
