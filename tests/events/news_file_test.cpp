// Trade-paper items: clearing the buffer, the file and prominence each type gets, the month
// index, whole-record files and the news-type table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "events/news_file.h"
#include "events/news_types.h"
#include "news_fixture.h"
#include "platform/files.h"
#include "setup/working_folder.h"

namespace velmora {
namespace {

using test::ItemOnDisk;
using test::NewsFileLength;
using test::SetMonthsPlayed;

class NewsFileTest : public ::testing::Test {
  protected:
    void SetUp() override { test::OpenNewsWorld(); }
};

// Composes a headline item of the given type whose headline names it.
void WriteItem(int type, const std::string& headline, int prominence = 0) {
    ClearNewsRec();
    CurNews.Headline = headline;
    CurNews.NewsType = type;
    CurNews.Prominence = prominence;
    WriteNewsRec();
}

TEST_F(NewsFileTest, ClearNewsRecStartsAnItemFromTheClock) {
    CurNews.Prominence = 7;
    CurNews.Story = "left over";
    CurNews.NewsType = 84;
    CurNews.SubType = 3;
    CurNews.FinanceFlag = true;
    CurNews.Slots[23] = 9;
    ClearNewsRec();
    EXPECT_EQ(CurNews.Year, test::kNewsYear);
    EXPECT_EQ(CurNews.Month, test::kNewsMonth);
    EXPECT_EQ(CurNews.Studio, 3);
    EXPECT_EQ(CurNews.Prominence, 0);
    EXPECT_EQ(CurNews.NewsType, 0);
    EXPECT_EQ(CurNews.SubType, 0);
    EXPECT_EQ(CurNews.FinanceFlag, 0);
    for (int s = 1; s <= kNewsSlots; ++s) EXPECT_EQ(CurNews.Slots[s], 0) << s;
    for (const std::string& text :
         {CurNews.Headline.str(), CurNews.Line2.str(), CurNews.Line3.str(), CurNews.Line4.str(),
          CurNews.Story.str(), CurNews.Line6.str()})
        EXPECT_EQ(text, std::string(text.size(), ' '));
}

TEST_F(NewsFileTest, EachTypeGoesToItsFileWithItsProminence) {
    struct Case {
        int type;
        int given;   // prominence the writer left
        int stored;  // prominence on disk
        NewsFile file;
    };
    // type, given, stored, file
    const Case cases[] = {
        {58, 0, 1, NewsFile::Headlines},    {58, 2, 1, NewsFile::Headlines},
        {91, 3, 1, NewsFile::Headlines},    {69, 4, 4, NewsFile::Headlines},
        {84, 5, 5, NewsFile::Headlines},    {83, 6, 6, NewsFile::Headlines},
        {85, 7, 7, NewsFile::Headlines},    {77, 77, 77, NewsFile::Headlines},
        {200, 0, 1, NewsFile::Headlines},   {250, 0, 2, NewsFile::Obituaries},
        {250, 9, 2, NewsFile::Obituaries},  {251, 0, 3, NewsFile::Obituaries},
        {251, 78, 3, NewsFile::Obituaries},
    };
    long long written[2] = {0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " given " << c.given);
        const bool obituary = c.file == NewsFile::Obituaries;
        EXPECT_EQ(CurGame.NewsWrittenFlag.isSet(), written[1] > 0);
        WriteItem(c.type, "Item " + std::to_string(c.type), c.given);
        const long long n = ++written[obituary ? 1 : 0];
        EXPECT_EQ(NewsFileLength(c.file), n * kNewsRecLen);
        const NewsRec onDisk = ItemOnDisk(c.file, n);
        EXPECT_EQ(onDisk.Prominence, c.stored);
        EXPECT_EQ(onDisk.NewsType, c.type);
        EXPECT_EQ(onDisk.Headline.trimmed(), "Item " + std::to_string(c.type));
        // Obituaries never enter the month index nor the studio's count of items.
        EXPECT_EQ(CurGame.MonthNewsStart[test::kNewsMonth], 1);
        EXPECT_EQ(Players[3].NewsItemCount, written[0]);
    }
    EXPECT_EQ(CurGame.NewsWrittenFlag, -1);
}

TEST_F(NewsFileTest, ItemsAreWholeRecordsKeptInOrderAndTravelAsPlainFiles) {
    const int n = 12;
    for (int k = 1; k <= n; ++k) {
        ClearNewsRec();
        CurNews.Headline = "Headline " + std::to_string(k);
        CurNews.Story = std::string(120, 'x');  // cut at the field's 100 characters
        CurNews.NewsType = 86;
        CurNews.Slots[12] = 2400 - k;
        WriteNewsRec();
        EXPECT_EQ(NewsFileLength(NewsFile::Headlines), k * kNewsRecLen);
    }
    EXPECT_EQ(NewsRecordCount(NewsFile::Headlines), n);
    EXPECT_EQ(NewsRecordCount(NewsFile::Obituaries), 0);
    EXPECT_EQ(NewsFileLength(NewsFile::Obituaries), -1);  // created by its first item only

    // A save copies the file into a slot; a new game empties the working folder; a load
    // copies the slot back, and the paper reads the same items and goes on after them.
    MakeDir(DataPath + "\\SavedGames\\SG001");
    CopyFile(DataPath + kNewsFile, DataPath + "\\SavedGames\\SG001\\DailyFlix.dat");
    EmptyWorkingFolder();
    EXPECT_EQ(NewsRecordCount(NewsFile::Headlines), 0);
    EXPECT_FALSE(ReadNewsRec(NewsFile::Headlines, 1));
    CopyFile(DataPath + "\\SavedGames\\SG001\\DailyFlix.dat", DataPath + kNewsFile);
    for (int k = 1; k <= n; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(ReadNewsRec(NewsFile::Headlines, k));
        EXPECT_EQ(CurNews.Headline.trimmed(), "Headline " + std::to_string(k));
        EXPECT_EQ(CurNews.Story.str(), std::string(100, 'x'));
        EXPECT_EQ(CurNews.Slots[12], 2400 - k);
        EXPECT_EQ(CurNews.Line6.str(), std::string(50, ' '));
    }
    WriteItem(58, "After the load");
    EXPECT_EQ(ItemOnDisk(NewsFile::Headlines, n + 1).Headline.trimmed(), "After the load");
}

TEST_F(NewsFileTest, MonthIndexHoldsEachMonthsFirstHeadline) {
    struct Step {
        int month;  // months played when the item is written
        int type;
        int indexWas;  // the month's index entry afterwards
    };
    // month, type, index entry of that month afterwards
    const Step steps[] = {
        {1, 1, 1},   {1, 1, 1},  {1, 58, 1},  // the game's first items: record 1
        {2, 251, 0},                          // an obituary opens month 2: no entry
        {2, 55, 4},  {2, 84, 4},              // the first headline of month 2 is record 4
        {4, 69, 6},                           // month 3 had no item
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "month " << s.month << " type " << s.type);
        SetMonthsPlayed(s.month);
        WriteItem(s.type, "");
        EXPECT_EQ(CurGame.MonthNewsStart[s.month], s.indexWas);
    }
    // months played, first headline record
    const std::pair<int, long long> firsts[] = {{1, 1}, {2, 4}, {3, 0}, {4, 6}, {5, 0}, {0, 0}};
    for (const auto& [m, first] : firsts) EXPECT_EQ(NewsMonthFirstRecord(m), first) << m;
    // Each item keeps the date it was written in.
    EXPECT_EQ(ItemOnDisk(NewsFile::Headlines, 6).Month, 4);
    EXPECT_EQ(ItemOnDisk(NewsFile::Obituaries, 1).Month, 2);
}

