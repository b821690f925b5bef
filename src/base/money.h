// Money: a signed count of ten-thousandths with the arithmetic of a 4-decimal currency,
// and the rounding helpers named by their use.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "base/runtime_error.h"

namespace velmora {

namespace money_detail {
// The largest magnitude a double may have and still convert to a 64-bit count.
inline constexpr double kLimit = 9223372036854775807.0;
}  // namespace money_detail

// Rounds to the nearest whole number, halves to even (integer conversion of a real). Inline,
// as every product of an amount and a factor rounds (the box office makes hundreds a film).
inline long long RoundHalfEven(double v) {
    using money_detail::kLimit;
    if (!std::isfinite(v) || v >= kLimit || v < -kLimit) RaiseError(ErrOverflow);
    // The distance to the floor is exact in double, so ties are found exactly; no rounding
    // mode is consulted. Within the range the whole part is exact as a 64-bit count; one below
    // it for a negative fraction gives the floor without a call into the maths library.
    double r = static_cast<double>(static_cast<long long>(v));
    if (r > v) r -= 1.0;
    const double fraction = v - r;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    return static_cast<long long>(r);
}
// Drops the fraction, toward zero.
long long Truncate(double v);
// Rounds to the given number of decimals, halves away from zero (how amounts are shown).
double RoundForDisplay(double v, int decimals = 0);

class Money {
public:
    static constexpr std::int64_t kScale = 10000;

    Money() = default;
    // Whole dollars.
    template <typename I,
              typename = std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>>
    Money(I whole) {  // NOLINT: amounts take whole numbers implicitly
        std::int64_t r;
        if (__builtin_mul_overflow(static_cast<std::int64_t>(whole), kScale, &r))
            RaiseError(ErrOverflow);
        setRaw(r);
    }
    // A real amount, rounded half to even to 4 decimals.
    static Money FromDouble(double amount) { return FromRaw(ToRawChecked(amount * kScale)); }
    // A count of ten-thousandths.
    static Money FromRaw(std::int64_t raw) {
        Money m;
        m.setRaw(raw);
        return m;
    }

    std::int64_t raw() const {
        std::int64_t v;
        std::memcpy(&v, bytes_, 8);
        return v;
    }
    double toDouble() const { return static_cast<double>(raw()) / kScale; }

    Money operator+(Money o) const {
        std::int64_t r;
        if (__builtin_add_overflow(raw(), o.raw(), &r)) RaiseError(ErrOverflow);
        return FromRaw(r);
    }
    Money operator-(Money o) const {
        std::int64_t r;
        if (__builtin_sub_overflow(raw(), o.raw(), &r)) RaiseError(ErrOverflow);
        return FromRaw(r);
    }
    Money operator-() const { return Money() - *this; }
    Money& operator+=(Money o) { return *this = *this + o; }
    Money& operator-=(Money o) { return *this = *this - o; }
    // Multiplying or dividing by a factor goes through double, rounded half to even.
    Money operator*(double factor) const {
        return FromRaw(ToRawChecked(static_cast<double>(raw()) * factor));
    }
    Money operator/(double divisor) const;
    Money& operator*=(double factor) { return *this = *this * factor; }
    Money& operator/=(double divisor) { return *this = *this / divisor; }
    // The ratio of two amounts.
    double operator/(Money o) const;

    auto operator<=>(const Money& o) const { return raw() <=> o.raw(); }
    bool operator==(const Money& o) const { return raw() == o.raw(); }

private:
    // The rounded count of a scaled real; an overflow for one no count can hold.
    static std::int64_t ToRawChecked(double scaled) {
        using money_detail::kLimit;
        if (!std::isfinite(scaled)) RaiseError(ErrOverflow);
        const double r = static_cast<double>(RoundHalfEven(scaled));
        if (r >= kLimit || r < -kLimit) RaiseError(ErrOverflow);
        return static_cast<std::int64_t>(r);
    }
    void setRaw(std::int64_t v) { std::memcpy(bytes_, &v, 8); }
    unsigned char bytes_[8]{};
};
static_assert(sizeof(Money) == 8 && alignof(Money) == 1);

inline Money operator*(double factor, Money m) { return m * factor; }

// The whole units of an amount's magnitude as the money texts show it: halves away from zero.
unsigned long long ShownMagnitude(Money amount);
// The whole dollars an amount is shown as, as money (the sign kept). What the game shows of an
// amount and what it charges for it go through this one rounding: a contract's pay, a cost
// total charged as the sheets show it.
Money ShownWholeDollars(Money amount);

}  // namespace velmora
