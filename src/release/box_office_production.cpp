// The box-office steps for effects spending, production quality, content, budget, running
// time and screens.
#include "release/box_office_production.h"

#include "base/money.h"
#include "core/project_file.h"
#include "core/talent_tables.h"
#include "release/box_office.h"
#include "setup/dice.h"
#include "setup/random_whole.h"

namespace velmora {

namespace {

// The unnamed namespace keeps this helper local to its source file, so the one of the same name in
// the marketing steps doesn't clash with it.
void AddAdjustment(int level) {
    BoxOfficeScore += static_cast<float>(TieredAdjustment(level));
}

// The sum of the levels divided by their count, rounded to the nearest (halves to even).
template <typename Levels>
int AverageLevel(const Levels& levels) {
    int sum = 0;
    for (const auto& v : levels) sum += v;
    // The cast comes before the division so that the fraction survives: an average of 2.5 becomes
    // 2 and 3.5 becomes 4. The level type must have a count above zero.
    return static_cast<int>(RoundHalfEven(static_cast<double>(sum) / Levels::count()));
}

// Nudity, language, and violence outside genre group 3: levels 0-5, anything above 5 as 5.
float PlainContentFactor(int n) {
    static constexpr float kFactors[6] = {1.0f, 0.89f, 0.75f, 0.65f, 0.52f, 0.43f};
    if (n < 0) return 1.0f;
    // The cap keeps the index inside the table.
    return kFactors[n > 5 ? 5 : n];
}

// Violence in genre group 3 and love scenes: only levels 0-5 change the score.
float TableFactor(int n, const float (&factors)[6]) {
    // A level above 5 leaves the score alone here, whereas PlainContentFactor treats it as 5.
    return n >= 0 && n <= 5 ? factors[n] : 1.0f;
}

}  // namespace

// Two separate judgements: the first applies to the listed genres, the second to any film with an
// effects level of 1 to 5. One film can be hit by both.
void ScoreEffectsSpend() {
    const Money sfx = CurProject.BudgetItem7;
    static constexpr CodeSet kEffectsGenres = {1,  2,  12, 14, 20, 21, 29, 31, 35, 39, 40, 41,
                                               42, 48, 49, 61, 62, 65, 66, 67, 68, 69, 70, 76};
    if (kEffectsGenres.Has(CurProject.Genre)) {
        // Tens of millions from $10,000,000 up, millions below.
        Money x = sfx;
        if (x > Money(9999999))
            x = x / 10000000.0;
        else if (x < Money(10000000))
            x = x / 1000000.0;
        const long long level = Truncate(x.toDouble());
        // Spending under $1,000,000 truncates to level 0, which costs a fixed 25 points and marks
        // the film as a flop.
        if (level < 1) {
            BoxOfficeScore -= 25;
            FlopFlag = true;
        } else if (level <= 3) {
            AddAdjustment(0);
        } else if (level == 4) {
            AddAdjustment(1);
        } else if (level == 5) {
            BoxOfficeScore += static_cast<float>(2 * TieredAdjustment(3));
        } else if (level == 6) {
            BoxOfficeScore += static_cast<float>(2 * TieredAdjustment(4));
        } else if (level <= 10) {
            // One adjustment is drawn and multiplied, which spreads wider than adding three
            // separate draws.
            BoxOfficeScore += static_cast<float>(3 * TieredAdjustment(5));
        } else {
            // Reached from about $110,000,000, since amounts below ten million are counted in
            // single millions and can't exceed level 10.
            BoxOfficeScore += static_cast<float>(5 * TieredAdjustment(5));
        }

        const Money effects =
            CurProject.BudgetCalc4[2] + CurProject.BudgetCalc4[3] + CurProject.BudgetCalc4[4];
        if (effects > Money()) {
            // Whole two-millions, counted exactly.
            const long long lines = effects.raw() / (2000000 * Money::kScale);
            // At least 31 full two-millions, or $62,000,000, are needed. At 31 the draw adds
            // between -8 and 22, and the upper end grows with the spending.
            if (lines > 30)
                BoxOfficeScore += static_cast<float>(RandomWholeBelow(static_cast<int>(lines)) - 8);
        }
    }

    const int fxLevel = CurProject.StoryLevelsB[3];
    if (fxLevel >= 1 && fxLevel <= 5) {
        // Level: the least spending, and the line below which the score is cut by the factor.
        static constexpr long long kMinimum[5] = {8000000, 12000000, 17000000, 22000000, 39000000};
        static constexpr long long kLine[5] = {10000000, 20000000, 30000000, 30000000, 35000000};
        static constexpr float kFactor[5] = {0.25f, 0.88f, 0.78f, 0.68f, 0.58f};
        // The two limits act separately: at level 3, $20,000,000 clears the minimum of 17 million
        // and sets no flag, but lies below the 30 million line, so the score is multiplied by
        // 0.78.
        if (sfx < Money(kMinimum[fxLevel - 1])) FlopFlag = true;
        if (sfx < Money(kLine[fxLevel - 1])) BoxOfficeScore *= kFactor[fxLevel - 1];
    }
}

void ScoreProductionQuality() {
    AddAdjustment(CurProject.SheetByte5);
    AddAdjustment(CurProject.SheetByte7);
    AddAdjustment(AverageLevel(CurProject.BudgetLevels));
    AddAdjustment(AverageLevel(CurProject.SheetLevelsD));
    // A film without an effects level skips this average; otherwise its unused levels would still
    // cause an adjustment.
    if (CurProject.StoryLevelsB[3] != 0) AddAdjustment(AverageLevel(CurProject.SheetLevelsE));
}

void ScoreContent() {
    // Nudity: the film's own level plus every cast role's, averaged over the roles counted.
    int nudity = CurProject.StoryCode9;
    // Counts roles only, not the film's own level: a film at 2 with roles at 3 and 4 gives 9 / 2 =
    // 4.5, rounded to 4, hence x0.52.
    int count = 0;
    for (int r = 1; r <= 10; ++r) {
        if (CurProject.RoleTalentId[r] >= 1 && CurProject.RoleDesc9[r] > 0) {
            nudity += CurProject.RoleDesc9[r];
            ++count;
        }
    }
    // When no role counts, the divisor becomes 1 and the film's own level stands.
    if (nudity > 0)
        nudity =
            static_cast<int>(RoundHalfEven(static_cast<double>(nudity) / (count < 1 ? 1 : count)));
    BoxOfficeScore *= PlainContentFactor(nudity);

    BoxOfficeScore *= PlainContentFactor(CurProject.StoryLevelsC[1]);

    // Group 3 is penalised for having no violence as well as for level 5; levels 1 to 4 raise the
    // score, with the peak at 3.
    static constexpr float kGroup3Violence[6] = {0.82f, 1.12f, 1.15f, 1.2f, 1.11f, 0.87f};
    const int violence = CurProject.StoryLevelsC[2];
    BoxOfficeScore *=
        GenreGroup3 ? TableFactor(violence, kGroup3Violence) : PlainContentFactor(violence);

    // Level 1 is the sole gain and level 2 is neutral; no love scenes cost as much as level 3.
    static constexpr float kLoveScenes[6] = {0.75f, 1.3f, 1.0f, 0.75f, 0.63f, 0.54f};
    BoxOfficeScore *= TableFactor(CurProject.StoryLevelsC[3], kLoveScenes);
}

void ScoreBigBudgetStars() {
    const int a =
        ValueOfBand(RandomWholeBelow(100),
                    {{10, 8}, {20, 7}, {40, 6}, {50, 5}, {70, 4}, {80, 3}, {90, 2}, {99, 1}});
    // The drawn value of 1 to 8 puts the line between $69,000,000 and $76,000,000, so budgets in
    // that span may or may not be judged.
    const Money line((a + 68) * 1000000);
    if (!(CurProject.ProductionBudget > line)) return;
    bool star = false;
    for (int r = 1; r <= 3; ++r) {
        const int id = CurProject.RoleTalentId[r];
        // One talent ranked better than 15 in the first three roles is enough; empty roles are
        // skipped before the rank is read.
        if (id > 0 && TalentMarks.Rank[id] < 15) star = true;
    }
    BoxOfficeScore *= star ? 1.4f : 0.85f;
}

void ScoreRunningTime() {
    const int t = CurProject.EditRunningTime[CurProject.EditByte3];
    // Times from 85 to 120 change nothing. From 121 to 180 a roll above 90 turns the loss into a
    // gain, and beyond 180 no roll can help.
    if (t <= 84)
        BoxOfficeScore *= CurProject.StoryType == 1 ? 0.5f : 0.88f;
    else if (t <= 120)
        return;
    else if (t <= 150)
        BoxOfficeScore *= Roll1To100() > 90 ? 1.25f : 0.9f;
    else if (t <= 180)
        BoxOfficeScore *= Roll1To100() > 90 ? 2.0f : 0.75f;
    else
        BoxOfficeScore *= 0.4f;
}

void ApplyLowBudgetRule() {
    // b is drawn for every film, exempt or not.
    const int b = Roll0To19();
    // The exemption also skips the minimum score at the end of this method.
    if (CurProject.OnLocation != 0) return;
    const Money budget = CurProject.ProductionBudget;
    const double millions = budget > Money(1000000) ? budget.toDouble() / 1000000.0 : 1.0;
    // Both tests replace the score, and the second overwrites the first. With b = 8 and
    // $12,000,000, 12 is below 18 and also below 13, so the result is a draw from -5 to 14.
    if (millions < b + 10) BoxOfficeScore = static_cast<float>(Roll0To19());
    if (millions < b + 5) BoxOfficeScore = static_cast<float>(Roll0To19() - 5);
    // Runs last and for any budget that isn't exempt, so it also lifts the negative draws above: a
    // score under 5 becomes 5 to 14.
    if (BoxOfficeScore < 5) BoxOfficeScore = static_cast<float>(RandomWholeBelow(10) + 5);
}

void ScoreScreens() {
    const int code = CurProject.Screens;
    // Codes 9 to 15 match no branch and keep this neutral factor.
    float factor = 1.0f;
    if (code == 0)
        factor = 0.0f;
    else if (code == 1 || code == 6)
        factor = 0.65f;
    else if (code == 2)
        factor = 0.25f;
    else if (code == 3)
        factor = 0.35f;
    else if (code == 4)
        factor = 0.45f;
    else if (code == 5)
        factor = 0.51f;
    else if (code == 7)
        factor = 0.75f;
    else if (code == 8)
        factor = 0.87f;
    else if (code >= 16 && code <= 20)
        factor = 1.21f;
    else if (code >= 21 && code <= 30)
        factor = 1.25f;
    else if (code >= 31 && code <= 40)
        factor = 1.32f;
    else if (code > 40)
        factor = 1.47f;
    // Code 0 wipes out whatever the score held before this step.
    BoxOfficeScore *= factor;
}

}  // namespace velmora
