// The test screening of one cut of a film.
#include "projects/test_screening.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/helpers.h"
#include "core/project_file.h"
#include "platform/random.h"
#include "setup/dice.h"

namespace velmora {

namespace {

// The audience group of genre codes 0-82.
constexpr std::array<std::uint8_t, 83> kGenreGroups = [] {
    std::array<std::uint8_t, 83> g{};
    for (int c : {1, 2, 12, 26, 29, 39, 42, 49, 61, 62, 64, 65, 66, 67, 68, 69, 70, 72}) g[c] = 1;
    for (int c : {5, 7, 54, 58, 80, 81}) g[c] = 2;
    for (int c : {4,  8,  9,  10, 11, 13, 16, 17, 23, 24, 25, 27, 28, 30,
                  32, 34, 36, 37, 40, 41, 43, 44, 45, 46, 47, 48, 51, 52,
                  53, 56, 57, 59, 60, 63, 71, 73, 74, 75, 76, 78, 79, 82})
        g[c] = 3;
    for (int c : {3, 6, 14, 15, 18, 19, 20, 21, 22, 31, 33, 35, 38, 50, 55, 77}) g[c] = 4;
    return g;
}();

// The running-time tier of groups 1-4, by band: above 180, 151-180, 121-150, 87-120, 78-86,
// below 78.
constexpr int kTimeTiers[6][4] = {
    {1, 1, 1, 1}, {2, 1, 3, 1}, {4, 3, 4, 3}, {5, 5, 5, 5}, {4, 4, 4, 4}, {3, 1, 1, 1},
};

int TimeBand(int minutes) {
    if (minutes > 180) return 0;
    if (minutes > 150) return 1;
    if (minutes > 120) return 2;
    if (minutes > 86) return 3;
    if (minutes > 77) return 4;
    return 5;
}

int Bounded(int x) {
    return std::clamp(x, 1, 99);
}

}  // namespace

int TestScreenGroup(int genre) {
    return genre >= 0 && genre < static_cast<int>(kGenreGroups.size()) ? kGenreGroups[genre] : 0;
}

void TestScreenCut(int n) {
    ProjectRec& p = CurProject;
    auto Q = [&](int k) { return TieredRandomValue(p.TestTable1(k, n)); };
    auto F = [&](int k) { return TieredRandomValue(p.TestTable2(k, n)); };
    auto C3 = [&] { return TieredRandomValue(p.TestTable3(3, n)); };
    auto result = [&](int group) -> Byte& { return p.EditTable1(group, n); };
    const int group = TestScreenGroup(p.Genre);

    // Groups 1 and 5: two passes, each drawn anew.
    for (int pass = 1; pass <= 2 && group != 0; ++pass) {
        int x = 0;
        if (group == 1) {
            int s = 0;
            for (int k = 2; k <= 7; ++k) s += Q(k);
            for (int k = 1; k <= 3; ++k) s += F(k);
            x = pass == 1 ? (s - C3()) / 7 : s / 8;
        } else if (group == 2) {
            const int q4 = Q(4), q6 = Q(6), q7 = Q(7);
            x = (q4 + q6 + q7) / 2;
        } else {
            int s = 0;
            for (int k = 3; k <= 7; ++k) s += Q(k);
            s += C3();
            if (group == 3) s -= 2 * p.TestTable2(1, n) + 2 * p.TestTable2(3, n);
            x = s / 5;
        }
        result(pass == 1 ? 1 : 5) = Bounded(x);
    }

    // Group 2 cares for nothing the film holds.
    int x = std::min(90 + static_cast<int>(NextRandom() * 15.0f), 99);
    result(2) = Bounded(x);

    // Group 3: the pace, over a base of the genre's group.
    constexpr int kPaceBase[5] = {0, 30, 40, 50, 35};
    if (group != 0) x = kPaceBase[group] + Q(6);
    result(3) = Bounded(x);

    // Group 4: the running time.
    if (group != 0) {
        const int tier = kTimeTiers[TimeBand(p.EditRunningTime[n])][group - 1];
        result(4) = Bounded(TieredRandomValue(tier) + (p.SubGenre == 12 ? 30 : 10));
    }

    // Group 6 follows groups 1, 2, 4 and 5 and the film's appeal; group 0 is the average.
    result(6) = Bounded((result(1) + result(2) + result(4) + result(5) +
                         10 * GetValueBracket(p.RandomFactor)) /
                        4);
    int sum = 0;
    for (int g = 1; g <= 6; ++g) sum += result(g);
    result(0) = Bounded(sum / 6);
}

}  // namespace velmora
