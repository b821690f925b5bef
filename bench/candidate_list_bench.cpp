// One fill of the casting screen's candidate list: the 600 records of a kind read from the
// game talent file, filtered, given their rows and sorted (goal: under 10 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "app/state.h"
#include "bench_app.h"
#include "casting/candidate_list.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "gfx/main_window_boxes.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "schedules/work_schedule.h"

namespace {

using namespace velmora;

// A game dictionary of blank texts with the marks the list reads.
void WriteDictionary(const std::filesystem::path& file) {
    std::string bytes(2200 * 50, ' ');
    const std::pair<int, const char*> texts[] = {{386, ","},     {461, "$"},
                                                 {2003, "Deal"}, {2004, "Under Deal"},
                                                 {2005, "New"},  {2065, "Interested"}};
    for (const auto& [n, text] : texts)
        bytes.replace(static_cast<std::size_t>(n - 1) * 50, std::string(text).size(), text);
    std::ofstream(file, std::ios::binary) << bytes;
}

void BM_FillSortedTalentList(benchmark::State& state) {
    EnsureBenchApp();
    ResetAllState();
    const auto dir = std::filesystem::temp_directory_path() / "velmora-bench-candidates";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "SavedGames" / "SG000");
    std::filesystem::create_directories(dir / "MstFiles");
    DataPath = dir.string();
    // A message (the fatal report among them) has nobody to answer it: the run stops there.
    SetMessageResponder([](const MessageRequest& m) -> int {
        throw std::runtime_error("unexpected message: " + m.text);
    });
    WriteDictionary(dir / "MstFiles" / "gamedict.dat");
    OpenGameDict();
    LoadDictMarks();
    std::ofstream(dir / "SavedGames" / "SG000" / "QVRGameTalent.tdb", std::ios::binary)
        << std::string(2400LL * kTalentRecLen, '\0');
    OpenTalentFile();
    for (int k = 1; k <= 4; ++k) CurGame.TalentKindFirstId[k] = (k - 1) * 600 + 1;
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
        PutRecord(CurGame.TalentFileNo, id, t);
        TalentMarks.Mark[id] = 20 + id % 40;
    }
    CurGame.GameMonth[1] = 5;
    CurGame.GameYear = 2004;
    SetMonthsOut();
    CurPlayer = 1;
    CurSlot = 1;
    CurRole = 1;
    CurScreen = 3;
    CurPage = 5;
    auto& f = Players[1].TalentLists[1].ListC;
    for (int i = 2; i <= 10; ++i) f[i] = 1;
    f[1] = 1;  // available now: the schedule is read too
    // The list picks its first row, and the casting screen drawn for it writes the project back.
    OpenProjectFile();
    CurProject = ProjectRec();
    CurProject.ProjectIdx = 1;
    CurProject.StoryType = 2;  // no age range: all 600 listed
    CurProject.RoleTalentKind[1] = 1;
    CurProject.PhaseStartMonth[2] = 7;
    CurProject.PhaseStartYear[2] = 2004;
    CurProject.PhaseMonths[2] = 3;
    SortLimit = 0;
    for (auto _ : state) {
        FillSortedTalentList();
        benchmark::DoNotOptimize(TalList.Items.data());
        if (SortCount != 600) state.SkipWithError("the list is short");
    }
    CloseAllFiles();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FillSortedTalentList)->Unit(benchmark::kMillisecond);

}  // namespace
