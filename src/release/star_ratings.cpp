// The film's star ratings in nine categories.
#include <algorithm>

#include "base/money.h"
#include "core/error_trace.h"
#include "core/helpers.h"
#include "core/project_file.h"
#include "core/talent_file.h"
#include "projects/project_status.h"
#include "release/box_office.h"
#include "release/premiere_ratings.h"
#include "setup/dice.h"

namespace velmora {

namespace {

// Rates the film in CurProject by filling entries 1 to 9 of its Performance. A helper works out a
// number from pay, story levels, budgets or release settings, mostly mixed with random draws, and
// Stars turns it into stars; the pay of the leads is counted into stars directly. The draws are
// made anew on each run, so the same film can be rated differently. MarketingStars also moves the
// shared CurTalentId and reads talent records through it.
constexpr const char* kTitle = "Movie Performance";
constexpr int kDirector = 11;

int V(int tier) {
    return TieredRandomValue(tier);
}
// 1-5 stars for a value, held within 1-100 first.
int Stars(int x) {
    return GetValueBracket(std::clamp(x, 1, 100));
}
bool Hired(int r) {
    return CurProject.RoleTalentId[r] > 0;
}
bool AtLeast(Money amount, long long dollars) {
    return amount >= Money(dollars);
}

// Entry 1: the pull of the leads' pay.
int CastSalaryStars() {
    int points = 0;
    for (int r = 1; r <= 4; ++r) {
        if (!Hired(r)) continue;
        const Money salary = CurProject.RoleSalary[r];
        if (AtLeast(salary, 20000000))
            points += 4;
        else if (AtLeast(salary, 15000000))
            points += 3;
        else if (AtLeast(salary, 10000000))
            points += 2;
        else
            points += 1;
    }
    // Leads paid 20 and 10 million make 4 + 2 - 2 = 4 stars. Seven points already reach 5, and
    // with no lead hired the -2 is lifted to 1.
    return std::clamp(points - 2, 1, 5);
}

int StoryStars() {
    const auto& q = CurProject.StoryLevels;
    int x = V(q[3]) + V(q[4]) + V(q[6]);
    if (IsOneOf(CurProject.Genre, {6, 19, 21, 24, 25, 27, 34, 46, 56, 57})) x += 25;
    // Three draws are divided by four: 80, 70 and 60 give 210 / 4 = 52, or 235 / 4 = 58 with the
    // genre's 25.
    return Stars(x / 4);
}

int DialogueStars() {
    // Drawn once and shared by the roles, so the result is this draw plus the mean RoleDesc6 of
    // those hired: 10 and 20 with a draw of 50 give 130 / 2 = 65.
    const int v = V(CurProject.StoryLevels[5]);
    int sum = 0;
    int count = 0;
    for (int r = 1; r <= 5; ++r) {
        if (!Hired(r)) continue;
        sum += CurProject.RoleDesc6[r] + v;
        ++count;
    }
    // With nobody hired the divisor becomes 1 and the sum is 0, which Stars raises to 1.
    return Stars(sum / std::max(count, 1));
}

int GenreElementStars() {
    const int sfx = CurProject.StoryLevelsB[3];
    int x = V(CurProject.StoryLevels[7]);
    if (sfx > 0) {
        // An effects level replaces the draw above instead of adding to it. In the listed genres a
        // draw of 45 then falls to 30 and one of 80 rises to 88, while 50 to 75 stay as they are.
        x = V(sfx);
        if (IsOneOf(CurProject.Genre, {12, 14, 20, 38, 39, 40, 60, 65, 66, 67, 70})) {
            if (x < 50) x -= 15;
            if (x > 75) x += 8;
        }
    }
    return Stars(x);
}

// The production value of the film's budget and effects spending, by the genre's set; fresh
// draws at every call.
int ProductionValue() {
    const int g = CurProject.Genre;
    const Money budget = CurProject.ProductionBudget;
    const Money sfx = CurProject.BudgetItem7;
    // This test comes first, so a class 1 genre is not looked up in the thrift list below.
    if (GetGenreClass() == 1) {  // the big-spectacle genres
        const int b = AtLeast(budget, 100000000) ? V(5)
                      : AtLeast(budget, 80000000) ? V(4)
                      : AtLeast(budget, 60000000) ? V(3)
                                                  : V(1);
        const int e = AtLeast(sfx, 40000000)   ? V(5)
                      : AtLeast(sfx, 25000000) ? V(4)
                      : AtLeast(sfx, 15000000) ? V(3)
                      : sfx == Money()         ? 0
                                               : V(1);
        return (b + e) / 2;
    }
    if (IsOneOf(g, {3, 5, 6, 8, 9, 11, 13, 17, 25, 71, 80})) {  // small films gain by thrift
        // The ladder runs the other way here: a budget under 60 million draws from tier 5, one of
        // 100 million from tier 1. The effects deduction can take the result below 0, which the
        // callers leave to Stars to lift.
        int b = AtLeast(budget, 100000000) ? V(1)
                : AtLeast(budget, 80000000) ? V(2)
                : AtLeast(budget, 60000000) ? V(3)
                                            : V(5);
        if (sfx > Money(5000000)) b -= V(3);
        return b;
    }
    const int b = AtLeast(budget, 80000000)   ? V(5)
                  : AtLeast(budget, 60000000) ? V(4)
                  : AtLeast(budget, 50000000) ? V(3)
                  : AtLeast(budget, 40000000) ? V(2)
                                              : V(1);
    const int e = AtLeast(sfx, 25000000)   ? V(5)
                  : AtLeast(sfx, 20000000) ? V(4)
                  : AtLeast(sfx, 15000000) ? V(3)
                  : AtLeast(sfx, 10000000) ? V(2)
                  : sfx == Money()         ? 0
                                           : V(1);
    // A budget of 50 million with 12 million of effects averages a tier 3 and a tier 2 draw.
    // Without effects the second half is 0, so the budget's draw is halved.
    return (b + e) / 2;
}

// Entry 8: the advertising measured against the hype the film brings by itself.
int MarketingStars() {
    const ProjectRec& p = CurProject;
    const int g = p.Genre;
    int x = 5;
    if (IsOneOf(g, {1, 2, 12, 39, 62, 65, 70}))
        x = 25;
    else if (IsOneOf(g, {14, 29, 35, 49, 61, 66, 67, 68, 72, 77}))
        x = 15;
    for (int r = 1; r <= kCastRoles; ++r) {
        if (!Hired(r)) continue;
        // ReadTalentRec goes by CurTalentId, so the id has to be set before the read. A talent
        // hired for two cast roles is counted twice.
        CurTalentId = CurProject.RoleTalentId[r];
        ReadTalentRec();
        if (CurTalent.MovieStar == Flag::True) x += 5;
    }
    x += 5 * p.StoryLevelsB[3];
    const Money ads = p.ReleaseCostC;
    const double m = ads > Money(1000000) ? ads.toDouble() / 1000000.0 : 1.0;
    // Up to here x is the advertising needed, in millions; from here on it is the score. Genre 12
    // with two movie stars and an effects level of 3 needs 25 + 10 + 15 = 50 million. Short of
    // that the score is 16-75, otherwise 65-104.
    if (m < x)
        x = 15 + Roll1To60();
    else
        x = 65 + static_cast<int>(Roll0To39());
    if (p.TalentCostTotal > ads) x /= 2;
    return Stars(x);
}

int FocusStars() {
    const ProjectRec& p = CurProject;
    const int tr = p.ReleaseByte1;
    const int te = p.ReleaseByte2;
    int x = 0;
    switch (static_cast<int>(p.MarketingFocus)) {
        case 0:
            x = Roll0To19() + 10 * tr + 5 * te;
            break;
        case 1: {  // the movie star: the leads' pay against their pull
            int sum = 0;
            int count = 0;
            for (int r = 1; r <= 3; ++r) {
                if (!Hired(r)) continue;
                const Money salary = p.RoleSalary[r];
                // The score ranges overlap: 21-100 from 14,999,999 up, 11-70 from 10 million, and
                // 41-100 for a lead paid less.
                if (AtLeast(salary, 14999999))
                    sum += 20 + Roll1To80();
                else if (AtLeast(salary, 10000000))
                    sum += 10 + Roll1To60();
                else
                    sum += 40 + Roll1To60();
                ++count;
            }
            x = (sum + 5 * tr + 2 * te) / std::max(count, 1);
            break;
        }
        case 2:  // the plot
            for (int k = 2; k <= 7; ++k) x += p.StoryLevels[k];
            if (IsOneOf(p.Genre, {5, 9, 13, 24, 27, 30, 35, 42, 58, 60, 62, 63, 75, 81})) x += 8;
            x += 5 * tr + 2 * te;
            // The doubling takes in the bonuses too: six levels of 5, a listed genre and both
            // release bytes at 1 give (30 + 8 + 7) x 2 = 90.
            x *= 2;
            break;
        case 3:  // the director
            x = p.RoleSalary[kDirector] < Money(4000000) ? Roll0To19() : 50 + Roll0To19();
            x += 5 * tr + 2 * te;
            break;
        case 4: {  // the cast
            int sum = 0;
            int count = 0;
            for (int r = 1; r <= kCastRoles; ++r) {
                if (!Hired(r)) continue;
                // Hire bytes of 40 and 60 with one role flagged give 125 / 2 = 62. The release
                // bytes play no part in this focus.
                sum += p.RoleHireByte[r] + (p.RoleStarFlag[r] == -1 ? 25 : 0);
                ++count;
            }
            x = sum / std::max(count, 1);
            break;
        }
        case 9:  // a family event: clean content only
            if (IsOneOf(p.Genre, {6, 18, 19, 21})) {
                x = 10 + static_cast<int>(Roll0To39());
                for (int k = 1; k <= 3; ++k) {
                    if (p.StoryLevelsC[k] > 1) {
                        // One level above 1 is enough to replace the 10-49 draw with -10 to 9; the
                        // release bonuses are still added afterwards.
                        x = Roll0To19() - 10;
                        break;
                    }
                }
                x += 10 * tr + 5 * te;
            } else {
                x = Roll1To60();
            }
            break;
        default:  // 5-8 and any other code
            break;
    }
    return Stars(x);
}

}  // namespace

// ErrCallLine is set ahead of each entry, so a failure can be traced to the one being rated.
// Entries before it keep their new stars and later ones their old values. Entry 10 is not touched.
void RateMoviePerformance() try {
    ErrorGuard guard(kTitle);
    auto& stars = CurProject.Performance;
    ErrCallLine = 1;
    stars[1] = CastSalaryStars();
    ErrCallLine = 2;
    stars[2] = StoryStars();
    ErrCallLine = 3;
    stars[3] = DialogueStars();
    ErrCallLine = 4;
    stars[4] = GenreElementStars();
    ErrCallLine = 5;
    stars[5] = Stars(ProductionValue());
    ErrCallLine = 6;
    // ProductionValue draws again, so this is not simply entry 5 plus 15. A film without an
    // effects budget gets 0 instead of a star.
    stars[6] = CurProject.BudgetItem7 > Money() ? Stars(ProductionValue() + 15) : 0;
    ErrCallLine = 7;
    stars[7] = Stars(60 + static_cast<int>(Roll0To39()));
    ErrCallLine = 8;
    stars[8] = MarketingStars();
    ErrCallLine = 9;
    stars[9] = FocusStars();
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
