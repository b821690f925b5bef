// The production budget computation.
#include "projects/project_budget.h"

#include <algorithm>
#include <cmath>

#include "base/money.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

constexpr int kSourcesScreen = 5;
constexpr int kMaxSets = 5;
constexpr int kDefaultBudgetClass = 14;

// The unit prices the computation works with; it writes them into the game record.
constexpr long long kPreProdLevelUnit = 50000;
constexpr long long kCrewUnitPrice = 80000;  // the crews and the pre-production staff
constexpr long long kLevelLinePrice[4] = {700000, 500000, 80000, 200000};
constexpr long long kPostTierPrice[3] = {3000000, 6000000, 10000000};
constexpr long long kAnimationLevelCost = 3000000;
constexpr long long kAnimationCrewCost = 45000000;

// Price p at level 1-5 doubles with each level (p, 2p, 4p, 8p, 16p); any other level costs
// nothing.
Money Tier(Money price, int level) {
    if (level < 1 || level > 5) return Money();
    return price * static_cast<double>(1 << (level - 1));
}

// Money times a factor kept in single precision, in whole dollars (halves to even). The factor
// stands for the decimal it was given as (0.65, 0.9, 1.1), which single precision holds a shade
// off, so it is taken to six decimal places: a line of 0.9 x $100,000,000 is $90,000,000, not
// $89,999,997.6. Whole lines are what the sheet shows and the ledger charges, so the three
// phase charges add up to the budget and cash and cost to date keep round dollars.
Money Times(Money m, float factor) {
    const double decimal = std::round(static_cast<double>(factor) * 1e6) / 1e6;
    return Money(RoundHalfEven(m.toDouble() * decimal));
}

// The multiplier of a budget class; a class outside 1-24 counts as the usual class 14.
float BudgetClassMultiplier(int budgetClass) {
    if (budgetClass < 1 || budgetClass > 24) budgetClass = kDefaultBudgetClass;
    return CurGame.ProductionFactors[budgetClass];
}

// The mean content level of the minor roles' level (when above 0) and the active cast roles'
// levels above 0, by integer division; 0 when there are none.
int ContentAverage(int minorLevel, const Array1<Byte, kRoles>& roleLevels) {
    int sum = 0, count = 0;
    if (minorLevel > 0) {
        sum += minorLevel;
        ++count;
    }
    for (int r = 1; r <= kCastRoles; ++r) {
        if (CurProject.RoleActive[r].get() == Flag::True && roleLevels[r] > 0) {
            sum += roleLevels[r];
            ++count;
        }
    }
    return count == 0 ? 0 : sum / count;
}

}  // namespace

