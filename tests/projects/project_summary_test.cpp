// The Overview panel: the status line's text, colour and help by screen and status, the
// partner and release amounts and the total, the rows greyed without a screenplay, the vault's
// variant, the role rows, the layout and portrait places, and the advice row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assistant/assistant_help.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/main_window_values.h"
#include "projects/project_costs.h"
#include "projects/project_page_colours.h"
#include "projects/project_schedule.h"
#include "projects/project_summary.h"
#include "records/film_revenue_totals.h"
#include "release/marketing_costs.h"
#include "support/money_print.h"
#include "support/shipped_data.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

class ProjectSummary : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(test::UseShippedData());
        CurScreen = 3;
        CurPage = 2;
        CurProject = ProjectRec();
        CurProject.ScriptDone = true;
        CurProject.Status = 30;
        Players[2].StudioName = "Second Reel";
    }
    static std::string Caption(int item) { return ItemText(ScreenItems[item].Caption1); }
    static std::string Value(int item) { return ItemText(ScreenItems[item].ValueText); }
};

TEST_F(ProjectSummary, StatusLineByScreenAndStatus) {
    // screen, status, screenplay done, caption ("" = the status text), help, colour
    // (0 active, 1 normal, 2 highlight), help spot
    const struct {
        int screen, status;
        bool done;
        const char* caption;
        int help, colour;
        bool spot;
    } cases[] = {
        {3, 30, true, "", 484, 0, true},
        {3, 102, true, "Casting Incomplete - Pitch Deal", 505, 2, true},
        {3, 103, true, "Casting Incomplete - Package Deal", 521, 2, true},
        {123, 30, true, "Casting Incomplete - Package Deal", 521, 0, true},
        {121, 1, true, "Casting Incomplete - Pitch Meeting", 505, 2, true},
        {3, 20, true, "", 504, 2, true},
        {3, 20, false, "", 503, 2, true},
        {3, 26, true, "", 100, 2, true},
        {3, 244, true, "", 100, 2, true},
        {3, 132, true, "", 491, 1, true},
        {3, 255, true, "", 498, 1, true},
        {3, 245, true, "", 497, 2, true},
        {17, 255, true, "Released", 498, 1, false},
    };
    const Colour colours[] = {ColorActive(), ColorNormal(), ColorHighlight()};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen) + " " + std::to_string(c.status));
        CurScreen = c.screen;
        CurProject.Status = c.status;
        CurProject.ScriptDone = c.done;
        BuildProjectSummaryItems();
        const ScreenItem& line = ScreenItems[kSummaryStatusItem];
        if (*c.caption) {
            EXPECT_EQ(Caption(kSummaryStatusItem), c.caption);
        } else {
            std::string text;
            UserChoice = 0;
            ProjectStatusText(c.status, text);
            EXPECT_EQ(Caption(kSummaryStatusItem), text);
        }
        EXPECT_EQ(line.HelpNo, c.help);
        EXPECT_EQ(line.Caption1Colour, colours[c.colour]);
        EXPECT_EQ(line.HasHelp, c.spot ? -1 : 0);
        EXPECT_EQ(line.Heading, -1);
    }
}

