// The box-office steps for effects spending, quality, content, budget, running time and
// screens, at their band edges with scripted draws.
#include <gtest/gtest.h>

#include <array>

#include "release/box_office_production.h"

#include "box_office_fixture.h"

namespace velmora {
namespace {

using test::Below;
using test::Cast;
using test::D100;
using test::Times;

// Compares the flag both ways, so a row with noFlop also catches a flag that was raised or left up
// when it should be down.
void ExpectFlop(bool flop) {
    EXPECT_EQ(FlopFlag, flop);
}

// Rows give a name, the setup, the scripted draws, the score before and after, and an optional
// check. An effects-heavy row adds to the score: level 9 gives 3 x 5, so 50 becomes 65. The
// Special FX rows multiply instead, and their minimum and flop line are separate: level 5 at
// $38,000,000 keeps its score yet flops, while level 4 at $29,999,999 is cut by 0.68 without
// flopping.
TEST(BoxOfficeProduction, EffectsSpendLevelsLinesAndSpecialFxMinimums) {
    // An effects-heavy genre (1) with this SFX cost and effects cost lines 2-4.
    const auto heavy = [](long long sfx, long long lines = 0) {
        // The inner lambda must copy the amounts, because it runs after this call has returned and
        // a reference to them would dangle. CurProject is not a local, so it is still reached
        // directly and not copied.
        return [=] {
            CurProject.Genre = 1;
            CurProject.BudgetItem7 = Money(sfx);
            // At $90,000,000 this line alone would pass the $62,000,000 edge, so counting it would
            // make a row such as "10 million" take a second draw.
            CurProject.BudgetCalc4[1] = Money(90000000);  // line 1 is not counted
            // From $62,000,000 in lines a second draw is added after the level's own: 50 + 2 from
            // the first draw, then -8 for a draw of 0 gives 44, and +22 for a draw of 30 gives 74.
            // One dollar less takes no second draw and stays at 52.
            CurProject.BudgetCalc4[2] = Money(lines);
        };
    };
    // A genre that is not effects-heavy with a Special FX level.
    const auto fx = [](int level, long long sfx) {
        // The genre is left as it starts, which the row with a null setup shows is not
        // effects-heavy, so the level's rule is tested alone and takes no draws.
        return [=] {
            CurProject.StoryLevelsB[3] = level;
            CurProject.BudgetItem7 = Money(sfx);
        };
    };
    const auto flop = [] { ExpectFlop(true); };
    const auto noFlop = [] { ExpectFlop(false); };
    test::RunStepCases(
        ScoreEffectsSpend,
        {
            {"nothing spent", heavy(0), {}, 50, 25, flop},
            // $9,500,000 is level 9: 3 x TA(5).
            {"9.5 million", heavy(9500000), {D100(71)}, 50, 65, noFlop},
            {"10 million", heavy(10000000), {D100(91)}, 50, 52, noFlop},
            {"40 million", heavy(40000000), {D100(61)}, 50, 52},
            {"50 million", heavy(50000000), {D100(100)}, 50, 60},
            {"60 million", heavy(60000000), {D100(20)}, 50, 54},
            {"100 million", heavy(100000000), {D100(1)}, 50, 56},
            {"110 million", heavy(110000000), {D100(1)}, 50, 60},
            // Lines totalling $62,000,000: L = 31 adds -8 to 22.
            {"lines 62 million", heavy(10000000, 62000000), {D100(91), Below(0, 31)}, 50, 44},
            {"lines 62 million top", heavy(10000000, 62000000), {D100(91), Below(30, 31)}, 50, 74},
            {"lines 61,999,999", heavy(10000000, 61999999), {D100(91)}, 50, 52},
            {"not effects-heavy", nullptr, {}, 50, 50, noFlop},
            // The Special FX level's minimum and line.
            {"fx 5 at 38 million", fx(5, 38000000), {}, 50, 50, flop},
            {"fx 5 at 34 million", fx(5, 34000000), {}, 50, Times(50, {0.58f}), flop},
            {"fx 5 at 39 million", fx(5, 39000000), {}, 50, 50, noFlop},
            {"fx 1 at 9 million", fx(1, 9000000), {}, 50, Times(50, {0.25f}), noFlop},
            {"fx 1 at 10 million", fx(1, 10000000), {}, 50, 50, noFlop},
            {"fx 2 at 11,999,999", fx(2, 11999999), {}, 50, Times(50, {0.88f}), flop},
            {"fx 3 at 17 million", fx(3, 17000000), {}, 50, Times(50, {0.78f}), noFlop},
            {"fx 4 at 29,999,999", fx(4, 29999999), {}, 50, Times(50, {0.68f}), noFlop},
            {"fx 4 at 21 million", fx(4, 21000000), {}, 50, Times(50, {0.68f}), flop},
        });
}

// The score starts at 0, so each result is the plain sum of the draws' points. Draws come in a
// fixed order: pre-production and construction, then crew, heads and, with a Special FX level,
// effects. Crew sum 25 over 10 is 2.5, level 2, so the sum is -2 - 2 - 1 - 2 = -7. Crew sum 35 is
// 3.5, level 4: -2 - 2 + 3 - 2 = -3, where level 3 would give -4.
TEST(BoxOfficeProduction, QualityLevelsAreRoundedHalvesToEven) {
    const auto crew = [](std::array<int, 10> levels) {
        return [=] {
            // The record's levels count from 1 and the array from 0, hence k - 1.
            for (int k = 1; k <= 10; ++k) CurProject.BudgetLevels[k] = levels[k - 1];
        };
    };
    const auto heads = [](std::array<int, 4> levels) {
        return [=] {
            // The heads are averaged over 4: a sum of 2 is 0.5 and goes to level 0, a sum of 6 is
            // 1.5 and goes to level 2. Both halves go to the even neighbour, one down and one up.
            for (int k = 1; k <= 4; ++k) CurProject.SheetLevelsD[k] = levels[k - 1];
        };
    };
    // d100 50 gives -2 at level 0; 25 gives -2 at level 1 and -1 at level 2; 21 gives 2 at
    // level 3 and 3 at level 4.
    test::RunStepCases(ScoreProductionQuality,
                       {
                           {"all zero", nullptr, {D100(50), D100(50), D100(50), D100(50)}, 0, -8},
                           {"crew sum 25 is 2",
                            crew({3, 3, 3, 3, 3, 2, 2, 2, 2, 2}),
                            {D100(50), D100(50), D100(25), D100(50)},
                            0,
                            -7},
                           {"crew sum 35 is 4",
                            crew({4, 4, 4, 4, 4, 3, 3, 3, 3, 3}),
                            {D100(50), D100(50), D100(21), D100(50)},
                            0,
                            -3},
                           {"heads sum 2 is 0",
                            heads({1, 1, 0, 0}),
                            {D100(50), D100(50), D100(50), D100(50)},
                            0,
                            -8},
                           {"heads sum 6 is 2",
                            heads({2, 2, 2, 0}),
                            {D100(50), D100(50), D100(50), D100(25)},
                            0,
                            -7},
                           // With a Special FX level the five effects levels are averaged too.
                           {"effects",
                            [] {
                                CurProject.StoryLevelsB[3] = 2;
                                // Five levels of 3 average to 3, where a draw of 21 adds 2 to the
                                // -8 of the other four: -6.
                                for (int k = 1; k <= 5; ++k) CurProject.SheetLevelsE[k] = 3;
                            },
                            {D100(50), D100(50), D100(50), D100(50), D100(21)},
                            0,
                            -6},
                           {"pre-production and construction",
                            [] {
                                // Crew and heads stay at level 0 and cost 4 between them, so these
                                // two levels must bring 10 to reach 6.
                                CurProject.SheetByte5 = 5;
                                CurProject.SheetByte7 = 4;
                            },
                            {D100(71), D100(81), D100(50), D100(50)},
                            0,
                            6},
                       });
}

// Each topic multiplies the score by its own factor. Love scenes at 2 leave it unchanged, which is
// why most rows pass 2 there: a level of 0 would bring in the 0.75 seen in the first row.
TEST(BoxOfficeProduction, ContentFactorsForNudityLanguageViolenceAndLove) {
    // Film nudity, language, violence, love scenes.
    const auto content = [](int film, int language, int violence, int love) {
        CurProject.StoryCode9 = film;
        CurProject.StoryLevelsC[1] = language;
        CurProject.StoryLevelsC[2] = violence;
        CurProject.StoryLevelsC[3] = love;
    };
    const auto nudeRole = [](int r, int level, bool cast) {
        CurProject.RoleDesc9[r] = level;
        // The role number doubles as the talent id. Without a cast the nudity level is still
        // stored, which is what the uncast row needs.
        if (cast) Cast(r, r, 100);
    };
    test::RunStepCases(
        ScoreContent,
        {
            {"all zero", nullptr, {}, 100, Times(100, {0.75f})},
            // (1 + 2 + 4) / 2 = 3.5, rounded to 4.
            {"nudity mean",
             [&] {
                 // The film's own level joins the sum but not the divisor. Dividing by three would
                 // give 2.33, so level 2 and the 0.75 of the next row instead of 0.52.
                 content(1, 0, 0, 2);
                 nudeRole(1, 2, true);
                 nudeRole(2, 4, true);
             },
             {},
             100,
             Times(100, {0.52f})},
            // (1 + 2 + 2) / 2 = 2.5, rounded to 2.
            {"nudity half to even",
             [&] {
                 content(1, 0, 0, 2);
                 nudeRole(1, 2, true);
                 // Role 2 is left empty here, so the divisor of 2 has to come from the roles that
                 // count and not from the highest role number.
                 nudeRole(3, 2, true);
             },
             {},
             100,
             Times(100, {0.75f})},
            {"uncast role not counted",
             [&] {
                 content(0, 0, 0, 2);
                 nudeRole(1, 5, false);
             },
             {},
             100,
             100},
            {"film nudity above 5", [&] { content(9, 0, 0, 2); }, {}, 100, Times(100, {0.43f})},
            {"language, violence, love",
             [&] { content(0, 3, 5, 1); },
             {},
             100,
             Times(100, {0.65f, 0.43f, 1.3f})},
            {"violence above 5 outside group 3",
             [&] { content(0, 0, 6, 2); },
             {},
             100,
             Times(100, {0.43f})},
            {"group 3 violence 0",
             [&] {
                 CurProject.Genre = 1;
                 content(0, 0, 0, 2);
             },
             {},
             100,
             Times(100, {0.82f})},
            {"group 3 violence 3",
             [&] {
                 // Inside group 3 violence works differently: none costs 0.82 and level 3 earns
                 // 1.2, while outside it a level of 0 leaves the score alone.
                 CurProject.Genre = 1;
                 content(0, 0, 3, 2);
             },
             {},
             100,
             Times(100, {1.2f})},
            {"group 3 violence 7 and love 6",
             [&] {
                 // Outside the group violence 6 costs 0.43, but here level 7 together with love 6
                 // leaves the score at 100.
                 CurProject.Genre = 1;
                 content(0, 0, 7, 6);
             },
             {},
             100,
             100},
        });
}

// The draw picks the budget line, and the budget must be strictly above it to count. At
// $75,500,000 a draw of 10 sets the line at $76,000,000 and nothing happens, while 11 sets it at
// $75,000,000 and the score is cut by 0.85. A star of rank 14 or better turns that cut into a gain
// of 1.4.
TEST(BoxOfficeProduction, BigBudgetWithAndWithoutAStar) {
    const auto budget = [](long long amount, int leadRank = 0) {
        return [=] {
            CurProject.ProductionBudget = Money(amount);
            // The star sits in role 3, so the 1.4 row passes only if the step looks beyond the
            // first role. A rank of 0 means no lead is cast.
            if (leadRank > 0) Cast(3, 33, leadRank);
        };
    };
    test::RunStepCases(
        ScoreBigBudgetStars,
        {
            // r 91-99: the line is $69,000,000.
            {"at the line", budget(69000000), {Below(95, 100)}, 100, 100},
            {"above the line", budget(69000001), {Below(95, 100)}, 100, Times(100, {0.85f})},
            // r 0-10: $76,000,000; r 11-20: $75,000,000.
            {"r 10", budget(75500000), {Below(10, 100)}, 100, 100},
            {"r 11", budget(75500000), {Below(11, 100)}, 100, Times(100, {0.85f})},
            {"star rank 14", budget(80000000, 14), {Below(0, 100)}, 100, Times(100, {1.4f})},
            {"rank 15 is no star", budget(80000000, 15), {Below(0, 100)}, 100, Times(100, {0.85f})},
        });
}

// Both ends of each band are tried: 85 to 120 minutes is neutral, 121 to 150 and 151 to 180 take
// one draw, and above 180 the cut is fixed with no draw. In the drawn bands 91 is lucky and 90 is
// not.
TEST(BoxOfficeProduction, RunningTimeOfTheReleasedCut) {
    const auto cut = [](int minutes, int kind = 1) {
        return [=] {
            // This is the index of the released cut, so the step has to read element 2 of the
            // running times.
            CurProject.EditByte3 = 2;
            CurProject.EditRunningTime[2] = minutes;
            CurProject.StoryType = kind;
        };
    };
    test::RunStepCases(ScoreRunningTime,
                       {
                           {"84 live action", cut(84), {}, 100, Times(100, {0.5f})},
                           {"84 animation", cut(84, 2), {}, 100, Times(100, {0.88f})},
                           {"85", cut(85), {}, 100, 100},
                           {"120", cut(120), {}, 100, 100},
                           {"121 lucky", cut(121), {D100(91)}, 100, 125},
                           {"150", cut(150), {D100(90)}, 100, Times(100, {0.9f})},
                           {"151 lucky", cut(151), {D100(91)}, 100, 200},
                           {"180", cut(180), {D100(90)}, 100, Times(100, {0.75f})},
                           {"181", cut(181), {}, 100, Times(100, {0.4f})},
                           // The first cut's running time is not the released one.
                           {"first cut ignored",
                            [&] {
                                // The second pair of parentheses runs the setup that cut(100)
                                // returns; without it the minutes would never be stored. Capturing
                                // by reference is fine here, as the cases run before cut goes out
                                // of scope.
                                cut(100)();
                                // At 300 minutes this would give the 0.4 of the longest band, so a
                                // result of 100 proves that element 0 was not read.
                                CurProject.EditRunningTime[0] = 300;
                            },
                            {},
                            100,
                            100},
                       });
}

// The first draw, b, moves the lines in millions: with b = 10 they are 20 and 15, and with b = 19
// a budget of 28.9 is caught but 30 is not. Below a line the score is replaced by a fresh roll,
// not reduced, and a result under 5 is then redrawn as 5 plus 0 to 9.
TEST(BoxOfficeProduction, LowBudgetRule) {
    const auto budget = [](long long amount, bool exempt = false) {
        return [=] {
            CurProject.ProductionBudget = Money(amount);
            CurProject.OnLocation = exempt;
        };
    };
    // Roll0To19 draws.
    const auto r20 = [](int v) { return Below(v, 20); };
    // The draws must be listed in the order they are taken. For $14,000,000 they are b = 10, a
    // first roll of 17, a second roll of 3 that replaces it because 14 is also below 15, and then
    // 0 for the lift, giving 5 + 0 = 5.
    test::RunStepCases(
        ApplyLowBudgetRule,
        {
            // b is drawn even for an exempt film.
            {"exempt", budget(1000000, true), {r20(19)}, 50, 50},
            // $19,500,000 with b = 10: below 20, not below 15.
            {"19.5 million, small roll", budget(19500000), {r20(10), r20(2), Below(9, 10)}, 50, 14},
            {"19.5 million, roll 12", budget(19500000), {r20(10), r20(12)}, 50, 12},
            {"14 million", budget(14000000), {r20(10), r20(17), r20(3), Below(0, 10)}, 50, 5},
            {"30 million, b 19", budget(30000000), {r20(19)}, 50, 50},
            {"28.9 million, b 19", budget(28900000), {r20(19), r20(6)}, 50, 6},
            // Up to $1,000,000 counts as 1.
            {"half a million", budget(500000), {r20(0), r20(7), r20(0), Below(3, 10)}, 50, 8},
            // A score already below 5 is lifted to 5-14.
            {"low score", budget(100000000), {r20(19), Below(4, 10)}, 3, 9},
        });
}

// Codes 1 to 8 have a factor each, and the later bands are tried at both ends. The factors do not
// simply rise with the code, as 1 earns more than 2 to 5, and code 0 wipes the score out.
TEST(BoxOfficeProduction, ScreensFactorByCode) {
    // code, factor
    const std::pair<int, float> cases[] = {
        {0, 0.0f},   {1, 0.65f},  {2, 0.25f},  {3, 0.35f},  {4, 0.45f},  {5, 0.51f},  {6, 0.65f},
        {7, 0.75f},  {8, 0.87f},  {9, 1.0f},   {15, 1.0f},  {16, 1.21f}, {20, 1.21f}, {21, 1.25f},
        {30, 1.25f}, {31, 1.32f}, {40, 1.32f}, {41, 1.47f}, {50, 1.47f},
    };
    std::vector<test::StepCase> steps;
    // The setup copies the code because it runs after the loop has moved on. Capturing a
    // structured binding by name like this needs C++20.
    for (const auto& [code, factor] : cases)
        steps.push_back(
            {"screens", [code] { CurProject.Screens = code; }, {}, 100, Times(100, {factor})});
    test::RunStepCases(ScoreScreens, steps);
}

}  // namespace
}  // namespace velmora
