// Reworking an offered project's screenplay for the difficulty: the cast roles kept, the
// screenplay and content levels, an effects genre, and a project for young viewers.
#include <gtest/gtest.h>

#include "core/game_records.h"
#include "core/project_file.h"
#include "sources/tweak_screenplay.h"

namespace velmora {
namespace {

void TenRoles() {
    CurProject = ProjectRec();
    CurProject.StoryType = 1;
    CurProject.Genre = 3;
    for (int r = 1; r <= kCastRoles; ++r) {
        CurProject.RoleActive[r] = true;
        CurProject.RoleTalentId[r] = static_cast<std::int16_t>(r);
        CurProject.RoleTalentKind[r] = 1;
        CurProject.RoleAge[r] = 30;
        CurProject.RoleDesc9[r] = 3;
    }
    for (int k = 3; k <= 7; ++k) CurProject.StoryLevels[k] = 4;
    for (int k = 1; k <= 3; ++k) CurProject.StoryLevelsC[k] = 3;
}

TEST(TweakScreenplay, TheDifficultyDecidesTheCastKeptAndTheRise) {
    struct Case {
        int difficulty;
        int castKept;  // roles 1 to this one stay in use
        int rise;
    };
    const Case cases[] = {
        // difficulty kept rise
        {1, 8, 2}, {2, 8, 1}, {3, 7, 2}, {4, 7, 2}, {5, 6, 1}, {0, 4, 0}, {6, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        TenRoles();
        CurGame.Difficulty = c.difficulty;
        TweakScreenplay();
        for (int r = 1; r <= kCastRoles; ++r) {
            EXPECT_EQ(CurProject.RoleActive[r] == Flag::True, r <= c.castKept) << r;
            EXPECT_EQ(CurProject.RoleTalentId[r] != 0, r <= c.castKept) << r;
            if (r <= c.castKept) {
                EXPECT_GE(CurProject.RoleDesc6[r], 76);
                EXPECT_LE(CurProject.RoleDesc6[r], 100);
            }
        }
        EXPECT_EQ(CurProject.StoryLevels[3], std::min(4 + c.rise, 5));
        EXPECT_EQ(CurProject.StoryLevelsC[1], 3 - c.rise);
    }
}

TEST(TweakScreenplay, AnEffectsGenreGetsItsEffectsAndAYoungAudienceNoNudity) {
    TenRoles();
    CurGame.Difficulty = 2;
    CurProject.Genre = 35;
    CurProject.RoleTalentKind[4] = 0;  // a role without a gender becomes male
    CurProject.RoleAge[2] = 15;        // a minor's role never has nudity
    TweakScreenplay();
    EXPECT_EQ(CurProject.StoryLevelsB[1], 4);  // pyro: the rise + 3
    EXPECT_EQ(CurProject.StoryLevelsB[3], 4);
    EXPECT_EQ(CurProject.StoryLevels[1], 4);
    EXPECT_EQ(CurProject.RoleTalentKind[4], 1);
    EXPECT_EQ(CurProject.RoleDesc9[2], 0);
    EXPECT_EQ(CurProject.RoleDesc9[1], 3);

    for (int audience : {11, 1, 13}) {  // families, children, girls 12 to 17
        SCOPED_TRACE(audience);
        TenRoles();
        CurGame.Difficulty = 5;
        CurProject.TargetAudience2 = audience;
        TweakScreenplay();
        for (int r = 1; r <= 6; ++r) EXPECT_EQ(CurProject.RoleDesc9[r], 0) << r;
        EXPECT_EQ(CurProject.StoryLevelsC[1], 0);
        EXPECT_EQ(CurProject.StoryLevelsC[2], 0);
        EXPECT_LE(CurProject.StoryLevelsC[3], 1);
        for (int k : {3, 4}) {
            EXPECT_GE(CurProject.StoryLevels[k], 1);
            EXPECT_LE(CurProject.StoryLevels[k], 4);
        }
    }
}

}  // namespace
}  // namespace velmora