TEST_F(ProjectSummary, PartnersReleaseSharesAndTotal) {
    ProjectRec& p = CurProject;
    p.SourceCost = Money(1000000);
    p.WritingCost = Money(500000);
    p.TalentCostTotal = Money(3000000);
    p.SoundtrackCost = Money(200000);
    p.DvdCost = Money(100000);
    p.BudgetItem4 = Money(2000000);  // pre-production
    p.BudgetItem1 = Money(6000000);  // shooting
    p.BudgetItem7 = Money(2000000);  // post-production
    p.ReleaseCostC = Money(3500000);  // the domestic release: advertising,
    p.ReleaseCostE = Money(100000);   // add-ons
    p.ReleaseCostD = Money(400000);   // and prints
    p.ForeignPA = Money(2000000);
    p.RegionalPartners[3] = 1;  // sold
    p.MarketShare[3] = 10;
    p.MarketBudget[3] = Money(300000);
    p.RegionalPartners[7] = 1;
    p.MarketShare[7] = 15;
    p.MarketBudget[7] = Money(450000);
    // A partner code beyond the studios names none and counts nothing.
    p.RegionalPartners[9] = 40;
    p.MarketShare[9] = 50;
    p.MarketBudget[9] = Money(999999);
    p.DomesticPartner = 2;
    p.ForeignPartner = 12;
    BuildProjectSummaryItems();
    EXPECT_EQ(Value(42), "Second Reel");  // column 2 row 11
    EXPECT_EQ(Value(43), "No");
    EXPECT_EQ(Value(44), "$750,000");
    EXPECT_EQ(ScreenItems[44].ValueColour, ColorActive());
    EXPECT_EQ(Value(70), "$4,000,000");
    EXPECT_EQ(Value(kSummaryForeignItem), "$1,500,000");  // less 25% for the regional partners
    EXPECT_EQ(ScreenItems[kSummaryForeignItem].HasHelp, -1);
    EXPECT_EQ(ScreenItems[kSummaryForeignItem].HelpNo, 499);
    EXPECT_EQ(Value(kSummaryTotalItem), "$20,300,000");  // the foreign share as shown
    EXPECT_EQ(ScreenItems[kSummaryTotalItem].ValueColour, ColorHighlight());

    // Partners that put money in carry their release cost; regional amounts of 0 show "No".
    p.DomesticPartnerAmount = Money(1);
    p.ForeignPartnerAmount = Money(1);
    p.MarketBudget[3] = Money(0);
    p.MarketBudget[7] = Money(0);
    p.AdvancedRevenue = Money(0);
    BuildProjectSummaryItems();
    EXPECT_EQ(Value(70), "$0");
    EXPECT_EQ(Value(kSummaryForeignItem), "$0");
    EXPECT_EQ(Value(44), "No");
    EXPECT_EQ(Value(45), "$0");
    EXPECT_EQ(ScreenItems[45].ValueColour, ColorNormal());
    EXPECT_EQ(Value(kSummaryTotalItem), "$14,800,000");
}

// Fault: a territory sold before its sale posted whole dollars kept its offer's cents, and the
// line rounded them up: $1 above the marketing tab and the ledger.
// Fault: the total counted the whole foreign release cost while the line above it showed the
// studio's share, so the total dropped at the premiere with no cost changed.
TEST_F(ProjectSummary, TheTotalIsItsLinesBeforeAndAfterThePremiere) {
    const struct {
        const char* film;
        bool domesticPartner, foreignPartner, territories;
    } cases[] = {
        {"territories sold", false, false, true},
        {"a domestic partner and territories sold", true, false, true},
        {"a foreign partner", false, true, false},
    };
    CurGame.PrintCostPerScreen = Money(1000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.film);
        ProjectRec& p = CurProject;
        p = ProjectRec();
        p.ScriptDone = true;
        p.Status = 30;
        p.SourceCost = Money(1000000);
        p.WritingCost = Money(500000);
        p.ProductionBudget = Money(80000000);
        p.TalentCostTotal = Money(12000000);
        p.SoundtrackCost = Money(300000);
        p.DvdCost = Money(200000);
        p.Screens = 12;
        p.ReleaseCostItems[1] = Money(21000000);
        p.ReleaseCostItems[4] = Money(4500000);
        if (c.domesticPartner) {
            p.DomesticPartner = 2;
            p.DomesticPartnerAmount = Money(9000000);
        }
        if (c.foreignPartner) {
            p.ForeignPartner = 2;
            p.ForeignPartnerAmount = Money(7000000);
        }
        if (c.territories) {
            p.RegionalPartners[2] = 1;
            p.MarketShare[2] = 12.5f;
            p.RegionalPartners[9] = 1;
            p.MarketShare[9] = 7.3f;
            p.MarketBudget[2] = Money(1100000);
            p.MarketBudget[9] = Money(640000);
            p.MarketBudgetTotal = Money(1740000);
        }
        RecalcProjectReleaseCosts();
        // The cost lines of column 3 (Story Source to DVD Cost) and the total, as shown.
        const auto shown = [] {
            std::vector<std::string> texts;
            for (int item = 65; item <= 72; ++item) texts.push_back(Value(item));
            texts.push_back(Value(kSummaryTotalItem));
            return texts;
        };
        CurScreen = 3;
        BuildProjectSummaryItems();
        const std::vector<std::string> before = shown();
        long long lines = 0;
        for (std::size_t k = 0; k + 1 < before.size(); ++k) lines += test::ShownDollars(before[k]);
        // Regression: the total counted the story's source, which no line showed.
        EXPECT_EQ(test::ShownDollars(before.back()), lines);
        EXPECT_EQ(before.front(), "$1,000,000");

        // Released: the premiere's totals, the film shown from the vault.
        ComputeFilmRevenueTotals();
        CurScreen = 17;
        VaultFilmShown = true;
        BuildProjectSummaryItems();
        EXPECT_EQ(shown(), before);
        VaultFilmShown = false;
    }
}

