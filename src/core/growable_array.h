// A record list numbered from 1 that grows and shrinks in play and never holds fewer than one
// element: an emptied list is a single fresh (all-zero) element.
#pragma once

#include <cstddef>
#include <vector>

#include "base/runtime_error.h"

namespace velmora {

template <typename T>
class GrowableArray1 {
  public:
    GrowableArray1() { Empty(); }
    // The highest element number (at least 1).
    int Count() const { return static_cast<int>(items_.size()); }
    // Element n (1 to Count); any other number raises "Subscript out of range".
    T& operator[](long long n) {
        if (n < 1 || n > Count()) RaiseError(ErrSubscriptOutOfRange);
        return items_[static_cast<std::size_t>(n - 1)];
    }
    const T& operator[](long long n) const {
        if (n < 1 || n > Count()) RaiseError(ErrSubscriptOutOfRange);
        return items_[static_cast<std::size_t>(n - 1)];
    }
    // Makes the list n elements long (n below 1 counts as 1): elements up to n are kept, new
    // ones are fresh.
    void Resize(int n) { items_.resize(static_cast<std::size_t>(n < 1 ? 1 : n), T()); }
    // Leaves a single fresh element.
    void Empty() { items_.assign(1, T()); }
    // Removes the first n elements (never the last one); the rest move down in order.
    void DropFirst(int n) {
        if (n >= Count()) n = Count() - 1;
        if (n > 0) items_.erase(items_.begin(), items_.begin() + n);
    }

  private:
    std::vector<T> items_;
};

}  // namespace velmora
