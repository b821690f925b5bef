// Choosing an entry by a press and a release, the close strip, the input flags, and clicks on
// the two collecting lists.
#include <gtest/gtest.h>

#include <string>

#include "core/game_records.h"
#include "core/hooks.h"
#include "core/popup_lists.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "popup_fixture.h"
#include "ui/popup_input.h"
#include "ui/popup_panel.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

struct PopUpInput : test::PopUpFixture {
    // The centre of entry n.
    double CentreX(int n) const {
        return (PopUpItems[n].EntryLeft + PopUpItems[n].EntryRight) / 2.0;
    }
    double CentreY(int n) const {
        return (PopUpItems[n].EntryTop + PopUpItems[n].EntryBottom) / 2.0;
    }
    void OpenThirty() {
        test::TestEntries().clear();
        for (int n = 1; n <= 30; ++n)
            test::TestEntries().emplace_back("Entry " + std::to_string(n), 100 + n);
        Open();
    }
};

TEST_F(PopUpInput, PressAndReleaseOnOneEntryChoosesItsValue) {
    OpenThirty();
    // Entry 27 is in the second column, third row.
    PopBoxMouseDown(1, CentreX(27), CentreY(27));
    EXPECT_EQ(PopUpState.PopPressed, 27);
    EXPECT_EQ(PopUpState.PopPressedValue, 127);
    EXPECT_EQ(applied, 0);
    PopBoxMouseUp(1, CentreX(27) + 2, CentreY(27) - 2);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(appliedValue, 127);
    EXPECT_EQ(PopUpValue, 127);
    EXPECT_FALSE(popBack->Visible());
    EXPECT_EQ(popBack->Width(), 10);
    EXPECT_EQ(popBox->Height(), 10);
    EXPECT_EQ(PopUpKind, 1);  // a choice keeps the kind
}

// An entry's left and top edges are its own, its right and bottom edges the next cells': the
// leftmost pixel of a text as wide as its column, and the line where two rows meet, took no
// press.
TEST_F(PopUpInput, AnEntryTakesItsLeftAndTopEdgesTheNextCellsItsRightAndBottom) {
    OpenThirty();
    const PopUpItem& e = PopUpItems[2];
    const struct {
        const char* edge;
        double x, y;
        int pressed;
    } cases[] = {
        {"left", double(e.EntryLeft), CentreY(2), 2},
        {"top", CentreX(2), double(e.EntryTop), 2},
        {"right, the gap before the next column", double(e.EntryRight), CentreY(2), 0},
        {"bottom, the next row's top", CentreX(2), double(e.EntryBottom), 3},
    };
    for (const auto& c : cases) {
        PopUpState.PopPressed = 0;
        PopBoxMouseDown(1, c.x, c.y);
        EXPECT_EQ(PopUpState.PopPressed, c.pressed) << c.edge;
    }
    // Pressed inside, released on the right edge: nothing chosen, the panel stays.
    PopBoxMouseDown(1, CentreX(2), CentreY(2));
    ASSERT_EQ(PopUpState.PopPressed, 2);
    PopBoxMouseUp(1, e.EntryRight, CentreY(2));
    EXPECT_EQ(applied, 0);
    EXPECT_TRUE(popBack->Visible());
}

TEST_F(PopUpInput, PressOneReleaseAnotherChoosesNothingAndRemovesThePressedFrame) {
    OpenThirty();
    const PopUpItem& a = PopUpItems[1];
    const Colour before = popBox->ShownPixel(a.EntryLeft, CentreY(1));
    PopBoxMouseDown(1, CentreX(1), CentreY(1));
    EXPECT_EQ(popBox->ShownPixel(a.EntryLeft, static_cast<int>(CentreY(1))), FrameDarkColor);
    PopBoxMouseUp(1, CentreX(3), CentreY(3));
    EXPECT_EQ(applied, 0);
    EXPECT_TRUE(popBack->Visible());
    EXPECT_EQ(popBox->ShownPixel(a.EntryLeft, static_cast<int>(CentreY(1))), before);
    // The pressed entry survives: a press that hits nothing, then a release on entry 1.
    PopBoxMouseDown(1, popBox->Width() + 5.0, 1.0);
    PopBoxMouseUp(1, CentreX(1), CentreY(1));
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(appliedValue, 101);
}

TEST_F(PopUpInput, UnavailableEntriesAndInformationPanelsIgnorePresses) {
    test::SetNumberedEntries(4);
    test::TestUnavailable() = {2};
    Open();
    PopBoxMouseDown(1, CentreX(2), CentreY(2));
    EXPECT_EQ(PopUpState.PopPressed, 0);
    PopBoxMouseUp(1, CentreX(2), CentreY(2));
    EXPECT_EQ(applied, 0);

    PopUpKind = 33;  // no entries: the information-only fact
    BuildPopUpPanel();
    PopBoxMouseDown(1, CentreX(1), CentreY(1));
    EXPECT_EQ(PopUpState.PopPressed, 0);
}

