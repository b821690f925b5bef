// The department heads' auto-cast options page: the drawn items with the defaults and with one
// category restricted, the minimum and maximum messages, the stars, the age texts, the
// choosers of screen 8 and what their choices store, and the amount fields' start values.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "casting/dept_head_sheet.h"
#include "core/converter_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "platform/message_box.h"
#include "setup/default_records.h"
#include "support/test_support.h"
#include "ui/amount_field.h"
#include "ui/player_style.h"
#include "ui/popup_choice.h"
#include "ui/popup_panel.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

constexpr int kStudio = 2;

class DeptHeadOptions : public ::testing::Test {
  protected:
    void SetUp() override {
        test::OpenConverterDicts();
        // The default records come first, because the player and the two age ranges set below must
        // not be overwritten; the page is drawn last, from the finished settings.
        SetDefaultPlayerRecords();
        CurPlayer = kStudio;
        CurScreen = 8;
        CurPage = 5;
        Heads().HeadByteC = 5;
        Heads().HeadByteD = 5;
        DrawDeptHeadOptions();
    }
    // Returns a reference into the player record, so tests change the live settings. The page does
    // not follow until it is drawn again.
    static DeptHeadSettings& Heads() { return Players[kStudio].DeptHeads; }
    static std::string Caption(int i) { return ItemText(ScreenItems[i].Caption1); }
    static std::string Value(int i) { return ItemText(ScreenItems[i].ValueText); }
    static bool Locked(int i) {
        const ScreenItem& it = ScreenItems[i];
        // A locked item has lost its button, keeps a sprite size of 12 and shows its caption
        // dimmed; all three have to hold.
        return it.Sprite1Type == -1 && it.Sprite1Size == 12 && it.Caption1Colour == DimTextColor();
    }
    // Stands in for the user: the handler reads the clicked item, the edited amount and the star
    // number from these globals, so all three are set on each call and nothing carries over from
    // the click before.
    static void Click(int item, Money amount = Money(), int star = -1) {
        CurItem = static_cast<std::int16_t>(item);
        EditAmount = amount;
        AmtStep = static_cast<std::int16_t>(star);
        DeptHeadOptionsClick();
    }
};

TEST_F(DeptHeadOptions, TheDefaultsInThreeColumns) {
    const std::vector<std::pair<int, std::string>> talent = {
        {2, "No Restrictions"}, {5, "$1,000,000"},  {6, "$10,000,000"}, {9, "0%"},
        {10, "5%"},             {13, YesNoText(-1)}, {14, "5 Years"},   {15, "5 Years"},
        {25, YesNoText(-1)},    {26, "$500,000,000"}, {27, "$3,000,000"}, {28, "0%"}};
    for (const auto& [item, value] : talent) EXPECT_EQ(Value(item), value) << item;
    EXPECT_EQ(Caption(1), "Talent Auto-Cast Options");
    EXPECT_EQ(ScreenItems[1].HasHelp, -1);
    EXPECT_EQ(ScreenItems[1].HelpNo, 288);
    EXPECT_EQ(ScreenItems[32].HelpNo, 377);
    EXPECT_EQ(ScreenItems[63].HasHelp, 0);
    EXPECT_EQ(Caption(10), "Maximum Total");
    EXPECT_EQ(Caption(41), "Total Points");
    EXPECT_EQ(Caption(47), "Action Sense");
    EXPECT_EQ(Value(37), "$3,000,000");
    EXPECT_EQ(Value(68), "$5,000,000");
    // One star for every attribute minimum of 3; three for additional and minor roles.
    for (int k : {16, 24, 47, 55, 78, 86}) EXPECT_EQ(Caption(k).empty(), false) << k;
    EXPECT_EQ(ScreenItems[30].Sprite1Type, 3);
    EXPECT_EQ(ScreenItems[31].Sprite1Type, 3);
    // No category is restricted: each is locked from its first spacer to its last attribute,
    // its restriction and sequel items stay usable.
    for (int k = 3; k <= 24; ++k) EXPECT_TRUE(Locked(k)) << k;
    for (int k = 34; k <= 55; ++k) EXPECT_TRUE(Locked(k)) << k;
    for (int k = 65; k <= 86; ++k) EXPECT_TRUE(Locked(k)) << k;
    for (int k : {2, 25, 26, 27, 28, 30, 31, 33, 56, 64, 87}) EXPECT_FALSE(Locked(k)) << k;
    // The crews have no age range and no extra roles; the columns' last rows stay blank.
    for (int k : {45, 46, 76, 77}) EXPECT_EQ(ScreenItems[k].IsShown, 0) << k;
    for (int k : {60, 61, 62, 91, 92, 93}) {
        EXPECT_EQ(Caption(k), "") << k;
        EXPECT_EQ(ScreenItems[k].Sprite1Type, -1) << k;
    }
    EXPECT_EQ(ScreenLayout.ColumnCount, 3);
    EXPECT_EQ(ScreenItems[5].AmountSource, 45);
    EXPECT_EQ(ScreenItems[5].MaxAmount, Money(100000000));
    EXPECT_EQ(ScreenItems[5].BigStepTicks, 25);
    EXPECT_EQ(ScreenItems[10].AmountSource, 48);
    EXPECT_EQ(ScreenItems[10].AmountStep, Money(1));
}

