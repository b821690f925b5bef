// Pressing and clicking screen items: hit tests and their order, inclusive edges, the right
// button's texts, help boxes, the gates of the panel press, clicks routed by screen and tab,
// and putting a screen aside.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hooks.h"
#include "core/registers.h"
#include "screen_fixture.h"
#include "support/test_support.h"
#include "ui/amount_field.h"
#include "ui/click_router.h"
#include "ui/screen_drawing.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

std::vector<int> gClicks;  // CurItem of each routed click

void CountClick() {
    gClicks.push_back(CurItem);
}

// One column (left 5, 400 wide) of eight items:
//  1 single button (type 18) at Sprite1X 205
//  2 stars 1-5 (type 3, size 0)
//  3 amount pair (type 22) with an amount field
//  4 no sprite (never clickable)
//  5 stars shown only (size 12)
//  6 single button with a help box (help 42, text 900)
//  7 hidden single button
//  8 amount item whose MaxAmount is 0 (acts as a single button)
struct ScreenInput : test::ScreenFixture {
    void SetUp() override {
        test::ScreenFixture::SetUp();
        gClicks.clear();
        ResetScreenItems();
        test::LayOutColumn(1, 5, 400, 8);
        ScreenLayout.ColumnCount = 1;
        auto& it = ScreenItems;
        it[1].Sprite1Type = 18;
        it[1].Caption1 = "Single";
        it[2].Sprite1Type = 3;
        it[2].Caption1 = "Rating";
        it[3].Sprite1Type = 22;
        it[3].IsAmount = -1;
        it[3].MaxAmount = Money(1000);
        it[3].AmountStep = Money(10);
        it[4].Caption1 = "Plain";
        it[4].ValueText = "value";
        it[5].Sprite1Type = 4;
        it[5].Sprite1Size = 12;
        it[6].Sprite1Type = 19;
        it[6].HasHelp = -1;
        it[6].HelpNo = 42;
        it[6].TextNo = 900;
        it[7].Sprite1Type = 18;
        it[7].IsShown = 0;
        it[8].Sprite1Type = 22;
        it[8].IsAmount = -1;
        it[8].MaxAmount = Money(0);
        DrawScreenItems();
        SetScreenClickHandler(10, 1, CountClick);
    }
    void Press(int x, int y, int button = 1) { PanelMouseDown(0, button, x, y); }
    void Release(int x, int y) { PanelMouseUp(0, 1, x, y); }
};

// Rows are 16 high from 0; the first sprite stands at x 205 (row top y0 = 16 (item - 1)).
TEST_F(ScreenInput, PressSelectsTheItemPartUnderThePointer) {
    struct Case {
        int x, y;
        int item, step;
    };
    // x | y | CurItem | AmtStep
    const Case cases[] = {
        {205, 0, 1, 0},        // single button: its box's top-left corner
        {223, 15, 1, 0},       // ... bottom-right corner (edges inclusive)
        {300, 8, 1, 0},        // anywhere in the hit box: a single button takes the whole row
        {217, 16 + 1, 0, -1},  // stars 1-5: box 0 is empty, box 1 starts at 223
        {223, 16 + 1, 2, 1},   // box 1 left-top corner
        {241, 16 + 15, 2, 1},  // box 1 right-bottom corner
        {242, 16 + 8, 2, 2},   // box 2
        {317, 16 + 8, 2, 5},   // box 5 right edge
        {318, 16 + 8, 0, -1},  // beyond the stars
        {206, 32 + 5, 3, 0},   // amount up: from the strip's left edge (exclusive) to box 0's right
        {214, 32 + 5, 3, 0},
        {215, 32 + 5, 3, 1},   // amount down: beyond box 0's right
        {405, 32 + 5, 3, 1},   // the strip's right edge
        {25, 32 + 5, 3, 0},    // the strip's left edge is not in: the pair (kind 22) then
                               // answers as a single button
        {100, 48 + 5, 0, -1},  // no sprite: never selected
        {230, 64 + 5, 0, -1},  // stars shown only
        {210, 96 + 5, 0, -1},  // hidden item
        {210, 112 + 5, 8, 0},  // amount item with MaxAmount 0: a single button
        {500, 5, 0, -1},       // right of every hit box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        AmtStep = 9;
        Press(c.x, c.y);
        EXPECT_EQ(CurItem, c.item);
        EXPECT_EQ(AmtStep, c.step);
        EXPECT_EQ(MouseX, c.x);
        EXPECT_EQ(MouseY, c.y);
        EnableAmtTimer(false);
    }
}

