// Automatic casting of a project with 12 open roles over a full talent file (goal: under
// 100 ms), and one negotiation round with the agent's reply and the screen redrawn (goal:
// under 16 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/state.h"
#include "bench_app.h"
#include "bench_casting_folder.h"
#include "casting/auto_cast.h"
#include "casting/casting_screen.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "negotiation/agent_demands.h"
#include "negotiation/contract_record.h"
#include "negotiation/negotiation_round.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "schedules/work_schedule.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace {

using namespace velmora;
namespace fs = std::filesystem;

// A game in May 2004 with 2,400 talent (every one in play), studio 1 a person's, and its
// greenlit live-action project in slot 1 with all twelve roles open.
struct CastingWorld {
    // Declared before the two picture boxes, so it is destroyed after them; the destructor body
    // still needs the path to remove the folder.
    fs::path dir = fs::temp_directory_path() / "velmora-bench-autocast";
    PictureBox mb0{"mb0", 1024, 501};
    PictureBox strip{"mb4", 1024, 170};

    // Order matters here: the state is reset first, then the folder step opens the talent file,
    // and only then can the records be put, since PutRecord goes through CurGame.TalentFileNo.
    CastingWorld() {
        EnsureBenchApp();
        ResetAllState();
        bench::MakeCastingBenchFolder(dir);
        // A message is printed to stderr and answered with OK, so a box raised during casting does
        // not stop the run waiting for a person.
        SetMessageResponder([](const MessageRequest& m) {
            std::fprintf(stderr, "%s\n", m.text.c_str());
            return int(AnsOk);
        });
        for (int id = 1; id <= 2400; ++id) {
            TalentRec t;
            t.GameDbIndex = id;
            // Blocks of 600 ids share a category: 1 to 600 give 1, 601 gives 600 / 600 + 1 = 2,
            // and 2400 gives 4. This matches the first ids the folder step stores for each kind.
            t.Category = (id - 1) / 600 + 1;
            t.Active = true;
            t.FirstName = "First" + std::to_string(id % 37);
            t.LastName = "Last" + std::to_string(id % 53);
            // Spreads the salaries over 300 steps of 3,000, from 50,000 to 947,000. Id 1 gives
            // 7919 % 300 = 119, so 407,000; ids 300 apart get equal pay, which leaves ties for any
            // ordering by salary.
            const Money salary(static_cast<long long>((id * 7919) % 300) * 3000 + 50000);
            t.SalaryAsTalent = t.SalaryAsDirector = t.SalaryAsProducer = salary;
            t.PointsAsTalent = 2;
            t.AgentRating = 10 + id % 90;
            t.TalentRating = 20 + id % 80;
            t.ActionRating = t.ComedyRating = t.DramaRating = 60;
            PutRecord(CurGame.TalentFileNo, id, t);
            // The tables in memory repeat what the record on disk holds (active, rating, points,
            // salary). Change a value in one place and the other must follow, or the two disagree
            // about the same talent.
            TalentStatus.TalentActive[id] = true;
            TalentStatus.TalentRating[id] = t.TalentRating;
            TalentStatus.TalentPoints[id] = 2;
            TalentMarks.Mark[id] = 20 + id % 40;
            TalentMarks.Salary[id] = salary;
            // The rank restarts in each category: ids 1, 601, 1201 and 1801 all get rank 1.
            TalentMarks.Rank[id] = (id - 1) % 600 + 1;
            for (int k = 1; k <= 9; ++k) TalentStatus2.TalentRatings(k, id) = 30 + (id * k) % 70;
            // Rows 10 and 11 take the two lowest bits of the id, so four neighbouring ids cover
            // all combinations: 4 gives 0 and 0, 5 gives 1 and 0, 6 gives 0 and 1, 7 gives 1 and
            // 1.
            TalentStatus2.TalentRatings(10, id) = id % 2;
            TalentStatus2.TalentRatings(11, id) = (id / 2) % 2;
        }
        CurGame.GameMonth[1] = 5;
        CurGame.GameMonth[2] = 5;
        CurGame.GameYear = 2004;
        CurGame.HumanFlags[1] = true;
        CurGame.TalentAlwaysYes = true;
        SetMonthsOut();
        ScrWidth = 1024;
        ScrHeight = 768;
        LineHeight = 15;
        mb0.SetAutoRedraw(true);
        strip.SetAutoRedraw(true);
        // The hooks hold bare pointers to this object's own boxes, so they are valid only while
        // the world lives; the destructor clears them.
        Hooks.mb[0] = &mb0;
        Hooks.mb[4] = &strip;
        ActivePanel = 0;
        CurPlayer = 1;
        for (int c = 1; c <= 5; ++c) Players[1].StyleColors[c] = RGB(200, 200, 0);
        Players[1].DeptHeads.HeadByteC = 10;
        Players[1].DeptHeads.HeadByteD = 10;
        OpenProjectFile();
        CurSlot = 1;
        CurScreen = 3;
        CurPage = 5;
        SortLimit = -1;
    }
    // Undoes the global side of the constructor: the hooks are cleared while the boxes still
    // exist, and the files are closed before their folder is deleted.
    ~CastingWorld() {
        Hooks.mb[0] = nullptr;
        Hooks.mb[4] = nullptr;
        SetMessageResponder({});
        CloseAllFiles();
        fs::remove_all(dir);
    }