TEST_F(DeptHeadOptions, ARestrictedDirectorIsUnlockedAlone) {
    Heads().HeadMode[2] = 1;
    // The lock is worked out when the page is drawn, so the changed mode needs a redraw.
    DrawDeptHeadOptions();
    EXPECT_EQ(Value(33), "Restricted");
    for (int k = 34; k <= 55; ++k) EXPECT_FALSE(Locked(k)) << k;
    EXPECT_EQ(ScreenItems[47].Sprite1Type, 1);  // a star row at one star
    // Items 5 and 67 belong to the first and third columns, whose modes were not changed.
    EXPECT_TRUE(Locked(5));
    EXPECT_TRUE(Locked(67));
}

TEST_F(DeptHeadOptions, LimitsRefuseAMinimumAboveItsMaximum) {
    // Equal to the default maximum of $10,000,000, which is accepted: only a minimum above the
    // maximum is refused.
    Click(5, Money(10000000));
    EXPECT_EQ(Heads().HeadAmountA[1], Money(10000000));
    // A message is announced before each click that must be refused; the accepted clicks have
    // none.
    test::ExpectMessage();
    Click(5, Money(10050000));
    EXPECT_EQ(Heads().HeadAmountA[1], Money(10000000));
    test::ExpectMessage();
    // The minimum is now $10,000,000 from the first click, so this lower maximum is refused and
    // the old one stays.
    Click(6, Money(9950000));
    EXPECT_EQ(Heads().HeadAmountB[1], Money(10000000));
    // Item 71 is row 9 of the third column (62 + 9), the minimum percentage of category 3; its
    // default maximum is 5, so 5 passes and 6 does not.
    Click(71, Money(5));
    EXPECT_EQ(Heads().HeadByteA[3], 5);
    test::ExpectMessage();
    Click(71, Money(6));
    test::ExpectMessage();
    Click(72, Money(4));
    EXPECT_EQ(Heads().HeadByteB[3], 5);
    const auto& shown = test::ShownMessages();
    ASSERT_EQ(shown.size(), 4u);
    for (std::size_t i : {0u, 2u}) EXPECT_EQ(shown[i].text, "Minimum cannot be more than maximum.");
    for (std::size_t i : {1u, 3u}) EXPECT_EQ(shown[i].text, "Maximum cannot be less than Minimum.");
    EXPECT_EQ(shown[0].icon(), MbCritical);
    // The last click was on item 72, in the third column, and the handler leaves that column's
    // category set.
    EXPECT_EQ(DeptHeadCategory, 3);
    EXPECT_EQ(UserChoice, 3);
}

