// The bid screen of a bidding studio on another studio's project: its items for each kind of
// request, its clicks, the received flags after submissions of several studios, the write-back
// into the owner's slot, a winning bid above the bidder's cash, and the slot's request flags
// cleared together.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "events/news_fixture.h"
#include "finance/finance_hooks.h"
#include "finance/ledger.h"
#include "gfx/window_labels.h"
#include "platform/mouse_pointer.h"
#include "release/marketing_hooks.h"
#include "release/project_bids.h"
#include "rivals/rival_market_bids.h"
#include "sources/offer_meetings.h"
#include "ui/popup_choice.h"
#include "ui/popup_panel.h"
#include "ui/screen_fixture.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

using test::T;

constexpr int kOwner = 1;
constexpr int kOwnerSlot = 12;
constexpr int kBidder = 3;  // OpenNewsWorld's studio
constexpr int kOtherBidder = 4;
const Money kDomesticMinimum(6000000);
const Money kForeignMinimum(9000000);

bool HasButton(int k) {
    return ScreenItems[k].Sprite1Type >= 0;
}

struct BidScreenTest : test::ScreenFixture {
    void SetUp() override {
        test::ScreenFixture::SetUp();
        test::MakeSpriteSheet();
        LoadLabelArrays();
        test::OpenNewsWorld();
        test::MakeWorkingFolder();
        OpenProjectFile();
        Players[kBidder].StyleColors = Players[1].StyleColors;
        Players[kOtherBidder].StyleColors = Players[1].StyleColors;
        Players[kOwner].StudioName = "Owner Films";
        // The owner's project in its slot, as the bid check reads it.
        CurPlayer = kOwner;
        CurProject = Owned(true, true);
        int slot = kOwnerSlot;
        WriteProjectRec(slot);
        CurPlayer = kBidder;
        OtherStudio = kOwner;
        BidSlot = kOwnerSlot;
        CurScreen = -1;
    }

    static ProjectRec Owned(bool domestic, bool foreign) {
        ProjectRec p;
        p.ProjectIdx = kOwnerSlot;
        p.Title = "Long Way Home";
        p.MarketBid1 = domestic ? kDomesticMinimum : Money();
        p.MarketBid2 = foreign ? kForeignMinimum : Money();
        p.BidFlag1 = domestic;
        p.BidFlag2 = foreign;
        return p;
    }

    static void Press(int item, Money edited = Money()) {
        EditAmount = edited;
        CurItem = static_cast<std::int16_t>(item);
        BidScreenClick();
    }

    static ProjectRec Stored() {
        const ProjectRec kept = CurProject;
        const int player = CurPlayer;
        CurPlayer = kOwner;
        int slot = kOwnerSlot;
        ReadProjectRec(slot);
        const ProjectRec p = CurProject;
        CurProject = kept;
        CurPlayer = player;
        return p;
    }
};

