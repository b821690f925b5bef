// The pitch-meeting check: its gates and rolls, the talent draws up to the 50th, and the
// bought and refused outcomes with the player's answers scripted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/dictionary.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "finance/ledger.h"
#include "gfx/menu_bar.h"
#include "platform/random.h"
#include "sources/offer_meetings.h"
#include "turn/deal_world.h"
#include "support/ways_on.h"
#include "turn/pitch_meeting.h"
#include "ui/menu_router.h"
#include "ui/player_wait.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

using test::kDealStudio;

constexpr int kPitcher = 5;   // an actor
constexpr int kIdle = 7;      // a performer who never qualifies
constexpr int kPosition = 150;  // the last screenplay of the market, searched first

float Draw(int value, int sides) {
    return (static_cast<float>(value) - 0.5f) / static_cast<float>(sides);
}

class PitchMeeting : public ::testing::Test {
  protected:
    std::vector<int> helps;
    std::vector<long long> charged;

    void SetUp() override {
        test::OpenDealWorld();
        OpenGameSourceFile();
        LoadMenuLabels();
        CurGame.HumanFlags[kDealStudio] = true;
        CurGame.PitchMeetingsOn = true;
        CurGame.Difficulty = 3;
        PlayerRec& p = Players[kDealStudio];
        p.StudioCash = Money(200000000);
        for (int s = 1; s <= kProjectSlots; ++s) p.SlotFlags[s] = s > 2;
        p.SlotsInUse = 2;
        TalentMarks.Rank[kPitcher] = 10;
        TalentMarks.Mark[kPitcher] = 28;
        TalentStatus.TalentActive[kPitcher] = true;
        test::PutTalent(kPitcher, "Rex", "Harlan");
        CurTalent.Category = 1;
        CurTalent.Gender = 1;
        CurTalent.ActionRating = 80;
        CurTalent.HasDirected = true;
        CurTalent.HasProduced = true;
        CurTalent.AgentIdx = 12;
        WriteTalentRec();
        Hooks.ShowAsstHelp = [this](int n) {
            helps.push_back(n);
            UserChoice = 0;
        };
        LedgerPostingRecorder = [this](int category, int, Money amount) {
            if (category == Ledger::SourcePurchase) charged.push_back(amount.raw() / Money::kScale);
        };
        OfferScreenplay();
    }

    // An action screenplay with a male lead on the market's last screenplay position.
    void OfferScreenplay() {
        CurSource = SourceRec();
        CurSource.Title = "Iron Harbour";
        CurSource.Kind = 1;
        CurSource.KindDbIndex = kPosition;
        CurSource.GameDbIndex = kPosition;
        CurSource.Price = Money(2000000);
        CurSource.Genre = 1;
        CurSource.StoryType = 1;
        for (int r = 1; r <= 2; ++r) CurSource.RoleActive[r] = true;
        CurSource.RoleTalentKind[1] = 1;
        CurSource.RoleTalentKind[2] = 2;
        for (int k = 3; k <= 7; ++k) CurSource.StoryLevels[k] = 3;
        CurSource.Available = true;
        WriteGameSourceRec(kPosition);
        AgentSystem.PoolSlotTaken(1, kPosition) = true;
    }

    // The roll, then the talent draws.
    void Script(int roll, std::vector<int> talents) {
        std::vector<float> draws{Draw(roll, 200)};
        for (int t : talents) draws.push_back(Draw(t, 1200));
        ScriptRandomDraws(draws);
    }

    void Answer(int item) {
        SetPlayerWaitScript([item](std::string_view name) {
            if (name != "pitch meeting") return;
            CurItem = static_cast<std::int16_t>(item);
            ReadPitchAnswer();
        });
    }
};

TEST_F(PitchMeeting, TheOptionTheStudioItsProjectsAndTheRollDecideWhetherATalentComes) {
    struct Case {
        bool on;
        bool human;
        int projects;
        int roll;
        bool asked;
    };
    const Case cases[] = {
        // on     human  projects roll asked
        {true, true, 20, 30, true},   {true, true, 20, 69, true},   {true, true, 20, 118, true},
        {true, true, 20, 149, true},  {true, true, 20, 29, false},  {true, true, 20, 70, false},
        {true, true, 20, 117, false}, {true, true, 20, 150, false}, {true, true, 21, 30, false},
        {false, true, 0, 30, false},  {true, false, 0, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "roll " << c.roll << " projects " << c.projects);
        helps.clear();
        CurGame.PitchMeetingsOn = c.on;
        CurGame.HumanFlags[kDealStudio] = c.human;
        Players[kDealStudio].SlotsInUse = c.projects;
        Hooks.ShowAsstHelp = [this](int n) {
            helps.push_back(n);
            UserChoice = 1;  // not today
        };
        Script(c.roll, {kPitcher});
        CheckForPitchMeeting();
        EXPECT_EQ(helps == std::vector<int>{476}, c.asked);
        if (c.asked) {
            EXPECT_EQ(WorkText, "");  // the closing step after the refusal
        }
    }
}

