// The work-schedule banks: bank maps, the working copy, the months-out table, the month
// shift, the job texts and the 16 saved-game files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/talent_file.h"
#include "platform/paths.h"
#include "schedules/work_schedule.h"
#include "schedules/work_schedule_files.h"
#include "support/test_support.h"

namespace velmora {
namespace {

// Books talent id for months from-to in its bank directly.
void BookInBank(int id, int from, int to, WorkBooking b) {
    // The bank is taken from the full id, because ToBankIndex then reduces k in place and the
    // index no longer tells which bank it came from: id 700 gives bank 2 and index 100. The id has
    // to lie in 1 to 2400; outside that the bank is 0 and k stays unreduced.
    const int bank = WorkBankOf(id);
    std::int16_t k = static_cast<std::int16_t>(id);
    ToBankIndex(k);
    for (int m = from; m <= to; ++m) {
        WorkBanks[bank].WorkJobs(k, m) = b.Jobs;
        WorkBanks[bank].WorkStudio(k, m) = b.Studio;
        WorkBanks[bank].WorkProject(k, m) = b.Project;
        WorkBanks[bank].WorkMonths(k, m) = b.Months;
    }
}

// Reads the bank and not WorkCopy, so the result shows what has really been stored.
int StudioInBank(int id, int m) {
    std::int16_t k = static_cast<std::int16_t>(id);
    ToBankIndex(k);
    return WorkBanks[WorkBankOf(id)].WorkStudio(k, m);
}

TEST(WorkSchedule, BankOfEveryIdAtTheEdgesAndOutside) {
    struct Case {
        int id, bank, index;  // index = the id itself when it selects no bank
    };
    // Each bank holds 600 ids, so the rows pair the first and last id of a bank: 1200 is 2 * 600,
    // the last of bank 2, and 1201 starts bank 3 at index 1. The other ids lie just outside 1 to
    // 2400, plus the largest 16-bit value.
    const Case cases[] = {
        {1, 1, 1},    {600, 1, 600},  {601, 2, 1}, {1200, 2, 600},  {1201, 3, 1}, {1800, 3, 600},
        {1801, 4, 1}, {2400, 4, 600}, {0, 0, 0},   {2401, 0, 2401}, {-1, 0, -1},  {32767, 0, 32767},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(WorkBankOf(c.id), c.bank);
        std::int16_t id = static_cast<std::int16_t>(c.id);
        ToBankIndex(id);
        EXPECT_EQ(id, c.index);

        // Loading, storing and the index leave everything alone for an id of no bank.
        WorkBankIndex = 77;
        // With no bank loaded and 77 in the index, a value that matches no row of the table, an
        // untouched variable can be told from one that was set.
        WorkBankLoaded = 0;
        CurTalentId = c.id;
        LoadWorkBank();
        if (c.bank == 0) {
            EXPECT_EQ(WorkBankIndex, 77);
            EXPECT_EQ(WorkBankLoaded, 0);
        } else {
            EXPECT_EQ(WorkBankIndex, c.index);
            EXPECT_EQ(WorkBankLoaded, c.bank);
        }
    }
}

TEST(WorkSchedule, WorkingCopyReachesTheBankOnlyThroughStore) {
    BookInBank(700, 1, 2, {JobAct, 4, 9, 2});  // an actress

    CurTalentId = 700;
    EnsureWorkBankLoaded();
    ASSERT_EQ(WorkBankLoaded, 2);
    ASSERT_EQ(WorkBankIndex, 100);
    EXPECT_EQ(WorkCopy.WorkStudio(100, 1), 4);
    // Month 5 lies outside the booking of months 1 to 2, so the bank still holds 0 there and the 7
    // can come from nowhere but the working copy.
    WorkCopy.WorkStudio(100, 5) = 7;
    EXPECT_EQ(StudioInBank(700, 5), 0) << "not stored yet";

    // Another talent of the same kind keeps the working copy; its change is kept too.
    CurTalentId = 1100;
    // Id 1100 is index 500 of bank 2, which is already loaded. Copying the bank again here would
    // wipe out the unsaved 7.
    EnsureWorkBankLoaded();
    SetTalentBankIndex();
    EXPECT_EQ(WorkBankIndex, 500);
    EXPECT_EQ(WorkCopy.WorkStudio(100, 5), 7);
    // The current talent is now 1100, yet the change made for 700 is stored as well: a store
    // covers the loaded bank, not just the current talent's row.
    StoreWorkBank();
    EXPECT_EQ(StudioInBank(700, 5), 7);

    // A talent of another kind loads his own bank.
    CurTalentId = 1801;
    // Id 1801 opens bank 4, so row 100 of the working copy now belongs to id 1900, who has no
    // booking.
    EnsureWorkBankLoaded();
    EXPECT_EQ(WorkBankLoaded, 4);
    EXPECT_EQ(WorkCopy.WorkStudio(100, 5), 0);
}

TEST(WorkSchedule, AWorkingCopyFromBeforeTheShiftNeverUndoesIt) {
    // Fault: a working copy loaded before the month shift and stored after it put the old
    // months back into the bank.
    BookInBank(5, 1, 3, {JobAct, 2, 11, 3});
    CurTalentId = 5;
    LoadWorkBank();
    AdvanceWorkArrays();
    // Bank number 0 marks the working copy as out of date, and StoreWorkBank then writes nothing.
    // Without the mark, the store below would bring studio 2 back into month 3, which the shift
    // has just emptied.
    EXPECT_EQ(WorkBankLoaded, 0);
    WorkCopy.WorkJobs(5, 10) = JobDirect;
    StoreWorkBank();
    EXPECT_EQ(StudioInBank(5, 3), 0) << "the shift stands";
    EXPECT_EQ(WorkBanks[1].WorkJobs(5, 10), 0) << "the stale copy is not stored";

    // The same after the banks are cleared for a new game, or read from a saved game.
    LoadWorkBank();
    ClearWorkBanks();
    WorkCopy.WorkStudio(5, 1) = 9;
    StoreWorkBank();
    EXPECT_EQ(StudioInBank(5, 1), 0);

    // Loaded again, a change is stored.
    EnsureWorkBankLoaded();
    // The change has to follow the load, since loading replaces what the working copy holds.
    WorkCopy.WorkStudio(5, 1) = 9;
    StoreWorkBank();
    EXPECT_EQ(StudioInBank(5, 1), 9);
}

TEST(WorkSchedule, MonthShiftMovesEveryArrayOfEveryBankByOneMonth) {
    // The ids cover both ends of a bank, the first row of the next one, a row in the middle (1500
    // is index 300 of bank 3) and the very last row of bank 4.
    for (int id : {1, 600, 601, 1500, 2400}) {
        BookInBank(id, 1, 3, {JobDirect | JobProduce, 3, 12, 3});
        BookInBank(id, 30, 30, {JobCameo, 5, 30, 1});
    }
    CurTalentId = 1;
    LoadWorkBank();
    AdvanceWorkArrays();
    for (int id : {1, 600, 601, 1500, 2400}) {
        SCOPED_TRACE(id);
        std::int16_t k = static_cast<std::int16_t>(id);
        ToBankIndex(k);
        const WorkBankArrays& b = WorkBanks[WorkBankOf(id)];
        // Month m now holds what month m + 1 held, so the booking of months 1 to 3 is found in 1
        // and 2. WorkMonths moves along with its value unchanged; the shift does not count it
        // down.
        for (int m = 1; m <= 2; ++m) {
            EXPECT_EQ(b.WorkJobs(k, m), JobDirect | JobProduce);
            EXPECT_EQ(b.WorkStudio(k, m), 3);
            EXPECT_EQ(b.WorkProject(k, m), 12);
            EXPECT_EQ(b.WorkMonths(k, m), 3);
        }
        EXPECT_EQ(b.WorkStudio(k, 3), 0);
        EXPECT_EQ(b.WorkStudio(k, 29), 5) << "month 30 moved to 29";
        EXPECT_EQ(b.WorkProject(k, 29), 30);
    }
    // Nothing follows month 30, so the shift has to clear it, or the cameo would stand in both 29
    // and 30. The four values joined by OR give 0 only when each of them is 0. Banks and talents
    // count from 1, as bank 0 means no bank.
    for (int bank = 1; bank <= kWorkBanks; ++bank)
        for (int k = 1; k <= kWorkBankTalent; ++k) {
            const WorkBankArrays& b = WorkBanks[bank];
            ASSERT_EQ(b.WorkJobs(k, 30) | b.WorkStudio(k, 30) | b.WorkProject(k, 30) |
                          b.WorkMonths(k, 30),
                      0);
        }
    EXPECT_EQ(WorkCopy.WorkStudio(1, 3), 3) << "the working copy is not shifted";
}

TEST(WorkSchedule, MonthsOutFromTheCurrentMonth) {
    struct Case {
        int month, year;               // GameMonth, GameYear
        MonthsOutEntry first, second;  // entries 1 and 2
        MonthsOutEntry last;           // entry 36
    };
    // Entry 1 is the current month, so entry 36 lies 35 months later: December 2010 leads to
    // November 2013. Month 13 of 2010 has to be read as January 2011, and the whole table follows
    // from that.
    const Case cases[] = {
        {12, 2010, {2010, 12}, {2011, 1}, {2013, 11}},
        {13, 2010, {2011, 1}, {2011, 2}, {2013, 12}},  // the month step before the wrap
        {1, 2010, {2010, 1}, {2010, 2}, {2012, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        CurGame.GameMonth[1] = c.month;
        CurGame.GameYear = c.year;
        SetMonthsOut();
        EXPECT_EQ(MonthsOut[1].Year, c.first.Year);
        EXPECT_EQ(MonthsOut[1].Month, c.first.Month);
        EXPECT_EQ(MonthsOut[2].Year, c.second.Year);
        EXPECT_EQ(MonthsOut[2].Month, c.second.Month);
        EXPECT_EQ(MonthsOut[36].Year, c.last.Year);
        EXPECT_EQ(MonthsOut[36].Month, c.last.Month);
    }
}

TEST(WorkSchedule, MonthsOutIndexOfACalendarMonth) {
    CurGame.GameMonth[1] = 5;
    CurGame.GameYear = 2004;
    MonthsOut = {};  // not built: the first call builds it
    struct Case {
        std::int16_t month, year, index;
    };
    // The index is the distance from the current month plus one: April 2007 is 35 months after May
    // 2004 and gives 36, the last entry. The month before the table and the month after it give 0.
    // Month 13 of 2004 gives 0 too, although counting on from May would reach 9, the entry of
    // January 2005.
    const Case cases[] = {
        {5, 2004, 1}, {6, 2004, 2}, {12, 2004, 8}, {1, 2005, 9},  {4, 2007, 36},
        {4, 2004, 0}, {5, 2007, 0}, {5, 2005, 13}, {13, 2004, 0}, {0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.year));
        EXPECT_EQ(GetMonthsOutIndex(c.month, c.year), c.index);
    }
}

TEST(WorkSchedule, JobTexts) {
    // The expected texts are joined with this mark and a space, so it has to be set before the
    // first call.
    DictMark386 = ",";
    struct Case {
        int bits;
        const char* text;
    };
    // The order of the text does not follow the bit values from low to high: 7 is 4 + 2 + 1 and
    // reads Direct, Produce, Write. Voice-Only stands in front like Act, so 20, which is 16 + 4,
    // gives "Voice-Only, Direct".
    const Case cases[] = {
        {0, ""},
        {1, "Write"},
        {8, "Act"},
        {6, "Direct, Produce"},
        {14, "Act, Direct, Produce"},
        {32, "Cameo"},
        {48, "Voice-Only"},  // the later text replaces "Cameo"
        {9, "Act, Write"},
        {7, "Direct, Produce, Write"},
        {20, "Voice-Only, Direct"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        EXPECT_EQ(WorkJobText(c.bits), c.text);
    }
}

TEST(WorkSchedule, TalentFreeOfWorkLooksAtAllThirtyMonths) {
    // The answer is -1 for free and 0 for not free. Starting from 5 shows that the call sets it
    // even when the index is bad.
    std::int16_t free = 5;
    WorkBankIndex = 0;
    test::ExpectMessage();
    IsTalentFreeOfWork(free);
    EXPECT_EQ(free, 0);
    // This has to be an ASSERT, as the next checks read element 0 and must not run on an empty
    // list.
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text,
              "Bad Talent Record while checking if talent is free and clear of any work "
              "schedules.");
    EXPECT_EQ(test::ShownMessages()[0].icon(), MbCritical);

    // Id 1300 is index 100 of bank 3, which is why the rows below use 100 for his own months and
    // 99 for a neighbour.
    CurTalentId = 1300;
    LoadWorkBank();
    IsTalentFreeOfWork(free);
    EXPECT_EQ(free, -1);
    // Month 30 is the last one, so a loop ending one month early would miss it. A studio alone,
    // with no job set, is enough to make him not free.
    WorkCopy.WorkStudio(100, 30) = 1;
    IsTalentFreeOfWork(free);
    EXPECT_EQ(free, 0);
    WorkCopy.WorkStudio(99, 1) = 1;  // another talent's month
    WorkCopy.WorkStudio(100, 30) = 0;
    IsTalentFreeOfWork(free);
    EXPECT_EQ(free, -1);
}

class WorkScheduleFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(test::DataDir() / "SavedGames" / "SG001");
    }
    // The game code gets the folder with backslashes, while File builds the native path to the
    // same place for the test's own reads.
    const std::string folder = DataPath + "\\SavedGames\\SG001";
    std::filesystem::path File(const char* name) {
        return test::DataDir() / "SavedGames" / "SG001" / name;
    }
};

TEST_F(WorkScheduleFiles, SixteenFilesRoundTripByteForByte) {
    // A distinct value in every byte of every array.
    int n = 0;
    // The counter n runs on through all arrays, so a swapped or displaced file shows up. The first
    // byte written in bank 1 is 1 * 7 + 1 = 8; the next array starts 18000 steps later, at 56
    // modulo 256.
    for (int bank = 1; bank <= kWorkBanks; ++bank)
        for (const WorkScheduleFile& f : kWorkScheduleFiles)
            if (f.Bank == bank)
                for (std::uint8_t& b : WorkBanks[bank].*f.Array)
                    b = static_cast<std::uint8_t>(++n * 7 + f.Bank);
    // Set after the fill, so it overwrites the pattern, and before the snapshot, which therefore
    // includes it.
    BookInBank(1801, 2, 2, {JobDirect, 6, 21, 1});
    const auto before = WorkBanks;
    // A longer file left in the folder is replaced by exactly one record.
    test::WriteDataFile("SavedGames/SG001/wPproj.dat", std::string(40000, 'x'));

    WriteWorkScheduleFiles(folder);
    for (const WorkScheduleFile& f : kWorkScheduleFiles) {
        SCOPED_TRACE(f.Name);
        const std::string bytes = test::ReadNativeFile(File(f.Name));
        ASSERT_EQ(bytes.size(), 18000u);
        const WorkArray& a = WorkBanks[f.Bank].*f.Array;
        // The file is the array as it lies in memory, 600 talents by 30 months at one byte each,
        // with no header. The talent runs fastest, so month m of index k sits at byte (m - 1) *
        // 600 + (k - 1).
        EXPECT_EQ(bytes, std::string(reinterpret_cast<const char*>(a.begin()), 18000));
    }
    // Byte 600 of the directors' jobs is month 2 of director id 1801.
    EXPECT_EQ(test::ReadNativeFile(File("wDwork.dat"))[600], JobDirect);
    EXPECT_TRUE(WorkScheduleFilesValid(folder));

    ClearWorkBanks();
    CurTalentId = 1;
    // Loads the cleared bank 1 so that there is a working copy for the read to put out of date.
    LoadWorkBank();
    ASSERT_TRUE(ReadWorkScheduleFiles(folder));
    EXPECT_EQ(WorkBankLoaded, 0) << "the working copy predates the read";
    for (int bank = 1; bank <= kWorkBanks; ++bank)
        for (const WorkScheduleFile& f : kWorkScheduleFiles)
            if (f.Bank == bank) {
                SCOPED_TRACE(f.Name);
                const WorkArray& got = WorkBanks[bank].*f.Array;
                const WorkArray& want = before[bank].*f.Array;
                EXPECT_TRUE(std::equal(got.begin(), got.end(), want.begin()));
            }
}

TEST_F(WorkScheduleFiles, AFileOfTheWrongSizeOrMissingIsRefusedAndNothingIsRead) {
    BookInBank(42, 1, 1, {JobAct, 1, 1, 1});
    WriteWorkScheduleFiles(folder);
    // Studio 1 is in the files and 8 in the banks, so the value found later tells whether a read
    // took place.
    BookInBank(42, 1, 1, {JobAct, 8, 8, 8});
    struct Case {
        const char* name;
        std::string bytes;  // empty: the file is removed
    };
    // One byte short and one byte long both have to fail: the size must be exactly 18000, not
    // merely enough.
    const Case cases[] = {
        {"wMstud.dat", std::string(17999, '\0')},
        {"wDmnth.dat", std::string(18001, '\0')},
        {"wFwork.dat", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The good content is kept and written back after each case, so that each case has a
        // single bad file and the last read finds a complete set.
        const std::string good = test::ReadNativeFile(File(c.name));
        if (c.bytes.empty())
            std::filesystem::remove(File(c.name));
        else
            test::WriteDataFile(std::string("SavedGames/SG001/") + c.name, c.bytes);
        EXPECT_FALSE(WorkScheduleFilesValid(folder));
        EXPECT_FALSE(ReadWorkScheduleFiles(folder));
        EXPECT_EQ(StudioInBank(42, 1), 8) << "the banks stay as they were";
        test::WriteDataFile(std::string("SavedGames/SG001/") + c.name, good);
    }
    // With the files restored the same call succeeds, which shows that the refusals came from the
    // one altered file.
    EXPECT_TRUE(ReadWorkScheduleFiles(folder));
    EXPECT_EQ(StudioInBank(42, 1), 1);
}

}  // namespace
}  // namespace velmora
