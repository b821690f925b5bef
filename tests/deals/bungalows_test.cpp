// The studio bungalows page: the items of empty, occupied and final-cut bungalows, a blank
// bungalow name, a deal-slot id that is no talent id, and the page's three kinds of click.
#include <gtest/gtest.h>

#include <string>

#include "assistant/help_text.h"
#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/game_records.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "deal_fixture.h"
#include "platform/message_box.h"
#include "support/shipped_data.h"
#include "support/test_support.h"
#include "deals/bungalows.h"
#include "deals/deal_offer.h"
#include "ui/player_style.h"
#include "ui/popup_panel.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

using test::DealFixture;

class Bungalows : public DealFixture {
  protected:
    void SetUp() override {
        DealFixture::SetUp();
        Players[kStudio].StyleColors[4] = 0xFFFFFF;
        for (int k = 1; k <= 18; ++k)
            CurGame.DealSlotNames[k] = "Bungalow Name " + std::to_string(k);
        ResetScreenItems();
        CurScreen = 12;
    }
    static void FillPage() {
        std::int16_t item = 0, bungalow = 0, help = 0;
        for (int call = 1; call <= 3; ++call) {
            FillBungalowItems(item, bungalow, help);
            EXPECT_EQ(item, 20 * call);
            EXPECT_EQ(bungalow, 2 * call);
            EXPECT_EQ(help, 2 * call);
        }
    }
    static std::string Caption(int i) { return ItemText(ScreenItems[i].Caption1); }
    static std::string Value(int i) { return ItemText(ScreenItems[i].ValueText); }
};

TEST_F(Bungalows, EmptyBungalows) {
    CurGame.DealSlotNames[4] = "";
    Players[kStudio].Deals.DealTalentId[2] = 2401;  // no talent id: shown empty
    Players[kStudio].Deals.DealTalentId[7] = 5;     // past the sixth: never shown
    FillPage();
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        const int n = 10 * (k - 1) + 1;
        EXPECT_EQ(ScreenItems[n].Heading, -1);
        EXPECT_EQ(ScreenItems[n].Caption1Colour, 0xFFFFFF);
        if (k == 4) {
            EXPECT_EQ(Caption(n), "Bungalow 4");
            EXPECT_EQ(ScreenItems[n].HasHelp, 0);
        } else {
            EXPECT_EQ(Caption(n), "Bungalow Name " + std::to_string(k));
            EXPECT_EQ(ScreenItems[n].HasHelp, -1);
            EXPECT_EQ(ScreenItems[n].HelpNo, 20 + k);
        }
        EXPECT_EQ(Caption(n + 1), "Deal Terms");
        EXPECT_EQ(ScreenItems[n + 1].Sprite1Type, 23);
        EXPECT_EQ(ScreenItems[n + 1].ActionNo, k);
        std::string none;
        CodeText859(0, none);
        EXPECT_EQ(Caption(n + 2), none);
        EXPECT_EQ(ScreenItems[n + 2].Sprite1Type, -1);
        EXPECT_EQ(ScreenItems[n + 2].HasHelp, 0);
        const char* rows[] = {"Subsidy (Left)", "Deal Ends", "Act", "Direct", "Write", "Produce"};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(Caption(n + 3 + i), rows[i]);
            EXPECT_EQ(Value(n + 3 + i), "");
        }
        EXPECT_EQ(ScreenItems[n + 9].IsShown, 0);
    }
    EXPECT_EQ(Caption(61), "");
}

