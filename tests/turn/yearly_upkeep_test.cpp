// The owner's March upkeep with scripted draws, the rise of the upkeep amounts, and the loan
// interest charged at a person's turn start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/money_text.h"
#include "core/registers.h"
#include "finance/ledger.h"
#include "platform/random.h"
#include "turn/turn_fixture.h"
#include "turn/yearly_upkeep.h"

namespace velmora {
namespace {

using test::TurnFixture;

struct Upkeep : TurnFixture {
    void SetUp() override {
        // The base class has to prepare the game first, and since this override replaces its SetUp
        // it must be called by name. The amounts below are set afterwards so that they stand.
        TurnFixture::SetUp();
        const long long aircraft[] = {4000000, 10000000, 40000000, 50000000, 100000000};
        const long long ships[] = {2000000, 5000000, 10000000, 50000000, 500000000};
        for (int k = 1; k <= 5; ++k) {
            // The game's tables count the kinds from 1, the local arrays from 0.
            CurGame.AircraftUpkeep[k] = Money(aircraft[k - 1]);
            CurGame.ShipUpkeep[k] = Money(ships[k - 1]);
        }
        // The tests count checks from here; a different start would move the tenth one.
        CurGame.MaintenanceRiseCount = 0;
        Month(3, 2);
    }

