// A computer studio's market bids: the percent ranges, the genres and the star, the stop
// rules, the best bid with ties, the 80 % line, and both procedures over a project file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agenda/agenda.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_tables.h"
#include "events/news_fixture.h"
#include "finance/ledger.h"
#include "platform/random.h"
#include "rivals/rival_market_bids.h"
#include "setup/calendar_tables.h"
#include "support/money_print.h"

namespace velmora {
namespace {

constexpr int kBidder = 3;

float Die(int v, int sides) {
    return (static_cast<float>(v) - 0.5f) / static_cast<float>(sides);
}

class RivalMarketBids : public ::testing::Test {
  protected:
    struct Posting {
        int category, studio;
        Money amount;
        bool operator==(const Posting&) const = default;
    };
    std::vector<Posting> postings;

    void SetUp() override {
        test::OpenNewsWorld();
        OpenProjectFile();
        LedgerPostingRecorder = [this](int c, int s, Money a) { postings.push_back({c, s, a}); };
    }

    // A film in slot `slot` of `owner` asking `asking` in one market.
    static void PutFilm(int owner, int slot, int genre, long long budget, bool foreign,
                        long long asking) {
        const int keep = CurPlayer;
        CurPlayer = owner;
        CurProject = ProjectRec();
        MarkCurProjectFresh();
        ProjectRec& p = CurProject;
        p.ProjectIdx = ToInt16(slot);
        p.Title = "Film " + std::to_string(owner) + "-" + std::to_string(slot);
        p.Genre = static_cast<std::uint8_t>(genre);
        p.ProductionBudget = Money(budget);
        if (foreign) {
            p.BidFlag2 = true;
            p.MarketBid2 = Money(asking);
            CurGame.ProjectBids2(owner, slot) = true;
        } else {
            p.BidFlag1 = true;
            p.MarketBid1 = Money(asking);
            CurGame.ProjectBids(owner, slot) = true;
        }
        WriteProjectRec(slot);
        CurPlayer = keep;
    }
    static ProjectRec Film(int owner, int slot) {
        const int keep = CurPlayer;
        CurPlayer = owner;
        ReadProjectRec(slot);
        CurPlayer = keep;
        return CurProject;
    }
    template <typename Change>
    static void ChangeFilm(int owner, int slot, Change change) {
        const int keep = CurPlayer;
        CurPlayer = owner;
        ReadProjectRec(slot);
        change(CurProject);
        WriteProjectRec(slot);
        CurPlayer = keep;
    }
};

TEST_F(RivalMarketBids, PercentRangesWithAndWithoutAStar) {
    const Money asking = Money(10000000);
    struct Case {
        BidMarket market;
        int genre;
        bool star;
        int d100, d60;
        long long bid;  // 0: none
        bool stop;
    };
    const Case cases[] = {
        // A favoured genre on a listed draw: d60 + 50, + 15 with a star, at most 100.
        {BidMarket::Domestic, 1, false, 1, 1, 5100000, true},
        {BidMarket::Domestic, 1, false, 98, 50, 10000000, true},
        {BidMarket::Domestic, 1, true, 7, 1, 6600000, true},
        {BidMarket::Domestic, 1, true, 7, 36, 10000000, true},
        {BidMarket::Domestic, 72, true, 7, 60, 10000000, true},
        // ... on any other draw: no bid, the next film.
        {BidMarket::Domestic, 1, true, 2, 0, 0, false},
        // Genres 14 and 56 at home: the full price in the bands, nothing between them.
        {BidMarket::Domestic, 14, false, 10, 0, 10000000, false},
        {BidMarket::Domestic, 56, false, 100, 0, 10000000, false},
        {BidMarket::Domestic, 56, false, 9, 0, 0, false},
        {BidMarket::Domestic, 14, false, 21, 0, 0, false},
        {BidMarket::Domestic, 14, false, 29, 0, 0, false},
        {BidMarket::Domestic, 14, false, 70, 0, 10000000, false},
        // Outside the list: only a film with a star, d60 + 60.
        {BidMarket::Domestic, 3, true, 50, 1, 6100000, false},
        {BidMarket::Domestic, 3, true, 50, 41, 10000000, false},
        {BidMarket::Domestic, 3, false, 50, 0, 0, true},
        // Abroad: never for 14 and 56; any other genre d60 + 50 (+ 15), then stop.
        {BidMarket::Foreign, 14, true, 50, 0, 0, true},
        {BidMarket::Foreign, 56, false, 50, 0, 0, true},
        {BidMarket::Foreign, 3, false, 50, 1, 5100000, true},
        {BidMarket::Foreign, 3, true, 50, 60, 10000000, true},
    };
    for (const Case& c : cases) {
        ScriptRandomDraws(c.d60 > 0 ? std::vector<float>{Die(c.d60, 60)} : std::vector<float>{});
        const long long before = RandomDrawCount();
        const BidDecision d = DecideBid(c.market, c.genre, c.star, asking, c.d100);
        SCOPED_TRACE(std::to_string(c.genre) + "/" + std::to_string(c.d100));
        EXPECT_EQ(d.bid, Money(c.bid));
        EXPECT_EQ(d.stopOwner, c.stop);
        EXPECT_EQ(RandomDrawCount() - before, c.d60 > 0 ? 1 : 0);
    }
    // Whole dollars.
    EXPECT_EQ(BidAtPercent(Money(999), 51), Money(509));
}

TEST_F(RivalMarketBids, AStarIsARankBelowTwentyInTheFirstFourRoles) {
    ProjectRec film;
    film.RoleTalentId[5] = 7;
    TalentMarks.Rank[7] = 1;
    EXPECT_FALSE(FilmHasStar(film));
    film.RoleTalentId[4] = 8;
    TalentMarks.Rank[8] = 20;
    EXPECT_FALSE(FilmHasStar(film));
    TalentMarks.Rank[8] = 19;
    EXPECT_TRUE(FilmHasStar(film));
}

TEST_F(RivalMarketBids, TheBestBidAndTheEightyPercentLine) {
    Array1<Money, 10> bids;
    EXPECT_EQ(BestBidder(bids), 0);  // bids of 0 never win
    bids[6] = Money(500);
    bids[4] = Money(500);
    EXPECT_EQ(BestBidder(bids), 4);  // a tie goes to the lower studio
    bids[9] = Money(501);
    EXPECT_EQ(BestBidder(bids), 9);

    EXPECT_TRUE(BidAccepted(Money(80000000), Money(100000000)));
    EXPECT_FALSE(BidAccepted(Money(79999999), Money(100000000)));
    EXPECT_TRUE(BidAccepted(Money(8), Money(10)));
    EXPECT_TRUE(BidAccepted(Money(80000000), Money::FromDouble(100000000.75)));  // whole dollars
    EXPECT_FALSE(BidAccepted(Money(5), Money(0)));   // a request asking 0 is never settled
    EXPECT_FALSE(BidAccepted(Money(5), Money(-10)));
}

TEST_F(RivalMarketBids, BidsAreRenewedAndTheStopRulesHold) {
    CurPlayer = kBidder;
    // Studio 2: the first film asks more than its budget; the earlier bid on it is withdrawn
    // and the second film is not looked at.
    PutFilm(2, 1, 1, 50000000, false, 60000000);
    ChangeFilm(2, 1, [](ProjectRec& p) {
        p.BidAmount[kBidder] = Money(10000000);
        p.BidAmount[4] = Money(20000000);
        p.BidFlag3 = true;
    });
    PutFilm(2, 2, 14, 50000000, false, 1000000);
    // Studio 4: a genre-14 film at home gets the full price; abroad it gets nothing and stops
    // the look at studio 4's films.
    PutFilm(4, 1, 14, 50000000, false, 3000000);
    PutFilm(4, 2, 14, 50000000, true, 3000000);
    PutFilm(4, 3, 14, 50000000, false, 3000000);
    ScriptRandomDraws({Die(15, 100), Die(50, 100)});
    const long long before = RandomDrawCount();
    PlaceAIMarketBids();
    EXPECT_EQ(CurPlayer, kBidder);
    EXPECT_EQ(RandomDrawCount() - before, 2);

    ProjectRec f = Film(2, 1);
    EXPECT_EQ(f.BidAmount[kBidder], Money());
    EXPECT_EQ(f.BidAmount[4], Money(20000000));  // another studio's bid stays
    EXPECT_EQ(f.BidFlag3, Flag::False);
    EXPECT_EQ(Film(2, 2).BidAmount[kBidder], Money());
    f = Film(4, 1);
    EXPECT_EQ(f.BidAmount[kBidder], Money(3000000));
    EXPECT_EQ(f.BidFlag3, Flag::True);
    EXPECT_EQ(Film(4, 2).BidAmount2[kBidder], Money());
    EXPECT_EQ(Film(4, 3).BidAmount[kBidder], Money());
    // The registers name the last film considered.
    EXPECT_EQ(OtherStudio, 4);
    EXPECT_EQ(ActionCode, 2);
}

TEST_F(RivalMarketBids, BothRequestsOpenAnswerTheDomesticOne) {
    CurPlayer = kBidder;
    PutFilm(2, 1, 3, 50000000, false, 1000000);
    ChangeFilm(2, 1, [](ProjectRec& p) {
        p.BidFlag2 = true;
        p.MarketBid2 = Money(2000000);
        p.RoleTalentId[1] = 5;
    });
    CurGame.ProjectBids2(2, 1) = true;
    TalentMarks.Rank[5] = 3;
    ScriptRandomDraws({Die(50, 100), Die(40, 60)});  // a star outside the list: 40 + 60
    PlaceAIMarketBids();
    const ProjectRec f = Film(2, 1);
    EXPECT_EQ(f.BidAmount[kBidder], Money(1000000));
    EXPECT_EQ(f.BidAmount2[kBidder], Money());
    EXPECT_EQ(ActionCode, 1);
}

TEST_F(RivalMarketBids, TheOwnerAcceptsTheBestBidFromEightyPercent) {
    CurPlayer = kBidder;  // the owner now
    Calendar[2].BookedStudio(3, 2) = kBidder;
    Calendar[2].BookedSlot(3, 2) = 1;
    // Slot 1: a tie at 80 % goes to studio 2.
    PutFilm(kBidder, 1, 1, 200000000, false, 100000000);
    ChangeFilm(kBidder, 1, [](ProjectRec& p) {
        p.BidAmount[4] = Money(80000000);
        p.BidAmount[2] = Money(80000000);
        p.BidFlag3 = true;
    });
    // Slot 2: just under 80 % abroad.
    PutFilm(kBidder, 2, 1, 200000000, true, 100000000);
    ChangeFilm(kBidder, 2, [](ProjectRec& p) {
        p.BidAmount2[4] = Money(79999999);
        p.BidFlag4 = true;
    });
    // Slot 3: a domestic partner already.
    PutFilm(kBidder, 3, 1, 200000000, false, 100000000);
    ChangeFilm(kBidder, 3, [](ProjectRec& p) {
        p.DomesticPartner = 4;
        p.BidAmount[2] = Money(99000000);
        p.BidFlag3 = true;
    });
    // Slot 4: asking nothing.
    PutFilm(kBidder, 4, 1, 200000000, false, 0);
    ChangeFilm(kBidder, 4, [](ProjectRec& p) {
        p.BidAmount[2] = Money(5);
        p.BidFlag3 = true;
    });
    AcceptAIMarketBids();

    EXPECT_EQ(postings, (std::vector<Posting>{{Ledger::DomesticPartnerPayment, kBidder,
                                               Money(80000000)}}));
    ProjectRec f = Film(kBidder, 1);
    EXPECT_EQ(f.DomesticPartner, 2);
    EXPECT_EQ(f.DomesticPartnerAmount, Money(80000000));
    EXPECT_EQ(f.RevenueA[2], Money(80000000));
    EXPECT_EQ(f.BidFlag1, Flag::False);
    EXPECT_EQ(CurGame.ProjectBids(kBidder, 1), Flag::False);
    EXPECT_EQ(Calendar[2].BookedPartner(3, 2), 2);
    ASSERT_EQ(AgendaCount, 1);
    EXPECT_EQ(Agenda[1].Kind, 434);
    EXPECT_EQ(Agenda[1].PartnerStudio, 2);
    EXPECT_EQ(Agenda[1].SecondLine.trimmed(), "Partnership Accepted");
    ASSERT_EQ(test::NewsFileLength(NewsFile::Headlines), kNewsRecLen);
    EXPECT_EQ(test::ItemOnDisk(NewsFile::Headlines, 1).NewsType, 80);

    f = Film(kBidder, 2);
    EXPECT_EQ(f.ForeignPartner, 0);
    EXPECT_EQ(f.BidFlag2, Flag::True);
    EXPECT_EQ(Film(kBidder, 3).DomesticPartner, 4);
    EXPECT_EQ(Film(kBidder, 4).DomesticPartner, 0);
    EXPECT_EQ(CurGame.ProjectBids(kBidder, 4), Flag::True);
}

}  // namespace
}  // namespace velmora
