// The pop-up builder: columns and rows, panel sizes, placement and edge rules, titles and
// headings, sorted kinds and the empty list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/game_records.h"
#include "core/hooks.h"
#include "core/popup_lists.h"
#include "gfx/main_window_values.h"
#include "popup_fixture.h"
#include "ui/popup_panel.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

using PopUpPanel = test::PopUpFixture;

TEST_F(PopUpPanel, SizesByEntryCount) {
    // Entries of six characters; the headings are wider than one column and so set the width
    // of one-column panels. Rows are 16 high (the font is taller than 13 pixels).
    const int entryWidth = Width("Itm001");
    const int headingWidth = Width("Click Here To Close");
    struct Case {
        int entries;
        int columns;
        int rowsShown;
    };
    const Case cases[] = {
        // entries, columns, rows shown
        {0, 1, 1}, {7, 1, 7}, {25, 1, 25}, {26, 2, 25}, {341, 14, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        test::SetNumberedEntries(c.entries);
        Open();
        const PopUpStateRec& s = PopUpState;
        const int shown = std::max(c.entries, 1);
        ASSERT_EQ(s.PopCount, shown);
        ASSERT_EQ(s.PopColumns, c.columns);
        EXPECT_EQ(s.PopRows, 25);
        EXPECT_EQ(s.PopRowHeight, 16);
        EXPECT_EQ(s.PopPressed, 0);
        const int widest = c.entries == 0 ? Width("No Choices") : entryWidth;
        for (int k = 1; k <= c.columns; ++k) {
            EXPECT_EQ(s.PopColLeft[k], (k - 1) * (widest + 20));
            EXPECT_EQ(s.PopColRight[k], (k - 1) * (widest + 20) + widest);
            EXPECT_EQ(s.PopColWidth[k], k == c.columns ? widest : widest + 20);
        }
        const int content = c.columns * (widest + 20) - 20;
        EXPECT_EQ(s.PopBoxWidth, content);
        EXPECT_EQ(s.PopBackWidth, std::max(content + 40, headingWidth + 53));
        EXPECT_EQ(popBox->Width(), content);
        EXPECT_EQ(popBox->Height(), c.rowsShown * 16);
        // The face is rows + two heading rows + 5; drawing adds the 20-pixel shadow margin.
        EXPECT_EQ(popBack->Height(), c.rowsShown * 16 + 32 + 5 + 20);
        EXPECT_EQ(popBack->Width(), s.PopBackWidth + 20);
        EXPECT_EQ(popBox->Left(), s.PopBackWidth / 2 - content / 2);
        EXPECT_EQ(popBox->Top(), c.rowsShown * 16 + 37 - c.rowsShown * 16 - 2);
        EXPECT_EQ(s.PopInfoOnly, c.entries == 0 ? -1 : 0);
        // The last entry sits in the last column at its row.
        const PopUpItem& last = PopUpItems[shown];
        const int row = (shown - 1) % 25;
        EXPECT_EQ(last.EntryLeft, s.PopColLeft[c.columns]);
        EXPECT_EQ(last.EntryTop, row * 16);
        EXPECT_EQ(last.EntryBottom, row * 16 + 16);
        EXPECT_EQ(last.EntryValue, c.entries == 0 ? 1 : c.entries);
        EXPECT_TRUE(popBack->Visible());
        EXPECT_TRUE(popBox->Visible());
        EXPECT_EQ(PopList.ListCount(), 0);
        EXPECT_EQ(PopSort.ListCount(), 0);
    }
}

TEST_F(PopUpPanel, SevenEntriesMakeTheDocumentedPanel) {
    test::SetNumberedEntries(7);
    Open();
    EXPECT_EQ(popBox->Height(), 112);
    EXPECT_EQ(popBack->Height(), 149 + 20);
}

TEST_F(PopUpPanel, EmptyListShowsOneFactWithValueOne) {
    PopUpKind = 33;  // a kind without a step
    BuildPopUpPanel();
    ASSERT_EQ(PopUpState.PopCount, 1);
    EXPECT_EQ(ItemText(PopUpItems[1].EntryText), "No Choices");
    EXPECT_EQ(PopUpItems[1].EntryValue, 1);
    EXPECT_EQ(PopUpState.PopInfoOnly, -1);
    PopUpKind = 200;  // outside 1-91
    BuildPopUpPanel();
    EXPECT_EQ(ItemText(PopUpItems[1].EntryText), "No Choices");
}

TEST_F(PopUpPanel, EntryWithoutValueCarries151) {
    static bool step = false;
    SetPopUpKindStep(5, [] {
        PopWork.EntryText = "Plain";
        AddListEntry();
        step = true;
    });
    PopUpKind = 5;
    BuildPopUpPanel();
    ASSERT_TRUE(step);
    EXPECT_EQ(PopUpItems[1].EntryValue, 151);
}

TEST_F(PopUpPanel, ColumnWidthsTitleAndHeadings) {
    // A short entry still takes 25 pixels; a blank entry does not widen its column.
    test::TestEntries() = {{"A", 1}, {std::string(40, ' '), 2}};
    Open();
    EXPECT_EQ(PopUpState.PopColRight[1], 25);
    EXPECT_EQ(PopUpItems[2].EntryRight, 0);  // blank: no rectangle
    // A heading wider than the list widens only the panel.
    EXPECT_EQ(PopUpState.PopBoxWidth, 25);
    EXPECT_EQ(PopUpState.PopBackWidth, Width("Click Here To Close") + 53);

    // A title wider than the columns widens the list area and adds a 20-pixel band.
    test::TestTitle() = "A Rather Long Title For A Short List";
    Open();
    const int titleWidth = Width(test::TestTitle());
    EXPECT_EQ(PopUpState.PopBoxWidth, titleWidth);
    EXPECT_EQ(PopUpState.PopBackWidth, titleWidth + 40);
    EXPECT_EQ(popBack->Height(), 2 * 16 + 32 + 5 + 20 + 20);
}

TEST_F(PopUpPanel, SortedKindListsInTextOrderAndKeepsValues) {
    test::TestEntries() = {{"delta", 4}, {"Alpha", 1}, {"charlie", 3}, {"alpha", 9}, {"Bravo", 2}};
    Open(2);
    const char* order[] = {"Alpha", "alpha", "Bravo", "charlie", "delta"};
    const int values[] = {1, 9, 2, 3, 4};
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(ItemText(PopUpItems[n].EntryText), order[n - 1]);
        EXPECT_EQ(PopUpItems[n].EntryValue, values[n - 1]);
    }
}

