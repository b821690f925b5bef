// A random attribute value in the band of a level.
#include "talent/tiered_random.h"

#include <algorithm>

#include "platform/random.h"

namespace velmora {

int TieredRandomValue(int level) {
    const int base = level >= 1 && level <= 4 ? 20 * (level - 1) : 80;
    return std::min(base + 1 + static_cast<int>(NextRandom() * 20.0f), 100);
}

}  // namespace velmora
