// Money arithmetic and the rounding helpers.
#include "base/money.h"

#include <cmath>

namespace velmora {

using money_detail::kLimit;

long long Truncate(double v) {
    // As a double the limit is 2^63, one above the largest count, so it is refused while -2^63
    // still fits.
    if (!std::isfinite(v) || v >= kLimit || v < -kLimit) RaiseError(ErrOverflow);
    return static_cast<long long>(std::trunc(v));
}

unsigned long long ShownMagnitude(Money amount) {
    const std::int64_t raw = amount.raw();
    // Negating in unsigned arithmetic also works for the lowest count, where signed negation would
    // overflow.
    const unsigned long long mag = raw < 0 ? 0ULL - static_cast<unsigned long long>(raw)
                                           : static_cast<unsigned long long>(raw);
    const auto scale = static_cast<unsigned long long>(Money::kScale);
    // A raw 25000 gives 2 with remainder 5000, hence 3.
    return mag / scale + (mag % scale >= scale / 2 ? 1 : 0);
}

Money ShownWholeDollars(Money amount) {
    const auto whole = static_cast<std::int64_t>(ShownMagnitude(amount));
    // Magnitudes from 922337203685477.5 up round past the range, so this conversion raises the
    // overflow error.
    return Money(amount < Money() ? -whole : whole);
}

double RoundForDisplay(double v, int decimals) {
    const double p = std::pow(10.0, decimals);
    // With no decimals -2.5 becomes -3, where RoundHalfEven gives -2.
    return std::round(v * p) / p;
}

Money Money::operator/(double divisor) const {
    if (divisor == 0) RaiseError(ErrDivisionByZero);
    return FromRaw(ToRawChecked(static_cast<double>(raw()) / divisor));
}

double Money::operator/(Money o) const {
    if (o.raw() == 0) RaiseError(ErrDivisionByZero);
    // Both counts carry the same scale, so it cancels.
    return static_cast<double>(raw()) / static_cast<double>(o.raw());
}

}  // namespace velmora
