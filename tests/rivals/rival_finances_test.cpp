// A computer studio's money month: bonus and salary, sales under a large loan or a negative
// personal cash, the transfers, mortgage and repayment, with their news and agenda texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agenda/agenda.h"
#include "core/registers.h"
#include "events/news_fixture.h"
#include "finance/art_gallery.h"
#include "finance/ledger.h"
#include "platform/random.h"
#include "rivals/rival_finances.h"
#include "rivals/waiting_periods.h"
#include "support/money_print.h"

namespace velmora {
namespace {

using test::T;

// Runs the money month of one computer studio through RunAIFinances and checks the traces it
// leaves: ledger postings, the owner's record, agenda items and headline records on disk. The
// fixture first builds a studio in which no decision is due, and each test then changes the
// figures that open its own rule. Random draws are scripted where a rule rolls. The player, game,
// wealth and agenda data are globals, so several runs inside one test build on each other: agenda
// and news numbers keep growing, and the recorded postings must be cleared by hand between runs.
constexpr int kOwner = 3;
constexpr const char* kStudio = "Northstar Pictures";
constexpr const char* kName = "Ada Q Lovell";

// Gives the midpoint of the v-th of 100 equal steps between 0 and 1, so a roll of 94 is scripted
// as 0.935. The half step keeps float rounding away from the border with 93 or 95.
float D100(int v) {
    return (static_cast<float>(v) - 0.5f) / 100.0f;
}

// One ledger entry as the recorder saw it. The defaulted comparison lets a test compare a whole
// vector at once, which also fixes the number and order of the entries.
struct Posting {
    int category;
    Money amount;
    bool operator==(const Posting&) const = default;
};

class RivalFinances : public ::testing::Test {
  protected:
    std::vector<Posting> postings;

    // Must leave a studio for which a run posts nothing, since the tests compare complete posting
    // lists. A new rule in the finances needs its own closed gate here.
    void SetUp() override {
        test::OpenNewsWorld();
        GameRec& g = CurGame;
        g.Difficulty = 2;
        g.YearsPlayed = 3;
        // The price lists count from 0 while the game's tables count from 1, hence the k - 1 in
        // the loop. Kind 4 of the ships therefore costs $350,000,000, with an upkeep of
        // $8,000,000.
        const long long aircraft[] = {20000000, 75000000, 125000000, 250000000, 2000000000};
        const long long ships[] = {10000000, 25000000, 100000000, 350000000, 25000000000};
        for (int k = 1; k <= 5; ++k) {
            g.AircraftPrices[k] = Money(aircraft[k - 1]);
            g.AircraftUpkeep[k] = Money(1000000 * k);
            g.ShipPrices[k] = Money(ships[k - 1]);
            g.ShipUpkeep[k] = Money(2000000 * k);
        }
        PlayerRec& p = Owner();
        // A quiet studio: every decision waits, no loan, enough cash, the bonus at its top.
        for (WaitingPeriod w : {WaitingPeriod::Bonus, WaitingPeriod::Salary,
                                WaitingPeriod::Transfer}) {
            // A decision opens once its months reach its interval, so 0 months against 5 keeps it
            // shut, and it makes no random draw either.
            PeriodInterval(p, w) = 5;
            PeriodMonths(p, w) = 0;
        }
        p.BonusPercent = 50;
        // $100M lies between the two loan rules: too much for a mortgage, which needs less than
        // $50M, and too little for a repayment, which starts at $200M.
        p.StudioCash = Money(100000000);
        p.PersonalCash = Money(50000000);
        // Equal to the personal cash above, because the billion transfer asks for more than the
        // owner began with.
        p.StartingPersonalCash = Money(50000000);
        // The recorder keeps the category and the amount and drops the middle argument, so the
        // tests do not check that value.
        LedgerPostingRecorder = [this](int c, int, Money a) { postings.push_back({c, a}); };
    }

