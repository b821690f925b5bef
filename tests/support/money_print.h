// Test failures show amounts as dollars and ten-thousandths rather than as raw bytes.
#pragma once

#include <cstdlib>
#include <ostream>

#include "base/money.h"

namespace velmora {

inline void PrintTo(const Money& m, std::ostream* os) {
    *os << m.raw() / Money::kScale << "." << std::llabs(m.raw() % Money::kScale);
}

}  // namespace velmora