TEST_F(Bungalows, ResidentsShowTheDealInForce) {
    TalentRec d = Talent(1850, "Dia", "Rect");
    d.DealCategory = 4;
    d.DealTerms[3] = 1;
    d.DealAnnualSubsidy[3] = Money(2000000);
    d.DealRemainingSubsidy = Money(1250000);
    d.DealToMonth[3] = 3;
    d.DealToYear[3] = 2007;
    d.DealDirect[3] = true;
    d.DealProduce[3] = true;
    d.DealFinalCut[3] = true;
    Put(d);
    TalentRec a = Talent(640, "Ada", "Roe");
    a.DealCategory = 2;
    a.DealAct[3] = true;
    Put(a);
    Players[kStudio].Deals.DealTalentId[3] = 1850;
    Players[kStudio].Deals.DealTalentId[6] = 640;
    CurTalentId = 77;
    FillPage();
    EXPECT_EQ(CurTalentId, 77);  // the residents are read beside the current talent
    const int n = 21;
    EXPECT_EQ(Value(n + 1), DealTermsText(1));
    EXPECT_EQ(ScreenItems[n + 1].Sprite1Type, -1);
    std::string director;
    CodeText859(4, director);
    EXPECT_EQ(Caption(n + 2), UpperCaseText(director));
    EXPECT_EQ(Value(n + 2), "Dia Rect");
    EXPECT_EQ(ScreenItems[n + 2].Sprite1Type, 23);
    EXPECT_EQ(ScreenItems[n + 2].HasHelp, -1);
    EXPECT_EQ(ScreenItems[n + 2].HelpNo, 401);
    EXPECT_EQ(ScreenItems[n + 2].ActionNo, 3);
    EXPECT_EQ(Value(n + 3), "$2,000,000 ($1,250,000)");
    EXPECT_EQ(Value(n + 4), "March 2007");
    EXPECT_EQ(Value(n + 5), YesNoText(0));
    EXPECT_EQ(Value(n + 6), YesNoText(-1) + " [Final Cut]");
    EXPECT_EQ(Value(n + 7), YesNoText(0));
    EXPECT_EQ(Value(n + 8), YesNoText(-1));
    // An actress: the category text in upper case, no final cut mark.
    std::string actress;
    CodeText859(2, actress);
    EXPECT_EQ(Caption(53), UpperCaseText(actress));
    EXPECT_EQ(Value(56), YesNoText(-1));
    EXPECT_EQ(Value(57), YesNoText(0));
}

TEST_F(Bungalows, Clicks) {
    Put(Talent(1850, "Dia", "Rect"));
    Players[kStudio].Deals.DealTalentId[3] = 1850;
    FillPage();
    int drawn = 0;
    Hooks.DrawProductionDealScreen = [&] { ++drawn; };
    // The resident's name: his terms in the perks-cost pop-up.
    int popUps = 0;
    static int* seen = nullptr;
    seen = &popUps;
    SetPopUpKindStep(49, [] { ++*seen; });
    CurItem = 23;
    CurRole = 1;
    StudioBungalowsClick();
    EXPECT_EQ(CurRole, 11);
    EXPECT_EQ(popUps, 1);
    EXPECT_EQ(ScratchCyC, Money());
    EXPECT_EQ(drawn, 0);

    // The sign item of an empty bungalow: the deal screen for that slot.
    CurItem = 32;
    CurPage = 3;
    UserChoice = 9;
    StudioBungalowsClick();
    EXPECT_EQ(DealSlot, 4);
    EXPECT_EQ(CurScreen, 105);
    EXPECT_EQ(CurPage, 0);
    EXPECT_EQ(UserChoice, 0);
    EXPECT_EQ(drawn, 1);

    // An item without a bungalow: the message, and nothing opens.
    CurScreen = 12;
    CurItem = 61;
    test::ExpectMessage();
    StudioBungalowsClick();
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text, "Choose an empty bungalow first.");
    EXPECT_EQ(test::ShownMessages()[0].icon(), MbCritical);
    EXPECT_EQ(CurScreen, 12);
    EXPECT_EQ(drawn, 1);

    // A name item that carries no resident starts nothing.
    CurItem = 13;
    CurRole = 5;
    StudioBungalowsClick();
    EXPECT_EQ(CurRole, 5);
    EXPECT_EQ(popUps, 1);
    EXPECT_EQ(CurScreen, 12);
}

// The bungalows' help pages were titled "The First Bungalow" to "The Sixth Bungalow", where the
// page names each by its own name: with the shipped data each bungalow's help page bears the
// name the page shows above it.
TEST(BungalowHelp, EachBungalowsHelpPageBearsTheNameThePageShows) {
    ASSERT_TRUE(test::UseShippedData());
    ResetScreenItems();
    std::int16_t item = 0, bungalow = 0, help = 0;
    for (int pair = 0; pair < 3; ++pair) FillBungalowItems(item, bungalow, help);
    for (int k = 1; k <= 6; ++k) {
        const ScreenItem& head = ScreenItems[10 * (k - 1) + 1];
        const std::string name = ItemText(head.Caption1);
        SCOPED_TRACE(name);
        ASSERT_EQ(head.HasHelp, -1);
        ReadHelpRecord(head.HelpNo);
        EXPECT_EQ(CurHelp.Title.trimmed(), name);
    }
}

}  // namespace
}  // namespace velmora
