// The casting screen's clicks: the list switches and filters after each click, the role rows
// and the bank they load, an attached role, Auto-Cast answered No and Yes, the audition
// against the allowance, the negotiation of an auditioned talent and of the director, the
// pay levels, the age-range chooser and firing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "casting/auditions.h"
#include "casting/candidate_list.h"
#include "casting/casting_clicks.h"
#include "casting/casting_hooks.h"
#include "casting/casting_screen.h"
#include "casting/casting_screen_fixture.h"
#include "core/dictionary.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/talent_tables.h"
#include "events/news_file.h"
#include "events/news_fixture.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "schedules/work_schedule.h"
#include "support/test_support.h"
#include "ui/popup_panel.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

struct CastingClicks : test::CastingScreenFixture {
    std::unique_ptr<PictureBox> mb1 = std::make_unique<PictureBox>("mb1", 1024, 768);
    std::unique_ptr<PictureBox> mb4 = std::make_unique<PictureBox>("mb4", 200, 100);
    std::vector<int> popUps;
    std::vector<int> helps;
    int listsRefreshed = 0;

    void SetUp() override {
        CastingScreenFixture::SetUp();
        mb1->SetAutoRedraw(true);
        Hooks.mb[1] = mb1.get();
        Hooks.mb[4] = mb4.get();
        InstallCastingHooks();
        Hooks.BuildPopUpPanel = [this] { popUps.push_back(PopUpKind); };
        Hooks.ShowAsstHelp = [this](int n) { helps.push_back(n); };
        Hooks.RefreshProjectList = [this] { ++listsRefreshed; };
        CurGame.HumanFlags[1] = true;
        CurGame.TalentAlwaysYes = true;
        CurGame.GameMonth[2] = 5;  // months played: the trade paper's month index
        ActionCode = 0;
        OpenCastingScreen();
    }
    void TearDown() override {
        Hooks.mb[1] = nullptr;
        Hooks.mb[4] = nullptr;
        CastingScreenFixture::TearDown();
    }

    static void Click(int item, int step = 0) {
        CurItem = static_cast<std::int16_t>(item);
        AmtStep = static_cast<std::int16_t>(step);
        velmora::Run(Hooks.CastingScreenClick);
    }
    static Array1<Int16, 20>& Cast() { return Players[1].TalentLists[1].ListC; }
    static std::string Switches() {
        const auto& s = Cast();
        return std::to_string(s[16]) + std::to_string(s[17]) + std::to_string(s[18]);
    }
    static std::vector<long long> ListIds() { return TalList.ItemData; }
};

TEST_F(CastingClicks, TheListSwitchesAfterEachClick) {
    // Clicks from a clean start, then settings 16, 17 and 18 after each click.
    const struct {
        std::vector<int> items;
        std::vector<std::string> after;
    } cases[] = {
        {{32, 32}, {"010", "000"}},                        // Auditioned Only twice
        {{33, 33}, {"100", "000"}},                        // New Talent Only twice
        {{37, 37, 34}, {"001", "001", "000"}},             // Expressed Interest stays on
        {{33, 32, 37, 38}, {"100", "010", "001", "000"}},  // at most one on; Reset
    };
    for (const auto& c : cases) {
        Click(34);
        for (std::size_t k = 0; k < c.items.size(); ++k) {
            SCOPED_TRACE("click " + std::to_string(c.items[k]));
            Click(c.items[k]);
            EXPECT_EQ(Switches(), c.after[k]);
        }
    }
}

TEST_F(CastingClicks, DisplayAvailabilityStarsAndCyclers) {
    Click(35);
    EXPECT_EQ(Players[1].ListPositions[3], 1);
    EXPECT_EQ(Value(35), "Name");
    Click(35);
    EXPECT_EQ(Players[1].ListPositions[3], 0);

    Click(39);
    EXPECT_EQ(Cast()[1], 1);
    Click(39);
    EXPECT_EQ(Cast()[1], 0);

    Click(44, 4);  // Drama, the third star row
    EXPECT_EQ(Cast()[4], 4);
    EXPECT_EQ(Button(44), 4);

    // The nudity and small-roles rows cycle 0, 1, 0, 1 within their limits 0 and 2.
    for (const int item : {51, 52}) {
        const int setting = item == 51 ? 13 : 14;
        std::string seen;
        for (int k = 0; k < 4; ++k) {
            Click(item);
            seen += std::to_string(Cast()[setting]);
        }
        EXPECT_EQ(seen, "1010") << item;
    }
}

