// The marketing money rules: screen ceiling, advance revenue, sound track and territory offers.
#include "release/marketing_costs.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "core/game_records.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace velmora {

namespace {

Money Dollars(long long n) {
    return Money(n);
}

// One row of an advertising budget's column: the amounts from `lo` to `hi` (whole dollars,
// both ends included; a missing end is open) add `add` to the ceiling.
struct AdRow {
    int add;
    // When `below` is set, only `hi` is read and `lo` is ignored.
    std::optional<long long> lo, hi;
    // "below n": every amount under n, fractions included.
    bool below = false;
};

using std::nullopt;

// The five columns, rows tested from the top; the first column's leftover amounts add -5.
const std::vector<AdRow> kAdColumns[5] = {
    {{4, 43000000, nullopt},
     {3, 35000000, 43000000},
     {2, 30000000, 34999999},
     {1, 25000000, 29999999},
     {0, 20000000, 24999999},
     {-1, 15000000, 19999999},
     {-2, 10000000, 14999999},
     {-3, 5000000, 9999999},
     {-4, 2000000, 4999999}},
    {{2, 11000000, nullopt},
     {1, 9000000, 11000000},
     {0, 2000000, 8999999},
     {-1, 1000000, 1999999},
     {-2, nullopt, 1000000, true}},
    {{2, 10000000, nullopt},
     {1, 9000000, 10000000},
     {0, 2000000, 8999999},
     {-1, 1000000, 1999999},
     {-2, nullopt, 1000000, true}},
    {{2, 15000000, nullopt},
     {1, 9000000, 15000000},
     {0, 1000000, 8999999},
     {-2, nullopt, 1000000, true}},
    {{2, 15000000, nullopt},
     {1, 8000000, 15000000},
     {0, 1000000, 7999999},
     {-1, nullopt, 1000000, true}},
};

// A `below` row tests `hi` strictly, so 999,999.50 still falls under 1,000,000. Such a row must
// carry `hi`, because it is dereferenced without a check. Other rows include both ends and skip a
// missing one.
bool Matches(const AdRow& row, Money amount) {
    if (row.below) return amount < Dollars(*row.hi);
    if (row.lo && amount < Dollars(*row.lo)) return false;
    if (row.hi && amount > Dollars(*row.hi)) return false;
    return true;
}

// Takes a column number 1-5 and returns the first matching row's addition, so row order settles
// shared ends: exactly 43,000,000 in column 1 meets the first row and gives 4, not the 3 of the
// row that ends there.
int AdBudgetAdjustment(int column, Money amount) {
    for (const AdRow& row : kAdColumns[column - 1])
        if (Matches(row, amount)) return row.add;
    // Column 1 has no row under 2,000,000, so a first budget of 1,500,000 lands here and lowers
    // the ceiling by 5.
    return column == 1 ? -5 : 0;
}

// The ceiling before the production-budget band: special effects, their grade, the five
// advertising budgets and the film format.
int CeilingFromBudgets(const ProjectRec& p) {
    // Level 0 gives 14 whatever was spent; the other cases compare the effects budget strictly
    // with their own limit. At level 4, 45,000,000 gives 16 while exactly 40,000,000 gives 14.
    const int effects = p.StoryLevelsB[3];
    const Money effectsBudget = p.BudgetItem7;
    int value;
    switch (effects) {
        case 5:
            value = effectsBudget > Dollars(50000000) ? 18 : 11;
            break;
        case 4:
            value = effectsBudget > Dollars(40000000) ? 16 : 14;
            break;
        case 3:
            value = effectsBudget > Dollars(35000000) ? 13 : 11;
            break;
        case 0:
            value = 14;
            break;
        default:
            value = effectsBudget > Dollars(30000000) ? 11 : 10;
            break;
    }
    switch (p.SheetByte8) {
        case 1:
            value -= 1;
            break;
        case 2:
            value += 1;
            break;
        case 3:
            value += 3;
            break;
        default:
            break;
    }
    for (int k = 1; k <= 5; ++k) {
        value += AdBudgetAdjustment(k, p.ReleaseCostItems[k]);
        value = std::min(value, 50);
    }
    // The lowest possible sum is 10 - 1 - 5 - 2 - 2 - 2 - 1 = -3, which the floor lifts to 3. The
    // caps of 14 and 8 come afterwards and lie above 3, so the floor still holds.
    value = std::max(value, 3);
    if (p.SheetByte2 == 2) value = std::min(value, 14);
    if (p.SheetByte2 == 3) value = std::min(value, 8);
    return value;
}

bool IsIn(int code, std::initializer_list<int> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The single-precision factors of the advance-revenue bands.
constexpr float kFactor08 = 0.8f;
constexpr float kFactor07 = 0.7f;
constexpr float kFactor06 = 0.6f;
constexpr float kFactor115 = 1.15f;

// The factor and the lines an advance-revenue band marks (bit i for line i); no lines for no
// match.
struct RevenueBand {
    float factor = 1.0f;
    unsigned lines = 0;
};

// Builds the mask that CalcAdvanceRevenue tests with `1u << i`: Lines({4, 5}) is 16 + 32 = 48. Bit
// 0 stays clear because the lines are numbered from 1.
constexpr unsigned Lines(std::initializer_list<int> lines) {
    unsigned bits = 0;
    for (int i : lines) bits |= 1u << i;
    return bits;
}

// The listed genres mark all eight lines at every budget: 70,000,000 gives 1.25, a dollar less
// 0.8. Most other genres return the empty band under their limit, which leaves the advance revenue
// at zero.
RevenueBand AdvanceRevenueBand(int genre, Money budget) {
    constexpr unsigned kAll = Lines({1, 2, 3, 4, 5, 6, 7, 8});
    const auto above = [&](long long n) { return budget > Dollars(n); };
    const auto atLeast = [&](long long n) { return budget >= Dollars(n); };
    if (IsIn(genre, {1, 6, 18, 20, 35, 39, 48, 62, 65, 66, 67, 68, 69, 70})) {
        if (atLeast(100000000)) return {1.75f, kAll};
        if (atLeast(70000000)) return {1.25f, kAll};
        return {kFactor08, kAll};
    }
    switch (genre) {
        case 21:
            return {1.75f, kAll};
        case 50:
            if (above(50000000)) return {0.75f, Lines({2, 4, 6, 8})};
            return {};
        case 26:
            if (above(70000000)) return {0.5f, Lines({1, 2, 3, 4, 5, 7, 8})};
            return {};
        case 28:
            if (above(50000000)) return {0.75f, Lines({1, 4, 5, 6, 8})};
            return {};
        case 29:
        case 31:
            if (atLeast(75000000)) return {kFactor115, Lines({4, 5, 7, 8})};
            if (above(30000000)) return {0.75f, Lines({4, 5, 8})};
            return {};
        case 40:
            return {};
        case 36:
            if (above(60000000)) return {kFactor07, Lines({2, 3, 4, 5, 7})};
            return {};
        case 44:
            if (above(60000000)) return {kFactor08, Lines({2, 5, 6, 7})};
            return {};
        default:
            if (atLeast(80000000)) return {kFactor08, Lines({4, 5, 7})};
            if (above(60000000)) return {kFactor06, Lines({4, 5})};
            return {};
    }
}

// The price tier (1-3) of a music style code; 0 for a code no tier prices.
int SoundtrackTier(int style) {
    if (style < 1 || style > 63) return 0;
    if (IsIn(style, {1,  6,  7,  8,  10, 11, 14, 19, 25, 26, 27, 28,
                     35, 36, 37, 38, 47, 48, 49, 50, 55, 62, 63}))
        return 1;
    if (IsIn(style, {3, 4, 5, 16, 17, 18, 20, 31, 32, 33, 34, 39, 40, 41, 42, 56})) return 2;
    // Codes within 1-63 that are in neither list, such as 2 or 9, end up here, so a code left out
    // of both lists is still priced.
    return 3;
}

// Percent of the production budget each territory 1-20 offers.
constexpr int kTerritoryPercent[kTerritories] = {3, 5, 4, 1, 2, 7, 3, 6, 3, 4,
                                                 4, 3, 3, 3, 2, 1, 3, 3, 1, 4};

}  // namespace

int CalcMaxScreenCount() {
    ProjectRec& p = CurProject;
    const Money budget = p.ProductionBudget;
    // The order of these early returns decides overlaps: without a first advertising budget the
    // answer is 2, even where a small production budget alone would give 3.
    if (budget == Money() && p.ScriptDone == Flag::True) return 0;
    if (p.ReleaseCostItems[1] == Money()) return 2;
    if (budget < Dollars(2000000)) return 3;
    if (p.StoryLevelsB[3] > 0 && p.BudgetItem7 == Money()) return 3;
    const int value = CeilingFromBudgets(p);
    Money total;
    for (const Money& amount : p.ReleaseCostItems) total += amount;
    if (total < Dollars(3000000)) p.ScreenCeiling = 3;
    // Only a production budget above 30,000,000 gets the worked-out ceiling. Exactly 30,000,000
    // gives a flat 8, 15,000,000 gives 6 and 5,000,000 gives 3, whatever the advertising budgets
    // added.
    if (budget > Dollars(30000000)) return value;
    if (budget >= Dollars(20000000)) return 8;
    if (budget >= Dollars(10000000) && budget <= Dollars(19999999)) return 6;
    return 3;
}

namespace {

// Lowers Screens to ScreenCeiling; true when it was above.
bool LowerScreensToCeiling() {
    ProjectRec& p = CurProject;
    if (p.Screens <= p.ScreenCeiling) return false;
    p.Screens = p.ScreenCeiling;
    return true;
}

}  // namespace

void CapScreensByAdBudget() {
    // The range test must come first, as it guards the index into HumanFlags.
    const bool person = CurPlayer >= 1 && CurPlayer <= 10 && CurGame.HumanFlags[CurPlayer];
    // The lowering is the left operand so that it runs for every studio; with `person` first, a
    // computer studio would keep its excess screens.
    if (LowerScreensToCeiling() && person)
        MsgBox("Number Of Screens decreased due to Ad Budget change.", MbInformation | MbOkOnly,
               AppTitle);
}

void FitScreensToCeiling() {
    LowerScreensToCeiling();
}

void CalcAdvanceRevenue() {
    ProjectRec& p = CurProject;
    // Clearing first matters because the loop below writes marked lines only; amounts from an
    // earlier genre or budget would otherwise stay in the total.
    for (auto& line : p.AdCostsByGenre) line = Money();
    const RevenueBand band = AdvanceRevenueBand(p.Genre, p.ProductionBudget);
    for (int i = 1; i <= 8; ++i)
        if (band.lines & (1u << i))
            p.AdCostsByGenre[i] = CurGame.AdBaseCosts[i] * static_cast<double>(band.factor);
    Money total;
    for (const Money& line : p.AdCostsByGenre) total += line;
    p.AdvancedRevenue = total;
}

void CalcSoundtrackCost() {
    ProjectRec& p = CurProject;
    if (p.SoundtrackOn == 0) {
        p.SoundtrackCost = Money();
        return;
    }
    // The multiplier is never below 1, so plain options still pay the tier price once. With B 1, C
    // 0 and A 3 it is 5, and a title of tier 2 costs five times MarketingItemPrices[2].
    const int m = (p.SoundtrackFactorB + 1) + p.SoundtrackFactorC + p.SoundtrackFactorA;
    Money total;
    for (int t = 1; t <= 10; ++t) {
        const int tier = SoundtrackTier(p.SoundtrackItems[t]);
        if (tier > 0) total += CurGame.MarketingItemPrices[tier] * static_cast<double>(m);
    }
    p.SoundtrackCost = total;
}

void CalcTerritoryOffers() {
    ProjectRec& p = CurProject;
    if (p.Greenlight == 0) return;
    for (int n = 1; n <= kTerritories; ++n) {
        if (p.RegionalPartners[n] != 0) continue;
        const float percent = static_cast<float>(kTerritoryPercent[n - 1]);
        const float fraction = percent / 100.0f;
        // The fraction is single precision, so 5 percent of 10,000,000 comes out near
        // 500,000.0075. TerritorySaleAmount turns such an offer into whole dollars.
        p.MarketBudget[n] = p.ProductionBudget * static_cast<double>(fraction);
        p.MarketShare[n] = percent;
    }
}

Money TerritorySaleAmount(const ProjectRec& p, int k) {
    const Money offer = p.MarketBudget[k];
    // SellTerritory stores the rounded amount back as the offer, so cutting the cents off a sold
    // one afterwards gives the same figure again.
    return p.RegionalPartners[k] == 1 ? TruncateMoney(offer) : ShownWholeDollars(offer);
}

Money SoldTerritoriesTotal(const ProjectRec& p) {
    Money total;
    for (int k = 1; k <= kTerritories; ++k)
        if (p.RegionalPartners[k] == 1) total += TerritorySaleAmount(p, k);
    return total;
}

}  // namespace velmora
