// The department heads' defaults open the studio's scratch project on the production sheet.
#include <gtest/gtest.h>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "support/shipped_data.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

TEST(DeptHeadSheet, MenuEntryEightOpensTheScratchProjectOnTheProductionTab) {
    ASSERT_TRUE(test::UseShippedData());
    CurGame.HumanFlags[1] = Flag::True;
    Form1 form;
    SetUpMainWindow();
    test::MakeWorkingFolder();
    CurPlayer = 1;
    OpenProjectFile();
    CurProject = ProjectRec();
    CurProject.Title = "Studio Defaults";
    CurProject.OnLocation = true;
    CurProject.SheetByte6 = 14;
    WriteProjectRec(301);
    CurProject = ProjectRec();
    CurScreen = 8;  // the menu router sets the screen before the entry's step

    Hooks.StartDeptHeadOptions();

    EXPECT_EQ(CurPage, 4);
    EXPECT_EQ(CurSlot, 301);
    EXPECT_EQ(CurProject.ProjectIdx, 301);
    EXPECT_EQ(UserChoice, 1);
    EXPECT_NE(ItemText(ScreenItems[5].Caption1), "");
    for (int k : {80, 81, 93}) EXPECT_EQ(ScreenItems[k].IsShown, 0) << k;
    // The sheet writes the scratch project back with its own record number.
    CurProject = ProjectRec();
    ReadProjectRec(301);
    EXPECT_EQ(CurProject.ProjectIdx, 301);
    EXPECT_EQ(CurProject.Title.trimmed(), "Studio Defaults");
}

}  // namespace
}  // namespace velmora