// Writes a headline file straight to disk: counts[m - 1] items dated months-played m, and
// fills the month index as the writer would have up to the last month of the file.
void WriteHeadlineFixture(const std::vector<int>& counts) {
    std::ofstream out(test::DataDir() / "SavedGames" / "SG000" / "DailyFlix.dat", std::ios::binary);
    long long n = 0;
    for (int m = 1; m <= static_cast<int>(counts.size()); ++m) {
        SetMonthsPlayed(m);
        for (int k = 0; k < counts[m - 1]; ++k) {
            ++n;
            NewsRec item;
            item.Prominence = 1;
            item.Year = CurGame.GameYear;
            item.Month = CurGame.GameMonth[1];
            item.NewsType = 58;
            if (k == 0)
                CurGame.MonthNewsStart[m] = n <= kNewsIndexLimit ? n : kNewsMonthBeyondIndex;
            out.write(reinterpret_cast<const char*>(&item), kNewsRecLen);
        }
    }
}

// Regression: the 16-bit month index pointed at wrong or negative records once a long game
// had written more than 32,767 items.
TEST_F(NewsFileTest, MonthsPastSixteenBitRecordNumbersAreFoundFromTheItemsDates) {
    // Months 1-339 of about a hundred items each (month 300 has none): 33,000-odd records.
    std::vector<int> counts;
    long long total = 0;
    std::vector<long long> first(341, 0);
    for (int m = 1; m <= 339; ++m) {
        counts.push_back(m == 300 ? 0 : 90 + m % 23);
        if (counts.back() > 0) first[m] = total + 1;
        total += counts.back();
    }
    ASSERT_GT(total, kNewsIndexLimit + 500);
    WriteHeadlineFixture(counts);

    // Month 340 begins through the writer: its first record does not fit the index.
    SetMonthsPlayed(340);
    WriteItem(60, "Late news");
    WriteItem(61, "Later news");
    first[340] = total + 1;
    EXPECT_EQ(CurGame.MonthNewsStart[340], kNewsMonthBeyondIndex);

    for (int m : {1, 2, 150, 299, 300, 301, 327, 328, 329, 330, 331, 338, 339, 340}) {
        SCOPED_TRACE(m);
        EXPECT_EQ(NewsMonthFirstRecord(m), first[m]);
        if (first[m] > 0) {
            ASSERT_TRUE(ReadNewsRec(NewsFile::Headlines, first[m]));
            SetMonthsPlayed(m);
            EXPECT_EQ(CurNews.Month, CurGame.GameMonth[1]);
            EXPECT_EQ(CurNews.Year, CurGame.GameYear);
            SetMonthsPlayed(340);
        }
    }
    ASSERT_TRUE(ReadNewsRec(NewsFile::Headlines, first[340]));
    EXPECT_EQ(CurNews.Headline.trimmed(), "Late news");
}

