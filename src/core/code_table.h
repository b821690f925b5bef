// The table form shared by the code-to-text converters: runs of codes, each mapped to game
// texts, player texts, a fixed text or the empty text.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

// Where the text of a run of codes comes from.
enum class CodeSource : unsigned char {
    Game,       // game text number + (code - first)
    Player,     // player text number + (code - first)
    Literal,    // the fixed text
    Empty,      // the empty text
    BlankGame,  // one blank, then game text number
};

// Codes first to last (inclusive) and where their texts come from.
struct CodeRun {
    int first;
    int last;
    CodeSource source;
    int number = 0;
    const char* literal = nullptr;
};

// Short builders of table rows, kept in their own namespace so the one-letter names stay
// inside the converter tables.
namespace code_runs {

// Code (or each code of first-last) to consecutive game texts from n.
constexpr CodeRun G(int code, int n) {
    return {code, code, CodeSource::Game, n};
}
constexpr CodeRun G(int first, int last, int n) {
    return {first, last, CodeSource::Game, n};
}
// The same for player texts.
constexpr CodeRun P(int code, int n) {
    return {code, code, CodeSource::Player, n};
}
constexpr CodeRun P(int first, int last, int n) {
    return {first, last, CodeSource::Player, n};
}
// A fixed text, used exactly as it stands.
constexpr CodeRun Lit(int code, const char* text) {
    return {code, code, CodeSource::Literal, 0, text};
}
// The empty text: a setter clears the caller's text for this code.
constexpr CodeRun NoText(int code) {
    return {code, code, CodeSource::Empty};
}
// One blank and game text n.
constexpr CodeRun BlankG(int code, int n) {
    return {code, code, CodeSource::BlankGame, n};
}

}  // namespace code_runs

// The text of the code, or nothing when no run of the table holds it.
std::optional<std::string> LookUpCode(std::span<const CodeRun> table, int code);

// Setter shape: assigns the text of a code the table knows, leaves the text as it was
// otherwise.
void SetFromTable(std::span<const CodeRun> table, int code, std::string& text);
// Value shape: the text of the code, or the fallback for a code the table does not know.
std::string ValueFromTable(std::span<const CodeRun> table, int code,
                           const std::string& fallback = {});


// Number formats of the display lines.
std::string FormatCount(long long n);     // "###,###": 1000 gives 1,000; 0 gives ""
std::string FormatSmall(long long n);     // "##0": digits, at least one
std::string FormatFactor(double factor);  // "x #0.00": 1.9 gives x 1.90

}  // namespace velmora
