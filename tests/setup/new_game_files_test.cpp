// The new game's record files (contract, award, the turnaround block of the game sources)
// and its fresh market, stage and calendar tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/award_files.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/source_files.h"
#include "generator_fixture.h"
#include "negotiation/contract_record.h"
#include "platform/files.h"
#include "record_bytes.h"
#include "setup/calendar_tables.h"
#include "setup/new_game_files.h"
#include "ui/progress_form.h"

namespace velmora {
namespace {

using namespace test;

// The new-game steps are run against deliberately dirty state: overlong files, filled records, and
// flags set the wrong way round. The tests then compare the files in the working folder SG000 byte
// by byte, and the global tables field by field. Where a step must leave something alone, such as
// the source pool or a film's details, the old value is recorded or computable and is compared
// too. Some tests also write a single element and look for it in the raw record, which pins the
// order of the two-dimensional arrays.
class NewGameFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        PrepareGeneratorData();
        std::filesystem::create_directories(DataDir() / "SavedGames" / "SG000");
    }
    static std::string Read(const char* name) {
        return ReadNativeFile(DataDir() / "SavedGames" / "SG000" / name);
    }
};

TEST_F(NewGameFiles, ContractAndAwardFilesHaveTheirExactLengthsAndBytes) {
    // Files left longer by an earlier game are written anew, not overwritten in part.
    WriteDataFile("SavedGames/SG000/contractIDX.dat", std::string(1500000, 'x'));
    // Each old file is longer than its new form, here 2000 bytes against 898, so an overwrite in
    // place would leave a tail of x characters.
    WriteDataFile("SavedGames/SG000/contract.dat", std::string(2000, 'x'));
    WriteDataFile("SavedGames/SG000/award.dat", std::string(900000, 'x'));
    // Values are left in the shared negotiation and award records, as the creation steps must
    // clear them in memory as well as write cleared records.
    NegotiationRec.SetPerkCost(3, 1, Money(5000));
    NegotiationRec.DemandsFilled = true;
    CurAward.AwardYear = 1999;

    CreateContractFiles();
    EXPECT_EQ(ProgForm.LabelCaption, "Creating the contract files...");
    EXPECT_EQ(ProgForm.FrameWidth, 600);
    EXPECT_EQ(ProgForm.BarWidth, 600);
    CreateAwardFile();
    EXPECT_EQ(ProgForm.LabelCaption, "Creating the award file...");
    EXPECT_EQ(ProgForm.FrameWidth, 400);
    // The bar ends 4 past its 400-wide frame; 404 is 4 times the 101 yearly records.
    EXPECT_EQ(ProgForm.BarWidth, 404);

    // Building the string from a count keeps the zero bytes, so this one comparison checks both
    // the length and the content.
    EXPECT_EQ(Read("contractIDX.dat"), std::string(1440000, '\0'));
    // The cleared negotiation record: 26 empty tagged values, the terms, all zeros.
    EXPECT_EQ(Read("contract.dat"), std::string(898, '\0'));
    EXPECT_FALSE(NegotiationRec.PerkCostCells[3].IsSet);
    EXPECT_EQ(NegotiationRec.DemandsFilled, 0);
    EXPECT_EQ(CurAward.AwardYear, 0);

    const std::string award = Read("award.dat");
    // One 8338-byte record for each of 101 years gives 842138 bytes.
    ASSERT_EQ(award.size(), 842138u);
    std::string blankYear(8338, '\0');
    // Each nominee place's studio name reads "0"; titles, credits and the speech are blank.
    for (int place = 0; place < 40; ++place) {
        // Each replacement is as long as what it replaces, so the later offsets stay valid. The
        // first text block ends at 42 + 2000 = 2042, and the 80 bytes up to 2122 stay zero.
        blankYear.replace(42 + 50 * place, 50, std::string(50, ' '));
        blankYear.replace(2122 + 50 * place, 50, std::string(50, ' '));
        blankYear.replace(4162 + 50 * place, 50, "0" + std::string(49, ' '));
    }
    blankYear.replace(7338, 1000, std::string(1000, ' '));
    for (int year = 1; year <= 101; ++year) {
        SCOPED_TRACE("year " + std::to_string(year));
        EXPECT_EQ(award.substr(8338 * (year - 1), 8338), blankYear);
    }
}

