// The amount field: opening it (label place, start value, no step yet), the ticks with their
// limits, the speed-ups and the big step, and the label's text.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/hooks.h"
#include "core/registers.h"
#include "screen_fixture.h"
#include "ui/amount_field.h"
#include "ui/screen_drawing.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

// Item 3 of a one-column screen is an amount item with its pair at Sprite1X 205 (boxes
// 205-214 and 215-224, row 32-47); its start value comes from ScratchCyA (source 25).
struct AmountField : test::ScreenFixture {
    void SetUp() override {
        test::ScreenFixture::SetUp();
        // The fixture's screen 10 is only a place for the field: the bank's clicks stay out.
        Hooks.BankScreenClick = nullptr;
        ResetScreenItems();
        test::LayOutColumn(1, 5, 400, 4);
        ScreenLayout.ColumnCount = 1;
        ScreenItem& it = ScreenItems[3];
        it.Sprite1Type = 22;
        it.IsAmount = -1;
        it.AmountSource = 25;
        it.AmountPrefix = "$";
        it.AmountSuffix = " ";
        DrawScreenItems();
    }
    ScreenItem& Item() { return ScreenItems[3]; }
    void PressUp() { PanelMouseDown(0, 1, 210, 40); }
    void PressDown() { PanelMouseDown(0, 1, 300, 40); }
};

TEST_F(AmountField, OpensWithTheStartValueAndNoStep) {
    Item().MaxAmount = Money(1000000);
    Item().AmountStep = Money(50);
    ScratchCyA = Money::FromDouble(1234.5);
    PressUp();
    EXPECT_EQ(CurItem, 3);
    EXPECT_EQ(AmtStep, 0);
    EXPECT_EQ(EditAmount, Money::FromDouble(1234.5));
    EXPECT_EQ(AmtTicks, 0);
    EXPECT_TRUE(AmtTimer.Enabled);
    EXPECT_EQ(AmtTimer.Interval, 160);
    const AmountLabel& label = AmtLabel(0);
    EXPECT_TRUE(label.Visible);
    EXPECT_EQ(label.Left, 225);  // right of the down button + 1
    EXPECT_EQ(label.Top, 32 + (16 - label.Height) / 2);  // on the line of the row's value
    EXPECT_EQ(label.Width, 180);  // the column's value span
    EXPECT_EQ(label.Height, mb0->TextHeight("A"));
    EXPECT_EQ(label.Caption, "$1,235 ");  // whole units in the label only
    EXPECT_TRUE(label.Opaque);
    EXPECT_EQ(label.ForeColor, RGB(234, 234, 0));
    EXPECT_EQ(label.Font.name, "Arial");

    // Released before the first tick: the amount is unchanged and the field closes.
    PanelMouseUp(0, 1, 210, 40);
    EXPECT_EQ(EditAmount, Money::FromDouble(1234.5));
    EXPECT_FALSE(AmtTimer.Enabled);
    EXPECT_FALSE(label.Visible);
}

