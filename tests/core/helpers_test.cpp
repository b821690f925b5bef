// Small helpers: names, text clean-up, brackets, list settings, random bands, file tests and
// month normalisation.
#include <gtest/gtest.h>

#include <climits>

#include "base/text_utils.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/registers.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "support/test_support.h"

namespace velmora {
namespace {

// JoinNameRecParts trims its parts and drops an empty middle name together with its blank. The
// blank before the third part is there even when that part is empty, so a caller may get a
// trailing blank.
TEST(Helpers, NameJoining) {
    EXPECT_EQ(JoinNameRecParts(" Ann  ", "", " Lee "), "Ann Lee");
    EXPECT_EQ(JoinNameRecParts("Ann", " Marie ", "Lee"), "Ann Marie Lee");
    EXPECT_EQ(JoinNameRecParts("Ann", "", "   "), "Ann ") << "an empty third part leaves the blank";
    EXPECT_EQ(JoinNameRecParts("Ann", "Marie", ""), "Ann Marie ");
    EXPECT_EQ(JoinFullName("Ann", "  ", "Lee"), "Ann Lee");
    EXPECT_EQ(JoinFullName("Ann", "Marie", "Lee"), "Ann Marie Lee");
}

TEST(Helpers, CollapseWhitespaceConsumesItsArgument) {
    std::string text = "  Act one\r\n   Act two \n\nEnd  ";
    EXPECT_EQ(CollapseWhitespace(text), "Act one Act two End");
    EXPECT_EQ(text, "");
}

TEST(Helpers, StripLineBreaksEmptiesWorkText) {
    WorkText = "  Night\r\nTrain\n ";
    // Breaks are removed and not replaced, so the words on either side of one run together. The
    // result is only in the return value, as WorkText is cleared.
    EXPECT_EQ(StripLineBreaks(), "NightTrain");
    EXPECT_EQ(WorkText, "");
}

TEST(Helpers, ValueBrackets) {
    // value, bracket
    const int cases[][2] = {{0, 1},  {20, 1}, {21, 2}, {40, 2}, {41, 3},
                            {60, 3}, {61, 4}, {80, 4}, {81, 5}, {255, 5}};
    // Brackets are 20 wide with the upper end included, so 20 is still in 1 and 21 is in 2; the
    // last one runs from 81 up to 255.
    for (const auto& c : cases) EXPECT_EQ(GetValueBracket(c[0]), c[1]) << c[0];
}

TEST(Helpers, NormaliseMonthYear) {
    // month, year -> month, year
    const std::int16_t cases[][4] = {
        {25, 3, 1, 5}, {12, 3, 12, 3}, {0, 3, 0, 3}, {13, 1999, 1, 2000}};
    for (const auto& c : cases) {
        std::int16_t m = c[0], y = c[1];
        // Both arguments change in place. Month 25 of year 3 is two years too far and becomes
        // month 1 of year 5, while month 0 is left alone and no year is borrowed.
        NormaliseMonthYear(m, y);
        EXPECT_EQ(m, c[2]);
        EXPECT_EQ(y, c[3]);
    }
}

TEST(Helpers, RandomLevelResultFollowsTheLevelTable) {
    // level, draw r (1-100), result
    const int cases[][3] = {
        {1, 1, 1},  {1, 94, 1}, {1, 95, 2}, {1, 98, 2}, {1, 99, 3},  {1, 100, 3},
        {2, 60, 1}, {2, 61, 2}, {2, 81, 3}, {2, 91, 4}, {2, 100, 4}, {3, 40, 1},
        {3, 41, 2}, {3, 56, 3}, {3, 76, 4}, {3, 91, 5}, {4, 1, 3},   {4, 41, 4},
        {4, 61, 5}, {5, 5, 3},  {5, 6, 4},  {5, 16, 5},
    };
    for (const auto& c : cases) {
        // Scripts the fraction that the draw is made from: draw 95 needs 0.94, and the extra 0.001
        // keeps float rounding from dropping it to 94.
        ScriptRandomDraws({(c[1] - 1) / 100.0f + 0.001f});
        std::uint8_t level = static_cast<std::uint8_t>(c[0]);
        EXPECT_EQ(RandomLevelResult(level), c[2]) << "level " << c[0] << " draw " << c[1];
    }
}

TEST(Helpers, RandomLevelResultClampsTheCallersLevel) {
    // 0.99 is draw 100, which gives 3 at level 1; 0.0 is draw 1, which gives 3 at level 5. The
    // level goes in by reference and comes back clamped to 1 to 5.
    ScriptRandomDraws({0.99f, 0.0f});
    std::uint8_t level = 0;
    EXPECT_EQ(RandomLevelResult(level), 3) << "behaves as level 1";
    EXPECT_EQ(level, 1);
    level = 9;
    EXPECT_EQ(RandomLevelResult(level), 3) << "behaves as level 5";
    EXPECT_EQ(level, 5);
}

TEST(Helpers, RandomAttributeInBand) {
    // level, draw (0-19), value
    const int cases[][3] = {{1, 0, 19}, {1, 9, 19},   {1, 10, 20}, {1, 19, 29}, {3, 0, 50},
                            {5, 0, 90}, {5, 10, 100}, {5, 11, 96}, {0, 19, 19}, {6, 5, 19}};
    for (const auto& c : cases) {
        ScriptRandomDraws({c[1] / 20.0f + 0.001f});
        // Level 1 adds the draw to 10 and lifts a result under 19 to 19, so draw 9 gives 19 and
        // draw 10 gives 20. Level 5 adds it to 90: 100 stands, but 101 comes back as 96. Levels 0
        // and 6 are outside the bands and give 19.
        EXPECT_EQ(RandomAttributeInBand(c[0]), c[2]) << "level " << c[0] << " draw " << c[1];
    }
}

TEST(Helpers, FileExistsInFolderIgnoresCaseAndRefusesPaths) {
    test::WriteDataFile("PicTalent/Face01.JPG", "x");
    const std::string dir = DataPath + "\\PicTalent\\";
    std::string name = "face01.jpg", folder = dir;
    // Both strings go in and out: when the file is found, the folder grows into the full path and
    // the name keeps the caller's spelling; otherwise both are emptied.
    FileExistsInFolder(name, folder);
    EXPECT_EQ(name, "face01.jpg");
    EXPECT_EQ(folder, dir + "face01.jpg");

    for (const char* missing : {"face02.jpg", "..\\PicTalent\\Face01.JPG", ""}) {
        name = missing;
        folder = dir;
        FileExistsInFolder(name, folder);
        EXPECT_EQ(name, "") << missing;
        EXPECT_EQ(folder, "") << missing;
    }

    name = "FACE01.jpg";
    CheckFileExists(name, dir);
    EXPECT_EQ(name, "FACE01.jpg");
    name = "gone.jpg";
    CheckFileExists(name, dir);
    EXPECT_EQ(name, "");
}

TEST(Helpers, ResetPlayerCountersSetsTheListDefaults) {
    PlayerRec& p = Players[4];
    // 9 is neither of the values the reset writes, so an entry it skips shows up.
    for (auto& g : p.TalentLists) {
        for (auto& v : g.ListA) v = 9;
        for (auto& v : g.ListC) v = 9;
    }
    for (auto& v : p.ListPositions) v = 9;
    ResetPlayerCounters(4);
    const unsigned char* b = RecordBytes(p);
    const auto word = [b](int offset) { return static_cast<int>(b[offset] | b[offset + 1] << 8); };
    for (int offset : {818, 838, 898, 918, 978, 998})
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(word(offset + 2 * i), 1) << offset << " entry " << i + 1;
    // Each group of lists is 80 bytes: two rows of ten words, then this row of twenty, 40 bytes on
    // from 818, 898 and 978.
    for (int offset : {858, 938, 1018}) {
        for (int i = 1; i <= 20; ++i) {
            int expected = (i >= 2 && i <= 10) || i >= 18 ? 1 : 0;
            // Entry 18 of the first group, the word at 858 + 34 = 892, is the one exception to the
            // pattern.
            if (offset == 858 && i == 18) expected = 0;
            EXPECT_EQ(word(offset + 2 * (i - 1)), expected) << offset << " entry " << i;
        }
    }
    EXPECT_EQ(word(1420), 9) << "the first two list positions are kept";
    EXPECT_EQ(word(1424), 0);
    EXPECT_EQ(word(1428), 0);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST(Helpers, BevelBoxLinesByStyleAndTarget) {
    BevelBox.Left = 10;
    BevelBox.Top = 20;
    BevelBox.Right = 110;
    BevelBox.Bottom = 60;
    BevelBox.Style = 2;
    BevelBox.Target = 1;
    const int light = 203 + 256 * 207 + 65536 * 66, dark = 136 + 256 * 138 + 65536 * 38;
    const std::vector<BevelLine> panel = {{10, 20, 111, 20, light},
                                          {10, 20, 10, 60, light},
                                          {10, 60, 110, 60, dark},
                                          {110, 60, 110, 20, dark}};
    EXPECT_EQ(BevelBoxLines(), panel);

    BevelBox.Target = 8;
    BevelBox.Style = 4;
    const auto assistant = BevelBoxLines();
    // Target 8 draws two rectangles of four lines each, the second one unit inside the first.
    ASSERT_EQ(assistant.size(), 8u);
    EXPECT_EQ(assistant[0], (BevelLine{10, 20, 110, 20, 255})) << "the top line ends at right";
    EXPECT_EQ(assistant[4], (BevelLine{11, 21, 109, 21, 255})) << "the inner rectangle";
    EXPECT_EQ(assistant[7], (BevelLine{109, 59, 109, 21, 255}));

    BevelBox.Target = 1;
    BevelBox.Style = 9;
    EXPECT_EQ(BevelBoxLines()[0].colour, 0) << "an unknown style draws black";
    BevelBox.Target = 2;
    // Style 9 still drew lines on target 1, so it is target 2 that yields none.
    EXPECT_TRUE(BevelBoxLines().empty());
}

TEST(Helpers, GroupThousands) {
    const struct {
        long long n;
        const char* want;
    } cases[] = {{0, "0"},
                 {999, "999"},
                 {1000, "1,000"},
                 {-1234567, "-1,234,567"},
                 {100000, "100,000"},
                 // Negating the most negative value overflowed before it was grouped.
                 {LLONG_MIN, "-9,223,372,036,854,775,808"}};
    // Groups are counted from the right, so 100000 gets one comma and no leading one.
    for (const auto& c : cases) EXPECT_EQ(GroupThousands(c.n), c.want) << c.n;
}

}  // namespace
}  // namespace velmora
