// The production budget: the budget lines and totals of whole projects, the location factor
// and pre-production months, the phase-month rules, manual mode, the frozen budget, the guards
// and the unit prices written into the game record.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "core/converter_fixture.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/startup_files.h"
#include "projects/project_budget.h"
#include "projects/project_defaults.h"
#include "setup/default_records.h"
#include "support/money_print.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

using Change = std::function<void(ProjectRec&)>;

// Talent already paid comes on top of the computed subtotal. A nonzero sum keeps the two totals
// apart: a new project has a subtotal of 87,090,000 and a production budget of 88,090,000.
constexpr long long kTalentPaid = 1000000;

// RecalcProjectBudget takes no arguments. It works on the globals CurProject and CurGame, so each
// test prepares those, makes the call and reads the results back from them.
struct Budget : ::testing::Test {
    void SetUp() override {
        test::OpenConverterDicts();
        // The computation writes its unit prices into CurGame. Without this reset a test would
        // start from the prices left by the one before it, and the check of the start-up value
        // 10,000 would depend on test order.
        ResetGameVariables();  // the start-up price tables
        // Must be set before NewProject, since InitNewProjectRecord copies the font name into the
        // text styles of the record.
        MainFontName = "Verdana";
        // On screen 3 the computation needs a slot and a valid player. Slot 0, player 0 or player
        // 11 would make it return without writing.
        CurScreen = 3;
        CurSlot = 1;
        CurPlayer = 1;
        CurProject = NewProject();
    }
    // A new project: 3 sets, set 1 at location 11, no stages, class 14, every level 3, no
    // content levels, post tier 1, 100 minutes, live action, computed lines.
    static ProjectRec NewProject() {
        // The record is zeroed first because the two calls below leave some of its bytes
        // untouched, and values of the previous case would survive there.
        CurProject = ProjectRec();
        // Clearing comes before the new-project values. Both calls write some of the same fields,
        // such as the title, and the later one wins.
        ClearProjectRecord();
        InitNewProjectRecord();
        CurProject.HireTableTotal = Money(kTalentPaid);
        return CurProject;
    }
};

// The figures of a whole project, in dollars.
struct Figures {
    // The figures overlap: addOns, levelCost and locationCost are parts of preProduction, and
    // line[] holds the parts of lines. The subtotal therefore adds up only preProduction, crews,
    // departments, lines and post.
    float locationFactor;
    int pm1, pm2, pm3;
    long long addOns, levelCost, locationCost, preProduction, crews, departments;
    long long line[4];
    long long lines, post, production;
};

// Compares a recalculated record with the expected figures. The field numbers do not follow the
// order of the budget: BudgetItem4 is pre-production, BudgetItem1 the crews and BudgetItem3 the
// sum of the level lines.
void ExpectFigures(const ProjectRec& p, const Figures& f) {
    // An exact comparison in single precision, so the factor must come out as the very float of
    // the literal, for example 0.65f.
    EXPECT_EQ(float(p.BudgetFactor2), f.locationFactor);
    EXPECT_EQ(int(p.PhaseMonths[1]), f.pm1);
    EXPECT_EQ(int(p.PhaseMonths[2]), f.pm2);
    EXPECT_EQ(int(p.PhaseMonths[3]), f.pm3);
    EXPECT_EQ(p.BudgetItem1Calc, Money(f.addOns));
    EXPECT_EQ(p.BudgetItem2, Money(f.levelCost));
    EXPECT_EQ(p.BudgetItem6, Money(f.locationCost));
    EXPECT_EQ(p.BudgetItem4, Money(f.preProduction));
    EXPECT_EQ(p.BudgetItem1, Money(f.crews));
    EXPECT_EQ(p.BudgetItem5, Money(f.departments));
    // BudgetCalc4 counts from 1 and the expected array from 0.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(p.BudgetCalc4[k], Money(f.line[k - 1])) << "line " << k;
    EXPECT_EQ(p.BudgetItem3, Money(f.lines));
    EXPECT_EQ(p.BudgetItem7, Money(f.post));
    EXPECT_EQ(p.BudgetSubtotal, Money(f.production));
    EXPECT_EQ(p.ProductionBudget, Money(f.production + kTalentPaid));
}

