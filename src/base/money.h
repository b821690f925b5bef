// Money: a signed count of ten-thousandths with the arithmetic of a 4-decimal currency,
// and the rounding helpers named by their use.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "base/runtime_error.h"

namespace velmora {

// Rounds to the nearest whole number, halves to even (integer conversion of a real).
long long RoundHalfEven(double v);
// Drops the fraction, toward zero.
long long Truncate(double v);
// Rounds to the given number of decimals, halves away from zero (how amounts are shown).
double RoundForDisplay(double v, int decimals = 0);

class Money {
public:
    static constexpr std::int64_t kScale = 10000;

    Money() = default;
    // Whole dollars.
    template <typename I, typename = std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>>
    Money(I whole) {  // NOLINT: amounts take whole numbers implicitly
        std::int64_t r;
        if (__builtin_mul_overflow(static_cast<std::int64_t>(whole), kScale, &r)) RaiseError(ErrOverflow);
        setRaw(r);
    }
    // A real amount, rounded half to even to 4 decimals.
    static Money FromDouble(double amount);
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

    Money operator+(Money o) const;
    Money operator-(Money o) const;
    Money operator-() const;
    Money& operator+=(Money o) { return *this = *this + o; }
    Money& operator-=(Money o) { return *this = *this - o; }
    // Multiplying or dividing by a factor goes through double, rounded half to even.
    Money operator*(double factor) const;
    Money operator/(double divisor) const;
    Money& operator*=(double factor) { return *this = *this * factor; }
    Money& operator/=(double divisor) { return *this = *this / divisor; }
    // The ratio of two amounts.
    double operator/(Money o) const;

    auto operator<=>(const Money& o) const { return raw() <=> o.raw(); }
    bool operator==(const Money& o) const { return raw() == o.raw(); }

private:
    void setRaw(std::int64_t v) { std::memcpy(bytes_, &v, 8); }
    unsigned char bytes_[8]{};
};
static_assert(sizeof(Money) == 8 && alignof(Money) == 1);

inline Money operator*(double factor, Money m) { return m * factor; }

}  // namespace velmora
