// The studio cash report: the statement rows with their help records, the colour of the net,
// the list of every studio with one and with ten studios, the viewer's colours beside the shown
// studio's, the layout and a bankrupt studio's stamp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/screen_state.h"
#include "finance/ledger.h"
#include "records/reports_fixture.h"
#include "records/studio_cash_report.h"
#include "support/test_support.h"

namespace velmora {
namespace {

using test::kShown;
using test::kViewer;

struct CashReport : test::ReportsFixture {
    void SetUp() override {
        ReportsFixture::SetUp();
        CurPage = 3;
        SelStudio = 2;
        PlayerRec& p = Players[2];
        p.StartingStudioCash = Money(50000000);
        p.StudioCash = Money(41000000);
        p.OutstandingLoan = Money(7000000);
        p.RevenueLedger[RevenueAccount::Total].Total = Money(30000000);
        Studios[2].ExpenseLedger[ExpenseAccount::Total].Total = Money(32000000);
        Studios[2].NetResult.Total = Money(-9000000);
    }
};

TEST_F(CashReport, TheStatementRows) {
    DrawStudioCashReport();
    struct Row {
        int item;
        const char* label;
        std::string second, third;
        int help;  // 0: none
    } const rows[] = {
        {6, "Starting Cash", "", "$50,000,000", 320},
        {8, "Total Revenue", "$30,000,000", "", 321},
        {9, "Total Expenses", "$32,000,000", "", 322},
        {10, "Outstanding Loan", "$7,000,000", "", 0},
        {12, "Net", "-$9,000,000", "-$9,000,000", 323},
        {14, "Studio Cash", "", "$41,000,000", 324},
    };
    for (const Row& r : rows) {
        const ScreenItem& it = ScreenItems[r.item];
        EXPECT_EQ(C1(r.item), r.label);
        EXPECT_EQ(C2(r.item), r.second) << r.label;
        EXPECT_EQ(C3(r.item), r.third) << r.label;
        EXPECT_EQ(it.HasHelp, r.help ? -1 : 0) << r.label;
        if (r.help) {
            EXPECT_EQ(it.HelpNo, r.help);
        }
    }
    for (int k : {1, 2, 3, 4, 5, 7, 11, 13, 15, 31}) EXPECT_EQ(ScreenItems[k].IsShown, 0) << k;
    EXPECT_EQ(ScreenItems[8].Caption2Colour, kShown[1]);
    EXPECT_EQ(ScreenItems[9].Caption1Colour, kShown[2]);
    EXPECT_EQ(ScreenItems[14].Caption3Colour, kShown[1]);
}

TEST_F(CashReport, ANetOfZeroIsAWarningAnyGainIsNot) {
    const std::pair<long long, int> cases[] = {{0, 2}, {1, 1}, {-1, 2}, {5000000, 1}};
    for (const auto& [net, slot] : cases) {
        Studios[2].NetResult.Total = Money(net);
        DrawStudioCashReport();
        const ScreenItem& it = ScreenItems[12];
        for (Colour c : {it.Caption1Colour, it.Caption2Colour, it.Caption3Colour})
            EXPECT_EQ(c, kShown[slot]) << net;
    }
}

TEST_F(CashReport, OneStudioAndTenStudios) {
    CurGame.NumStudios = 1;
    Players[1].StudioCash = Money(12000000);
    Players[1].OutstandingLoan = Money(0);
    DrawStudioCashReport();
    EXPECT_EQ(C1(33), "Studio Cash Amounts");
    EXPECT_EQ(ScreenItems[33].Heading, -1);
    EXPECT_EQ(C1(34), "Northstar Pictures");
    EXPECT_EQ(V(34), "$12,000,000");
    EXPECT_EQ(C1(35), "Loan Amount");
    EXPECT_EQ(V(35), "$0");
    for (int k = 36; k <= 62; ++k) EXPECT_EQ(ScreenItems[k].IsShown, 0) << k;
    EXPECT_EQ(ScreenItems[32].IsShown, 0);

    CurGame.NumStudios = 10;
    for (int s = 3; s <= 10; ++s) Players[s].StudioName = "  Studio " + std::to_string(s) + "  ";
    Players[10].OutstandingLoan = Money(250000);
    DrawStudioCashReport();
    EXPECT_EQ(C1(58), "Studio 9");
    EXPECT_EQ(ScreenItems[60].IsShown, 0);
    EXPECT_EQ(C1(61), "Studio 10");
    EXPECT_EQ(C1(62), "Loan Amount");  // the tenth studio's loan on the column's last row
    EXPECT_EQ(V(62), "$250,000");
    EXPECT_EQ(ScreenItems[63].IsShown, 0);
    EXPECT_EQ(ScreenLayout.ColRows[2], 31);
    EXPECT_EQ(ScreenLayout.ColumnCount, 2);
}

TEST_F(CashReport, TheViewersColoursBesideTheShownStudios) {
    DrawStudioCashReport();
    const ScreenItem& start = ScreenItems[6];
    EXPECT_EQ(start.Caption1Colour, kShown[4]);
    EXPECT_EQ(start.Caption3Colour, kViewer[4]);
    EXPECT_EQ(ScreenItems[33].Caption1Colour, kViewer[4]);
    EXPECT_EQ(ScreenItems[37].Caption1Colour, kShown[3]);  // a studio's name
    EXPECT_EQ(ScreenItems[37].ValueColour, kViewer[1]);
    EXPECT_EQ(ScreenItems[38].ValueColour, kViewer[2]);
    EXPECT_EQ(ScreenItems[37].ValueAlign, 1);
}

TEST_F(CashReport, TheLayoutOnAWindow1024Wide) {
    DrawStudioCashReport();
    const ScreenLayoutRec& L = ScreenLayout;
    EXPECT_EQ(L.ColLeft[1], 5);
    EXPECT_EQ(L.ColRight[1], 505);
    EXPECT_EQ(L.Cap1Left[1], 25);
    EXPECT_EQ(L.Cap1Right[1], 165);
    EXPECT_EQ(L.Cap2Left[1], 185);
    EXPECT_EQ(L.Cap2Right[1], 340);
    EXPECT_EQ(L.Cap3Left[1], 345);
    EXPECT_EQ(L.Cap3Right[1], 500);
    EXPECT_EQ(L.ColLeft[2], 560);
    EXPECT_EQ(L.ColRight[2], 1000);
    EXPECT_EQ(L.Cap1Left[2], 580);
    EXPECT_EQ(L.Cap1Right[2], 780);
    EXPECT_EQ(L.ValueLeft[2], 800);
    EXPECT_EQ(L.ValueRight[2], 950);
    EXPECT_EQ(L.HelpRight[1], 25);
    EXPECT_EQ(L.LineX1[1], 0);  // no separator lines
}

TEST_F(CashReport, ABankruptStudiosPageIsStamped) {
    std::vector<TextDrawCall> calls;
    SetTextRecorder([&](const TextDrawCall& c) {
        if (c.text == "Bankrupt") calls.push_back(c);
    });
    DrawStudioCashReport();
    EXPECT_TRUE(calls.empty());
    Players[2].InDebtFlag = Flag::True;
    DrawStudioCashReport();
    SetTextRecorder({});
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].rect.left, 10);
    EXPECT_EQ(calls[0].rect.right, 502);
}

}  // namespace
}  // namespace velmora
