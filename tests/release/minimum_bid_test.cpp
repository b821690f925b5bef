// The "Minimum Bid" window's amounts: whole millions from its scroll bar, the start position
// for an amount, and its caption by screen.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/dictionary_fixture.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "release/minimum_bid.h"
#include "support/money_print.h"

namespace velmora {
namespace {

TEST(MinimumBid, ScrollBarAmountsAndCaption) {
    // scroll value; the amount picked
    const struct {
        int value;
        long long amount;
    } scrolled[] = {{0, 0}, {-1, 1000000}, {-15, 15000000}, {-32000, 32000000000LL}};
    for (const auto& c : scrolled) {
        SCOPED_TRACE(c.value);
        ScratchCyA = Money(7);
        MinimumBidScrolled(c.value);
        EXPECT_EQ(ScratchCyA, Money(c.amount));
        EXPECT_EQ(MinimumBidScrollValue(), c.value) << "the start position of that amount";
    }
    // A start amount beyond the bar's range starts at its end.
    ScratchCyA = Money(40000000000LL);
    EXPECT_EQ(MinimumBidScrollValue(), -32000);

    std::map<int, std::string> texts = {{1131, "Top Ten Amount"}, {1132, "Minimum Bid"}};
    test::WriteDataFile("MstFiles/gamedict.dat", test::DictionaryBytes(texts, 2200));
    OpenGameDict();
    CurScreen = 106;
    EXPECT_EQ(MinimumBidCaption(), "Top Ten Amount");
    CurScreen = 3;
    EXPECT_EQ(MinimumBidCaption(), "Minimum Bid");
}

}  // namespace
}  // namespace velmora
