// Two-index record arrays: element (a, b) with the first index running fastest, as the
// record files store their tables.
#pragma once

#include "base/fields.h"

namespace velmora {

// A table indexed (a, b) with a in ALo..AHi and b in BLo..BHi; element (a, b) lies at
// position (b - BLo) * (AHi - ALo + 1) + (a - ALo). An index out of range raises
// "Subscript out of range".
template <typename T, int ALo, int AHi, int BLo, int BHi>
struct Grid {
    static_assert(AHi >= ALo && BHi >= BLo);
    static constexpr int kCountA = AHi - ALo + 1;
    static constexpr int kCountB = BHi - BLo + 1;
    T items[kCountA * kCountB]{};

    static int position(long long a, long long b) {
        if (a < ALo || a > AHi || b < BLo || b > BHi) RaiseError(ErrSubscriptOutOfRange);
        return static_cast<int>((b - BLo) * kCountA + (a - ALo));
    }
    T& operator()(long long a, long long b) { return items[position(a, b)]; }
    const T& operator()(long long a, long long b) const { return items[position(a, b)]; }
    static constexpr int count() { return kCountA * kCountB; }
    T* begin() { return items; }
    T* end() { return items + kCountA * kCountB; }
    const T* begin() const { return items; }
    const T* end() const { return items + kCountA * kCountB; }
};

}  // namespace velmora
