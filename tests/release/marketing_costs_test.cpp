// The marketing money rules: the screen ceiling step by step, the lowering of the screen count,
// the advance-revenue bands, the sound-track tiers and the territory offers.
#include <gtest/gtest.h>

#include <vector>

#include "core/game_records.h"
#include "core/project_file.h"
#include "release/marketing_costs.h"
#include "support/money_print.h"
#include "support/test_support.h"

namespace velmora {

namespace {

// Runs each money rule on the global CurProject and CurGame and compares exact amounts. The
// fixture loads base costs and prices into CurGame and clears CurProject. Table rows then set the
// fields a rule depends on, call one function that takes no arguments, and read the result from
// its return value or from CurProject. As rows in one test share the globals, most loops clear
// CurProject again for each row. Expected amounts with a fraction of a dollar go through Amt,
// whole ones mostly straight into Money.
Money Amt(double dollars) {
    return Money::FromDouble(dollars);
}

// SetUp runs before each test but not between the rows of a table, so a test that loops has to
// restore what its rows change. CurPlayer and the human flags are not set here; the test that
// depends on them sets its own.
struct MarketingCosts : ::testing::Test {
    void SetUp() override {
        // The default line bases and sound-track prices.
        const long long bases[8] = {2000000, 1300000, 3300000, 1000000,
                                    1800000, 3000000, 1200000, 2500000};
        // The game records are indexed from 1 and the local arrays from 0, hence i - 1. The eight
        // bases add up to 16,100,000, which makes totals easy to check: at a factor of 1.75 all
        // eight lines give 28,175,000.
        for (int i = 1; i <= 8; ++i) CurGame.AdBaseCosts[i] = Money(bases[i - 1]);
        const long long prices[3] = {10000, 25000, 100000};
        for (int i = 1; i <= 3; ++i) CurGame.MarketingItemPrices[i] = Money(prices[i - 1]);
        CurProject = ProjectRec();
    }
};

// The worked project: $40,000,000, no special effects (base 14), effects grade 2 (15), and
// advertising budgets that add 0, +1, 0, 0, 0.
void WorkedProject() {
    // Writes over the current record without clearing it, so the caller resets CurProject first.
    // The result is 14 + 1 for the effects grade + 1 for the second advertising budget = 16, and
    // 16 stands for 4,000 screens, or 250 a step.
    ProjectRec& p = CurProject;
    p.ProductionBudget = Money(40000000);
    p.ScriptDone = true;
    p.SheetByte8 = 2;
    const long long ads[5] = {20000000, 9500000, 8000000, 5000000, 1500000};
    for (int k = 1; k <= 5; ++k) p.ReleaseCostItems[k] = Money(ads[k - 1]);
}

// Each row changes the worked project in one respect, so its distance from 16 is the effect of
// that change. For example, grade 3 gives 14 + 3 + 1 = 18, and a first budget of $43,000,000 adds
// 4 to reach 20. Some conditions replace the sum with a fixed low result instead, such as 2 for an
// empty first advertising budget.
TEST_F(MarketingCosts, ScreenCeiling) {
    struct Case {
        const char* name;
        void (*change)(ProjectRec&);
        int ceiling;
    } cases[] = {
        {"the worked project: 4,000 screens", [](ProjectRec&) {}, 16},
        {"no budget and a finished screenplay", [](ProjectRec& p) { p.ProductionBudget = Money(); },
         0},
        {"no budget, screenplay unfinished",
         [](ProjectRec& p) {
             // With no production budget the screenplay decides: 0 when it is finished, 3 while it
             // is not.
             p.ProductionBudget = Money();
             p.ScriptDone = false;
         },
         3},
        {"no budget, screenplay unfinished, no first advertising budget",
         [](ProjectRec& p) {
             // The two conditions overlap here and the empty first advertising budget wins: the
             // result is 2, not the 3 of the row above.
             p.ProductionBudget = Money();
             p.ScriptDone = false;
             p.ReleaseCostItems[1] = Money();
         },
         2},
        {"no first advertising budget", [](ProjectRec& p) { p.ReleaseCostItems[1] = Money(); }, 2},
        {"budget under $2,000,000", [](ProjectRec& p) { p.ProductionBudget = Money(1999999); }, 3},
        {"special effects without their budget", [](ProjectRec& p) { p.StoryLevelsB[3] = 3; }, 3},
        // The production-budget bands.
        {"$30,000,000 band", [](ProjectRec& p) { p.ProductionBudget = Money(30000000); }, 8},
        {"$25,000,000 band", [](ProjectRec& p) { p.ProductionBudget = Money(25000000); }, 8},
        {"$20,000,000 band", [](ProjectRec& p) { p.ProductionBudget = Money(20000000); }, 8},
        {"$12,000,000 band", [](ProjectRec& p) { p.ProductionBudget = Money(12000000); }, 6},
        {"$10,000,000 band", [](ProjectRec& p) { p.ProductionBudget = Money(10000000); }, 6},
        {"$9,999,999 band", [](ProjectRec& p) { p.ProductionBudget = Money(9999999); }, 3},
        {"a fraction under $20,000,000 lies in no band",
         [](ProjectRec& p) { p.ProductionBudget = Amt(19999999.5); }, 3},
        // Special-effects bases (with grade 2: base + 1).
        {"effects 5 above $50,000,000",
         [](ProjectRec& p) {
             // Base 18, + 1 for grade 2 and + 1 for the second advertising budget = 20. The
             // effects budget must be strictly above the limit to earn this base.
             p.StoryLevelsB[3] = 5;
             p.BudgetItem7 = Money(50000001);
         },
         20},
        {"effects 5 at $50,000,000",
         [](ProjectRec& p) {
             // Exactly on the limit counts as below it: the base drops from 18 to 11, and 11 + 1 +
             // 1 = 13.
             p.StoryLevelsB[3] = 5;
             p.BudgetItem7 = Money(50000000);
         },
         13},
        {"effects 4 above $40,000,000",
         [](ProjectRec& p) {
             p.StoryLevelsB[3] = 4;
             p.BudgetItem7 = Money(40000001);
         },
         18},
        {"effects 4 below",
         [](ProjectRec& p) {
             // One dollar is enough to avoid the result for effects without a budget. Level 4 then
             // has base 14, the same as a film with no effects, so the ceiling is again 16.
             p.StoryLevelsB[3] = 4;
             p.BudgetItem7 = Money(1);
         },
         16},
        {"effects 3 above $35,000,000",
         [](ProjectRec& p) {
             p.StoryLevelsB[3] = 3;
             p.BudgetItem7 = Money(35000001);
         },
         15},
        {"effects 1 above $30,000,000",
         [](ProjectRec& p) {
             p.StoryLevelsB[3] = 1;
             p.BudgetItem7 = Money(30000001);
         },
         13},
        {"effects 2 below",
         [](ProjectRec& p) {
             // Base 10 here, so 10 + 1 + 1 = 12.
             p.StoryLevelsB[3] = 2;
             p.BudgetItem7 = Money(1);
         },
         12},
        // Effects grades.
        {"grade 1", [](ProjectRec& p) { p.SheetByte8 = 1; }, 14},
        {"grade 3", [](ProjectRec& p) { p.SheetByte8 = 3; }, 18},
        {"grade 0", [](ProjectRec& p) { p.SheetByte8 = 0; }, 15},
        // Advertising budget edges (the worked project adds +1 through the second budget).
        {"first budget exactly $43,000,000",
         [](ProjectRec& p) { p.ReleaseCostItems[1] = Money(43000000); }, 20},
        {"first budget exactly $35,000,000",
         [](ProjectRec& p) { p.ReleaseCostItems[1] = Money(35000000); }, 19},
        {"first budget a fraction between two rows",
         [](ProjectRec& p) { p.ReleaseCostItems[1] = Amt(34999999.5); }, 11},
        {"first budget under $2,000,000",
         [](ProjectRec& p) { p.ReleaseCostItems[1] = Money(1999999); }, 11},
        {"first budget $2,000,000", [](ProjectRec& p) { p.ReleaseCostItems[1] = Money(2000000); },
         12},
        {"second budget exactly $11,000,000",
         [](ProjectRec& p) { p.ReleaseCostItems[2] = Money(11000000); }, 17},
        {"second budget a fraction between two rows adds nothing",
         [](ProjectRec& p) { p.ReleaseCostItems[2] = Amt(8999999.5); }, 15},
        {"second budget under $1,000,000",
         [](ProjectRec& p) { p.ReleaseCostItems[2] = Amt(999999.99); }, 13},
        {"third budget $10,000,000", [](ProjectRec& p) { p.ReleaseCostItems[3] = Money(10000000); },
         18},
        {"third budget $1,500,000", [](ProjectRec& p) { p.ReleaseCostItems[3] = Money(1500000); },
         15},
        {"fourth budget $15,000,000",
         [](ProjectRec& p) { p.ReleaseCostItems[4] = Money(15000000); }, 18},
        {"fourth budget under $1,000,000",
         [](ProjectRec& p) { p.ReleaseCostItems[4] = Money(999999); }, 14},
        {"fifth budget $8,000,000", [](ProjectRec& p) { p.ReleaseCostItems[5] = Money(8000000); },
         17},
        {"fifth budget under $1,000,000",
         [](ProjectRec& p) { p.ReleaseCostItems[5] = Money(999999); }, 15},
        // The floor of 3 and the film formats.
        {"low budgets stop at 3",
         [](ProjectRec& p) {
             // The sum is 14 - 1 for the grade - 4 for the first budget - 2 - 2 - 2 - 1 for the
             // others = 2, one under the floor, so the result is raised to 3.
             p.SheetByte8 = 1;
             p.ReleaseCostItems[1] = Money(2000000);
             for (int k = 2; k <= 5; ++k) p.ReleaseCostItems[k] = Money(500000);
         },
         3},
        {"format 2 caps at 14", [](ProjectRec& p) { p.SheetByte2 = 2; }, 14},
        {"format 3 caps at 8", [](ProjectRec& p) { p.SheetByte2 = 3; }, 8},
        {"format 1 does not cap", [](ProjectRec& p) { p.SheetByte2 = 1; }, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed for each row because WorkedProject leaves the effects level, effects budget and
        // film format alone; a value from an earlier row would carry over.
        CurProject = ProjectRec();
        WorkedProject();
        c.change(CurProject);
        // Set after the row's change, to a number no row expects as its ceiling, so that a write
        // to the stored field would show up.
        CurProject.ScreenCeiling = 41;
        EXPECT_EQ(CalcMaxScreenCount(), c.ceiling);
        EXPECT_EQ(CurProject.ScreenCeiling, 41) << "budgets of $3,000,000 and more write nothing";
    }
}

// The returned and the stored ceiling are separate results. Both rows return 10, but a total under
// $3,000,000 also puts 3 in ScreenCeiling, while exactly $3,000,000 leaves it alone.
TEST_F(MarketingCosts, SmallAdvertisingTotalAlsoWritesTheStoredCeiling) {
    // advertising total; the stored ceiling after the call
    struct Case {
        long long first;
        int stored;
    } cases[] = {{2999999, 3}, {3000000, 41}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        CurProject = ProjectRec();
        ProjectRec& p = CurProject;
        p.ProductionBudget = Money(40000000);
        p.StoryLevelsB[3] = 5;
        p.BudgetItem7 = Money(60000000);
        p.SheetByte8 = 3;
        // The other four budgets stay empty after the reset, so this amount is the whole
        // advertising total.
        p.ReleaseCostItems[1] = Money(c.first);
        p.ScreenCeiling = 41;
        // 18 + 3, then -4 for the first budget and -2, -2, -2, -1 for the four empty ones.
        EXPECT_EQ(CalcMaxScreenCount(), 10);
        EXPECT_EQ(p.ScreenCeiling, c.stored);
    }
}

// The count drops to the ceiling when it is above it, for human and computer studios alike; the
// message is for the human one. A count equal to the ceiling, or below it, stays as it is and
// brings no message.
TEST_F(MarketingCosts, LoweringTheScreenCount) {
    // human studio, screens, ceiling; screens after, a message shown
    struct Case {
        bool human;
        int screens, ceiling, after;
        bool message;
    } cases[] = {
        {true, 20, 16, 16, true},
        {false, 20, 16, 16, false},
        {true, 16, 16, 16, false},
        {true, 3, 16, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.human << " " << c.screens);
        CurPlayer = 2;
        // The flag is indexed by studio, so it has to be set for the same number as CurPlayer.
        CurGame.HumanFlags[2] = c.human;
        CurProject.Screens = c.screens;
        CurProject.ScreenCeiling = c.ceiling;
        // The list of shown messages may already hold entries, so the check is on its growth and
        // not on its size.
        const std::size_t before = test::ShownMessages().size();
        // Has to come before the call, since the message is raised inside CapScreensByAdBudget.
        if (c.message) test::ExpectMessage();
        CapScreensByAdBudget();
        EXPECT_EQ(CurProject.Screens, c.after);
        ASSERT_EQ(test::ShownMessages().size(), before + (c.message ? 1 : 0));
        // The size assertion above ends the test on a mismatch, so back() here is the message this
        // row raised.
        if (c.message) {
            const MessageRequest& m = test::ShownMessages().back();
            EXPECT_EQ(m.text, "Number Of Screens decreased due to Ad Budget change.");
            EXPECT_EQ(m.style, MbInformation | MbOkOnly);
        }
    }
}

// A line is its base cost times a factor chosen by genre and production budget. Factors are single
// precision, which explains the odd fractions: 0.8 is held as about 0.8000000119, and times
// 2,000,000 that gives 1,600,000.0238. Factors such as 0.75 and 1.25 are exact and leave none. The
// budget where payment begins is itself excluded: genre 29 gets nothing at $30,000,000 and
// 3,975,000 one dollar higher.
TEST_F(MarketingCosts, AdvanceRevenueByGenreAndBudget) {
    // genre, production budget; the eight lines (0 = not used), the total
    struct Case {
        int genre;
        double budget;
        std::vector<double> lines;
        double total;
    } cases[] = {
        {21, 0, {3500000, 2275000, 5775000, 1750000, 3150000, 5250000, 2100000, 4375000}, 28175000},
        {28, 60000000, {1500000, 0, 0, 750000, 1350000, 2250000, 0, 1875000}, 7725000},
        {28, 50000000, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {1,
         50000000,
         {1600000.0238, 1040000.0155, 2640000.0393, 800000.0119, 1440000.0215, 2400000.0358,
          960000.0143, 2000000.0298},
         12880000.1919},
        // Budgets on a shared boundary take the upper band.
        {1, 69999999, {}, 12880000.1919},
        {1, 70000000, {}, 20125000},
        {1, 70000001, {}, 20125000},
        {1, 99999999, {}, 20125000},
        {1, 100000000, {}, 28175000},
        {29, 30000000, {}, 0},
        {29, 30000001, {0, 0, 0, 750000, 1350000, 0, 0, 1875000}, 3975000},
        {31, 74999999, {}, 3975000},
        {31,
         75000000,
         {0, 0, 0, 1149999.9762, 2069999.9571, 0, 1379999.9714, 2874999.9404},
         7474999.8451},
        {50, 50000001, {0, 975000, 0, 750000, 0, 2250000, 0, 1875000}, 5850000},
        {26, 70000001, {1000000, 650000, 1650000, 500000, 900000, 0, 600000, 1250000}, 6550000},
        {36, 60000001, {}, 6019999.8975},
        {44, 60000001, {}, 5840000.0871},
        {2, 60000000, {}, 0},
        {2, 60000001, {0, 0, 0, 600000.0238, 1080000.0429, 0, 0, 0}, 1680000.0667},
        {2, 79999999, {}, 1680000.0667},
        {2, 80000000, {0, 0, 0, 800000.0119, 1440000.0215, 0, 960000.0143, 0}, 3200000.0477},
        {40, 200000000, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "genre " << c.genre << " at " << c.budget);
        CurProject = ProjectRec();
        // Filled with a wrong amount first, so that a line the genre does not use has to be set to
        // zero by the call and not just skipped.
        for (auto& line : CurProject.AdCostsByGenre) line = Money(999);
        CurProject.Genre = c.genre;
        CurProject.ProductionBudget = Amt(c.budget);
        CalcAdvanceRevenue();
        // Rows with an empty list check the total alone.
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(CurProject.AdCostsByGenre[static_cast<int>(i) + 1], Amt(c.lines[i]))
                << "line " << i + 1;
        EXPECT_EQ(CurProject.AdvancedRevenue, Amt(c.total));
    }
}

// The cost is the sum of the style prices times a multiplier, which in these rows is 1 plus the
// three options. In the first row the options 1, 0 and 2 give 4, and (10,000 + 100,000 + 25,000) x
// 4 = 540,000. A code in no tier adds nothing, so a high multiplier still ends at 0.
TEST_F(MarketingCosts, SoundtrackTiers) {
    // on, options 1-3, the ten styles; the cost (default prices 10,000 / 25,000 / 100,000)
    struct Case {
        const char* name;
        bool on;
        int choice1, choice2, choice3;
        std::vector<int> styles;
        long long cost;
    } cases[] = {
        {"tiers 1, 3 and 2 at multiplier 4", true, 1, 0, 2, {6, 2, 3}, 540000},
        {"no sound track costs nothing", false, 1, 0, 2, {6, 2, 3}, 0},
        {"multiplier 1, all ten titles of tier 1",
         true,
         0,
         0,
         0,
         {1, 63, 55, 50, 47, 38, 25, 19, 14, 11},
         100000},
        {"tier 2 codes", true, 0, 1, 0, {4, 56, 42}, 150000},
        {"tier 3 codes", true, 0, 0, 0, {9, 61, 57, 60}, 400000},
        {"codes no tier prices", true, 1, 1, 5, {0, -3, 64, 200}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurProject = ProjectRec();
        ProjectRec& p = CurProject;
        p.SoundtrackOn = c.on;
        p.SoundtrackFactorB = c.choice1;
        p.SoundtrackFactorC = c.choice2;
        p.SoundtrackFactorA = c.choice3;
        // A leftover cost that the call must replace, also when the result is zero because the
        // sound track is off.
        p.SoundtrackCost = Money(7);
        // Slots count from 1. Those past the end of the list keep the 0 from the reset, a code
        // that has no price.
        for (std::size_t t = 0; t < c.styles.size(); ++t)
            p.SoundtrackItems[static_cast<int>(t) + 1] = c.styles[t];
        CalcSoundtrackCost();
        EXPECT_EQ(p.SoundtrackCost, Money(c.cost));
    }
}

// An offer is a percentage of the production budget, again with a single-precision factor: 3% of
// 50,000,000 comes to 1,499,999.9665, not 1,500,000. The three calls build on each other, so their
// order matters: the later checks depend on offers stored earlier.
TEST_F(MarketingCosts, TerritoryOffers) {
    ProjectRec& p = CurProject;
    p.Greenlight = true;
    p.ProductionBudget = Money(50000000);
    CalcTerritoryOffers();
    // territory, percent, offer
    const struct {
        int n;
        float percent;
        double offer;
    } offers[] = {{1, 3, 1499999.9665}, {6, 7, 3500000.0149}, {2, 5, 2500000.0373}};
    for (const auto& o : offers) {
        SCOPED_TRACE(o.n);
        EXPECT_EQ(p.MarketBudget[o.n], Amt(o.offer));
        // The share is stored as a percentage, 3 and not 0.03.
        EXPECT_EQ(static_cast<float>(p.MarketShare[o.n]), o.percent);
    }
    // All the shares together come to 65% of the budget, so this also catches a wrong percentage
    // in a territory not listed above.
    Money total;
    for (int n = 1; n <= kTerritories; ++n) total += p.MarketBudget[n];
    EXPECT_EQ(total, Amt(32499999.4599));
    EXPECT_EQ(p.MarketBudget[21], Money());

    // A sold territory keeps its offer when the budget changes; the others follow it.
    p.RegionalPartners[1] = 1;
    // Territory 1 now has a partner and would otherwise fall to about 900,000. Territory 6 has
    // none and is worked out again as 7% of 30,000,000.
    p.ProductionBudget = Money(30000000);
    CalcTerritoryOffers();
    EXPECT_EQ(p.MarketBudget[1], Amt(1499999.9665));
    EXPECT_EQ(p.MarketBudget[6], Amt(2100000.0089));

    // Without a greenlight nothing changes.
    p.Greenlight = false;
    // A new budget that would lift territory 6 to about 6,300,000 if offers were still being
    // recalculated.
    p.ProductionBudget = Money(90000000);
    CalcTerritoryOffers();
    EXPECT_EQ(p.MarketBudget[6], Amt(2100000.0089));
}

}  // namespace

}  // namespace velmora
