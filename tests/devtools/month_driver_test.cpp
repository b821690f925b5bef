// Months played by the headless driver from a new game: the same start played twice leaves
// the same game, byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "agenda/agenda.h"
#include "app/main_menu_actions.h"
#include "app/startup_fixture.h"
#include "app/startup_sequence.h"
#include "app/state.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/talent_tables.h"
#include "devtools/soak_driver.h"
#include "gfx/main_window_boxes.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "setup/calendar_tables.h"
#include "support/game_hashes.h"
#include "support/test_support.h"

namespace velmora {
namespace {

using namespace test;
namespace fs = std::filesystem;

template <typename T>
std::string Bytes(const T& value) {
    std::string out(sizeof(T), '\0');
    std::memcpy(out.data(), &value, sizeof(T));
    return out;
}

// A new game of studio 1 alone from the start tab on generated databases, played `months`
// months by the driver, then the records in memory written to the working folder as a save
// writes them. Returns every file of the working folder by name, and the release calendar and
// stage table.
std::map<std::string, std::string> PlayNewGame(int months) {
    DataImageFolder = ImageDir();
    HandBoxesToGraphicsHost();
    WriteFullSizeDatabases();
    PrepareDataFolders();
    // Generated databases: the computer studios buy stories, cast talent and release films.
    WriteMasterDatabases();
    for (int s = 1; s <= 10; ++s) CurGame.HumanFlags[s] = s == 1;
    CurGame.Difficulty = 2;
    CurGame.StudioAIMode = 2;
    StartOrResumeGame();
    EXPECT_EQ(CurPlayer, 1);
    const int start = CurGame.GameMonth[2];
    EXPECT_EQ(PlayComputerMonths(months), months);
    EXPECT_EQ(CurGame.GameMonth[2], start + months);
    EXPECT_EQ(CurGame.GameOver, Flag::False) << "the driver's stop is taken back";
    EXPECT_GT(CurGame.TotalReleases, 10) << "the computer studios released films";

    WriteGameRecFile("\\SavedGames\\SG000\\game.dat", CurGame);
    WritePlayerStudioSaved();
    WriteAgentSystemFile();
    SaveAgendaFiles();
    CloseAllFiles();
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(DataDir() / "SavedGames" / "SG000"))
        if (fs::is_regular_file(e.symlink_status()))
            files[e.path().filename().string()] = ReadNativeFile(e.path());
    files["(release calendar)"] = Bytes(Calendar);
    files["(stage table)"] = Bytes(StageTable);
    return files;
}

// The program started afresh on an empty data folder with the same seed and clock.
void FreshRun() {
    CloseAllFiles();
    fs::remove_all(DataDir());
    fs::create_directories(DataDir());
    ResetAllState();
    DataPath = DataDir().string();
    SeedRandom(12345);
    SetFixedClock(ClockDateTime{2026, 1, 15, 12, 0, 0, 0});
}

// A new game played to November of its first year, then on through March of the second: one
// year end ages the talent in play, and March brings one newcomer of the kind the year end's
// new order names for it. Returns the talent file and the per-talent tables.
std::string PlayThroughTheFirstYearEnd() {
    DataImageFolder = ImageDir();
    HandBoxesToGraphicsHost();
    WriteFullSizeDatabases();
    PrepareDataFolders();
    for (int s = 1; s <= 10; ++s) CurGame.HumanFlags[s] = s == 1;
    CurGame.Difficulty = 2;
    CurGame.StudioAIMode = 2;
    StartOrResumeGame();
    EXPECT_EQ(PlayComputerMonths(10), 10);
    EXPECT_EQ(CurGame.GameMonth[1], 11);
    EXPECT_EQ(CurGame.YearsPlayed, 0);
    const TalentStatusRec november = TalentStatus;
    const TalentMarksRec marks = TalentMarks;

    EXPECT_EQ(PlayComputerMonths(4), 4);
    EXPECT_EQ(CurGame.GameMonth[1], 3);
    EXPECT_EQ(CurGame.YearsPlayed, 1);
    EXPECT_NE(CurGame.ArtChangeByYear[1], 0) << "the year end moved the art market";
    EXPECT_EQ(CurGame.ArtChangeByYear[2], 0) << "once";
    int aged = 0;
    for (int id = 1; id <= kTalentIdCount; ++id) {
        if (!november.TalentActive[id].isSet() || !TalentStatus.TalentActive[id].isSet()) continue;
        if (marks.Mark[id] == 0) continue;
        EXPECT_EQ(TalentMarks.Mark[id], marks.Mark[id] + 1) << id;
        ++aged;
    }
    EXPECT_GT(aged, 1900);
    // Codes of the order: 1 actor, 2 director, 3 actress, 4 producer; first ids by code.
    const int firstIds[5] = {0, 1, 1801, 601, 1201};
    const int code = CurGame.NewTalentOrder[1];
    std::vector<int> entered;
    for (int id = 1; id <= kTalentIdCount; ++id)
        if (!november.TalentActive[id].isSet() && TalentStatus.TalentActive[id].isSet())
            entered.push_back(id);
    EXPECT_EQ(entered, std::vector<int>{firstIds[code] + 500});
    EXPECT_EQ(TalentMarks.Salary[firstIds[code] + 500], Money(50000));

    CloseAllFiles();
    return ReadNativeFile(DataDir() / "SavedGames" / "SG000" / "QVRGameTalent.tdb") +
           Bytes(TalentMarks) + Bytes(TalentStatus) + Bytes(TalentStatus2);
}

TEST(MonthDriver, TheFirstYearEndAndMarchsNewcomerPlayedTwiceLeaveTheSameTalent) {
    const std::string first = PlayThroughTheFirstYearEnd();
    FreshRun();
    const std::string second = PlayThroughTheFirstYearEnd();
    EXPECT_GT(first.size(), 2400u * 1471u);
    EXPECT_TRUE(first == second) << "the talent differ";
    EXPECT_TRUE(ShownMessages().empty());
}

TEST(MonthDriver, TwoYearsOfTheSameNewGamePlayedTwiceLeaveTheSameGame) {
    const auto first = PlayNewGame(24);
    FreshRun();
    const auto second = PlayNewGame(24);
    ASSERT_GT(first.size(), 10u);
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        ASSERT_TRUE(second.count(name)) << name;
        EXPECT_TRUE(bytes == second.at(name)) << name << " differs";
    }
    EXPECT_TRUE(ShownMessages().empty());
}

// Two years of a ten-studio computer game leave the files recorded for them, byte for byte: work
// meant to keep every result (speed, tidying) is held to it here.
TEST(MonthDriver, TwoYearsOfATenStudioGameLeaveTheRecordedFiles) {
    StartTenStudioComputerGame();
    ASSERT_EQ(PlayComputerMonths(24), 24);
    EXPECT_EQ(CompareWithRecordedHashes(SaveAndHashGame(), "ten_studios_24_months"), "");
    EXPECT_TRUE(ShownMessages().empty());
}

}  // namespace
}  // namespace velmora
