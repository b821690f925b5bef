// Release costs and cast costs of a project: release sizes, add-ons, the cleared release
// block, hired roles and minor-role tiers.
#include <gtest/gtest.h>

#include "core/converter_fixture.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "projects/project_costs.h"
#include "setup/default_records.h"
#include "support/money_print.h"

namespace velmora {

namespace {

// Both calculations work on the global CurProject and leave their results there, so the tests fill
// that record, call and read it back.
struct Costs : ::testing::Test {
    void SetUp() override {
        test::OpenConverterDicts();
        ResetGameVariables();
        CurProject = ProjectRec();
    }
};

// From size 2 to 50 each step stands for 250 screens, and a screen costs 4,000 in prints. Size 8
// gives 2,000 screens and 8,000,000; add-on A at 1,000 a screen and the flat 1,000,000 of B make
// 3,000,000. With 3,500,000 of marketing the release costs 14,500,000.
TEST_F(Costs, ReleaseCosts) {
    // release size code, add-on codes A and B, marketing amounts; prints, add-ons, advertising
    // budget, release cost (domestic = foreign), whether the release block was cleared
    struct Case {
        const char* name;
        int screens, addOnA, addOnB;
        long long marketing[5];
        long long prints, addOns, advertising, release;
        bool cleared;
    } cases[] = {
        {"2,000 screens, a per-screen and a flat add-on",
         8,
         3,
         1,
         {1000000, 2000000, 0, 0, 500000},
         8000000,
         3000000,
         3500000,
         14500000,
         false},
        {"12,500 screens", 50, 4, 0, {0, 0, 0, 0, 1}, 50000000, 25000000, 1, 75000001, false},
        {"size 1 has no screens; the flat add-on still costs",
         1,
         2,
         1,
         {100, 0, 0, 0, 0},
         0,
         1000000,
         100,
         1000100,
         false},
        {"size 0 clears the release block and the marketing amounts",
         0,
         3,
         1,
         {1000000, 2000000, 0, 0, 500000},
         0,
         0,
         0,
         0,
         true},
        {"a size above 50 has no screens", 51, 2, 0, {0, 0, 0, 0, 0}, 0, 0, 0, 0, false},
        {"a negative size has no screens", -3, 4, 0, {0, 0, 0, 0, 0}, 0, 0, 0, 0, false},
        {"add-on codes above 4 cost nothing",
         8,
         5,
         200,
         {0, 0, 0, 0, 0},
         8000000,
         0,
         0,
         8000000,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectRec& p = CurProject;
        // Starts each case from a zero record, as a case that clears or fills fields would
        // otherwise affect the next.
        p = ProjectRec();
        p.Screens = c.screens;
        p.ReleaseByte2 = c.addOnA;
        p.ReleaseByte1 = c.addOnB;
        for (int k = 1; k <= 5; ++k) p.ReleaseCostItems[k] = Money(c.marketing[k - 1]);
        // These fields get nonzero values beforehand so that clearing them can be seen. Only size
        // 0 clears the block; sizes 51 and -3 just have no screens and keep it.
        for (int k = 1; k <= 8; ++k) p.AdCostsByGenre[k] = Money(100 * k);
        p.AdCostValue = Money(900);
        p.AdvancedRevenue = Money(50000);
        p.SoundtrackOn = true;
        // The cost counts only while the sound track is switched on. Size 0 switches it off, which
        // leaves the DVD cost alone: 20,000 instead of 320,000.
        p.SoundtrackCost = Money(300000);
        p.DvdCost = Money(20000);
        RecalcProjectReleaseCosts();
        EXPECT_EQ(p.ReleaseCostD, Money(c.prints));
        EXPECT_EQ(p.ReleaseCostE, Money(c.addOns));
        EXPECT_EQ(p.ReleaseCostA, Money(c.advertising));
        EXPECT_EQ(p.ReleaseCostB, Money(c.advertising));
        EXPECT_EQ(p.ReleaseCostC, Money(c.advertising));
        // Both sides get the full sum of prints, add-ons and advertising; it is not split between
        // them.
        EXPECT_EQ(p.DomesticPA, Money(c.release));
        EXPECT_EQ(p.ForeignPA, Money(c.release));
        EXPECT_EQ(p.OtherCost, Money(c.cleared ? 20000 : 320000));  // sound track + DVD
        const bool cleared = p.AdCostsByGenre[8] == Money() && p.AdCostValue == Money() &&
                             p.AdvancedRevenue == Money() && !p.SoundtrackOn.isSet() &&
                             p.ReleaseByte1 == 0 && p.ReleaseByte2 == 0 &&
                             p.ReleaseCostItems[1] == Money();
        EXPECT_EQ(cleared, c.cleared);
        // After a clear both codes are 0, so they can be compared with the chosen ones only in the
        // other cases. There even 200 is kept, although it costs nothing.
        if (!c.cleared) {
            EXPECT_EQ(int(p.ReleaseByte2), c.addOnA);  // codes stay as chosen
            EXPECT_EQ(int(p.ReleaseByte1), c.addOnB);
        }
    }
}

// Fees are the salaries of hired cast roles: 1,000,000 + 500,000 = 1,500,000. Minor roles cost
// count times tier price: at tier 5 two of the first kind cost 2 x 250,000 = 500,000, and at tier
// 2 five of the second kind cost 5 x 20,000 = 100,000.
TEST_F(Costs, CastCosts) {
    // hired roles (role, salary), roles with a salary but nobody hired; minor roles of the
    // first and second kind (count, tier); fees, first and second kind's cost, the tiers after
    struct Case {
        const char* name;
        int countA, tierA, countB, tierB;
        long long fees, costA, costB;
        int tierAAfter, tierBAfter;
    } cases[] = {
        {"six first-kind roles at tier 0 become tier 1", 6, 0, 0, 0, 1500000, 150000, 0, 1, 0},
        {"no roles: no cost and the tier stays", 0, 0, 0, 3, 1500000, 0, 0, 0, 3},
        {"tiers 5 and 2", 2, 5, 5, 2, 1500000, 500000, 100000, 5, 2},
        {"a tier above 5 is priced as 5 and kept", 2, 9, 3, 200, 1500000, 500000, 150000, 9, 200},
        {"second kind at tier 0", 0, 4, 4, 0, 1500000, 0, 40000, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectRec& p = CurProject;
        p = ProjectRec();
        p.RoleHiredId[1] = 7;
        p.RoleSalary[1] = Money(1000000);
        // Role 10 is the last one counted as cast; role 11 below it lies just outside.
        p.RoleHiredId[10] = 9;
        p.RoleSalary[10] = Money(500000);
        p.RoleSalary[2] = Money(400000);  // agreed, but nobody hired
        p.RoleHiredId[11] = 4;            // the director is not cast
        p.RoleSalary[11] = Money(2000000);
        // The numbers in the names cross over: RightsCount1 goes with StudioShare2 and
        // PartnerTotal2, RightsCount2 with StudioShare1 and PartnerTotal1.
        p.RightsCount1 = c.countA;
        p.StudioShare2 = c.tierA;
        p.RightsCount2 = c.countB;
        p.StudioShare1 = c.tierB;
        CalcProjectCastCosts();
        EXPECT_EQ(p.PartnerTotal3, Money(c.fees));
        EXPECT_EQ(p.PartnerTotal2, Money(c.costA));
        EXPECT_EQ(p.PartnerTotal1, Money(c.costB));
        EXPECT_EQ(p.TalentCostTotal, Money(c.fees + c.costA + c.costB));
        // A tier of 0 is raised to 1 in the record, but only if there are roles of that kind. A
        // tier above 5 is priced as 5 and stays as entered, so 9 is still 9 here.
        EXPECT_EQ(int(p.StudioShare2), c.tierAAfter);
        EXPECT_EQ(int(p.StudioShare1), c.tierBAfter);
    }
}

}  // namespace
}  // namespace velmora
