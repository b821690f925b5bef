// Test helpers for the record-file tests: the working folder, a small game dictionary and
// file sizes.
#pragma once

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/dictionary.h"
#include "core/dictionary_fixture.h"
#include "core/game_records.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/test_support.h"

namespace velmora::test {

// Makes \SavedGames\SG000 and \MstFiles under the data folder.
inline void MakeWorkingFolder() {
    std::filesystem::create_directories(DataDir() / "SavedGames" / "SG000");
    std::filesystem::create_directories(DataDir() / "MstFiles");
}

// The size of a file under the data folder, or -1.
inline long long FileSize(const std::string& relative) {
    std::error_code ec;
    const auto n = std::filesystem::file_size(DataDir() / relative, ec);
    return ec ? -1 : static_cast<long long>(n);
}

// Writes the standard test game dictionary with the given texts added and opens it.
inline void OpenTestGameDict(std::initializer_list<std::pair<int, std::string>> texts) {
    auto all = StandardGameTexts();
    int count = kStandardGameDictCount;  // and as many more as a text numbered past them needs
    for (const auto& [n, text] : texts) {
        all[n] = text;
        count = std::max(count, n);
    }
    WriteDataFile("MstFiles/gamedict.dat", DictionaryBytes(all, count));
    OpenGameDict();
    LoadDictMarks();
}

}  // namespace velmora::test
