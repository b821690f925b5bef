// Test failures show amounts as dollars and ten-thousandths rather than as raw bytes; and the
// whole dollars of a money text as the game shows it.
#pragma once

#include <cstdlib>
#include <ostream>
#include <string>

#include "base/money.h"

namespace velmora {

inline void PrintTo(const Money& m, std::ostream* os) {
    *os << m.raw() / Money::kScale << "." << std::llabs(m.raw() % Money::kScale);
}

namespace test {

// The whole dollars of a money text: "$1,234" is 1234, "-$5" is -5, "$" and "" are 0.
inline long long ShownDollars(const std::string& text) {
    long long n = 0;
    for (char ch : text)
        if (ch >= '0' && ch <= '9') n = n * 10 + (ch - '0');
    return text.find('-') == 0 ? -n : n;
}

}  // namespace test

}  // namespace velmora
