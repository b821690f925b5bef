// The release side's small rules: the DVD cost tables, the release display's dimming, the
// running-time text and the date label.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/converter_fixture.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "gfx/window_labels.h"
#include "release/release_rules.h"
#include "support/money_print.h"
#include "support/test_support.h"
#include "turn/date_label.h"
#include "ui/player_style.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

using test::g;

// The price tables as every new game starts them.
void DefaultPrices() {
    GameRec& gr = CurGame;
    // Formats 1-3 cost 2,000,000 and format 4 half of that, before the multiplier. The arrays
    // filled below are used from index 1, while the local lists start at 0, hence the j - 1.
    const long long formats[4] = {2000000, 2000000, 2000000, 1000000};
    for (int j = 1; j <= 4; ++j) gr.MarketingCostTable[j] = Money(formats[j - 1]);
    for (int j = 1; j <= 2; ++j) gr.MarketingPrices2[j] = Money(2000000);
    // These are the unit prices behind the 'T' lines: extras 7 and 8 are the cheap ones, which is
    // why the cases below expect 200000 for extra 7 at multiplier 1 and 400000 at multiplier 2.
    for (int j = 1; j <= 10; ++j) gr.TypedAmounts[j].set(j == 7 || j == 8 ? 200000 : 1000000);
    const long long extras[10] = {1000000, 200000,  200000,  1000000, 300000,
                                  500000,  1000000, 2000000, 1000000, 1000000};
    // These price the 'X' lines. Extra 8 is the dearest at 2,000,000, so it comes to 4,000,000 at
    // multiplier 2.
    for (int j = 1; j <= 10; ++j) gr.MarketingPrices[j] = Money(extras[j - 1]);
}

// A cost line: 'F' format, 'N' further format, 'T' talent extra, 'X' other extra.
using Line = std::tuple<char, int, long long>;

// Reads back one line of the current project, so it gives the amounts of the last
// CalcDvdReleaseCost() run. Any letter other than F, N or T falls through to the other extras.
Money LineOf(char group, int j) {
    const ProjectRec& p = CurProject;
    switch (group) {
        case 'F':
            return p.DvdFormatCosts[j];
        case 'N':
            return p.DvdCostsC[j];
        case 'T':
            return p.DvdCostsA[j];
        default:
            return p.DvdCostsB[j];
    }
}

