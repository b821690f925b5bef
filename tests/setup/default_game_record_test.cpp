// The default master game record: the bytes of the game.mst written at a first start.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/dictionary_fixture.h"
#include "core/game_records.h"
#include "record_bytes.h"
#include "setup/default_records.h"
#include "support/test_support.h"

namespace velmora {
namespace {

using namespace test;

// Writes the default game record to disk and returns its raw bytes, which the tests then compare
// field by field at fixed offsets. The folder and the game dictionary must be in place before
// SetDefaultGameRecord runs, since that call produces game.mst. One test samples fields over the
// whole record, the other walks the salary tier and source pool tables in full. Reading bytes
// instead of CurGame means that a moved or resized field shows up even when its value in memory is
// right.
std::string WriteDefaultGameMaster() {
    std::filesystem::create_directories(DataDir() / "MstFiles");
    OpenStandardGameDict();
    SetDefaultGameRecord();
    return ReadNativeFile(DataDir() / "MstFiles" / "game.mst");
}

// Byte offset of perk kind k, level l.
int PerkAt(int k, int l) {
    // The kind varies fastest: each level is a run of 13 four-byte costs. Kind 3 at level 4 is
    // therefore at 5794 + 4 * (2 + 39) = 5958. Ten levels take 520 bytes and end at 6314, where
    // the budget rates begin. Both arguments count from 1.
    return 5794 + 4 * ((k - 1) + 13 * (l - 1));
}

// Long tables are sampled at their first and last entries and at a few between, so a wrong element
// size or count shifts a later sample off its expected value.
TEST(DefaultGameRecord, WrittenRecordHoldsEveryDefaultAtItsOffset) {
    const std::string b = WriteDefaultGameMaster();
    // The length is settled first and stops the test, because the offsets below mean nothing in a
    // record of another size.
    ASSERT_EQ(b.size(), 15379u);
    // Offsets count from 0 and the fields are packed without padding: the amount at 2791 takes
    // eight bytes, so the next word sits at the odd offset 2799. Table entries follow from the
    // first offset and the element size. Location factor 12 is at 5528 + 4 * 11 = 5572, source
    // name 13 at 10166 + 54 * 12 = 10814, and deal kind 18 at 11142 + 75 * 17 = 12417. The four
    // talent starts 1, 601, 1201 and 1801 are 600 apart and fill the 2400 places stored at 7342.
    ExpectFields(
        b, 0,
        {// clock, counters and input flags
         I16(0, kProgramRevision), I16(2, 0), I16(4, 0), I16(2502, 0), I16(2504, -1), I16(2506, 0),
         I16(2508, 0), I32(2510, 0), I16(2514, 0), I16(2518, 1), I16(2520, 1), Cash(2522, 10e6),
         Cash(2530, 20e6), Cash(2538, 10e6), Cash(2546, 20e6), Cash(2554, 30e6), I16(2562, 0),
         I16(2764, 0), I16(2766, 0), I16(2768, 0), I16(2770, 0), I16(2772, 0), I16(2774, 0),
         I16(2776, 0), I16(2778, 0), I16(2780, -1), I16(2782, 0), I16(2784, 0), I16(2786, 0),
         I16(2788, 0), U8(2790, 0), Cash(2791, 0), I16(2799, 0), I32(2801, 0), Real(2805, 0),
         // skin and screen pictures
         Text(2859, 50, "AsstBG_DefaultGold.jpg"), Text(2909, 50, "DefaultGold.jpg"),
         Text(2959, 50, "GameBG_DefaultGold.jpg"), Text(3009, 50, "DefaultGold"),
         Text(3109, 50, "mBar.bmp"), Text(3159, 50, "marquee.jpg"), Text(3209, 50, "awards500.jpg"),
         Text(3259, 50, "award.bmp"), Text(3309, 50, "FameHall.jpg"), Text(3359, 50, "theater.jpg"),
         Text(3409, 50, "theater02.jpg"), Text(3459, 50, "editfilm.jpg"),
         Text(3509, 50, "bank.jpg"), I32(3559, Rgb(255, 255, 0)), I32(3563, 0), I32(3567, 0),
         Text(3571, 50, "MidMenu_DefaultGold.jpg"), I32(3621, Rgb(128, 128, 0)),
         // options
         I16(3625, 0), U8(3627, 1), I16(3628, 0), I16(3638, 0), I16(3640, 0), I16(3642, 1),
         I16(3644, 4), I16(3646, -1), I16(3659, -1), I16(3661, 0), I16(3677, 0), I16(3679, 0),
         U8(3681, 0), U8(3710, 0), I32(3711, Rgb(0, 255, 0)), I32(3715, Rgb(255, 0, 0)),
         I32(3719, 0), U8(3723, 6), I16(3724, -1), Text(3726, 75, ""), Text(4401, 75, ""),
         Text(4476, 50, ""), Text(4926, 50, ""), I16(4976, 0), U8(4978, 70), I16(4979, -1),
         I16(4981, -1), U8(4983, 1), I16(4984, 0), U8(4986, 0), U8(4987, 1), I16(4988, 0),
         I16(4990, -1), I16(4992, -1), I16(4994, -1),
         // production factors, budget unit, tagged amounts, DVD and rights tables
         Real(4996, 5), Real(5048, 1), Real(5088, 0.01), Cash(5092, 10000), Cash(5244, 50000),
         I16(5252, 3), I32(5254, 1000000), I16(5288, 3), I32(5290, 200000), I32(5296, 200000),
         I32(5302, 1000000), I32(5308, 1000000), Cash(5312, 1e6), Cash(5320, 2e5), Cash(5384, 1e6),
         Cash(5392, 2e6), Cash(5416, 1e6), Cash(5424, 0), Cash(5432, 1e6), Cash(5440, 5e6),
         Cash(5448, 25000), Cash(5480, 250000), Cash(5488, 10000), Cash(5520, 50000),
         // location factors 1, 9, 12, 13, 19, 20, 22, 27, 50
         Real(5528, 0.8), Real(5560, 1), Real(5572, 0.65), Real(5576, 0.75), Real(5600, 0.6),
         Real(5604, 0.9), Real(5612, 1.5), Real(5632, 1.2), Real(5724, 1), Cash(5728, 2e6),
         Cash(5784, 2.5e6), I16(5792, 60),
         // perk costs
         I32(PerkAt(1, 1), 0), I32(PerkAt(1, 2), 10000), I32(PerkAt(3, 4), 50000),
         I32(PerkAt(4, 1), 0), I32(PerkAt(7, 9), 1000000), I32(PerkAt(7, 10), 0),
         I32(PerkAt(11, 6), 1000000), I32(PerkAt(12, 6), 1000000), I32(PerkAt(13, 2), 15000),
         // budget rates and prices
         Cash(6314, 30000), Cash(6322, 4000), Cash(6330, 300000), Cash(6354, 100000),
         Cash(6362, 200000), Cash(6386, 250000), Cash(6394, 50000), Cash(6546, 1e6),
         Cash(6554, 1e6), Cash(6570, 1e7), Cash(6578, 0), Cash(6610, 1e7), Cash(6618, 10000),
         Cash(6634, 100000), Cash(6642, 1e6), Cash(6650, 500), Cash(6666, 2000), Cash(6674, 2e6),
         Cash(6682, 2e6), Cash(6690, 250000),
         // rule flags, game state, slot
         I16(6698, 0), I16(6704, 0), I16(6706, 0), I16(6708, 0), I16(6710, 0), Text(6712, 3, ""),
         U8(6715, 15), U8(6716, 0), I16(6717, 0), I16(6719, 0), I16(6721, 16), Text(6723, 100, ""),
         I16(6823, -1), Text(6825, 5, ""), I16(6830, 0),
         // talent databases and generator
         Text(6836, 500, "\\PicAgent"), I16(7336, 600), I16(7342, 2400),
         Text(7344, 50, "QVR_Director.tdb"), Text(7394, 50, "QVR_Actress.tdb"),
         Text(7444, 50, "QVR_Actor.tdb"), Text(7494, 50, "QVR_Producer.tdb"), I16(7544, 500),
         I16(7550, 500), I16(7552, 0), I16(7554, -1), I16(7578, -1), I16(7580, 0), I16(7582, 0),
         I16(7584, 1), I16(7586, 601), I16(7588, 1201), I16(7590, 1801),
         Text(7592, 500, "\\PicTalent"), Text(9092, 500, "\\PicTalent"),
         Text(9592, 54, "MyDB01.sdb"), Text(10078, 54, "MyDB10.sdb"), I16(10132, 0), I16(10150, 0),
         I16(10152, 0), I16(10154, 0), I16(10156, 0), Cash(10158, 50000),
         // source databases and pool
         Text(10166, 54, "QVRsourceOS.sdb"), Text(10220, 54, "QVRsourceCB.sdb"),
         Text(10814, 54, "QVRsourceFR.sdb"), I16(10868, 0), I16(10894, -1), I16(10918, -1),
         I16(10920, 0), I16(10922, 0), I16(10924, 150), I16(10948, 250), I16(10950, 1),
         I16(10974, 8251), I16(10976, 5000), I16(11000, 8500), I16(11002, 1), I16(11026, 1071),
         I16(11028, 150), I16(11052, 1320), I16(11054, 5000), I16(11064, 500), I16(11078, 250),
         I16(11080, 0), I16(11104, 0),
         // colours and deal kinds
         I32(11106, Rgb(0, 230, 0)), I32(11110, Rgb(255, 166, 166)), I32(11114, 0),
         I32(11118, Rgb(234, 234, 0)), I32(11122, Rgb(255, 255, 255)),
         I32(11126, Rgb(150, 150, 150)), I32(11130, Rgb(32, 32, 32)), I32(11134, Rgb(0, 70, 0)),
         I32(11138, Rgb(183, 183, 0)), Text(11142, 75, "Deal kind 1"),
         Text(12417, 75, "Deal kind 18"),
         // counters, bid tables, wealth prices, layout words
         I16(12492, 0), I16(12494, 0), I16(12496, 0), I16(12498, 0), I16(12500, -1), I16(12502, 0),
         I16(14900, 0), U8(14902, 1), U8(14903, 2), U8(14904, 3), U8(14905, 4), I16(14906, 0),
         I16(14908, 0), I16(14910, 20), Cash(14912, 2e7), Cash(14944, 2e9), Cash(14952, 4e6),
         Cash(14984, 1e8), Cash(14992, 1e7), Cash(15024, 2.5e10), Cash(15032, 2e6),
         Cash(15064, 5e8), U8(15072, 0), Cash(15073, 1e6), Cash(15081, 1e6), Cash(15089, 2e6),
         I16(15097, 0), I16(15297, 0), I16(15299, 1003), I16(15301, 128), I16(15303, 1003),
         I16(15305, 151)},
        "game.mst");
    // The dimmed-logo name is written by start-up's background step, not by the defaults.
    EXPECT_TRUE(AllBytesAre(b, 3059, 3108, 0));
}

// Both tables are checked entry by entry, since a single wrong number here would slip through the
// sampled offsets of the test above.
TEST(DefaultGameRecord, SalaryTiersAndSourcePoolTables) {
    const std::string b = WriteDefaultGameMaster();
    // tier, actors, actresses, producers, directors
    const int tiers[18][5] = {{1, 2, 1, 5, 5},      {2, 5, 2, 5, 5},      {3, 5, 2, 10, 10},
                              {4, 5, 3, 10, 10},    {5, 5, 3, 10, 10},    {6, 5, 3, 15, 15},
                              {7, 5, 3, 15, 15},    {8, 5, 3, 15, 15},    {9, 5, 3, 15, 15},
                              {10, 10, 3, 20, 20},  {11, 20, 3, 20, 20},  {12, 30, 10, 20, 20},
                              {13, 30, 10, 20, 20}, {14, 30, 10, 40, 40}, {15, 30, 10, 40, 40},
                              {16, 30, 10, 40, 40}, {17, 30, 10, 50, 50}, {18, 40, 10, 600, 600}};
    // Column 0 of a row is the tier number and columns 1 to 4 are the counts, so k serves both as
    // the column and as the kind.
    for (const auto& row : tiers)
        for (int k = 1; k <= 4; ++k) {
            // Four two-byte counts per tier, with the kind varying fastest. Tier 18, kind 4 gives
            // 2 * (68 + 3) = 142, the last entry of a 144-byte table. The two copies thus end at
            // 5244 and 6546, exactly where the next fields start.
            const int at = 2 * (4 * (row[0] - 1) + (k - 1));
            SCOPED_TRACE("tier " + std::to_string(row[0]) + " kind " + std::to_string(k));
            EXPECT_EQ(ReadAt<std::int16_t>(b, 5100 + at), row[k]);  // the default table
            EXPECT_EQ(ReadAt<std::int16_t>(b, 6402 + at), row[k]);  // its working copy
        }
    // Every pool place 1-1,320 belongs to exactly one source kind.
    int next = 1;
    // Three parallel tables hold the first place, the last place and the number of places of each
    // kind; k counts from 0 here. The variable next carries the first place not yet taken, so a
    // gap or an overlap between neighbours fails the first check.
    for (int k = 0; k < 13; ++k) {
        EXPECT_EQ(ReadAt<std::int16_t>(b, 11002 + 2 * k), next);
        // Stepping next past the last place before the size check makes the difference an
        // inclusive count. The first kind runs from 1 to 150, so next becomes 151 and 151 - 1 =
        // 150 matches its size.
        next = ReadAt<std::int16_t>(b, 11028 + 2 * k) + 1;
        EXPECT_EQ(next - ReadAt<std::int16_t>(b, 11002 + 2 * k),
                  ReadAt<std::int16_t>(b, 10924 + 2 * k));
    }
    // The last kind runs from 1071 to 1320. Without this check the chain could be unbroken and
    // still stop short of the pool's end or run past it.
    EXPECT_EQ(next, 1321);
}

}  // namespace
}  // namespace velmora
