// Money arithmetic and the rounding helpers.
#include "base/money.h"

#include <cmath>

namespace velmora {

namespace {
// The largest magnitude a double may have and still convert to a 64-bit count.
constexpr double kLimit = 9223372036854775807.0;

std::int64_t ToRawChecked(double scaled) {
    if (!std::isfinite(scaled)) RaiseError(ErrOverflow);
    const double r = static_cast<double>(RoundHalfEven(scaled));
    if (r >= kLimit || r < -kLimit) RaiseError(ErrOverflow);
    return static_cast<std::int64_t>(r);
}
}  // namespace

long long RoundHalfEven(double v) {
    if (!std::isfinite(v) || v >= kLimit || v < -kLimit) RaiseError(ErrOverflow);
    // The distance to the floor is exact in double, so ties are found exactly; no rounding
    // mode is consulted (the box office rounds hundreds of amounts a film).
    // Within the range the whole part is exact as a 64-bit count; one below it for a negative
    // fraction gives the floor without a call into the maths library.
    double r = static_cast<double>(static_cast<long long>(v));
    if (r > v) r -= 1.0;
    const double fraction = v - r;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    return static_cast<long long>(r);
}

long long Truncate(double v) {
    if (!std::isfinite(v) || v >= kLimit || v < -kLimit) RaiseError(ErrOverflow);
    return static_cast<long long>(std::trunc(v));
}

double RoundForDisplay(double v, int decimals) {
    const double p = std::pow(10.0, decimals);
    return std::round(v * p) / p;
}

Money Money::FromDouble(double amount) {
    return FromRaw(ToRawChecked(amount * kScale));
}

Money Money::operator+(Money o) const {
    std::int64_t r;
    if (__builtin_add_overflow(raw(), o.raw(), &r)) RaiseError(ErrOverflow);
    return FromRaw(r);
}

Money Money::operator-(Money o) const {
    std::int64_t r;
    if (__builtin_sub_overflow(raw(), o.raw(), &r)) RaiseError(ErrOverflow);
    return FromRaw(r);
}

Money Money::operator-() const {
    return Money() - *this;
}

Money Money::operator*(double factor) const {
    return FromRaw(ToRawChecked(static_cast<double>(raw()) * factor));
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
