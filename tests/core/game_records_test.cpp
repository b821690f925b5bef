// The game, player and studio records: byte-exact round trips, the tagged values, the slot
// stamp and the master reads.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "base/runtime_error.h"
#include "core/game_records.h"
#include "dictionary_fixture.h"
#include "platform/files.h"
#include "support/record_string.h"
#include "support/test_support.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Fills a record with a byte pattern that differs from record to record.
template <typename R>
void Scribble(R& rec, int seed) {
    unsigned char* b = RecordBytes(rec);
    // 251 is a prime, so the values run through 0 to 250 before they repeat, and two seeds less
    // than 251 apart differ at every position. With seed 3, byte 0 is 3, byte 1 is 10 and byte 36
    // is 255 % 251 = 4.
    for (std::size_t i = 0; i < sizeof(R); ++i)
        b[i] = static_cast<unsigned char>((i * 7 + seed) % 251);
}

void MakeFolders() {
    fs::create_directories(test::DataDir() / "MstFiles");
    fs::create_directories(test::DataDir() / "SavedGames" / "SG000");
}

// A game record whose every byte is set and whose tagged values hold 32-bit integers.
GameRec PatternGame() {
    GameRec g;
    Scribble(g, 3);
    // Has to come after Scribble, which puts pattern bytes in the tags as well. Value 1 becomes
    // 99,993, or 0x18699, whose bytes 99 86 01 00 the round-trip test looks for on disk.
    for (int i = 1; i <= 10; ++i) g.TypedAmounts[i].set(100000 * i - 7);
    return g;
}

TEST(GameRecords, GameRecordRoundTripsByteExactIn15379Bytes) {
    MakeFolders();
    const GameRec g = PatternGame();
    CurGame = g;
    WriteGameMaster();
    const std::string file = test::ReadNativeFile(test::DataDir() / "MstFiles" / "game.mst");
    ASSERT_EQ(file.size(), 15379u);
    EXPECT_EQ(file, test::RecordString(g));
    // Tagged value 1 on disk: tag 3 then the 32-bit integer.
    EXPECT_EQ(file.substr(5252, 6), std::string("\x03\x00\x99\x86\x01\x00", 6));

    const GameRec live = CurGame;
    std::memset(static_cast<void*>(&CurGame), 0, sizeof CurGame);
    // The read keeps the dictionary handle and open flag that CurGame holds at the call. They are
    // put back after the zeroing, or zeros would be compared with g's pattern bytes below.
    CurGame.GameDictFileNo = live.GameDictFileNo;
    CurGame.GameDictOpen = live.GameDictOpen;
    ReadGameMaster();
    EXPECT_EQ(test::RecordString(CurGame), test::RecordString(g));
    EXPECT_EQ(CurGame.TypedAmounts[10].get(), 999993);
}

TEST(GameRecords, ReadingKeepsTheLiveGameDictionaryHandle) {
    MakeFolders();
    CurGame = PatternGame();
    CurGame.GameDictFileNo = 9;
    CurGame.GameDictOpen = Flag::True;
    WriteGameMaster();
    // The file now says handle 9 and the live record 1, so a read that copied the whole record
    // would bring back 9.
    CurGame.GameDictFileNo = 1;
    CurGame.GameDictOpen = Flag::True;
    ReadGameMaster();
    EXPECT_EQ(CurGame.GameDictFileNo, 1);
    EXPECT_EQ(CurGame.GameDictOpen, Flag::True);
}

TEST(GameRecords, TaggedValuesAreCheckedOnRead) {
    MakeFolders();
    CurGame = PatternGame();
    WriteGameMaster();
    const GameRec before = CurGame;
    // Damage the tag of value 4 (offset 5252 + 3 x 6).
    std::string file = test::ReadNativeFile(test::DataDir() / "MstFiles" / "game.mst");
    // Turns the low byte of the tag from 3 to 8 and leaves the integer behind it whole, so nothing
    // but the check of the tag can refuse the record.
    file[5252 + 18] = 8;
    test::WriteDataFile("MstFiles/game.mst", file);
    try {
        ReadGameMaster();
        FAIL() << "a foreign tag must not be read as an integer";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrTypeMismatch);
    }
    EXPECT_EQ(test::RecordString(CurGame), test::RecordString(before))
        << "a rejected record leaves CurGame as it was";

    // A never-written record (an empty file) reads as zeros, its tagged values as 0.
    test::WriteDataFile("SavedGames/SG000/game.dat", "");
    ReadSavedGameRec();
    // CurGame held 99,993 here before the read. The tag in an empty record is 0 and not kLongTag,
    // yet that is no type mismatch: the read gives the value 0 and sets the tag.
    EXPECT_EQ(CurGame.TypedAmounts[1].get(), 0);
    EXPECT_EQ(CurGame.TypedAmounts[1].Tag, TaggedLong::kLongTag);
}

