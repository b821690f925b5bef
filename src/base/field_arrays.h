// Two-index record arrays with both indexes counted from 1.
#pragma once

#include "base/grid.h"

namespace velmora {

// An array (1 to N1) x (1 to N2); element (i, j) lies at (i - 1) + N1 x (j - 1).
template <typename T, int N1, int N2>
using Array2 = Grid<T, 1, N1, 1, N2>;

}  // namespace velmora