// Every played month's index entry is the first record the headline file holds of that month,
// and a month left at 0 has no record in the file.
void ExpectIndexMatchesTheFile() {
    const std::string bytes =
        test::ReadNativeFile(test::DataDir() / "SavedGames" / "SG000" / "DailyFlix.dat");
    const long long records = static_cast<long long>(bytes.size()) / kNewsRecLen;
    std::vector<long long> firsts(kNewsMonths + 1, 0);
    const int now = CurGame.GameMonth[2];
    for (long long n = 1; n <= records; ++n) {
        NewsRec item;
        bytes.copy(reinterpret_cast<char*>(&item), kNewsRecLen,
                   static_cast<std::size_t>((n - 1) * kNewsRecLen));
        const int m = now - ((CurGame.GameYear * 12 + CurGame.GameMonth[1]) -
                             (item.Year * 12 + item.Month));
        ASSERT_GE(m, 1) << "record " << n;
        if (firsts[m] == 0) firsts[m] = n;
    }
    for (int m = 1; m <= now; ++m) EXPECT_EQ(CurGame.MonthNewsStart[m], firsts[m]) << "month " << m;
}

// Regression: a headline file that lost records during play had its next month's first
// written below an earlier month's first, which the index still named; the index then named
// records of other months, and no save passed the month-order check again.
TEST_F(NewsFileTest, AFileThatLostRecordsIsFollowedOnInMonthOrder) {
    const struct {
        int cut;                  // records cut below month 3's first
        std::vector<int> months;  // the months an item is then written in
    } cases[] = {
        {1, {4}},
        {2, {3, 4}},
        {31, {4, 5, 7}},
        {151, {3, 4, 5, 6}},  // month 2's first is lost too
        {201, {4}},           // every record is lost
    };
    const std::vector<int> counts = {100, 100, 60};  // months 1-3 start at 1, 101 and 201
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cut " << c.cut);
        CurGame.MonthNewsStart = {};
        WriteHeadlineFixture(counts);
        ASSERT_EQ(CurGame.MonthNewsStart[3], 201);
        std::filesystem::resize_file(test::DataDir() / "SavedGames" / "SG000" / "DailyFlix.dat",
                                     static_cast<std::uintmax_t>(201 - c.cut) * kNewsRecLen);
        for (int m : c.months) {
            SetMonthsPlayed(m);
            WriteItem(60, "After the cut");
        }
        ExpectIndexMatchesTheFile();
    }
}

