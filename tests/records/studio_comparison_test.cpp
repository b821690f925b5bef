// The studio comparison: the opening state, the year chooser's answer (and a chooser closed
// without one), the ranking with negative figures, the blocks for 4, 6 and 10 studios, the
// studio line with the bankrupt mark and the 50-character cut, the colours, the award years
// counted and the figures of the wealth comparisons.
#include <gtest/gtest.h>

#include <string>

#include "core/dictionary.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "finance/art_gallery.h"
#include "finance/ledger.h"
#include "records/reports_fixture.h"
#include "records/studio_comparison.h"
#include "support/test_support.h"
#include "ui/popup_choice.h"
#include "ui/popup_panel.h"

namespace velmora {
namespace {

using test::kViewer;

struct Compare : test::ReportsFixture {
    int chooserOpened = 0;

    void SetUp() override {
        ReportsFixture::SetUp();
        CurPage = 6;
        CurGame.NumStudios = 4;
        CurGame.YearsPlayed = 3;
        for (int s = 1; s <= 10; ++s) {
            Players[s].StyleColors[3] = test::kShown[3];  // only the viewer's colours may show
            if (s >= 3) Players[s].StudioName = "Studio " + std::to_string(s);
        }
        for (int k = 1; k <= 5; ++k) Players[1].StyleColors[k] = kViewer[k];
        Players[2].FirstName = "Mira";
        Players[2].MiddleName = "";
        Players[2].LastName = "Castell";
        Hooks.BuildPopUpPanel = [this] { ++chooserOpened; };
    }
    static void SetRevenue(int s, long long total, long long year3) {
        LedgerAccount& a = Players[s].RevenueLedger[RevenueAccount::Total];
        a.Total = Money(total);
        a.Years[3] = Money(year3);
    }
    static void Click(int item) {
        CurItem = static_cast<std::int16_t>(item);
        StudioComparisonClick();
    }
    static void ChooseYear(int value) {
        Click(1);
        PopUpKind = 75;
        PopUpValue = value;
        ApplyPopUpChoice();
    }
    // The studio line of rank r.
    static std::string Line(int r) { return C1(RankItem(r) + 1); }
    static int RankItem(int r) { return r <= 5 ? 31 + 6 * (r - 1) : 61 + 6 * (r - 6); }
};

TEST_F(Compare, OpensOnAllYearsAndComparisonOne) {
    SetRevenue(1, 5000000, 0);
    SetRevenue(2, 9000000, 0);
    SetRevenue(3, 1000000, 0);
    Studios[2].ProjectCounts[ProjectCount::Released].Total = 1234;
    CompareCode = 7;
    CompareYear = 4;
    OpenStudioComparison();
    EXPECT_EQ(ActionCode, 0);
    EXPECT_EQ(CompareCode, 1);
    EXPECT_EQ(C1(1), GetDictText(949));
    EXPECT_EQ(V(1), "All Years");
    EXPECT_EQ(ScreenItems[1].Sprite1Type, 18);
    EXPECT_EQ(ScreenItems[1].HelpNo, 255);
    for (int k : {5, 6, 7, 8, 9, 13, 14, 18, 19, 20, 21, 22, 23})
        EXPECT_EQ(ScreenItems[k].Sprite1Type, k == 5 ? 26 : 23) << k;
    for (int k : {2, 10, 15}) EXPECT_EQ(ScreenItems[k].IsShown, 0) << k;
    EXPECT_EQ(ScreenItems[3].Heading, -1);
    EXPECT_EQ(ScreenItems[3].Caption1Colour, kViewer[4]);
    EXPECT_EQ(Line(1), "Harbour Films");
    EXPECT_EQ(C1(33), GetDictText(1093));
    EXPECT_EQ(V(33), "$9,000,000");
    EXPECT_EQ(V(34), "1234");  // a count in plain digits
    EXPECT_EQ(Line(2), "Northstar Pictures");
    EXPECT_EQ(Line(3), "Studio 3");
    EXPECT_EQ(C1(RankItem(4)), "4");
    EXPECT_EQ(ScreenLayout.ColumnCount, 3);
}

TEST_F(Compare, TheYearChooserAndAChooserClosedWithoutAChoice) {
    SetRevenue(1, 5000000, 2000000);
    SetRevenue(2, 9000000, 1000000);
    OpenStudioComparison();
    ChooseYear(3);
    EXPECT_EQ(chooserOpened, 1);
    EXPECT_EQ(V(1), "1992");
    EXPECT_EQ(Line(1), "Northstar Pictures");
    EXPECT_EQ(V(33), "$2,000,000");

    // A wealth comparison ignores the year but the button keeps it.
    Players[2].Home.HomeSquareFeet = 14500;
    Click(19);
    EXPECT_EQ(V(1), "1992");
    EXPECT_EQ(Line(1), "Mira Castell " + DictMark441 + "Harbour Films" + DictMark442);
    EXPECT_EQ(V(33), "14,500");

    ChooseYear(0);
    EXPECT_EQ(V(1), "All Years");

    // The chooser opened and closed without a choice: the year stays.
    Click(1);
    EXPECT_EQ(ActionCode, 2);
    Click(5);
    EXPECT_EQ(CompareYear, 0);
    EXPECT_EQ(V(1), "All Years");
    EXPECT_EQ(Line(1), "Harbour Films");

    // A year index beyond the accounts is held to the last one.
    ActionCode = 500;
    ApplyComparisonYear();
    EXPECT_EQ(CompareYear, 101);
    EXPECT_EQ(V(1), "2090");
}

TEST_F(Compare, BlocksFor4_6And10Studios) {
    struct Case {
        int studios;
        int lastRankItem;
    } const cases[] = {{4, 49}, {6, 61}, {10, 85}};
    for (const Case& c : cases) {
        CurGame.NumStudios = static_cast<std::int16_t>(c.studios);
        for (int s = 1; s <= 10; ++s) SetRevenue(s, 1000000LL * (20 - s), 0);
        OpenStudioComparison();
        EXPECT_EQ(C1(c.lastRankItem), std::to_string(c.studios)) << c.studios;
        EXPECT_EQ(Line(c.studios),
                  c.studios == 2 ? "Harbour Films" : "Studio " + std::to_string(c.studios));
        const int next = c.lastRankItem + 6;
        EXPECT_TRUE(C1(next).empty()) << c.studios;
        if (c.studios == 4) {
            EXPECT_TRUE(C1(61).empty());
        }
        EXPECT_EQ(ScreenItems[c.lastRankItem].Heading, -1);
        EXPECT_EQ(ScreenItems[c.lastRankItem + 5].IsShown, 0);
    }
}

TEST_F(Compare, NegativeFiguresRankBelowZeroAndTheSmallestLossFirst) {
    const long long nets[] = {0, 100, -123, 0, -5};
    for (int s = 1; s <= 4; ++s) Studios[s].NetResult.Total = Money(nets[s]);
    Players[2].RevenueLedger[RevenueAccount::Total].Total = Money(-40);
    CurPlayer = 4;  // the viewer's own block, with a loss
    for (int k = 1; k <= 5; ++k) Players[4].StyleColors[k] = kViewer[k];
    OpenStudioComparison();
    Click(8);  // ranked by the net
    EXPECT_EQ(Line(1), "Northstar Pictures");
    EXPECT_EQ(Line(2), "Studio 3");
    EXPECT_EQ(Line(3), "Studio 4");
    EXPECT_EQ(Line(4), "Harbour Films");
    const int viewer = RankItem(3);
    EXPECT_EQ(ScreenItems[viewer + 1].Caption1Colour, kViewer[4]);
    EXPECT_EQ(ScreenItems[viewer + 2].Caption1Colour, kViewer[4]);
    EXPECT_EQ(V(viewer + 2), "-$5");
    EXPECT_EQ(ScreenItems[viewer + 2].ValueColour, kViewer[2]);
    const int last = RankItem(4);
    EXPECT_EQ(ScreenItems[last + 2].ValueColour, kViewer[2]);  // a loss, another studio's
    EXPECT_EQ(ScreenItems[last + 3].ValueColour, kViewer[3]);  // the revenue, never coloured
    EXPECT_EQ(ScreenItems[RankItem(1) + 2].ValueColour, kViewer[3]);

    // Ranked by films released, the net is the third figure and still coloured.
    Click(9);
    for (int r = 1; r <= 4; ++r) {
        const int item = RankItem(r);
        if (Line(r) != "Harbour Films") continue;
        EXPECT_EQ(ScreenItems[item + 4].ValueColour, kViewer[2]);
        EXPECT_EQ(ScreenItems[item + 3].ValueColour, kViewer[3]);
    }
}

TEST_F(Compare, TheStudioLineBankruptAndCut) {
    Players[2].InDebtFlag = Flag::True;
    Players[3].FirstName = "Bartholomew";
    Players[3].MiddleName = "Alexander";
    Players[3].LastName = "Worthington-Smythe";
    Players[3].StudioName = "Consolidated Amalgamated Pictures";
    SetRevenue(2, 3, 0);
    SetRevenue(3, 2, 0);
    SetRevenue(1, 1, 0);
    OpenStudioComparison();
    EXPECT_EQ(Line(1), "Harbour Films (Bankrupt)");
    EXPECT_EQ(ScreenItems[RankItem(1) + 1].Caption1Colour, kViewer[2]);

    Click(21);  // aircraft: the owner's name, no mark
    const std::string full = "Bartholomew Alexander Worthington-Smythe " + DictMark441 +
                             "Consolidated Amalgamated Pictures" + DictMark442;
    ASSERT_GT(full.size(), 50u);
    for (int r = 1; r <= 4; ++r) {
        const std::string line = Line(r);
        EXPECT_EQ(line.find("(Bankrupt)"), std::string::npos) << line;
        if (line.rfind("Bartholomew", 0) == 0) {
            EXPECT_EQ(line, full.substr(0, 50));
        }
        if (line.rfind("Mira", 0) == 0) {
            EXPECT_EQ(ScreenItems[RankItem(r) + 1].Caption1Colour, kViewer[3]);
        }
    }
}

TEST_F(Compare, AwardYearsCountedIncludeTheYearJudgedThisFebruary) {
    CurGame.YearsPlayed = 2;
    for (int c = 1; c <= 8; ++c) Studios[2].Nominations(1, c) = 1;
    Studios[2].Nominations(2, 1) = 3;
    Studios[2].Nominations(3, 1) = 50;  // the year in play, never judged yet
    Studios[2].AwardsWon(2, 3) = 2;
    OpenStudioComparison();
    Click(13);
    EXPECT_EQ(Line(1), "Mira Castell " + DictMark441 + "Harbour Films" + DictMark442);
    EXPECT_EQ(C1(RankItem(1) + 2), GetDictText(1611));
    EXPECT_EQ(V(RankItem(1) + 2), "11");
    EXPECT_EQ(C1(RankItem(1) + 3), GetPlayerDictText(82));
    EXPECT_EQ(V(RankItem(1) + 3), "2");
    // No third figure: two figure rows and two empty rows.
    EXPECT_EQ(ScreenItems[RankItem(1) + 4].IsShown, 0);
    EXPECT_EQ(ScreenItems[RankItem(1) + 5].IsShown, 0);
    Click(5);  // back to a comparison with a third figure
    EXPECT_EQ(ScreenItems[RankItem(1) + 4].IsShown, -1);
}

TEST_F(Compare, TheWealthFigures) {
    PlayerRec& p = Players[2];
    p.Home.HomeMarketValue = Money(2500000);
    p.Home.HomeSquareFeet = 9000;
    p.Home.HomeOutdoorStaff = 3;
    p.Home.HomeIndoorServants = 4;
    p.AircraftPurchase = Money(900000);
    p.TotalAircraftSales = Money(100000);
    p.AircraftOwned[2] = 1;
    p.AircraftOwned[5] = 2;
    p.YachtPurchase = Money(100);
    p.TotalYachtSales = Money(400);
    p.YachtsOwned[1] = 1;
    WealthTable.Owner[4] = 2;
    WealthTable.Price[4] = Money(70000);
    WealthTable.Owner[9] = 2;
    WealthTable.Price[9] = Money(30000);
    WealthTable.Owner[10] = 3;
    WealthTable.Price[10] = Money(999999);
    struct Case {
        int item;
        std::string f1, f2, f3;
    } const cases[] = {
        {18, "$2,500,000", "9,000", "7"},
        {19, "9,000", "$2,500,000", "7"},
        {20, "7", "$2,500,000", "9,000"},
        {21, "$800,000", "3", ""},
        {22, "-$300", "1", ""},
        {23, "$100,000", "2", ""},
    };
    OpenStudioComparison();
    for (const Case& c : cases) {
        Click(c.item);
        int r = 1;
        while (r <= 4 && Line(r).find("Harbour Films") == std::string::npos) ++r;
        ASSERT_LE(r, 4);
        const int item = RankItem(r);
        EXPECT_EQ(V(item + 2), c.f1) << c.item;
        EXPECT_EQ(V(item + 3), c.f2) << c.item;
        EXPECT_EQ(V(item + 4), c.f3) << c.item;
    }
}

}  // namespace
}  // namespace velmora
