// The news writers: every line each writer composes, with the dictionary text n reading
// "T<n>", and the type, prominence and flag it stores.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "events/news_file.h"
#include "events/news_owner_writers.h"
#include "news_fixture.h"

namespace velmora {
namespace {

using test::T;

class NewsWritersTest : public ::testing::Test {
  protected:
    void SetUp() override { test::OpenNewsWorld(); }
};

// What one writer call must leave as the last headline item.
struct Expected {
    std::string headline, line2, line3, line4, story, line6;
    int type = 0;
    int prominence = 1;
    int flag = 0;
    int studio = 3;
};

void ExpectItem(const NewsRec& item, const Expected& want) {
    EXPECT_EQ(item.Headline.trimmed(), want.headline);
    EXPECT_EQ(item.Line2.trimmed(), want.line2);
    EXPECT_EQ(item.Line3.trimmed(), want.line3);
    EXPECT_EQ(item.Line4.trimmed(), want.line4);
    EXPECT_EQ(item.Story.trimmed(), want.story);
    EXPECT_EQ(item.Line6.trimmed(), want.line6);
    EXPECT_EQ(item.NewsType, want.type);
    EXPECT_EQ(item.SubType, 0);
    EXPECT_EQ(item.Prominence, want.prominence);
    EXPECT_EQ(item.FinanceFlag, want.flag);
    EXPECT_EQ(item.Studio, want.studio);
    EXPECT_EQ(item.Year, test::kNewsYear);
    EXPECT_EQ(item.Month, test::kNewsMonth);
}

struct WriterCase {
    const char* name;
    std::function<void()> write;
    Expected want;
};

TEST_F(NewsWritersTest, OwnerWritersComposeTheirLines) {
    const std::string owner = "Ada Q Lovell";
    const std::vector<WriterCase> cases = {
        {"transfer to studio",
         [] { WriteNewsTransferToStudio(Money(5000000)); },
         {owner, "", T(1309), T(1310) + " $5,000,000", "", "", 69, 4, -1}},
        {"bank screen's name for the transfer",
         [] { WriteNewsBankLoan(Money::FromDouble(1234.5)); },
         {owner, "", T(1309), T(1310) + " $1,235", "", "", 69, 4, -1}},
    };
    long long n = 0;
    for (const WriterCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.write();
        ++n;
        ASSERT_EQ(NewsRecordCount(NewsFile::Headlines), n);
        ExpectItem(test::ItemOnDisk(NewsFile::Headlines, n), c.want);
    }
}

}  // namespace
}  // namespace velmora
