// The dictionaries the converter tests read: game text n is "G<n>" and player text n is
// "Player text <n>", so each expected text names the number it came from.
#pragma once

#include <map>
#include <string>

#include "dictionary_fixture.h"

namespace velmora::test {

constexpr int kConverterGameDictCount = 2100;
constexpr int kConverterPlayerDictCount = 200;

// Game text n as the converter dictionary holds it.
inline std::string g(int n) {
    return "G" + std::to_string(n);
}
// Player text n as OpenNumberedPlayerDict writes it (trimmed).
inline std::string p(int n) {
    return "Player text " + std::to_string(n);
}

// Writes and opens both dictionaries; extra texts replace the numbered ones. The game
// dictionary holds `gameCount` texts.
inline void OpenConverterDicts(const std::map<int, std::string>& extra = {},
                               int gameCount = kConverterGameDictCount) {
    std::map<int, std::string> texts;
    for (int n = 1; n <= gameCount; ++n) texts[n] = g(n);
    texts[315] = "#";
    texts[441] = "[";
    texts[442] = "]";
    texts[471] = "No such player text";
    texts[472] = "No such game text";
    for (const auto& [n, text] : extra) texts[n] = text;
    WriteDataFile("MstFiles/gamedict.dat", DictionaryBytes(texts, gameCount));
    OpenGameDict();
    LoadDictMarks();
    OpenNumberedPlayerDict(kConverterPlayerDictCount);
}

// What the caller's text holds before a setter runs; a case expecting it expects no change.
inline const std::string kCallerText = "(caller's text)";

}  // namespace velmora::test
