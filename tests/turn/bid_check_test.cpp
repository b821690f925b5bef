// The bid check at a person's turn start: the other studios' open requests offered in order,
// declined or looked at through the bid pop-up with the player's answers scripted, the shown
// marks, a game of one studio, and the agenda items of the bids on the studio's own requests.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/menu_bar.h"
#include "gfx/sound.h"
#include "gfx/window_labels.h"
#include "platform/mouse_pointer.h"
#include "platform/picture_box.h"
#include "release/project_bids.h"
#include "sources/offer_meetings.h"
#include "turn/bid_check.h"
#include "turn/deal_world.h"
#include "turn/turn_fixture.h"
#include "ui/player_wait.h"

namespace velmora {
namespace {

using test::kDealStudio;  // the studio whose turn starts (3)

struct PopUp {
    int owner, slot, player;
    std::string heading, prompt, title;
    bool operator==(const PopUp&) const = default;
};

class BidCheck : public ::testing::Test {
  protected:
    std::vector<int> asked;  // TargetPlayer at each question
    std::vector<int> answers;
    std::vector<PopUp> popUps;
    PictureBox list{"ProjList", 1024, 200};
    std::vector<std::string> printed;  // on the project list panel

    void TearDown() override { SetTextRecorder(nullptr); }

    void SetUp() override {
        test::OpenDealWorld();
        LoadMenuLabels();
        LoadLabelArrays();
        CurGame.NumStudios = 5;
        CurGame.HumanFlags[kDealStudio] = true;
        for (int s = 1; s <= 5; ++s) Players[s].StudioName = "Studio " + std::to_string(s);
        Hooks.OpenDevelopmentSheet = [] {};
        Hooks.ProjList = &list;
        SetTextRecorder([this](const TextDrawCall& call) {
            if (call.box == &list) printed.push_back(call.text);
        });
        Hooks.ShowAsstHelp = [this](int n) {
            ASSERT_EQ(n, 60);
            // The turn's hourglass, or the one the pop-up left before, showed over the question.
            EXPECT_EQ(MousePointer(), PointerShape::Arrow);
            asked.push_back(TargetPlayer);
            UserChoice = answers.empty() ? 1 : answers.front();
            if (!answers.empty()) answers.erase(answers.begin());
        };
        SetPlayerWaitScript([this](std::string_view name) {
            ASSERT_EQ(name, "bid pop-up");
            EXPECT_EQ(ShownMousePointer(), PointerShape::Arrow);
            EXPECT_EQ(WorkText, Players[OtherStudio].StudioName.trimmed());
            EXPECT_TRUE(list.Visible());
            popUps.push_back({OtherStudio, BidSlot, CurPlayer,
                              printed.size() > 0 ? printed[0] : "",
                              printed.size() > 1 ? printed[1] : "", CurProject.Title.trimmed()});
            printed.clear();
            EXPECT_EQ(CurScreen, kBidScreen);
            CurItem = 13;
            BidScreenClick();
        });
    }