TEST(GameRecords, WritingStoresTaggedValuesAs32BitIntegers) {
    MakeFolders();
    CurGame.TypedAmounts[2].Value = 1234;  // tag never set
    WriteGameMaster();
    const std::string file = test::ReadNativeFile(test::DataDir() / "MstFiles" / "game.mst");
    // Value 2 lies at 5252 + 6 = 5258, and 1234 is 0x04D2, stored low byte first. The tag 3 in
    // front comes from the write, since the test set only Value.
    EXPECT_EQ(file.substr(5258, 6), std::string("\x03\x00\xD2\x04\x00\x00", 6));
}

TEST(GameRecords, ChangingAMasterSettingDuringAGameStoresThatSettingOnly) {
    MakeFolders();
    CurGame.GameYear = 1950;
    WriteGameMaster();
    CurGame.GameYear = 1987;  // the running game
    CurGame.ShowWelcomeScreen = Flag::True;
    // The edit shows both in the running game and in the master. Storing CurGame whole would reach
    // the same flag but put 1987 over the master's 1950.
    ChangeMasterGameSetting([](GameRec& g) { g.ShowWelcomeScreen = Flag::False; });
    EXPECT_EQ(CurGame.GameYear, 1987);
    EXPECT_EQ(CurGame.ShowWelcomeScreen, Flag::False);
    GameRec master;
    ReadGameRecFile("\\MstFiles\\game.mst", master);
    EXPECT_EQ(master.GameYear, 1950);
    EXPECT_EQ(master.ShowWelcomeScreen, Flag::False);
}

// Opening a slot stamped its file before the load was known to succeed.
TEST(GameRecords, StampingASlotMarksItInMemoryAndItsFileOnlyWhenAsked) {
    fs::create_directories(test::DataDir() / "SavedGames" / "SG042");
    GameRec slot = PatternGame();
    slot.LoadingGame = 0;
    slot.SlotName = "";
    const std::string path = "\\SavedGames\\SG042\\game.dat";
    WriteGameRecFile(path, slot);
    const std::string before =
        test::ReadNativeFile(test::DataDir() / "SavedGames" / "SG042" / "game.dat");
    // The blanks around the name are dropped, and the digits after SG give both the number 42 and
    // the text 042. Only CurGame changes here; WriteSlotStamp below is the call that touches the
    // file.
    StampSavedGameSlot(" SG042 ");
    EXPECT_EQ(CurGame.LoadingGame, 42);
    EXPECT_EQ(CurGame.SlotNumText.str(), "042");
    EXPECT_EQ(CurGame.SlotName.str(), "SG042");
    EXPECT_EQ(test::ReadNativeFile(test::DataDir() / "SavedGames" / "SG042" / "game.dat"), before)
        << "the slot is not written";
    WriteSlotStamp(" SG042 ");
    const fs::path native = test::DataDir() / "SavedGames" / "SG042" / "game.dat";
    EXPECT_EQ(fs::file_size(native), static_cast<std::uintmax_t>(kGameRecLength))
        << "the slot keeps its whole length";
    GameRec stored;
    ReadGameRecFile(path, stored);
    EXPECT_EQ(stored.LoadingGame, 42);
    EXPECT_EQ(stored.SlotNumText.str(), "042");
    EXPECT_EQ(stored.SlotName.str(), "SG042");
    EXPECT_EQ(stored.GameYear, slot.GameYear) << "the rest of the record is kept";
    EXPECT_FALSE(IsFileOpen(1));
}

TEST(GameRecords, StampingRefusesASlotNameThatIsNotAPlainFolder) {
    EXPECT_THROW(StampSavedGameSlot("..\\..\\SG001"), RuntimeError);
    // No folder was made in this test, so SavedGames would exist only if the refused call had
    // created it.
    EXPECT_FALSE(fs::exists(test::DataDir() / "SavedGames"));
}