// Each case sets the choices, runs the calculation once and checks the flags, the multiplier, the
// picked lines and the total. A format or extra costs its price times the multiplier, and a
// further format twice that: 2,000,000 x 2 x 2 = 8,000,000 at multiplier 2. With no format 1-3 the
// multiplier ends at 0, yet the format and further format lines are still priced with the incoming
// 2, so format 4 shows 1,000,000 x 2.
TEST(DvdReleaseCost, CostTables) {
    // multiplier; formats, further formats, talent extras and other extras chosen; formats
    // left chosen, multiplier after, lines to check, total
    struct Case {
        const char* name;
        int m;
        std::vector<int> formats, nextGen, talent, other;
        std::vector<int> formatsAfter;
        int mAfter;
        // Only a selection of lines is listed. A wrong amount in an unlisted line still shows up,
        // because the sum at the end of the loop would no longer match the total.
        std::vector<Line> lines;
        long long total;
    } cases[] = {
        {"formats 1 and 2 at M 1",
         1,
         {1, 2},
         {},
         {},
         {},
         {1, 2},
         1,
         {{'F', 1, 2000000}, {'F', 2, 2000000}, {'F', 3, 0}},
         4000000},
        {"formats 1 and 2 at M 2",
         2,
         {1, 2},
         {},
         {},
         {},
         {1, 2},
         2,
         {{'F', 1, 4000000}, {'F', 2, 4000000}},
         8000000},
        {"a further format is twice its price at M 1",
         1,
         {1},
         {1},
         {},
         {},
         {1},
         1,
         {{'N', 1, 4000000}, {'N', 2, 0}},
         6000000},
        {"both further formats at M 2",
         2,
         {2},
         {1, 2},
         {},
         {},
         {2},
         2,
         {{'N', 1, 8000000}, {'N', 2, 8000000}, {'F', 2, 4000000}},
         20000000},
        {"format 3 stands alone and drops the other extras",
         1,
         {1, 2, 3, 4},
         {},
         {1},
         {1, 8},
         {3},
         1,
         {{'F', 3, 2000000}, {'F', 1, 0}, {'T', 1, 1000000}, {'X', 1, 0}, {'X', 8, 0}},
         3000000},
        {"no format 1-3: no extras, multiplier 0",
         2,
         {4},
         {1},
         {2},
         {2},
         {4},
         0,
         {{'F', 4, 2000000}, {'N', 1, 8000000}, {'T', 2, 0}, {'X', 2, 0}},
         10000000},
        {"extras at M 1",
         1,
         {2},
         {},
         {1, 7},
         {6},
         {2},
         1,
         {{'T', 1, 1000000}, {'T', 7, 200000}, {'X', 6, 500000}},
         3700000},
        // Regression: at M 2 an extra's line and the amount in the total disagreed.
        {"extras at M 2",
         2,
         {1},
         {},
         {7},
         {8},
         {1},
         2,
         {{'T', 7, 400000}, {'X', 8, 4000000}, {'F', 1, 4000000}},
         8400000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DefaultPrices();
        ProjectRec& p = CurProject;
        // The assignment goes through the reference, so CurProject itself is emptied and no choice
        // carries over from the case before.
        p = ProjectRec();
        p.DvdChoice = c.m;
        // A chosen entry is stored as -1 and an unchosen one as 0. The checks on formats ask only
        // for non-zero.
        for (int j : c.formats) p.DvdFormats[j] = -1;
        for (int j : c.nextGen) p.DvdFlagsC[j] = -1;
        for (int j : c.talent) p.DvdFlagsA[j] = -1;
        for (int j : c.other) p.DvdFlagsB[j] = -1;
        // Stale lines from an earlier choice must not survive.
        p.DvdCostsA[3] = Money(5);
        p.DvdCostsB[3] = Money(5);
        p.DvdCostsC[2] = Money(5);

        CalcDvdReleaseCost();

        // Checked in both directions: a format in the list must still be chosen, and one outside
        // it must be cleared. With 1, 2, 3 and 4 chosen, 3 has to survive and the other three have
        // to go.
        for (int j = 1; j <= 4; ++j) {
            const bool kept =
                std::find(c.formatsAfter.begin(), c.formatsAfter.end(), j) != c.formatsAfter.end();
            EXPECT_EQ(p.DvdFormats[j] != 0, kept) << "format " << j;
        }
        EXPECT_EQ(p.DvdChoice, c.mAfter);
        for (const auto& [group, j, amount] : c.lines)
            EXPECT_EQ(LineOf(group, j), Money(amount)) << group << j;
        // No case chooses extra 3, so the 5 planted in both lists has to be gone. The 5 planted in
        // further format 2 is caught by the sum below, which would come out 5 too high.
        EXPECT_EQ(p.DvdCostsA[3], Money());
        EXPECT_EQ(p.DvdCostsB[3], Money());
        EXPECT_EQ(p.DvdCost, Money(c.total));
        // A multiplier of 0 goes with cleared extras. Flags are 0 or -1, so two of them add up to
        // 0 only if both are clear.
        if (c.mAfter == 0) {
            for (int j = 1; j <= 10; ++j) EXPECT_EQ(p.DvdFlagsA[j] + p.DvdFlagsB[j], 0);
        }
        // The total is the sum of the lines shown (format 4 only while chosen).
        Money sum;
        for (int j = 1; j <= 4; ++j)
            if (p.DvdFormats[j] != 0) sum += p.DvdFormatCosts[j];
        // Further formats and extras are added without looking at their flags, so an unchosen one
        // must hold a zero amount. A format line may keep an amount while its format is not
        // chosen, which is why the loop above tests the flag.
        for (int j = 1; j <= 2; ++j) sum += p.DvdCostsC[j];
        for (int j = 1; j <= 10; ++j) sum += p.DvdCostsA[j] + p.DvdCostsB[j];
        EXPECT_EQ(sum, p.DvdCost);
    }
}

// Format 4 alone drives the multiplier from 2 to 0. Adding format 1 then brings it back as 1, not
// as the earlier 2, and the total is 2,000,000 + 1,000,000 = 3,000,000. Multiplying by the stored
// 0 would have made the release free.
TEST(DvdReleaseCost, AMultiplierOfZeroIsReadAsOneNextTime) {
    DefaultPrices();
    ProjectRec& p = CurProject;
    p.DvdChoice = 2;
    p.DvdFormats[4] = -1;
    CalcDvdReleaseCost();
    // Fatal on failure, because the second half means something only if it starts from a stored 0.
    ASSERT_EQ(p.DvdChoice, 0);
    p.DvdFormats[1] = -1;
    CalcDvdReleaseCost();
    EXPECT_EQ(p.DvdChoice, 1);
    EXPECT_EQ(p.DvdCost, Money(3000000));
}

// Items 1-100 filled as the page fills them: a button, a label, a value and the main colour.
void FilledPage() {
    CurPlayer = 1;
    // Green, pink, yellow, white and grey, so each colour tells where it came from.
    const int colours[5] = {0x00E600, 0xA6A6FF, 0x00EAEA, 0xFFFFFF, 0x969696};
    // The palette has to be in place before the items are filled, since every item stores the
    // colour value it gets at that moment.
    for (int c = 1; c <= 5; ++c) Players[1].StyleColors[c] = colours[c - 1];
    ResetScreenItems();
    for (int k = 1; k <= 100; ++k) {
        ScreenItem& it = ScreenItems[k];
        it.Caption1 = "label";
        it.ValueText = "value";
        it.Sprite1Type = 20;
        it.Caption1Colour = MainTextColor();
        it.Caption2Colour = MainTextColor();
        it.ValueColour = MainTextColor();
    }
}

// Grey means the button is gone and both captions and the value have the dim colour. The texts are
// not looked at, so an item whose wording was lost would still pass here.
bool Greyed(int k) {
    const ScreenItem& it = ScreenItems[k];
    return it.Sprite1Type == -1 && it.Caption1Colour == DimTextColor() &&
           it.Caption2Colour == DimTextColor() && it.ValueColour == DimTextColor();
}

// Which items change depends on the chosen formats and on the two progress flags. Each case lists
// the items that must change and also neighbours that must not, so a range that reaches one item
// too far is caught.
TEST(ReleaseDisplayDimming, ByFormatsAndProgress) {
    test::OpenConverterDicts();
    // formats chosen, pre-production started, ready for release; items greyed, items left as
    // filled, items without a button and value, items with blank label and value
    struct Case {
        const char* name;
        std::vector<int> formats;
        bool preProduction, ready;
        std::vector<int> greyed, untouched, stripped, blanked;
    } cases[] = {
        {"format 3", {3}, true, true, {41, 53, 56, 60}, {4, 5, 9, 38, 44, 50, 64, 92}, {}, {}},
        {"no format", {}, true, true, {38, 41, 44, 50, 53, 60}, {4, 34, 36, 61, 92}, {}, {}},
        {"format 4 alone", {4}, true, true, {}, {38, 41, 44, 53, 60}, {}, {}},
        {"before pre-production",
         {1},
         false,
         true,
         {},
         {3, 7, 14, 38, 91, 100},
         {4, 9, 10, 11, 12, 13},
         {92, 95, 98, 99}},
        {"not ready for release",
         {1},
         true,
         false,
         {},
         {4, 5, 6, 8, 14, 91, 99, 100},
         {9, 11, 13, 92, 98},
         {92, 97, 98}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectRec& p = CurProject;
        p = ProjectRec();
        for (int j : c.formats) p.DvdFormats[j] = -1;
        p.PreProductionStarted = c.preProduction;
        p.ReadyForRelease = c.ready;
        // The page is refilled for every case, after the project is set and before the dimming, so
        // nothing greyed or blanked by the previous case is left over.
        FilledPage();
        DimReleaseDisplayItems();
        for (int k : c.greyed) EXPECT_TRUE(Greyed(k)) << "item " << k;
        for (int k : c.untouched) {
            const ScreenItem& it = ScreenItems[k];
            EXPECT_EQ(it.Sprite1Type, 20) << "item " << k;
            EXPECT_EQ(ItemText(it.ValueText), "value") << "item " << k;
            EXPECT_EQ(it.Caption1Colour, MainTextColor()) << "item " << k;
        }
        // A stripped item loses its button and value. Its label is not checked, and for a blanked
        // item below it is the button that goes unchecked. Item 92 stands in both lists when the
        // film is not ready, and so must lose everything.
        for (int k : c.stripped) {
            EXPECT_EQ(ScreenItems[k].Sprite1Type, -1) << "item " << k;
            EXPECT_EQ(ItemText(ScreenItems[k].ValueText), "") << "item " << k;
        }
        for (int k : c.blanked) {
            EXPECT_EQ(ItemText(ScreenItems[k].Caption1), "") << "item " << k;
            EXPECT_EQ(ItemText(ScreenItems[k].ValueText), "") << "item " << k;
        }
    }
}

// The film counts as ready and has a format, so the missing pre-production alone causes the
// change. Items 5 and 6 then carry a bright notice without a button in place of their value.
TEST(ReleaseDisplayDimming, BeforePreProductionTheDateSaysWhenItCanBeBooked) {
    test::OpenConverterDicts();
    CurProject.PreProductionStarted = 0;
    CurProject.ReadyForRelease = -1;
    CurProject.DvdFormats[1] = -1;
    FilledPage();
    DimReleaseDisplayItems();
    EXPECT_EQ(ItemText(ScreenItems[5].ValueText), g(987));
    EXPECT_EQ(ItemText(ScreenItems[6].ValueText), g(708));
    for (int k : {5, 6}) {
        EXPECT_EQ(ScreenItems[k].Sprite1Type, -1);
        EXPECT_EQ(ScreenItems[k].ValueColour, BrightTextColor());
    }
    // The test-screen box keeps its buttons before pre-production; only readiness strips them.
    EXPECT_EQ(ScreenItems[92].Sprite1Type, 20);
}

// Minutes are padded to two digits and hours are not: 125 is 2 x 60 + 5, giving 2#05, and 600
// gives 10#00. The pair 59 and 60 checks the step to the next hour.
TEST(RunningTime, HoursAndTwoDigitMinutes) {
    test::OpenConverterDicts();  // separator 315 is "#"
    const std::pair<int, const char*> cases[] = {
        {0, "0#00"}, {5, "0#05"}, {59, "0#59"}, {60, "1#00"}, {125, "2#05"}, {600, "10#00"},
    };
    for (const auto& [minutes, text] : cases) EXPECT_EQ(FormatRunningTime(minutes), text);
}

// 60 x 1001 + 7 minutes is 1001 hours, past the limit, so one message appears and the text falls
// back to a fixed 00:00 with a colon instead of the dictionary's separator. Exactly 1000 hours and
// 7 minutes still formats normally.
TEST(RunningTime, ATimeBeyondAThousandHoursSaysSo) {
    test::OpenConverterDicts();
    test::ExpectMessage();
    EXPECT_EQ(FormatRunningTime(60 * 1001 + 7), "00:00");
    // The count is asserted first because the next line indexes the list.
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text, "Error translating Running Time.");
    EXPECT_EQ(FormatRunningTime(60 * 1000 + 7), "1000#07");
}

TEST(DateLabel, MonthInCapitalsAndTheYear) {
    // The two entries sit at 331 plus the month number: January is 332 and December 343. They are
    // in mixed case, so the capitals must come from the label code.
    test::OpenConverterDicts({{332, "January"}, {343, "December"}});
    const std::tuple<int, int, const char*> cases[] = {
        {1, 2004, "JANUARY 2004"},
        {12, 1999, "DECEMBER 1999"},
    };
    for (const auto& [month, year, text] : cases) {
        // The month is read from element 1 of the array, while the year is a single value.
        CurGame.GameMonth[1] = month;
        CurGame.GameYear = year;
        ShowDateLabel();
        EXPECT_EQ(DateLabel.Caption, text);
    }
}

}  // namespace
}  // namespace velmora