// Regression: a damaged file that ends in part of a record must not be extended from there,
// which would put every later item off its record boundary.
TEST_F(NewsFileTest, PartialLastRecordIsReadAsAbsentAndReplacedByTheNextItem) {
    WriteItem(55, "One");
    WriteItem(56, "Two");
    {
        std::ofstream out(test::DataDir() / "SavedGames" / "SG000" / "DailyFlix.dat",
                          std::ios::binary | std::ios::app);
        out << std::string(150, 'Z');
    }
    EXPECT_EQ(NewsRecordCount(NewsFile::Headlines), 2);
    CurNews.Headline = "unchanged";
    EXPECT_FALSE(ReadNewsRec(NewsFile::Headlines, 3));
    EXPECT_EQ(CurNews.Headline.trimmed(), "unchanged");

    SetMonthsPlayed(6);
    WriteItem(57, "Three");
    EXPECT_EQ(NewsFileLength(NewsFile::Headlines), 3 * kNewsRecLen);
    EXPECT_EQ(CurGame.MonthNewsStart[6], 3);
    const char* headlines[] = {"One", "Two", "Three"};
    for (int k = 1; k <= 3; ++k) {
        ASSERT_TRUE(ReadNewsRec(NewsFile::Headlines, k));
        EXPECT_EQ(CurNews.Headline.trimmed(), headlines[k - 1]);
    }
}

TEST_F(NewsFileTest, TypeTableGivesProminenceFlagAndPage) {
    struct Case {
        int type;
        int prominence;
        int flag;
        NewsPage page;
    };
    // type, prominence, finance flag, page
    const Case cases[] = {
        {1, 1, 0, NewsPage::Ordinary},   {58, 1, 0, NewsPage::Ordinary},
        {64, 4, -1, NewsPage::Ordinary}, {69, 4, -1, NewsPage::Ordinary},
        {72, 4, -1, NewsPage::Ordinary}, {73, 1, -1, NewsPage::Ordinary},
        {76, 76, 0, NewsPage::Ordinary}, {82, 4, -1, NewsPage::Ordinary},
        {83, 6, 0, NewsPage::BoxOffice}, {84, 5, 0, NewsPage::TopTen},
        {85, 7, 0, NewsPage::Awards},    {86, 1, 0, NewsPage::Cast},
        {89, 1, 0, NewsPage::Sensation}, {251, 3, 0, NewsPage::Ordinary},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ClearNewsRec();
        SetNewsType(c.type);
        EXPECT_EQ(CurNews.NewsType, c.type);
        EXPECT_EQ(CurNews.Prominence, c.prominence);
        EXPECT_EQ(CurNews.FinanceFlag, c.flag);
        ASSERT_NE(FindNewsType(c.type), nullptr);
        EXPECT_EQ(FindNewsType(c.type)->Page, c.page);
    }
    // A code outside the table keeps what the writer set.
    ClearNewsRec();
    CurNews.Prominence = 5;
    SetNewsType(2);
    EXPECT_EQ(CurNews.NewsType, 2);
    EXPECT_EQ(CurNews.Prominence, 5);
    EXPECT_EQ(FindNewsType(2), nullptr);
    EXPECT_EQ(FindNewsType(252), nullptr);
}

}  // namespace
}  // namespace velmora