    PlayerRec& Owner() { return Players[kOwner]; }
    static const AgendaRec& Item(int n) { return Agenda[n]; }
    // Records have a fixed length, so the file length divided by it gives the count. A negative
    // length counts as no items. Items are numbered from 1, which makes this count the number of
    // the newest one too.
    static long long ItemsWritten() {
        const long long len = test::NewsFileLength(NewsFile::Headlines);
        return len < 0 ? 0 : len / kNewsRecLen;
    }
    static NewsRec News(long long n) { return test::ItemOnDisk(NewsFile::Headlines, n); }
};

// A roll of 94 raises the bonus and 93 does not. At 46 a step of five would pass 50, so there is
// not even a roll.
TEST_F(RivalFinances, TheBonusRisesByFiveToAtMostFifty) {
    struct Case {
        int percent, interval, months, d100;
        int after;
        bool drawn;
    };
    const Case cases[] = {
        {45, 0, 0, 94, 50, true},   // an interval of 0 is open at once
        {45, 0, 0, 93, 45, true},
        {40, 5, 5, 100, 45, true},  // the months have reached the interval
        {40, 5, 4, 100, 40, false},
        {46, 0, 0, 100, 46, false},
    };
    for (const Case& c : cases) {
        PlayerRec& p = Owner();
        p.BonusPercent = static_cast<std::uint8_t>(c.percent);
        PeriodInterval(p, WaitingPeriod::Bonus) = static_cast<std::uint8_t>(c.interval);
        PeriodMonths(p, WaitingPeriod::Bonus) = static_cast<std::uint8_t>(c.months);
        ScriptRandomDraws({D100(c.d100)});
        // The draw count tells a shut gate from a lost roll, as both leave the percent unchanged:
        // 45% with a 93 draws once, 40% after 4 of 5 months draws nothing.
        const long long before = RandomDrawCount();
        RunAIFinances();
        SCOPED_TRACE(c.percent * 1000 + c.d100);
        EXPECT_EQ(p.BonusPercent, c.after);
        EXPECT_EQ(RandomDrawCount() - before, c.drawn ? 1 : 0);
        if (c.after != c.percent) {
            // A raise starts the wait again. The run made a single draw, the roll itself, so the
            // new interval of 38 is not a random one.
            EXPECT_EQ(PeriodInterval(p, WaitingPeriod::Bonus), 38);
            EXPECT_EQ(PeriodMonths(p, WaitingPeriod::Bonus), 0);
        }
        // Cases that draw nothing leave their scripted value behind, and it has to go before the
        // next case.
        ScriptRandomDraws({});
    }
    // Two of the five cases raise the bonus, the first and the third. Item 1 and headline 1 come
    // from the first, 45% to 50%.
    ASSERT_EQ(AgendaCount, 2);
    EXPECT_EQ(Item(1).Kind, 13);
    EXPECT_EQ(Item(1).SecondLine.trimmed(), "Bonus Increase");
    EXPECT_EQ(Item(1).Text.trimmed(),
              std::string(kStudio) + "\r\n\r\n" + kName + " has a new bonus percent: 50%.");
    ASSERT_EQ(ItemsWritten(), 2);
    const NewsRec n = News(1);
    EXPECT_EQ(n.NewsType, 66);
    EXPECT_EQ(n.Prominence, 4);
    EXPECT_EQ(n.Studio, kOwner);
    EXPECT_EQ(n.FinanceFlag, Flag::True);
    EXPECT_EQ(n.Year, test::kNewsYear);
    EXPECT_EQ(n.Headline.trimmed(), kName);
    EXPECT_EQ(n.Line2.trimmed(), kStudio);
    EXPECT_EQ(n.Line3.trimmed(), T(961));
    EXPECT_EQ(n.Line4.trimmed(), T(963) + " 45% " + T(562) + " 50%");
}

// A mortgage is a full billion while the loan is under $4.7B, so $4,699,999,999 grows to
// $5,699,999,999; from $4.7B it only fills up to $5B. A repayment clears the loan when the cash
// exceeds it by more than $400M. Otherwise the cash band sets a step, cut down to the loan: $500M
// of cash with a $150M loan pays $150M, not $200M.
TEST_F(RivalFinances, MortgageAndRepaymentOverTheEdges) {
    struct Case {
        const char* name;
        long long cash, loan;
        int category;  // 0: nothing posted
        long long amount, loanAfter;
        // 70 is a mortgage, 71 the repayment in full and 72 a step. A step that happens to bring
        // the loan to 0 still reports 72.
        int newsType;
    };
    const Case cases[] = {
        {"the rest up to $5B", 10000000, 4700000000, 26, 300000000, 5000000000, 70},
        {"a billion just below", 10000000, 4699999999, 26, 1000000000, 5699999999, 70},
        {"no mortgage at $5B", 10000000, 5000000000, 0, 0, 5000000000, 0},
        {"cash at $50M takes none", 50000000, 0, 0, 0, 0, 0},
        {"mortgaged: no repayment", 40000000, 0, 26, 1000000000, 1000000000, 70},
        {"exactly $400M over: a step", 1600000000, 1200000000, 27, 1000000000, 200000000, 72},
        {"$1.5B with $1.2B", 1500000000, 1200000000, 27, 1000000000, 200000000, 72},
        {"more than $400M over: all", 1700000000, 1200000000, 27, 1200000000, 0, 71},
        {"$1B band", 1000000000, 900000000, 27, 500000000, 400000000, 72},
        {"$500M band", 999999999, 800000000, 27, 200000000, 600000000, 72},
        {"$200M band", 200000000, 100000000, 27, 100000000, 0, 72},
        {"below $200M", 199999999, 1, 0, 0, 1, 0},
        {"a step no larger than the loan", 500000000, 150000000, 27, 150000000, 0, 72},
    };
    for (const Case& c : cases) {
        PlayerRec& p = Owner();
        p.StudioCash = Money(c.cash);
        p.OutstandingLoan = Money(c.loan);
        postings.clear();
        // Headlines pile up over the cases, so the new one is found relative to the count before
        // the run.
        const long long items = ItemsWritten();
        RunAIFinances();
        SCOPED_TRACE(c.name);
        if (c.category == 0) {
            EXPECT_TRUE(postings.empty());
            EXPECT_EQ(ItemsWritten(), items);
        } else {
            EXPECT_EQ(postings, (std::vector<Posting>{{c.category, Money(c.amount)}}));
            ASSERT_EQ(ItemsWritten(), items + 1);
            EXPECT_EQ(News(items + 1).NewsType, c.newsType);
            // Loan headlines carry studio 0, unlike the bonus headline, which carries the owner's
            // number.
            EXPECT_EQ(News(items + 1).Studio, 0);
        }
        EXPECT_EQ(p.OutstandingLoan, Money(c.loanAfter));
        EXPECT_GE(p.OutstandingLoan, Money());
    }
}

// Three runs on one studio: a mortgage, a step and the final repayment, so that all the wordings
// appear in order as items 1 to 3.
TEST_F(RivalFinances, LoanMessagesAndNewsLines) {
    PlayerRec& p = Owner();
    p.StudioCash = Money(10000000);
    p.OutstandingLoan = Money(4700000000);
    RunAIFinances();
    ASSERT_EQ(AgendaCount, 1);
    EXPECT_EQ(Item(1).Kind, 32);
    EXPECT_EQ(Item(1).Text.trimmed(),
              std::string("An insider at the Velmora Bank & Trust has revealed that ") + kName +
                  " has mortgaged the studio for $300,000,000!\r\n\r\nThe studio's Loan Amount "
                  "is now:\r\n\r\n$5,000,000,000");
    NewsRec n = News(1);
    EXPECT_EQ(n.Headline.trimmed(), kStudio);
    EXPECT_EQ(n.Line2.trimmed(), T(1303));
    EXPECT_EQ(n.Line3.trimmed(), T(1304) + " $300,000,000 " + T(1305));
    EXPECT_EQ(n.Line4.trimmed(), T(1306));

    p.StudioCash = Money(1500000000);
    p.OutstandingLoan = Money(1200000000);
    RunAIFinances();
    ASSERT_EQ(AgendaCount, 2);
    EXPECT_EQ(Item(2).Kind, 30);
    EXPECT_EQ(Item(2).Text.trimmed(),
              std::string("An insider at the Velmora Bank & Trust has revealed that\r\n\r\n") +
                  kStudio +
                  "\r\n\r\nhas repaid $1,000,000,000 on its loan.\r\n\r\nIt now has an "
                  "outstanding balance of\r\n$200,000,000.");
    n = News(2);
    EXPECT_EQ(n.Line3.trimmed(), T(1300) + " $1,000,000,000");
    EXPECT_EQ(n.Line4.trimmed(), "$200,000,000 " + T(1301));

    // The loan is still the $200M left by the step before. Cash of $700M is $500M over it, more
    // than the $400M margin, so the whole loan goes.
    p.StudioCash = Money(700000000);
    RunAIFinances();
    ASSERT_EQ(AgendaCount, 3);
    EXPECT_EQ(Item(3).Text.trimmed(),
              std::string(kStudio) +
                  "\r\n\r\nAn insider at the Velmora Bank & Trust has revealed that the studio "
                  "has repaid its entire loan of\r\n$200,000,000!");
    n = News(3);
    EXPECT_EQ(n.NewsType, 71);
    EXPECT_EQ(n.Line3.trimmed(), T(1302));
    EXPECT_EQ(n.Line4.trimmed(), "$200,000,000");
}

TEST_F(RivalFinances, ALargeLoanSellsTheArtFromTheLastWork) {
    PlayerRec& p = Owner();
    p.OutstandingLoan = Money(1000000000);  // exactly $1B: nothing goes
    p.StudioCash = Money(60000000);         // no repayment step, no mortgage
    for (int w : {3, 7}) {
        WealthTable.Owner[w] = kOwner;
        WealthTable.Price[w] = Money(1000000 * w);
        WealthTable.PurchasePaid[w] = Money(500000);
        WealthTable.Title[w] = "Work " + std::to_string(w);
    }
    // A work of another owner stands between the two, and the sale has to pass over it.
    WealthTable.Owner[5] = 4;
    p.ArtworksOwned = Money(2);
    RunAIFinances();
    EXPECT_TRUE(postings.empty());
    EXPECT_EQ(WealthTable.Owner[3], kOwner);

    // One dollar over the limit opens the sale, and everything the studio holds goes in one run.
    p.OutstandingLoan = Money(1000000001);
    RunAIFinances();
    // Work 7 is sold before work 3, each at its listed price and not at the $500,000 paid for it.
    EXPECT_EQ(postings, (std::vector<Posting>{{9, Money(7000000)}, {9, Money(3000000)}}));
    for (int w : {3, 7}) {
        EXPECT_EQ(WealthTable.Owner[w], 0);
        EXPECT_EQ(WealthTable.PurchasePaid[w], Money());
    }
    EXPECT_EQ(WealthTable.Owner[5], 4);
    EXPECT_EQ(p.ArtworksOwned, Money());
    ASSERT_EQ(AgendaCount, 2);
    EXPECT_EQ(Item(1).Kind, 33);
    EXPECT_NE(Item(1).Text.str().find("Work 7"), std::string::npos);
    EXPECT_NE(Item(1).Text.str().find("$7,000,000"), std::string::npos);
    EXPECT_EQ(News(1).NewsType, 14);
    // The run must hand the shared scratch registers back cleared.
    EXPECT_EQ(ScratchCyA, Money());
    EXPECT_EQ(ScratchInt, 0);
}

// The shortage is tested between ships and aircraft, not between kinds of ship. The first sale of
// $350M already covers the missing dollar, yet one ship of the smaller kind goes as well, while
// the aircraft and the artwork stay.
TEST_F(RivalFinances, NegativePersonalCashSellsShipsThenAircraftIfStillShort) {
    PlayerRec& p = Owner();
    p.PersonalCash = Money(-1);
    p.YachtsOwned[2] = 1;
    p.YachtsOwned[4] = 2;
    p.YachtValue[4] = Money(700000000);
    p.AircraftOwned[1] = 1;
    WealthTable.Owner[1] = kOwner;
    RunAIFinances();
    // One ship of each kind held, the largest first; then the cash is above 0 again.
    EXPECT_EQ(postings, (std::vector<Posting>{{4, Money(350000000)}, {4, Money(25000000)}}));
    EXPECT_EQ(p.YachtsOwned[4], 1);
    // The value falls by one ship's share: $700M for two leaves $350M for one.
    EXPECT_EQ(p.YachtValue[4], Money(350000000));
    EXPECT_EQ(p.YachtUpkeepPaid[4], Money(8000000));  // one left at the current rate
    EXPECT_EQ(p.YachtsOwned[2], 0);
    EXPECT_EQ(p.AircraftOwned[1], 1);
    EXPECT_EQ(WealthTable.Owner[1], kOwner);
    EXPECT_EQ(EventFlag, Flag::True);
    ASSERT_EQ(AgendaCount, 2);
    EXPECT_EQ(Item(1).Kind, 34);
    EXPECT_NE(Item(1).Text.str().find("To offset a Personal Cash shortage"), std::string::npos);
    EXPECT_NE(Item(1).Text.str().find("$350,000,000"), std::string::npos);
    EXPECT_EQ(News(1).NewsType, 17);

    // No ships left and still short: an aircraft goes.
    postings.clear();
    p.PersonalCash = Money(-1);
    // The first run left one ship of this kind. Without removing it, that ship would be sold and
    // the aircraft would stay.
    p.YachtsOwned[4] = 0;
    RunAIFinances();
    EXPECT_EQ(postings, (std::vector<Posting>{{2, Money(20000000)}}));
    EXPECT_EQ(Agenda[AgendaCount].Kind, 35);
    EXPECT_EQ(ScratchCyA, Money());
}

// From $150M the owner gives $50M and keeps $100M. Studio cash of $60M, or $110M after the
// transfer, stays clear of both the mortgage and the repayment rule.
TEST_F(RivalFinances, OwnersCashMovesIntoAnIndebtedStudio) {
    PlayerRec& p = Owner();
    p.OutstandingLoan = Money(2000000000);
    p.StudioCash = Money(60000000);
    p.PersonalCash = Money(150000000);
    RunAIFinances();
    EXPECT_EQ(postings, (std::vector<Posting>{{29, Money(50000000)}}));
    EXPECT_EQ(p.PersonalCash, Money(100000000));
    EXPECT_EQ(Item(1).Kind, 36);
    EXPECT_NE(Item(1).Text.str().find("$50,000,000"), std::string::npos);
    EXPECT_EQ(News(1).NewsType, 69);
    EXPECT_EQ(ScratchCyA, Money());
}

// At the fixture's difficulty of 2 the threshold is $5B. Years played, personal cash and studio
// cash must all pass, and each of the last three cases misses exactly one of them.
TEST_F(RivalFinances, ABillionGoesToTheOwnerOfARichStudio) {
    struct Case {
        const char* name;
        int years;
        long long personal, cash;
        bool paid;
    };
    const Case cases[] = {
        {"paid", 3, 50000001, 5000000001, true},
        {"third year", 2, 50000001, 5000000001, false},
        {"personal cash as it began", 3, 50000000, 5000000001, false},
        {"cash at the threshold", 3, 50000001, 5000000000, false},
    };
    for (const Case& c : cases) {
        PlayerRec& p = Owner();
        CurGame.YearsPlayed = static_cast<std::int16_t>(c.years);
        // A paid transfer sets this interval to 30, so it is opened again for each case. Otherwise
        // the later cases would be held back by the wait and not by the condition they test.
        PeriodInterval(p, WaitingPeriod::Transfer) = 0;
        PeriodInterval(p, WaitingPeriod::Salary) = 5;
        PeriodMonths(p, WaitingPeriod::Salary) = 0;
        p.PersonalCash = Money(c.personal);
        p.StudioCash = Money(c.cash);
        p.OutstandingLoan = Money(0);
        postings.clear();
        RunAIFinances();
        SCOPED_TRACE(c.name);
        if (c.paid) {
            EXPECT_EQ(postings.front(), (Posting{28, Money(1000000000)}));
            EXPECT_EQ(PeriodInterval(p, WaitingPeriod::Transfer), 30);
            EXPECT_EQ(Agenda[AgendaCount].Kind, 31);
            EXPECT_EQ(Agenda[AgendaCount].Text.trimmed(),
                      std::string("An insider at the Velmora Bank & Trust has revealed "
                                  "that\r\n\r\n") +
                          kName + "\r\n" + kStudio +
                          "\r\n\r\nhas transfered ONE BILLION DOLLARS from the Studio Cash "
                          "Account to a Personal Cash Account!");
            const NewsRec n = News(ItemsWritten());
            EXPECT_EQ(n.NewsType, 68);
            EXPECT_EQ(n.Line4.trimmed(), "One Billion Dollars To Be Exact!");
        } else {
            // Other postings are allowed here; only the transfer's category is ruled out.
            for (const Posting& q : postings) EXPECT_NE(q.category, 28);
        }
    }
}

// A raise takes two draws, first whether it comes (88 is enough, 87 is not), then its size. Larger
// rolls give larger raises up to 95, but 96 drops back to $10M.
TEST_F(RivalFinances, TheSalaryRisesFromTheSecondYear) {
    struct Raise {
        int d100;
        long long amount;
    };
    for (const Raise& r : {Raise{1, 10000000}, Raise{70, 10000000}, Raise{71, 20000000},
                           Raise{80, 20000000}, Raise{81, 30000000}, Raise{90, 30000000},
                           Raise{91, 40000000}, Raise{95, 40000000}, Raise{96, 10000000}})
        EXPECT_EQ(SalaryRaise(r.d100), Money(r.amount)) << r.d100;

    PlayerRec& p = Owner();
    p.LoanStep = Money(2000000);  // the owner's salary
    PeriodInterval(p, WaitingPeriod::Salary) = 0;
    CurGame.YearsPlayed = 0;
    const long long before = RandomDrawCount();
    RunAIFinances();
    // In the first year the rule stops before rolling, so the draw count stays the same even with
    // the wait open.
    EXPECT_EQ(RandomDrawCount(), before);
    EXPECT_EQ(p.LoanStep, Money(2000000));

    CurGame.YearsPlayed = 1;
    ScriptRandomDraws({D100(87)});
    RunAIFinances();
    EXPECT_EQ(p.LoanStep, Money(2000000));
    // 88 grants the raise and 75 falls in the $20M band, so the salary goes from $2M to $22M.
    ScriptRandomDraws({D100(88), D100(75)});
    RunAIFinances();
    EXPECT_EQ(p.LoanStep, Money(22000000));
    EXPECT_EQ(PeriodInterval(p, WaitingPeriod::Salary), 23);
    // The first-year run and the lost roll wrote nothing, so the raise is item 1.
    ASSERT_EQ(AgendaCount, 1);
    EXPECT_EQ(Item(1).Kind, 14);
    EXPECT_EQ(Item(1).Text.trimmed(),
              std::string(kStudio) + "\r\n\r\n" + kName + " has a new salary: $22,000,000.");
    const NewsRec n = News(1);
    EXPECT_EQ(n.NewsType, 64);
    EXPECT_EQ(n.Line3.trimmed(), T(1311));
    EXPECT_EQ(n.Line4.trimmed(), T(963) + " $2,000,000 " + T(562) + " $22,000,000");
}

// Checks the limits without a whole run: the transfer threshold is $4B at difficulty 1 and $8B at
// 5, and a loan counts as large only above $1B.
TEST_F(RivalFinances, RuleFiguresOnTheirOwn) {
    EXPECT_EQ(BillionThreshold(1), Money(4000000000));
    EXPECT_EQ(BillionThreshold(5), Money(8000000000));
    EXPECT_FALSE(LoanIsLarge(Money(1000000000)));
    EXPECT_TRUE(LoanIsLarge(Money(1000000001)));
    EXPECT_EQ(RaisedBonus(45), 50);
    EXPECT_EQ(RaisedBonus(44), 49);
}

}  // namespace
}  // namespace velmora
