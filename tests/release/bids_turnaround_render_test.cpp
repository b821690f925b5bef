// The bid pop-up as the bid check puts it up at a turn start, the bid screen on its tab 8 and
// the turnaround screen of a project, drawn offscreen at 1024 x 768 with the shipped data
// folder's pictures and texts (build/renders/bid_popup.png, bid_screen.png,
// turnaround_screen.png, after_turnaround.png and after_abandon.png, to look at), and how the
// pop-up says it goes on.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "core/talent_file.h"
#include "gfx/window_labels.h"
#include "release/project_bids.h"
#include "setup/dimmed_office.h"
#include "sources/offer_meetings.h"
#include "sources/turnaround.h"
#include "support/form_render.h"
#include "support/shipped_data.h"
#include "support/test_support.h"
#include "support/ways_on.h"
#include "turn/bid_check.h"
#include "ui/menu_router.h"
#include "ui/player_wait.h"
#include "ui/project_list_input.h"
#include "ui/screen_items.h"
#include "ui/tab_sets.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

using test::SaveRender;

constexpr int kOwner = 2;
constexpr int kSlot = 6;

ProjectRec Project() {
    ProjectRec p;
    p.ProjectIdx = kSlot;
    p.Title = "Iron Harbour";
    p.ScriptDone = true;
    p.StoryType = 1;
    p.Genre = 3;
    p.Status = 30;
    for (int k = 3; k <= 7; ++k) p.StoryLevels[k] = 3;
    p.CostToDate = Money(3400000);
    return p;
}

struct BidsTurnaroundRender : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(test::UseShippedData());
        test::MakeWorkingFolder();
        CurGame.NumStudios = 2;
        CurGame.HumanFlags[1] = Flag::True;
        CurPlayer = 1;
        Players[1].OfficePicture = "office01.jpg";
        Players[kOwner].StudioName = "Bluebird Films";
    }
    // The main window set up (built by the caller) and the owner's project asking for a domestic
    // partner, which the bid check offers the person, who answers the question with Yes.
    static void RequestADomesticPartner() {
        SetUpMainWindow();
        OpenProjectFile();
        MakeDimmedOffice(1);
        ProjectRec p = Project();
        p.BidFlag1 = true;
        p.MarketBid1 = Money(12000000);
        CurPlayer = kOwner;
        CurProject = p;
        int slot = kSlot;
        WriteProjectRec(slot);
        CurPlayer = 1;
        CurGame.ProjectBids(kOwner, kSlot) = true;
        Hooks.ShowAsstHelp = [](int) { UserChoice = 0; };
    }
};

TEST_F(BidsTurnaroundRender, TheBidPopUpAndTheBidScreenAtATurnStart) {
    Form1 form;
    RequestADomesticPartner();
    bool shown = false;
    SetPlayerWaitScript([&](std::string_view) {
        shown = true;
        EXPECT_EQ(CurScreen, kBidScreen);
        SaveRender(form, "bid_popup.png");
        SelectSubMenuItem(8);
        EXPECT_EQ(ItemText(ScreenItems[3].Caption1), "Meet Bid Request");
        CurItem = 3;
        BidScreenClick();
        SaveRender(form, "bid_screen.png");
        CurItem = 13;
        BidScreenClick();
    });
    CheckForBids();
    EXPECT_TRUE(shown);
    EXPECT_EQ(CurScreen, -1);
    SetPlayerWaitScript(nullptr);
}

// Regression: while the bid pop-up waited, End Turn, the icons and the keys rang the bell alone.
// Each says how it goes on: by its Place Bid tab, and on the bid screen by Submit Bid (once a
// bid is made) or its leave button.
TEST_F(BidsTurnaroundRender, TheBidPopUpSaysHowItGoesOnWhenAnythingElseIsTried) {
    Form1 form;
    RequestADomesticPartner();
    std::vector<std::string> said;
    const auto tries = [&] {
        for (const std::string& note : test::NotesForTriesToGetPast()) said.push_back(note);
    };
    SetPlayerWaitScript([&](std::string_view) {
        tries();
        SelectSubMenuItem(8);
        tries();
        CurItem = 3;  // Meet Bid Request: a bid to submit
        BidScreenClick();
        tries();
        CurItem = 13;
        BidScreenClick();
    });
    TurnInProgress = true;  // a person's turn starts within End Turn
    CheckForBids();
    TurnInProgress = false;
    SetPlayerWaitScript(nullptr);
    const std::string goOn = "Go on with the bid request by ";
    const std::string tab = goOn + "\"Place Bid\".";
    const std::string leave = goOn + "\"Leave Bid Screen\".";
    const std::string either = goOn + "\"Submit Bid\" or \"Leave Bid Screen\".";
    EXPECT_EQ(said, (std::vector<std::string>{tab, tab, tab, leave, leave, leave, either, either,
                                              either}));
}

// The road from the project list: the project opened, tab 8, the project put into turnaround;
// then a started project abandoned from tab 8 after the assistant's question.
TEST_F(BidsTurnaroundRender, TheTurnaroundScreenAndAbandoning) {
    Form1 form;
    SetUpMainWindow();
    OpenProjectFile();
    OpenGameSourceFile();
    test::WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb",
                        std::string(2400LL * kTalentRecLen, '\0'));
    OpenTalentFile();
    ProjectRec p = Project();
    p.RoleTalentId[1] = 5;
    p.RoleTalentName[1] = "Rex Harlan";
    p.RoleSalary[1] = Money(1500000);
    p.RolePayOrPlay[1] = true;
    p.DomesticPartner = kOwner;  // what goes back with the project shows below the pay-or-play
    p.DomesticPartnerAmount = Money(6000000);
    p.RegionalPartners[3] = 1;
    p.MarketBudget[3] = Money(1450000);
    p.ProjectIdx = 1;
    CurProject = p;
    int slot = 1;
    WriteProjectRec(slot);
    ProjectRec started = Project();
    started.Title = "Glass Houses";
    started.ProjectIdx = 2;
    started.Greenlight = true;
    started.PreProductionStarted = true;
    started.Status = 132;
    CurProject = started;
    slot = 2;
    WriteProjectRec(slot);
    Players[1].SlotsInUse = 2;
    Players[1].SlotFlags[1] = false;
    Players[1].SlotFlags[2] = false;

    CurScreen = 1;
    RouteMenuBarEntry(3);
    CurScreen = 3;
    ClickProjectList(100, 21 + 5);  // the second row
    ASSERT_EQ(CurProject.Title.trimmed(), "Iron Harbour");
    SelectSubMenuItem(8);
    EXPECT_EQ(ItemText(ScreenItems[4].Caption1), "Put Into Turnaround");
    SaveRender(form, "turnaround_screen.png");
    CurItem = 4;
    TurnaroundScreenClick();
    EXPECT_EQ(Players[1].SlotsInUse, 1);
    SaveRender(form, "after_turnaround.png");

    std::vector<int> helps;
    Hooks.ShowAsstHelp = [&](int n) {
        helps.push_back(n);
        if (n == 328) UserChoice = 0;
    };
    CurScreen = 1;
    RouteMenuBarEntry(3);
    CurScreen = 3;
    ClickProjectList(100, 5);
    ASSERT_EQ(CurProject.Title.trimmed(), "Glass Houses");
    SelectSubMenuItem(8);
    EXPECT_EQ(helps, (std::vector<int>{328, 329}));
    EXPECT_EQ(Players[1].SlotsInUse, 0);
    EXPECT_EQ(CurScreen, -1);
    SaveRender(form, "after_abandon.png");
}

}  // namespace
}  // namespace velmora
