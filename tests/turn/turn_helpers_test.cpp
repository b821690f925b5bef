// The turn engine's small services and the menu guards.
#include <gtest/gtest.h>

#include <string>

#include "agenda/agenda_fixture.h"
#include "assistant/assistant_help.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "gfx/menu_bar.h"
#include "turn/turn_engine.h"
#include "turn/turn_helpers.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

// Runs small turn services and two menu guards against global game state. Each test sets the
// globals its function reads, calls it, and checks the globals, text or cancel flag it leaves.
// Only the start text test sets up the agenda folder first.
TEST(TurnHelpers, SourceKindCountersStopAt255) {
    struct Case {
        int before, after;
    } cases[] = {{0, 1}, {17, 18}, {254, 255}, {255, 255}};
    // The remainder spreads the four cases over the 13 counters, so a single call tests them all:
    // counter 1 goes from 17 to 18, 2 from 254 to 255, 3 stays at 255 and 4 goes from 0 to 1.
    for (int k = 1; k <= 13; ++k) AgentSystem.MonthsSinceAdd[k] = cases[k % 4].before;
    UpdateMstSrcAddCur();
    for (int k = 1; k <= 13; ++k) EXPECT_EQ(AgentSystem.MonthsSinceAdd[k], cases[k % 4].after) << k;
}

TEST(TurnHelpers, StartTextOfStudioThree) {
    test::SetUpAgendaFolder();
    CurPlayer = 3;
    Players[3].MiddleName = "J.";
    // The old content must be replaced, not added to.
    std::string text = "left over";
    BuildStartGameText(text);
    const std::string expected = GetDictText(1597) + DictMark315 + " 3\r\n" + "Sam J. Okafor\r\n" +
                                 "Northway Films\r\n\r\n" + GetDictText(1765);
    EXPECT_EQ(text, expected);
}

TEST(TurnHelpers, ClearingTheRolesLeavesNoHiredTalent) {
    ProjectRec& p = CurProject;
    p.ContractTotal1 = 5000;
    p.ProductionBudget = 9000;  // not a role field: kept
    for (int r = 1; r <= kRoles; ++r) {
        // Values built from the role number are never zero, so a role the clearing misses shows up
        // below.
        p.RoleHiredId[r] = 100 + r;
        p.RoleTalentId[r] = 100 + r;
        p.RoleContractCost[r] = 1000 * r;
        p.RoleSalary[r] = 2000 * r;
        p.RoleTalentCode[r] = "T" + std::to_string(r);
        p.RoleTalentName[r] = "Name " + std::to_string(r);
        p.RoleHireByte2[r] = r;
        // The money items are indexed by item first, then by role.
        for (int i = 1; i <= 13; ++i) p.RoleMoneyItems[i][r] = i * r;
    }
    ClearProjectMonthTables();
    EXPECT_EQ(p.ContractTotal1, Money());
    EXPECT_EQ(p.ProductionBudget, Money(9000));
    for (int r = 1; r <= kRoles; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(p.RoleHiredId[r], 0);
        EXPECT_EQ(p.RoleTalentId[r], 0);
        EXPECT_EQ(p.RoleContractCost[r], Money());
        EXPECT_EQ(p.RoleSalary[r], Money());
        // A cleared code is not blank like the name: it is a "0" padded with spaces to 12
        // characters.
        EXPECT_EQ(p.RoleTalentCode[r].str(), "0" + std::string(11, ' '));
        EXPECT_EQ(p.RoleTalentName[r].str(), std::string(45, ' '));
        EXPECT_EQ(p.RoleHireByte2[r], 0);
        for (int i = 1; i <= 13; ++i) EXPECT_EQ(p.RoleMoneyItems[i][r], Money()) << i;
    }
}

TEST(MenuGuards, OnlyTheProjectSheetOfAProjectToRewriteRefuses) {
    struct Case {
        int screen, status;
        bool refused;
    } cases[] = {
        // screen  status  refused
        {3, 10, true},  {3, 20, false}, {3, 30, false},
        {5, 10, false}, {1, 10, false}, {-1, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen << "/" << c.status);
        // Empties the list of shown helps, so that one from an earlier case is not counted here.
        ResetAssistantHelp();
        CurScreen = c.screen;
        CurProject.Status = c.status;
        std::int16_t cancel = 0;
        GuardMenuAction(cancel);
        EXPECT_EQ(cancel, c.refused ? -1 : 0);
        // A refusal shows help 3 exactly once; an allowed action shows none.
        EXPECT_EQ(AsstHelpShown, c.refused ? std::vector<int>{3} : std::vector<int>{});
    }
}

TEST(MenuGuards, TheProjectsEntryFollowsTheProjectsOfTheStudioWhoseTurnItIs) {
    struct Case {
        int turnIndex, projects, before, after;
    } cases[] = {
        // turn index  projects  enabled before -> after
        {2, 0, -1, 0},
        {2, 3, 0, -1},
        {0, 3, 0, 0},  // no studio's turn yet: the entry keeps its state
        {0, 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.turnIndex << "/" << c.projects);
        CurGame.TurnIndex = c.turnIndex;
        // Studio 2 gets its project count even in the rows with turn index 0, where the count must
        // have no effect.
        Players[2].SlotsInUse = c.projects;
        // In the first two rows the entry starts opposite to the expected result, so only the call
        // can make them pass; the last two try both states to show that neither changes.
        MenuItems(3).Enabled = c.before;
        SetMenuBarEntry3Flag();
        EXPECT_EQ(MenuItems(3).Enabled, c.after);
    }
}

}  // namespace
}  // namespace velmora