// Overlapping items: the lowest number whose help box, amount strip, single button or sprite
// box holds the pointer wins; an item whose hit box holds it but none of its parts passes the
// press on; a release on a lower single button ends the search without a click.
TEST_F(ScreenInput, OverlappingItemsAndTheirOrder) {
    // Item 9 (column 1 has 8 rows, so put it in a second column) lies over item 1's row.
    test::LayOutColumn(2, 5, 400, 2);
    ScreenLayout.ColumnCount = 2;
    ScreenItems[9].Sprite1Type = 20;
    ScreenItems[10].Sprite1Type = 3;  // stars over item 1's row too
    DrawScreenItems();
    ASSERT_EQ(ScreenItems[9].RowBox.Top, 0);

    Press(300, 5);
    EXPECT_EQ(CurItem, 1);  // both single buttons hold the point: 1 wins

    // Item 1 narrowed to the left half: a point in its row right of its hit box goes to 9.
    ScreenItems[1].HitRight = 200;
    Press(300, 5);
    EXPECT_EQ(CurItem, 9);
    // Releasing at a point that item 1 holds: item 1 (a single button, lower) ends the search.
    Release(100, 5);
    EXPECT_TRUE(gClicks.empty());
    Press(300, 5);
    Release(300, 6);
    EXPECT_EQ(gClicks, std::vector<int>({9}));

    // Item 4 (no sprite) over the stars of item 10 in the second row: item 4 is passed over.
    ScreenItems[1].HitRight = 0;
    ScreenItems[9].IsShown = 0;
    ScreenItems[10].Sprite1Type = 3;
    DrawScreenItems();
    Press(245, 16 + 5);  // item 2's box 2 (item 2 is lower than 10)
    EXPECT_EQ(CurItem, 2);
    EXPECT_EQ(AmtStep, 2);
}

