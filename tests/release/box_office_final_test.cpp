// The last steps of the box-office score: lottery and jinx, difficulty, flop and floor, the
// star guarantee with its clock reseed, and the gross made from the score.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/registers.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "setup/random_whole.h"

#include "box_office_fixture.h"

namespace velmora {
namespace {

using test::Below;
using test::Cast;
using test::D100;

// Two d100 draws that add up to s.
std::vector<float> Sum(int s) {
    const int first = s > 100 ? s - 100 : 1;
    return {D100(first), D100(s - first)};
}
std::vector<float> Join(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(BoxOfficeFinal, LotteryOpensForStrongScriptsAndTheJinxAlwaysDraws) {
    // Genre, difficulty, first advanced option, the rating of elements 3-7.
    const auto film = [](int genre, int difficulty, bool option, int ratings) {
        return [=] {
            CurProject.Genre = genre;
            CurGame.Difficulty = difficulty;
            CurGame.AdvancedGameFlags(1) = option;
            for (int k = 3; k <= 7; ++k) CurProject.StoryLevels[k] = ratings;
        };
    };
    const auto open = film(1, 4, false, 4);
    test::RunStepCases(
        ApplyLotteryAndJinx,
        {
            // Closed: only the jinx draws.
            {"no group 3", film(3, 5, false, 5), Sum(100), 10, 10},
            {"difficulty 3", film(1, 3, false, 5), Sum(13), 10, 10 * 0.13f},
            {"genre elements 3",
             [&] {
                 open();
                 CurProject.StoryLevels[7] = 3;
             },
             Sum(100), 10, 10},
            // Open: the lottery's sums.
            {"s 3", open, Join(Sum(3), Sum(100)), 10, 130},
            {"s 8", open, Join(Sum(8), Sum(100)), 10, 170},
            {"s 38", open, Join(Sum(38), Sum(100)), 10, 70},
            {"s 47", open, Join(Sum(47), Sum(100)), 10, 200},
            {"s 198", open, Join(Sum(198), Sum(100)), 10, 30},
            {"s 100", open, Join(Sum(100), Sum(100)), 10, 10},
            {"option opens any genre", film(3, 1, true, 4), Join(Sum(132), Sum(100)), 10, 40},
            // The jinx's sums, after a lottery win.
            {"s 49, jinx 31", open, Join(Sum(49), Sum(31)), 10, 30 * 0.33f},
            {"jinx 74", open, Join(Sum(100), Sum(74)), 10, 10 * 0.53f},
            {"jinx 82", open, Join(Sum(100), Sum(82)), 10, 10 * 0.43f},
            {"jinx 152", open, Join(Sum(100), Sum(152)), 10, 10 * 0.23f},
            {"jinx 197", open, Join(Sum(100), Sum(197)), 10, 10 * 0.13f},
        });
}

TEST(BoxOfficeFinal, DifficultyFactor) {
    // difficulty, score after 10
    const std::pair<int, float> cases[] = {{1, 30}, {2, 20}, {3, 10 * 1.3f},
                                           {4, 10}, {5, 10}, {0, 10}};
    for (const auto& [difficulty, after] : cases) {
        CurGame.Difficulty = difficulty;
        BoxOfficeScore = 10;
        ApplyDifficultyFactor();
        EXPECT_FLOAT_EQ(BoxOfficeScore, after) << difficulty;
    }
}

TEST(BoxOfficeFinal, FlopAndFloor) {
    const auto flop = [] { FlopFlag = true; };
    test::RunStepCases(ApplyFlopAndFloor, {
                                              {"flop low", flop, {Below(0, 15)}, 500, 4},
                                              {"flop high", flop, {Below(14, 15)}, 500, 18},
                                              {"below 1", nullptr, {Below(0, 12)}, 0.5f, 1},
                                              {"negative", nullptr, {Below(11, 12)}, -30, 12},
                                              {"1 stays", nullptr, {}, 1, 1},
                                          });
}

// The bonus draw Int(Rnd x n) that follows the reseed at the clock's time.
int ClockBonusDraw(int n) {
    SeedRandom(SecondsSinceMidnight());
    return RandomWholeBelow(n);
}

TEST(BoxOfficeFinal, StarGuaranteeTakesTheFirstRankedLeadAndReseedsFromTheClock) {
    struct Case {
        const char* name;
        std::array<int, 3> ranks;  // roles 1-3; 0 = nobody cast
        float kept;
        int r;                // the guarantee draw
        int rank, guarantee;  // the lead used and its guarantee
        ClockDateTime clock;
    } cases[] = {
        // Rank 8 in role 1 is used before rank 1 in role 2.
        {"role order", {8, 1, 0}, 80, 0, 8, 60, {2026, 1, 15, 12, 0, 0, 0}},
        {"kept 80, rank 5", {0, 5, 0}, 80, 0, 5, 60, {2026, 1, 15, 12, 0, 0, 0}},
        {"r 25", {0, 0, 1}, 10, 25, 1, 60, {2026, 1, 15, 12, 0, 0, 0}},
        {"r 26", {0, 0, 15}, 10, 26, 15, 63, {2026, 1, 15, 12, 0, 1, 0}},
        {"r 75", {16, 3, 0}, 10, 75, 3, 66, {2026, 1, 15, 9, 30, 0, 250}},
        {"r 99", {20, 40, 2}, 10, 99, 2, 69, {2026, 1, 15, 23, 59, 59, 999}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::MakePlainFilm();
        TalentMarks = TalentMarksRec{};
        for (int r = 1; r <= 3; ++r)
            if (c.ranks[r - 1] > 0) Cast(r, 10 + r, c.ranks[r - 1]);
        SetFixedClock(c.clock);
        const int bonus = (16 - c.rank) / 2 + ClockBonusDraw(32 - 2 * c.rank);
        const float next = NextRandom();  // the draw after the bonus
        BoxOfficeScore = c.kept;
        ScriptRandomDraws({Below(c.r, 100)});
        const long long first = RandomDrawCount();
        ApplyStarGuarantee();
        EXPECT_FLOAT_EQ(BoxOfficeScore, std::max(c.kept, static_cast<float>(c.guarantee)) + bonus);
        EXPECT_EQ(RandomDrawCount() - first, 2);
        // The generator goes on from the clock's seed.
        EXPECT_EQ(NextRandom(), next);
    }

    // No lead ranked below 16: nothing is drawn.
    test::MakePlainFilm();
    Cast(1, 11, 16);
    Cast(2, 12, 200);
    BoxOfficeScore = 30;
    const long long first = RandomDrawCount();
    ApplyStarGuarantee();
    EXPECT_FLOAT_EQ(BoxOfficeScore, 30);
    EXPECT_EQ(RandomDrawCount(), first);
}

TEST(BoxOfficeFinal, GrossFromTheScoreAndItsRandomTail) {
    struct Case {
        float score;
        std::vector<float> draws;  // hundreds of thousands, thousands, dollars
        long long gross;
    } cases[] = {
        {57.6f, {Below(9, 10), Below(99, 100), Below(99, 100)}, 57999099},
        {57.6f, {Below(0, 10), Below(0, 100), Below(0, 100)}, 57000000},
        {1.0f, {Below(3, 10), Below(45, 100), Below(7, 100)}, 1345007},
        // 57.99999 is 58.0000 as money before its fraction is dropped.
        {57.99999f, {Below(0, 10), Below(0, 100), Below(0, 100)}, 58000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        BoxOfficeScore = c.score;
        ScriptRandomDraws(c.draws);
        ConvertScoreToGross();
        EXPECT_EQ(BoxOfficeGross, Money(c.gross));
        EXPECT_EQ(ScratchCyA, Money(c.gross));
    }
}

}  // namespace
}  // namespace velmora