TEST_F(BidScreenTest, ItemsForEachKindOfRequest) {
    // requests open, the studio's own bids; which amount fields and Submit have buttons
    struct Case {
        bool domestic, foreign;
        long long myDomestic, myForeign;
        bool domesticField, foreignField, submit;
    } cases[] = {
        {true, false, 0, 0, true, false, false},
        {false, true, 0, 0, false, true, false},
        {true, true, 0, 0, true, true, false},
        {true, true, 0, 2000000, true, true, true},
        {false, true, 3000000, 0, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.domestic) + std::to_string(c.foreign) +
                     std::to_string(c.myDomestic) + "/" + std::to_string(c.myForeign));
        CurScreen = -1;
        CurProject = Owned(c.domestic, c.foreign);
        CurProject.BidAmount[kBidder] = Money(c.myDomestic);
        CurProject.BidAmount2[kBidder] = Money(c.myForeign);
        CurProject.BidAmount[kOtherBidder] = Money(7000000);  // another studio's bid: not shown
        BuildBidScreen();

        EXPECT_EQ(CurScreen, kBidScreen);
        EXPECT_EQ(SubMenuText(8).Caption, T(1814));
        EXPECT_TRUE(SubMenuText(8).Visible);
        EXPECT_EQ(ItemText(ScreenItems[1].Caption1), T(1094));
        EXPECT_EQ(ItemText(ScreenItems[6].Caption1), T(1105));
        EXPECT_EQ(ItemText(ScreenItems[2].ValueText),
                  c.domestic ? "$6,000,000" : "$0");
        EXPECT_EQ(ItemText(ScreenItems[7].ValueText), c.foreign ? "$9,000,000" : "$0");
        EXPECT_EQ(ItemText(ScreenItems[4].ValueText), FormatMoney(Money(c.myDomestic)));
        EXPECT_EQ(ScratchCyE, Money(c.myDomestic));
        EXPECT_EQ(ScratchCyB, Money(c.myForeign));
        for (int k : {3, 8, 13}) EXPECT_TRUE(HasButton(k)) << k;
        EXPECT_EQ(HasButton(4), c.domesticField);
        EXPECT_EQ(HasButton(9), c.foreignField);
        EXPECT_EQ(HasButton(11), c.submit);
        for (int k : {4, 9}) {
            EXPECT_EQ(ScreenItems[k].MaxAmount, Money(100000000000LL));
            EXPECT_EQ(ScreenItems[k].AmountStep, Money(1000000));
            EXPECT_EQ(ScreenItems[k].MinAmount, Money());
        }
        EXPECT_EQ(ScreenItems[4].AmountSource, 28);
        EXPECT_EQ(ScreenItems[9].AmountSource, 29);
        EXPECT_EQ(ScreenItems[4].HelpNo, 418);
        EXPECT_EQ(ScreenItems[9].HelpNo, 419);
        EXPECT_EQ(ScreenItems[14].IsShown, 0);
    }
}

TEST_F(BidScreenTest, Clicks) {
    // item pressed, the amount edited; the studio's bids afterwards and whether it left
    struct Case {
        int item;
        long long edited;
        long long domestic, foreign;
        bool left;
    } cases[] = {
        {3, 0, 6000000, 0, false},         // meet the domestic minimum
        {4, 15000000, 15000000, 0, false},  // an own domestic bid
        {8, 0, 0, 9000000, false},          // meet the foreign minimum
        {9, 11000000, 0, 11000000, false},  // an own foreign bid
        {13, 5000000, 0, 0, true},          // leave
        {2, 5000000, 0, 0, false},          // a line without an action
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        CurProject = Owned(true, true);
        UserChoice = 0;
        SetMousePointer(PointerShape::Arrow);
        BuildBidScreen();
        Press(c.item, Money(c.edited));
        // Leaving hands the turn start back, under the hourglass.
        EXPECT_EQ(MousePointer() == PointerShape::Hourglass, c.left);
        EXPECT_EQ(CurProject.BidAmount[kBidder], Money(c.domestic));
        EXPECT_EQ(CurProject.BidAmount2[kBidder], Money(c.foreign));
        EXPECT_EQ(UserChoice == kAnswerGiven, c.left);
        EXPECT_EQ(Stored().BidAmount[kBidder], Money()) << "nothing is stored without Submit";
    }

    // With only a foreign request, meeting the domestic request copies its minimum of 0.
    CurProject = Owned(false, true);
    CurProject.BidAmount[kBidder] = Money(4000000);
    BuildBidScreen();
    Press(3);
    EXPECT_EQ(CurProject.BidAmount[kBidder], Money());
    EXPECT_FALSE(HasButton(11));
}