TEST_F(CastingClicks, TheDirectorsFiltersAndResetToOneStar) {
    Click(64);
    ASSERT_EQ(CurRole, 11);
    EXPECT_EQ(WorkBankLoaded, 4);
    auto& d = Players[1].TalentLists[1].ListA;
    Click(42, 3);
    EXPECT_EQ(d[2], 3);
    const int available = d[1];
    Click(39);
    EXPECT_EQ(d[1], available == 0 ? 1 : 0);
    Cast()[18] = 1;
    Click(32);  // for the director only Expressed Interest goes off
    EXPECT_EQ(Cast()[18], 0);
    d[5] = 4;
    Click(38);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(d[k], 1) << k;
}

TEST_F(CastingClicks, RoleRowsLoadTheirBankAndAnAttachedRoleBuildsNoList) {
    CurProject.RoleTalentKind[2] = 2;  // an actress's part
    TalentStatus.TalentActive = {};
    Click(66);
    EXPECT_EQ(WorkBankLoaded, 1);
    Click(67);
    EXPECT_EQ(CurRole, 2);
    EXPECT_EQ(WorkBankLoaded, 2);
    EXPECT_EQ(ListIds(), std::vector<long long>{601});
    EXPECT_EQ(InCasting, 0);

    Attach(3, 2, 3000000);
    TalList.ItemData = {999};
    Click(68);
    EXPECT_EQ(CurRole, 3);
    EXPECT_EQ(CurTalentId, 2);
    EXPECT_EQ(InCasting, -1);
    EXPECT_EQ(ListIds(), std::vector<long long>{999});  // not rebuilt
    EXPECT_EQ(Cap(62), "Fire This Person");

    Click(65);
    EXPECT_EQ(CurRole, 12);
    EXPECT_EQ(WorkBankLoaded, 3);
    EXPECT_EQ(ListIds(), std::vector<long long>{1201});
}

TEST_F(CastingClicks, AutoCastAskedFirst) {
    // No: nothing runs and nothing is drawn.
    test::ExpectMessage(AnsNo);
    ScreenItems[63].Caption1 = "untouched";
    Click(63);
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text, "Are you sure you want to Auto-Cast this project?");
    EXPECT_EQ(test::ShownMessages()[0].icon(), MbQuestion);
    EXPECT_EQ(test::ShownMessages()[0].buttons(), MbYesNo);
    EXPECT_EQ(CurProject.AutoCastDone, 0);
    EXPECT_EQ(Cap(63), "untouched");

    // Yes: the run reports the roles nobody is found for (nobody is in play), in one message,
    // and redraws.
    test::ExpectMessage(AnsYes);
    test::ExpectMessage(AnsOk);
    Click(63);
    ASSERT_EQ(test::ShownMessages().size(), 3u);
    const std::string role = GetDictText(378);
    EXPECT_EQ(test::ShownMessages()[2].text,
              role + " 1, " + role + " 2, " + role + " 3, " + GetDictText(862) + " and " +
                  GetDictText(861) + " " + GetDictText(2066));
    EXPECT_EQ(CurProject.AutoCastDone, Flag::True);
    EXPECT_EQ(Cap(63), "Auto-Cast");
}

TEST_F(CastingClicks, AnAuditionCountsAgainstTheAllowanceAndTheLastOneCallsForHelp) {
    CurGame.OptValue60 = 2;
    Players[1].DiscoveryAllowance = 2;
    Players[1].TalentsDiscovered = 0;
    for (const int id : {1, 2}) {
        CurTalentId = id;
        ReadTalentRec();
        Click(30);
    }
    EXPECT_EQ(Players[1].CastingCounts(kSlot, 1), 2);
    EXPECT_EQ(Players[1].TalentsDiscovered, 2);
    EXPECT_EQ(helps, std::vector<int>{501});  // only once the allowance is used
    EXPECT_EQ(InNegotiation[1], 0);
}

TEST_F(CastingClicks, AnAuditionedTalentAndTheDirectorGoToTheirAgent) {
    CurTalentId = 1;
    ReadTalentRec();
    Click(30);  // auditions
    ASSERT_EQ(InNegotiation[1], 0);
    CurTalentId = 1;
    ReadTalentRec();
    Click(30);  // negotiates
    EXPECT_EQ(InNegotiation[1], -1);
    EXPECT_EQ(ActivePanel, 1);

    InNegotiation[1] = 0;
    ActivePanel = 0;
    Click(64);
    CurTalentId = 1801;
    ReadTalentRec();
    Click(30);  // no audition for the director
    EXPECT_EQ(InNegotiation[1], -1);
    EXPECT_EQ(Players[1].CastingCounts(kSlot, 11), 0);
}

