// Money texts, amounts in words and the yes/no and on/off texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/money.h"

namespace velmora {

// The amount as "$###,###,###,##0": whole dollars rounded (halves away from zero), a minus
// sign before the dollar sign.
std::string FormatMoney(Money amount);
// Whole-dollar amounts to show for parts that add up to `total`, so that the shown parts add
// up to the total as FormatMoney shows it: each part is rounded down or up to whole dollars,
// the parts with the largest fractions up first (the earlier of equal fractions); a whole part
// stays as it is. Parts that do not add up to the total within that rounding are each shown as
// FormatMoney shows them.
std::vector<Money> WholeDollarParts(const std::vector<Money>& parts, Money total);
// The amount as "$###,###,###,###": as FormatMoney, but with no digit required, so an amount
// that rounds to zero gives "$".
std::string FormatMoneyNoZero(Money amount);
// The amount without its fraction, cut toward zero.
inline Money TruncateMoney(Money amount) {
    const std::int64_t raw = amount.raw();
    return Money::FromRaw(raw - raw % Money::kScale);
}
// The amount's plain decimal text: no sign, "." before a fraction, no trailing zeros.
std::string PlainAmountText(Money amount);
// The amount spelled in words, each word followed by a blank; a negative amount gives
// "NEGATIVE" and the words, and the caller's amount becomes its absolute value.
std::string AmountInWords(Money& amount);
// The words for a number 0-999, each followed by a blank (empty for 0 and for a number outside
// 0-999); with flag -1 the joining word of game text 1445, in lower case, follows the hundreds,
// so 0 with flag -1 gives the joining word alone.
std::string NumberBelow1000InWords(int n, int flag);
// Game text 267 for -1, text 268 for any other value.
std::string YesNoText(int flag);
// Game text 2070 for -1, text 2071 for any other value.
std::string OnOffText(int flag);

}  // namespace velmora