    // Studio s asks for bids on its slot p (domestic, foreign) for a project titled "s/p".
    static void Request(int s, int p, bool domestic, bool foreign) {
        CurGame.ProjectBids(s, p) = domestic;
        CurGame.ProjectBids2(s, p) = foreign;
        ProjectRec r;
        r.Title = std::to_string(s) + "/" + std::to_string(p);
        r.BidFlag1 = domestic;
        r.BidFlag2 = foreign;
        test::PutProject(s, p, r);
    }
};

TEST_F(BidCheck, OpenRequestsAreOfferedInOrderAndMarkedShown) {
    Request(1, 5, true, false);
    Request(2, 30, false, true);  // declined
    Request(4, 2, true, true);
    Request(4, 9, true, false);
    CurGame.BidChecks1(4, 9) = true;  // shown to someone before
    Request(kDealStudio, 3, true, true);  // the studio's own request
    answers = {0, 1, 0};
    ActionCode = 7;
    CurGame.MenuBarReady = 0;  // shut, as the end of the turn leaves them
    CurGame.ListReady = 0;
    SetPointerBusy(true);  // the hourglass of End Turn
    SetMousePointer(PointerShape::Hourglass);

    CheckForBids();
    EXPECT_EQ(ShownMousePointer(), PointerShape::Hourglass) << "the turn's pointer back";
    SetPointerBusy(false);

    EXPECT_EQ(asked, (std::vector<int>{1, 2, 4}));
    // With both requests open the heading names both.
    EXPECT_EQ(popUps,
              (std::vector<PopUp>{{1, 5, kDealStudio, "Studio 1 T1123", "T1125", "1/5"},
                                  {4, 2, kDealStudio, "Studio 4 T1123 T1124", "T1125", "4/2"}}));
    EXPECT_FALSE(list.Visible());
    for (auto [s, p] : {std::pair{1, 5}, {2, 30}, {4, 2}}) {
        EXPECT_EQ(CurGame.BidChecks1(s, p), -1) << s << "/" << p;
        EXPECT_EQ(CurGame.BidChecks2(s, p), -1) << s << "/" << p;
    }
    EXPECT_EQ(CurGame.BidChecks2(4, 9), 0);
    EXPECT_EQ(CurGame.BidChecks1(kDealStudio, 3), 0);
    // The office is back; the gates stay shut until the turn start is done (opened here, an
    // End Turn clicked meanwhile ran inside the unfinished turn start).
    EXPECT_EQ(CurPlayer, kDealStudio);
    EXPECT_EQ(UserChoice, -1451);
    EXPECT_EQ(ActionCode, 0);
    EXPECT_EQ(CurScreen, -1);
    EXPECT_EQ(CurGame.MenuBarReady, 0);
    EXPECT_EQ(CurGame.ListReady, 0);
    EXPECT_EQ(TargetPlayer, 0);
    EXPECT_TRUE(WorkText.empty());

    // A declined request, and every request once shown, is not offered again.
    asked.clear();
    popUps.clear();
    CheckForBids();
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(popUps.empty());
}

TEST_F(BidCheck, NothingToOfferLeavesTheScreenAlone) {
    // studios in the game, requests of studio 1; nothing is asked either way
    for (int studios : {1, 5}) {
        SCOPED_TRACE(studios);
        CurGame.NumStudios = studios;
        if (studios == 1) {
            CurPlayer = 1;
            Request(1, 4, true, true);  // its own
        }
        UserChoice = 5;
        ActionCode = 2;
        CurScreen = 3;
        CheckForBids();
        EXPECT_TRUE(asked.empty());
        EXPECT_EQ(UserChoice, 5);
        EXPECT_EQ(ActionCode, 2);
        EXPECT_EQ(CurScreen, 3);
    }
}

TEST_F(BidCheck, EveryBidOnAnOpenRequestBecomesAnAgendaItemEachTurn) {
    ProjectRec open;
    open.BidFlag1 = true;  // domestic wanted
    open.BidFlag3 = true;  // bids received
    open.MarketBid1 = Money(5000000);
    open.BidAmount[1] = Money(4000000);
    open.BidAmount[2] = Money(6000000);
    open.BidAmount[4] = Money(5000000);
    open.BidAmount[5] = Money(0);
    open.BidFlag2 = true;
    open.BidFlag4 = true;
    open.BidAmount2[2] = Money(0);  // a studio that bid only domestic: no foreign item
    open.BidAmount2[5] = Money(7000000);
    test::PutProject(kDealStudio, 4, open);

    ProjectRec partnered = open;  // a partner chosen: the market is closed
    partnered.DomesticPartner = 2;
    partnered.ForeignPartner = 5;
    test::PutProject(kDealStudio, 6, partnered);
    ProjectRec notReceived = open;
    notReceived.BidFlag3 = false;
    notReceived.BidFlag4 = false;
    test::PutProject(kDealStudio, 8, notReceived);
    ProjectRec withdrawn = open;
    withdrawn.BidFlag1 = false;
    withdrawn.BidFlag2 = false;
    test::PutProject(kDealStudio, 9, withdrawn);

    CurPlayer = kDealStudio;
    for (int turn = 1; turn <= 2; ++turn) {
        ResetAgenda();
        CheckForBids();
        std::vector<int> bidders;
        for (int i = 1; i <= AgendaCount; ++i) {
            EXPECT_EQ(Agenda[i].Kind, 423);
            bidders.push_back(Agenda[i].PartnerStudio);
        }
        EXPECT_EQ(bidders, (std::vector<int>{1, 2, 4, 5})) << "turn " << turn;
    }
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(ScratchCyA, Money());
    EXPECT_EQ(ScratchCyB, Money());
    EXPECT_TRUE(WorkText.empty());
}

}  // namespace
}  // namespace velmora