TEST_F(NewGameFiles, TheTurnaroundBlockHoldsOnlyItsOwnNumbersAboveThePool) {
    OpenGameSourceFile();
    // The last record of the source pool, as the pool renewal left it.
    CurSource = SourceRec();
    CurSource.SourceIdx = 4321;
    CurSource.Price = Money(75000);
    // Record 1320 is the last one below the cleared block, so a start one record too early would
    // destroy it.
    WriteGameSourceRec(1320);
    // Record n starts at (n - 1) * 1000, which puts record 1320 at byte 1319000.
    const std::string poolRecord = Read("GameSource.sdb").substr(1319000, 1000);
    ProgForm.BarWidth = 0;

    ClearGameSourceRecords();

    const std::string file = Read("GameSource.sdb");
    ASSERT_EQ(file.size(), 1800u * 1000u);
    EXPECT_EQ(file.substr(1319000, 1000), poolRecord) << "the pool is left as it is";
    // Both ends of the block are tried with their neighbours, plus one record from the middle.
    for (int n : {1321, 1322, 1560, 1799, 1800}) {
        SCOPED_TRACE("record " + std::to_string(n));
        std::string expected(1000, '\0');
        // The record's own number is stored low byte first at offsets 2 and 3. For 1321, which is
        // 0x0529, these are 0x29 and 0x05; everything else is zero.
        expected[2] = static_cast<char>(n & 0xFF);
        expected[3] = static_cast<char>(n >> 8);
        EXPECT_EQ(file.substr(std::size_t(n - 1) * 1000, 1000), expected);
    }
    // The bar was set to 0 before the call, so 240 is this step's own progress: half a unit for
    // each of the 480 records from 1321 to 1800.
    EXPECT_EQ(ProgForm.BarWidth, 240);
    // The shared record is left holding the last record of the block.
    EXPECT_EQ(CurSource.SourceIdx, 1800);
}

TEST_F(NewGameFiles, TheSourceMarketStartsOpenWithTheTypesPaces) {
    // Every flag starts opposite to its expected value, so an element that the initialization
    // skips would show up in the file.
    for (Flag& f : AgentSystem.Type1Available) f = false;
    for (Flag& f : AgentSystem.TypeAvailable) f = false;
    for (Flag& f : AgentSystem.PoolSlotTaken) f = true;
    for (int t = 1; t <= 13; ++t) AgentSystem.MonthsSinceAdd[t] = 9;

    InitAgentSystem();
    // The intervals are still zero after the initialization; the paces come from the next call, so
    // that one has to run second.
    for (int t = 1; t <= 13; ++t) EXPECT_EQ(AgentSystem.AddInterval[t], 0);
    SetAgentSystemParameters();
    WriteAgentSystemFile();

    const std::string as = Read("as.dat");
    // The flags take two bytes each: 11500 availability flags fill 23000 bytes and 3250 pool slots
    // fill 6500. Three runs of 13 single bytes follow, at 29500, 29513 and 29526.
    ASSERT_EQ(as.size(), 29539u);
    EXPECT_TRUE(AllBytesAre(as, 0, 22999, '\xFF')) << "5,000 + 6,500 values of -1";
    EXPECT_TRUE(AllBytesAre(as, 23000, 29499, '\0')) << "3,250 free pool slots";
    // Type: Screenplay, Comic Books, Games, ..., TV Shows, Domestic and Foreign Remakes.
    const int interval[13] = {1, 0, 6, 4, 5, 3, 4, 7, 7, 8, 14, 0, 0};
    const int allowance[13] = {25, 0, 2, 1, 2, 2, 3, 3, 1, 1, 1, 0, 0};
    for (int t = 1; t <= 13; ++t) {
        SCOPED_TRACE("type " + std::to_string(t));
        EXPECT_EQ(as[29500 + t - 1], interval[t - 1]);
        EXPECT_EQ(as[29513 + t - 1], 0);
        EXPECT_EQ(as[29526 + t - 1], allowance[t - 1]);
    }
    // Element (type, entry) lies at (type - 1) + 13 (entry - 1).
    AgentSystem.TypeAvailable(2, 3) = false;
    AgentSystem.PoolSlotTaken(13, 250) = true;
    const unsigned char* bytes = RecordBytes(AgentSystem);
    // Entry (2, 3) is element 1 + 13 * 2 = 27, so it lies 54 bytes into the array that starts at
    // byte 10000.
    EXPECT_EQ(bytes[10000 + 2 * (1 + 13 * 2)], 0);
    // Slot (13, 250) is element 12 + 13 * 249 = 3249, the last of the pool. A set flag is stored
    // as -1, hence 0xFF.
    EXPECT_EQ(bytes[23000 + 2 * (12 + 13 * 249)], 0xFF);
}

