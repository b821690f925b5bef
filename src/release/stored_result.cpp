// Stored result and goal check.
#include "release/stored_result.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/game_records.h"
#include "core/history_files.h"
#include "core/project_file.h"
#include "core/record_file.h"
#include "gfx/sound.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "turn/game_over.h"

namespace velmora {

namespace {

constexpr const char* kMovieListFile = "\\MstFiles\\QVRg.dat";
constexpr long long kSearchedRecords = 300;  // records before the last one that are searched
constexpr int kMostStars = 5;
constexpr int kBestPerformance = 100;

// The history is shared by every game on this computer and anyone may edit it: a stored
// rating beyond its scale is held at the top of the scale.
std::int16_t Capped(std::uint8_t value, int most) {
    return static_cast<std::int16_t>(std::min<int>(value, most));
}

void CopyStoredResult(const MovieListRec& rec) {
    ProjectRec& p = CurProject;
    for (int k = 0; k <= 8; ++k) {
        p.RevenueA[k + 1] = rec.RevenueA[k];
        p.RevenueB[k + 1] = rec.RevenueB[k];
    }
    for (int k = 1; k <= 10; ++k) p.Performance[k] = Capped(rec.Performance[k], kMostStars);
    for (int k = 1; k <= 13; ++k) p.Ratings[k] = Capped(rec.Ratings[k], kBestPerformance);
}

}  // namespace

void FindStoredResult(std::int16_t& flag) {
    flag = -1;
    // No history yet: nothing to find, and no empty file is made in its place.
    if (!FileExists(DataPath + kMovieListFile)) return;
    RecordFileScope file(kMovieListFile, kMovieListRecLen);
    const long long n = RecordCount(file.number());
    const long long first = n > kSearchedRecords ? n - kSearchedRecords : 1;
    if (n < first) return;
    // The searched records are read in one go; the earliest that carries the id is taken.
    std::vector<MovieListRec> recs(static_cast<std::size_t>(n - first + 1));
    GetRecords(file.number(), first, n - first + 1, recs.data());
    const auto found = std::find_if(recs.begin(), recs.end(), [](const MovieListRec& rec) {
        return rec.ProjectId == CurProject.ProjectId;
    });
    if (found == recs.end()) return;
    CopyStoredResult(*found);
    flag = 0;
}

int ReleaseGoalForGameLength(int code) {
    constexpr std::array<int, 8> kGoals = {25, 50, 75, 100, 200, 300, 400, 500};
    if (code < 1 || code > static_cast<int>(kGoals.size())) return 0;
    return kGoals[static_cast<std::size_t>(code - 1)];
}

void CheckReleaseGoal() {
    if (CurGame.GoalWinOn.get() == 0 || CurGame.GameOver.get() == Flag::True) return;
    const int goal = ReleaseGoalForGameLength(CurGame.GameLength);
    if (goal == 0 || Players[CurPlayer].PremiereCount != goal) return;
    CurGame.GameOver = Flag::True;
    SoundFile = DataPath + "\\MstFiles\\you_win.mp3";
    PlaySoundFile();
    DeclareGameOver();
}

}  // namespace velmora
