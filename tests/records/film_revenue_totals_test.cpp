// A premiering film's revenue totals with and without distribution partners, checked against
// sums worked out by hand, and the regional share.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "core/project_file.h"
#include "records/film_revenue_totals.h"

namespace velmora {
namespace {

constexpr long long kMillion = 1'000'000;

Money Millions(double m) {
    return Money::FromDouble(m * kMillion);
}

// Element k (0-10) of a revenue block.
Money& At(Array1<Money, 11>& block, int k) {
    return block[k + 1];
}

// The film every case starts from: budget 20M, talent 8M, other release costs 2M, P&A 10M on
// each side; domestic gross 60M, rentals 30M, ancillaries 1M-6M (21M); foreign gross 40M,
// rentals 20M, ancillaries 0.5M each (3M); 5 points for role 1 and 2 for the director.
ProjectRec BaseFilm() {
    ProjectRec f;
    f.ProductionBudget = Millions(20);
    f.TalentCostTotal = Millions(8);
    f.OtherCost = Millions(2);
    f.DomesticPA = Millions(10);
    f.ForeignPA = Millions(10);
    At(f.RevenueA, 0) = Millions(60);
    At(f.RevenueA, 1) = Millions(30);
    for (int k = 3; k <= 8; ++k) At(f.RevenueA, k) = Millions(k - 2);
    At(f.RevenueB, 0) = Millions(40);
    At(f.RevenueB, 1) = Millions(20);
    for (int k = 3; k <= 8; ++k) At(f.RevenueB, k) = Millions(0.5);
    f.RolePoints[1] = 5;
    f.RolePoints[11] = 2;
    return f;
}

void DomesticPartner(ProjectRec& f) {
    f.DomesticPartner = 3;
    f.DomesticPartnerAmount = Millions(25);
    At(f.RevenueA, 2) = Millions(25);
}

// A foreign partner takes the whole foreign gross and the rentals.
void ForeignPartner(ProjectRec& f) {
    f.ForeignPartner = 4;
    f.ForeignPartnerAmount = Millions(15);
    f.MarketBudgetTotal = Millions(15);
    At(f.RevenueB, 1) = Money();
    At(f.RevenueB, 2) = Millions(15);
    At(f.RevenueB, 9) = Millions(40);
    At(f.RevenueB, 10) = Millions(20);
}

// Regional partners on the given territories (territory, percent); the box office passes
// their part of the foreign gross on and takes half of it off the studio's rentals.
void Regional(ProjectRec& f, std::vector<std::pair<int, float>> territories) {
    float percents = 0;
    for (auto [t, percent] : territories) {
        f.RegionalPartners[t] = 1;
        f.MarketShare[t] = percent;
        percents += percent;
    }
    f.MarketShare[20] = 30.0f;  // a territory without a partner does not count
    f.MarketBudgetTotal = Millions(4);
    const Money passed = Millions(40 * std::min(percents, 100.0f) / 100);
    At(f.RevenueB, 9) = passed;
    At(f.RevenueB, 10) = passed * 0.5;
    At(f.RevenueB, 1) = Millions(20) - passed * 0.5;
}

void Points(ProjectRec& f, int role1, int director) {
    f.RolePoints[1] = static_cast<std::uint8_t>(role1);
    f.RolePoints[11] = static_cast<std::uint8_t>(director);
}

TEST(FilmRevenueTotals, TotalsMatchTheSumsWorkedOutByHand) {
    // case; gross, cost, domestic P&A, foreign P&A, net profit, points, studio revenue,
    // domestic summary, foreign summary
    struct Case {
        const char* name;
        std::function<void(ProjectRec&)> setUp;
        Money gross, cost, domesticPA, foreignPA, net, points, revenue, domSummary, forSummary;
    } cases[] = {
        // gross 30 + 20 + 21 + 3; cost 20 + 8 + 2 + 10 + 10; points 7% of 24
        {"no partner", [](ProjectRec&) {}, Millions(74), Millions(50), Millions(10), Millions(10),
         Millions(24), Millions(1.68), Millions(74), Millions(60), Millions(40)},
        // the price 25 stands in for the domestic rentals; the partner carries its P&A
        {"domestic partner", DomesticPartner, Millions(69), Millions(40), Money(), Millions(10),
         Millions(29), Millions(2.03), Millions(44), Millions(21), Millions(40)},
        {"foreign partner", ForeignPartner, Millions(69), Millions(40), Millions(10), Money(),
         Millions(29), Millions(2.03), Millions(54), Millions(60), Millions(3)},
        {"both partners",
         [](ProjectRec& f) {
             DomesticPartner(f);
             ForeignPartner(f);
         },
         Millions(64), Millions(30), Money(), Money(), Millions(34), Millions(2.38), Millions(24),
         Millions(21), Millions(3)},
        // share 0.75: rentals 20 - 5, foreign P&A 7.5
        {"regional 25%",
         [](ProjectRec& f) {
             Regional(f, {{2, 10.0f}, {7, 15.0f}});
         },
         Millions(69), Millions(47.5), Millions(10), Millions(7.5), Millions(21.5), Millions(1.505),
         Millions(69), Millions(60), Millions(18)},
        {"regional 100%",
         [](ProjectRec& f) {
             Regional(f, {{1, 40.0f}, {2, 35.0f}, {3, 25.0f}});
         },
         Millions(54), Millions(40), Millions(10), Money(), Millions(14), Millions(0.98),
         Millions(54), Millions(60), Millions(3)},
        // Fault: percents adding up past 100 made the foreign P&A negative.
        {"regional 130%",
         [](ProjectRec& f) {
             Regional(f, {{1, 60.0f}, {2, 70.0f}});
         },
         Millions(54), Millions(40), Millions(10), Money(), Millions(14), Millions(0.98),
         Millions(54), Millions(60), Millions(3)},
        // cost 44 + 30: no profit, no points
        {"break-even", [](ProjectRec& f) { f.ProductionBudget = Millions(44); }, Millions(74),
         Millions(74), Millions(10), Millions(10), Money(), Money(), Millions(74), Millions(60),
         Millions(40)},
        {"loss", [](ProjectRec& f) { f.ProductionBudget = Millions(70); }, Millions(74),
         Millions(100), Millions(10), Millions(10), Millions(-26), Money(), Millions(74),
         Millions(60), Millions(40)},
        // 5% of 1,000,001 = 50,000.05 and 2% = 20,000.02
        {"points to the cent", [](ProjectRec& f) { f.ProductionBudget = Money(42'999'999); },
         Millions(74), Money(72'999'999), Millions(10), Millions(10), Money(1'000'001),
         Money::FromRaw(700'000'700), Millions(74), Millions(60), Millions(40)},
        // 50% of 24,000,000.0005 is 12,000,000.00025: the half goes to the even .0002, twice
        {"points rounded half to even",
         [](ProjectRec& f) {
             f.OtherCost = Millions(2) - Money::FromRaw(5);
             Points(f, 50, 50);
         },
         Millions(74), Millions(50) - Money::FromRaw(5), Millions(10), Millions(10),
         Millions(24) + Money::FromRaw(5), Millions(24) + Money::FromRaw(4), Millions(74),
         Millions(60), Millions(40)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectRec f = BaseFilm();
        c.setUp(f);
        f.RevenueStreams[5] = Money(7);  // a role without points keeps its payout field
        ComputeFilmRevenueTotals(f);

        EXPECT_EQ(f.FranchiseValue1, Millions(21));  // domestic ancillary sum
        EXPECT_EQ(f.FranchiseValue2, Millions(3));   // foreign ancillary sum
        EXPECT_EQ(f.RevenueTotal9, c.gross);
        EXPECT_EQ(f.TotalCost, c.cost);
        EXPECT_EQ(f.DomesticPA, c.domesticPA);
        EXPECT_EQ(f.ForeignPA, c.foreignPA);
        EXPECT_EQ(f.RevenueTotal1, c.net);
        EXPECT_EQ(f.RevenueTotal3, c.points);
        EXPECT_EQ(f.RevenueTotal8, c.revenue);
        EXPECT_EQ(f.RevenueTotal4, c.domSummary);
        EXPECT_EQ(f.RevenueTotal5, c.forSummary);
        EXPECT_EQ(f.RevenueStreams[5], Money(7));
        EXPECT_EQ(f.RevenueStreams[1] + f.RevenueStreams[11], f.RevenueTotal3);
        if (c.net <= Money()) {
            EXPECT_EQ(f.RevenueStreams[1], Money());
        }

        // The identities every film keeps.
        EXPECT_EQ(f.RevenueTotal10, f.RevenueTotal8 - f.RevenueTotal3);
        EXPECT_EQ(f.RevenueTotal1, f.RevenueTotal9 - f.TotalCost);
        EXPECT_EQ(f.RevenueTotal2, f.RevenueTotal1 - f.RevenueTotal3);
        EXPECT_EQ(f.RevenueTotal8, f.RevenueTotal6 + f.RevenueTotal7);
        EXPECT_EQ(f.NegativeCost, f.TalentCostTotal + f.ProductionBudget);
    }
}

TEST(FilmRevenueTotals, TheRegionalShareStaysWithinTheWholeMarket) {
    // partnership total, territories with a partner (percent), share
    struct Case {
        Money total;
        std::vector<std::pair<int, float>> territories;
        float share;
    } cases[] = {
        {Money(), {}, 1.0f},             // no foreign-side partner: the whole market
        {Money(), {{2, 25.0f}}, 0.75f},  // the territories sold decide, not the total
        {Money(1), {}, 1.0f},
        {Money(1), {{2, 10.0f}, {7, 15.0f}}, 0.75f},
        {Money(1), {{1, 60.0f}, {2, 70.0f}}, 0.0f},
        {Money(1), {{1, -10.0f}}, 1.0f},
    };
    for (const auto& c : cases) {
        ProjectRec f;
        f.MarketBudgetTotal = c.total;
        for (auto [t, percent] : c.territories) {
            f.RegionalPartners[t] = 1;
            f.MarketShare[t] = percent;
        }
        EXPECT_EQ(RegionalShare(f), c.share) << c.territories.size();
    }

    // The premiere's call works on the current project.
    CurProject = BaseFilm();
    ComputeFilmRevenueTotals();
    EXPECT_EQ(CurProject.RevenueTotal9, Millions(74));
}

}  // namespace
}  // namespace velmora
