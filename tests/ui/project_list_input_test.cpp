// The project list's input: scrolling, picking a row, the view chooser at the right-hand end,
// and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/data_files_fixture.h"
#include "assistant/assistant_help.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "router_fixture.h"
#include "ui/project_list_input.h"
#include "ui/project_list_state.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

struct ProjectListInput : test::RouterFixture {
    void SetUp() override {
        RouterFixture::SetUp();
        test::MakeWorkingFolder();
        OpenProjectFile();
        // Twelve projects in slots 30 down to 19; eight rows of 21 pixels shown.
        for (int p = 1; p <= 12; ++p) {
            CurProject = ProjectRec();
            CurProject.Status = static_cast<std::uint8_t>(p);
            WriteProjectRec(31 - p);
            ListScroll.RowSlot[p] = static_cast<std::uint8_t>(31 - p);
        }
        CurProject = ProjectRec();
        ResetProjectListLayout();
        ListScroll.ListRowCount = 10;  // more rows drawn than the list shows
        plVS.Visible = true;
        plVS.Value = 1;
        WindowBoxes().ProjList.SetVisible(true);
        CurScreen = 3;
        test::WriteSolidPicture("PicDim/OffcD01.bmp", 64, 48, RGB(10, 20, 30));
    }
    // Releases on the list and returns the slot picked (0 = none).
    int Release(double x, double y) {
        SelectedProjectSlot = 0;
        calls.clear();
        ProjListMouseUp(x, y);
        return SelectedProjectSlot;
    }
};

TEST_F(ProjectListInput, AReleasePicksTheRowUnderItAndOpensItsProject) {
    plVS.Value = 5;
    EXPECT_EQ(Release(300, 30), 25) << "row 2 of a list scrolled to 5 is position 6";
    EXPECT_EQ(ListScroll.PickedRow, 6);
    EXPECT_EQ(ListScroll.PickedSlot, 25);
    EXPECT_EQ(CurSlot, 25);
    EXPECT_EQ(CurProject.Status, 6);
    EXPECT_EQ(CurProjectCopy.Status, 6);
    EXPECT_EQ(CurProjectRecNo, 25);
    EXPECT_EQ(ListTabByStatus, -1);
    EXPECT_TRUE(WindowBoxes().SubMenu.Visible());
    EXPECT_EQ(calls, (std::vector<std::string>{"DrawProjectListRows", "SelectProjectInList"}));
}

TEST_F(ProjectListInput, RowEdgesBelowTheRowsAndTheNinthRowPickNothing) {
    // Row edges are 0, 21, 42, ... and belong to neither row.
    const struct {
        double y;
        int slot;
    } releases[] = {{0, 0},    {1, 30},  {20.9, 30}, {21, 0}, {22, 29},
                    {167, 23}, {168, 0}, {180, 0},   {400, 0}};
    for (const auto& r : releases) EXPECT_EQ(Release(500, r.y), r.slot) << r.y;
}

TEST_F(ProjectListInput, TheRightHandEndOpensTheViewChooser) {
    EXPECT_EQ(Release(1000, 10), 30);
    EXPECT_EQ(Release(1001, 10), 0);
    EXPECT_EQ(PopUpKind, 22);
    EXPECT_EQ(calls, std::vector<std::string>{"BuildPopUpPanel"});
}

TEST_F(ProjectListInput, TheDimmedOfficeIsLoadedOnceUntilTheOfficeIsDrawnAgain) {
    DimOfficeLoaded = false;
    Release(10, 10);
    EXPECT_TRUE(DimOfficeLoaded);
    EXPECT_EQ(WindowBoxes().mb[0].ShownPixel(5, 5), RGB(10, 20, 30));
    // A second pick keeps the panel as it is, even when the file has changed meanwhile.
    test::WriteSolidPicture("PicDim/OffcD01.bmp", 64, 48, RGB(200, 0, 0));
    Release(10, 30);
    EXPECT_EQ(WindowBoxes().mb[0].ShownPixel(5, 5), RGB(10, 20, 30));
    // Drawing the plain office clears the mark, so the next pick dims again.
    DrawOfficePicture();
    EXPECT_FALSE(DimOfficeLoaded);
    Release(10, 10);
    EXPECT_EQ(WindowBoxes().mb[0].ShownPixel(5, 5), RGB(200, 0, 0));
}

TEST_F(ProjectListInput, RefusedWhileBlockedHiddenOrARewriteIsDue) {
    CurGame.ListReady = 0;
    EXPECT_EQ(Release(10, 10), 0);
    plVS.Value = 3;
    ProjListScrollChanged(true);
    EXPECT_EQ(BeepCount, 2);
    EXPECT_EQ(ListScroll.ScrollPos, 1);
    CurGame.ListReady = -1;
    ProjListScrollChanged(true);
    EXPECT_EQ(ListScroll.ScrollPos, 3);
    EXPECT_EQ(UserChoice, 3);
    WindowBoxes().ProjList.SetVisible(false);
    EXPECT_EQ(Release(10, 10), 0);
    EXPECT_EQ(BeepCount, 2);
    WindowBoxes().ProjList.SetVisible(true);
    CurProject.Status = 10;
    EXPECT_EQ(Release(10, 10), 0);
    EXPECT_EQ(AsstHelpShown, std::vector<int>{3});
}

// Fault: a position past the listed projects read slot 0 (or past slot 30 raised an error).
TEST_F(ProjectListInput, APositionWithoutAProjectPicksNothing) {
    plVS.Value = 10;  // positions 10-17: only 10, 11 and 12 hold projects
    EXPECT_EQ(Release(10, 50), 19) << "row 3: position 12, the last project";
    EXPECT_EQ(Release(10, 70), 0);
    plVS.Value = 28;
    EXPECT_EQ(Release(10, 160), 0) << "position 35 lies past the 30 slots";
}

}  // namespace
}  // namespace velmora
