// The box-office chain's random helpers at their band edges, the genre groups and thresholds,
// the genre base score and the appeal step.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "box_office_fixture.h"
#include "platform/random.h"
#include "release/box_office.h"

namespace velmora {
namespace {

using test::Below;
using test::D100;

// Scripted random draws drive the box-office helpers and one scoring step, so that every roll, and
// with it every expected result, is known beforehand. Helpers that turn a level into a number run
// from tables of level, draws and result, and the count of draws taken is checked along with the
// result. The lookup tables and code sets are compared with the plain list searches they must
// agree with. The genre and appeal tests work through shared game state instead: a plain film is
// set up first, then changed for the case, and only then is the code under test called.
struct HelperCase {
    int level;
    std::vector<float> draws;  // empty: the helper must not draw
    int expected;
};

// Draws must be scripted before the helper runs. The expected count is the length of the row's
// list, so a helper that draws once too often or too seldom fails even when its result is right.
void RunHelperCases(const char* name, int (*helper)(int), const std::vector<HelperCase>& cases) {
    for (const HelperCase& c : cases) {
        // Levels repeat within a table (-5 has three rows in the first), so the trace narrows a
        // failure to the level and the values in the message tell the row.
        SCOPED_TRACE(std::string(name) + " level " + std::to_string(c.level));
        ScriptRandomDraws(c.draws);
        // The counter is a running total, so only its change across the call is compared.
        const long long first = RandomDrawCount();
        EXPECT_EQ(helper(c.level), c.expected);
        EXPECT_EQ(RandomDrawCount() - first, static_cast<long long>(c.draws.size()));
    }
}

TEST(BoxOfficeHelpers, TieredAdjustmentReadsEachBandEdge) {
    // D100(51) is the draw 0.505, the middle of the slot for roll 51, so float rounding can't push
    // it into a neighbouring band. Levels of -6 and below come back unchanged and must take no
    // draw.
    RunHelperCases("TieredAdjustment", TieredAdjustment,
                   {
                       // level, draws, result
                       {-6, {}, -6},
                       {-40, {}, -40},
                       {-5, {D100(50)}, -5},
                       {-5, {D100(51)}, -4},
                       {-5, {D100(71)}, -3},
                       {-4, {D100(30)}, -5},
                       {-4, {D100(31)}, -4},
                       {-4, {D100(81)}, -2},
                       {-3, {D100(20)}, -5},
                       {-2, {D100(100)}, -1},
                       {-1, {D100(80)}, -1},
                       {-1, {D100(81)}, 1},
                       {0, {D100(10)}, -4},
                       {0, {D100(91)}, 2},
                       {1, {D100(60)}, 1},
                       {1, {D100(91)}, 3},
                       {2, {D100(30)}, -1},
                       {2, {D100(31)}, 1},
                       {2, {D100(100)}, 4},
                       {3, {D100(1)}, 1},
                       {3, {D100(100)}, 5},
                       {4, {D100(20)}, 2},
                       {4, {D100(21)}, 3},
                       {5, {D100(10)}, 2},
                       {5, {D100(71)}, 5},
                       // Above 5: a draw 0 to level - 1, where 0 counts as -2.
                       {12, {Below(0, 12)}, -2},
                       {12, {Below(11, 12)}, 11},
                       {15, {Below(14, 15)}, 14},
                   });
}

TEST(BoxOfficeHelpers, TieredLevelReadsEachBandEdge) {
    // Levels outside 0-5 still cost one d100: at -3 a roll of 90 gives 1, and at 9 a roll of 16
    // gives 5.
    RunHelperCases("TieredLevel", TieredLevel,
                   {
                       {-3, {D100(90)}, 1},
                       {0, {D100(91)}, 2},
                       {0, {D100(99)}, 3},
                       {1, {D100(94)}, 1},
                       {1, {D100(95)}, 2},
                       {2, {D100(60)}, 1},
                       {2, {D100(61)}, 2},
                       {2, {D100(96)}, 4},
                       {3, {D100(75)}, 3},
                       {3, {D100(96)}, 5},
                       {4, {D100(20)}, 2},
                       {4, {D100(81)}, 5},
                       {5, {D100(5)}, 3},
                       {9, {D100(16)}, 5},
                   });
}

TEST(BoxOfficeHelpers, PerformancePenaltyReadsEachRangeAndColumn) {
    // Neighbouring levels such as -71 and -70 fall in different ranges. Level 0 must still take
    // one draw, although whatever it is multiplied by 0 gives 0 and so -2. That row has a bare
    // 0.5f because Below(0, 0) would divide by zero.
    RunHelperCases("PerformancePenalty", PerformancePenalty,
                   {
                       {-100, {}, -35},
                       {-99, {D100(1)}, -25},
                       {-71, {D100(100)}, -26},
                       {-70, {D100(11)}, -16},
                       {-51, {D100(51)}, -19},
                       {-50, {D100(71)}, -20},
                       {-25, {D100(1)}, -11},
                       {-21, {D100(100)}, -21},
                       {-20, {D100(91)}, -10},
                       {-11, {D100(81)}, -6},
                       {-10, {D100(41)}, -7},
                       {-1, {D100(21)}, -2},
                       // 0 and above: a draw 0 to level - 1 (nothing at all for 0), 0 as -2.
                       {0, {0.5f}, -2},
                       {7, {Below(3, 7)}, 3},
                   });
}

TEST(BoxOfficeHelpers, SpelledOutTablesAndCodeSetsReadAsTheirLists) {
    // Rolls outside 1-100 as well: a scripted draw can give one.
    const std::initializer_list<ScoreBand> bandLists[] = {
        {{50, -5}, {70, -4}, {100, -3}},
        {{1, 7}, {2, -8}, {99, 0}, {100, 127}},
        {{100, -128}},
    };
    // The values 127 and -128 in these lists are the ends of a signed 8-bit number, so storing
    // band values in a narrower type would show up here.
    for (const auto& bands : bandLists) {
        const D100Table table(bands);
        for (int roll = -3; roll <= 104; ++roll)
            EXPECT_EQ(table[roll], ValueOfBand(roll, bands)) << "roll " << roll;
    }
    // 63/64, 127/128 and 191/192 lie either side of multiples of 64, where a set packed into
    // 64-bit words would go wrong. The empty list must contain nothing.
    const std::initializer_list<int> codeLists[] = {
        {0, 5, 15, 23, 34, 56, 68, 71, 82, 93},
        {63, 64, 127, 128, 191, 192, 255},
        {},
    };
    for (const auto& codes : codeLists) {
        const CodeSet set(codes);
        for (int v = -3; v <= 300; ++v) EXPECT_EQ(set.Has(v), IsOneOf(v, codes)) << "value " << v;
    }
}

TEST(BoxOfficeGenre, GroupsAndThresholdsFollowTheListsInOrder) {
    // Where groups overlap, the thresholds aren't simply those of the first: genre 25, in group 4
    // alone, expects 1, 2, 3, but genre 44, in groups 4 and 6, expects 1, 2, 1.
    struct Case {
        int genre, subGenre;
        const char* groups;  // the set flags among groups 1-7
        int action, comedy, drama;
    } cases[] = {
        // genre, sub-genre, groups, thresholds (9 = left as they were)
        {3, 9, "", 9, 9, 9},
        {83, 9, "", 9, 9, 9},
        {1, 9, "3", 3, 2, 1},
        {16, 0, "2", 9, 9, 9},
        {25, 9, "4", 1, 2, 3},
        {33, 9, "14", 1, 2, 3},
        {56, 9, "13", 3, 2, 1},
        {58, 9, "145", 1, 3, 2},
        {54, 9, "56", 1, 2, 1},
        {44, 9, "46", 1, 2, 1},
        {19, 9, "7", 9, 9, 9},
        // The sub-genre adds one flag and no thresholds.
        {3, 1, "5", 9, 9, 9},
        {3, 2, "3", 9, 9, 9},
        {3, 3, "2", 9, 9, 9},
        {3, 11, "1", 9, 9, 9},
        {1, 5, "35", 3, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.genre) + "/" + std::to_string(c.subGenre));
        test::MakePlainFilm();
        CurProject.Genre = c.genre;
        CurProject.SubGenre = c.subGenre;
        // The first row expects no groups at all, so it fails unless the call clears these. Flags
        // also carry over between rows: genre 54 sets group 5, which must be gone for genre 44.
        GenreGroup1 = GenreGroup2 = GenreGroup3 = GenreGroup4 = true;  // stale flags
        // No row expects a group to set 9, so a 9 afterwards means the threshold was not written.
        ActionThreshold = ComedyThreshold = DramaThreshold = 9;
        InitGenreBooleans();
        std::string groups;
        // The array is in group order, so index 0 adds '1' and a film in groups 1, 4 and 5 reads
        // "145".
        const bool flags[7] = {GenreGroup1, GenreGroup2, GenreGroup3, GenreGroup4,
                               GenreGroup5, GenreGroup6, GenreGroup7};
        for (int g = 0; g < 7; ++g)
            if (flags[g]) groups += static_cast<char>('1' + g);
        EXPECT_EQ(groups, c.groups);
        EXPECT_EQ(ActionThreshold, c.action);
        EXPECT_EQ(ComedyThreshold, c.comedy);
        EXPECT_EQ(DramaThreshold, c.drama);
    }
}

TEST(BoxOfficeGenre, BaseScoreByGenre) {
    // genre, base score
    const std::pair<int, float> cases[] = {{17, 30}, {8, 40},  {3, 50},  {5, 60},
                                           {1, 70},  {36, 80}, {57, 90}, {39, 100},
                                           {82, 40}, {0, 40},  {83, 40}};
    // The group flags are not refreshed here, so the base score has to follow from the film's
    // genre alone.
    for (const auto& [genre, base] : cases) {
        test::MakePlainFilm();
        CurProject.Genre = genre;
        EXPECT_FLOAT_EQ(GenreBaseScore(), base) << genre;
    }
}

TEST(BoxOfficeSteps, AppealDrawsTheLevelOfItsBracket) {
    // The runner calls this after building the plain film, so the value replaces that film's
    // default of 50.
    const auto roll = [](int value) { return [value] { CurProject.RandomFactor = value; }; };
    test::RunStepCases(ScoreAppeal, {
                                        // bracket 1, level -3: d100 1 gives -5
                                        {"roll 20", roll(20), {D100(1)}, 50, 45},
                                        // bracket 2, level -2: d100 100 gives -1
                                        {"roll 40", roll(40), {D100(100)}, 50, 49},
                                        // bracket 3, level 2: d100 31 gives +1
                                        {"roll 41", roll(41), {D100(31)}, 50, 51},
                                        // bracket 4, level 4: 2 to 5
                                        {"roll 61", roll(61), {D100(1)}, 50, 52},
                                        {"roll 80", roll(80), {D100(100)}, 50, 55},
                                        // bracket 5, level 12: 0-11, 0 counts as -2
                                        {"roll 81", roll(81), {Below(0, 12)}, 50, 48},
                                        {"roll 100", roll(100), {Below(11, 12)}, 50, 61},
                                    });
    // This reads what the last case left behind: a roll of 100 falls in bracket 5. A case added at
    // the end with a roll of 80 or less would change it.
    EXPECT_EQ(LuckBracket, 5);
}

}  // namespace
}  // namespace velmora
