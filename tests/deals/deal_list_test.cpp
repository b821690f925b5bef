// The production-deal screen's talent list over a small talent file: each search setting and
// switch, the age window, new talent for every category, deals only, talent out of play, the
// exact row and key texts, both orders with their ties, the reselection and an empty list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casting/candidate_list.h"
#include "casting/talent_picture.h"
#include "core/hooks.h"
#include "core/popup_lists.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "deal_fixture.h"
#include "deals/deal_list.h"
#include "deals/deal_terms.h"
#include "gfx/main_window_boxes.h"

namespace velmora {
namespace {

using test::DealFixture;

// A case starts from Reset, changes a few records or settings, builds the list and compares the
// ids, texts or clicks that result. Records changed through Change go to the talent file, while
// settings are plain globals, so Reset has to restore both.
class DealList : public DealFixture {
  protected:
    void SetUp() override {
        DealFixture::SetUp();
        Reset();
    }

    // Every case starts from the same file, settings and empty schedules.
    static void Reset() {
        // Tests that loop over cases call Reset again for each one, so it must undo bookings,
        // settings and changed records alike. Writing every person anew removes what Change left
        // in the file.
        ResetWorkScheduleState();
        Players[kStudio] = PlayerRec();
        Person(1, "Ann", "Lee", 12000000, 5, 30);
        Person(2, "Bob", "Ray", 9500000, 5, 27);
        Person(3, "Cid", "Fox", 9500000, 7, 35);
        Person(4, "Dee", "Abe", 9500000, 7, 26);
        // New talent aged 36 with the lowest salary of the actors in play, so this row comes last
        // by salary.
        Person(8, "Eve", "Ng", 500000, 5, 36, [](TalentRec& t) { t.NewTalent = true; });
        // This person and the next two are each out of play through a different flag, so one
        // missed check adds an id to the expected lists.
        Person(5, "Gus", "Out", 1, 1, 30, [](TalentRec& t) { t.Active = false; });
        Person(6, "Hal", "Dead", 1, 1, 30, [](TalentRec& t) { t.Dead = true; });
        Person(7, "Ian", "Gone", 1, 1, 30, [](TalentRec& t) { t.Retired = true; });
        Person(1201, "Pia", "Prod", 2000000, 5, 45);
        Person(1202, "Pem", "Newer", 1000000, 5, 45, [](TalentRec& t) { t.NewTalent = true; });
        Person(1801, "Dia", "Rect", 3000000, 5, 50);
        Person(1802, "Dov", "Fresh", 1000000, 5, 50, [](TalentRec& t) { t.NewTalent = true; });
        auto& lists = Players[kStudio].TalentLists[3];
        // Level 1 lets even a rating of 0 pass, so no rating filters until a case raises an entry.
        // Entry 1 and those from 11 on are switches or age limits and stay off at 0.
        for (int i = 2; i <= 10; ++i) lists.ListC[i] = lists.ListA[i] = lists.ListB[i] = 1;
        ListMode = 1;
        TalentSearchAge = 0;
        UserChoice = 0;
        EventFlag = 0;
        // A row of -1 means there is no earlier pick to select again.
        SortLimit = -1;
        CurRole = 1;
        CurProject = ProjectRec();
        // No pre-production, production May-July 2004: months 1-3.
        CurProject.PhaseStartMonth[1] = CurProject.PhaseStartMonth[2] = 5;
        CurProject.PhaseStartYear[1] = CurProject.PhaseStartYear[2] = 2004;
        CurProject.PhaseMonths[2] = 3;
        // The hook replaces the real click: it notes the row and makes that id current, so tests
        // can check both the order of the clicks and the talent left selected.
        Hooks.ClickTalentList = [](int row, long long id) {
            clicks.push_back(row);
            CurTalentId = static_cast<int>(id);
        };
        clicks.clear();
    }

    // One salary serves all three careers, so the same person can be listed under any mode. The
    // change runs after the defaults and before the record is written, so its values win.
    static void Person(int id, const char* first, const char* last, long long salary,
                       int points, int age, void (*change)(TalentRec&) = nullptr) {
        TalentRec t = Talent(id, first, last);
        t.SalaryAsTalent = t.SalaryAsProducer = t.SalaryAsDirector = Money(salary);
        t.PointsAsTalent = points;
        if (change) change(t);
        Put(t, age);
    }
    // Works through the current-talent record and leaves CurTalentId on the changed person. The
    // age mark is not part of the record and stays as it was.
    static void Change(int id, void (*change)(TalentRec&)) {
        CurTalentId = id;
        ReadTalentRec();
        change(CurTalent);
        WriteTalentRec();
    }
    // Returns a reference, so a case can set an entry of the actors' settings in place.
    static auto& Actors() { return Players[kStudio].TalentLists[3].ListC; }

