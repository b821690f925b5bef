// Two-index record arrays: both indexes counted from 1, the first index running fastest,
// as the record files store them.
#pragma once

#include "core/fields.h"

namespace velmora {

// An array (1 to N1) x (1 to N2); element (i, j) lies at (i - 1) + N1 x (j - 1).
// An index out of range raises "Subscript out of range".
template <typename T, int N1, int N2>
struct Array2 {
    static_assert(N1 >= 1 && N2 >= 1);
    T items[N1 * N2]{};

    static void check(long long i, long long j) {
        if (i < 1 || i > N1 || j < 1 || j > N2) RaiseError(ErrSubscriptOutOfRange);
    }
    T& operator()(long long i, long long j) {
        check(i, j);
        return items[(i - 1) + N1 * (j - 1)];
    }
    const T& operator()(long long i, long long j) const {
        check(i, j);
        return items[(i - 1) + N1 * (j - 1)];
    }
    static constexpr int count() { return N1 * N2; }
    T* begin() { return items; }
    T* end() { return items + N1 * N2; }
    const T* begin() const { return items; }
    const T* end() const { return items + N1 * N2; }
};

}  // namespace velmora
