// Small helpers every subsystem calls: name joining, text clean-up, value brackets, the
// player's list settings, two random helpers, file-exists tests and month normalisation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "platform/random.h"

namespace velmora {

// The trimmed first part, a blank, the trimmed second part and a blank when it is not
// empty, then the trimmed third part.
std::string JoinNameRecParts(std::string_view first, std::string_view second,
                             std::string_view third);
// A talent's or owner's full name: first, middle (when not empty) and last name, each
// trimmed of blanks and zero bytes (a part never written is empty), joined by blanks.
std::string JoinFullName(std::string_view first, std::string_view middle, std::string_view last);
// The text trimmed, every run of carriage returns, line feeds and blanks made one blank;
// the argument is left empty.
std::string CollapseWhitespace(std::string& text);
// WorkText trimmed and without carriage returns and line feeds; WorkText is left empty.
std::string StripLineBreaks();

// 1 for 0-20, 2 for 21-40, 3 for 41-60, 4 for 61-80, 5 above 80.
inline int GetValueBracket(int value) {
    if (value <= 20) return 1;
    if (value <= 40) return 2;
    if (value <= 60) return 3;
    if (value <= 80) return 4;
    return 5;
}
// Returns the talent-list settings of player p (1-10) to their defaults.
void ResetPlayerCounters(int p);

namespace helpers_detail {
// Upper bound of the draw for results 1-5 (0 = that result cannot come), by level 1-5.
inline constexpr int kLevelBounds[5][5] = {
    {94, 98, 100, 0, 0},    // level 1
    {60, 80, 90, 100, 0},   // level 2
    {40, 55, 75, 90, 100},  // level 3
    {0, 0, 40, 60, 100},    // level 4
    {0, 0, 5, 15, 100},     // level 5
};
// The bounds spelled out per draw 1-100, so a draw is one look-up (the box office takes
// hundreds a film).
struct LevelResults {
    std::uint8_t result[5][101]{};
    constexpr LevelResults() {
        for (int level = 0; level < 5; ++level)
            for (int d = 1; d <= 100; ++d) {
                int r = 5;
                for (int candidate = 5; candidate >= 1; --candidate) {
                    const int bound = kLevelBounds[level][candidate - 1];
                    if (bound != 0 && d <= bound) r = candidate;
                }
                result[level][d] = static_cast<std::uint8_t>(r);
            }
    }
};
inline constexpr LevelResults kLevelResults;
}  // namespace helpers_detail

// The level a level draw reads: 0 reads as 1, and one above 5 as 5.
constexpr std::uint8_t DrawnLevel(std::uint8_t level) {
    return level == 0 ? 1 : level > 5 ? 5 : level;
}
// The result 1-5 that draw r gives by the table of level 1-5.
inline int LevelResultOfDraw(std::uint8_t level, float r) {
    return helpers_detail::kLevelResults.result[level - 1][static_cast<int>(r * 100) + 1];
}
// A result 1-5 drawn by the level's table; a level 0 becomes 1 and one above 5 becomes 5
// in the caller's variable.
inline int RandomLevelResult(std::uint8_t& level) {
    level = DrawnLevel(level);
    return LevelResultOfDraw(level, NextRandom());
}
// An attribute value drawn in the level's band (19-96).
int RandomAttributeInBand(int level);

// Looks for folder + name among the files. When found, folder becomes the whole path;
// otherwise both arguments are emptied. Only a plain file name is looked for.
void FileExistsInFolder(std::string& name, std::string& folder);
// The same test; when the file is missing the name is emptied.
void CheckFileExists(std::string& name, std::string_view folder);
// The framed box callers fill before DrawBevelBox: corners, style 1-5 and target (1 = the
// main screen panel, 8 = the assistant window).
struct BevelBoxRec {
    Int16 Left;
    Int16 Top;
    Int16 Right;
    Int16 Bottom;
    Int16 Style;
    Int16 Target;
};
extern BevelBoxRec BevelBox;

// One line of a bevel box, from (x1, y1) to (x2, y2) in an RGB colour.
struct BevelLine {
    int x1, y1, x2, y2;
    int colour;
    bool operator==(const BevelLine&) const = default;
};
// The lines DrawBevelBox draws for BevelBox on its target, in drawing order (none for an
// unknown target).
std::vector<BevelLine> BevelBoxLines();

// While the month is above 12, takes 12 from it and adds 1 to the year.
void NormaliseMonthYear(std::int16_t& month, std::int16_t& year);

}  // namespace velmora
