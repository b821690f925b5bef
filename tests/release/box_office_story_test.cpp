// The box-office steps for the screenplay, the talent and the genre, with scripted draws.
#include <gtest/gtest.h>

#include <array>

#include "release/box_office_story.h"

#include "box_office_fixture.h"

namespace velmora {
namespace {

using test::Below;
using test::Cast;
using test::D100;
using test::Repeat;

// Sets the seven screenplay ratings.
auto Script(int genre, std::array<int, 7> ratings, int subGenre = 9) {
    return [=] {
        CurProject.Genre = genre;
        CurProject.SubGenre = subGenre;
        for (int k = 1; k <= 7; ++k) CurProject.StoryLevels[k] = ratings[k - 1];
    };
}

TEST(BoxOfficeStory, ScriptRulesByRatingAndGenreGroup) {
    test::RunStepCases(ScoreScript,
                       {
                           // No group, all 3: TA(0), TA(0), TA(0), -10, TA(3), -16, TA(0).
                           {"no group",
                            Script(3, {3, 3, 3, 3, 3, 3, 3}),
                            {D100(91), D100(1), D100(71), D100(31), D100(51)},
                            50,
                            50 + 2 - 4 + 1 - 10 + 3 - 16 - 1},
                           // Group 3: Set Construction 1 adds and draws nothing; Story Scope 1 is
                           // -15; Intelligence 5 TA(12); Plot 4 TA(15) whose 0 counts -2; Dialogue
                           // TA(5 - 2); Pace 1 is -85; Genre Elements 4 TA(15).
                           {"group 3",
                            Script(1, {1, 1, 5, 4, 5, 1, 4}),
                            {Below(11, 12), Below(0, 15), D100(100), Below(14, 15)},
                            50,
                            50 - 15 + 11 - 2 + 5 - 85 + 14},
                           // Groups 5 and 6: Intelligence 5 loses 65; Dialogue 0 draws TA(0 + 2);
                           // Genre Elements 2 is -70.
                           {"groups 5 and 6",
                            Script(54, {2, 2, 5, 3, 0, 3, 2}),
                            {D100(71), D100(1), D100(50)},
                            50,
                            50 + 1 - 4 - 65 - 10 + 1 - 16 - 70},
                           // Group 2: Set Construction 2 nothing; Intelligence 1 is -11; a Plot of
                           // 6 is outside 1-5 and changes nothing; Dialogue TA(1 - 2).
                           {"group 2",
                            Script(16, {2, 4, 1, 6, 1, 5, 5}),
                            {Below(7, 8), D100(81), Below(5, 6), Below(19, 20)},
                            50,
                            50 + 7 - 11 + 1 + 5 + 19},
                           // Group 4: Dialogue draws TA(rating + 2).
                           {"group 4",
                            Script(25, {3, 3, 2, 4, 3, 4, 3}),
                            {D100(1), D100(1), D100(1), Below(2, 15), D100(40), D100(10), D100(1)},
                            0,
                            -4 - 4 - 4 + 2 + 3 + 2 - 4},
                       });
}

TEST(BoxOfficeStory, LeadsAreJudgedByArcAndPerformance) {
    const auto lead = [](int role, int arc, int performance) {
        Cast(role, role, 100);
        CurProject.RoleDesc6[role] = arc;
        CurProject.Ratings[role] = performance;
    };
    test::RunStepCases(ScoreLeads,
                       {
                           {"nobody cast", nullptr, {}, 50, 50},
                           // Arc 50: TA(1). Arc 90, performance 89: level 0, penalty -2. Arc 90,
                           // performance 40: level -25 from the -50 to -21 row.
                           {"three leads",
                            [&] {
                                lead(1, 50, 0);
                                lead(2, 90, 89);
                                lead(3, 90, 40);
                            },
                            {D100(91), 0.5f, D100(71)},
                            50,
                            50 + 3 - 2 - 20},
                           // Group 5 makes a small arc TA(3); an equal performance draws TA(2);
                           // role 2 is empty and skipped.
                           {"group 5",
                            [&] {
                                CurProject.Genre = 5;
                                lead(1, 79, 0);
                                lead(3, 80, 80);
                            },
                            {D100(100), D100(1)},
                            50,
                            50 + 5 - 3},
                           // Arc 100, performance 0: level -50.
                           {"no performance", [&] { lead(1, 100, 0); }, {D100(1)}, 50, 50 - 11},
                       });
}

TEST(BoxOfficeStory, DirectorAndProducerDrawByTheirPerformanceBracket) {
    const auto perform = [](int director, int producer) {
        return [=] {
            CurProject.Ratings[11] = director;
            CurProject.Ratings[12] = producer;
        };
    };
    test::RunStepCases(ScoreDirectorAndProducer,
                       {
                           {"none", perform(0, 0), {}, 50, 50},
                           // bracket 5 TA(5): 2; bracket 1 TA(1): -3
                           {"both", perform(81, 20), {D100(1), D100(1)}, 50, 49},
                           {"producer only", perform(0, 61), {D100(100)}, 50, 55},
                       });
}

TEST(BoxOfficeStory, CastSkillsAverageNinePassesPerRole) {
    // A role with its skill code and Action, Comedy, Drama, Sex Appeal, Screen Presence.
    const auto role = [](int r, int skill, int action, int comedy, int drama, int sex,
                         int presence) {
        Cast(r, r, 100);
        CurProject.RoleDesc5[r] = skill;
        const int values[] = {action, comedy, drama, 0, sex, presence};
        for (int k = 1; k <= 6; ++k) CurProject.RoleTalentSnapshot[k][r] = values[k - 1];
    };
    // One pass of an Action lead in a group-3 film (threshold 3): bracket 5 beats it, +5 and
    // level 5 (d100 16 gives 5); Sex Appeal 90 is bracket 5 lowered to 4 (d100 41 gives 4);
    // Screen Presence 10 is bracket 1 (d100 1 gives 1). 15 a pass.
    const std::vector<float> actionPass = {D100(16), D100(41), D100(1)};
    test::RunStepCases(ScoreCastSkills,
                       {
                           {"nobody cast", nullptr, {}, 50, 50},
                           {"action lead",
                            [&] {
                                CurProject.Genre = 1;
                                role(1, 1, 90, 0, 0, 90, 10);
                            },
                            Repeat(9, actionPass), 50, 50 + 15},
                           // Kind 7 is counted nine times and draws nothing: 135 / 18 = 7.
                           {"kind 7 lowers the average",
                            [&] {
                                CurProject.Genre = 1;
                                role(1, 1, 90, 0, 0, 90, 10);
                                role(2, 1, 90, 0, 0, 90, 10);
                                CurProject.RoleKind[1] = 7;
                            },
                            Repeat(9, actionPass), 50, 50 + 7},
                           // Drama 10 does not beat the drama threshold 1: -5 with level 1 each
                           // pass; -2 a pass, and a sum below 0 is not averaged.
                           {"a negative sum stays whole",
                            [&] {
                                CurProject.Genre = 1;
                                role(1, 3, 0, 0, 10, 0, 0);
                            },
                            Repeat(9, {D100(1), D100(1), D100(1)}), 50, 50 - 18},
                           // Comedy 41 (bracket 3) beats the comedy threshold 2 of group 3.
                           {"comedy threshold",
                            [&] {
                                CurProject.Genre = 1;
                                role(1, 7, 0, 41, 0, 0, 0);
                            },
                            Repeat(9, {D100(16), D100(1), D100(1)}), 50, 50 + 12},
                           // A skill in no list: no plus or minus, and its first draw is at level 1
                           // (d100 95 gives 2), whatever bracket came before.
                           {"unlisted skill",
                            [&] {
                                CurProject.Ratings[12] = 100;
                                role(1, 0, 100, 100, 100, 0, 0);
                            },
                            Repeat(9, {D100(95), D100(1), D100(1)}), 50, 50 + 4},
                           // The thresholds a film's genre leaves alone are kept: with drama
                           // threshold 4, Drama 81 (bracket 5) beats it.
                           {"inherited threshold",
                            [&] {
                                DramaThreshold = 4;
                                role(6, 13, 0, 0, 81, 0, 0);
                            },
                            Repeat(9, {D100(1), D100(1), D100(1)}), 50, 50 + 5 + 3 + 1 + 1},
                       });
}

TEST(BoxOfficeStory, GenreFitDrawsTheAverageLevelOfTheGroups) {
    const auto film = [](int genre, int subGenre, int kind) {
        return [=] {
            CurProject.Genre = genre;
            CurProject.SubGenre = subGenre;
            CurProject.StoryType = kind;
        };
    };
    test::RunStepCases(
        ScoreGenreFit,
        {
            // In no group: nothing is drawn.
            {"no group", nullptr, {}, 50, 50},
            // Group 3: 5 points, level 5 (d100 5 gives 3).
            {"group 3", film(1, 9, 1), {D100(5)}, 50, 53},
            // Groups 3 and 5: 8 points, count 2, level 4.
            {"groups 3 and 5", film(1, 1, 1), {D100(21)}, 50, 53},
            // Groups 5 and 1: 6 / 2, level 3.
            {"groups 5 and 1", film(5, 9, 1), {D100(41)}, 50, 52},
            // Group 7: 2 points in live action, 4 in animation.
            {"live action", film(6, 9, 1), {D100(61)}, 50, 52},
            {"animation", film(6, 9, 2), {D100(81)}, 50, 55},
            // The first advanced option draws level 3 for every film.
            {"advanced option", [] { CurGame.AdvancedGameFlags(1) = true; }, {D100(96)}, 50, 55},
        });
}

TEST(BoxOfficeStory, StarRanksDrawForRanksUpToFifty) {
    test::RunStepCases(ScoreStarRanks, {
                                           {"nobody cast", nullptr, {}, 50, 50},
                                           // Rank 1: 0-14; rank 15: -2 to 2; rank 10: 0-5; rank 51
                                           // nothing; role 5 is not looked at.
                                           {"ranks",
                                            [] {
                                                Cast(1, 11, 1);
                                                Cast(2, 12, 15);
                                                Cast(3, 13, 51);
                                                Cast(4, 14, 10);
                                                Cast(5, 15, 1);
                                            },
                                            {Below(14, 15), Below(0, 5), Below(5, 6)},
                                            50,
                                            50 + 14 - 2 + 5},
                                       });
}

TEST(BoxOfficeStory, SexAppealDrawsFromNineteenBracketsUp) {
    // Sex appeal of roles 1-6 (role 6 is not counted).
    const auto appeal = [](std::array<int, 6> values) {
        return [=] {
            for (int r = 1; r <= 6; ++r) {
                Cast(r, r, 100);
                CurProject.RoleTalentSnapshot[5][r] = values[r - 1];
            }
        };
    };
    test::RunStepCases(ScoreSexAppeal,
                       {
                           {"a = 25", appeal({81, 90, 100, 85, 99, 100}), {Below(24, 25)}, 50, 74},
                           {"a = 18", appeal({81, 90, 61, 41, 1, 100}), {}, 50, 50},
                           {"a = 19", appeal({81, 90, 100, 41, 1, 100}), {Below(0, 19)}, 50, 50},
                       });
}

}  // namespace
}  // namespace velmora
