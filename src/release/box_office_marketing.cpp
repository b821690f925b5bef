// The box-office steps for advertising, target audiences, market focus and release month.
#include "release/box_office_marketing.h"

#include <array>

#include "base/money.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/talent_tables.h"
#include "release/box_office.h"
#include "setup/dice.h"
#include "setup/random_whole.h"

namespace velmora {

namespace {

// A band of advertising spending: from this many dollars up to the next band.
struct SpendBand {
    // Lower edge in dollars, itself inside the band. A table must list its bands in rising order,
    // because SpendFactor keeps the last one that matches.
    long long from;
    float factor;
};

// The factor of the band that holds the amount; above the top of the last band, `above`.
template <std::size_t N>
float SpendFactor(Money amount, const SpendBand (&bands)[N], long long top, float above) {
    // The comparison is strict, so an amount exactly at the top still takes the last band:
    // $60,000,000 of TV gives 1.68, anything more 1.78.
    if (amount > Money(top)) return above;
    // Starting from the first band gives an amount below every edge a defined factor too.
    float factor = bands[0].factor;
    // There is no early exit; each reached band overwrites the one before. $13,000,000 of TV
    // passes the edges at 0, 1, 3, 5, 8, 9 and 12 million and ends with 0.88.
    for (const SpendBand& b : bands)
        if (amount >= Money(b.from)) factor = b.factor;
    return factor;
}

constexpr long long M = 1000000;

// Factors stay below 1 until $15,000,000, so a smaller TV campaign shrinks a positive score and
// only from there on does it help.
constexpr SpendBand kTvBands[] = {
    {0, 0.18f},      {1 * M, 0.28f},  {3 * M, 0.38f},  {5 * M, 0.48f},  {8 * M, 0.58f},
    {9 * M, 0.68f},  {12 * M, 0.88f}, {15 * M, 1.01f}, {18 * M, 1.12f}, {19 * M, 1.15f},
    {21 * M, 1.18f}, {23 * M, 1.21f}, {25 * M, 1.25f}, {30 * M, 1.31f}, {34 * M, 1.38f},
    {38 * M, 1.41f}, {39 * M, 1.48f}, {40 * M, 1.51f}, {43 * M, 1.48f}, {46 * M, 1.51f},
    {48 * M, 1.58f}, {52 * M, 1.61f}, {59 * M, 1.68f},
};
// Even no spending at all gives 1.01 here, so these items can't pull a positive score down. The
// last band runs from $48,000,000 through $52,000,000, the top that ScoreAdvertising passes in.
constexpr SpendBand kOtherBands[] = {
    {0, 1.01f},      {3 * M, 1.02f},  {5 * M, 1.03f},  {8 * M, 1.04f},  {9 * M, 1.05f},
    {12 * M, 1.06f}, {15 * M, 1.07f}, {18 * M, 1.08f}, {19 * M, 1.09f}, {21 * M, 1.10f},
    {23 * M, 1.11f}, {25 * M, 1.12f}, {30 * M, 1.18f}, {34 * M, 1.28f}, {38 * M, 1.38f},
    {39 * M, 1.48f}, {40 * M, 1.58f}, {43 * M, 1.68f}, {46 * M, 1.78f}, {48 * M, 1.88f},
};

// Cost item 1, the TV spending, is left out because ScoreAdvertising reads it separately;
// including it here would count it twice in the $70,000,000 test.
Money OtherAdvertising() {
    return CurProject.ReleaseCostItems[2] + CurProject.ReleaseCostItems[3] +
           CurProject.ReleaseCostItems[4] + CurProject.ReleaseCostItems[5];
}

// The argument is a level, not points: TieredAdjustment turns it into the amount that is added to
// the score.
void AddAdjustment(int level) {
    BoxOfficeScore += static_cast<float>(TieredAdjustment(level));
}

// Both ends belong to the range.
bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// The genre's audience set A-H (0 none).
char AudienceSet(int genre) {
    // Each set with its genres, tested in this order.
    struct Audience {
        CodeSet genres;
        char set;
    };
    // No genre stands in two sets, so the order doesn't change the result now. If a genre were
    // added to a second set, the earlier set would win.
    static constexpr Audience kSets[] = {
        {{1, 2, 12, 17, 20, 26, 29, 31, 35, 39, 42, 47, 62, 65, 66, 67, 68, 69, 70, 71, 72}, 'A'},
        {{16, 23, 28, 36, 38, 51, 52, 53, 74, 76, 78}, 'B'},
        {{3,  4,  8,  9,  10, 11, 13, 15, 22, 24, 30, 32, 33, 34, 37,
          43, 45, 49, 50, 55, 56, 60, 61, 64, 73, 75, 77, 79, 81, 82},
         'C'},
        {{6, 19, 21}, 'D'},
        {{5, 7, 14, 18, 40, 41, 48}, 'E'},
        {{25, 27, 46, 57}, 'F'},
        {{44, 54, 80}, 'G'},
        {{59, 63}, 'H'},
    };
    for (const Audience& a : kSets)
        if (a.genres.Has(genre)) return a.set;
    // Of the codes 1 to 82 only 58 gets here. The caller then adds no audience or focus levels at
    // all.
    return 0;
}

// The adjustment levels of the primary and secondary audience and the two market focuses.
std::array<int, 4> AudienceLevels(char set, int p, int s, int f1, int f2) {
    // These helpers treat a code and the code ten above it as one group, such as 3 and 13. Sets
    // that rank the two differently compare the codes directly instead.
    const auto teen = [](int a) { return a == 3 || a == 13; };
    const auto young = [](int a) { return a == 4 || a == 14; };
    const auto grown = [](int a) { return IsOneOf(a, {5, 6, 15, 16}); };
    switch (set) {
        // With audiences 3 and 13 and focuses 2 and 4 this returns 5, 4, 5, 4. Audience 13 earns
        // its level just as the secondary choice; as the primary one it falls to 1.
        case 'A': {
            const auto strong = [](int f) { return IsOneOf(f, {2, 4, 5, 6, 8}); };
            return {p == 3 || p == 4 ? 5
                    : p == 7         ? 4
                                     : 1,
                    s == 13  ? 4
                    : s == 4 ? 3
                             : 0,
                    strong(f1) ? 5 : 3, strong(f2) ? 4 : 1};
        }
        // The second focus outweighs the first here, 5 against 4, the reverse of set A.
        case 'B': {
            const auto strong = [](int f) { return IsOneOf(f, {2, 4, 5, 6, 8}); };
            return {teen(p)    ? 5
                    : young(p) ? 4
                               : 1,
                    teen(s)    ? 4
                    : young(s) ? 3
                               : 1,
                    strong(f1) ? 4 : 1, strong(f2) ? 5 : 2};
        }
        // The primary audience tells 4 from 14 (levels 5 and 4), while the secondary one treats
        // them alike through the helper.
        case 'C': {
            const auto strong = [](int f) { return IsOneOf(f, {1, 2, 3, 4, 7, 8}); };
            return {p == 4     ? 5
                    : p == 14  ? 4
                    : grown(p) ? 3
                               : 1,
                    teen(s)    ? 4
                    : young(s) ? 3
                    : grown(s) ? 2
                               : 1,
                    strong(f1) ? 4 : 1, strong(f2) ? 4 : 1};
        }
        // Focus 0 counts as strong in this set, yet a first focus of 0 still meets the first
        // mismatch test in ScoreAudienceAndFocus.
        case 'D': {
            const auto kids = [](int a) { return a == 1 || a == 11; };
            const auto all = [](int a) { return a == 7 || a == 17; };
            const auto strong = [](int f) { return IsOneOf(f, {0, 1, 8, 9}); };
            return {kids(p)    ? 5
                    : all(p)   ? 4
                    : grown(p) ? 3
                               : 1,
                    kids(s)    ? 4
                    : all(s)   ? 3
                    : grown(s) ? 2
                               : 0,
                    strong(f1) ? 4 : 1, strong(f2) ? 4 : 1};
        }
        // The focuses don't matter for this set, but their two levels of 1 still go through the
        // adjustment like the others.
        case 'E': {
            const auto older = [](int a) { return InRange(a, 3, 8) || InRange(a, 13, 18); };
            return {older(p) ? 4 : 1, older(s) ? 3 : 1, 1, 1};
        }
        // Codes 13 to 17 rank above 3 to 7 for both audiences, and an unlisted primary audience
        // still gets 3.
        case 'F': {
            const auto strong = [](int f) { return IsOneOf(f, {1, 2, 4, 7, 8}); };
            return {InRange(p, 13, 17) ? 5
                    : InRange(p, 3, 7) ? 4
                                       : 3,
                    InRange(s, 13, 17) ? 5
                    : InRange(s, 3, 7) ? 4
                                       : 1,
                    strong(f1) ? 4 : 2, strong(f2) ? 4 : 2};
        }
        case 'G': {
            const auto strong = [](int f) { return IsOneOf(f, {2, 5, 6, 8}); };
            return {teen(p)    ? 4
                    : young(p) ? 3
                               : 1,
                    teen(s)    ? 3
                    : young(s) ? 2
                               : 1,
                    strong(f1) ? 4 : 1, strong(f2) ? 3 : 1};
        }
        // Set 0 would also land here, so the caller must filter it out first. The secondary
        // audience and second focus can yield -2, so levels passed on may be negative.
        default:  // 'H'
            return {InRange(p, 4, 7)     ? 4
                    : InRange(p, 14, 17) ? 3
                                         : 2,
                    InRange(s, 4, 7)     ? 3
                    : InRange(s, 14, 17) ? 2
                                         : -2,
                    IsOneOf(f1, {2, 5, 7}) ? 2 : 1, IsOneOf(f2, {2, 3, 5, 7}) ? 3 : -2};
    }
}

// True when the role holds a talent ranked below the top 15.
bool HoldsMinorTalent(int role) {
    // The id is tested before it is used as an index, so an empty role never reads the rank table.
    // Rank 15 itself doesn't count as minor.
    const int id = CurProject.RoleTalentId[role];
    return id > 0 && TalentMarks.Rank[id] > 15;
}

// The nine ratings of the director averaged, rounded to the nearest (halves to even).
int DirectorAverage() {
    int sum = 0;
    for (int k = 1; k <= 9; ++k) sum += CurProject.RoleTalentSnapshot[k][11];
    // Dividing by 9.0 keeps the fraction for the rounding: a sum of 31 gives 3 and a sum of 32
    // gives 4, which is where the weak-director test changes.
    return static_cast<int>(RoundHalfEven(sum / 9.0));
}

}  // namespace

// The two factors multiply each other: $20,000,000 of TV and $4,000,000 of other advertising give
// 1.15 x 1.02, or about 1.17.
void ScoreAdvertising() {
    const Money tv = CurProject.ReleaseCostItems[1];
    const Money other = OtherAdvertising();
    BoxOfficeScore *= SpendFactor(tv, kTvBands, 60 * M, 1.78f);
    BoxOfficeScore *= SpendFactor(other, kOtherBands, 52 * M, 1.98f);
    if (tv + other > Money(70 * M)) {
        // All five factors are below 1, so the draw decides how much of the score is lost, not
        // whether some is.
        static constexpr float kGamble[5] = {0.81f, 0.71f, 0.91f, 0.68f, 0.61f};
        const int band =
            ValueOfBand(RandomWholeBelow(100), {{25, 0}, {50, 1}, {80, 2}, {90, 3}, {99, 4}});
        BoxOfficeScore *= kGamble[band];
    }
}

void ApplyAudienceMismatchFactor() {
    // The flag is read but not cleared, so a second call would apply the factor again.
    if (AudienceMismatch) BoxOfficeScore *= 0.82f;
}

void ScoreAudienceAndFocus() {
    // The tests below can only raise the flag; without this reset a mismatch of an earlier film
    // would carry over.
    AudienceMismatch = false;
    const int f1 = CurProject.MarketingFocus;
    const int f2 = CurProject.SecondaryFocus;

    if (const char set = AudienceSet(CurProject.Genre); set != 0) {
        for (int level :
             AudienceLevels(set, CurProject.TargetAudience, CurProject.TargetAudience2, f1, f2))
            AddAdjustment(level);
    }

    // A date movie.
    if (GenreGroup4 && f1 == 7) AddAdjustment(RandomWholeBelow(15) + 5);

    // Teaser, then trailer.
    const int teaser = CurProject.ReleaseByte2;
    // A code outside 1 to 4 gets level 2, more than codes 1 and 2 earn. Code 3 rises from 3 to 5
    // for genre group 1.
    AddAdjustment(teaser == 1   ? 0
                  : teaser == 2 ? 1
                  : teaser == 3 ? (GenreGroup1 ? 5 : 3)
                  : teaser == 4 ? 5
                                : 2);
    const int trailer = CurProject.ReleaseByte1;
    AddAdjustment(trailer == 1 ? -1 : trailer == 2 ? 1 : trailer == 3 ? 3 : trailer == 4 ? 5 : 2);

    // Promotion items.
    if (CurProject.SoundtrackOn != 0) {
        // The roll picks a level from 3 to 5, and the single adjustment drawn for it is doubled.
        const int level = ValueOfBand(Roll1To100(), {{80, 3}, {90, 4}, {100, 5}});
        BoxOfficeScore += static_cast<float>(2 * TieredAdjustment(level));
    }

    // The mismatches: condition, then the level's draw Int(Rnd x span) + base.
    const int plot = CurProject.StoryLevels[4];
    const int fx = CurProject.StoryLevelsB[3];
    // The nine ratings are averaged only when one of the focuses is 3; the table repeats the focus
    // test to tell which one it was.
    const bool weakDirector = (f1 == 3 || f2 == 3) && DirectorAverage() <= 3;
    const bool familyGroups = GenreGroup2 || GenreGroup3 || GenreGroup5 || GenreGroup6;
    struct Mismatch {
        bool holds;
        // Span and base give levels from base to base + span - 1, so 25 and 15 mean 15 to 39.
        int span;
        int base;
    };
    // Rows are independent and several can hold at once: first focus 8 in a family group outside
    // group 7 meets two rows and draws twice. Random levels are drawn in the loop, so rows that
    // fail use none.
    const Mismatch tests[] = {
        {f1 == 0, 15, 5},
        {f1 == 1 && HoldsMinorTalent(1), 10, 5},
        {f1 == 1 && HoldsMinorTalent(2), 12, 5},
        {f1 == 2 && plot < 4, 15, 5},
        {f2 == 2 && plot < 4, 10, 5},
        {f1 == 3 && weakDirector, 15, 5},
        {f2 == 3 && weakDirector, 10, 5},
        {f1 == 6 && fx <= 3, 15, 5},
        {f2 == 6 && fx <= 3, 10, 5},
        {f1 == 7 && GenreGroup3, 6, 5},
        {f2 == 7 && GenreGroup3, 4, 3},
        {f1 == 8 && familyGroups, 25, 15},
        {f2 == 8 && familyGroups, 15, 15},
        {f1 == 8 && !GenreGroup7, 25, 15},
        {f2 == 8 && !GenreGroup7, 15, 15},
    };
    for (const Mismatch& m : tests) {
        if (!m.holds) continue;
        // One mismatch is enough; further ones add adjustments but don't deepen the later x0.82
        // factor.
        AudienceMismatch = true;
        // The adjustment of the mismatch's level is added, as drawn.
        AddAdjustment(RandomWholeBelow(m.span) + m.base);
    }
}

void ScoreReleaseMonth() {
    // With this flag set, month and genre are ignored and one doubled draw at level 3 replaces all
    // the tests below.
    if (CurGame.AdvancedGameFlags(2) != 0) {
        BoxOfficeScore += static_cast<float>(2 * TieredLevel(3));
        return;
    }
    const int month = CurProject.ReleaseMonth;
    // This uses TieredLevel, not the TieredAdjustment of the other steps, and doubles its result.
    const auto add = [](int level) {
        BoxOfficeScore += static_cast<float>(2 * TieredLevel(level));
    };
    // The group tests are not exclusive: a film in groups 2 and 3 released in month 11 gets two
    // draws, both at level 5.
    if (GenreGroup2) add(IsOneOf(month, {10, 11}) ? 5 : IsOneOf(month, {2, 6, 7, 8}) ? 4 : 2);
    if (GenreGroup3) add(IsOneOf(month, {5, 6, 7, 11, 12}) ? 5 : month == 2 ? 2 : 3);
    if (GenreGroup5) add(IsOneOf(month, {1, 3, 5, 6, 7, 11, 12}) ? 4 : 3);
    if (GenreGroup4) add(month == 2 ? 5 : IsOneOf(month, {1, 6, 7, 9, 10, 11, 12}) ? 4 : 3);
    // Groups 1, 6 and 7 have no month rule, so a film belonging just to those is handled here as
    // well.
    if (!GenreGroup2 && !GenreGroup3 && !GenreGroup5 && !GenreGroup4)
        add(IsOneOf(month, {1, 6, 7, 9, 10, 11, 12}) ? 5 : 4);
}

}  // namespace velmora