    // The kinds of the agenda items, in order.
    static std::vector<int> Kinds() {
        std::vector<int> kinds;
        for (int i = 1; i <= AgendaCount; ++i) kinds.push_back(Agenda[i].Kind);
        return kinds;
    }
    // Returns the line of the first item of that kind. The fallback text makes a missing item look
    // different from one whose line is blank.
    static std::string SecondLine(int kind) {
        for (int i = 1; i <= AgendaCount; ++i)
            if (Agenda[i].Kind == kind) return Agenda[i].SecondLine.trimmed();
        return "(none)";
    }
};

// The counter goes up with every studio's check, not once a year. With three studios nine checks
// pass in three Marches, so the tenth is that of studio 1 in the fourth.
TEST_F(Upkeep, TheAmountsRiseEveryTenthCheckBeforeThatStudioIsCharged) {
    // studios in the game, the (March, studio) whose check raises the amounts
    struct Case {
        int studios;
        std::vector<std::pair<int, int>> rises;
    } cases[] = {
        {10, {{1, 10}, {2, 10}, {3, 10}, {4, 10}}},  // every March, at the tenth studio
        {3, {{4, 1}}},                               // the tenth check: the fourth March
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.studios);
        // The counter and the amounts belong to the game and not to a studio, so the rises of the
        // first case have to be undone before the second.
        CurGame.MaintenanceRiseCount = 0;
        CurGame.AircraftUpkeep[1] = Money(4000000);
        CurGame.ShipUpkeep[5] = Money(500000000);
        std::vector<std::pair<int, int>> rises;
        for (int march = 1; march <= 4; ++march)
            for (int s = 1; s <= c.studios; ++s) {
                CurPlayer = s;
                // With a single aircraft of kind 1, the upkeep paid equals the amount per
                // aircraft, which makes it plain whether the old or the new figure was charged.
                Players[s].AircraftOwned[1] = 1;
                const Money before = CurGame.AircraftUpkeep[1];
                MaintenanceCheck();
                if (CurGame.AircraftUpkeep[1] != before) {
                    rises.push_back({march, s});
                    EXPECT_EQ(CurGame.AircraftUpkeep[1], before + Money(1000000));
                    EXPECT_EQ(Players[s].AircraftUpkeepPaid[1], before + Money(1000000))
                        << "the riser pays the new amount";
                }
                // The check that reaches ten also starts the count again, so no studio ever leaves
                // a ten behind.
                EXPECT_LT(CurGame.MaintenanceRiseCount, 10);
            }
        EXPECT_EQ(rises, c.rises);
        // Every rise adds 1,000,000 here as well, so four rises end at 504,000,000 and a single
        // one at 501,000,000.
        EXPECT_EQ(CurGame.ShipUpkeep[5],
                  Money(500000000) + Money(1000000) * static_cast<double>(rises.size()))
            << "the ship amounts rise with the aircraft";
    }
}

// The rise counter is not reset between the cases. Six checks stay below ten, so the amounts hold
// still; a tenth case would raise them before its own charge.
TEST_F(Upkeep, AircraftShipsAndAHomeArePaidAndTold) {
    struct Case {
        const char* name;
        // The upkeep is the number owned times the amount for the kind. One aircraft of kind 1 and
        // one of kind 5 cost 4,000,000 + 100,000,000, and one ship of kind 2 with three of kind 5
        // cost 5,000,000 + 1,500,000,000.
        std::vector<std::pair<int, int>> aircraft, ships;  // (kind, owned)
        int location;
        long long value;
        int outdoor, indoor;
        std::vector<float> draws;
        std::vector<int> kinds;  // agenda items, in order
        // For the home with staff the gain is 10,000,000 times 0.09 as a float, which is
        // 900,000.0358. The new value is 10,900,000.0358, and the tax of a tenth is taken from
        // that new value: 1,090,000.0036 after rounding.
        Money aircraftPaid, shipsPaid, newValue, tax, staff;
        std::vector<std::pair<int, std::string>> lines;  // (kind, second line)
    } cases[] = {
        {"an owner with nothing", {}, {}, 0, 0, 0, 0, {}, {}, {}, {}, {}, {}, {}, {}},
        {"a home value but no home",
         {},
         {},
         0,
         5000000,
         2,
         0,
         {},
         {},
         {},
         {},
         Money(5000000),
         {},
         {},
         {}},
        {"two aircraft of kind 3",
         {{3, 2}},
         {},
         0,
         0,
         0,
         0,
         {},
         {149},
         Money(80000000),
         {},
         {},
         {},
         {},
         {{149, FormatMoney(Money(80000000))}}},
        {"aircraft and ships of several kinds",
         {{1, 1}, {5, 1}},
         {{2, 1}, {5, 3}},
         0,
         0,
         0,
         0,
         {},
         {149, 150},
         Money(104000000),
         Money(1505000000),
         {},
         {},
         {},
         {{150, FormatMoney(Money(1505000000))}}},
        // p = 9: the single-precision factor leaves a fraction on the gain.
        {"a home with staff",
         {},
         {},
         4,
         10000000,
         2,
         3,
         {0.5f},
         {153, 152},
         {},
         {},
         Money::FromRaw(109000000358),
         Money::FromRaw(10900000036),
         Money(250000),
         {{153, FormatMoney(Money::FromRaw(9000000358))},
          {152, FormatMoney(Money(1090000) + Money(250000))}}},
        {"a home without staff, p = 14 at the top draw",
         {},
         {},
         1,
         1000000,
         0,
         0,
         {0.9999f},
         {153, 152},
         {},
         {},
         Money::FromRaw(11400000006),  // 0.14 as a single is a shade above 0.14
         Money::FromRaw(1140000001),
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAgenda();
        CurPlayer = 2;
        PlayerRec& p = Players[2];
        // A new record drops the fleet, home and costs of the case before, which would otherwise
        // be charged again.
        p = PlayerRec();
        p.StudioName = "Harbor Lights";
        for (int k = 1; k <= 5; ++k) {
            p.AircraftUpkeepPaid[k] = Money(7);  // last March's figures are replaced, by 0 too
            p.YachtUpkeepPaid[k] = Money(7);
        }
        for (auto [kind, owned] : c.aircraft) p.AircraftOwned[kind] = owned;
        for (auto [kind, owned] : c.ships) p.YachtsOwned[kind] = owned;
        p.Home.HomeLocation = c.location;
        p.Home.HomeMarketValue = Money(c.value);
        p.Home.HomeOutdoorStaff = c.outdoor;
        p.Home.HomeIndoorServants = c.indoor;
        // Enough to pay the dearest case, whose upkeep comes to 1,609,000,000.
        p.PersonalCash = Money(5000000000LL);
        ScriptRandomDraws(c.draws);
        const long long draws = RandomDrawCount();
        UserChoice = 0;

        MaintenanceCheck();

        // Only an owner with a home takes a draw, and then just one, for the rise in its value.
        EXPECT_EQ(RandomDrawCount() - draws, static_cast<long long>(c.draws.size()));
        EXPECT_EQ(Kinds(), c.kinds);
        Money aircraft, ships;
        for (int k = 1; k <= 5; ++k) {
            aircraft += p.AircraftUpkeepPaid[k];
            ships += p.YachtUpkeepPaid[k];
        }
        EXPECT_EQ(aircraft, c.aircraftPaid);
        EXPECT_EQ(ships, c.shipsPaid);
        // The total is stored beside the amounts by kind and has to agree with their sum.
        EXPECT_EQ(p.AircraftMaintenance, c.aircraftPaid);
        EXPECT_EQ(p.YachtMaintenance, c.shipsPaid);
        // A location of 0 means no home. The value then stays as it was, and no tax or staff is
        // charged even if a staff number is entered.
        EXPECT_EQ(p.Home.HomeMarketValue, c.location > 0 ? c.newValue : Money(c.value));
        EXPECT_EQ(p.Home.HomePropertyTax, c.tax) << "the tax is stored as charged";
        EXPECT_EQ(p.StaffCost, c.staff);
        // The owner pays every charge, each cut to whole units as posted.
        const Money taxPosted = Money(static_cast<long long>(c.tax.toDouble()));
        EXPECT_EQ(p.PersonalCash,
                  Money(5000000000LL) - c.aircraftPaid - c.shipsPaid - taxPosted - c.staff);
        for (const auto& [kind, line] : c.lines) EXPECT_EQ(SecondLine(kind), line) << kind;
        // These registers are shared, so the check has to leave them empty for whoever uses them
        // next.
        EXPECT_EQ(ScratchCyD, Money());
        EXPECT_EQ(ScratchCyE, Money());
        EXPECT_EQ(UserChoice, 0);
    }
}

TEST_F(Upkeep, TheLoanInterestIsOnePercentEveryTurnAndTheLoanStays) {
    // loan, interest as computed, as posted (cut to whole units)
    struct Case {
        // Raw units are ten-thousandths, so 123456789 is 12,345.6789. One percent of it is
        // 123.456789, of which 123 is posted.
        long long loanRaw;
        Money posted;
    } cases[] = {
        {250000000000LL, Money(250000)},  // $25,000,000
        {123456789LL, Money(123)},        // $12,345.6789: $123.456789 is cut to $123
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loanRaw);
        ResetAgenda();
        CurPlayer = 2;
        PlayerRec& p = Players[2];
        const Money loan = Money::FromRaw(c.loanRaw);
        p.OutstandingLoan = loan;
        // The cash is above zero from start to end, so the charge follows from the loan and not
        // from a negative balance.
        p.StudioCash = Money(1000000);
        // The studio's ledger is not cleared between the cases, so only the increase since this
        // point is compared.
        const Money interestBefore = Studios[2].ExpenseLedger[ExpenseAccount::LoanInterest].Total;
        ChargeNegativeCash();
        // The second call must charge the same amount again, which it can do only if the first did
        // not add its interest to the loan.
        ChargeNegativeCash();
        EXPECT_EQ(p.OutstandingLoan, loan);
        EXPECT_EQ(p.StudioCash, Money(1000000) - c.posted - c.posted);
        EXPECT_EQ(Studios[2].ExpenseLedger[ExpenseAccount::LoanInterest].Total - interestBefore,
                  c.posted + c.posted);
        // Each call adds an item of its own; the two charges are not merged into one.
        ASSERT_EQ(AgendaCount, 2);
        EXPECT_EQ(Agenda[1].Kind, 69);
        EXPECT_EQ(Agenda[1].SecondLine.trimmed(), FormatMoney(c.posted));
        EXPECT_EQ(ScratchCyA, Money()) << "the item clears the amount it showed";
    }
}

}  // namespace
}  // namespace velmora
