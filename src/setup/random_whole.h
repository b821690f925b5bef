// Int(r x n) for a fresh draw r of the shared generator: the whole-number draws the
// generators take beside the dice (name and title records, ages, id groups, genders).
#pragma once

#include <cmath>

#include "platform/random.h"

namespace velmora {

// A whole number 0 to n - 1, from exactly one draw. The product is never negative for n > 0,
// so its floor is its whole part, taken without a call into the maths library.
inline int RandomWholeBelow(int n) {
    const double product = static_cast<double>(NextRandom()) * n;
    return product >= 0 ? static_cast<int>(product) : static_cast<int>(std::floor(product));
}

}  // namespace velmora
