// The test-screen page of a film with three edits over the film-editing picture, drawn
// offscreen in the main window at 1024 x 768 with the shipped data folder: viewing, and with
// a fourth edit open and changed (build/renders/test_screen_page.png and
// test_screen_page_editing.png), then Done back to the release display.
#include <gtest/gtest.h>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "projects/test_screen_page.h"
#include "release/release_display.h"
#include "setup/default_records.h"
#include "support/form_render.h"
#include "support/shipped_data.h"
#include "ui/popup_choice.h"
#include "ui/popup_panel.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

ProjectRec ThreeEdits() {
    ProjectRec p;
    p.ProjectIdx = 5;
    p.Title = "Harbour Lights";
    p.Genre = 1;
    p.Screens = 12;
    p.PreProductionStarted = true;
    p.ReadyForRelease = true;
    p.EditVersion = 3;
    p.EditByte3 = 2;
    const int minutes[4] = {124, 118, 112, 131};
    const int ratings[4] = {3, 3, 2, 4};
    const int endings[4] = {1, 1, 3, 2};
    for (int c = 0; c <= 3; ++c) {
        p.EditRunningTime[c] = minutes[c];
        p.EditFilmRating[c] = ratings[c];
        p.EditStoryEnding[c] = endings[c];
        for (int g = 1; g <= 6; ++g) p.EditTable1(g, c) = 40 + 7 * c + 3 * g;
        p.EditTable1(0, c) = 50 + 6 * c;
    }
    p.EditPace[1] = -1;
    p.EditComedy[2] = -1;
    p.EditLanguage[2] = -1;
    p.EditViolence[3] = -1;
    return p;
}

TEST(TestScreenPageRender, AFilmWithThreeEdits) {
    ASSERT_TRUE(test::UseShippedData());
    CurGame.HumanFlags[1] = Flag::True;
    CurGame.GameYear = 2004;
    CurGame.GameMonth[1] = 5;
    CurGame.NumStudios = 4;
    ResetGameVariables();

    Form1 form;
    SetUpMainWindow();
    test::MakeWorkingFolder();
    CurPlayer = 1;
    OpenProjectFile();
    CurSlot = 5;
    CurScreen = 3;
    CurPage = 7;
    CurProject = ThreeEdits();
    DrawReleaseDisplay();

    CurItem = 13;  // Test Screen
    ReleaseDisplayClick();
    EXPECT_EQ(ItemText(ScreenItems[91].Caption1), "Done");
    test::SaveRender(form, "test_screen_page.png");

    CurItem = 3;  // a fourth edit opened with a changed running time
    TestScreenPageClick();
    CurProject.EditRunningTime[4] = 127;
    EditChangeMarks[EditRow::RunningTime] = -1;
    DrawTestScreenPage();
    EXPECT_EQ(CurScreen, 118);
    EXPECT_EQ(ItemText(ScreenItems[34].Caption3), "Edit 3");
    test::SaveRender(form, "test_screen_page_editing.png");

    // The running-time chooser over the page (build/renders/test_screen_page_chooser.png).
    const ScreenItem& time = ScreenItems[5];
    const double x = (time.SpriteBox.Left[0] + time.SpriteBox.Right[0]) / 2.0;
    const double y = (time.SpriteBox.Top[0] + time.SpriteBox.Bottom[0]) / 2.0;
    PanelMouseDown(1, 1, x, y);
    PanelMouseUp(1, 1, x, y);
    EXPECT_EQ(PopUpKind, 84);
    test::SaveRender(form, "test_screen_page_chooser.png");
    PopUpValue = 125;
    ApplyPopUpChoice();
    EXPECT_EQ(CurProject.EditRunningTime[4], 125);

    CurItem = 17;  // Cancel Changes, then Done
    TestScreenPageClick();
    CurItem = 91;
    TestScreenPageClick();
    EXPECT_EQ(CurScreen, 3);
    EXPECT_EQ(ItemText(ScreenItems[9].Caption1), "Running Time");
    test::SaveRender(form, "test_screen_page_done.png");
}

}  // namespace
}  // namespace velmora
