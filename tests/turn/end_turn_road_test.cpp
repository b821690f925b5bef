// End Turn on the road a player takes through a new game: a rival's partnership request at the
// next turn's start, looked at, the bid screen opened and left, and an End Turn clicked before
// that turn start is done.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "assistant/assistant_help.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "devtools/soak_driver.h"
#include "gfx/main_window_values.h"
#include "support/game_hashes.h"
#include "turn/turn_phases.h"
#include "ui/menu_router.h"
#include "ui/player_wait.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"
#include "ui/tab_router.h"

namespace velmora {
namespace {

using namespace test;

constexpr int kEndTurn = 22;
constexpr int kPlaceBidTab = 8;
constexpr int kLeaveBidScreen = 13;      // the bid screen's item
constexpr int kPartnershipRequest = 60;  // the assistant's question

struct EndTurnRoad : ::testing::Test {
    bool leftBidScreen = false;

    void SetUp() override {
        StartTenStudioComputerGame();  // studio 1 run by the player
        ASSERT_EQ(CurPlayer, 1);

        // Studio 2 asks for a domestic partner on its slot 1.
        ProjectRec request{};
        request.Title = "Tidecaller";
        request.ProjectIdx = 1;
        request.BidFlag1 = true;
        request.MarketBid1 = Money(5000000);
        CurPlayer = 2;
        CurProject = request;
        int slot = 1;
        WriteProjectRec(slot);
        CurPlayer = 1;
        CurGame.ProjectBids(2, 1) = true;

        // The player looks at the project, opens the Place Bid tab and leaves the bid screen
        // through its button; any other question is declined.
        SetPlayerWaitScript([this](std::string_view wait) {
            if (wait == "assistant question") {
                UserChoice = AsstHelpShown.back() == kPartnershipRequest ? 0 : 1;
            } else if (wait == "bid pop-up") {
                TabLabelPress(kPlaceBidTab, 0, 0);
                TabLabelRelease(kPlaceBidTab, 0, 0);
                const ScreenItem& leave = ScreenItems[kLeaveBidScreen];
                const int x = (leave.HitLeft + leave.HitRight) / 2;
                const int y = (leave.RowBox.Top + leave.RowBox.Bottom) / 2;
                PanelMouseDown(0, 1, x, y);
                PanelMouseUp(0, 1, x, y);
                leftBidScreen = true;
            } else {
                AnswerAsTheDriver(wait);
            }
        });
    }
};

// Regression: leaving the bid screen opened the menu bar in the middle of the turn start, and
// an End Turn clicked then ran inside it: the next month began, and the month before's pitch
// meeting and agenda came after it, under the new month's date and cash.
TEST_F(EndTurnRoad, AnEndTurnClickedBeforeTheTurnStartIsDoneIsRefused) {
    const int month = CurGame.GameMonth[2];
    std::vector<std::string> steps;  // "month:step" of the month step and the turn start
    int beepsAtClick = -1;
    int menuBarAtClick = 0;
    int listAtClick = 0;
    TurnPhaseRecorder = [&](std::string_view name) {
        for (std::string_view kept : {"AdvanceMonth", "CheckForBids", "CheckForPitchMeeting",
                                      "OfferAgentPackage", "OpenAgendaScreen", "DrawOfficePicture"})
            if (name == kept)
                steps.push_back(std::to_string(CurGame.GameMonth[2]) + ":" + std::string(name));
        // The yield just before the pitch-meeting check delivers a click the player made
        // while the turn start ran on: End Turn.
        if (name == "CheckForPitchMeeting" && leftBidScreen && beepsAtClick < 0) {
            menuBarAtClick = CurGame.MenuBarReady;
            listAtClick = CurGame.ListReady;
            const int before = BeepCount;
            MenuBarPress(kEndTurn);
            beepsAtClick = BeepCount - before;
        }
    };

    MenuBarPress(kEndTurn);
    ASSERT_TRUE(leftBidScreen) << "the request was looked at";
    EXPECT_EQ(beepsAtClick, 1) << "the End Turn clicked during the turn start was refused";
    EXPECT_EQ(menuBarAtClick, 0) << "the menu bar stays shut until the turn start is done";
    EXPECT_EQ(listAtClick, 0);
    const std::string m = std::to_string(month);
    const std::string next = std::to_string(month + 1);
    const std::string agenda = AgendaCount > 0 ? "OpenAgendaScreen" : "DrawOfficePicture";
    EXPECT_EQ(steps, (std::vector<std::string>{m + ":AdvanceMonth", next + ":CheckForBids",
                                               next + ":CheckForPitchMeeting",
                                               next + ":OfferAgentPackage", next + ":" + agenda}));
    EXPECT_EQ(CurGame.GameMonth[2], month + 1);
    EXPECT_FALSE(TurnInProgress);
    EXPECT_EQ(CurGame.MenuBarReady, -1) << "the turn start done, the player has the menu bar";

    // The next End Turn ends the next month, once.
    steps.clear();
    MenuBarPress(kEndTurn);
    EXPECT_EQ(CurGame.GameMonth[2], month + 2);
    EXPECT_EQ(steps.front(), next + ":AdvanceMonth");
    EXPECT_EQ(std::count(steps.begin(), steps.end(), next + ":AdvanceMonth"), 1);
}

}  // namespace
}  // namespace velmora
