// The perk costs of both term columns of the negotiation record.
#include <gtest/gtest.h>

#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "negotiation/contract_record.h"
#include "negotiation/perk_costs.h"

namespace velmora {
namespace {

// Prices the perks of one term column at a time and checks that the other column stays at zero.
// Each case runs once per column on a fresh project and contract record: the terms go in,
// AgentCalculatePerkCost fills the cells and totals, and both are compared with the table. The
// game's price table is filled once, before the cases, and they all share it.
TEST(PerkCosts, EachColumnPricedForTheProjectsProductionMonths) {
    test::MakeWorkingFolder();
    test::OpenTestGameDict({});
    // Perk kind k at level L costs k x 1,000 + L.
    for (int k = 1; k <= 13; ++k)
        for (int level = 1; level <= 10; ++level) CurGame.PerkCosts(k, level) = k * 1000 + level;
    struct Case {
        const char* name;
        int months;
        int perDiem, decorating, nude, stunts, trailer, hair, wardrobe, transport;
        int costs[14];  // cells 1-13 (element 0 unused); -1 = left empty
        int perks;
    };
    // Monthly perks cost price times months: in the third case trailer level 1 gives 3 x 3,001 =
    // 9,003, hair level 2 gives 3 x 5,002 = 15,006 and transport 3 x 13,001 = 39,003, together
    // 63,012.
    const Case cases[] = {
        {"only a per diem",
         4,
         1000,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 4000, 0, -1, -1, 0},
         4000},
        {"no production months: the one-off perks still count",
         0,
         1000,
         5000,
         0,
         0,
         3,
         0,
         2,
         1,
         {0, 0, 0, 0, 5000, 0, 0, 7002, 0, 0, 0, -1, -1, 0},
         12002},
        {"monthly perks; nude scenes and stunts cost nothing",
         3,
         0,
         0,
         3,
         2,
         1,
         2,
         0,
         1,
         {0, 0, 0, 9003, 0, 15006, 0, 0, 0, 0, 0, -1, -1, 39003},
         63012},
    };
    for (const Case& c : cases) {
        for (int col = 1; col <= 2; ++col) {
            SCOPED_TRACE(std::string(c.name) + ", column " + std::to_string(col));
            CurProject = ProjectRec();
            CurProject.PhaseMonths[2] = c.months;
            // Clears what the previous pass left, or the checks on the other column would meet its
            // costs.
            ResetContractRec();
            ContractRec& n = NegotiationRec;
            n.Salary[col] = Money(250000);
            n.PerDiem[col] = Money(c.perDiem);
            n.DecoratingBudget[col] = Money(c.decorating);
            n.NudeScenes[col] = c.nude;
            n.Stunts[col] = c.stunts;
            n.Trailer[col] = c.trailer;
            n.HairStylist[col] = c.hair;
            n.WardrobeBudget[col] = c.wardrobe;
            n.Transportation[col] = c.transport;
            AgentCalculatePerkCost();
            for (int k = 1; k <= 13; ++k) {
                SCOPED_TRACE(k);
                // The cells lie column after column, 13 to each, so kind 3 of column 2 is cell 16.
                // A cell holding zero still counts as set.
                EXPECT_EQ(n.PerkCostCells[(col - 1) * 13 + k].IsSet, c.costs[k] >= 0);
                EXPECT_EQ(n.PerkCost(k, col), Money(c.costs[k] < 0 ? 0 : c.costs[k]));
                EXPECT_EQ(n.PerkCost(k, 3 - col), Money());
            }
            EXPECT_EQ(n.TotalPerksCost[col], Money(c.perks));
            EXPECT_EQ(n.TotalContractCost[col], Money(250000 + c.perks));
            EXPECT_EQ(n.TotalContractCost[3 - col], Money());
        }
    }
}

}  // namespace
}  // namespace velmora