TEST(GameRecords, PlayerAndStudioTablesRoundTripByteExact) {
    MakeFolders();
    // Seeds 1 to 10 and 21 to 30 do not overlap, so a record that lands in the wrong place or the
    // wrong table fails the comparison.
    for (int n = 1; n <= 10; ++n) {
        Scribble(Players[n], n);
        Scribble(Studios[n], 20 + n);
    }
    const auto players = Players;
    const auto studios = Studios;
    WritePlayerStudioSaved();
    const std::string playerFile =
        test::ReadNativeFile(test::DataDir() / "SavedGames" / "SG000" / "player.dat");
    const std::string studioFile =
        test::ReadNativeFile(test::DataDir() / "SavedGames" / "SG000" / "studio.dat");
    ASSERT_EQ(playerFile.size(), 10u * 21036);
    ASSERT_EQ(studioFile.size(), 10u * 22708);
    // Record n starts at (n - 1) x length: player 3 at 42,072 and studio 10 at 204,372.
    EXPECT_EQ(playerFile.substr(21036 * 2, 21036), test::RecordString(players[3]));
    EXPECT_EQ(studioFile.substr(22708 * 9, 22708), test::RecordString(studios[10]));
    std::memset(static_cast<void*>(&Players), 0, sizeof Players);
    std::memset(static_cast<void*>(&Studios), 0, sizeof Studios);
    ReadPlayerStudioSaved();
    EXPECT_EQ(test::RecordString(Players), test::RecordString(players));
    EXPECT_EQ(test::RecordString(Studios), test::RecordString(studios));

    WritePlayerStudioMasters();
    EXPECT_EQ(test::ReadNativeFile(test::DataDir() / "MstFiles" / "player.mst"), playerFile);
    EXPECT_EQ(test::ReadNativeFile(test::DataDir() / "MstFiles" / "studio.mst"), studioFile);
}

TEST(GameRecords, ReadingThePlayerMasterChangesOnlyTheStudioNames) {
    MakeFolders();
    test::OpenStandardGameDict();
    test::OpenNumberedPlayerDict(60);
    for (int n = 1; n <= 10; ++n) {
        Scribble(Players[n], n);
        Players[n].StudioName = "Old name";
    }
    const auto written = Players;
    WritePlayerMaster();
    ReadPlayerMaster();
    for (int n = 1; n <= 10; ++n) {
        // Player n takes text n of the player dictionary, not the old name stored in the file.
        EXPECT_EQ(Players[n].StudioName.trimmed(), "Player text " + std::to_string(n));
        PlayerRec expected = written[n];
        expected.StudioName = Players[n].StudioName;
        EXPECT_EQ(test::RecordString(Players[n]), test::RecordString(expected)) << "player " << n;
    }
}

TEST(GameRecords, LedgerAccountsLieWhereTheReportsReadThem) {
    PlayerRec p{};
    p.RevenueLedger[21].Total = 5;
    StudioRec s{};
    s.ExpenseLedger[22].Years[101] = 7;
    s.ProjectCounts[3].Total = 9;
    s.AwardsWon(101, 8) = 4;
    // An account takes 816 bytes: 101 years of 8 bytes each, then the total at 808. Account 21
    // starts at 3900 + 816 x 20 = 20,220, so its total sits at 21,028, the last 8 bytes of the
    // 21,036-byte record. The low byte comes first, hence 0x50.
    EXPECT_EQ(RecordBytes(p)[3900 + 816 * 20 + 808], 0x50);      // 5 x 10,000 = 0xC350
    EXPECT_EQ(RecordBytes(s)[3328 + 816 * 21 + 800 + 1], 0x11);  // 7 x 10,000 = 0x11170
    EXPECT_EQ(RecordBytes(s)[21280 + 204 * 2 + 202], 9);
    // The year runs fastest: award 8 starts after 7 x 101 two-byte counts, and year 101 is 100
    // further, at 1616 + 1614 = 3230.
    EXPECT_EQ(RecordBytes(s)[1616 + 2 * (100 + 101 * 7)], 4);
    // Without the range check, year 102 of award 1 would fall on year 1 of award 2.
    EXPECT_THROW(s.AwardsWon(102, 1), RuntimeError);
}

}  // namespace
}  // namespace velmora
