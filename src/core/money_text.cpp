// Money texts and amounts in words.
#include "core/money_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "core/dictionary.h"

namespace velmora {

namespace {

// The number words: entry i is game text 1722 + i (0 zero, 1-20 one to twenty, 21-27 thirty
// to ninety).
std::array<std::string, 28> NumberWords() {
    std::array<std::string, 28> words;
    // Reads texts 1722 to 1749. The result is passed by reference to Below1000, so an amount with
    // several groups fetches the words only once.
    for (int i = 0; i < 28; ++i) words[static_cast<std::size_t>(i)] = GetDictText(1722 + i);
    return words;
}

// The words of n (0-999), each followed by a blank: the hundreds, then with flag -1 the
// joining word (also for a number without hundreds), the tens from twenty-one on, the units or
// a number 1-20 by its own word.
std::string Below1000(int n, int flag, const std::array<std::string, 28>& words) {
    // Zero adds no number word, so a caller that wants "zero" must write it itself. For 345 with
    // flag 0 the entries used are 3, the hundred word, 22 (forty) and 5.
    std::string s;
    if (n >= 100) {
        s += words[static_cast<std::size_t>(n / 100)] + " " + GetDictText(1764) + " ";
        n %= 100;
    }
    if (flag == -1) {
        // The dictionary word is lowered for use inside a phrase. Only bytes below 128 are
        // changed; others pass through as they are, and the cast keeps std::tolower from receiving
        // a negative value.
        std::string joining = GetDictText(1445);
        std::transform(joining.begin(), joining.end(), joining.begin(), [](char c) {
            return static_cast<unsigned char>(c) < 128
                       ? static_cast<char>(std::tolower(static_cast<unsigned char>(c)))
                       : c;
        });
        s += joining + " ";
    }
    // Twenty itself has its own entry, hence "greater than". The offset 18 maps tens digit 2 to
    // entry 20 and 9 to entry 27; 47 uses entry 22 and then 7, while 30 uses entry 21 and leaves
    // 0.
    if (n > 20) {
        s += words[static_cast<std::size_t>(n / 10 + 18)] + " ";
        n %= 10;
    }
    if (n >= 1) s += words[static_cast<std::size_t>(n)] + " ";
    return s;
}

// An empty string passes, and a decimal point fails.
bool AllDigits(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Makes the shown parts add up to the shown total where rounding alone accounts for the gap. Parts
// of 1.50, 2.30 and 3.20 with total 7 round down to 1, 2 and 3; the missing dollar goes to the
// first, giving 2, 2 and 3.
std::vector<Money> WholeDollarParts(const std::vector<Money>& parts, Money total) {
    // Each part rounded down first; then one dollar more for as many parts as the shown total
    // lacks, taken in the order of their fractions.
    std::vector<std::int64_t> whole;
    std::vector<std::size_t> fractional;
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::int64_t raw = parts[i].raw();
        std::int64_t w = raw / Money::kScale;
        // Integer division cuts toward zero, so a negative part with a fraction needs one less:
        // -1.50 becomes -2 with a fraction of 0.50. Fractions are thus never negative and can be
        // compared across signs.
        if (raw % Money::kScale < 0) --w;
        whole.push_back(w);
        sum += w;
        // Only parts with a fraction may receive a dollar, so a part that is already whole is
        // shown unchanged.
        if (raw % Money::kScale != 0) fractional.push_back(i);
    }
    const auto fraction = [&](std::size_t i) { return parts[i].raw() - whole[i] * Money::kScale; };
    const std::int64_t missing = ShownWholeDollars(total).raw() / Money::kScale - sum;
    std::vector<Money> shown;
    // The gap is too large, or of the wrong sign, to come from rounding down. Each part is then
    // rounded on its own and the sum need not match the total.
    if (missing < 0 || missing > static_cast<std::int64_t>(fractional.size())) {
        for (Money part : parts) shown.push_back(ShownWholeDollars(part));
        return shown;
    }
    // Equal fractions keep the order of the parts, so the same input gives the extra dollars to
    // the same parts. The sort reads whole, so the increments must wait until it is done.
    std::stable_sort(fractional.begin(), fractional.end(),
                     [&](std::size_t a, std::size_t b) { return fraction(a) > fraction(b); });
    for (std::int64_t k = 0; k < missing; ++k) ++whole[fractional[static_cast<std::size_t>(k)]];
    for (std::int64_t w : whole) shown.push_back(Money(w));
    return shown;
}

std::string FormatMoney(Money amount) {
    const std::int64_t raw = amount.raw();
    const unsigned long long whole = ShownMagnitude(amount);
    const std::string digits = std::to_string(whole);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left are a multiple of three: 1234567 gets
        // one at positions 1 and 4. The test for i > 0 keeps 123 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    // The sign depends on the shown figure too, so a small negative amount shown as zero reads
    // "$0" and not "-$0".
    return (raw < 0 && whole != 0 ? "-$" : "$") + grouped;
}

std::string FormatMoneyNoZero(Money amount) {
    const std::string text = FormatMoney(amount);
    // Compares the finished text, so an amount that only rounds to zero also gives the bare "$".
    return text == "$0" ? "$" : text;
}

std::string PlainAmountText(Money amount) {
    const std::int64_t raw = amount.raw();
    // Negating as unsigned also covers the lowest 64-bit value, whose positive counterpart does
    // not fit the signed type. The sign is not part of the resulting text.
    const unsigned long long mag = raw < 0 ? 0ULL - static_cast<unsigned long long>(raw)
                                           : static_cast<unsigned long long>(raw);
    std::string s = std::to_string(mag / 10000);
    if (const unsigned long long frac = mag % 10000; frac != 0) {
        char buf[8];
        // Four digits with leading zeros keep the place value: a remainder of 500 becomes "0500"
        // and, after its trailing zeros are dropped, "05".
        std::snprintf(buf, sizeof buf, "%04llu", frac);
        std::string f(buf);
        while (f.back() == '0') f.pop_back();
        s += "." + f;
    }
    return s;
}

std::string NumberBelow1000InWords(int n, int flag) {
    // Keeps the hundreds digit within the word entries. Zero is accepted, but with a flag other
    // than -1 it also gives an empty text.
    if (n < 0 || n > 999) return {};
    return Below1000(n, flag, NumberWords());
}

std::string AmountInWords(Money& amount) {
    const bool negative = amount < Money();
    // The parameter is a reference, so a negative amount is positive in the caller's variable
    // afterwards.
    if (negative) amount = -amount;
    const auto words = NumberWords();
    const std::string text = PlainAmountText(amount);
    std::string high, low;
    // Splits off the last nine characters: 12345678901 becomes high "12" and low "345678901".
    if (text.size() >= 10) {
        high = text.substr(0, text.size() - 9);
        low = text.substr(text.size() - 9);
    } else {
        low = text;
    }
    if (high.size() >= 10) return GetDictText(1750);
    // A fraction leaves its point in low, so such an amount returns text 1751. Past this check
    // both parts are plain digits that std::stoll can read.
    if (!AllDigits(low) || (!high.empty() && !AllDigits(high))) return GetDictText(1751);

    std::string s;
    long long h = high.empty() ? 0 : std::stoll(high);
    // High has at most nine digits here, so each group taken from it stays below 1000, as
    // Below1000 requires. Empty groups are skipped together with their group word.
    if (h >= 1000000) {
        s += Below1000(static_cast<int>(h / 1000000), 0, words) + GetDictText(1752) + " ";
        h %= 1000000;
    }
    if (h >= 1000) {
        s += Below1000(static_cast<int>(h / 1000), 0, words) + GetDictText(1753) + " ";
        h %= 1000;
    }
    if (h > 0) s += Below1000(static_cast<int>(h), 0, words) + GetDictText(1754) + " ";

    long long l = std::stoll(low);
    // The zero word is written only when the whole amount is zero; 1,000,000,000 also has a low
    // part of 0 but ends after its high group.
    if (high.empty() && l == 0) {
        s = words[0] + " ";
    } else {
        if (l > 999999) {
            s += Below1000(static_cast<int>(l / 1000000), 0, words) + GetDictText(1755) + " ";
            l %= 1000000;
        }
        if (l >= 1000) {
            s += Below1000(static_cast<int>(l / 1000), 0, words) + GetDictText(1756) + " ";
            l %= 1000;
        }
        if (l > 0) s += Below1000(static_cast<int>(l), 0, words);
    }
    // A positive result keeps the blank after its last word, while the negative form below has it
    // removed.
    if (!negative) return s;
    const auto last = s.find_last_not_of(' ');
    return "NEGATIVE " + (last == std::string::npos ? std::string() : s.substr(0, last + 1));
}

std::string YesNoText(int flag) {
    // Only -1 counts as yes; 1 gives the same text as 0. OnOffText below uses the same rule.
    return flag == -1 ? GetDictText(267) : GetDictText(268);
}

std::string OnOffText(int flag) {
    return flag == -1 ? GetDictText(2070) : GetDictText(2071);
}

}  // namespace velmora
