// The performance ratings of a film's roles and screenplay: the cast chain and its bound, the
// director's effects rule, the screenplay divisors, the producer's mean and the roles that
// are not part of the film.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "box_office_fixture.h"
#include "core/project_file.h"
#include "platform/random.h"
#include "release/premiere_ratings.h"

namespace velmora {
namespace {

using test::Below;
using test::D100;

// Snapshot rating k of role r.
void Snap(int r, int k, int v) {
    CurProject.RoleTalentSnapshot[k][r] = v;
}

// A film with a director of middling skills (all 50: no vision, no effects) and cast role r
// active with the given audition rating, arc and talent rating.
void CastRole(int r, int audition, int arc, int rating) {
    CurProject.RoleActive[r] = true;
    CurProject.RoleHireByte[r] = audition;
    CurProject.RoleDesc6[r] = arc;
    CurProject.RoleHireByte2[r] = rating;
}
void PlainDirector() {
    for (int k = 1; k <= 9; ++k) Snap(11, k, 50);
}

struct RoleCase {
    const char* name;
    std::function<void()> setup;
    int role;
    int expected;
    std::vector<float> draws = {};  // the first draws of the run
};

TEST(RoleRatings, TheCastChainItsModifiersAndTheBoundAbove100) {
    // Audition 90, arc 60 and talent rating 60 start the lead at 70.
    auto lead = [] {
        CastRole(1, 90, 60, 60);
        PlainDirector();
    };
    auto onScreen = [lead] {
        lead();
        Snap(1, 3, 76);  // drama
        Snap(1, 6, 76);  // screen presence
    };
    auto visionary = [onScreen] {
        onScreen();
        Snap(11, 4, 76);
        Snap(1, 9, 76);  // takes direction
    };
    const std::vector<RoleCase> cases = {
        {"no vision", lead, 1, 65},
        {"drama above 75", [lead] { lead(); Snap(1, 3, 76); }, 1, 73},
        {"drama 75 adds nothing", [lead] { lead(); Snap(1, 3, 75); }, 1, 65},
        {"drama and presence, director's vision 75", onScreen, 1, 78},
        {"a visionary director and an actor who takes direction", visionary, 1, 98},
        {"a visionary director, direction 75", [visionary] { visionary(); Snap(1, 9, 75); }, 1,
         75},
        // 103 is above 100: 60 + Roll0To39, the run's first draw.
        {"a movie star above 100", [visionary] { visionary(); CurProject.RoleStarFlag[1] = -1; },
         1, 65, {Below(5, 40)}},
        {"the stored entry counts", [lead] { lead(); CurProject.Ratings[1] = 30; }, 1, 75},
        {"a role of role 5 is rated the same way", [] { CastRole(5, 90, 60, 60); PlainDirector(); },
         5, 65},
    };
    for (const RoleCase& c : cases) {
        SCOPED_TRACE(c.name);
        CurProject = ProjectRec{};
        c.setup();
        SeedRandom(7);
        ScriptRandomDraws(c.draws);
        RateRolePerformance();
        EXPECT_EQ(CurProject.Ratings[c.role], c.expected);
    }
}

TEST(RoleRatings, TheDirectorsVisionSecretAndEffectsRule) {
    auto effects = [](long long sfx, int withSfx) {
        return [=] {
            PlainDirector();
            Snap(11, 9, withSfx);
            CurProject.BudgetItem7 = Money(sfx);
        };
    };
    const std::vector<RoleCase> cases = {
        // (8 x 50 + 100) / 9 = 55, and $50,000,000 is not enough for the effects.
        {"$50,000,000 with SFX 100 loses 8", effects(50000000, 100), 11, 47},
        // (8 x 50 + 51) / 9 = 50.
        {"$50,000,001 with SFX 51 gains 4", effects(50000001, 51), 11, 54},
        {"SFX 50 loses 8 whatever the spending", effects(90000000, 50), 11, 42},
        {"the secret adds 8", [] { PlainDirector(); CurProject.LastHireValueB = -1; }, 11, 50},
        {"below 1 becomes a d100", [] {}, 11, 42, {D100(42)}},
    };
    for (const RoleCase& c : cases) {
        SCOPED_TRACE(c.name);
        CurProject = ProjectRec{};
        c.setup();
        SeedRandom(7);
        ScriptRandomDraws(c.draws);
        RateRolePerformance();
        EXPECT_EQ(CurProject.Ratings[c.role], c.expected);
    }
}

TEST(RoleRatings, TheScreenplayDividesByTheCountedRoles) {
    // Every counted role plays at 65 on an arc of 60: the sum is 125 a role, divided by the
    // whole number nearest to 2.3 a role.
    constexpr std::array<int, 11> kDivisor = {0, 2, 5, 7, 9, 12, 14, 16, 18, 21, 23};
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        CurProject = ProjectRec{};
        PlainDirector();
        for (int r = 1; r <= n; ++r) CastRole(r, 90, 60, 60);
        RateRolePerformance();
        EXPECT_EQ(CurProject.Ratings[13], 125 * n / kDivisor[static_cast<size_t>(n)]);
    }

