// A click on a row of the casting screen's talent list: the talent read, its schedule window,
// and the whole screen rebuilt, the project written, the items drawn and the portrait blitted
// on a 1024 x 501 panel (goal: under 16 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/state.h"
#include "app/window_input.h"
#include "bench_app.h"
#include "bench_casting_folder.h"
#include "casting/casting_screen.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "schedules/work_schedule.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"

namespace {

using namespace velmora;

// The whole setup runs before the loop, so only the clicks are timed.
void BM_CastingListClick(benchmark::State& state) {
    EnsureBenchApp();
    ResetAllState();
    namespace fs = std::filesystem;
    const auto dir = fs::temp_directory_path() / "velmora-bench-casting";
    bench::MakeCastingBenchFolder(dir);
    // Only the first kind's 600 records are written; the other 1,800 stay zeroed as the folder
    // step made them.
    for (int id = 1; id <= 600; ++id) {
        TalentRec t;
        t.GameDbIndex = id;
        t.Category = 1;
        t.Active = true;
        t.FirstName = "First" + std::to_string(id % 37);
        t.LastName = "Last" + std::to_string(id % 53);
        // 300 different salaries from 0 to 7,475,000, each shared by two actors: ids 1 and 301
        // both get 119 * 25,000 = 2,975,000.
        t.SalaryAsTalent = Money(static_cast<long long>((id * 7919) % 300) * 25000);
        t.ActionRating = 60;
        PutRecord(CurGame.TalentFileNo, id, t);
        TalentMarks.Mark[id] = 30;
    }
    CurGame.GameMonth[1] = 5;
    CurGame.GameYear = 2004;
    SetMonthsOut();
    ScrWidth = 1024;
    ScrHeight = 768;
    LineHeight = 15;
    PictureBox mb0("mb0", 1024, 501);
    mb0.SetAutoRedraw(true);
    // The hook points at a local box, so it has to be cleared before this function returns.
    Hooks.mb[0] = &mb0;
    ActivePanel = 0;
    CurPlayer = 1;
    for (int c = 1; c <= 5; ++c) Players[1].StyleColors[c] = RGB(200, 200, 0);
    OpenProjectFile();
    CurSlot = 1;
    CurScreen = 3;
    CurPage = 5;
    CurProject = ProjectRec();
    CurProject.ProjectIdx = 1;
    CurProject.StoryType = 2;
    CurProject.Greenlight = true;
    for (int r = 1; r <= 12; ++r) CurProject.RoleActive[r] = true;
    for (int r = 1; r <= 10; ++r) CurProject.RoleTalentKind[r] = 1;
    SortLimit = -1;
    ActionCode = 1;
    OpenCastingScreen();
    // The loop clicks rows 0 and 1, so two rows must exist. An error set here keeps the loop from
    // running, and ItemData is not read past its end.
    if (TalList.Items.size() < 2) state.SkipWithError("the list is short");
    int row = 0;
    for (auto _ : state) {
        // Alternates 1, 0, 1, and so on, so each click lands on a different row from the one
        // before.
        row = 1 - row;
        // The selection is moved before the handler is called, so list and handler agree on the
        // row.
        TalList.ListIndex = row;
        ClickTalentList(row, TalList.ItemData[static_cast<std::size_t>(row)]);
        if (DrawFailed != 0) state.SkipWithError("the screen was not drawn");
    }
    Hooks.mb[0] = nullptr;
    // The files are closed before the folder that holds them is removed.
    CloseAllFiles();
    fs::remove_all(dir);
}
BENCHMARK(BM_CastingListClick)->Unit(benchmark::kMillisecond);

}  // namespace
