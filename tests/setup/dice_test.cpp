// The dice: range ends, one draw per roll, and the lopsided Roll2To5.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/random.h"
#include "setup/dice.h"

namespace velmora {
namespace {

// Feeds chosen random draws to the dice and checks the values they give. The first test runs each
// die at both ends of the draw range and counts the draws used; the second pins down the uneven
// spread of Roll2To5, first with scripted draws and then by frequency.
TEST(Dice, EachDieTakesOneDrawAndSpansItsRangeExactly) {
    // A die that rounded this draw up to 1 would land one above its range.
    const float top = std::nextafter(1.0f, 0.0f);  // the largest draw below 1
    // die, value at r = 0, value at the largest r below 1
    struct Case {
        const char* name;
        std::function<double()> roll;
        double bottom, topValue;
    } cases[] = {
        {"Roll1To100", [] { return Roll1To100(); }, 1, 100},
        {"Roll1To200", [] { return Roll1To200(); }, 1, 200},
        {"Roll1To300", [] { return Roll1To300(); }, 1, 300},
        {"Roll1To80", [] { return Roll1To80(); }, 1, 80},
        {"Roll1To60", [] { return Roll1To60(); }, 1, 60},
        {"Roll1To5", [] { return Roll1To5(); }, 1, 5},
        {"Roll2To5", [] { return Roll2To5(); }, 2, 5},
        {"Roll0To19", [] { return Roll0To19(); }, 0, 19},
        {"Roll3To14", [] { return Roll3To14(); }, 3, 14},
        {"Roll0To39", [] { return Roll0To39(); }, 0, 39},
        {"Roll0To9", [] { return Roll0To9(); }, 0, 9},
    };
    for (const auto& c : cases) {
        // The order matters: the first roll below takes the 0, the second the top draw.
        ScriptRandomDraws({0.0f, top});
        const long long before = RandomDrawCount();
        EXPECT_EQ(c.roll(), c.bottom) << c.name;
        EXPECT_EQ(c.roll(), c.topValue) << c.name;
        EXPECT_EQ(RandomDrawCount(), before + 2) << c.name;
    }
}

// Draws are cut into fifths and the last two both give 5, so 2, 3 and 4 have a chance of 0.2 each
// and 5 has 0.4.
TEST(Dice, Roll2To5GivesFiveForEveryDrawFromSixTenthsUp) {
    // draw, value
    const std::pair<float, int> cases[] = {
        {0.19f, 2}, {0.2f, 3}, {0.59f, 4}, {0.6f, 5}, {0.99f, 5}};
    for (const auto& [r, v] : cases) {
        ScriptRandomDraws({r});
        EXPECT_EQ(Roll2To5(), v) << r;
    }
    int fives = 0;
    for (int i = 0; i < 10000; ++i) fives += Roll2To5() == 5;
    // Chance alone moves the share by about 0.005, so 0.03 leaves ample room, while an even
    // four-way die would give 0.25 and fail.
    EXPECT_NEAR(fives / 10000.0, 0.4, 0.03);
}

}  // namespace
}  // namespace velmora