TEST_F(PopUpPanel, InputFlagsAndSidePanelWhileOpen) {
    mb2->SetVisible(true);
    test::SetNumberedEntries(3);
    Open();
    EXPECT_FALSE(CurGame.MenuBarReady.isSet());
    EXPECT_FALSE(CurGame.ScreenReady.isSet());
    EXPECT_FALSE(CurGame.ListReady.isSet());
    EXPECT_FALSE(mb2->Visible());
    EXPECT_EQ(SidePanelHiddenByPopUp, -1);
}

TEST_F(PopUpPanel, MoreThan501EntriesIsAnError) {
    test::SetNumberedEntries(502);
    EXPECT_THROW(Open(), RuntimeError);
}

// Placement: the face is 7 rows of six-character entries (W x H before the shadow margin).
TEST_F(PopUpPanel, PlacementCodesAndEdgeRules) {
    test::SetNumberedEntries(7);
    Open();
    const int W = PopUpState.PopBackWidth;
    const int H = 149;
    const int boxW = popBox->Width(), boxH = popBox->Height();
    ScreenItems[4].SpriteBox.Right[0] = 300;
    ScreenItems[4].SpriteBox.Top[0] = 180;
    ScreenItems[4].SpriteBox.Bottom[0] = 195;
    ScreenItems[5].SpriteBox.Right[0] = 1000;
    ScreenItems[5].SpriteBox.Top[0] = 460;
    ScreenItems[5].SpriteBox.Bottom[0] = 475;
    ScreenItems[6].SpriteBox.Right[0] = 300;
    ScreenItems[6].SpriteBox.Top[0] = 40;
    std::unique_ptr<PictureBox> mb1 = std::make_unique<PictureBox>("mb1", 400, 300);
    mb1->Move(500, 100, 400, 300);
    Hooks.mb[1] = mb1.get();
    struct Case {
        int place;
        int item;
        int panel;
        int left;
        int top;
    };
    const Case cases[] = {
        // code, clicked item, active panel, left, top
        {1, 4, 0, 300, 195},                            // below right of the sprite box
        {1, 5, 0, 1024 - 35 - W, 501 - 30 - H},         // rules B and R
        {3, 4, 0, 10, 3},                               // top 0 becomes 3
        {4, 4, 0, 1024 - 35 - W, 3},                    // rule R, then the top
        {6, 4, 1, 500 - W - 30, 100 + 300 - (H + 20)},  // beside the active panel
        {7, 4, 0, 300, 180 - H},                        // above the sprite box
        {7, 6, 0, 300, 3},                              // never above 3
        {8, 4, 0, 512 - boxW / 2, 250 - boxH / 2},      // centred on the screen
        {9, 4, 0, 50, 250 - boxH / 2},
        {10, 4, 0, 1024 - 100 - boxW, 250 - boxH / 2},
        {11, 4, 0, 700, 200 - boxH / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        PopUpState.PopPlace = static_cast<std::int16_t>(c.place);
        CurItem = static_cast<std::int16_t>(c.item);
        ActivePanel = static_cast<std::int16_t>(c.panel);
        Open();
        EXPECT_EQ(popBack->Left(), c.left);
        EXPECT_EQ(popBack->Top(), c.top);
        EXPECT_EQ(PopUpState.PopPlace, c.place);  // the builder never resets it
    }
    ActivePanel = 0;
    Hooks.mb[1] = nullptr;
}

TEST_F(PopUpPanel, PlacementOnANarrowerScreen) {
    ScrWidth = 800;
    test::SetNumberedEntries(7);
    PopUpState.PopPlace = 9;
    Open();
    EXPECT_EQ(popBack->Left(), 39);  // 800 x 50 / 1024 = 39.06
    PopUpState.PopPlace = 11;
    Open();
    EXPECT_EQ(popBack->Left(), 547);  // 546.875
}

TEST_F(PopUpPanel, ClickWithoutAnItemPlacesAtTheCorner) {
    // With no clicked item the sprite box is empty: the panel goes to the corner, not an error.
    test::SetNumberedEntries(3);
    PopUpState.PopPlace = 1;
    CurItem = 0;
    Open();
    EXPECT_EQ(popBack->Left(), 0);
    EXPECT_EQ(popBack->Top(), 3);
}

TEST(PopSortOrder, CaseIgnoredAndEqualTextsInAddingOrder) {
    PopUpListBox list(true);
    list.AddItem("beta", 1);
    list.AddItem("ALPHA", 2);
    list.AddItem("Beta", 3);
    list.AddItem("\xC9tude", 4);  // E acute sorts with its lower-case form
    list.AddItem("\xE9tude", 5);
    list.AddItem("alpha", 6);
    const int expected[] = {2, 6, 1, 3, 4, 5};
    ASSERT_EQ(list.ListCount(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(list.ItemData(i), expected[i]);
    EXPECT_THROW(list.List(6), RuntimeError);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST_F(PopUpPanel, TallFontRowsAreCappedAt16) {
    MainFontName = "Verdana";
    FontSpec f;
    f.name = "Verdana";
    f.size = 10;
    f.bold = true;
    probe->SetFont(f);
    ASSERT_GT(probe->TextHeight("a") + 3, 16);  // the cap is what makes the rows 16 high
    test::SetNumberedEntries(30);
    Open();
    EXPECT_EQ(PopUpState.PopRowHeight, 16);
    EXPECT_EQ(popBox->Height(), 25 * 16);
}

}  // namespace
}  // namespace velmora