TEST_F(DeptHeadOptions, StarsTogglesAndRoles) {
    Heads().HeadMode[3] = 1;  // the producer's stars are shown unlocked
    Click(79, Money(), 3);  // the producer's Comedic Sense, third star
    // Item 79 is row 17 of the third column (62 + 17), and attribute rows start at 16, so this is
    // attribute 2 of category 3.
    EXPECT_EQ(Heads().HeadAttributeMinimums(3, 2), 41);
    EXPECT_EQ(ScreenItems[79].Sprite1Type, 3);
    // A star stores the lowest rating of its band of twenty, not its own number: the third star
    // gives 41, and the first gives 0, so it excludes nobody.
    const int floors[] = {0, 21, 41, 61, 81};
    for (int star = 1; star <= 5; ++star) {
        Click(16, Money(), star);
        EXPECT_EQ(Heads().HeadAttributeMinimums(1, 1), floors[star - 1]);
    }
    Click(16, Money(), 0);  // no star number: nothing stored
    EXPECT_EQ(Heads().HeadAttributeMinimums(1, 1), 81);
    // Row 13 of the second column (31 + 13). Two clicks show that it toggles: from the default
    // True to False and back.
    Click(44);
    EXPECT_EQ(Heads().HeadFlagA[2], Flag::False);
    Click(44);
    EXPECT_EQ(Heads().HeadFlagA[2], Flag::True);
    Click(87);
    EXPECT_EQ(Heads().HeadFlagB[3], Flag::False);
    Click(30, Money(), 5);
    Click(31, Money(), 1);
    // These two items store the star number itself, unlike the attribute rows, which store a
    // rating.
    EXPECT_EQ(Heads().HeadByteE, 5);
    EXPECT_EQ(Heads().HeadByteF, 1);
}

TEST_F(DeptHeadOptions, TheChoosersOfScreenEightAndWhatTheyStore) {
    // The director's sequel salary: 31 rows from $1,000,000, no "Match Agent Offer" row.
    Click(58);
    EXPECT_EQ(PopUpKind, 59);
    ASSERT_EQ(PopUpItems.Count(), 31);
    EXPECT_EQ(PopUpItems[1].EntryText.rtrimmed(), "$1,000,000");
    EXPECT_EQ(PopUpItems[31].EntryText.rtrimmed(), "$31,000,000");
    // The choice counts from 0 while the rows count from 1: value 2 is the third row, $3,000,000.
    PopUpValue = 2;
    ApplyPopUpChoice();
    EXPECT_EQ(Heads().HeadAmountD[2], Money(3000000));
    EXPECT_EQ(Heads().HeadAmountD[1], Money(3000000));

    struct Case {
        int item, kind, value;
        long long stored;
        // A function rather than a value, so that the setting is read after the choice is applied
        // and not when the table is built.
        long long (*read)();
    } const cases[] = {
        {64, 76, 2, 2, [] { return (long long)Heads().HeadMode[3]; }},
        {26, 57, 9, 900000000, [] { return (long long)(Heads().HeadAmountC[1].raw() / 10000); }},
        {28, 80, 5, 5, [] { return (long long)Heads().HeadByteG[1]; }},
        {14, 50, 1, 1, [] { return (long long)Heads().HeadByteC; }},
        {15, 51, 0, 0, [] { return (long long)Heads().HeadByteD; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Click(c.item);
        EXPECT_EQ(PopUpKind, c.kind);
        PopUpValue = static_cast<std::int16_t>(c.value);
        // Stores the choice according to the chooser that the click opened, so the click has to
        // come first.
        ApplyPopUpChoice();
        EXPECT_EQ(c.read(), c.stored);
    }
    // Still the chooser of item 15, the last case: values 0 to 10 make eleven rows.
    EXPECT_EQ(PopUpItems.Count(), 11);  // the age chooser: exact age, 1 year, 2-10 years
    // The chooser's redraw shows the age texts.
    EXPECT_EQ(Value(14), "1 Year");
    EXPECT_EQ(Value(15), "Exact Age");
    Click(28);
    EXPECT_EQ(PopUpItems.Count(), 6);  // sequel points 0-5 on this screen
}

TEST_F(DeptHeadOptions, AmountFieldsStartFromTheItemsCategory) {
    Heads().HeadAmountA[2] = Money(2500000);
    Heads().HeadByteB[3] = 7;
    for (const auto& [item, expected] : std::vector<std::pair<int, Money>>{
             {36, Money(2500000)}, {72, Money(7)}, {5, Money(1000000)}}) {
        // LoadAmountSource receives only the source number and the amount to fill, so CurItem has
        // to be set first to tell it which category's setting to load.
        CurItem = static_cast<std::int16_t>(item);
        Money amount;
        ASSERT_TRUE(LoadAmountSource(ScreenItems[item].AmountSource, amount));
        // Items 36 and 72 lie in the second and third columns and must show the changed settings,
        // while item 5 in the first still gives the default $1,000,000.
        EXPECT_EQ(amount, expected) << item;
    }
}

}  // namespace
}  // namespace velmora