    // The project with every role open and nobody auditioned, booked or hired.
    static void OpenRoles() {
        // Starting from a blank record drops the roles filled by the pass before. The function
        // touches only globals, so it can run before each pass without rebuilding the world.
        CurProject = ProjectRec();
        ProjectRec& p = CurProject;
        p.ProjectIdx = 1;
        p.StoryType = 1;
        p.Greenlight = true;
        for (int r = 1; r <= 12; ++r) p.RoleActive[r] = true;
        // Only the first ten roles get a description; 11 and 12 have just their active flag. Odd
        // roles ask for kind 1 and even ones for kind 2, and r % 9 + 1 stays within 1 to 9 (role 8
        // gives 9, role 9 gives 1).
        for (int r = 1; r <= 10; ++r) {
            p.RoleTalentKind[r] = r % 2 == 1 ? 1 : 2;
            p.RoleAge[r] = 30 + r;
            p.RoleKind[r] = 1;
            p.RoleDesc5[r] = r % 9 + 1;
        }
        // All three phases start in June 2004, one month after the game's date, and last two
        // months.
        for (int ph = 1; ph <= 3; ++ph) {
            p.PhaseStartMonth[ph] = 6;
            p.PhaseStartYear[ph] = 2004;
            p.PhaseMonths[ph] = 2;
        }
        // Hiring leaves traces outside the project record too. Without clearing these tables and
        // the work banks, a second pass would start from the first one's auditions and bookings
        // and measure a different job.
        AuditionResults[1] = {};
        AuditionList[1] = {};
        Players[1].CastingCounts = {};
        TalentStatus.TalentWorking = {};
        TalentFlags2 = {};
        ClearWorkBanks();
    }
};

// Only TalentAutoCast is timed; reopening the roles and counting the hires run with the clock
// paused.
void BM_AutoCastTwelveRoles(benchmark::State& state) {
    CastingWorld world;
    int hired = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CastingWorld::OpenRoles();
        CurRole = 1;
        CurTalentId = 0;
        state.ResumeTiming();
        TalentAutoCast();
        state.PauseTiming();
        // Reset in every pass, so the check after the loop judges the last pass alone.
        hired = 0;
        for (int r = 1; r <= 12; ++r) hired += CurProject.RoleTalentId[r] > 0;
        state.ResumeTiming();
    }
    if (hired != 12) state.SkipWithError("not every role was cast");
}
BENCHMARK(BM_AutoCastTwelveRoles)->Unit(benchmark::kMillisecond);

void BM_NegotiationRoundWithRedraw(benchmark::State& state) {
    CastingWorld world;
    CastingWorld::OpenRoles();
    CurRole = 1;
    // Talent 7 lies in the first block of 600, which fits role 1's kind. Role and talent are
    // chosen before the record is read and the contract and demands are set up.
    CurTalentId = 7;
    ReadTalentRec();
    ResetContractRec();
    InitAgentDemands();
    NegotiationRec.Salary[kOfferColumn] = Money(1);  // never enough: the round redraws
    for (auto _ : state) {
        // Put back before each round, so that every pass starts from the same round number with
        // the agent still at the table.
        NegotiationRec.RoundCount = 1;
        NegotiationRec.AgentWalked = false;
        AgentNextNegotiation();
    }
    // Looked at once after the loop; a failed drawing would otherwise yield a time for work that
    // was not done.
    if (DrawFailed != 0) state.SkipWithError("the screen was not drawn");
}
BENCHMARK(BM_NegotiationRoundWithRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