TEST_F(ProjectSummary, RegionalPartnersShowWhatTheSoldTerritoriesPosted) {
    ProjectRec& p = CurProject;
    p.RegionalPartners[4] = 1;
    p.MarketBudget[4] = Money::FromDouble(1234567.89);  // sold before: the ledger took $1,234,567
    p.RegionalPartners[6] = 1;
    p.MarketBudget[6] = Money(2000000);
    p.MarketBudget[8] = Money(500000);  // an offer not taken
    BuildProjectSummaryItems();
    EXPECT_EQ(Value(44), "$3,234,567");
    EXPECT_EQ(SoldTerritoriesTotal(p), Money(3234567));
}

TEST_F(ProjectSummary, ContractsAndTheGreyedRowsWithoutAScreenplay) {
    ProjectRec& p = CurProject;
    p.RoleHiredId[12] = 8;
    p.RoleTalentName[12] = "Ezra Moss";
    for (int r : {7, 9, 10}) {
        p.RoleActive[r] = true;
        p.RoleHiredId[r] = 20 + r;
        p.RoleTalentName[r] = "Actor " + std::to_string(r);
    }
    p.PhaseMonths[1] = 1;
    BuildProjectSummaryItems();
    EXPECT_EQ(Value(23), "Not Hired Yet");
    EXPECT_EQ(Value(24), "Ezra Moss");
    EXPECT_EQ(ScreenItems[23].SplitOffset, -80);
    EXPECT_EQ(Caption(26), "Role 7");
    EXPECT_EQ(Caption(27), "");
    EXPECT_EQ(Caption(28), "Role 9");
    EXPECT_EQ(Value(29), "Actor 10");
    EXPECT_EQ(Value(35), "1 Months");  // column 2 row 4
    EXPECT_EQ(ScreenItems[77].Sprite1Type, 21);
    EXPECT_EQ(Caption(75), "Need Help");

    p.ScriptDone = false;
    BuildProjectSummaryItems();
    for (int k = 19; k <= 73; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Value(k), "");
        EXPECT_EQ(ScreenItems[k].Sprite1Type, -1);
        EXPECT_EQ(ScreenItems[k].Caption1Colour, ColorDim());
    }
    for (int k : {23, 24, 26, 28, 29, 34}) EXPECT_EQ(Caption(k), "") << k;
    EXPECT_EQ(Caption(63 + 3 - 1), GetDictText(1088));  // captions stay
    EXPECT_EQ(Caption(14), GetDictText(71));            // rows above 19 untouched
    EXPECT_EQ(ScreenItems[14].Sprite1Size, 12);
    EXPECT_EQ(Caption(77), "Click Red");
    EXPECT_EQ(Value(77), "Book Icon");
}

// The dates line read the phases' last months, a month before shooting starts and the film is
// ready.
TEST_F(ProjectSummary, TheProductionLineReadsTheFilmsOnePhaseCalendar) {
    CurGame.GameMonth[1] = 11;
    CurGame.GameYear = 2026;
    const struct {
        const char* film;
        bool started;
        CalendarMonth start;  // month 0: no start chosen, laid out from next month
        int pre, prod, post;
        const char* dates;
    } cases[] = {
        {"started, shooting from March", true, {1, 2027}, 2, 3, 3, "March 2027 to September 2027"},
        {"not started, across a year", false, {11, 2027}, 1, 2, 1, "December 2027 to March 2028"},
        {"no start chosen", false, {0, 0}, 2, 2, 2, "February 2027 to June 2027"},
        {"a pre-production of no months", false, {4, 2027}, 0, 1, 1, "April 2027 to June 2027"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.film);
        ProjectRec& p = CurProject;
        p.PhaseMonths[1] = ToByte(c.pre);
        p.PhaseMonths[2] = ToByte(c.prod);
        p.PhaseMonths[3] = ToByte(c.post);
        p.PreProductionStarted = c.started;
        StorePhaseCalendar(p, LayOutPhaseCalendar(c.start, c.pre, c.prod, c.post));
        if (!c.started) {
            // A film not started keeps only its start: its calendar is laid out when read.
            for (int k = 1; k <= 3; ++k) p.PhaseEndMonth[k] = 0, p.PhaseEndYear[k] = 0;
        }
        if (c.start.month == 0) p.PhaseStartMonth[1] = 0, p.PhaseStartYear[1] = 0;
        BuildProjectSummaryItems();
        EXPECT_EQ(Caption(34), c.dates);  // column 2 row 3
        EXPECT_EQ(Value(35), std::to_string(c.pre) + " Months");
        EXPECT_EQ(Value(36), std::to_string(c.prod) + " Months");
        EXPECT_EQ(Value(37), std::to_string(c.post) + " Months");
    }
}