TEST_F(PitchMeeting, FiftyDrawsLookForAPerformerWhoQualifies) {
    Hooks.ShowAsstHelp = [this](int n) {
        helps.push_back(n);
        UserChoice = 1;
    };
    std::vector<int> talents(49, kIdle);
    talents.push_back(kPitcher);
    Script(30, talents);
    CheckForPitchMeeting();
    EXPECT_EQ(helps, std::vector<int>{476});  // the 50th draw still counts

    helps.clear();
    Script(30, std::vector<int>(50, kIdle));
    CheckForPitchMeeting();
    EXPECT_TRUE(helps.empty());

    // Working, hired at the last snapshot, with a deal studio or ranked 100: never.
    for (int k = 0; k < 4; ++k) {
        ResetTalentTables();
        TalentStatus.TalentActive[kPitcher] = true;
        TalentMarks.Rank[kPitcher] = k == 3 ? 100 : 10;
        if (k == 0) TalentStatus.TalentWorking[kPitcher] = true;
        if (k == 1) TalentFlags2[kPitcher] = true;
        if (k == 2) TalentStatus.TalentDealStudio[kPitcher] = 4;
        helps.clear();
        Script(30, {kPitcher});
        CheckForPitchMeeting();
        EXPECT_TRUE(helps.empty()) << k;
    }
}

TEST_F(PitchMeeting, ABoughtPitchStartsInTheReservedSlotWithTheTalentAsDealEntryTen) {
    Answer(3);
    Script(30, {kPitcher});
    CheckForPitchMeeting();

    const PlayerRec& studio = Players[kDealStudio];
    EXPECT_EQ(studio.SlotFlags[3], Flag::False);
    const ProjectRec p = test::ProjectOnDisk(kDealStudio, 3);
    EXPECT_EQ(p.ProjectIdx, 3);
    EXPECT_EQ(p.Status, 102);
    EXPECT_EQ(p.PitchDeal, Flag::True);
    EXPECT_EQ(p.Greenlight, Flag::True);
    EXPECT_EQ(p.DealValue, kPitcher);
    EXPECT_EQ(p.DealKind, 100);
    EXPECT_EQ(p.RoleTalentId[1], kPitcher);
    EXPECT_EQ(p.RoleTalentId[11], kPitcher);  // he has directed before
    EXPECT_EQ(p.RoleTalentId[12], kPitcher);  // and produced
    EXPECT_EQ(p.RoleAge[1], 28);
    EXPECT_EQ(p.RoleAge[2], 23);  // an actor above 27: five years younger
    EXPECT_GE(p.EditRunningTime[0], 90);
    EXPECT_LE(p.EditRunningTime[0], 124);
    EXPECT_EQ(studio.Deals.DealTalentId[10], kPitcher);
    EXPECT_EQ(studio.Deals.DealAct[10], Flag::True);
    EXPECT_EQ(studio.Deals.DealDirect[10], Flag::True);
    EXPECT_EQ(studio.Deals.DealProduce[10], Flag::True);
    EXPECT_EQ(AgentSystem.PoolSlotTaken(1, kPosition), Flag::False);
    EXPECT_EQ(charged, std::vector<long long>{2000000});
    // The pitch deal's one trade-paper item: no talent-deal item for a pitch.
    ASSERT_EQ(test::NewsFileLength(NewsFile::Headlines), kNewsRecLen);
    const NewsRec item = test::ItemOnDisk(NewsFile::Headlines, 1);
    EXPECT_EQ(item.NewsType, 88);
    const auto kinds = test::AgendaKinds();
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), 37), kinds.end());
    EXPECT_EQ(UserChoice, 0);
    EXPECT_EQ(ScratchCyC, Money());
}

TEST_F(PitchMeeting, ARefusedPitchLeavesTheSlotEmptyAndFreeAndTheSourceTaken) {
    for (int item : {4, 1}) {  // "No", and a click on the heading
        SCOPED_TRACE(item);
        OfferScreenplay();
        Answer(item);
        Script(30, {kPitcher});
        CheckForPitchMeeting();
        EXPECT_EQ(Players[kDealStudio].SlotFlags[3], Flag::True);
        EXPECT_EQ(test::ProjectOnDisk(kDealStudio, 3).ProjectIdx, 0);
        EXPECT_EQ(AgentSystem.PoolSlotTaken(1, kPosition), Flag::False);
        EXPECT_TRUE(charged.empty());
        EXPECT_TRUE(test::AgendaKinds().empty());
        EXPECT_LE(test::NewsFileLength(NewsFile::Headlines), 0);
        EXPECT_EQ(Players[kDealStudio].Deals.DealTalentId[10], 0);
    }
}

