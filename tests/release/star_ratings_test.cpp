// The film's star ratings: each of the nine entries with scripted draws, the genre sets and
// money bands of production value, no effects spending, the draw of entry 7, the hype edge of
// the marketing entry and each market-focus code.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "box_office_fixture.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/talent_file.h"
#include "platform/files.h"
#include "platform/random.h"
#include "release/premiere_ratings.h"
#include "support/test_support.h"

namespace velmora {
namespace {

using test::Below;

// The draw that makes a tiered value come out as v (within the band of its tier).
float Tier(int v) {
    return Below((v - 1) % 20, 20);
}

// Draws taken by the entries before entry k of the plain film below: 2 takes three, 3 to 5
// one each, 6 none, 7 and 8 one each.
int DrawsBefore(int entry) {
    static constexpr int kTaken[10] = {0, 0, 3, 1, 1, 1, 0, 1, 1, 0};
    int n = 0;
    for (int e = 1; e < entry; ++e) n += kTaken[e];
    return n;
}

struct StarCase {
    const char* name;
    std::function<void()> setup;
    int entry;
    std::vector<float> draws;  // the entry's own draws, after those of the entries before it
    int stars;
};

class StarRatings : public ::testing::Test {
  protected:
    void SetUp() override {
        test::WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb",
                            std::string(2400LL * kTalentRecLen, '\0'));
        OpenTalentFile();
        TalentRec star;
        star.MovieStar = true;
        PutRecord(CurGame.TalentFileNo, 5, star);
    }
    // Genre 4 (in no list of the ratings), screenplay ratings 3, no effects, a $30,000,000
    // budget, nobody hired, no advertising, market focus 0.
    static void PlainFilm() {
        CurProject = ProjectRec{};
        CurProject.Genre = 4;
        for (int k = 1; k <= 7; ++k) CurProject.StoryLevels[k] = 3;
        CurProject.ProductionBudget = Money(30000000);
        CurPlayer = 1;
    }
    static void Run(const std::vector<StarCase>& cases) {
        for (const StarCase& c : cases) {
            SCOPED_TRACE(c.name);
            PlainFilm();
            if (c.setup) c.setup();
            std::vector<float> draws(static_cast<size_t>(DrawsBefore(c.entry)), Below(0, 20));
            draws.insert(draws.end(), c.draws.begin(), c.draws.end());
            SeedRandom(3);
            ScriptRandomDraws(draws);
            RateMoviePerformance();
            EXPECT_EQ(CurProject.Performance[c.entry], c.stars);
        }
    }
};

void Hire(int role, int id, long long salary) {
    CurProject.RoleTalentId[role] = id;
    CurProject.RoleSalary[role] = Money(salary);
}

TEST_F(StarRatings, CastSalariesStoryDialogueAndGenreElements) {
    Run({
        {"two leads at $20,000,000: 4 + 4 - 2, held at 5",
         [] { Hire(1, 1, 20000000); Hire(4, 2, 20000000); }, 1, {}, 5},
        {"one lead at $5,000,000: 1 - 2, held at 1", [] { Hire(2, 1, 5000000); }, 1, {}, 1},
        {"$15,000,000 and $10,000,000: 3 + 2 - 2",
         [] { Hire(1, 1, 15000000); Hire(3, 2, 10000000); }, 1, {}, 3},
        {"$9,999,999 and $19,999,999: 1 + 3 - 2",
         [] { Hire(1, 1, 9999999); Hire(3, 2, 19999999); }, 1, {}, 2},
        {"$14,999,999: 2 - 2, held at 1", [] { Hire(4, 1, 14999999); }, 1, {}, 1},
        {"a salary without a hire counts nothing",
         [] { Hire(1, 1, 20000000); CurProject.RoleSalary[2] = Money(20000000); }, 1, {}, 2},
        {"role 5 is no lead", [] { Hire(5, 1, 20000000); }, 1, {}, 1},
        // (41 + 41 + 41) / 4 = 30; (60 x 3) / 4 = 45
        {"story at the bottom of three stars", nullptr, 2, {Tier(41), Tier(41), Tier(41)}, 2},
        {"story at the top of three stars", nullptr, 2, {Tier(60), Tier(60), Tier(60)}, 3},
        // (41 x 3 + 25) / 4 = 37; (60 x 3 + 25) / 4 = 51
        {"a story genre adds 25", [] { CurProject.Genre = 6; }, 2,
         {Tier(41), Tier(41), Tier(41)}, 2},
        {"a story genre adds 25, higher", [] { CurProject.Genre = 6; }, 2,
         {Tier(60), Tier(60), Tier(60)}, 3},
        // dialogue draw 10; arcs 50 and 70: (60 + 80) / 2 = 70
        {"dialogue and the arcs of roles 1-5",
         [] {
             CurProject.StoryLevels[5] = 1;
             Hire(1, 1, 0);
             CurProject.RoleDesc6[1] = 50;
             Hire(5, 2, 0);
             CurProject.RoleDesc6[5] = 70;
             CurProject.RoleDesc6[6] = 100;  // role 6 is not counted
         },
         3, {Tier(10)}, 4},
        {"no role of 1-5 hired divides by 1", nullptr, 3, {Tier(45)}, 1},
        {"genre elements without effects", [] { CurProject.StoryLevels[7] = 5; }, 4,
         {Tier(85)}, 5},
        // Special FX 3 replaces the draw of Genre Elements 5.
        {"special effects replace genre elements", [] { CurProject.StoryLevels[7] = 5;
                                                        CurProject.StoryLevelsB[3] = 3; },
         4, {Tier(85), Tier(45)}, 3},
        {"an effects genre below 50 loses 15", [] { CurProject.Genre = 12;
                                                    CurProject.StoryLevelsB[3] = 3; },
         4, {Tier(50), Tier(45)}, 2},
        {"an effects genre at 75 gains nothing", [] { CurProject.Genre = 12;
                                                      CurProject.StoryLevelsB[3] = 4; },
         4, {Tier(50), Tier(75)}, 4},
        {"an effects genre above 75 gains 8", [] { CurProject.Genre = 12;
                                                   CurProject.StoryLevelsB[3] = 4; },
         4, {Tier(50), Tier(76)}, 5},
    });
}

TEST_F(StarRatings, ProductionValueByGenreSetAndMoneyBands) {
    auto film = [](int genre, long long budget, long long sfx) {
        return [=] {
            CurProject.Genre = genre;
            CurProject.ProductionBudget = Money(budget);
            CurProject.BudgetItem7 = Money(sfx);
        };
    };
    Run({
        // Set C (genre 4): no effects spending gives an effects part of 0.
        {"C, $80,000,000 and no effects", film(4, 80000000, 0), 5, {Tier(100)}, 3},
        {"C, $40,000,000 draws level 2", film(4, 40000000, 25000000), 5,
         {Tier(40), Tier(100)}, 4},
        {"C, $39,999,999 draws level 1", film(4, 39999999, 25000000), 5,
         {Tier(20), Tier(100)}, 3},
        {"C, $60,000,000 and $20,000,000", film(4, 60000000, 20000000), 5,
         {Tier(80), Tier(80)}, 4},
        {"C, $50,000,000 and $1 of effects", film(4, 50000000, 1), 5, {Tier(60), Tier(1)}, 2},
        {"C, $10,000,000 of effects draws level 2", film(4, 10000000, 10000000), 5,
         {Tier(20), Tier(40)}, 2},
        // Set A (genre 1).
        {"A, $100,000,000 and $40,000,000", film(1, 100000000, 40000000), 5,
         {Tier(100), Tier(100)}, 5},
        {"A, $99,999,999 and $39,999,999", film(1, 99999999, 39999999), 5,
         {Tier(80), Tier(80)}, 4},
        {"A, $60,000,000 and no effects", film(1, 60000000, 0), 5, {Tier(60)}, 2},
        {"A, $59,999,999 and $15,000,000", film(1, 59999999, 15000000), 5,
         {Tier(20), Tier(60)}, 2},
        {"A, $14,999,999 of effects draws level 1", film(1, 80000000, 14999999), 5,
         {Tier(80), Tier(20)}, 3},
        // Set B (genre 3): thrift pays; effects above $5,000,000 cost a level-3 draw.
        {"B, $120,000,000 draws level 1", film(3, 120000000, 0), 5, {Tier(20)}, 1},
        {"B, $20,000,000 draws level 5", film(3, 20000000, 0), 5, {Tier(100)}, 5},
        {"B, $80,000,000 draws level 2", film(3, 80000000, 0), 5, {Tier(40)}, 2},
        {"B, $5,000,001 of effects", film(3, 20000000, 5000001), 5, {Tier(100), Tier(60)}, 2},
        {"B, $5,000,000 of effects costs nothing", film(3, 20000000, 5000000), 5, {Tier(100)},
         5},
        // Entry 6: nothing without effects spending; else the rule again, plus 15.
        {"no effects spending gives 0", film(1, 100000000, 0), 6, {}, 0},
        // Entry 5 takes a second draw for its effects part, then entry 6: (20 + 40) / 2 + 15.
        {"effects spending draws the rule again", film(4, 30000000, 12000000), 6,
         {Tier(40), Tier(20), Tier(40)}, 3},
        {"set B's effects entry", film(3, 20000000, 1000000), 6, {Tier(81)}, 5},
    });
}

TEST_F(StarRatings, TheDrawOfEntry7IsNeverBelowThreeStars) {
    for (int v = 0; v < 40; ++v) {
        SCOPED_TRACE(v);
        const int stars = v == 0 ? 3 : v <= 20 ? 4 : 5;
        Run({{"entry 7", nullptr, 7, {Below(v, 40)}, stars}});
    }
}

TEST_F(StarRatings, MarketingAgainstHype) {
    // Genre 1 starts at 25; the movie star hired (talent 5 of the file) adds 5: a hype of 30.
    auto hype30 = [](long long ads) {
        return [=] {
            CurProject.Genre = 1;
            Hire(2, 5, 0);
            Hire(3, 6, 0);  // no movie star by his own record
            CurProject.RoleStarFlag[3] = -1;  // the flag taken at hiring does not count here
            CurProject.ReleaseCostC = Money(ads);
        };
    };
    Run({
        {"advertising equal to the hype: 65", hype30(30000000), 8, {Below(0, 40)}, 4},
        {"advertising equal to the hype: 104", hype30(30000000), 8, {Below(39, 40)}, 5},
        {"a dollar less: 16", hype30(29999999), 8, {Below(0, 60)}, 1},
        {"a dollar less: 75", hype30(29999999), 8, {Below(59, 60)}, 4},
        {"talent costing more than the advertising halves it",
         [hype30] { hype30(30000000)(); CurProject.TalentCostTotal = Money(30000001); }, 8,
         {Below(39, 40)}, 3},
        // Genre 4 starts at 5, Special FX 5 adds 25 (and a draw to entry 4): m of 1 is below.
        {"effects raise the hype", [] { CurProject.StoryLevelsB[3] = 5; }, 8,
         {Below(0, 20), Below(59, 60)}, 4},
        {"without effects $5,000,000 is more than a hype of 5",
         [] { CurProject.ReleaseCostC = Money(5000000); }, 8, {Below(0, 40)}, 4},
        {"a hype genre of 15 against $15,000,000",
         [] { CurProject.Genre = 14; CurProject.ReleaseCostC = Money(15000000); }, 8,
         {Below(39, 40)}, 5},
    });
    EXPECT_EQ(CurTalentId, 6);  // the last cast talent read
}

TEST_F(StarRatings, EachMarketFocusCode) {
    auto focus = [](int code, std::function<void()> more = nullptr) {
        return [=] {
            CurProject.MarketingFocus = code;
            if (more) more();
        };
    };
    auto trailer = [] {
        CurProject.ReleaseByte1 = 2;  // trailer
        CurProject.ReleaseByte2 = 1;  // teaser
    };
    Run({
        {"0: 5 + 10 x 2 + 5 x 1", focus(0, trailer), 9, {Below(5, 20)}, 2},
        // 20 + 80, 10 + 1, 40 + 10: (161 + 10 + 2) / 3 = 57
        {"1: the leads' pay", focus(1, [trailer] {
             trailer();
             Hire(1, 1, 14999999);
             Hire(2, 2, 10000000);
             Hire(3, 3, 9999999);
             Hire(4, 4, 30000000);  // role 4 is not counted
         }),
         9, {Below(79, 80), Below(0, 60), Below(9, 60)}, 3},
        {"1: nobody hired divides by 1", focus(1, trailer), 9, {}, 1},
        {"2: the plot doubled", focus(2), 9, {}, 2},                          // 18 x 2
        {"2: a plot genre and a trailer", focus(2, [] { CurProject.Genre = 5;
                                                       CurProject.ReleaseByte1 = 4; }),
         9, {}, 5},                                                             // (18 + 8 + 20) x 2
        {"3: a cheap director", focus(3, [] { CurProject.RoleSalary[11] = Money(3999999); }), 9,
         {Below(19, 20)}, 1},
        {"3: a director of $4,000,000", focus(3, [] { CurProject.RoleSalary[11] =
                                                          Money(4000000); }),
         9, {Below(10, 20)}, 3},
        {"4: the cast's auditions and movie stars", focus(4, [] {
             Hire(1, 1, 0);
             CurProject.RoleHireByte[1] = 60;
             CurProject.RoleStarFlag[1] = -1;
             Hire(10, 2, 0);
             CurProject.RoleHireByte[10] = 40;
         }),
         9, {}, 4},  // (85 + 40) / 2
        {"4: nobody hired", focus(4), 9, {}, 1},
        {"5 gives one star", focus(5, trailer), 9, {}, 1},
        {"6 gives one star", focus(6, trailer), 9, {}, 1},
        {"7 gives one star", focus(7, trailer), 9, {}, 1},
        {"8 gives one star", focus(8, trailer), 9, {}, 1},
        {"another code gives one star", focus(12, trailer), 9, {}, 1},
        {"9: a family genre with clean content", focus(9, [trailer] {
             trailer();
             CurProject.Genre = 6;
         }),
         9, {Below(30, 40)}, 4},  // 40 + 20 + 5
        {"9: violence 2 replaces the draw", focus(9, [trailer] {
             trailer();
             CurProject.Genre = 6;
             CurProject.StoryLevelsC[2] = 2;
             CurProject.StoryLevelsC[3] = 3;
         }),
         9, {Below(30, 40), Below(15, 20)}, 2},  // 5 + 20 + 5
        {"9: below 0 is one star", focus(9, [] {
             CurProject.Genre = 19;
             CurProject.StoryLevelsC[1] = 2;
         }),
         9, {Below(30, 40), Below(0, 20)}, 1},
        {"9: other genres draw 1-60 alone", focus(9, trailer), 9, {Below(44, 60)}, 3},
    });
}

}  // namespace
}  // namespace velmora
