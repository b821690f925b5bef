// The consideration table: the entry's stored layout, and a table that is never empty.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/runtime_error.h"
#include "turn/award_considerations.h"

namespace velmora {
namespace {

template <typename T>
T At(const AwardConRec& e, int offset) {
    T v;
    std::memcpy(&v, RecordBytes(e) + offset, sizeof(T));
    return v;
}

TEST(AwardConsiderations, AnEntryStoresItsFieldsAtTheirOffsets) {
    AwardConRec e;
    e.FilmNo = 321;
    e.Consider = true;
    e.Genre = 44;
    e.Ancillary = Money(7);
    e.Domestic = Money(8);
    e.Foreign = Money(9);
    e.Gathered = true;
    e.Studio = 10;
    e.ReleaseMonth = 12;
    e.StudioName = "Bright Lot";
    e.SlotCategory[13] = 8;
    e.SlotDifficulty[1] = 61;
    e.SlotGender[10] = 2;
    e.SlotPerformance[0] = 77;
    e.SlotTalentId[12] = 1300;
    e.SlotHolderName[13] = "A. Writer";
    e.SlotNumber[10] = 10;

    EXPECT_EQ(At<std::int16_t>(e, 0), 321);
    EXPECT_EQ(At<std::int16_t>(e, 2), -1);
    EXPECT_EQ(At<std::uint8_t>(e, 4), 44);
    EXPECT_EQ(At<std::int64_t>(e, 5), 70000);
    EXPECT_EQ(At<std::int64_t>(e, 13), 80000);
    EXPECT_EQ(At<std::int64_t>(e, 21), 90000);
    EXPECT_EQ(At<std::int16_t>(e, 29), -1);
    EXPECT_EQ(At<std::int16_t>(e, 31), 10);
    EXPECT_EQ(At<std::uint8_t>(e, 33), 12);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(RecordBytes(e)) + 34, 10), "Bright Lot");
    EXPECT_EQ(At<std::uint8_t>(e, 84 + 13), 8);
    EXPECT_EQ(At<std::uint8_t>(e, 98 + 1), 61);
    EXPECT_EQ(At<std::uint8_t>(e, 112 + 10), 2);
    EXPECT_EQ(At<std::uint8_t>(e, 126), 77);
    EXPECT_EQ(At<std::int16_t>(e, 140 + 2 * 12), 1300);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(RecordBytes(e)) + 168 + 50 * 13, 9),
              "A. Writer");
    EXPECT_EQ(At<std::uint8_t>(e, 868 + 10), 10);
}

TEST(AwardConsiderations, TheTableGrowsAndEmptiesToOneZeroEntry) {
    AwardConTable table;
    EXPECT_EQ(table.Count(), 1);
    table.Resize(130);
    EXPECT_EQ(table.Count(), 130);
    table[130].FilmNo = 5;
    table[1].FilmNo = 6;
    table.Resize(2);
    EXPECT_EQ(table[1].FilmNo, 6) << "kept";
    table.Resize(0);
    EXPECT_EQ(table.Count(), 1) << "never fewer than one";
    for (long long n : {0LL, 2LL, -1LL}) {
        try {
            table[n];
            ADD_FAILURE() << n;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), ErrSubscriptOutOfRange);
        }
    }
    table.Resize(3);
    table[3].Gathered = true;
    table.Empty();
    EXPECT_EQ(table.Count(), 1);
    const AwardConRec zero;
    EXPECT_EQ(std::memcmp(RecordBytes(table[1]), RecordBytes(zero), kAwardConRecLen), 0);
}

}  // namespace
}  // namespace velmora
