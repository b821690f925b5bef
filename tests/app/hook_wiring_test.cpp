// The main window's wiring: the entries the built window must answer.
#include <gtest/gtest.h>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "app/startup_hooks.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "editors/source_db_state.h"
#include "main_window_fixture.h"
#include "records/studio_comparison.h"
#include "support/shipped_data.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

struct HookWiring : test::MainWindowFixture {};

// The main menu's steps were installed before the window was built, and building the window
// started the pop-up owners' steps afresh: the tutorial topic chosen on the pop-up never opened.
TEST_F(HookWiring, TheBuiltWindowAnswersTheMainMenuSteps) {
    StartUp().ShowMainMenuItems = nullptr;
    Form1 form;
    ManualUp = 0;
    RunOwnerStep(OwnerStep::ShowTutorialPage);
    EXPECT_EQ(ManualUp, -1);
    EXPECT_TRUE(StartUp().ShowMainMenuItems);
    EXPECT_TRUE(StartUp().ShowMainMenuPanel);
}

// Building the window started the owner steps afresh and dropped those the start state had put
// in: the film vault's studio chooser did nothing (a vault opened on every studio's films stayed
// so), nor did the comparison's year chooser or a pop-up's change of a source database record.
TEST_F(HookWiring, TheBuiltWindowAnswersTheVaultReportsAndSourceEditorSteps) {
    ASSERT_TRUE(test::UseShippedData());
    Form1 form;
    SetUpMainWindow();
    CurPlayer = 1;
    Players[1].VaultPageSettings[1] = -1;
    RunOwnerStep(OwnerStep::SetVaultSwitch, 0, 0);
    EXPECT_EQ(Players[1].VaultPageSettings[1], 0);
    RunOwnerStep(OwnerStep::SetVaultSortOrder, 0, 3);
    EXPECT_EQ(Players[1].VaultPageSettings[2], 3);

    CompareYear = 0;
    ActionCode = 2;
    RunOwnerStep(OwnerStep::DrawStudioComparison);
    EXPECT_EQ(CompareYear, 2);

    CurScreen = kSourceDBScreen;
    SourceDBRecordChanged = false;
    RunOwnerStep(OwnerStep::ShowSourceDBRecord);
    EXPECT_TRUE(SourceDBRecordChanged);
}

}  // namespace
}  // namespace velmora