// The button is let go on every release, also one the screen takes no click from: the timer
// stepped on, and once another press left no item pressed its tick read item 0 and ended the
// program ("Subscript out of range" in the amount timer).
TEST_F(AmountField, EveryReleaseLetsTheHeldAmountGo) {
    Item().MaxAmount = Money(1000000);
    Item().AmountStep = Money(50);
    struct Case {
        const char* what;
        std::function<void()> between;  // what changes between the press and the release
        int panel;
    } cases[] = {
        {"no screen stands", [] { CurScreen = -1; }, 0},
        {"the screen takes no clicks", [] { ScreenLayout.ClicksBlocked = -1; }, 0},
        {"released over another panel", [] {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int screen = CurScreen;
        PressUp();
        ASSERT_TRUE(AmtTimer.Enabled);
        ASSERT_TRUE(AmtLabel(0).Visible);
        c.between();
        PanelMouseUp(c.panel, 1, 210, 40);
        EXPECT_FALSE(AmtTimer.Enabled);
        EXPECT_FALSE(AmtLabel(0).Visible);
        CurScreen = screen;
        ScreenLayout.ClicksBlocked = 0;
    }
}

// A click on an amount item beside its two buttons opens no field and hands the owner the
// item's own amount: it handed over whatever amount another item's field had left (a bank
// amount of $660,000,000 taken for the talent pool's age range ended the program, "Overflow").
TEST_F(AmountField, AClickBesideTheButtonsHandsOverTheItemsOwnAmount) {
    Item().MaxAmount = Money(100);
    Item().AmountStep = Money(1);
    EditAmount = Money(660000000);  // left by another item's field
    ScratchCyA = Money(35);
    PanelMouseDown(0, 1, 15, 40);  // on the row, left of its amount box
    EXPECT_EQ(CurItem, 3);
    EXPECT_FALSE(AmtTimer.Enabled);
    EXPECT_EQ(EditAmount, Money(35));
}

TEST_F(AmountField, TicksStepWithinTheLimits) {
    struct Case {
        const char* what;
        bool up;
        long long start, min, max, step;
        int ticks;
        long long expected;
    };
    const Case cases[] = {
        {"up", true, 100, 0, 1000, 30, 3, 190},
        {"up to the maximum", true, 100, 0, 1000, 300, 5, 1000},
        {"down", false, 500, 0, 1000, 30, 2, 440},
        {"down to the minimum", false, 500, 200, 1000, 100, 9, 200},
        {"a negative minimum: never below 0", false, 50, -500, 1000, 100, 3, 0},
        {"minimum above maximum: every tick ends at the minimum", true, 0, 700, 500, 10, 1, 700},
        {"start above the maximum opens at the maximum and steps from it", false, 5000, 0, 1000, 1,
         1, 999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Item().MinAmount = Money(c.min);
        Item().MaxAmount = Money(c.max);
        Item().AmountStep = Money(c.step);
        ScratchCyA = Money(c.start);
        c.up ? PressUp() : PressDown();
        ASSERT_EQ(AmtStep, c.up ? 0 : 1);
        for (int i = 0; i < c.ticks; ++i) AmtTimerTick();
        EXPECT_EQ(EditAmount, Money(c.expected));
        EXPECT_EQ(AmtTicks, c.ticks);
        PanelMouseUp(0, 1, 600, 300);
    }
}

TEST_F(AmountField, SpeedsUpAndSwitchesToTheBigStep) {
    Item().MaxAmount = Money(100000000);
    Item().AmountStep = Money(1);
    Item().AmountBigStep = Money(1000);
    Item().BigStepTicks = 20;
    ScratchCyA = Money(0);
    PressUp();
    struct Expect {
        int tick;
        int interval;
        long long amount;
    };
    // after tick | timer interval | amount
    const Expect expected[] = {{1, 160, 1},     {14, 160, 14},   {15, 110, 15},
                               {19, 110, 19},   {20, 110, 20},   {21, 110, 1020},
                               {30, 60, 10020}, {50, 10, 30020}, {60, 10, 40020}};
    int done = 0;
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.tick);
        while (done < e.tick) {
            AmtTimerTick();
            ++done;
        }
        EXPECT_EQ(AmtTimer.Interval, e.interval);
        EXPECT_EQ(EditAmount, Money(e.amount));
    }
    // The big step stays in the item: a second hold starts with it.
    EXPECT_EQ(Item().AmountStep, Money(1000));
    PanelMouseUp(0, 1, 210, 40);
    PressUp();
    EXPECT_EQ(AmtTimer.Interval, 160);
    AmtTimerTick();
    EXPECT_EQ(EditAmount, Money(1000));  // loaded from the source again, then one big step
}

TEST_F(AmountField, BigStepTicksZeroNeverSwitches) {
    Item().MaxAmount = Money(1000);
    Item().AmountStep = Money(1);
    Item().AmountBigStep = Money(100);
    ScratchCyA = Money(0);
    PressUp();
    for (int i = 0; i < 60; ++i) AmtTimerTick();
    EXPECT_EQ(EditAmount, Money(60));
    EXPECT_EQ(Item().AmountStep, Money(1));
}

TEST_F(AmountField, MaxAmountZeroNeverOpens) {
    Item().MaxAmount = Money(0);
    PressUp();
    EXPECT_EQ(CurItem, 3);
    EXPECT_FALSE(AmtTimer.Enabled);
    EXPECT_FALSE(AmtLabel(0).Visible);
}

// A line hands over no more than its limit allows when it is pressed: with a limit of 0 (or
// less) the press opens no field and the line holds 0, where it handed over the amount the last
// field had left (the bank lent that amount past the credit limit); with a limit fallen below
// the line's amount, the amount comes down to the limit before any tick.
TEST_F(AmountField, APressHandsOverNoMoreThanTheLimitAllows) {
    enum Press { Up, Down, Beside };
    struct Case {
        const char* what;
        long long limit;
        Press press;
        int ticks;  // held for this many ticks of the amount timer, when a field opens
        bool opens;
        long long handed;
    };
    const Case cases[] = {
        {"limit 0, up pressed briefly", 0, Up, 0, false, 0},
        {"limit 0, down pressed briefly", 0, Down, 0, false, 0},
        {"limit 0, up held", 0, Up, 3, false, 0},
        {"limit 0, pressed beside the buttons", 0, Beside, 0, false, 0},
        {"limit below 0, up held", -5, Up, 3, false, 0},
        {"limit below 0, pressed beside the buttons", -5, Beside, 0, false, 0},
        {"limit below the amount, up pressed briefly", 20, Up, 0, true, 20},
        {"limit below the amount, down held", 20, Down, 2, true, 18},
        {"limit below the amount, pressed beside the buttons", 20, Beside, 0, false, 20},
        // The amount within its limit is handed over as it stands (a guard).
        {"limit above the amount, up pressed briefly", 100, Up, 0, true, 35},
        {"limit above the amount, down held", 100, Down, 2, true, 33},
        {"limit above the amount, pressed beside the buttons", 100, Beside, 0, false, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Item().MaxAmount = Money(c.limit);
        Item().AmountStep = Money(1);
        ScratchCyA = Money(35);         // the line's own amount
        EditAmount = Money(200000000);  // left by another line's field
        if (c.press == Beside) {
            PanelMouseDown(0, 1, 15, 40);  // on the row, left of its amount box
            EXPECT_FALSE(AmtTimer.Enabled);
            PanelMouseUp(0, 1, 15, 40);
        } else {
            PanelMouseDown(0, 1, c.press == Up ? 210 : 220, 40);
            EXPECT_EQ(AmtTimer.Enabled, c.opens);
            for (int tick = 0; tick < c.ticks && AmtTimer.Enabled; ++tick) AmtTimerTick();
            PanelMouseUp(0, 1, c.press == Up ? 210 : 220, 40);
        }
        EXPECT_EQ(EditAmount, Money(c.handed));
        EXPECT_FALSE(AmtTimer.Enabled);
    }
}

TEST_F(AmountField, StartValuesBySource) {
    struct Case {
        int code;
        long long expected;
    };
    ScratchCyA = Money(1);
    ScratchCyB = Money(2);
    ScratchCyC = Money(3);
    ScratchCyD = Money(4);
    ScratchCyE = Money(5);
    ActionCode = 6;
    UserChoice = 7;
    SetAmountSource(44, [] { return Money(44); });  // a source its owner installed
    // code | start value (99 = unchanged)
    const Case cases[] = {{25, 1}, {29, 2}, {26, 3},  {30, 4}, {27, 5},  {28, 5},
                          {22, 6}, {41, 7}, {44, 44}, {7, 99}, {60, 99}, {0, 99}};
    Item().MaxAmount = Money(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Item().AmountSource = static_cast<std::int16_t>(c.code);
        EditAmount = Money(99);
        PressUp();
        EXPECT_EQ(EditAmount, Money(c.expected));
        PanelMouseUp(0, 1, 210, 40);
    }
    // Negotiation sources take the width of the second caption.
    Item().AmountSource = 12;
    PressUp();
    EXPECT_EQ(AmtLabel(0).Width, 60);
}

TEST_F(AmountField, LabelText) {
    struct Case {
        double amount;
        const char* prefix;
        const char* suffix;
        const char* shown;
    };
    const Case cases[] = {{0, "$", " ", "$0 "},
                          {999.5, " ", "%", "1,000%"},
                          {1234567.49, "$", " ", "$1,234,567 "},
                          {12, "", "", "12 "}};
    for (const Case& c : cases) {
        Item().AmountPrefix = c.prefix;
        Item().AmountSuffix = c.suffix;
        CurItem = 3;
        EditAmount = Money::FromDouble(c.amount);
        ShowEditedAmount();
        EXPECT_EQ(AmtLabel(0).Caption, c.shown);
    }
    AmtLabelClick();
    EXPECT_EQ(UserChoice, 9393);
}

}  // namespace
}  // namespace velmora
