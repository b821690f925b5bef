// Int(r x n) for a fresh draw r of the shared generator: the whole-number draws the
// generators take beside the dice (name and title records, ages, id groups, genders).
#pragma once

#include <cmath>

#include "platform/random.h"

namespace velmora {

// A whole number 0 to n - 1, from exactly one draw.
inline int RandomWholeBelow(int n) {
    return static_cast<int>(std::floor(static_cast<double>(NextRandom()) * n));
}

}  // namespace velmora