// A button a builder places beyond its column's edges was drawn where no press could reach
// it (the ceremony's intro buttons stood right of their column and never answered).
TEST_F(ScreenInput, AButtonDrawnBeyondItsColumnAnswersWhereItStands) {
    // A second column 5-100 whose first sprites stand at 300; item 12's hit box is the
    // builder's own (5-60) and stays so.
    test::LayOutColumn(2, 5, 95, 4);
    ScreenLayout.Sprite1X[2] = 300;
    ScreenLayout.ColTop[2] = 200;
    ScreenLayout.ColumnCount = 2;
    ScreenItems[9].Sprite1Type = 23;   // row y 200: a single button
    ScreenItems[10].Sprite1Type = 3;   // row y 216: stars, boxes 1-5 from 318 to 412
    ScreenItems[12].Sprite1Type = 23;  // row y 248: builder's hit box
    ScreenItems[12].HitLeft = 5;
    ScreenItems[12].HitRight = 60;
    DrawScreenItems();
    EXPECT_EQ(ScreenItems[9].HitLeft, 5);
    EXPECT_EQ(ScreenItems[9].HitRight, 318);
    EXPECT_EQ(ScreenItems[12].HitRight, 60);
    struct Case {
        int x, y;
        int item, step;
    };
    // x | y | CurItem | AmtStep
    const Case cases[] = {
        {310, 205, 9, 0},   // on the button
        {200, 205, 9, 0},   // between the column and the button (where its caption stands)
        {319, 205, 0, -1},  // right of the button
        {340, 221, 10, 2},  // the second star
        {412, 221, 10, 5},  // the last star's right edge
        {310, 253, 0, -1},  // item 12: only its builder's hit box answers
        {50, 253, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        gClicks.clear();
        Press(c.x, c.y);
        EXPECT_EQ(CurItem, c.item);
        EXPECT_EQ(AmtStep, c.step);
        Release(c.x, c.y);
        EXPECT_EQ(gClicks.size(), c.item == 0 ? 0u : 1u);
    }
}

TEST_F(ScreenInput, ReleaseClicksOnlyTheSamePressedPart) {
    struct Case {
        const char* what;
        int px, py, rx, ry;
        bool click;
        int step;
    };
    const Case cases[] = {
        {"single button, same row", 210, 5, 390, 10, true, 0},
        {"single button, released below", 210, 5, 210, 17, false, 0},
        {"star box, other box of the same item", 245, 21, 300, 21, true, 2},
        {"star box, released between stars' boxes", 245, 21, 210, 21, false, 2},
        {"press on nothing: no release is taken", 500, 5, 210, 5, false, -1},
        {"amount up released over the pair", 210, 37, 212, 40, true, 0},
        {"amount down released anywhere in the row (kind 22 takes the row)", 300, 37, 100, 37, true,
         1},
        {"amount down released in the next row", 300, 37, 300, 49, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gClicks.clear();
        Press(c.px, c.py);
        const int pressed = CurItem;
        Release(c.rx, c.ry);
        EXPECT_EQ(!gClicks.empty(), c.click);
        EXPECT_EQ(AmtStep, c.step);  // the release keeps the press's values
        EXPECT_EQ(CurItem, pressed);
        EXPECT_FALSE(AmtTimer.Enabled);
    }
}

TEST_F(ScreenInput, RightButtonShowsTheItemTexts) {
    struct Case {
        int type, size;
        std::vector<std::string> texts;  // captions 1-4 and the value
        std::string shown;
    };
    const Case cases[] = {
        {-1, 0, {"Bank Loan", "", "  Rate ", "", "$5,000"}, "Bank Loan Rate $5,000 "},
        {3, 0, {"Rating", "", "", "", ""}, "Rating 3 Stars"},
        {6, 0, {"Six", "", "", "", ""}, "Six 6 Stars"},
        {0, 0, {"None", "", "", "", ""}, "None "},
        {7, 0, {"Seven", "", "", "", ""}, "Seven "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        ScreenItem& it = ScreenItems[4];
        it.Sprite1Type = static_cast<std::int16_t>(c.type);
        it.Caption1 = c.texts[0];
        it.Caption2 = c.texts[1];
        it.Caption3 = c.texts[2];
        it.Caption4 = c.texts[3];
        it.ValueText = c.texts[4];
        CurItem = 6;
        AmtStep = 3;
        CurGame.ItemHelpNo = 5;
        test::ExpectMessage(AnsOk);
        Press(100, 48 + 5, 2);
        ASSERT_FALSE(test::ShownMessages().empty());
        const MessageRequest& m = test::ShownMessages().back();
        EXPECT_EQ(m.text, c.shown);
        EXPECT_EQ(m.icon(), MbInformation);
        EXPECT_EQ(CurItem, 6);  // nothing selected
        EXPECT_EQ(AmtStep, 3);
        EXPECT_EQ(CurGame.ItemHelpNo, 0);
    }
    // Between items the right button acts as a left press on nothing.
    Press(600, 5, 2);
    EXPECT_EQ(CurItem, 0);
    EXPECT_EQ(AmtStep, -1);
}

TEST_F(ScreenInput, HelpBoxPressAsksTheAssistantAndItsReleaseClicksNothing) {
    std::vector<int> shownHelp;
    Hooks.ShowAsstHelp = [&](int n) { shownHelp.push_back(n); };
    // Item 6's help box: (5, 81) to (25, 96).
    Press(25, 96);
    EXPECT_EQ(shownHelp, std::vector<int>({42}));
    EXPECT_EQ(CurItem, 6);
    EXPECT_EQ(HelpItem, 6);
    EXPECT_EQ(CurGame.ItemHelpNo, 42);
    EXPECT_EQ(CurGame.ItemTextNo, 900);
    EXPECT_EQ(AsstHelpRequest, -1);
    EXPECT_EQ(mb0->Point(5, 81), RGB(0, 0, 0));         // pressed look: black top-left
    EXPECT_EQ(mb0->Point(21, 90), RGB(130, 130, 130));  // grey right edge at HelpRight - 4
    Release(10, 90);
    EXPECT_TRUE(gClicks.empty());
    EXPECT_EQ(HelpItem, 0);

    // A help press released over the same item's button is a click of the item.
    Press(10, 90);
    Release(300, 90);
    EXPECT_EQ(gClicks, std::vector<int>({6}));

    // Any other press clears the help numbers.
    Press(210, 5);
    EXPECT_EQ(CurGame.ItemHelpNo, 0);
    EXPECT_EQ(CurGame.ItemTextNo, 0);
}

// The gates before a press reaches the items, and before a release.
TEST_F(ScreenInput, PressAndReleaseGates) {
    struct Case {
        const char* what;
        int index;
        int schedulePage, blocked, activePanel, screen;
        bool popBack;
        int beeps;
        bool selected;
    };
    PictureBox popBack("PopBack", 10, 10);
    PictureBox mb1("mb1", 1024, 400);
    Hooks.PopBack = &popBack;
    Hooks.mb[1] = &mb1;
    const Case cases[] = {
        {"open", 0, -1, 0, 0, 10, false, 0, true},
        {"schedule page up", 0, 0, 0, 0, 10, false, 1, false},
        {"schedule page up, other panel active", 1, 0, 0, 1, 10, false, 0, true},
        {"clicks blocked", 0, -1, -1, 0, 10, false, 0, false},
        {"not the active panel", 1, -1, 0, 0, 10, false, 1, false},
        {"pop-up shown", 0, -1, 0, 0, 10, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BeepCount = 0;
        CurItem = 0;
        CurGame.SchedulePageFlag = static_cast<std::int16_t>(c.schedulePage);
        ScreenLayout.ClicksBlocked = static_cast<std::int16_t>(c.blocked);
        ActivePanel = static_cast<std::int16_t>(c.activePanel);
        CurScreen = static_cast<std::int16_t>(c.screen);
        popBack.SetVisible(c.popBack);
        if (c.activePanel == 1) {
            // The same item list drawn on panel 1.
            DrawScreenItems();
        }
        PanelMouseDown(c.index, 1, 210.4, 4.6);
        EXPECT_EQ(BeepCount, c.beeps);
        EXPECT_EQ(CurItem != 0, c.selected);
        gClicks.clear();
        PanelMouseUp(c.index, 1, 210, 5);
        EXPECT_EQ(gClicks.size(), c.selected ? 1u : 0u);
        if (c.selected) {
            EXPECT_EQ(MouseY, 5);
        }
    }
    Hooks.PopBack = nullptr;
    Hooks.mb[1] = nullptr;

    // A release is ignored while clicks are blocked even after a press went through.
    ActivePanel = 0;
    ScreenLayout.ClicksBlocked = 0;
    CurGame.SchedulePageFlag = -1;
    gClicks.clear();
    Press(210, 5);
    ScreenLayout.ClicksBlocked = -1;
    Release(210, 5);
    EXPECT_TRUE(gClicks.empty());

    // Screen 120 (premiere results): a press ends the wait and selects nothing.
    ScreenLayout.ClicksBlocked = 0;
    CurScreen = 120;
    CurItem = 0;
    Press(210, 5);
    EXPECT_EQ(CurScreen, -1);
    EXPECT_EQ(CurItem, 0);
}

TEST_F(ScreenInput, ReleaseEndsATimedWait) {
    WaitActive = -1;
    TimerTick = 0;
    Press(210, 5);
    Release(210, 5);
    EXPECT_EQ(WaitActive, 0);
    EXPECT_EQ(TimerTick, -1);
    AnyTimerTick();
    EXPECT_EQ(TimerTick, -1);
}

TEST_F(ScreenInput, ReleaseWithoutClickRedrawsAwayThePressedLook) {
    const Colour before = mb0->Point(205, 1);
    Press(210, 5);
    EXPECT_EQ(mb0->Point(205, 1), RGB(0, 0, 0));  // pressed look on the button
    Release(210, 40);
    EXPECT_EQ(mb0->Point(205, 1), before);
}

TEST_F(ScreenInput, ClicksRouteByScreenAndTab) {
    struct Case {
        int screen, page;
        bool routed;
    };
    static int anyPageCalls;
    anyPageCalls = 0;
    SetScreenClickHandler(12, kAnyPage, [] { ++anyPageCalls; });
    // screen | tab | reaches CountClick
    const Case cases[] = {{10, 1, true}, {10, 2, false}, {11, 1, false}, {12, 7, false}};
    for (const Case& c : cases) {
        gClicks.clear();
        CurScreen = static_cast<std::int16_t>(c.screen);
        CurPage = static_cast<std::int16_t>(c.page);
        EscapePressed = -1;
        CurItem = 3;
        RouteScreenClick();
        EXPECT_EQ(!gClicks.empty(), c.routed);
        EXPECT_EQ(EscapePressed, 0);
    }
    EXPECT_EQ(anyPageCalls, 1);
    SetScreenClickHandler(10, 1, nullptr);
    CurScreen = 10;
    CurPage = 1;
    gClicks.clear();
    RouteScreenClick();
    EXPECT_TRUE(gClicks.empty());
}

TEST_F(ScreenInput, SaveAndRestoreOneLevel) {
    ScreenItems[1].Caption1 = "Kept";
    ScreenLayout.ColRows[1] = 8;
    SaveScreenItems();
    ResetScreenItems();
    ScreenItems[1].Caption1 = "Pop-up screen";
    RestoreScreenItems();
    EXPECT_EQ(ItemText(ScreenItems[1].Caption1), "Kept");
    EXPECT_EQ(ScreenLayout.ColRows[1], 8);
    EXPECT_EQ(ScreenItems[1].RowBox.Bottom, 16);  // geometry comes back too

    // A second restore without a save leaves an empty screen: nothing drawn or hit.
    RestoreScreenItems();
    for (int k = 1; k <= kScreenItemCount; ++k) ASSERT_EQ(ScreenItems[k].IsShown, 0);
    EXPECT_EQ(ScreenLayout.ColumnCount, 0);
    Press(210, 5);
    EXPECT_EQ(CurItem, 0);

    // A new save replaces the old one.
    ResetScreenItems();
    ScreenItems[2].Caption1 = "First";
    SaveScreenItems();
    ScreenItems[2].Caption1 = "Second";
    SaveScreenItems();
    RestoreScreenItems();
    EXPECT_EQ(ItemText(ScreenItems[2].Caption1), "Second");
}

}  // namespace
}  // namespace velmora
