// The cost-to-date page: the lines before and after the start of pre-production, the running
// total and where the cost to date is marked, the talent-pay button and the deal note.
#include <gtest/gtest.h>

#include <string>

#include "assistant/assistant_help.h"
#include "core/data_files_fixture.h"
#include "core/dictionary.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "projects/cost_to_date_page.h"
#include "projects/project_page_colours.h"
#include "support/shipped_data.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

class CostToDatePage : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(test::UseShippedData());
        CurScreen = 3;
        CurPage = 1;
        CurProject = ProjectRec();
        ProjectRec& p = CurProject;
        p.SourceCost = Money(1000000);
        p.WritingCost = Money(500000);
        p.BudgetItem4 = Money(2000000);        // pre-production
        p.BudgetItem7 = Money(3000000);        // post-production
        p.BudgetItem1 = Money(10000000);       // the shooting lines: crews,
        p.BudgetItem3 = Money(3000000);        // level lines
        p.BudgetItem5 = Money(1750000);        // and departments
        p.ProductionBudget = Money(99000000);  // a stale total: no row reads it
        p.TalentCostTotal = Money(4000000);
        p.HireTableTotal = Money(250000);
        p.SoundtrackCost = Money(100000);
        p.ReleaseCostD = Money(300000);  // prints
        p.ReleaseCostE = Money(50000);   // add-ons
        p.ReleaseCostC = Money(700000);  // advertising
        p.ForeignPA = Money(1050000);    // the foreign release
        p.DvdCost = Money(60000);
        // Role 2 a hired voice-over, role 3 a voice-over nobody holds, role 4 on screen.
        for (int r : {2, 3, 4}) {
            p.RoleSalary[r] = Money(100000 * r);
            p.RoleDesc5[r] = r == 4 ? 3 : 12;
            p.RoleHiredId[r] = r == 3 ? 0 : 40 + r;
            p.RoleTalentId[r] = p.RoleHiredId[r];
        }
    }
    static std::string Value(int row) { return ItemText(ScreenItems[row].ValueText); }
    static std::string Mark(int row) { return ItemText(ScreenItems[row].Caption2); }
    // The rows whose second caption carries the mark.
    static std::vector<int> Marked() {
        std::vector<int> rows;
        for (int r = 1; r <= 25; ++r)
            if (!Mark(r).empty() && r != 2) rows.push_back(r);
        return rows;
    }
};

TEST_F(CostToDatePage, LinesWaitForTheGreenlightAndTheStart) {
    // greenlit, started, the amounts of rows 4-21 and the total of row 23
    const long long before[] = {1000000, 500000, 0, 0, 0, 0, 0, 250000, 0, 0, 0, 0, 0, 0};
    // The voice fees (row 8) and the rest of the cast (row 11) make the cast total of $4,000,000.
    const long long after[] = {1000000, 500000, 2000000, 200000, 14750000, 3800000, 3000000,
                               250000,  100000, 300000,  50000,  700000,   1050000, 60000};
    const int rows[] = {4, 5, 7, 8, 9, 11, 13, 14, 16, 17, 18, 19, 20, 21};
    const struct {
        bool greenlit, started;
        const long long* amounts;
    } cases[] = {
        {false, false, before}, {true, false, before}, {false, true, before}, {true, true, after}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.greenlit) + std::to_string(c.started));
        CurProject.Greenlight = c.greenlit;
        CurProject.PreProductionStarted = c.started;
        BuildCostToDateItems();
        long long total = 0;
        for (int k = 0; k < 14; ++k) {
            EXPECT_EQ(Value(rows[k]), FormatMoney(Money(c.amounts[k]))) << "row " << rows[k];
            total += c.amounts[k];
        }
        EXPECT_EQ(Value(kCostTotalRow), FormatMoney(Money(total)));
        EXPECT_EQ(ScreenItems[kCostTotalRow].ValueColour, ColorHighlight());
        for (int blank : {1, 3, 6, 10, 12, 15, 22, 24, 25})
            EXPECT_EQ(ItemText(ScreenItems[blank].Caption1), "") << blank;
    }
}

TEST_F(CostToDatePage, TheCostToDateIsMarkedWhereTheLinesReachIt) {
    // greenlit and started, cost to date, the rows marked
    const struct {
        bool started;
        long long costToDate;
        std::vector<int> marked;
    } cases[] = {
        {false, 1500000, {5}},
        {false, 1200000, {}},
        {false, 1750000, {14}},  // after the $0 lines in between
        {true, 1500000, {5}},    // the $0 line after it (none here) never carries it
        {true, 3700000, {8}},
        // Regression: row 11 counted the voice fees of row 8 again, so once shooting began its
        // cost marked no row.
        {true, 22250000, {11}},
        {true, 0, {}},  // lines of $0 at the start reach 0 but carry nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.costToDate);
        CurProject.Greenlight = c.started;
        CurProject.PreProductionStarted = c.started;
        CurProject.CostToDate = Money(c.costToDate);
        BuildCostToDateItems();
        EXPECT_EQ(Marked(), c.marked);
        for (int r : c.marked) EXPECT_EQ(Mark(r), FormatMoney(Money(c.costToDate)));
    }
}

TEST_F(CostToDatePage, TalentPayButtonAndDealNote) {
    // A zero amount at the start reaches a cost to date of 0 without a mark.
    CurProject.SourceCost = Money(0);
    CurProject.CostToDate = Money(0);
    BuildCostToDateItems();
    EXPECT_TRUE(Marked().empty());

    // talent paid, production deal, button on row 14, payments listed on a click, the note
    for (const bool paid : {false, true}) {
        for (const bool deal : {false, true}) {
            SCOPED_TRACE(std::to_string(paid) + std::to_string(deal));
            ResetAssistantHelp();
            CurProject.HireTableTotal = Money(paid ? 250000 : 0);
            CurProject.HireCodes[3] = paid ? 2 : 0;
            CurProject.HireAmounts[3] = Money(paid ? 250000 : 0);
            CurProject.ProductionDeal = deal;
            DrawCostToDatePage();
            EXPECT_EQ(ScreenItems[kCostTalentPaidRow].Sprite1Type, paid ? 23 : -1);
            EXPECT_EQ(ScreenItems[4].HasHelp, deal ? -1 : 0);
            if (deal) {
                EXPECT_EQ(ScreenItems[4].HelpNo, 359);
            }
            EXPECT_EQ(ScreenLayout.BlockText.trimmed().empty(), !deal);
            EXPECT_EQ(ScreenItems[8].HelpNo, 330);
            EXPECT_EQ(ScreenItems[2].HelpNo, 9);
            CurItem = 13;
            CostToDateClick();
            EXPECT_TRUE(AsstMessageShown.empty());
            CurItem = kCostTalentPaidRow;
            CostToDateClick();
            EXPECT_EQ(AsstMessageShown.empty(), !paid);
            if (paid) {
                EXPECT_NE(AsstMessageShown.find(GetDictText(557)), std::string::npos);
                EXPECT_NE(AsstMessageShown.find("$250,000"), std::string::npos);
            }
        }
    }
}

}  // namespace
}  // namespace velmora
