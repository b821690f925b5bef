// The year end with its ageing pass over 2,400 talent (goal: under 50 ms) and the draw of a
// newcomer's name against a full talent file (goal: under 20 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/state.h"
#include "core/game_records.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "turn/new_talent.h"
#include "turn/year_end.h"

namespace {

using namespace velmora;
namespace fs = std::filesystem;

// A game folder with 2,400 named talent in play (some idle for years, some young performers)
// and a full name file; the talent file open.
struct TalentGame {
    fs::path root;
    TalentGame() : root(fs::temp_directory_path() / "velmora_year_end_bench") {
        fs::remove_all(root);
        fs::create_directories(root / "SavedGames" / "SG000");
        fs::create_directories(root / "MstFiles");
        ResetAllState();
        DataPath = root.string();
        SetEndProgramThrows(true);
        SetMessageResponder(
            [](const MessageRequest&) -> int { throw std::runtime_error("message"); });
        {
            std::ofstream names(root / "MstFiles" / "mfName.dat", std::ios::binary);
            for (int n = 1; n <= 3400; ++n) {
                std::string s = (n <= 2400 ? "Last" : "First") + std::to_string(n);
                s.resize(15, ' ');
                names << s << std::string(2, '\0');
            }
        }
        std::ofstream talent(root / "SavedGames" / "SG000" / "QVRGameTalent.tdb", std::ios::binary);
        for (int id = 1; id <= kTalentIdCount; ++id) {
            TalentRec t;
            t.Active = true;
            t.GameDbIndex = id;
            t.FirstName = "First" + std::to_string(2401 + id % 1000);
            t.LastName = "Last" + std::to_string(1 + id % 2400);
            t.ActionRating = 60;
            t.ComedyRating = 60;
            t.SexAppealRating = 50;
            t.LastFilmYear = id % 3 == 0 ? 1990 : 0;
            t.SalaryAsTalent = t.SalaryAsProducer = t.SalaryAsDirector = Money(900000);
            talent.write(reinterpret_cast<const char*>(&t), sizeof t);
            TalentStatus.TalentActive[id] = true;
        }
        talent.close();
        OpenTalentFile();
        CurGame.GameYear = 2000;
        CurGame.YearsPlayed = 1;
        CurGame.AgeingYears = 1;
    }
    ~TalentGame() {
        CloseAllFiles();
        fs::remove_all(root);
    }
};

void BM_RunYearEndWithAgeing(benchmark::State& state) {
    TalentGame game;
    for (auto _ : state) {
        // Ages from 15 to 64 each time, so declines and Sex Appeal draws both happen.
        for (int id = 1; id <= kTalentIdCount; ++id) TalentMarks.Mark[id] = 15 + id % 50;
        RunYearEnd();
        benchmark::DoNotOptimize(TalentMarks.Rank[1].get());
    }
}
BENCHMARK(BM_RunYearEndWithAgeing)->Unit(benchmark::kMillisecond);

void BM_PickNewTalentNameOnAFullFile(benchmark::State& state) {
    TalentGame game;
    CurTalentId = 1;
    CurTalent = TalentRec();
    CurTalent.Gender = 2;
    for (auto _ : state) {
        PickNewTalentName();
        benchmark::DoNotOptimize(CurTalent.FirstName.chars[0]);
    }
}
BENCHMARK(BM_PickNewTalentNameOnAFullFile)->Unit(benchmark::kMillisecond);

}  // namespace