TEST_F(NewGameFiles, StagesAndCalendarSlotsAreFreedWhileTheFilmDetailsStay) {
    for (int n = 1; n <= 30; ++n) {
        StageTable.StageTitle[n] = "Booked";
        StageTable.StageByteA[n] = 1;
        StageTable.StageByteB[n] = 2;
        StageTable.StageWordA[n] = 3;
        StageTable.StageProjectSlot[n] = 4;
    }
    for (int m = 1; m <= 31; ++m) {
        for (int c = 1; c <= 5; ++c) {
            for (int r = 1; r <= 5; ++r) {
                CalendarMonthRec& month = Calendar[m];
                month.BookedSlot(c, r) = 12;
                month.BookedStudio(c, r) = 3;
                month.BookedReserved1(c, r) = 5;
                month.BookedYear(c, r) = 2030;
                month.BookedReserved2(c, r) = 6;
                month.BookedTitle(c, r) = "A Film";
                // The genre varies with the column and the value below with the row, so a kept
                // detail that moved to another slot could be noticed.
                month.BookedGenre(c, r) = 40 + c;
                month.BookedMarketing(c, r) = Money(1000000);
                month.BookedColumnValue(c, r) = 10 * r;
                month.BookedPartner(c, r) = 7;
            }
        }
    }

    ClearStageTable();
    ClearReleaseCalendar();

    for (int n : {1, 17, 30}) {
        SCOPED_TRACE("stage " + std::to_string(n));
        EXPECT_EQ(StageTable.StageTitle[n].str(), std::string(30, ' '));
        EXPECT_EQ(StageTable.StageByteA[n], 0);
        EXPECT_EQ(StageTable.StageByteB[n], 0);
        EXPECT_EQ(StageTable.StageWordA[n], 0);
        EXPECT_EQ(StageTable.StageProjectSlot[n], 0);
    }
    // month, column, row
    const int slots[][3] = {{1, 1, 1}, {15, 3, 4}, {30, 5, 2}, {31, 5, 5}};
    // The first and the last slot of the whole calendar are sampled, with two from between them.
    for (const auto& s : slots) {
        SCOPED_TRACE("month " + std::to_string(s[0]) + " slot " + std::to_string(s[1]) + "," +
                     std::to_string(s[2]));
        const CalendarMonthRec& month = Calendar[s[0]];
        const int c = s[1], r = s[2];
        EXPECT_EQ(month.BookedSlot(c, r), 0);
        EXPECT_EQ(month.BookedStudio(c, r), 0);
        EXPECT_EQ(month.BookedReserved1(c, r), 0);
        EXPECT_EQ(month.BookedYear(c, r), 0);
        EXPECT_EQ(month.BookedReserved2(c, r), 0);
        EXPECT_EQ(month.BookedTitle(c, r).str(), std::string(50, ' '));
        // These details outlive the clearing. In month 30, slot (5, 2) still has genre 45 and
        // column value 20.
        EXPECT_EQ(month.BookedGenre(c, r), 40 + c);
        EXPECT_EQ(month.BookedMarketing(c, r), Money(1000000));
        EXPECT_EQ(month.BookedColumnValue(c, r), 10 * r);
        EXPECT_EQ(month.BookedPartner(c, r), 7);
    }
    // Slot (column, row) is element (column - 1) + 5 (row - 1) of each parallel array.
    Calendar[2].BookedStudio(2, 3) = 9;
    // Slot (2, 3) is element 1 + 5 * 2 = 11, so its low byte is at 50 + 22 = 72. The 50 bytes in
    // front equal 25 two-byte slots.
    EXPECT_EQ(RecordBytes(Calendar[2])[50 + 2 * (1 + 5 * 2)], 9);
}

}  // namespace
}  // namespace velmora
