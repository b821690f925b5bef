// Small text helpers shared by the whole game.
#include "base/text_utils.h"

namespace velmora {

// Trims, groups digits and changes letter case, handing back a new string each time and leaving
// the caller's text alone. The case functions work byte by byte through ToUpper and ToLower, which
// share one table of letter pairs, so the length stays the same.
std::string TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    // Empty or all-blank text must leave here, before npos enters the length sum below.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string GroupThousands(long long n) {
    const bool negative = n < 0;
    // The magnitude as unsigned, so the most negative value has one too.
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative) out.push_back('-');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come, this one included: 1234567 gets commas at i = 1 (6
        // left) and i = 4 (3 left). The i > 0 test keeps 123 from becoming ",123".
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

namespace {

// Windows-1252 pairs of a small and a capital letter outside the two plain ranges.
constexpr unsigned char kExtraPairs[][2] = {{0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F}};

unsigned char ToUpper(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    // 0xF7 is the division sign, not a letter.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    for (const auto& pair : kExtraPairs)
        if (c == pair[0]) return pair[1];
    return c;
}

unsigned char ToLower(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    // 0xD7 is the multiplication sign, so it stays as it is.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    for (const auto& pair : kExtraPairs)
        if (c == pair[1]) return pair[0];
    return c;
}

}  // namespace

std::string UpperCaseText(std::string text) {
    for (char& c : text) c = static_cast<char>(ToUpper(static_cast<unsigned char>(c)));
    return text;
}

std::string LowerCaseText(std::string text) {
    for (char& c : text) c = static_cast<char>(ToLower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace velmora
