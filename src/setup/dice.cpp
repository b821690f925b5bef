// The dice. The product is floored, never rounded, so the largest draw below 1 gives the
// top of the range and never one above it.
#include "setup/dice.h"

#include <algorithm>

#include "platform/random.h"

namespace velmora {

using dice_detail::Roll;

std::int16_t Roll1To200() { return static_cast<std::int16_t>(Roll(200, 1)); }
std::int16_t Roll1To300() { return static_cast<std::int16_t>(Roll(300, 1)); }
std::int16_t Roll1To80() { return static_cast<std::int16_t>(Roll(80, 1)); }
std::int16_t Roll1To60() { return static_cast<std::int16_t>(Roll(60, 1)); }
std::uint8_t Roll1To5() { return static_cast<std::uint8_t>(Roll(5, 1)); }

std::int16_t Roll2To5() {
    double v = Roll(5, 2);
    if (v > 5) v = 5;
    if (v < 2) v = 2;
    return static_cast<std::int16_t>(v);
}

std::int16_t Roll0To19() { return static_cast<std::int16_t>(Roll(20, 0)); }
std::int16_t Roll3To14() { return static_cast<std::int16_t>(Roll(12, 3)); }
float Roll0To39() { return static_cast<float>(Roll(40, 0)); }
float Roll0To9() { return static_cast<float>(Roll(10, 0)); }

std::uint8_t TieredRandomValue(int tier) {
    const int base = tier >= 1 && tier <= 4 ? (tier - 1) * 20 : 80;
    return static_cast<std::uint8_t>(std::clamp(base + 1 + Roll0To19(), 1, 100));
}

}  // namespace velmora
