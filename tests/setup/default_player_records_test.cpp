// The default master player and studio records: the bytes of player.mst and studio.mst
// written at a first start.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/dictionary_fixture.h"
#include "core/game_records.h"
#include "core/startup_files.h"
#include "record_bytes.h"
#include "setup/default_records.h"
#include "support/test_support.h"

namespace velmora {
namespace {

using namespace test;

// Builds the default player and studio records once per test and checks the two files they are
// written to, byte by byte. The fixture opens the dictionaries, plants leftovers in memory, calls
// SetDefaultPlayerRecords and keeps both files as strings. The tests then split by subject: values
// that depend on the player number, values shared by all ten players, and the cleared studios.
// Each file holds ten records of equal length, so record n starts at (n - 1) times that length.
constexpr std::size_t kPlayerLen = 21036;
constexpr std::size_t kStudioLen = 22708;

std::string TwoDigits(int n) {
    // Pads numbers from 0 to 99 for the picture and sound file names: 3 gives 03 and 10 stays 10.
    return (n < 10 ? "0" : "") + std::to_string(n);
}

class DefaultPlayerRecords : public ::testing::Test {
  protected:
    // The steps before the call are its input, so their order against it matters. The dictionary
    // needs 60 texts because player 10 uses number 23 + 4 * 9 = 59.
    void SetUp() override {
        std::filesystem::create_directories(DataDir() / "MstFiles");
        OpenStandardGameDict();
        OpenNumberedPlayerDict(60);
        // The blanks are deliberate: the font name is expected in the record without them.
        AmtFontName = "  Times New Roman ";
        // Leftovers in memory from before the call: a studio statistic and a player ledger.
        Studios[4].TotalAwards = 9;
        // Neither leftover may reach the files; the checks for zero bytes in the later tests would
        // find them.
        Players[6].RevenueLedger[3].Total = 123;
        SetDefaultPlayerRecords();
        players = ReadNativeFile(DataDir() / "MstFiles" / "player.mst");
        studios = ReadNativeFile(DataDir() / "MstFiles" / "studio.mst");
    }
    // The font name is a global that outlives the fixture, so the plain name is put back for later
    // tests.
    void TearDown() override { AmtFontName = "Times New Roman"; }
    std::string players, studios;
};

TEST_F(DefaultPlayerRecords, EachPlayerGetsItsNamesPicturesAndFanfare) {
    ASSERT_EQ(players.size(), 10 * kPlayerLen);
    // Name texts come in groups of four per player, starting at number 20. Player 3 thus takes 28,
    // 30 and 31 for the three names checked here, while the studio name uses the player number
    // itself, except for player 1.
    for (int n = 1; n <= 10; ++n) {
        const std::string nn = TwoDigits(n);
        const auto text = [](int t) { return "Player text " + std::to_string(t); };
        ExpectFields(
            players, (n - 1) * kPlayerLen,
            {Text(27, 25, text(20 + 4 * (n - 1))), Text(52, 25, text(22 + 4 * (n - 1))),
             Text(114, 25, text(23 + 4 * (n - 1))),
             Text(256, 50, n == 1 ? std::string("Velmora") : text(n)),
             Text(435, 50, "qvr_fanfare" + nn + ".mp3"), Text(1900, 50, "asst00" + nn + ".jpg"),
             Text(2000, 50, "QVRlogo" + nn + ".jpg"), Text(2050, 50, "love0000.jpg"),
             Text(2100, 50, "office" + nn + ".jpg")},
            "player " + std::to_string(n));
    }
    // The third player, by name.
    EXPECT_EQ(Players[3].FirstName.trimmed(), "Player text 28");
    // The records in memory must agree with the file, not just the bytes on disk.
    EXPECT_EQ(Players[3].LastName.trimmed(), "Player text 30");
    EXPECT_EQ(Players[3].FourthName.trimmed(), "Player text 31");
}

TEST_F(DefaultPlayerRecords, EveryPlayerGetsTheCommonDefaultsAtTheirOffsets) {
    for (int n = 1; n <= 10; ++n) {
        const std::size_t base = (n - 1) * kPlayerLen;
        // One list serves all ten players, so it holds only values that do not depend on n. The
        // colours from 1432 are those of the default game record, but with the zero entry moved to
        // the end.
        ExpectFields(
            players, base,
            {I16(0, kProgramRevision), I16(21, 0), U8(23, 0), U8(24, 0), I16(25, -1), Cash(77, 0),
             Text(85, 25, ""), I16(110, 0), I16(112, 0), I16(139, 0), Text(141, 50, ""),
             I16(191, 0), Cash(193, 1e7), Cash(201, 1e7), Cash(209, 1e7), U8(217, 0),
             Cash(218, 1e7), I32(226, 0), Cash(230, 1e9), Cash(238, 1e9), Cash(246, 1e9),
             I16(254, -1), U8(306, 0), Cash(307, 5e9), Cash(315, 5e9), I16(323, 0), U8(325, 0),
             Cash(326, 0), I16(334, 0), I32(336, 0), Real(340, 0), I16(344, 0), Cash(346, 0),
             Cash(362, 0), U8(370, 0), I16(371, 0), I16(373, 0), I16(375, -1), I16(433, -1),
             Text(485, 50, "Times New Roman"), Real(535, 60), I16(539, -1), I16(541, 0),
             I16(543, 3), I16(545, 3), I32(547, 0), I32(551, 0), I16(555, 0),
             // department heads
             U8(557, 0), U8(559, 0), Cash(560, 1e6), Cash(576, 1e6), Cash(584, 1e7), Cash(592, 3e6),
             Cash(600, 5e6), U8(608, 0), U8(610, 0), U8(611, 5), U8(613, 5), I16(614, -1),
             I16(618, -1), U8(620, 5), U8(621, 5), U8(622, 3), U8(648, 3), I16(649, 0), I16(651, 0),
             U8(653, 3), U8(654, 3), I16(655, -1), I16(659, -1), Cash(661, 5e8), Cash(677, 5e8),
             Cash(685, 3e6), Cash(701, 3e6), U8(709, 0), U8(711, 0), U8(712, 3), U8(713, 3),
             Text(714, 50, ""), Text(764, 50, ""),
             // film vault, lists, style
             I16(814, 0), I16(816, 1), I16(818, 1), I16(1058, 0), I16(1420, 6), I16(1422, 0),
             I16(1430, 0), I32(1432, Rgb(0, 230, 0)), I32(1436, Rgb(255, 166, 166)),
             I32(1440, Rgb(234, 234, 0)), I32(1444, Rgb(255, 255, 255)),
             I32(1448, Rgb(150, 150, 150)), I32(1452, Rgb(32, 32, 32)), I32(1456, Rgb(0, 70, 0)),
             I32(1460, Rgb(183, 183, 0)), I32(1464, 0), Text(1468, 50, "Verdana"), Real(1518, 10),
             I16(1522, 0), I16(1524, 0), I16(1526, -1), I16(1528, 0), I16(1530, -1), I16(1532, -1),
             // personal wealth and the rented home
             Cash(1534, 0), Cash(1550, 0), Cash(1558, 0), Cash(1630, 0), I16(1638, 0), I16(1646, 0),
             Cash(1648, 0), Cash(1664, 0), Cash(1672, 0), Cash(1744, 0), I16(1752, 0),
             Cash(1762, 0), Cash(1778, 0), I16(1786, 0), I16(1788, 1), I16(1790, 1), I16(1792, 1),
             I16(1794, 0), I16(1800, 0), Cash(1804, 0), I16(1812, 0), Cash(1814, 0), Cash(1830, 0),
             I16(1838, 0), I16(1842, 0), I32(1844, 765), I16(1848, 0), Cash(1850, 0), Cash(1866, 0),
             I16(1898, 170),
             // production deals
             Text(2672, 50, ""), Text(3522, 50, "")},
            "player " + std::to_string(n));
        // Both ends of the range are included: these 19 bytes stop just before the field at 21.
        EXPECT_TRUE(AllBytesAre(players, base + 2, base + 20, 0));
        EXPECT_TRUE(AllBytesAre(players, base + 2150, base + 2671, 0));
        // Unnamed bytes keep their first-start zero, the yearly ledgers included.
        EXPECT_TRUE(AllBytesAre(players, base + 1950, base + 1999, 0));
        // From the end of the last deal text, 3522 + 50, to the end of the record.
        EXPECT_TRUE(AllBytesAre(players, base + 3572, base + kPlayerLen - 1, 0));
    }
}

TEST_F(DefaultPlayerRecords, StudioRecordsAreWrittenCleared) {
    // The length needs its own check, since a file cut short would still be all zeros.
    ASSERT_EQ(studios.size(), 10 * kStudioLen);
    EXPECT_TRUE(AllBytesAre(studios, 0, studios.size() - 1, 0));
    // Reading the master back names every studio by its player text, player 1's included.
    ReadPlayerMaster();
    // The file itself holds Velmora as the studio name of player 1, so this text can only have
    // been put in while reading.
    EXPECT_EQ(Players[1].StudioName.trimmed(), "Player text 1");
    EXPECT_EQ(Players[10].OfficePicture.trimmed(), "office10.jpg");
}

}  // namespace
}  // namespace velmora
