// A computer studio's new film: the screenplay tweak and the production values by difficulty.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "platform/random.h"
#include "rivals/rival_screenplay.h"
#include "support/test_support.h"

namespace velmora {
namespace {

// Checks how a computer studio's new film is shaped: AITweakScreenplay adjusts its cast and
// screenplay ratings, and the production value functions pick one level for all the items checked.
// Both depend on the difficulty and on the genre, and work on the global CurProject. Where an
// exact result hangs on chance, the random draws are scripted just before the call. The tweak also
// stores the film in its slot, so the fixture opens the project file first.
constexpr int kBigGenre = 1;  // a genre of the larger lift
constexpr int kOtherGenre = 3;

// Gives a draw in the middle of the hundredth that stands for v, so float rounding cannot tip it
// into a neighbour: 21 becomes 0.205, and 1 and 100 stay inside 0 to 1.
float D100(int v) {
    return (static_cast<float>(v) - 0.5f) / 100.0f;
}

class RivalScreenplay : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(test::DataDir() / "SavedGames" / "SG000");
        OpenProjectFile();
        CurPlayer = 2;
    }
    // A film in slot 4 with every cast role active and cast, screenplay ratings 1, 4, 5, 2, 3
    // (attributes 3-7) and content levels 0, 1, 3 (attributes 11-13).
    static void NewFilm(int genre, int storyType = 1) {
        ProjectRec& p = CurProject;
        p = ProjectRec();
        p.ProjectIdx = 4;
        p.Genre = genre;
        p.StoryType = storyType;
        const int ratings[7] = {2, 2, 1, 4, 5, 2, 3};
        // The array counts from 0 and the attributes from 1. StoryLevels holds attributes 1 to 7,
        // StoryLevelsB 8 to 10 and StoryLevelsC 11 to 13.
        for (int n = 1; n <= 7; ++n) p.StoryLevels[n] = ratings[n - 1];
        for (int n = 1; n <= 3; ++n) p.StoryLevelsB[n] = 1;
        p.StoryLevelsC[1] = 0;
        p.StoryLevelsC[2] = 1;
        p.StoryLevelsC[3] = 3;
        for (int r = 1; r <= 10; ++r) {
            p.RoleActive[r] = true;
            p.RoleTalentId[r] = r;
            // Roles 1 and 2 start with 0 and 3, which the tweak turns into 1; the 2 of the other
            // roles must survive it.
            p.RoleTalentKind[r] = r == 1 ? 0 : r == 2 ? 3 : 2;
            p.RoleDesc2[r] = 2;
        }
    }
};

// At difficulty 1 the ratings stay, at 3 they rise by 1 and at 5 by 2, stopping at 5: a 4 becomes
// 5 both times. Content levels fall by the same step and stop at 0, so 3 becomes 2, then 1. A
// weight is a base of 75, 85 or 95 plus the draw, capped at 100: 75 + 19 is 94, but 85 + 19 gives
// 100.
TEST_F(RivalScreenplay, TheTweakScalesWithTheDifficulty) {
    struct Case {
        int difficulty, genre;
        int firstDropped;
        int story[5];    // attributes 3-7 after the tweak
        int content[3];  // attributes 11-13
        int lift;        // attributes 1, 2, 7, 8 and 10 of a big-production genre
        int lowWeight, highWeight;
    } const cases[] = {
        // difficulty, genre, first role dropped, ratings, content, lift, weights of draws 0 and 19
        {1, kBigGenre, 9, {1, 4, 5, 2, 3}, {0, 1, 3}, 3, 75, 94},
        {3, kBigGenre, 8, {2, 5, 5, 3, 4}, {0, 0, 2}, 4, 85, 100},
        {5, kBigGenre, 7, {3, 5, 5, 4, 5}, {0, 0, 1}, 5, 95, 100},
        {5, kOtherGenre, 7, {3, 5, 5, 4, 5}, {0, 0, 1}, 0, 95, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " genre " << c.genre);
        CurGame.Difficulty = c.difficulty;
        NewFilm(c.genre);
        // The role weights take the first draws: 0 for role 1, then 19 for the others.
        std::vector<float> draws{0.0f};
        // Just the kept roles get a scripted draw. With roles dropped from 9 on, that is one 0 and
        // seven draws of 19.
        for (int r = 2; r < c.firstDropped; ++r) draws.push_back(0.999f);
        ScriptRandomDraws(draws);
        AITweakScreenplay();

        // Loads slot 4 back from the project file, so the checks below cover what the tweak stored
        // and not just what it left in memory.
        ReadProjectRec(4);
        const ProjectRec& p = CurProject;
        for (int r = 1; r <= 10; ++r) {
            const bool kept = r < c.firstDropped;
            EXPECT_EQ(p.RoleActive[r], kept ? Flag::True : Flag::False) << r;
            EXPECT_EQ(p.RoleTalentId[r], kept ? r : 0) << r;
            if (kept)
                EXPECT_EQ(p.RoleDesc6[r], r == 1 ? c.lowWeight : c.highWeight) << r;
            else
                EXPECT_EQ(p.RoleDesc6[r], 0) << r;
            // These two hold for all ten roles, the dropped ones included, unlike the talent and
            // weight above.
            EXPECT_EQ(p.RoleDesc2[r], 1) << r;
            EXPECT_EQ(p.RoleTalentKind[r], r <= 2 ? 1 : 2) << r;
        }
        for (int n = 3; n <= 6; ++n) EXPECT_EQ(p.StoryLevels[n], c.story[n - 3]) << n;
        // Attribute 7 is both a story rating and one of the lifted attributes, so it is left out
        // of the loop above and checked by genre.
        EXPECT_EQ(p.StoryLevels[7], c.lift ? c.lift : c.story[4]);
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(p.StoryLevelsC[n], c.content[n - 1]) << n;
        EXPECT_EQ(p.StoryLevels[1], c.lift ? c.lift : 2);
        EXPECT_EQ(p.StoryLevels[2], c.lift ? c.lift : 2);
        EXPECT_EQ(p.StoryLevelsB[1], c.lift ? c.lift : 1);
        EXPECT_EQ(p.StoryLevelsB[2], 1);
        EXPECT_EQ(p.StoryLevelsB[3], c.lift ? c.lift : 1);
        EXPECT_GE(p.ScriptRating, 1);
        EXPECT_LE(p.ScriptRating, 5);
        EXPECT_EQ(p.ScriptRating, p.ScriptRatingCalc);
    }
    EXPECT_EQ(ScratchCyE, Money(1));
}

