// Start-up's master-file step: the master settings and the history files kept across games
// are made when missing, and existing ones are kept.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/award_files.h"
#include "core/dictionary_fixture.h"
#include "core/fame_hall.h"
#include "core/game_records.h"
#include "core/history_files.h"
#include "core/record_file.h"
#include "platform/files.h"
#include "record_bytes.h"
#include "setup/default_records.h"
#include "setup/master_files.h"
#include "support/test_support.h"

namespace velmora {
namespace {

using namespace test;
namespace fs = std::filesystem;

// The fixture gives each test a master folder and an open game dictionary, then lets it run the
// start-up sequence or only the history-file step. Tests either begin with no files or first write
// records of their own, and afterwards compare raw bytes and the in-memory tables. Reading bytes
// directly pins the stored layout without relying on the record readers. The start-up sequence may
// run twice in one test, which is how keeping existing settings is checked.
class MasterFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(DataDir() / "MstFiles");
        OpenStandardGameDict();
    }
    // Start-up's steps, in start-up's order: the player dictionary is opened after the
    // game record is read, as the record's reset closes it.
    static void RunStartUpStep() {
        PrepareGameMaster();
        CreateMissingHistoryFiles();
        OpenNumberedPlayerDict(60);
        // This comes last because the player records take their names from the dictionary opened
        // just above.
        PreparePlayerMasters();
    }
    static std::string Bytes(const char* name) {
        return ReadNativeFile(DataDir() / "MstFiles" / name);
    }
    // Returns -1 for a missing file: the error-code form of file_size does not throw, so a missing
    // file shows up as a failed comparison that gives the size.
    static long long Size(const char* name) {
        std::error_code ec;
        const auto n = fs::file_size(DataDir() / "MstFiles" / name, ec);
        return ec ? -1 : static_cast<long long>(n);
    }
};

TEST_F(MasterFiles, EmptyMasterFolderGetsEveryFileAtItsSize) {
    RunStartUpStep();
    // file, size
    const struct {
        const char* name;
        long long size;
    } files[] = {{"game.mst", 15379},        {"player.mst", 10 * 21036}, {"studio.mst", 10 * 22708},
                 {"TopTen.dat", 23 * 13540}, {"famehall.dat", 10 * 331}, {"QVRpg.dat", 1262},
                 {"QVRg.dat", 235}};
    for (const auto& f : files) EXPECT_EQ(Size(f.name), f.size) << f.name;
    // The game record in play has its per-game start values and the player records theirs.
    EXPECT_EQ(CurGame.Difficulty, 1);
    EXPECT_EQ(CurGame.GameMonth[2], 1);
    EXPECT_EQ(Players[2].PersonalCash, Money(10000000));
}

TEST_F(MasterFiles, TopTenListsAreBlankTextsAndZeroNumbers) {
    RunStartUpStep();
    const std::string b = Bytes("TopTen.dat");
    // first, last byte of each run; blank texts or zero numbers
    const struct {
        // Both ends are inclusive. The runs hold 5500, 360, 7080, 100 and 500 bytes, which
        // together make up one 13540-byte list.
        int from, to;
        char fill;
    } runs[] = {{0, 5499, ' '},
                {5500, 5859, 0},
                {5860, 12939, ' '},
                {12940, 13039, 0},
                {13040, 13539, ' '}};
    // The list number counts from 0 here for the offsets, so list 23 starts at 22 * 13540 =
    // 297880.
    for (int list = 0; list < 23; ++list)
        for (const auto& r : runs)
            EXPECT_TRUE(AllBytesAre(b, list * 13540 + r.from, list * 13540 + r.to, r.fill))
                << "list " << list + 1 << " bytes " << r.from << "-" << r.to;
    EXPECT_EQ(TopTen[23].FilmTitle[10].str(), std::string(50, ' '));
}

TEST_F(MasterFiles, HallOfFameAndHistoryPlaceholders) {
    RunStartUpStep();
    const std::string fame = Bytes("famehall.dat");
    // A place is 130 bytes of text followed by 201 bytes of numbers, 331 in all.
    for (int place = 0; place < 10; ++place) {
        EXPECT_TRUE(AllBytesAre(fame, place * 331, place * 331 + 129, ' ')) << place + 1;
        EXPECT_TRUE(AllBytesAre(fame, place * 331 + 130, place * 331 + 330, 0)) << place + 1;
    }
    const std::string games = Bytes("QVRpg.dat");
    // Thirty 25-byte texts fill bytes 0-749, ten 50-byte texts fill 750-1249, and 12 zero bytes
    // end the 1262-byte record. A placeholder text is "0" padded with blanks, not an empty text.
    for (int t = 0; t < 30; ++t) EXPECT_EQ(games.substr(t * 25, 25), "0" + std::string(24, ' '));
    for (int t = 0; t < 10; ++t)
        EXPECT_EQ(games.substr(750 + t * 50, 50), "0" + std::string(49, ' '));
    EXPECT_TRUE(AllBytesAre(games, 1250, 1261, 0));
    const std::string movies = Bytes("QVRg.dat");
    EXPECT_TRUE(AllBytesAre(movies, 0, 49, ' '));
    EXPECT_TRUE(AllBytesAre(movies, 50, 234, 0));
    // The start value 7 makes sure that the 0 is written by the call. A movie list holding just
    // its placeholder record counts as having no entries.
    std::int16_t hasEntries = 7;
    HasMovieListEntries(hasEntries);
    EXPECT_EQ(hasEntries, 0);
}

