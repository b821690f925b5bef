// The test screening of a cut: the audience group of each genre, the six groups and their
// average with scripted draws, the effects and running-time rules, the sub-genre and appeal
// steps, a genre outside every group, and every result within 1-99.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/project_file.h"
#include "platform/random.h"
#include "projects/test_screening.h"
#include "setup/dice.h"

namespace velmora {
namespace {

constexpr int kCut = 2;

// Every draw of the generator 0 from here on (the lowest value of every band).
void LowestDraws() {
    ScriptRandomDraws(std::vector<float>(80, 0.0f));
}

// Cut kCut of a film of `genre`: story and effects levels 3, love scenes 2, 100 minutes,
// sub-genre 0, appeal 50.
ProjectRec Film(int genre) {
    ProjectRec p;
    p.Genre = genre;
    for (int k = 1; k <= 7; ++k) p.TestTable1(k, kCut) = 3;
    for (int k = 1; k <= 3; ++k) p.TestTable2(k, kCut) = 3;
    p.TestTable3(3, kCut) = 2;
    p.EditRunningTime[kCut] = 100;
    p.RandomFactor = 50;
    return p;
}

std::vector<int> Results() {
    std::vector<int> r;
    for (int g = 0; g <= 6; ++g) r.push_back(CurProject.EditTable1(g, kCut));
    return r;
}

TEST(TieredRandomValue, EachLevelDrawsInItsBandOfTwenty) {
    // level, lowest, highest; levels outside 1-5 draw like level 5
    const int cases[][3] = {{1, 1, 20},   {2, 21, 40},  {3, 41, 60}, {4, 61, 80},
                            {5, 81, 100}, {0, 81, 100}, {9, 81, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        ScriptRandomDraws({0.0f, 0.9999f});
        EXPECT_EQ(TieredRandomValue(c[0]), c[1]);
        EXPECT_EQ(TieredRandomValue(c[0]), c[2]);
    }
}

TEST(TestScreenGroup, GenreCodesFallIntoTheirGroups) {
    const int cases[][2] = {{1, 1},  {26, 1}, {72, 1}, {5, 2},  {81, 2},  {4, 3},
                            {41, 3}, {82, 3}, {3, 4},  {77, 4}, {50, 4},  {0, 0},
                            {83, 0}, {200, 0}, {-1, 0}};
    for (const auto& c : cases) EXPECT_EQ(TestScreenGroup(c[0]), c[1]) << "genre " << c[0];
}

TEST(TestScreenCut, EveryGroupWithTheLowestDraws) {
    // genre; results of groups 0-6. With every draw 0, a level-3 value is 41, level 2 is 21,
    // running-time tier 5 gives 81 + 10, the group-2 audience 90, appeal 50 adds 30.
    struct Case {
        int genre;
        std::vector<int> results;
    };
    const Case cases[] = {
        // (9 x 41 - 21) / 7 = 49; 9 x 41 / 8 = 46; 30 + 41; (49 + 90 + 91 + 46 + 30) / 4
        {1, {70, 49, 90, 71, 91, 46, 76}},
        {5, {77, 61, 90, 81, 91, 61, 83}},  // (3 x 41) / 2
        {4, {71, 42, 90, 91, 91, 42, 73}},  // (5 x 41 + 21 - 6 - 6) / 5
        {3, {70, 45, 90, 76, 91, 45, 75}},  // (5 x 41 + 21) / 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.genre);
        CurProject = Film(c.genre);
        LowestDraws();
        TestScreenCut(kCut);
        EXPECT_EQ(Results(), c.results);
        EXPECT_EQ(CurProject.EditTable1(7, kCut), 0);
        EXPECT_EQ(CurProject.EditTable1(1, kCut - 1), 0);  // no other cut touched
    }
}

TEST(TestScreenCut, AGenreOutsideEveryGroupKeepsGroupsOneFourAndFive) {
    CurProject = Film(0);
    CurProject.EditTable1(1, kCut) = 11;
    CurProject.EditTable1(4, kCut) = 44;
    CurProject.EditTable1(5, kCut) = 55;
    LowestDraws();
    TestScreenCut(kCut);
    // group 3 takes group 2's 90; (11 + 90 + 44 + 55 + 30) / 4 = 57; (11+90+90+44+55+57) / 6
    EXPECT_EQ(Results(), (std::vector<int>{57, 11, 90, 90, 44, 55, 57}));
}

TEST(TestScreenCut, EffectsPacingAndTheHighestDraws) {
    // Effects 0 count as level 5 for group 1: 6 x 41 + 3 x 81 = 489.
    CurProject = Film(1);
    for (int k = 1; k <= 3; ++k) CurProject.TestTable2(k, kCut) = 0;
    LowestDraws();
    TestScreenCut(kCut);
    EXPECT_EQ(CurProject.EditTable1(1, kCut), (489 - 21) / 7);
    EXPECT_EQ(CurProject.EditTable1(5, kCut), 489 / 8);

    // Group 3 loses twice its pyro and special effects levels: 5 and 5 take 20 points.
    CurProject = Film(4);
    CurProject.TestTable2(1, kCut) = 5;
    CurProject.TestTable2(3, kCut) = 5;
    LowestDraws();
    TestScreenCut(kCut);
    EXPECT_EQ(CurProject.EditTable1(1, kCut), (5 * 41 + 21 - 20) / 5);

    // A group-2 film of the highest story levels and the highest draws: every group is held
    // at 99 (the indifferent audience's 104 too).
    CurProject = Film(5);
    for (int k = 1; k <= 7; ++k) CurProject.TestTable1(k, kCut) = 5;
    CurProject.RandomFactor = 100;
    ScriptRandomDraws(std::vector<float>(80, 0.9999f));
    TestScreenCut(kCut);
    EXPECT_EQ(Results(), (std::vector<int>{99, 99, 99, 99, 99, 99, 99}));
}

TEST(TestScreenCut, RunningTimeTiersAtTheirEdgesAndSubGenreTwelve) {
    // minutes; the tier of groups 1-4 (genres 1, 5, 4, 3)
    const int cases[][5] = {{181, 1, 1, 1, 1}, {180, 2, 1, 3, 1}, {151, 2, 1, 3, 1},
                            {150, 4, 3, 4, 3}, {121, 4, 3, 4, 3}, {120, 5, 5, 5, 5},
                            {87, 5, 5, 5, 5},  {86, 4, 4, 4, 4},  {78, 4, 4, 4, 4},
                            {77, 3, 1, 1, 1},  {0, 3, 1, 1, 1}};
    const int genres[4] = {1, 5, 4, 3};
    for (const auto& c : cases) {
        for (int g = 0; g < 4; ++g) {
            for (const int sub : {0, 12}) {
                SCOPED_TRACE(::testing::Message() << c[0] << " minutes, group " << g + 1
                                                  << ", sub-genre " << sub);
                CurProject = Film(genres[g]);
                CurProject.EditRunningTime[kCut] = c[0];
                CurProject.SubGenre = sub;
                LowestDraws();
                TestScreenCut(kCut);
                const int tierLowest = 20 * (c[g + 1] - 1) + 1;
                EXPECT_EQ(CurProject.EditTable1(4, kCut),
                          std::min(tierLowest + (sub == 12 ? 30 : 10), 99));
            }
        }
    }
}

TEST(TestScreenCut, TheAppealBracketFeedsGroupSix) {
    // appeal roll; its bracket
    const int cases[][2] = {{1, 1}, {20, 1}, {21, 2}, {60, 3}, {80, 4}, {81, 5}, {100, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        CurProject = Film(1);
        CurProject.RandomFactor = c[0];
        LowestDraws();
        TestScreenCut(kCut);
        const auto r = Results();
        EXPECT_EQ(r[6], (r[1] + r[2] + r[4] + r[5] + 10 * c[1]) / 4);
    }
}

TEST(TestScreenCut, EveryResultStaysWithinOneAndNinetyNine) {
    SeedRandom(7);
    for (int round = 0; round < 400; ++round) {
        ProjectRec p;
        p.Genre = static_cast<int>(NextRandom() * 84);
        p.SubGenre = round % 2 == 0 ? 12 : 3;
        for (int k = 1; k <= 7; ++k) p.TestTable1(k, kCut) = static_cast<int>(NextRandom() * 7);
        for (int k = 1; k <= 3; ++k) {
            p.TestTable2(k, kCut) = static_cast<int>(NextRandom() * 7);
            p.TestTable3(k, kCut) = static_cast<int>(NextRandom() * 7);
        }
        p.EditRunningTime[kCut] = static_cast<int>(NextRandom() * 420);
        p.RandomFactor = static_cast<int>(NextRandom() * 100) + 1;
        for (int g = 1; g <= 6; ++g) p.EditTable1(g, kCut) = 50;  // a genre-0 cut keeps some
        CurProject = p;
        TestScreenCut(kCut);
        for (int g = 0; g <= 6; ++g) {
            const int v = CurProject.EditTable1(g, kCut);
            EXPECT_TRUE(v >= 1 && v <= 99) << "round " << round << " group " << g << ": " << v;
        }
    }
}

}  // namespace
}  // namespace velmora
