// The dice: each takes exactly one draw of the shared generator and turns it into a
// whole number of a fixed range.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/random.h"

namespace velmora {

namespace dice_detail {
// floor(r x sides) + base, worked in floating point as the dice define it. The product of a
// draw and the sides is never negative, so its floor is its whole part, taken without a call
// into the maths library (the box office rolls hundreds of dice a film).
inline double Roll(int sides, int base) {
    const double product = static_cast<double>(NextRandom()) * sides;
    const double whole = product >= 0 ? static_cast<double>(static_cast<long long>(product))
                                      : std::floor(product);
    return whole + base;
}
}  // namespace dice_detail

inline std::int16_t Roll1To100() {
    return static_cast<std::int16_t>(dice_detail::Roll(100, 1));
}
std::int16_t Roll1To200();
std::int16_t Roll1To300();
std::int16_t Roll1To80();
std::int16_t Roll1To60();
std::uint8_t Roll1To5();
// 2, 3 and 4 each one time in five; 5 two times in five (draws from 0.6 up all give 5).
std::int16_t Roll2To5();
std::int16_t Roll0To19();
// 3-14: the yearly rise of a home's value in per cent.
std::int16_t Roll3To14();
// A whole number 0-39 held in a single-precision real.
float Roll0To39();
// A whole number 0-9 held in a single-precision real.
float Roll0To9();
// A value 1-100 in quality tier 1-5 (any other tier counts as 5): 1-20, 21-40, 41-60, 61-80
// or 81-100, the bands GetValueBracket reads back as the same tier. One draw.
std::uint8_t TieredRandomValue(int tier);

}  // namespace velmora