TEST_F(PitchMeeting, TheSecondRolesAgeFollowsTheLeadsAgeAndKind) {
    struct Case {
        int id;
        int kind;  // 1 actor, 2 actress
        int age;
        int secondAge;
    };
    const Case cases[] = {
        // id  kind age second
        {5, 1, 28, 23}, {5, 1, 27, 32}, {650, 2, 40, 45}, {650, 2, 20, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " age " << c.age);
        TalentMarks.Rank[c.id] = 10;
        TalentMarks.Mark[c.id] = static_cast<std::uint8_t>(c.age);
        TalentStatus.TalentActive[c.id] = true;
        test::PutTalent(c.id, "Lee", "Marsh");
        CurTalent.Category = static_cast<std::uint8_t>(c.kind);
        CurTalent.Gender = static_cast<std::uint8_t>(c.kind);
        CurTalent.ActionRating = 80;
        WriteTalentRec();
        OfferScreenplay();
        CurSource.RoleTalentKind[1] = static_cast<std::uint8_t>(c.kind);
        CurSource.RoleTalentKind[2] = static_cast<std::uint8_t>(c.kind);
        WriteGameSourceRec(kPosition);
        Answer(4);  // refused: the offer is left in the free slot with no index
        Script(30, {c.id});
        CheckForPitchMeeting();
        const ProjectRec p = test::ProjectOnDisk(kDealStudio, 3);
        EXPECT_EQ(p.RoleAge[1], c.age);
        EXPECT_EQ(p.RoleAge[2], c.secondAge);
        EXPECT_EQ(p.RoleTalentKind[2], c.kind == 1 ? 2 : 1);  // the other gender
        TalentStatus.TalentActive[c.id] = false;
    }
}

// Regression: deal entry 10 kept the producing job an earlier pitch had given it, so a later
// pitching talent who does not produce was hired as the producer all the same.
TEST_F(PitchMeeting, ABoughtPitchGivesDealEntryTenOnlyItsOwnJobs) {
    CurTalentId = kPitcher;
    ReadTalentRec();
    CurTalent.HasDirected = false;
    CurTalent.HasProduced = false;
    WriteTalentRec();
    DealSlots& d = Players[kDealStudio].Deals;
    d.DealProduce[10] = true;
    d.DealDirect[10] = true;
    Answer(3);
    // The roll, the talent, then every other draw at its lowest: both dice for the jobs give 1.
    std::vector<float> draws{Draw(30, 200), Draw(kPitcher, 1200)};
    draws.resize(400, 0.0f);
    ScriptRandomDraws(draws);
    CheckForPitchMeeting();
    const ProjectRec p = test::ProjectOnDisk(kDealStudio, 3);
    ASSERT_EQ(p.Status, 102);
    EXPECT_EQ(d.DealProduce[10], Flag::False);
    EXPECT_EQ(d.DealDirect[10], Flag::False);
    EXPECT_EQ(p.RoleTalentId[1], kPitcher);
    EXPECT_EQ(p.RoleTalentId[11], 0);
    EXPECT_EQ(p.RoleTalentId[12], 0);
}

TEST_F(PitchMeeting, ABoughtPitchWithoutAFreeSlotIsRefusedWithAMessage) {
    // The studio's count says two projects but no slot is marked free.
    for (int s = 1; s <= kProjectSlots; ++s) Players[kDealStudio].SlotFlags[s] = false;
    Answer(3);
    Script(30, {kPitcher});
    test::ExpectMessage();
    CheckForPitchMeeting();
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text, "Cannot create new project.");
    EXPECT_TRUE(charged.empty());
    EXPECT_EQ(Players[kDealStudio].Deals.DealTalentId[10], 0);
}

// Regression: while the pitch meeting waited, End Turn, the icons and the keys rang the bell
// alone. Each says how the meeting goes on: by its Yes/No tab, and on that tab's page by its two
// answers.
TEST_F(PitchMeeting, TheMeetingSaysHowItGoesOnWhenAnythingElseIsTried) {
    std::vector<std::string> said;
    SetPlayerWaitScript([&](std::string_view name) {
        if (name != "pitch meeting") return;
        for (const bool page : {false, true}) {
            if (page) SelectSubMenuItem(8);  // the Yes/No tab
            for (const std::string& note : test::NotesForTriesToGetPast()) said.push_back(note);
        }
        CurItem = 4;
        ReadPitchAnswer();
    });
    Script(30, {kPitcher});
    TurnInProgress = true;  // a person's turn starts within End Turn
    CheckForPitchMeeting();
    TurnInProgress = false;
    const std::string tab = "Go on with the pitch meeting by \"Yes/No\".";
    const std::string page = "Go on with the pitch meeting by \"Yes\" or \"No\".";
    EXPECT_EQ(said, (std::vector<std::string>{tab, tab, tab, page, page, page}));
}

TEST_F(PitchMeeting, AStudioShortOfCashHearsTheQuestionButGetsNoMeeting) {
    Players[kDealStudio].StudioCash = Money(159999999);
    Answer(3);
    Script(30, {kPitcher});
    CheckForPitchMeeting();
    EXPECT_EQ(helps, std::vector<int>{476});
    EXPECT_TRUE(PlayerWaitsAsked.empty() ||
                std::find(PlayerWaitsAsked.begin(), PlayerWaitsAsked.end(), "pitch meeting") ==
                    PlayerWaitsAsked.end());
    EXPECT_EQ(AgentSystem.PoolSlotTaken(1, kPosition), Flag::True);
    EXPECT_EQ(Players[kDealStudio].SlotFlags[3], Flag::True);
}

}  // namespace
}  // namespace velmora
