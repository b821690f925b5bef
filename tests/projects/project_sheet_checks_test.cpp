// The audience check's three rules and the custom location name's two outcomes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assistant/assistant_help.h"
#include "core/data_files_fixture.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "projects/project_sheet_checks.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

// Runs two project sheet checks on the global CurProject and compares what they change and report.
// The audience test loads a row's values, calls CheckAudienceAdvice, then looks at the corrected
// fields and the list of help records. The location test replaces the text entry and list refresh
// hooks, so EditCustomLocationName runs with prepared input and its refreshes can be counted. It
// also keeps a project record on file, which lets it tell a change in memory from a stored one.
TEST(AudienceAdvice, EachRuleCorrectsAndAdvisesInTurn) {
    // audience 1 and 2, minor-role nudity, role 2 active, role 2 nudity, settings 1 and 2;
    // the audiences and second setting after, the help records shown.
    const struct {
        const char* name;
        int a1, a2, minor;
        bool active;
        int nudity, s1, s2;
        // A 0 in afterS2 means the second setting stays as it was. Equal settings of 601 end with
        // the second at 501, while two settings of 0 are left alone and bring no help.
        int after1, after2, afterS2;
        // The order counts: audience help comes before settings help, as in 42 then 41. Audiences
        // 2 and 2 with minor-role nudity show just 40, because the correction to 5 and 0 leaves
        // nothing equal for the next rule.
        std::vector<int> help;
    } cases[] = {
        {"families with minor-role nudity", 11, 4, 1, false, 0, 0, 0, 5, 0, 0, {40}},
        {"young secondary, active nude role", 4, 12, 0, true, 2, 0, 0, 5, 0, 0, {40}},
        {"nudity on an inactive role does not count", 13, 4, 0, false, 3, 0, 0, 13, 4, 0, {}},
        {"adult audience may have nudity", 4, 6, 2, true, 2, 0, 0, 4, 6, 0, {}},
        {"both none", 0, 0, 0, false, 0, 0, 0, 0, 0, 0, {42}},
        {"equal audiences", 6, 6, 0, false, 0, 0, 0, 6, 0, 0, {42}},
        {"equal settings", 4, 6, 0, false, 0, 601, 601, 4, 6, 501, {41}},
        {"settings at 501 are none", 4, 6, 0, false, 0, 501, 501, 4, 6, 501, {}},
        {"all three rules at once", 1, 1, 1, false, 0, 700, 700, 5, 0, 501, {40, 41}},
        {"corrected young audience then equal", 2, 2, 1, false, 0, 0, 0, 5, 0, 0, {40}},
        {"equal audiences and settings", 7, 7, 0, false, 0, 650, 650, 7, 0, 501, {42, 41}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The help list is compared whole, so records shown by the previous row must not remain in
        // it.
        ResetAssistantHelp();
        CurProject = ProjectRec();
        CurProject.TargetAudience = c.a1;
        CurProject.TargetAudience2 = c.a2;
        CurProject.StoryCode9 = c.minor;
        // Role 2's nudity counts just while the role is active: level 3 on an inactive role leaves
        // audiences 13 and 4 unchanged.
        CurProject.RoleActive[2] = c.active;
        CurProject.RoleDesc9[2] = c.nudity;
        CurProject.StoryNumbers[1] = c.s1;
        CurProject.StoryNumbers[2] = c.s2;
        CheckAudienceAdvice();
        EXPECT_EQ(CurProject.TargetAudience, c.after1);
        EXPECT_EQ(CurProject.TargetAudience2, c.after2);
        EXPECT_EQ(CurProject.StoryNumbers[2], c.afterS2 ? c.afterS2 : c.s2);
        EXPECT_EQ(AsstHelpShown, c.help);
    }
}

TEST(CustomLocationName, ANameIsKeptAndAnEmptyOneTakesTheCodeAway) {
    test::MakeWorkingFolder();
    test::OpenTestGameDict({{1035, "Name it"}, {371, "Enter keeps it"}, {385, "Up to 50"}});
    // The rows below write project 2 and read it back, so the project file has to be open first.
    OpenProjectFile();
    CurPlayer = 1;
    int refreshes = 0;
    Hooks.RefreshProjectList = [&] { ++refreshes; };
    std::string typed;
    // Stands in for the player's typing by leaving the answer in WorkText. It captures typed by
    // reference, so a row changes the answer without setting the hook again.
    Hooks.ShowTextEntry = [&] { WorkText = typed; };

    // screen, typed, the name after, the stored name after, set 1 and 3 codes after, lists
    const struct {
        int screen;
        const char* typed;
        const char* name;
        const char* stored;
        int code1, code3, refreshes;
    } cases[] = {
        {3, "Old Mill", "Old Mill", "Old Mill", 41, 41, 1},
        {8, "Dockside", "Dockside", "Harbor", 41, 41, 0},  // memory only off the project screen
        // Set entry 3 chose the custom location: an empty name clears entry 3, not entry 1.
        {3, "", "Harbor", "Harbor", 41, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        CurProject = ProjectRec();
        CurProject.ProjectIdx = 2;
        CurProject.CustomLocations[1] = "Harbor";
        // Stores "Harbor" as the starting point on file. A later read shows whether the edit saved
        // its name: on screen 8 "Dockside" reaches memory while the file still says "Harbor".
        WriteProjectRec(2);
        CurProject.SheetLevelsA[1] = 41;
        // Entries 1 and 3 hold the same code, so clearing the wrong one would show: an empty name
        // must leave 41 in entry 1 and 0 in entry 3.
        CurProject.SheetLevelsA[3] = 41;
        CurScreen = c.screen;
        typed = c.typed;
        refreshes = 0;
        // The argument is the entry in the location set, not the name's slot: entry 3 is edited
        // here, and the name is checked in slot 1.
        EditCustomLocationName(3);
        EXPECT_EQ(CurProject.CustomLocations[1].trimmed(), c.name);
        EXPECT_EQ(CurProject.SheetLevelsA[1], c.code1);
        EXPECT_EQ(CurProject.SheetLevelsA[3], c.code3);
        EXPECT_EQ(refreshes, c.refreshes);
        // Reads the file into ProjectCopy, so the stored name is checked apart from the one in
        // CurProject.
        ReadProjectRecCopy(2);
        EXPECT_EQ(ProjectCopy.CustomLocations[1].trimmed(), c.stored);
    }
}

}  // namespace
}  // namespace velmora