    // The listed ids in order, "1,4,3".
    static std::string Listed() {
        // Ids are read from the rows' item data, so the result does not depend on the row texts.
        // Each use also checks that SortCount equals the number of rows.
        BuildDealTalentList();
        std::string s;
        for (const long long id : TalList.ItemData)
            s += (s.empty() ? "" : ",") + std::to_string(id);
        EXPECT_EQ(SortCount, static_cast<int>(TalList.Items.size()));
        return s;
    }
    // Static, because the hook in Reset captures nothing. It grows with each build until it is
    // cleared.
    static inline std::vector<int> clicks;
};

TEST_F(DealList, SettingsAndSwitches) {
    struct Case {
        const char* what;
        void (*setUp)();
        std::string listed;
    } cases[] = {
        {"nothing set: every actor in play, highest salary first", [] {}, "1,4,3,2,8"},
        {"by name", [] { Players[kStudio].ListPositions[5] = 1; }, "4,3,1,8,2"},
        {"available now", [] {
             // Production covers months 1 to 3, so a booking in month 2 drops talent 2, while one
             // in month 4 leaves talent 3 listed.
             Actors()[1] = 1;
             Book(2, 2, 2);  // inside the production months
             Book(3, 4, 4);  // after them
         },
         "1,4,3,8"},
        {"action level 3", [] { Change(2, [](TalentRec& t) { t.ActionRating = 40; });
                               Actors()[2] = 3; },
         "1,4,3,8"},
        {"humility level 1 lets a rating of 0 pass",
         [] { Change(2, [](TalentRec& t) { t.HumilityRating = 0; }); }, "1,4,3,2,8"},
        {"humility level 2",
         [] {
             Change(2, [](TalentRec& t) { t.HumilityRating = 20; });
             Actors()[5] = 2;
         },
         "1,4,3,8"},
        {"sex appeal and screen presence",
         [] {
             // Each of the two talents fails only one of the two settings, so both settings must
             // work for 3 and 4 to disappear.
             Change(3, [](TalentRec& t) { t.SexAppealRating = 40; });
             Change(4, [](TalentRec& t) { t.ScreenPresenceRating = 40; });
             Actors()[6] = 3;
             Actors()[7] = 3;
         },
         "1,2,8"},
        {"composure and takes direction",
         [] {
             // Talents 1 to 4 pass composure at 90 and 8 fails at 50. Only 1 also reaches 90 in
             // taking direction, so a list of just 1 proves that the settings combine.
             for (int id : {1, 2, 3, 4}) Change(id, [](TalentRec& t) { t.ComposureRating = 90; });
             Change(1, [](TalentRec& t) { t.TakesDirectionRating = 90; });
             Actors()[9] = 5;
             Actors()[10] = 5;
         },
         "1"},
        {"age 30, five years older, three younger", [] {
             // The window runs from 30 - 3 = 27 to 30 + 5 = 35, both included. Ages 27, 30 and 35
             // stay, while 26 and 36 fall just outside.
             TalentSearchAge = 30;
             UserChoice = 7;  // other operations' register: not the search age
             Actors()[11] = 5;
             Actors()[12] = 3;
         },
         "1,3,2"},
        {"does nudity", [] {
             Change(3, [](TalentRec& t) { t.DoesNudity = true; });
             Actors()[13] = 1;
         },
         "3"},
        {"takes small roles", [] {
             Change(4, [](TalentRec& t) { t.TakesSmallRoles = true; });
             Actors()[14] = 1;
         },
         "4"},
        {"new talent only", [] { Actors()[16] = 1; }, "8"},
        {"new producers only", [] {
             ListMode = 3;
             Actors()[16] = 1;
         },
         "1202"},
        {"new directors only", [] {
             ListMode = 4;
             Actors()[16] = 1;
         },
         "1802"},
        {"actresses: none in the file", [] { ListMode = 2; }, ""},
        {"list mode 0 is actors", [] { ListMode = 0; }, "1,4,3,2,8"},
        {"producers' on budget", [] {
             ListMode = 3;
             // Setting 8 tests producer attribute 7, so the two indexes differ by one here. At
             // level 2 a value of 20 fails and 50 passes.
             Change(1201, [](TalentRec& t) { t.ProducerAttrs[7] = 20; });
             Players[kStudio].TalentLists[3].ListB[8] = 2;
         },
         "1202"},
        {"directors keep visionary before authority", [] {
             ListMode = 4;
             // Both directors have one low attribute, but only setting 5 is raised. It must drop
             // 1801 for attribute 5 and keep 1802, whose low value is in attribute 4; swapped
             // attributes would list 1801 instead.
             Change(1801, [](TalentRec& t) { t.DirectorAttrs[5] = 20; });  // visionary
             Change(1802, [](TalentRec& t) { t.DirectorAttrs[4] = 20; });  // authority
             Players[kStudio].TalentLists[3].ListA[5] = 2;
         },
         "1802"},
        {"deals only, with any studio", [] {
             // Subsidies are indexed by studio, and entry 3 is the player's. Talent 2 has one only
             // under studio 1 and is left out; talent 8 is listed even though DealStudio is 9.
             EventFlag = -1;
             Change(3, [](TalentRec& t) { t.DealAnnualSubsidy[3] = Money(1000000); });
             Change(8, [](TalentRec& t) { t.DealAnnualSubsidy[3] = Money(1); t.DealStudio = 9; });
             Change(2, [](TalentRec& t) { t.DealAnnualSubsidy[1] = Money(1000000); });
         },
         "3,8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        c.setUp();
        EXPECT_EQ(Listed(), c.listed);
    }
}

TEST_F(DealList, RowsAndKeysHaveFixedWidthsAndMarks) {
    // Month 20 lies far outside production. Ann, who is booked, carries a Y in her row, and Eve,
    // who is not, has a blank there.
    Book(1, 20, 20);
    Change(1, [](TalentRec& t) {
        t.DealAnnualSubsidy[3] = Money(2000000);
        t.DealStudio = kStudio;
    });
    Change(8, [](TalentRec& t) {
        t.DealAnnualSubsidy[3] = Money(1);
        t.DealStudio = 9;
    });
    // Names are padded to 22 characters, 7 + 15 for Ann and 6 + 16 for Eve, so the marks line up.
    const std::string ann = "Ann Lee" + std::string(15, ' ');
    const std::string eve = "Eve Ng" + std::string(16, ' ');
    BuildDealTalentList();
    ASSERT_EQ(TalList.Items.size(), 5u);
    EXPECT_EQ(TalList.Items[0], "$ 12,000,000  5% " + ann + " | |Y| | |M|");
    EXPECT_EQ(TalList.Items[4], "$    500,000  5% " + eve + " | | | |N|O|");
    // Keys sort upwards and the rows are taken from the end: the highest salary has key 4 of 0 to
    // 4 but is row 0. The key also gives the points one more column than the row does.
    EXPECT_EQ(PopSort.List(4), "$ 12,000,000   5% " + ann + "| |Y| | |M|");

    Players[kStudio].ListPositions[5] = 1;
    BuildDealTalentList();
    EXPECT_EQ(TalList.Items[2], ann + " $ 12,000,000  5% | |Y| | |M|");
    // By name the key puts the surname first, although the row still shows the first name first.
    EXPECT_EQ(PopSort.List(2), "Lee, Ann");
}

// Producers' and directors' rows showed their points as performers beside their salary in
// that career.
TEST_F(DealList, ProducerAndDirectorRowsShowThePointsOfTheirCareer) {
    // The points as performer stay at 5 for both people, so a row that used them would show 5% and
    // fail.
    Change(1201, [](TalentRec& t) { t.PointsAsProducer = 9; });
    Change(1801, [](TalentRec& t) { t.PointsAsDirector = 11; });
    // category, the first row
    const std::pair<int, std::string> cases[] = {
        {CatProducer, "$  2,000,000  9% Pia Prod"},
        {CatDirector, "$  3,000,000 11% Dia Rect"},
    };
    for (const auto& [category, row] : cases) {
        SCOPED_TRACE(row);
        ListMode = category;
        BuildDealTalentList();
        ASSERT_FALSE(TalList.Items.empty());
        EXPECT_TRUE(TalList.Items[0].starts_with(row)) << TalList.Items[0];
    }
}

TEST_F(DealList, EqualSalariesListHigherPointsFirstThenNamesReversed) {
    // Four actors now earn 9,500,000. Talents 3 and 4 lead with 7 points, and 4 precedes 3 because
    // "Dee" sorts after "Cid" and the keys are read from the end.
    Change(8, [](TalentRec& t) { t.SalaryAsTalent = Money(9500000); });
    EXPECT_EQ(Listed(), "1,4,3,8,2");  // at 5%: "Bob Ray" before "Eve Ng", walked backwards
    Change(2, [](TalentRec& t) { t.FirstName = "Zed"; });
    EXPECT_EQ(Listed(), "1,4,3,2,8");
}

TEST_F(DealList, SelectsThePickedRowThenTheFirst) {
    // The remembered row 2 is clicked first and then row 0, so the first row's talent ends up
    // current.
    SortLimit = 2;
    BuildDealTalentList();
    EXPECT_EQ(clicks, (std::vector<int>{2, 0}));
    EXPECT_EQ(TalList.ListIndex, 0);
    EXPECT_EQ(CurTalentId, 1);
    EXPECT_EQ(ProjectPanelUp, -1);

    clicks.clear();
    // Five rows are numbered 0 to 4, so row 5 does not exist and only the first row is clicked.
    SortLimit = 5;  // past the last row
    BuildDealTalentList();
    EXPECT_EQ(clicks, (std::vector<int>{0}));

    clicks.clear();
    SortLimit = -1;
    BuildDealTalentList();
    EXPECT_EQ(clicks, (std::vector<int>{0}));
}

TEST_F(DealList, AnEmptyListSelectsNothing) {
    // No one in the starting file has a subsidy, so deals only leaves nothing to list.
    EventFlag = -1;
    // Row 0 is asked for although the list will be empty, and the panel flag starts raised, so the
    // checks below show that no click is made and that the build itself lowers the flag.
    SortLimit = 0;
    ProjectPanelUp = -1;
    EXPECT_EQ(Listed(), "");
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(TalList.ListIndex, -1);
    EXPECT_EQ(ProjectPanelUp, 0);
    EXPECT_EQ(SortCount, 0);
}

}  // namespace
}  // namespace velmora