// Traced: the location cost is 3 sets x 3 months x 1,000,000 = 9,000,000, which is part of the
// 14,280,000 of pre-production. The subtotal is 14,280,000 + 9,600,000 + 3,990,000 + 5,220,000 +
// 54,000,000 = 87,090,000.
const Figures kNewProject = {1.0f,
                             3,
                             3,
                             6,
                             0,
                             600000,
                             9000000,
                             14280000,
                             9600000,
                             3990000,
                             {0, 4500000, 720000, 0},
                             5220000,
                             54000000,
                             87090000};

// Each case changes a new project and checks the whole budget. With factor 1.5 the single lines
// carry it once, 4,500,000 becoming 6,750,000, and their sum carries it twice more: 7,830,000 x
// 2.25 = 17,617,500. At 0.65 the same step gives 1,433,542.50, and the half dollar is dropped.
TEST_F(Budget, WholeProjects) {
    struct Case {
        const char* name;
        Change change;
        Figures want;
    } cases[] = {
        {"a new project", [](ProjectRec&) {}, kNewProject},
        // Level, sets and staff carry the factor once, crews and departments twice, the level
        // lines three times; five unbooked stages away from home add two months.
        {"set 1 at a location of factor 1.5",
         [](ProjectRec& p) { p.SheetLevelsA[1] = 22; },
         {1.5f,
          5,
          3,
          6,
          0,
          900000,
          22500000,
          35100000,
          21600000,
          11137500,
          {0, 6750000, 1080000, 0},
          17617500,
          54000000,
          139455000}},
        // Regression: 0.65 is a shade below itself in single precision, so the lines fell
        // short of whole dollars and the phase charges left odd dollars in the cash.
        {"set 1 at a location of factor 0.65: every line in whole dollars",
         [](ProjectRec& p) { p.SheetLevelsA[1] = 12; },
         {0.65f,
          5,
          3,
          6,
          0,
          390000,
          9750000,
          15210000,
          4056000,
          2091375,
          {0, 2925000, 468000, 0},
          1433542,
          54000000,
          76790917}},
        // Regression: 0.9 in single precision, averaged over four sets, made crews of
        // $7,775,998 and a pre-production line of $30,563,997.
        {"four sets at a location of factor 0.9: round lines",
         [](ProjectRec& p) {
             // Four sets away from home with five unbooked stages take 4 + 2 = 6 months, so the
             // location cost is 4 x 6 x 1,000,000 x 0.9 = 21,600,000. Sets 2 to 4 have no location
             // code and take over the factor of set 1.
             p.StoryLevels[1] = 4;
             p.SheetLevelsA[1] = 20;
         },
         {0.9f,
          6,
          3,
          6,
          0,
          540000,
          21600000,
          30564000,
          7776000,
          4398300,
          {0, 4050000, 648000, 0},
          3805380,
          54000000,
          100543680}},
        {"budget class 2.0 and both add-ons",
         [](ProjectRec& p) {
             // The class factor doubles pre-production but not the add-ons: 2 x 14,280,000 +
             // 15,000,000 = 43,560,000. Crews, departments and the sum of the lines double too.
             // Post-production and the level and location figures shown on their own do not.
             p.BudgetFactor = 2.0f;
             p.SheetByte2 = 3;
             p.SheetByte3 = 5;
         },
         {1.0f,
          3,
          3,
          6,
          15000000,
          600000,
          9000000,
          43560000,
          19200000,
          7980000,
          {0, 4500000, 720000, 0},
          10440000,
          54000000,
          135180000}},
        {"content levels of the cast and the minor roles",
         [](ProjectRec& p) {
             p.RoleDesc11[1] = 4;  // content B of roles 1 and 2: average 3
             p.RoleDesc11[2] = 2;
             p.RoleDesc11[7] = 5;  // an inactive role does not count
             // Here the minor roles count as one more entry beside role 1: (5 + 1) / 2 = 3.
             p.RoleDesc10[1] = 5;  // content C of role 1 and the minor roles: average 3
             p.StoryCode11 = 1;
         },
         {1.0f,
          3,
          5,
          6,
          0,
          600000,
          9000000,
          14280000,
          16000000,
          5190000,
          {6300000, 4500000, 1440000, 3600000},
          15840000,
          54000000,
          105310000}},
        {"an animated film",
         [](ProjectRec& p) { p.StoryType = 2; },
         {1.0f,
          14,
          4,
          5,
          0,
          3600000,
          9000000,
          17280000,
          54600000,
          3990000,
          {0, 4500000, 720000, 0},
          5220000,
          54000000,
          135090000}},
        {"codes outside their tables cost nothing",
         [](ProjectRec& p) {
             // An unknown tier makes post-production free but gives it the full 14 months, so cost
             // and length do not fall together.
             p.SheetByte8 = 7;  // post tier
             p.SheetByte2 = 9;  // add-ons
             p.SheetByte3 = 9;
             // One crew of ten drops out, which leaves nine tenths of 9,600,000 = 8,640,000.
             p.BudgetLevels[1] = 6;  // a crew level
             // An unknown level removes the level cost and the staff, so pre-production shrinks to
             // the location cost of 9,000,000.
             p.SheetByte5 = 7;       // pre-production level
         },
         {1.0f,
          3,
          3,
          14,
          0,
          0,
          9000000,
          9000000,
          8640000,
          3990000,
          {0, 4500000, 720000, 0},
          5220000,
          0,
          26850000}},
        {"manual lines stay; the totals and months follow",
         [](ProjectRec& p) {
             // False switches to manual mode. The location factor then stays 1.0 although set 1 is
             // at a location of 1.5, while the stage months for being away are still added: 3 + 2
             // = 5.
             p.OnLocation = false;
             p.SheetLevelsA[1] = 22;
             p.BudgetItem4 = Money(1000000);
             p.BudgetItem1 = Money(2000000);
             p.BudgetItem5 = Money(3000000);
             p.BudgetItem3 = Money(4000000);
             p.BudgetItem7 = Money(5000000);
             // The level and location costs keep their odd values but stay out of the total. The
             // five lines entered above make up exactly 15,000,000.
             p.BudgetItem2 = Money(777);
             p.BudgetItem6 = Money(888);
             // Set to 1 so that the test can see manual mode reset the four single lines to zero.
             for (int k = 1; k <= 4; ++k) p.BudgetCalc4[k] = Money(1);
         },
         {1.0f,
          5,
          3,
          6,
          0,
          777,
          888,
          1000000,
          2000000,
          3000000,
          {0, 0, 0, 0},
          4000000,
          5000000,
          15000000}},
        {"manual without special effects has no post-production",
         [](ProjectRec& p) {
             p.OnLocation = false;
             // With this level at 0 even a post-production amount entered by hand is set to zero,
             // and the phase falls to its minimum of 3 months. The subtotal is 1 + 2 + 3 + 4 = 10
             // million.
             p.StoryLevelsB[3] = 0;
             p.BudgetItem4 = Money(1000000);
             p.BudgetItem1 = Money(2000000);
             p.BudgetItem5 = Money(3000000);
             p.BudgetItem3 = Money(4000000);
             p.BudgetItem7 = Money(5000000);
         },
         {1.0f, 3, 3, 3, 0, 0, 0, 1000000, 2000000, 3000000, {0, 0, 0, 0}, 4000000, 0, 10000000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh record for each case, because the recalculation leaves its results in
        // CurProject.
        CurProject = NewProject();
        c.change(CurProject);
        // Taken after the change and before the computation, so the checks below compare with the
        // chosen codes and not with the defaults.
        const ProjectRec before = CurProject;
        RecalcProjectBudget();
        ExpectFigures(CurProject, c.want);
        // The choices themselves are never rewritten.
        EXPECT_EQ(int(CurProject.SheetByte8), int(before.SheetByte8));
        // A code outside its table must stay as it is: add-on 9 costs nothing but is still 9
        // afterwards.
        EXPECT_EQ(int(CurProject.SheetByte2), int(before.SheetByte2));
        EXPECT_EQ(int(CurProject.SheetByte5), int(before.SheetByte5));
        EXPECT_EQ(int(CurProject.BudgetLevels[1]), int(before.BudgetLevels[1]));
    }
}

// The factor is the mean over the sets, and a set without a valid location takes the mean so far.
// Codes 11, 22, 0 give 1.0, 1.5 and 1.25, so the mean stays 1.25. The months start at one per set
// with a minimum of 3, and unbooked stages add to them only when a set is away from home.
TEST_F(Budget, LocationFactorAndPreProductionMonths) {
    // sets, location codes, stage entries, budget class, location factor, pre-production months
    struct Case {
        const char* name;
        int sets;
        int codes[5];
        int stages[5];
        // Scales the stage months before they are rounded half to even: 0.5 becomes 0 and 1.5
        // becomes 2, so three unbooked stages give 3 or 5 months in all.
        int budgetClass;
        float factor;
        int pm1;
    } cases[] = {
        {"no sets", 0, {22, 22, 0, 0, 0}, {31, 31, 31, 31, 31}, 14, 1.0f, 5},
        {"an invalid set takes the running mean",
         4,
         {22, 0, 13, 14, 0},
         {1, 2, 3, 4, 5},
         14,
         1.25f,
         4},
        {"an invalid first set counts 1.0", 2, {0, 22, 0, 0, 0}, {1, 2, 3, 4, 5}, 14, 1.25f, 3},
        {"a code above 50 is no location", 1, {99, 0, 0, 0, 0}, {1, 2, 3, 4, 5}, 14, 1.0f, 3},
        {"more than five sets count as five",
         9,
         {11, 11, 11, 11, 11},
         {31, 31, 31, 31, 31},
         14,
         1.0f,
         5},
        {"at home no stage months", 3, {11, 0, 0, 0, 0}, {31, 31, 31, 31, 31}, 14, 1.0f, 3},
        {"set 2 away, five unbooked stages",
         3,
         {11, 22, 0, 0, 0},
         {31, 31, 31, 31, 31},
         14,
         1.25f,
         5},
        {"three unbooked stages", 3, {22, 0, 0, 0, 0}, {1, 2, 31, 32, 31}, 14, 1.5f, 4},
        {"two unbooked stages", 3, {22, 0, 0, 0, 0}, {1, 2, 3, 31, 31}, 14, 1.5f, 3},
        {"stage 0 is no stage", 3, {22, 0, 0, 0, 0}, {0, 0, 0, 4, 5}, 14, 1.5f, 4},
        {"class 1 at 0.5 adds nothing (half to even)",
         3,
         {22, 0, 0, 0, 0},
         {1, 2, 31, 31, 31},
         19,
         1.5f,
         3},
        {"class 1 at 1.5 adds two (half to even)",
         3,
         {22, 0, 0, 0, 0},
         {1, 2, 31, 31, 31},
         9,
         1.5f,
         5},
        {"class 2 at 1.5 adds three", 3, {22, 0, 0, 0, 0}, {31, 31, 31, 31, 31}, 9, 1.5f, 6},
        {"a budget class outside 1-24 counts as 14",
         3,
         {22, 0, 0, 0, 0},
         {31, 31, 31, 31, 31},
         99,
         1.5f,
         5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CurProject = NewProject();
        ProjectRec& p = CurProject;
        p.StoryLevels[1] = c.sets;
        // The record arrays count from 1, the case arrays from 0. All five entries are written
        // even when fewer sets are in use, so a case can also check that surplus ones are ignored.
        for (int k = 1; k <= 5; ++k) {
            p.SheetLevelsA[k] = c.codes[k - 1];
            p.SheetLevelsB[k] = c.stages[k - 1];
        }
        p.SheetByte6 = c.budgetClass;
        RecalcProjectBudget();
        EXPECT_EQ(float(p.BudgetFactor2), c.factor);
        EXPECT_EQ(int(p.PhaseMonths[1]), c.pm1);
        // Class 99 is computed as 14 but stays 99 in the record.
        EXPECT_EQ(int(p.SheetByte6), c.budgetClass);  // not written back
    }
}

// A new project takes 3, 3 and 6 months. The running times sit on both sides of each step:
// shooting gains a month at 148, 171 and 211 minutes. One of a pair adds 3, 2 and 4 months and one
// of a trilogy 3, 4 and 4. With both flags the first two phases reach 9 each, and post-production
// stays at 10.
TEST_F(Budget, PhaseMonths) {
    // the change, the three phase lengths
    struct Case {
        const char* name;
        Change change;
        int pm1, pm2, pm3;
    } cases[] = {
        {"running time 147", [](ProjectRec& p) { p.EditRunningTime[0] = 147; }, 3, 3, 6},
        {"running time 148", [](ProjectRec& p) { p.EditRunningTime[0] = 148; }, 3, 4, 6},
        {"running time 170", [](ProjectRec& p) { p.EditRunningTime[0] = 170; }, 3, 4, 6},
        {"running time 171", [](ProjectRec& p) { p.EditRunningTime[0] = 171; }, 3, 5, 6},
        {"running time 210", [](ProjectRec& p) { p.EditRunningTime[0] = 210; }, 3, 5, 6},
        {"running time 211", [](ProjectRec& p) { p.EditRunningTime[0] = 211; }, 3, 6, 6},
        {"effects levels", [](ProjectRec& p) { p.StoryLevelsB[1] = p.StoryLevelsB[2] = 5; }, 3, 4,
         6},
        {"post-production is at most 14 months",
         [](ProjectRec& p) {
             // The total here is 3 + 3 + 14 = 20, well under 26, so it is the limit of the phase
             // itself that shows.
             p.StoryLevelsB[3] = 5;
             p.SheetByte8 = 3;
         },
         3, 3, 14},
        {"post-production is at least 3 months", [](ProjectRec& p) { p.StoryLevelsB[3] = 0; }, 3, 3,
         3},
        {"more than 26 months in all become 6, 5 and 14",
         [](ProjectRec& p) {
             // The phases would come to 5 + 8 + 14 = 27 months. Above 26 they are not trimmed one
             // by one but replaced by the fixed set 6, 5 and 14, so the first phase even grows.
             p.StoryLevels[1] = 5;
             p.StoryLevelsB[1] = p.StoryLevelsB[2] = p.StoryLevelsB[3] = 5;
             p.SheetByte8 = 3;
             p.EditRunningTime[0] = 211;
         },
         6, 5, 14},
        {"26 months in all stay",
         [](ProjectRec& p) {
             // One set fewer gives 4 + 8 + 14 = 26, exactly on the limit, and the computed months
             // stand.
             p.StoryLevels[1] = 4;
             p.StoryLevelsB[1] = p.StoryLevelsB[2] = p.StoryLevelsB[3] = 5;
             p.SheetByte8 = 3;
             p.EditRunningTime[0] = 211;
         },
         4, 8, 14},
        {"one of a pair", [](ProjectRec& p) { p.ShootingTwoSequels = true; }, 6, 5, 10},
        {"one of a trilogy", [](ProjectRec& p) { p.ShootingTrilogy = true; }, 6, 7, 10},
        {"both set flags, capped",
         [](ProjectRec& p) { p.ShootingTwoSequels = p.ShootingTrilogy = true; }, 9, 9, 10},
        {"an animated pair is 14, 4 and 5",
         [](ProjectRec& p) {
             // Animation has fixed phase lengths, and the extra months of a pair are not added to
             // them. The whole-project case with story type 2 gives the same 14, 4 and 5.
             p.StoryType = 3;
             p.ShootingTwoSequels = true;
         },
         14, 4, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CurProject = NewProject();
        c.change(CurProject);
        RecalcProjectBudget();
        EXPECT_EQ(int(CurProject.PhaseMonths[1]), c.pm1);
        EXPECT_EQ(int(CurProject.PhaseMonths[2]), c.pm2);
        EXPECT_EQ(int(CurProject.PhaseMonths[3]), c.pm3);
    }
}

// Only the two flags together freeze the budget; greenlit alone or started alone still computes.
// The slot and player are required on screen 3 but not on screen 5, while the freeze holds on
// both.
TEST_F(Budget, FrozenOnceAGreenlitFilmHasStartedAndSkippedWithoutASlotOrPlayer) {
    // screen, slot, player, greenlit, started, whether the budget is computed
    struct Case {
        int screen, slot, player;
        bool greenlit, started, computed;
    } cases[] = {
        {3, 1, 1, true, false, true},   {3, 1, 1, false, true, true},
        {3, 1, 1, true, true, false},   {3, 0, 1, false, false, false},
        {3, 1, 0, false, false, false}, {3, 1, 11, false, false, false},
        {5, 0, 0, false, false, true},  {5, 1, 1, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "screen " << c.screen << " slot " << c.slot << " player " << c.player
                     << " greenlit " << c.greenlit << " started " << c.started);
        // Set before the record is built and the computation runs, since the guards read these
        // globals and not the project.
        CurScreen = c.screen;
        CurSlot = c.slot;
        CurPlayer = c.player;
        CurProject = NewProject();
        CurProject.Greenlight = c.greenlit;
        CurProject.PreProductionStarted = c.started;
        const ProjectRec before = CurProject;
        RecalcProjectBudget();
        // Compares the whole record byte by byte: a skipped run must leave every field alone, not
        // just the totals.
        const bool changed = std::memcmp(&before, &CurProject, sizeof before) != 0;
        EXPECT_EQ(changed, c.computed);
        if (c.computed) {
            EXPECT_EQ(CurProject.BudgetSubtotal, Money(kNewProject.production));
        }
    }
}

TEST_F(Budget, EveryRunPricesTheStaffAtTheCrewsUnitPriceAndWritesTheUnitPrices) {
    // Fault: the staff were priced from the game's crew price before the computation wrote
    // it, so the first budget after start-up or a load came out lower than every later one.
    EXPECT_EQ(CurGame.BudgetUnit, Money(10000));  // the start-up value
    // The first run starts from the start-up price and the second from the price the first one
    // wrote. Equal figures show that the result does not depend on what CurGame held before.
    // CurGame is deliberately not reset between the runs.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        CurProject = NewProject();
        RecalcProjectBudget();
        ExpectFigures(CurProject, kNewProject);
    }
    // The computation has replaced the start-up value of 10,000 by its own crew price.
    EXPECT_EQ(CurGame.BudgetUnit, Money(80000));
    EXPECT_EQ(CurGame.BudgetAmountA, Money(50000));
    const long long lines[] = {700000, 500000, 80000, 200000};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(CurGame.BudgetTableA[k], Money(lines[k - 1]));
    const long long tiers[] = {3000000, 6000000, 10000000};
    for (int t = 1; t <= 3; ++t) EXPECT_EQ(CurGame.ProductionSheetTable[t], Money(tiers[t - 1]));
}

}  // namespace
}  // namespace velmora