TEST_F(ProjectSummary, TheVaultShowsTheGrossInPlaceOfTheAdvice) {
    CurScreen = 17;
    CurPage = 1;
    CurProject.RevenueA[1] = Money(30000000);
    CurProject.RevenueB[1] = Money(12500000);
    BuildProjectSummaryItems();
    EXPECT_EQ(Caption(75), "");
    EXPECT_EQ(Caption(76), "");
    EXPECT_EQ(Caption(77), "Worldwide Gross");
    EXPECT_EQ(Value(77), "$42,500,000");
    EXPECT_EQ(ScreenItems[77].Sprite1Type, -1);
}

TEST_F(ProjectSummary, LayoutPortraitPlacesAndTheAdviceRow) {
    ScrWidth = 1024;
    BuildProjectSummaryItems();
    const ScreenLayoutRec& L = ScreenLayout;
    EXPECT_EQ(L.ColumnCount, 3);
    const int spans[3][2] = {{5, 355}, {360, 690}, {695, 1025}};
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(L.ColLeft[c], spans[c - 1][0]);
        EXPECT_EQ(L.ColRight[c], spans[c - 1][1]);
        EXPECT_EQ(L.ColRows[c], 31);
    }
    // The sixth portrait ended at x 1031, past the window's edge: the portraits stand closer,
    // the row still starting clear of the contracts' names.
    const int lefts[] = {256, 384, 512, 640, 768, 896};
    for (int role = 1; role <= 6; ++role) EXPECT_EQ(SummaryPortraitLeft(role), lefts[role - 1]);

    ResetAssistantHelp();
    CurItem = 40;
    ProjectSummaryClick();
    EXPECT_TRUE(AsstHelpShown.empty());
    CurProject.Status = 150;
    BuildProjectSummaryItems();
    CurItem = kSummaryAdviceItem;
    ProjectSummaryClick();
    EXPECT_EQ(AsstHelpShown, std::vector<int>{495});
}

// A press on one of the Overview's help boxes drew nothing again: the screen engine's entry
// for the panel was never filled.
TEST_F(ProjectSummary, AHelpBoxPressDrawsThePanelAgain) {
    PictureBox mb0("mb0", 1024, 700);
    Hooks.mb[0] = &mb0;
    ActivePanel = 0;
    ScrWidth = 1024;
    DrawProjectSummary();
    const ScreenItem& line = ScreenItems[kSummaryStatusItem];
    ASSERT_EQ(line.HasHelp, -1);
    const std::string status = Caption(kSummaryStatusItem);
    ScreenItems[kSummaryStatusItem].Caption1 = "scribbled";
    MouseX = static_cast<std::int16_t>((line.HelpBox.Left + line.HelpBox.Right) / 2);
    MouseY = static_cast<std::int16_t>((line.HelpBox.Top + line.HelpBox.Bottom) / 2);
    PressScreenItem(1);
    EXPECT_EQ(CurItem, kSummaryStatusItem);
    EXPECT_EQ(Caption(kSummaryStatusItem), status);
    Hooks.mb[0] = nullptr;
}

// The Overview's refresh never recalculated the DVD lines: its step had no owner, so a total
// left from an earlier choice stood on the page.
TEST_F(ProjectSummary, TheRefreshRecalculatesTheDvdLines) {
    PictureBox mb0("mb0", 1024, 700);
    Hooks.mb[0] = &mb0;
    ActivePanel = 0;
    ScrWidth = 1024;
    CurGame.MarketingCostTable[1] = Money(2000000);
    CurProject.DvdChoice = 2;
    CurProject.DvdFormats[1] = -1;
    CurProject.DvdCost = Money(123);
    RefreshProjectSummary();
    EXPECT_EQ(CurProject.DvdFormatCosts[1], Money(4000000));
    EXPECT_EQ(CurProject.DvdCost, Money(4000000));
    bool shown = false;
    for (int k = 1; k <= kScreenItemCount; ++k)
        if (Caption(k) == "DVD Cost") shown = Value(k) == FormatMoney(Money(4000000));
    EXPECT_TRUE(shown);
    Hooks.mb[0] = nullptr;
}

}  // namespace
}  // namespace velmora
