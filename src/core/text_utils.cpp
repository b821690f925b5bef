// Small text helpers shared by the whole game.
#include "core/text_utils.h"

namespace velmora {

// Trims blanks, but not tabs, from both ends of a text and groups a number's digits for display.
std::string TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string GroupThousands(long long n) {
    const bool negative = n < 0;
    std::string digits = std::to_string(negative ? -n : n);
    // Working from the right keeps later positions valid: 1234567 gets commas at 4, then 1.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return negative ? "-" + digits : digits;
}

}  // namespace velmora
