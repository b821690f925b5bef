// The box-office steps for the screenplay, the talent and the genre.
#include "release/box_office_story.h"

#include <algorithm>
#include <cstdint>

#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/project_file.h"
#include "core/talent_tables.h"
#include "release/box_office.h"
#include "setup/random_whole.h"

namespace velmora {

namespace {

// What a rating adds: a fixed number of points, or a TieredAdjustment draw of a level.
struct RatingRule {
    bool draw;
    int value;
};
constexpr RatingRule Points(int v) {
    return {false, v};
}
constexpr RatingRule Draw(int level) {
    return {true, level};
}
constexpr RatingRule kNothing = Points(0);

void Apply(RatingRule rule) {
    BoxOfficeScore += static_cast<float>(rule.draw ? TieredAdjustment(rule.value) : rule.value);
}

// The rule of ratings 1-5; a rating outside 1-5 changes nothing.
void ByRating(int rating, const RatingRule (&rules)[5]) {
    if (rating >= 1 && rating <= 5) Apply(rules[rating - 1]);
}

int AttributeOf(int role, int k) {
    return CurProject.RoleTalentSnapshot[k][role];
}
bool HoldsTalent(int role) {
    return CurProject.RoleTalentId[role] > 0;
}

}  // namespace

void ScoreScript() {
    const auto& rating = CurProject.StoryLevels;
    const bool g32 = GenreGroup3 || GenreGroup2;
    const bool g325 = g32 || GenreGroup5;

    // Set Construction 1 and 2 in groups 3 and 2 add nothing and draw nothing.
    if (g32)
        ByRating(rating[1], {kNothing, kNothing, Draw(5), Draw(8), Draw(12)});
    else
        Apply(Draw(0));

    if (g32)
        ByRating(rating[2], {Points(-15), Points(-10), Points(-5), Draw(8), Draw(12)});
    else
        Apply(Draw(0));

    if (g325 && GenreGroup6)
        ByRating(rating[3], {Points(15), Points(10), Points(5), Points(-45), Points(-65)});
    else if (g325)
        ByRating(rating[3], {Points(-11), Draw(-3), Draw(-1), Draw(8), Draw(12)});
    else
        Apply(Draw(0));

    ByRating(rating[4], {Points(-25), Points(-20), Points(-10), Draw(15), Draw(26)});

    const int dialogue = rating[5];
    if (g32)
        Apply(Draw(dialogue - 2));
    else if (GenreGroup5 || GenreGroup4)
        Apply(Draw(dialogue + 2));
    else
        Apply(Draw(dialogue));

    ByRating(rating[6], {Points(-85), Points(-30), Points(-16), Draw(5), Draw(6)});

    if (g325 || GenreGroup6)
        ByRating(rating[7], {Points(-85), Points(-70), Points(-15), Draw(15), Draw(20)});
    else
        Apply(Draw(0));
}

void ScoreLeads() {
    // An arc below 80 is an easy part; a big arc is judged by the performance.
    for (int r = 1; r <= 3; ++r) {
        if (!HoldsTalent(r)) continue;
        const int arc = CurProject.RoleDesc6[r];
        if (arc < 80) {
            BoxOfficeScore += static_cast<float>(TieredAdjustment(GenreGroup5 ? 3 : 1));
            continue;
        }
        const int diff = CurProject.Ratings[r] - arc;
        if (diff < 0) {
            int penalty = PerformancePenalty(diff / 2);  // the half drops toward zero
            if (penalty > 0) penalty = -penalty;
            BoxOfficeScore += static_cast<float>(penalty);
        } else {
            BoxOfficeScore += static_cast<float>(TieredAdjustment(2));
        }
    }
}

void ScoreDirectorAndProducer() {
    for (int r = 11; r <= 12; ++r) {
        const int performance = CurProject.Ratings[r];
        if (performance > 0)
            BoxOfficeScore += static_cast<float>(TieredAdjustment(GetValueBracket(performance)));
    }
}

void ScoreCastSkills() {
    // Nine passes over each of roles 1-6, averaged over the passes counted. A role's levels are
    // the same in every pass; only the draws differ.
    long long sum = 0;
    int count = 0;
    for (int r = 1; r <= 6; ++r) {
        if (!HoldsTalent(r)) continue;
        count += 9;
        if (CurProject.RoleKind[r] == 7) continue;
        static constexpr CodeSet kActionSkills = {1, 4, 5, 6, 8, 11, 14, 15, 16, 18};
        static constexpr CodeSet kComedySkills = {2, 7, 9, 12, 17, 19};
        const int skill = CurProject.RoleDesc5[r];
        int attribute = 0;
        int threshold = 0;
        if (kActionSkills.Has(skill)) {
            attribute = 1;
            threshold = ActionThreshold;
        } else if (kComedySkills.Has(skill)) {
            attribute = 2;
            threshold = ComedyThreshold;
        } else if (skill == 3 || skill == 13) {
            attribute = 3;
            threshold = DramaThreshold;
        }
        // A skill in none of the lists gets no plus or minus and draws at level 0.
        int bonus = 0;
        int skillLevel = 0;
        if (attribute != 0) {
            const int b = GetValueBracket(AttributeOf(r, attribute));
            bonus = b > threshold ? 5 : -5;
            skillLevel = b > threshold ? 5 : b;
        }
        // Sex Appeal and Screen Presence, a bracket above 2 lowered by one.
        const auto lowered = [r](int k) {
            const int b = GetValueBracket(AttributeOf(r, k));
            return b > 2 ? b - 1 : b;
        };
        const std::uint8_t levels[3] = {DrawnLevel(static_cast<std::uint8_t>(skillLevel)),
                                        DrawnLevel(static_cast<std::uint8_t>(lowered(5))),
                                        DrawnLevel(static_cast<std::uint8_t>(lowered(6)))};
        // Each pass draws the skill, then the sex appeal, then the presence.
        sum += 9 * bonus;
        int next = 0;
        TakeDraws(27, [&](float draw) {
            sum += LevelResultOfDraw(levels[next], draw);
            next = next == 2 ? 0 : next + 1;
        });
    }
    if (sum > 0) sum /= count;
    BoxOfficeScore += static_cast<float>(sum);
}

void ScoreTalent() {
    ScoreLeads();
    ScoreDirectorAndProducer();
    ScoreCastSkills();
}

void ScoreGenreFit() try {
    ErrorGuard guard("Result Genre");
    if (CurGame.AdvancedGameFlags(1) != 0) {
        BoxOfficeScore += static_cast<float>(TieredLevel(3));
        return;
    }
    int points = 0;
    int count = 0;
    const auto add = [&](bool member, int p) {
        if (!member) return;
        points += p;
        ++count;
    };
    add(GenreGroup3, 5);
    add(GenreGroup5, 3);
    add(GenreGroup4, 2);
    add(GenreGroup7, CurProject.StoryType <= 1 ? 2 : 4);
    add(GenreGroup2, 3);
    add(GenreGroup6, 3);
    add(GenreGroup1, 3);
    // A film in no genre group draws nothing.
    if (points > 0)
        BoxOfficeScore += static_cast<float>(TieredLevel(std::clamp(points / count, 0, 5)));
} catch (...) {
    GuardedProcedureFailed();
}

void ScoreStarRanks() {
    for (int r = 1; r <= 4; ++r) {
        if (!HoldsTalent(r)) continue;
        const int k = TalentMarks.Rank[CurProject.RoleTalentId[r]];
        if (k >= 1 && k <= 10)
            BoxOfficeScore += static_cast<float>(RandomWholeBelow(16 - k));
        else if (k >= 11 && k <= 50)
            BoxOfficeScore += static_cast<float>(RandomWholeBelow(5) - 2);
    }
}

void ScoreSexAppeal() {
    int a = 0;
    for (int r = 1; r <= 5; ++r)
        if (HoldsTalent(r)) a += GetValueBracket(AttributeOf(r, 5));
    if (a >= 19) BoxOfficeScore += static_cast<float>(RandomWholeBelow(a));
}

}  // namespace velmora