TEST_F(PopUpInput, CloseStripOfAChooserAppliesNothingAndGivesInputBack) {
    mb2->SetVisible(true);
    PictureBox projList("ProjList", 200, 200);
    projList.SetVisible(true);
    Hooks.ProjList = &projList;
    int redraws = 0;
    Hooks.DrawWelcomeButtons = [&] { ++redraws; };
    CurGame.GameRunning = true;
    CurScreen = 24;
    test::LayOutThreeColumns(5);
    ScreenItems[2].Caption1 = "Kept";
    test::SetNumberedEntries(5);
    Open();
    ASSERT_FALSE(CurGame.MenuBarReady.isSet());
    ASSERT_FALSE(CurGame.ListReady.isSet());
    EXPECT_EQ(ItemText(ScreenItems[2].Caption1), "Kept");  // the item list is left alone

    // Press in the title strip, release below it: the close button shows pressed, still open.
    const double strip = popBox->Top() - 4;
    const int a = popBack->Width() - 37;
    PopBackMouseDown(1, a + 5, strip);
    EXPECT_TRUE(CurGame.MenuBarReady.isSet());
    EXPECT_EQ(popBack->ShownPixel(a, 10), FrameDarkColor);
    EXPECT_EQ(popBack->ShownPixel(a + 13, 10), FrameLightColor);
    PopBackMouseUp(1, a + 5, popBox->Top() + 5.0);
    EXPECT_TRUE(popBack->Visible());

    PopBackMouseUp(1, a + 5, strip);
    EXPECT_FALSE(popBack->Visible());
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(PopUpKind, 0);
    EXPECT_EQ(PopUpValue, 0);
    EXPECT_TRUE(CurGame.ListReady.isSet());
    EXPECT_TRUE(mb2->Visible());
    EXPECT_EQ(SidePanelHiddenByPopUp, 0);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(ItemText(ScreenItems[2].Caption1), "Kept");
    Hooks.ProjList = nullptr;
}

TEST_F(PopUpInput, CloseStripOfAnInformationPanelApplies) {
    PopUpKind = 40;  // no step installed: the empty fact
    BuildPopUpPanel();
    PopUpValue = 7;
    PopBackMouseUp(1, 5, popBox->Top());  // on the top edge of the list: still the strip
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(appliedValue, 7);
    EXPECT_FALSE(CurGame.ListReady.isSet());  // no project list shown
}

TEST_F(PopUpInput, ScreenOneSeventeenKeepsTheMenuBarBlocked) {
    CurScreen = 117;
    test::SetNumberedEntries(2);
    Open();
    PopBackMouseDown(1, 5, 2);
    EXPECT_FALSE(CurGame.MenuBarReady.isSet());
}

TEST_F(PopUpInput, ListClicksByScreen) {
    // Any other screen: the row's item data is chosen and the pop-up applied.
    CurScreen = 10;
    PopSort.AddItem("b", 22);
    PopSort.AddItem("a", 11);
    PopSortClick();  // nothing selected
    EXPECT_EQ(applied, 0);
    PopSort.SetListIndex(0);
    PopSortClick();
    EXPECT_EQ(appliedValue, 11);

    // The name-change screen: agent names for list 26, player texts otherwise.
    int changes = 0;
    Hooks.ApplyChangeChoice = [&] { ++changes; };
    CurRole = 26;
    AgentNames[7] = "  Mira Stone ";
    CurScreen = 102;
    PopList.AddItem("x", 5);
    PopList.AddItem("y", 7);
    PopList.SetListIndex(1);
    PopListClick();
    EXPECT_EQ(UserChoice, 7);
    EXPECT_EQ(PopUpValue, 1);
    EXPECT_EQ(WorkText, "Mira Stone");
    EXPECT_EQ(changes, 1);
    PopList.Clear();
    PopList.AddItem("z", 250);  // beyond the 100 agent names
    PopList.SetListIndex(0);
    PopListClick();
    EXPECT_EQ(WorkText, "");
    EXPECT_EQ(applied, 1);

    // The talent database editor: the row's code and index.
    CurScreen = 103;
    int code = 0, reloads = 0;
    Hooks.SetListCode = [&](int c) { code = c; };
    Hooks.ReloadTalentDBRecord = [&] { ++reloads; };
    PopListClick();
    EXPECT_EQ(code, 250);
    EXPECT_EQ(ActionCode, 0);
    EXPECT_EQ(reloads, 1);
}

}  // namespace
}  // namespace velmora
