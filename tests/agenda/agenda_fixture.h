// A temporary data folder for the agenda tests: the shipped game dictionary, the working
// saved-game folder, a studio owner and a reader of the two agenda files.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "agenda/agenda.h"
#include "core/game_records.h"
#include "core/startup_files.h"
#include "data/data_image.h"
#include "support/test_support.h"

namespace velmora::test {

// Owner and studio names of studio s.
inline void NameStudio(int s, const std::string& studio, const std::string& first,
                       const std::string& last) {
    Players[s].StudioName = studio;
    Players[s].FirstName = first;
    Players[s].MiddleName = "";
    Players[s].LastName = last;
}

// The shipped dictionary open, the working folder made, studios 2 and 3 named; studio 2 plays.
inline void SetUpAgendaFolder() {
    CopyImageFile("MstFiles/gamedict.dat");
    std::filesystem::create_directories(DataDir() / "SavedGames" / "SG000");
    OpenGameDict();
    LoadDictMarks();
    NameStudio(2, "Harbor Lights", "Dana", "Reyes");
    NameStudio(3, "Northway Films", "Sam", "Okafor");
    CurPlayer = 2;
}

struct AgendaFixture : ::testing::Test {
    void SetUp() override { SetUpAgendaFolder(); }
};

// The count agw.dat holds.
inline int StoredAgendaCount() {
    const std::string count = ReadNativeFile(DataDir() / "SavedGames" / "SG000" / "agw.dat");
    std::int16_t stored = 0;
    if (count.size() == 2) std::memcpy(&stored, count.data(), 2);
    return stored;
}

// The agenda files agree with the list in memory: agw.dat holds AgendaCount and records 1 to
// AgendaCount of ag.dat hold the items byte for byte. Returns the records ag.dat holds.
inline long long ExpectFilesHoldAgenda() {
    const auto folder = DataDir() / "SavedGames" / "SG000";
    EXPECT_EQ(StoredAgendaCount(), AgendaCount);
    const std::string items = ReadNativeFile(folder / "ag.dat");
    EXPECT_GE(items.size(), static_cast<std::size_t>(AgendaCount) * kAgendaRecLen);
    for (int i = 1; i <= AgendaCount && items.size() >= i * 1ull * kAgendaRecLen; ++i)
        EXPECT_EQ(std::memcmp(items.data() + (i - 1) * kAgendaRecLen, RecordBytes(Agenda[i]),
                              kAgendaRecLen),
                  0)
            << "record " << i;
    return static_cast<long long>(items.size() / kAgendaRecLen);
}

// A fixed text as the agenda screen shows it: up to the first zero byte, blanks trimmed.
template <std::size_t N>
std::string Shown(const FixedText<N>& field) {
    std::string s(field.chars, N);
    s.resize(std::strlen(s.c_str()));
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// True when every byte of the field is zero (a line the kind left fresh).
template <std::size_t N>
bool Fresh(const FixedText<N>& field) {
    for (char c : field.chars)
        if (c != 0) return false;
    return true;
}

}  // namespace velmora::test
