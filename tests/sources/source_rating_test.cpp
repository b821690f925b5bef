// Rating a story from five of its levels with scripted draws, in source and project mode,
// and the three price rules.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/source_files.h"
#include "platform/random.h"
#include "sources/source_rating.h"

namespace velmora {
namespace {

TEST(SourceRating, FiveLevelsGiveTheBracketOfTheirMeanDraw) {
    struct Case {
        const char* name;
        std::array<int, 5> levels;  // elements 3-7
        std::vector<float> draws;
        int rating;
    } cases[] = {
        {"all 3, lowest draws (mean 50)", {3, 3, 3, 3, 3}, {0, 0, 0, 0, 0}, 3},
        {"all 3, highest draws (mean 69)", {3, 3, 3, 3, 3}, {.99f, .99f, .99f, .99f, .99f}, 4},
        {"all 5 rate 5", {5, 5, 5, 5, 5}, {0, 0, 0, 0, 0}, 5},
        {"all 5, top of band capped at 96", {5, 5, 5, 5, 5}, {.99f, .99f, .99f, .99f, .99f}, 5},
        {"all 1, highest draws (mean 29)", {1, 1, 1, 1, 1}, {.99f, .99f, .99f, .99f, .99f}, 2},
        {"level 0 counts as 19", {0, 0, 0, 0, 0}, {.99f, .99f, .99f, .99f, .99f}, 1},
        // 40 + 40 + 40 + 40 + 43 = 203: the mean 40.6 is cut to 40, bracket 2.
        {"mean cut, not rounded", {2, 2, 2, 2, 2}, {.5f, .5f, .5f, .5f, .65f}, 2},
        {"one of each level (mean 51)", {1, 2, 3, 4, 5}, {0, 0, 0, 0, 0}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool project : {false, true}) {
            CurSource = SourceRec();
            CurProject = ProjectRec();
            auto& levels = project ? CurProject.StoryLevels : CurSource.StoryLevels;
            levels[1] = 5;  // elements 1 and 2 never enter the rating
            levels[2] = 5;
            for (int e = 3; e <= 7; ++e) levels[e] = c.levels[static_cast<std::size_t>(e - 3)];
            ScratchCyE = project ? Money(1) : Money();
            ScriptRandomDraws(c.draws);
            RateSource();
            if (project) {
                EXPECT_EQ(int(CurProject.ScriptRatingCalc), c.rating);
                EXPECT_EQ(int(CurProject.ScriptRating), c.rating);
                EXPECT_EQ(int(CurSource.Rating), 0);  // the source is left alone
            } else {
                EXPECT_EQ(int(CurSource.Rating), c.rating);
                EXPECT_EQ(int(CurProject.ScriptRatingCalc), 0);
            }
        }
    }
    ScratchCyE = Money();
}

TEST(SourceRating, PriceByKindFromLevelsTwoToSixAndTheEffects) {
    CurGame.SourcePriceFactor = Money(50000);
    struct Case {
        int kind;
        long long price;
    } cases[] = {{1, 1050000}, {7, 2850000}, {13, 2850000}, {40, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CurSource = SourceRec();
        CurSource.Kind = c.kind;
        CurSource.Price = Money(999);
        for (int e = 2; e <= 6; ++e) CurSource.StoryLevels[e] = 3;
        CurSource.StoryLevels[1] = 5;  // elements 1 and 7 never enter the price
        CurSource.StoryLevels[7] = 5;
        for (int e = 1; e <= 3; ++e) {
            CurSource.StoryLevelsB[e] = 2;
            CurSource.StoryLevelsC[e] = 5;  // nor do the content levels
        }
        SetSourcePrice();
        EXPECT_EQ(CurSource.Price, Money(c.price));
    }
    // The unit is the game's: half the unit, half the price.
    CurGame.SourcePriceFactor = Money(25000);
    SetSourcePrice();
    EXPECT_EQ(CurSource.Price, Money(0));  // still an own idea
    CurSource.Kind = 1;
    SetSourcePrice();
    EXPECT_EQ(CurSource.Price, Money(525000));
}

}  // namespace
}  // namespace velmora