TEST_F(BidScreenTest, SubmittedBidsOfSeveralStudiosAllReachTheOwner) {
    // Fault pinned: a later foreign-only submission cleared the domestic received flag set by
    // another studio's earlier domestic bid.
    CurPlayer = kBidder;
    CurProject = Stored();
    BuildBidScreen();
    Press(4, Money(8000000));
    Press(11);
    EXPECT_EQ(UserChoice, kAnswerGiven);
    ProjectRec owned = Stored();
    EXPECT_EQ(owned.BidAmount[kBidder], Money(8000000));
    EXPECT_EQ(owned.BidFlag3, -1);
    EXPECT_EQ(owned.BidFlag4, 0);

    CurPlayer = kOtherBidder;
    CurProject = Stored();
    BuildBidScreen();
    Press(9, Money(12000000));
    Press(11);
    owned = Stored();
    EXPECT_EQ(owned.BidAmount[kBidder], Money(8000000));
    EXPECT_EQ(owned.BidAmount2[kOtherBidder], Money(12000000));
    EXPECT_EQ(owned.BidFlag3, -1);
    EXPECT_EQ(owned.BidFlag4, -1);
    EXPECT_EQ(CurPlayer, kOtherBidder);

    // A studio that takes its bid back to 0 leaves the others' bids standing.
    CurPlayer = kBidder;
    CurProject = Stored();
    BuildBidScreen();
    Press(4, Money());
    Press(9, Money(1000000));
    Press(11);
    owned = Stored();
    EXPECT_EQ(owned.BidFlag3, 0);
    EXPECT_EQ(owned.BidFlag4, -1);
}

TEST_F(BidScreenTest, SubmitWritesOnlyIntoAnOwnersSlot) {
    // owner, slot; whether the owner's slot 12 is written
    struct Case {
        int owner, slot;
        bool written;
    } cases[] = {{kOwner, kOwnerSlot, true}, {0, kOwnerSlot, false}, {kOwner, 0, false},
                 {kOwner, 31, false}, {kOwner, 300, false}, {11, kOwnerSlot, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.owner) + "/" + std::to_string(c.slot));
        CurPlayer = kOwner;
        CurProject = Owned(true, true);
        int slot = kOwnerSlot;
        WriteProjectRec(slot);
        CurPlayer = kBidder;
        OtherStudio = c.owner;
        BidSlot = c.slot;
        UserChoice = 0;
        BuildBidScreen();
        Press(3);
        Press(11);
        EXPECT_EQ(UserChoice, kAnswerGiven);
        EXPECT_EQ(Stored().BidAmount[kBidder], c.written ? kDomesticMinimum : Money());
        EXPECT_EQ(CurPlayer, kBidder);
    }
    // A slot above 30 would have been another studio's record: studio 10's slot 300 - 270.
    CurPlayer = 10;
    int slot = 30;
    ReadProjectRec(slot);
    EXPECT_EQ(CurProject.BidAmount[kBidder], Money());
}

