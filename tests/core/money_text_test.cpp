// Money texts, amounts in words, and the yes/no and on/off texts.
#include <gtest/gtest.h>

#include <vector>

#include "core/money_text.h"
#include "dictionary_fixture.h"

namespace velmora {
namespace {

TEST(MoneyText, FormatMoneyRoundsToWholeDollarsWithSeparators) {
    // amount, text
    const struct {
        Money amount;
        const char* text;
    } cases[] = {
        {Money::FromDouble(1234567.89), "$1,234,568"},
        {Money(0), "$0"},
        {Money::FromDouble(999.5), "$1,000"},
        {Money::FromDouble(2.4999), "$2"},
        {Money(-1500000), "-$1,500,000"},
        {Money::FromDouble(-0.5), "-$1"},
        {Money(5000000000LL), "$5,000,000,000"},
        {Money(123456789012345LL), "$123,456,789,012,345"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatMoney(c.amount), c.text) << c.text;
}

TEST(MoneyText, WholeDollarPartsAddUpToTheTotalShown) {
    const auto d = [](double v) { return Money::FromDouble(v); };
    // parts, total, the whole dollars shown for the parts
    const struct {
        const char* name;
        std::vector<Money> parts;
        Money total;
        std::vector<long long> shown;
    } cases[] = {
        {"rounded alone they show $3 of a $2 total", {d(0.6), d(0.6), d(0.6)}, d(1.8), {1, 1, 0}},
        {"the total cut to whole dollars", {d(10.7), d(20.6), d(30.3)}, Money(61), {11, 20, 30}},
        {"equal fractions: the earlier first", {d(1.5), d(2.5)}, Money(4), {2, 2}},
        {"whole parts stay whole", {Money(5), d(2.2), Money(7)}, Money(15), {5, 3, 7}},
        {"below zero", {d(-1.25), d(-2.25)}, d(-3.5), {-1, -3}},
        {"parts that miss the total are each rounded", {d(1.6), d(1.6)}, Money(10), {2, 2}},
        {"none", {}, Money(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<long long> shown;
        for (Money m : WholeDollarParts(c.parts, c.total)) {
            // The remainder is checked before the division, because the integer division would
            // drop cents and hide a part that isn't whole.
            EXPECT_EQ(m.raw() % Money::kScale, 0);
            shown.push_back(m.raw() / Money::kScale);
        }
        EXPECT_EQ(shown, c.shown);
    }
    // A total is shown with halves away from zero, the same rule FormatMoney follows, so the parts
    // are fitted to the figure a player sees.
    EXPECT_EQ(ShownWholeDollars(d(2.5)), Money(3));
    EXPECT_EQ(ShownWholeDollars(d(-2.5)), Money(-3));
}

// Cutting differs from rounding down below zero: -12.75 becomes -12, not -13. It differs from
// FormatMoney too, since 0.9999 gives 0 here.
TEST(MoneyText, TruncateMoneyCutsTowardZero) {
    EXPECT_EQ(TruncateMoney(Money::FromDouble(-12.75)), Money(-12));
    EXPECT_EQ(TruncateMoney(Money(12)), Money(12));
    EXPECT_EQ(TruncateMoney(Money::FromDouble(0.9999)), Money(0));
}

TEST(MoneyText, AmountInWords) {
    test::OpenStandardGameDict();
    // amount, words (each word followed by a blank); the largest money amount stays below the
    // units of text 1752 and the length limit of text 1750
    const struct {
        Money amount;
        const char* words;
    } cases[] = {
        {Money(0), "zero "},
        {Money(7), "seven "},
        {Money(20), "twenty "},
        {Money(21), "twenty one "},
        {Money(100), "one hundred "},
        {Money(1234567), "one million two hundred thirty four thousand five hundred sixty seven "},
        {Money(1000000), "one million "},
        {Money(999999), "nine hundred ninety nine thousand nine hundred ninety nine "},
        {Money(5000000000LL), "five billion "},
        {Money(1002003004005LL), "one trillion two billion three million four thousand five "},
        {Money(922337203685477LL),
         "nine hundred twenty two trillion three hundred thirty seven billion two hundred three "
         "million six hundred eighty five thousand four hundred seventy seven "},
        {Money::FromDouble(12.5), "Amount has cents"},
        {Money::FromDouble(1234567890.5), "Amount has cents"},
    };
    for (const auto& c : cases) {
        // AmountInWords can change its argument, so it gets a copy and the table row stays
        // available for the comparison afterwards.
        Money a = c.amount;
        EXPECT_EQ(AmountInWords(a), c.words) << c.words;
        EXPECT_EQ(a, c.amount) << "a positive amount is left as it is";
    }
}

// The sign is removed in the caller's variable, so code that needs the original amount has to keep
// it beforehand. The negative text also ends without the blank that follows the words of a
// positive amount: "NEGATIVE five" against "seven ".
TEST(MoneyText, AmountInWordsOfANegativeAmountMakesItPositive) {
    test::OpenStandardGameDict();
    Money a(-5);
    EXPECT_EQ(AmountInWords(a), "NEGATIVE five");
    EXPECT_EQ(a, Money(5));
}

TEST(MoneyText, NumbersBelow1000WithAndWithoutTheJoiningWord) {
    test::OpenStandardGameDict();
    struct Case {
        int n;
        int flag;
        const char* words;
    };
    // Flag -1 puts "and" after the hundreds, so 342 reads "three hundred and forty two ". Zero
    // yields no word of its own here, whereas AmountInWords says "zero " for a zero amount.
    const Case cases[] = {
        {0, 0, ""},
        {0, -1, "and "},  // the joining word stands even without hundreds
        {20, 0, "twenty "},
        {20, -1, "and twenty "},
        {115, 0, "one hundred fifteen "},
        {115, -1, "one hundred and fifteen "},
        {342, -1, "three hundred and forty two "},
        {999, 0, "nine hundred ninety nine "},
        {999, -1, "nine hundred and ninety nine "},
        {1000, -1, ""},  // outside 0-999
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberBelow1000InWords(c.n, c.flag), c.words) << c.n << " " << c.flag;
}

// A flag counts as set at -1 alone; other nonzero values read as "No" or "Off", unlike a C++ truth
// test.
TEST(MoneyText, YesNoAndOnOff) {
    test::OpenStandardGameDict();
    EXPECT_EQ(YesNoText(-1), "Yes");
    EXPECT_EQ(YesNoText(0), "No");
    EXPECT_EQ(YesNoText(1), "No") << "only -1 is yes";
    EXPECT_EQ(OnOffText(-1), "On");
    EXPECT_EQ(OnOffText(5), "Off");
}

}  // namespace
}  // namespace velmora
