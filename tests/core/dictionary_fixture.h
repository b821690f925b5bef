// Small dictionaries the data-file tests write for themselves: 50-byte blank-padded records.
#pragma once

#include <map>
#include <string>

#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/startup_files.h"
#include "platform/files.h"
#include "support/test_support.h"

namespace velmora::test {

// The bytes of a dictionary of count records holding the given texts.
inline std::string DictionaryBytes(const std::map<int, std::string>& texts, int count) {
    std::string bytes(static_cast<std::size_t>(count) * 50, ' ');
    for (const auto& [n, text] : texts)
        if (n >= 1 && n <= count)
            bytes.replace(static_cast<std::size_t>(n - 1) * 50, text.size(), text);
    return bytes;
}

// The game texts the data-file layer and its helpers read.
inline std::map<int, std::string> StandardGameTexts() {
    std::map<int, std::string> t = {
        {11, "A game error occurred:"},
        {267, "Yes"},
        {268, "No"},
        {274, "That cannot be done now."},
        {315, "#"},
        {441, "["},
        {442, "]"},
        {471, "No such player text"},
        {472, "No such game text"},
        {475, "Game error:"},
        {485, "the studio"},
        {1445, "AND"},
        {1483, "Select Yes to delete it."},
        {1484, "Select No to go on without it."},
        {1485, "was deleted from"},
        {1546, "Error"},
        {1547, "No talent chosen"},
        {1750, "Amount too large"},
        {1751, "Amount has cents"},
        {1752, "quadrillion"},
        {1753, "trillion"},
        {1754, "billion"},
        {1755, "million"},
        {1756, "thousand"},
        {1764, "hundred"},
        {2070, "On"},
        {2071, "Off"},
    };
    const char* words[28] = {"zero",     "one",      "two",      "three",   "four",    "five",
                             "six",      "seven",    "eight",    "nine",    "ten",     "eleven",
                             "twelve",   "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
                             "eighteen", "nineteen", "twenty",   "thirty",  "forty",   "fifty",
                             "sixty",    "seventy",  "eighty",   "ninety"};
    for (int i = 0; i < 28; ++i) t[1722 + i] = words[i];
    for (int n = 1; n <= 18; ++n) t[685 + n] = "Deal kind " + std::to_string(n);
    return t;
}

constexpr int kStandardGameDictCount = 2100;

// Writes the standard game dictionary, with any further texts a test needs, and opens it,
// with the marks loaded.
inline void OpenStandardGameDict(const std::map<int, std::string>& more = {}) {
    std::map<int, std::string> texts = StandardGameTexts();
    for (const auto& [n, text] : more) texts[n] = text;
    WriteDataFile("MstFiles/gamedict.dat", DictionaryBytes(texts, kStandardGameDictCount));
    OpenGameDict();
    LoadDictMarks();
}

// Writes a player dictionary of count records with texts n = "Player text n" and opens it.
inline void OpenNumberedPlayerDict(int count) {
    std::map<int, std::string> t;
    for (int n = 1; n <= count; ++n) t[n] = "  Player text " + std::to_string(n) + "  ";
    WriteDataFile("MstFiles/plyrdict.dat", DictionaryBytes(t, count));
    OpenPlayerDict();
}

}  // namespace velmora::test