// A bid above the bidder's cash is kept as entered: the amount field climbs to $100,000,000,000
// whatever the studio holds, and no money moves until the owner accepts. A winning bid then
// posts the one partner payment, in full: the owner gains it, the bidder's cash goes below zero
// by the difference (its debt from there on), and no other studio, account or record changes.
TEST_F(BidScreenTest, AWinningBidAboveTheBiddersCashPostsOnlyThePartnerPaymentInFull) {
    const Money cash(4470299563LL);
    const Money bid(7226000000LL);
    const Money ownerCash(90000000);
    const Money otherBid(8000000);
    const struct {
        const char* name;
        void (*accept)();
    } cases[] = {
        {"a computer-run owner", [] { AcceptAIMarketBids(); }},
        {"the owner's choice on its marketing tab",
         [] {
             CurProject = Stored();
             CurScreen = 3;  // the project sheet, which writes the film back as it redraws
             CurSlot = kOwnerSlot;
             PopUpKind = 29;
             PopUpValue = kBidder;
             ApplyPopUpChoice();
         }},
    };
    InstallFinanceHooks();
    InstallMarketingHooks();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int s = 1; s <= 10; ++s) {
            Players[s].StudioCash = Money(1000000 * s);
            Players[s].RevenueLedger = {};
            Studios[s].ExpenseLedger = {};
        }
        Players[kOwner].StudioCash = ownerCash;
        Players[kBidder].StudioCash = cash;
        std::vector<std::tuple<int, int, Money>> postings;
        LedgerPostingRecorder = [&](int category, int studio, Money amount) {
            postings.emplace_back(category, studio, amount);
        };
        // The owner's film, a request open and another studio's bid standing.
        CurPlayer = kOwner;
        CurProject = Owned(true, false);
        CurProject.BidAmount[kOtherBidder] = otherBid;
        int slot = kOwnerSlot;
        WriteProjectRec(slot);
        CurGame.ProjectBids(kOwner, kOwnerSlot) = true;

        CurPlayer = kBidder;  // the bid check put up the owner's film
        OtherStudio = kOwner;
        BidSlot = kOwnerSlot;
        CurProject = Stored();
        BuildBidScreen();
        Press(4, bid);
        ASSERT_TRUE(HasButton(11)) << "Submit Bid takes a bid above the cash";
        Press(11);
        EXPECT_TRUE(postings.empty()) << "a bid moves no money";
        EXPECT_EQ(Players[kBidder].StudioCash, cash);

        CurPlayer = kOwner;
        c.accept();
        EXPECT_EQ(postings, (std::vector<std::tuple<int, int, Money>>{
                                {Ledger::DomesticPartnerPayment, kOwner, bid}}));
        EXPECT_EQ(Players[kOwner].StudioCash, ownerCash + bid);
        EXPECT_EQ(Players[kBidder].StudioCash, Money(-2755700437LL));
        for (int s = 1; s <= 10; ++s) {
            if (s == kOwner || s == kBidder) continue;
            EXPECT_EQ(Players[s].StudioCash, Money(1000000 * s)) << "studio " << s;
        }
        EXPECT_EQ(Players[kOwner].RevenueLedger[RevenueAccount::DomesticPartner].Total, bid);
        EXPECT_EQ(Players[kOwner].RevenueLedger[RevenueAccount::Total].Total, bid);
        EXPECT_EQ(Studios[kOwner].ExpenseLedger[ExpenseAccount::Total].Total, Money());
        EXPECT_EQ(Studios[kBidder].ExpenseLedger[ExpenseAccount::PartnerProduction].Total, bid);
        EXPECT_EQ(Studios[kBidder].ExpenseLedger[ExpenseAccount::Total].Total, bid);
        EXPECT_EQ(Players[kBidder].RevenueLedger[RevenueAccount::Total].Total, Money());

        // The owner's film names its partner and price, and every bid on it stands as submitted.
        const ProjectRec film = Stored();
        EXPECT_EQ(film.DomesticPartner, kBidder);
        EXPECT_EQ(film.DomesticPartnerAmount, bid);
        EXPECT_EQ(film.BidAmount[kBidder], bid);
        EXPECT_EQ(film.BidAmount[kOtherBidder], otherBid);
        EXPECT_EQ(film.Title.trimmed(), "Long Way Home");
        LedgerPostingRecorder = nullptr;
    }
}

TEST_F(BidScreenTest, ClearingASlotClearsItsFourFlagsOnly) {
    GameRec& g = CurGame;
    for (auto* table : {&g.ProjectBids, &g.ProjectBids2, &g.BidChecks1, &g.BidChecks2}) {
        (*table)(2, 5) = true;
        (*table)(2, 6) = true;
        (*table)(3, 5) = true;
    }
    ClearSlotBids(2, 5);
    for (auto* table : {&g.ProjectBids, &g.ProjectBids2, &g.BidChecks1, &g.BidChecks2}) {
        EXPECT_EQ((*table)(2, 5), 0);
        EXPECT_EQ((*table)(2, 6), -1);
        EXPECT_EQ((*table)(3, 5), -1);
    }
}

}  // namespace
}  // namespace velmora
