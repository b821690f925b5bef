// The table form shared by the code-to-text converters, and their number formats.
#include "core/code_table.h"

#include <cmath>
#include <cstdio>

#include "base/text_utils.h"
#include "core/dictionary.h"

namespace velmora {

// Maps codes to display text by scanning a table's runs in order, and formats numbers for display.
// The first run that holds the code wins, so a special row must stand before a wider run that
// covers it. A miss comes back as nullopt, distinct from an empty text; SetFromTable then keeps
// the caller's text and ValueFromTable returns its fallback.
std::optional<std::string> LookUpCode(std::span<const CodeRun> table, int code) {
    for (const CodeRun& run : table) {
        if (code < run.first || code > run.last) continue;
        switch (run.source) {
            case CodeSource::Game:
                return GetDictText(run.number + (code - run.first));
            case CodeSource::Player:
                return GetPlayerDictText(run.number + (code - run.first));
            case CodeSource::Literal:
                return std::string(run.literal);
            case CodeSource::Empty:
                return std::string();
            case CodeSource::BlankGame:
                return " " + GetDictText(run.number);
        }
    }
    return std::nullopt;
}

void SetFromTable(std::span<const CodeRun> table, int code, std::string& text) {
    if (auto found = LookUpCode(table, code)) text = std::move(*found);
}

std::string ValueFromTable(std::span<const CodeRun> table, int code, const std::string& fallback) {
    if (auto found = LookUpCode(table, code)) return std::move(*found);
    return fallback;
}

std::string FormatCount(long long n) {
    // "###,###" has no required digit, so zero shows as nothing.
    if (n == 0) return {};
    // Negating after the cast to unsigned keeps the lowest long long value well defined.
    std::string digits = std::to_string(n < 0 ? -static_cast<unsigned long long>(n)
                                              : static_cast<unsigned long long>(n));
    std::string out;
    const std::size_t lead = digits.size() % 3;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // lead is the length of the short first group. For 1234567 it is 1, so commas go in before
        // digits 1 and 4; with lead 0 the i != 0 test prevents a leading comma.
        if (i != 0 && (i + 3 - lead) % 3 == 0) out += ',';
        out += digits[i];
    }
    return n < 0 ? "-" + out : out;
}

std::string FormatSmall(long long n) {
    return std::to_string(n);
}

std::string FormatFactor(double factor) {
    // Two decimals, halves rounded away from zero; a minus sign leads the whole text.
    const double hundredths = std::round(std::fabs(factor) * 100.0) / 100.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", hundredths);
    // The sign follows the rounded value: -1.5 gives "-x 1.50", but -0.004 gives "x 0.00".
    return std::string(factor < 0 && hundredths != 0 ? "-" : "") + "x " + buffer;
}

}  // namespace velmora