// Story type 2 keeps RoleDesc2 as it was. The result is read straight from CurProject, which the
// tweak changes in place.
TEST_F(RivalScreenplay, OnlyALiveActionFilmMarksItsRoles) {
    CurGame.Difficulty = 1;
    NewFilm(kOtherGenre, 2);
    AITweakScreenplay();
    EXPECT_EQ(CurProject.RoleDesc2[1], 2);
    EXPECT_EQ(CurProject.RoleTalentKind[1], 1);  // a gender of 0 still becomes 1
}

// A higher draw gives a lower level, and each band includes its upper end: at difficulty 1 a big
// genre gets 5 at 50 and 4 at 51. Other genres have a much narrower top band, which ends at 10
// there. Difficulty 5 gives level 5 even for a draw of 100.
TEST(RivalProductionValues, TheLevelByDifficultyGenreAndDraw) {
    struct Case {
        int difficulty, genre, d100, level;
    } const cases[] = {
        // difficulty, genre, d100, level
        {1, kBigGenre, 50, 5},   {1, kBigGenre, 51, 4},   {3, kBigGenre, 70, 4},
        {3, kBigGenre, 71, 3},   {3, kBigGenre, 85, 3},   {3, kBigGenre, 86, 2},
        {4, kBigGenre, 95, 2},   {4, kBigGenre, 96, 1},   {1, kBigGenre, 100, 1},
        {1, kOtherGenre, 10, 5}, {1, kOtherGenre, 11, 4}, {3, kOtherGenre, 20, 4},
        {3, kOtherGenre, 21, 3}, {3, kOtherGenre, 95, 3}, {3, kOtherGenre, 96, 2},
        {2, kOtherGenre, 98, 2}, {2, kOtherGenre, 99, 1}, {5, kOtherGenre, 100, 5},
        {5, kBigGenre, 100, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProductionLevelOfDraw(c.difficulty, c.genre, c.d100), c.level)
            << c.difficulty << " " << c.genre << " " << c.d100;
}

// One draw serves the whole film. At difficulty 5 the level is fixed, so the scripted draw must
// stay unused and the count must not move.
TEST(RivalProductionValues, EveryItemGetsTheOneLevel) {
    struct Case {
        int difficulty, d100, level;
        long long draws;
    } const cases[] = {{1, 21, 3, 1}, {3, 96, 2, 1}, {5, 1, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        CurGame.Difficulty = c.difficulty;
        CurProject = ProjectRec();
        CurProject.Genre = kOtherGenre;
        ScriptRandomDraws({D100(c.d100)});
        const long long before = RandomDrawCount();
        AISetProductionValues();
        EXPECT_EQ(RandomDrawCount() - before, c.draws);
        const ProjectRec& p = CurProject;
        // Counts the values visited, so an array that is empty or changes size fails the test
        // instead of passing with fewer checks.
        int items = 0;
        auto check = [&](int v) {
            EXPECT_EQ(v, c.level);
            ++items;
        };
        check(p.SheetByte5);
        check(p.SheetByte7);
        for (const auto& v : p.BudgetLevels) check(v);
        for (const auto& v : p.SheetLevelsC) check(v);
        for (const auto& v : p.SheetLevelsD) check(v);
        for (const auto& v : p.SheetLevelsE) check(v);
        EXPECT_EQ(items, 25);
    }
}

}  // namespace
}  // namespace velmora
