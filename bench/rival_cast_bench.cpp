// One computer studio's cast of a new film over 2,400 talent: a realistic pool (goal: under
// 1 ms), and a pool where every candidate fails the role requirements, so each search runs
// all its passes and its fallback (goal: under 20 ms). Both count the bank reads of a cast.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/state.h"
#include "bench_app.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "rivals/rival_casting.h"
#include "rivals/rival_scratch.h"
#include "schedules/work_schedule.h"

namespace {

using namespace velmora;
namespace fs = std::filesystem;

// A game in April 2003 on difficulty 3 with every talent in play, ranked 1-600 within his
// kind, aged 18-77, with spread attributes; one in five is booked for a few months. Studio 2's
// film in slot 1 has six cast roles. `failing`: nobody meets any role's requirements.
void MakeWorld(bool failing) {
    EnsureBenchApp();
    ResetAllState();
    const fs::path dir = fs::temp_directory_path() / "velmora-bench-rivalcast";
    fs::create_directories(dir / "SavedGames" / "SG000");
    DataPath = dir.string();
    OpenProjectFile();
    CurPlayer = 2;
    CurGame.GameMonth[1] = 4;
    CurGame.GameYear = 2003;
    CurGame.Difficulty = 3;
    SetMonthsOut();
    for (int id = 1; id <= kTalentIdCount; ++id) {
        TalentStatus.TalentActive[id] = true;
        TalentMarks.Rank[id] = static_cast<std::int16_t>((id * 7) % 600 + 1);
        TalentMarks.Mark[id] = static_cast<std::uint8_t>(18 + (id * 13) % 60);
        for (int k = 1; k <= 9; ++k)
            TalentStatus2.TalentRatings(k, id) = failing ? 0 : 20 + (id * k * 31) % 80;
        // A small-roles mark of 2 matches no role.
        TalentStatus2.TalentRatings(10, id) = failing ? 2 : (id > 1200 ? 0 : id % 3 == 0);
        TalentStatus2.TalentRatings(11, id) = id > 1200 ? 0 : id % 4 == 0;
        if (id % 5 == 0) {
            CurTalentId = static_cast<std::int16_t>(id);
            LoadWorkBank();
            const int first = 1 + id % 20;
            SetWorkBooking(first, first + 5, WorkBooking{8, 3, 4, 6});
            StoreWorkBank();
        }
    }
    ProjectRec& p = CurProject;
    p = ProjectRec();
    p.ProjectIdx = 1;
    p.Genre = 3;
    p.PhaseMonths[1] = 2;
    p.PhaseMonths[2] = 6;
    p.PhaseMonths[3] = 3;
    const int genders[6] = {1, 2, 1, 2, 1, 2};
    const int ages[6] = {35, 30, 50, 25, 40, 60};
    for (int r = 1; r <= 6; ++r) {
        p.RoleActive[r] = true;
        p.RoleTalentKind[r] = genders[r - 1];
        p.RoleAge[r] = ages[r - 1];
        p.RoleDesc5[r] = r;
    }
}

void RunCasts(benchmark::State& state, bool failing) {
    MakeWorld(failing);
    const ProjectRec film = CurProject;
    long long casts = 0;
    long long reads = 0;
    bool cast = false;
    for (auto _ : state) {
        state.PauseTiming();
        CurProject = film;
        TalentFlags2 = {};
        TalentStatus.TalentWorking = {};
        ResetAIScratchRec();
        SeedRandom(7.0);
        const long long before = WorkBankReads;
        state.ResumeTiming();
        AIAutoCast();
        reads += WorkBankReads - before;
        ++casts;
        cast = AIScratch.Success == Flag::True;
    }
    state.counters["bank_reads_per_cast"] = static_cast<double>(reads) / static_cast<double>(casts);
    state.counters["cast"] = cast ? 1 : 0;
}

void BM_RivalCastRealistic(benchmark::State& state) {
    RunCasts(state, false);
}
BENCHMARK(BM_RivalCastRealistic)->Unit(benchmark::kMicrosecond);

void BM_RivalCastEveryoneFails(benchmark::State& state) {
    RunCasts(state, true);
}
BENCHMARK(BM_RivalCastEveryoneFails)->Unit(benchmark::kMicrosecond);

}  // namespace