TEST_F(CastingClicks, DiscoverNewTalentOpensItsScreen) {
    // The new-talent names: last names, then male and female first names, 17 bytes each.
    std::string names;
    for (int n = 1; n <= 3400; ++n) {
        std::string s = "Name" + std::to_string(n);
        s.resize(15, ' ');
        names += s + std::string(2, '\0');
    }
    test::WriteDataFile("MstFiles/mfName.dat", names);
    Click(36);
    EXPECT_EQ(InDiscover, -1);
    EXPECT_EQ(ActivePanel, 1);
}

TEST_F(CastingClicks, PayLevelsAndTheAgeRangeChooser) {
    Click(76, 4);
    EXPECT_EQ(CurProject.StudioShare2, 4);
    Click(77, 2);
    EXPECT_EQ(CurProject.StudioShare1, 2);

    Click(41);
    EXPECT_EQ(popUps, std::vector<int>{51});
    EXPECT_FALSE(TalList.Visible);
    // The chooser's pick: the setting, then the list and the screen.
    RunOwnerStep(OwnerStep::SetCastingListAgeRange, 2, 7);
    EXPECT_EQ(Cast()[12], 7);
    RunOwnerStep(OwnerStep::DrawCastingScreen);
    EXPECT_EQ(Value(41), "7 Years");
}

// The sheet's Production Deal line only redrew the screen; it opens the talent's deal.
TEST_F(CastingClicks, TheProductionDealLineOpensTheTalentsDeal) {
    CurTalentId = 2;
    ReadTalentRec();
    CurTalent.DealStudio = 1;
    Players[1].Deals.DealTalentId[4] = 2;
    PopUpState.PopTitle = "";
    Click(25);
    EXPECT_EQ(PopUpKind, 87);
    EXPECT_FALSE(PopUpState.PopTitle.trimmed().empty());
    EXPECT_EQ(UserChoice, 0);
}

TEST_F(CastingClicks, FiringEmptiesTheRoleAndFreesTheTalent) {
    Attach(1, 2, 3000000);
    CurProject.RolePayOrPlay[1] = false;
    CurProject.BuzzFactor = 5;
    TalentMarks.Rank[2] = 200;
    Click(66);
    ASSERT_EQ(InCasting, -1);
    const int before = listsRefreshed;
    Click(62);
    const ProjectRec& p = CurProject;
    EXPECT_EQ(p.RoleTalentId[1], 0);
    EXPECT_EQ(p.RoleHiredId[1], 0);
    EXPECT_EQ(ItemText(p.RoleTalentName[1]), "");
    EXPECT_EQ(p.Status, ProjectStatus::CastingIncomplete);
    EXPECT_EQ(p.BuzzFactor, 4);
    EXPECT_EQ(InCasting, 0);
    EXPECT_EQ(listsRefreshed, before + 1);
    ProjectRec onDisk;
    GetRecord(CurGame.ProjectFileNo, kSlot, onDisk);
    EXPECT_EQ(onDisk.RoleTalentId[1], 0);
}

TEST_F(CastingClicks, FiringAPayOrPlayDirectorPaysHimOutAndTellsThePaper) {
    Attach(11, 1801, 3000000);
    CurProject.RolePayOrPlay[11] = true;
    CurProject.ProductionBudget = Money(20000000);
    CurProject.BuzzFactor = 6;
    TalentMarks.Rank[1801] = 10;
    Click(64);
    ASSERT_EQ(InCasting, -1);
    Click(62);
    const ProjectRec& p = CurProject;
    EXPECT_EQ(p.RoleTalentId[11], 0);
    EXPECT_EQ(p.RolePayOrPlay[11], Flag::True);  // stays with the emptied role
    EXPECT_EQ(p.HireCodes[1], 2);                // a director's payment
    EXPECT_EQ(p.HireAmounts[1], Money(3000000));
    EXPECT_EQ(p.ProductionBudget, Money(23000000));
    EXPECT_EQ(p.BuzzFactor, 1);  // a talent ranked below 75
    const NewsRec item = test::ItemOnDisk(NewsFile::Headlines, 1);
    EXPECT_EQ(item.NewsType, 74);
    EXPECT_EQ(item.Line2.trimmed(), "Director");
    EXPECT_EQ(item.Line3.trimmed().rfind("Dia One ", 0), 0u);
    EXPECT_EQ(item.Line4.trimmed(), "Rumors Run Rampant");
    EXPECT_EQ(item.Story.trimmed(), "Pay Or Play $3,000,000");
}

}  // namespace
}  // namespace velmora
