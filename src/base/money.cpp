// Money arithmetic and the rounding helpers.
#include "base/money.h"

#include <cmath>

namespace velmora {

using money_detail::kLimit;

long long Truncate(double v) {
    if (!std::isfinite(v) || v >= kLimit || v < -kLimit) RaiseError(ErrOverflow);
    return static_cast<long long>(std::trunc(v));
}

double RoundForDisplay(double v, int decimals) {
    const double p = std::pow(10.0, decimals);
    return std::round(v * p) / p;
}

Money Money::operator/(double divisor) const {
    if (divisor == 0) RaiseError(ErrDivisionByZero);
    return FromRaw(ToRawChecked(static_cast<double>(raw()) / divisor));
}

double Money::operator/(Money o) const {
    if (o.raw() == 0) RaiseError(ErrDivisionByZero);
    return static_cast<double>(raw()) / static_cast<double>(o.raw());
}

}  // namespace velmora
