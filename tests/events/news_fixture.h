// The news tests' world: a dictionary whose text n reads "T<n>", a game in a known month and
// a studio owner with a known name, and readers of the items as written on disk.
#pragma once

#include <map>
#include <string>

#include "core/dictionary_fixture.h"
#include "core/game_records.h"
#include "events/news_file.h"
#include "platform/paths.h"

namespace velmora::test {

constexpr int kNewsDictCount = 2200;
constexpr int kNewsYear = 2004;
constexpr int kNewsMonth = 5;

// Game text n as the sentinel dictionary holds it.
inline std::string T(int n) {
    return "T" + std::to_string(n);
}

// Opens the sentinel dictionary (the marks 386, 441 and 442 are ",", "(" and ")") and puts
// the game in May 2004, its 5th month, with studio 3 the current player, owned by
// "Ada Q Lovell" of "Northstar Pictures".
inline void OpenNewsWorld() {
    std::filesystem::create_directories(DataDir() / "SavedGames" / "SG000");
    std::map<int, std::string> texts;
    for (int n = 1; n <= kNewsDictCount; ++n) texts[n] = T(n);
    texts[315] = "#";
    texts[386] = ",";
    texts[441] = "(";
    texts[442] = ")";
    WriteDataFile("MstFiles/gamedict.dat", DictionaryBytes(texts, kNewsDictCount));
    OpenGameDict();
    LoadDictMarks();
    CurGame.GameYear = kNewsYear;
    CurGame.GameMonth[1] = kNewsMonth;
    CurGame.GameMonth[2] = kNewsMonth;
    CurGame.NumStudios = 4;
    CurPlayer = 3;
    Players[3].FirstName = "Ada";
    Players[3].MiddleName = "Q";
    Players[3].LastName = "Lovell";
    Players[3].StudioName = "Northstar Pictures";
}

// Moves the game clock on to months-played m, keeping months and years in step.
inline void SetMonthsPlayed(int m) {
    const int key = kNewsYear * 12 + (m - 1);  // month 1 is January of kNewsYear
    CurGame.GameMonth[2] = m;
    CurGame.GameYear = key / 12;
    CurGame.GameMonth[1] = key % 12 + 1;
}

// Record n of a news file, read straight from its bytes.
inline NewsRec ItemOnDisk(NewsFile file, long long n) {
    const std::string bytes =
        ReadNativeFile(DataDir() / "SavedGames" / "SG000" /
                       (file == NewsFile::Headlines ? "DailyFlix.dat" : "DailyFlixObit.dat"));
    NewsRec rec;
    bytes.copy(reinterpret_cast<char*>(&rec), kNewsRecLen,
               static_cast<std::size_t>((n - 1) * kNewsRecLen));
    return rec;
}

// The length in bytes of a news file; -1 when it does not exist.
inline long long NewsFileLength(NewsFile file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(
        DataDir() / "SavedGames" / "SG000" /
            (file == NewsFile::Headlines ? "DailyFlix.dat" : "DailyFlixObit.dat"),
        ec);
    return ec ? -1 : static_cast<long long>(size);
}

}  // namespace velmora::test