    // A sum beyond 100 a divisor is held at 100.
    CurProject = ProjectRec{};
    PlainDirector();
    CastRole(1, 100, 100, 100);
    CurProject.Ratings[1] = 200;  // (200 + 300) / 3 - 5 = 161; (161 + 100) / 2 = 130
    RateRolePerformance();
    EXPECT_EQ(CurProject.Ratings[13], 100);

    // No counted role: 15 + Roll0To39, after the director (who draws nothing here).
    CurProject = ProjectRec{};
    PlainDirector();
    ScriptRandomDraws({Below(20, 40)});
    RateRolePerformance();
    EXPECT_EQ(CurProject.Ratings[13], 35);
}

TEST(RoleRatings, TheProducerRoundsTheMeanHalfToEven) {
    // Two roles at 62 and 63 (or 63 and 64), their screenplay 52: the producer loses 4.
    auto pair = [](int first) {
        return [first] {
            PlainDirector();
            const int a = first + 5, b = first + 6;
            CastRole(1, a, a, a);
            CastRole(2, b, b, b);
        };
    };
    const std::vector<RoleCase> cases = {
        {"a mean of 62.5 starts at 62", pair(62), 12, 62 - 4},
        {"a mean of 63.5 starts at 64", pair(63), 12, 64 - 4},
        {"the director counts when his role is active",
         [pair] { pair(62)(); CurProject.RoleActive[11] = true; },  // (62 + 63 + 42) / 3
         12, 56 - 4},
        {"a secret and a director's story sense of 1",
         [pair] { pair(62)(); CurProject.LastHireValueB = -1; Snap(11, 8, 1); },
         // 62 - 4, + 4 for the secret, + 2 for the story sense
         12, 64},
        {"a screenplay above 75 adds 3",
         [] { PlainDirector(); CastRole(1, 100, 100, 100); CurProject.Ratings[1] = 110; },
         // (110 + 300) / 3 - 5 = 131; screenplay (131 + 100) / 2 = 115 -> 100; 131 + 3 = 134,
         // above 100: 60 + Roll0To39 after role 1's own bound and roles 2-10
         12, 99, std::vector<float>(10, Below(0, 40))},
    };
    for (RoleCase c : cases) {
        SCOPED_TRACE(c.name);
        CurProject = ProjectRec{};
        c.setup();
        SeedRandom(7);
        if (!c.draws.empty()) c.draws.push_back(Below(39, 40));
        ScriptRandomDraws(c.draws);
        RateRolePerformance();
        EXPECT_EQ(CurProject.Ratings[c.role], c.expected);
    }

    // No active role: the producer's mean is a d100, taken after the screenplay's draw.
    CurProject = ProjectRec{};
    PlainDirector();
    ScriptRandomDraws({Below(0, 40), D100(70)});
    RateRolePerformance();
    EXPECT_EQ(CurProject.Ratings[12], 70 - 4);
}

TEST(RoleRatings, RolesNotInTheFilmEndWithARandom0To39) {
    CurProject = ProjectRec{};
    PlainDirector();
    CastRole(1, 90, 60, 60);
    // Roles 2-10 are at 0: each takes a Roll0To39 in role order; 0 stays possible.
    std::vector<float> draws;
    for (int r = 2; r <= 10; ++r) draws.push_back(Below(r == 2 ? 0 : 20 + r, 40));
    ScriptRandomDraws(draws);
    const long long first = RandomDrawCount();
    RateRolePerformance();
    EXPECT_EQ(CurProject.Ratings[2], 0);
    for (int r = 3; r <= 10; ++r) EXPECT_EQ(CurProject.Ratings[r], 20 + r);
    // Nothing else was out of bounds: the lead 65, the director 42, the screenplay 62, the
    // producer 65 - 4.
    EXPECT_EQ(RandomDrawCount() - first, 9);
    EXPECT_EQ(CurProject.Ratings[1], 65);
    EXPECT_EQ(CurProject.Ratings[11], 42);
    EXPECT_EQ(CurProject.Ratings[13], 62);
    EXPECT_EQ(CurProject.Ratings[12], 61);
}

}  // namespace
}  // namespace velmora
