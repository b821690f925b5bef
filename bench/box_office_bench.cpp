// The box-office computation for every film of a ten-studio game at once: 300 varied projects
// (10 studios x 30 slots), each computed from its own record.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/game_records.h"
#include "core/project_file.h"
#include "core/talent_tables.h"
#include "platform/random.h"
#include "release/box_office.h"
#include "setup/random_whole.h"

namespace {

using namespace velmora;

// Both ends are included: Between(1, 5) asks for a whole number below 5 and adds 1, giving 1 to 5.
// It needs hi >= lo.
int Between(int lo, int hi) {
    return lo + RandomWholeBelow(hi - lo + 1);
}
// Whole millions only. The widening to long long comes before the multiplication, since an int
// would overflow above 2,147 million.
Money Millions(int lo, int hi) {
    return Money(static_cast<long long>(Between(lo, hi)) * 1000000);
}

// A finished film with every field the computation reads drawn from a plausible range.
ProjectRec MakeFilm() {
    ProjectRec p{};
    p.Genre = Between(1, 82);
    p.SubGenre = Between(0, 11);
    p.StoryType = Between(1, 2);
    p.RandomFactor = Between(1, 100);
    for (int k = 1; k <= 7; ++k) p.StoryLevels[k] = Between(1, 5);
    for (int k = 1; k <= 3; ++k) p.StoryLevelsB[k] = Between(0, 5);
    for (int k = 1; k <= 3; ++k) p.StoryLevelsC[k] = Between(0, 5);
    p.StoryCode9 = Between(0, 3);
    for (int r = 1; r <= 12; ++r) {
        // The limit is drawn anew for each role, so it is not one cut-off and the cast can have
        // gaps. Roles 1 and 2 always stay, 9 and 10 are always skipped, and role 5 stays for draws
        // of 5 to 8, four in seven. Roles 11 and 12 are always filled.
        if (r <= 10 && r > Between(2, 8)) continue;  // a varied cast size
        // Role 11 draws from the fourth block of 600 ids, role 12 from the third, and the cast
        // from the first two.
        const int id = r == 11   ? Between(1801, 2400)
                       : r == 12 ? Between(1201, 1800)
                                 : Between(1, 1200);
        p.RoleTalentId[r] = id;
        p.RoleKind[r] = Between(1, 8);
        p.RoleDesc5[r] = Between(0, 19);
        p.RoleDesc6[r] = Between(20, 100);
        p.RoleDesc9[r] = Between(0, 3);
        p.Ratings[r] = Between(0, 100);
        for (int k = 1; k <= 9; ++k) p.RoleTalentSnapshot[k][r] = Between(10, 100);
    }
    for (int k = 1; k <= 10; ++k) p.BudgetLevels[k] = Between(0, 5);
    for (int k = 1; k <= 4; ++k) p.SheetLevelsD[k] = Between(0, 5);
    for (int k = 1; k <= 5; ++k) p.SheetLevelsE[k] = Between(0, 5);
    p.SheetByte5 = Between(0, 5);
    p.SheetByte7 = Between(0, 5);
    p.BudgetItem7 = Millions(0, 60);
    for (int k = 2; k <= 4; ++k) p.BudgetCalc4[k] = Millions(0, 30);
    p.ProductionBudget = Millions(1, 120);
    p.OnLocation = RandomWholeBelow(4) == 0;
    // The first cost item may reach 45 million, the other four 12 million.
    for (int k = 1; k <= 5; ++k) p.ReleaseCostItems[k] = Millions(0, k == 1 ? 45 : 12);
    for (int k = 1; k <= 8; ++k) p.AdCostsByGenre[k] = Millions(0, 1);
    p.TargetAudience = Between(0, 18);
    p.TargetAudience2 = Between(0, 18);
    p.MarketingFocus = Between(0, 8);
    p.SecondaryFocus = Between(0, 8);
    p.ReleaseByte1 = Between(0, 4);
    p.ReleaseByte2 = Between(0, 4);
    p.SoundtrackOn = RandomWholeBelow(2) == 0;
    for (int f = 1; f <= 8; ++f) p.DvdFlagsB[f] = RandomWholeBelow(3) == 0 ? -1 : 0;
    p.DvdFormats[4] = RandomWholeBelow(2) == 0 ? -1 : 0;
    p.ReleaseMonth = Between(1, 12);
    p.EditByte3 = Between(0, 3);
    // EditByte3 must be drawn first, as it picks which entry receives the running time.
    p.EditRunningTime[p.EditByte3] = Between(75, 200);
    p.Screens = Between(0, 50);
    p.SourceCost = Millions(0, 5);
    p.WritingCost = Millions(0, 3);
    p.TalentCostTotal = Millions(1, 40);
    return p;
}

void BM_BoxOfficeForTenStudios(benchmark::State& state) {
    // A fixed seed gives the same films in every run, so timings compare. The draws form one
    // sequence: adding or moving one in MakeFilm, or in the rank loop below, changes all values
    // drawn after it.
    SeedRandom(2024);
    CurGame.Difficulty = 3;
    for (int p = 1; p <= 10; ++p) CurGame.HumanFlags(p) = p <= 3;
    for (int id = 1; id <= kTalentIdCount; ++id) TalentMarks.Rank[id] = Between(1, 600);
    std::vector<ProjectRec> films;
    for (int i = 0; i < 300; ++i) films.push_back(MakeFilm());
    for (auto _ : state) {
        for (int i = 0; i < 300; ++i) {
            // Thirty films to a studio: films 0 to 29 belong to studio 1, film 30 to studio 2 and
            // film 299 to studio 10.
            CurPlayer = i / 30 + 1;
            // The computation works on the global record, so each film is copied in fresh and the
            // vector stays as drawn for the next pass. The copy is part of the measured time.
            CurProject = films[i];
            RunBoxOfficeResults();
        }
        benchmark::DoNotOptimize(CurProject.RevenueB[1]);
    }
}
BENCHMARK(BM_BoxOfficeForTenStudios)->Unit(benchmark::kMillisecond);

}  // namespace
