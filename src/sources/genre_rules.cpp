// The sub-genre exclusion table and its check on the current source and the current project.
#include "sources/genre_rules.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "core/error_trace.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/source_files.h"

namespace velmora {

namespace {

// For each sub-genre, the genres it may not be combined with; a sub-genre not listed goes
// with every genre.
const std::map<int, std::vector<int>>& SubGenreExclusions() {
    static const std::map<int, std::vector<int>> table = {
        {1, {5, 7, 54, 58}},
        {2, {13, 24, 27, 37, 45, 46, 59, 60, 63}},
        {3, {16, 21, 23, 28, 36, 40, 48, 51, 52, 53, 74, 76, 78}},
        {4, {25, 34, 44, 57, 58}},
        {8, {1, 39, 42, 62, 65, 66, 72}},
        {10, {59, 63}},
        {14, {79}},
        {16, {2, 29, 39, 42, 62, 65, 66, 72}},
        {17, {3}},
        {18, {6}},
        {19, {2, 8, 10, 11, 29, 39, 42, 62, 65, 66, 72, 75}},
        {20, {1, 2, 9, 12, 29, 39, 42, 62, 65, 66, 72}},
        {21, {1, 2, 10, 29, 39, 42, 62, 65, 66, 72}},
        {22, {11, 39, 42, 65, 66, 72, 75}},
        {23, {12, 15, 49, 50, 61, 63, 72, 77, 79}},
        {24, {15, 38}},
        {25, {17, 47}},
        {26, {18, 20}},
        {27, {16, 19, 21, 23, 28, 36, 40, 48, 51, 52, 53, 63, 74, 76, 78}},
        {28, {18, 20, 66}},
        {29, {22}},
        {30, {25, 34, 44, 57, 58}},
        {31, {26, 61, 72, 77}},
        {32, {11, 30}},
        {33, {20, 31, 66}},
        {34, {32}},
        {35, {35, 65, 67, 68, 69, 70}},
        {36, {15, 38}},
        {37, {40, 41}},
        {38, {43, 60}},
        {39, {49, 61, 72, 77}},
        {40, {55}},
        {41, {14, 56}},
        {42, {64}},
        {43, {79}},
        {44, {82}},
    };
    return table;
}

}  // namespace

bool IsSubGenreExcluded(int subGenre, int genre) {
    const auto& table = SubGenreExclusions();
    const auto row = table.find(subGenre);
    return row != table.end() &&
           std::find(row->second.begin(), row->second.end(), genre) != row->second.end();
}

namespace {

// Clears the sub-genre of an excluded pair; unless the genre was drawn at random (UserChoice
// 2001) the assistant explains the pair.
void CheckGenrePair(Byte genre, Byte& subGenre) {
    if (genre == 0 && subGenre == 0) return;
    if (!IsSubGenreExcluded(subGenre, genre)) return;
    subGenre = 0;
    if (UserChoice != 2001) {
        int code = 1;  // the assistant explains the excluded pair
        std::string text;
        ShowGameError(code, text);
    }
}

}  // namespace

void IsSourceGenreAllowed() {
    CheckGenrePair(CurSource.Genre, CurSource.SubGenre);
}

void CheckSourceGenreAllowed() {
    CheckGenrePair(CurProject.Genre, CurProject.SubGenre);
}

void InstallGenreRuleHooks() {
    Hooks.RunOwnerStep = [previous = Hooks.RunOwnerStep](OwnerStep step, int a, int b,
                                                         Money amount) {
        if (step == OwnerStep::IsSourceGenreAllowed) {
            IsSourceGenreAllowed();
        } else if (step == OwnerStep::CheckSourceGenreAllowed) {
            CheckSourceGenreAllowed();
        } else if (previous) {
            previous(step, a, b, amount);
        }
    };
}

}  // namespace velmora