// Fault pinned: a missing game list made start-up write its placeholder over the first
// released movie of an existing movie list.
TEST_F(MasterFiles, MissingGameListLeavesAnExistingMovieListAlone) {
    MovieListRec movie;
    movie.Title = "First Film";
    movie.ProjectId = 123456789012LL;
    {
        // The inner braces end the scope object's life before the step under test runs.
        RecordFileScope f("\\MstFiles\\QVRg.dat", kMovieListRecLen);
        PutRecord(f.number(), 1, movie);
    }
    CreateMissingHistoryFiles();
    EXPECT_EQ(Size("QVRpg.dat"), 1262);
    // The size is asserted first: one 235-byte record means that nothing was appended, and the
    // title check then shows that record 1 was not replaced.
    ASSERT_EQ(Size("QVRg.dat"), 235);
    EXPECT_EQ(Bytes("QVRg.dat").substr(0, 10), "First Film");
}

TEST_F(MasterFiles, MissingMovieListLeavesAnExistingGameListAlone) {
    GameListRec game;
    game.StudioName[1] = "Kept Studio";
    {
        RecordFileScope f("\\MstFiles\\QVRpg.dat", kGameListRecLen);
        PutRecord(f.number(), 1, game);
        // Two records are written so that a file made anew with its single placeholder would
        // differ in length, 1262 against 2524 bytes.
        PutRecord(f.number(), 2, game);
    }
    CreateMissingHistoryFiles();
    EXPECT_EQ(Size("QVRg.dat"), 235);
    ASSERT_EQ(Size("QVRpg.dat"), 2 * 1262);
    // Byte 750 is where the first of the ten 50-byte studio names starts, after the thirty 25-byte
    // texts.
    EXPECT_EQ(Bytes("QVRpg.dat").substr(750, 11), "Kept Studio");
}

TEST_F(MasterFiles, ExistingSettingsAreReadAndTheirPerGamePartStartsAfresh) {
    RunStartUpStep();
    // A master record that a game left with play values, and an owner's own name.
    CurGame.Difficulty = 3;
    CurGame.GameMonth[2] = 40;
    CurGame.MonthlyExpense[3] = 77;
    CurGame.AircraftUpkeep[2] = 99;
    // Kinds 4 and 11 both get odd costs, as the second start must keep the first and replace the
    // second.
    CurGame.PerkCosts(4, 1) = 4444;
    CurGame.PerkCosts(11, 1) = 1;
    WriteGameMaster();
    Players[5].FirstName = "Own Name";
    WritePlayerMaster();
    const std::string topTen = Bytes("TopTen.dat");
    // The memory copies are wiped so that kept values can come only from the files.
    CurGame = GameRec();
    Players[5].FirstName = "";
    // The new GameRec also overwrote the dictionary's file number and open flag, which are held in
    // CurGame, so the dictionary has to be opened again before start-up.
    OpenStandardGameDict();
    RunStartUpStep();
    EXPECT_EQ(CurGame.Difficulty, 3);  // an option: kept
    EXPECT_EQ(CurGame.GameMonth[2], 1);
    EXPECT_EQ(CurGame.MonthlyExpense[3], Money(10000000));
    EXPECT_EQ(CurGame.AircraftUpkeep[2], Money(10000000));
    EXPECT_EQ(CurGame.PerkCosts(4, 1), 4444);  // kinds 4 and 9 keep what the file holds
    EXPECT_EQ(CurGame.PerkCosts(11, 1), 3000);
    EXPECT_EQ(CurGame.PerkCosts(12, 1), 3000);
    EXPECT_EQ(Players[5].FirstName.trimmed(), "Own Name");
    EXPECT_EQ(Bytes("TopTen.dat"), topTen);
}

TEST_F(MasterFiles, ClearingTheHallOfFameEmptiesPlacesOneToTenOnly) {
    RunStartUpStep();
    // Place 0 exists only in memory; the file's records 1 to 10 are places 1 to 10. Its name must
    // outlast the clearing.
    FameHall[0].PlayerName = "Running Game";
    FameHall[4].PlayerName = "Old Winner";
    FameHall[4].FameTotal = 5000;
    FameHall[4].GameId = 42;
    {
        RecordFileScope f("\\MstFiles\\famehall.dat", kFameHallRecLen);
        // The filled place is stored too, so the clearing has something to remove from the file as
        // well as from memory.
        PutRecord(f.number(), 4, FameHall[4]);
    }
    CreateEmptyFameHallFile();
    EXPECT_EQ(FameHall[0].PlayerName.trimmed(), "Running Game");
    EXPECT_EQ(FameHall[4].PlayerName.str(), std::string(50, ' '));
    EXPECT_EQ(FameHall[4].FameTotal, Money());
    const std::string fame = Bytes("famehall.dat");
    ASSERT_EQ(fame.size(), 3310u);
    // Place 4 starts at 3 * 331 = 993, so its texts end at byte 1122 and its numbers run from 1123
    // to 1323.
    EXPECT_TRUE(AllBytesAre(fame, 3 * 331, 3 * 331 + 129, ' '));
    EXPECT_TRUE(AllBytesAre(fame, 3 * 331 + 130, 4 * 331 - 1, 0));
}

}  // namespace
}  // namespace velmora