void RecalcProjectBudget() {
    ProjectRec& p = CurProject;
    GameRec& g = CurGame;
    if (CurScreen != kSourcesScreen && (CurSlot == 0 || CurPlayer < 1 || CurPlayer > 10)) return;
    // Once pre-production of a greenlit film has begun its budget is frozen.
    if (p.Greenlight.get() == Flag::True && p.PreProductionStarted.get() == Flag::True) return;

    const bool autoBudget = p.OnLocation.get() == Flag::True;
    // More sets than the five location slots count as five.
    const int sets = std::min<int>(p.StoryLevels[1], kMaxSets);

    // Location factor: the running mean of the sets' location factors; a set without a
    // location (a code outside 1-50) takes the running value, which starts at 1.0.
    // The mean is taken in double precision and kept in single, so four sets at 0.9 keep 0.9.
    float lf = 1.0f;
    if (autoBudget) {
        double sum = 0.0;
        for (int n = 1; n <= sets; ++n) {
            const int code = p.SheetLevelsA[n];
            sum += code >= 1 && code <= 50 ? static_cast<double>(g.LocationFactors[code]) : lf;
            lf = static_cast<float>(sum / n);
        }
        p.BudgetFactor2 = lf;
    } else {
        p.BudgetFactor2 = 1.0f;
    }
    // The level lines of manual mode carry a factor of 0.
    const float lineFactor = autoBudget ? lf : 0.0f;

    // Pre-production months: one per set, at least 3; away from the home lot (set 1 or 2 at
    // a location above 11) more months when three or more of the stage entries are unbooked.
    int pm1 = std::max(sets, 3);
    if (p.SheetLevelsA[1] > 11 || p.SheetLevelsA[2] > 11) {
        int unbooked = 0;
        for (int k = 1; k <= 5; ++k)
            if (p.SheetLevelsB[k] < 1 || p.SheetLevelsB[k] > 30) ++unbooked;
        const int stageClass = unbooked == 5 ? 2 : (unbooked >= 3 ? 1 : 0);
        pm1 += static_cast<int>(
            RoundHalfEven(stageClass * static_cast<double>(BudgetClassMultiplier(p.SheetByte6))));
    }

    // Add-ons.
    Money addOns;
    if (p.SheetByte2 >= 1 && p.SheetByte2 <= 3) addOns += g.CostRuleTable[p.SheetByte2];
    if (p.SheetByte3 >= 1 && p.SheetByte3 <= 5) addOns += g.ProductionCostTable[p.SheetByte3];
    p.BudgetItem1Calc = addOns;

    // Sets, level and staff; the staff are priced at the crews' unit price in every run.
    g.BudgetAmountA = kPreProdLevelUnit;
    const Money setCost = Times(g.BudgetAmountB * static_cast<double>(sets * pm1), lf);
    const int level = p.SheetByte5;
    const Money levelCost = Tier(Money(kPreProdLevelUnit) * static_cast<double>(level), level);
    if (autoBudget) {
        p.BudgetItem2 = Times(levelCost, lf);
        if (p.StoryType > 1) p.BudgetItem2 += Money(kAnimationLevelCost);
    }
    Money staff =
        (levelCost + Tier(Money(kCrewUnitPrice) * static_cast<double>(p.SheetByte7), level)) *
        static_cast<double>(pm1);
    if (autoBudget) {
        staff = Times(staff, lf);
        p.BudgetItem6 = setCost;
        p.BudgetItem4 = Times(p.BudgetItem2 + p.BudgetItem6 + staff, p.BudgetFactor) + addOns;
    }

    // The cast's content averages.
    const int avgB = ContentAverage(p.StoryCode10, p.RoleDesc11);
    const int avgC = ContentAverage(p.StoryCode11, p.RoleDesc10);
    p.BudgetByte2 = avgB;
    p.BudgetByte1 = avgC;

    // Production months: the effects levels and content, at least 3, longer for a long film.
    const int fx1 = p.StoryLevelsB[1], fx2 = p.StoryLevelsB[2], fx3 = p.StoryLevelsB[3];
    int pm2 = std::max((fx1 + fx2 + fx3 + avgB + avgC) / 3, 3);
    const int runningTime = p.EditRunningTime[0];
    if (runningTime > 210)
        pm2 += 3;
    else if (runningTime >= 171)
        pm2 += 2;
    else if (runningTime >= 148)
        pm2 += 1;

    // Departments: the first over the production months, the next two over pre-production,
    // the fourth once.
    const Money departments = g.BudgetTableB[1] * static_cast<double>(p.SheetLevelsD[1] * pm2) +
                              g.BudgetTableB[2] * static_cast<double>(p.SheetLevelsD[2] * pm1) +
                              g.BudgetTableB[3] * static_cast<double>(p.SheetLevelsD[3] * pm1) +
                              g.BudgetTableB[4] * static_cast<double>(p.SheetLevelsD[4]);
    if (autoBudget) p.BudgetItem5 = Times(departments, lf);

    // Crews.
    g.BudgetUnit = kCrewUnitPrice;
    Money crews;
    for (int c = 1; c <= 10; ++c) crews += Tier(Money(kCrewUnitPrice), p.BudgetLevels[c]);
    crews = Times(crews * static_cast<double>(pm2), lf);
    if (autoBudget) {
        p.BudgetItem1 = crews;
        if (p.StoryType > 1) p.BudgetItem1 += Money(kAnimationCrewCost);
    }

    // Level lines, kept in both modes.
    for (int k = 1; k <= 4; ++k) g.BudgetTableA[k] = kLevelLinePrice[k - 1];
    const int levelValue[4] = {avgB, fx1, fx2, avgC};
    const int months[4] = {1, 1, pm2 / 2, pm2 / 2};
    Money lines;
    for (int k = 1; k <= 4; ++k) {
        Money line;
        if (levelValue[k - 1] > 0) {
            line = Times(g.BudgetTableA[k] * static_cast<double>(p.SheetLevelsC[k] *
                                                                 levelValue[k - 1] * months[k - 1]),
                         lineFactor);
        }
        p.BudgetCalc4[k] = line;
        lines += line;
    }
    if (autoBudget) p.BudgetItem3 = Times(lines, lf);

    // Post-production.
    const int specialFx = p.StoryLevelsB[3];
    p.SheetByte9 = specialFx > 0 ? 1 : 0;
    if (specialFx == 0) p.BudgetItem7 = Money();
    for (int t = 1; t <= 3; ++t) g.ProductionSheetTable[t] = kPostTierPrice[t - 1];
    int units = specialFx;
    for (int k = 1; k <= 5; ++k) units += p.SheetLevelsE[k];
    if (autoBudget) {
        const int tier = p.SheetByte8;
        p.BudgetItem7 = tier >= 1 && tier <= 3 ? g.ProductionSheetTable[tier] *
                                                     static_cast<double>(units * p.SheetByte9)
                                               : Money();
    }

    // The phase lengths; the money above used the first two before these adjustments.
    int pm3 = std::clamp(specialFx + p.SheetByte8 * specialFx, 3, 14);
    if (pm1 + pm2 + pm3 > 26) {
        pm1 = 6;
        pm2 = 5;
        pm3 = 14;
    }
    if (p.ShootingTwoSequels.get() == Flag::True) {
        pm1 = std::min(pm1 + 3, 9);
        pm2 = std::min(pm2 + 2, 7);
        pm3 = std::min(pm3 + 4, 10);
    }
    if (p.ShootingTrilogy.get() == Flag::True) {
        pm1 = std::min(pm1 + 3, 9);
        pm2 = std::min(pm2 + 4, 9);
        pm3 = std::min(pm3 + 4, 10);
    }
    if (p.StoryType > 1) {
        pm1 = 14;
        pm2 = 4;
        pm3 = 5;
    }
    p.PhaseMonths[1] = pm1;
    p.PhaseMonths[2] = pm2;
    p.PhaseMonths[3] = pm3;

    // The budget class scales three lines, and the location factor does once more.
    p.BudgetItem1 = Times(Times(p.BudgetItem1, p.BudgetFactor), p.BudgetFactor2);
    p.BudgetItem5 = Times(Times(p.BudgetItem5, p.BudgetFactor), p.BudgetFactor2);
    p.BudgetItem3 = Times(Times(p.BudgetItem3, p.BudgetFactor), p.BudgetFactor2);
    p.BudgetSubtotal =
        p.BudgetItem4 + p.BudgetItem1 + p.BudgetItem5 + p.BudgetItem3 + p.BudgetItem7;
    p.ProductionBudget = p.BudgetSubtotal + p.HireTableTotal;
}

}  // namespace velmora
