// The advanced game options: the drawn items in every state that changes them, the columns at
// two widths, the salary tiers' rest, the master files, the image notice, the background that
// cannot be loaded, and what a click on each kind of item does.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "assistant/assistant_help.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "gfx/main_window_values.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "setup/advanced_game_options.h"
#include "setup/default_records.h"
#include "setup/options_fixture.h"
#include "setup/screen_pictures.h"
#include "support/money_print.h"
#include "support/test_support.h"
#include "ui/file_chooser.h"
#include "ui/main_menu_flags.h"
#include "ui/popup_choice.h"
#include "ui/popup_panel.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

// Three invented, nearly black shades stand for the player's own style colours. They differ from
// one another and from grey and white, so the name in an item's text tells which style slot the
// drawing code read.
const Colour kFore = RGB(11, 0, 0), kHead = RGB(12, 0, 0), kMark = RGB(13, 0, 0);
const Colour kGrey = RGB(150, 150, 150), kWhite = RGB(255, 255, 255);

// An unexpected colour comes back as "rgb" and its number, so a failed comparison still shows what
// was drawn.
std::string ColourName(Colour c) {
    if (c == kFore) return "fore";
    if (c == kHead) return "head";
    if (c == kMark) return "mark";
    if (c == kGrey) return "grey";
    if (c == kWhite) return "white";
    if (c == RGB(0, 255, 0)) return "green";
    return "rgb" + std::to_string(c);
}

// One item as drawn: "off", "blank", or "## " for a heading, the caption and its colour,
// "= value colour", "b<button>", "h<help>" and "a<action value>".
std::string Item(int k) {
    // The string puts the fields in a fixed order, and a part that does not apply is left out.
    // Item 4 with caption T1551, value Yes, both in kFore, button 20 and help 161 reads "T1551
    // fore = Yes fore b20 h161"; the missing "a" part means its action number is 0.
    const ScreenItem& it = ScreenItems[k];
    const std::string caption = ItemText(it.Caption1);
    const std::string value = ItemText(it.ValueText);
    // Tested before anything else, so text or a button still held by a hidden item does not
    // matter.
    if (it.IsShown == 0) return "off";
    // Neither the action number nor the heading flag is looked at here, so an item with one of
    // those and nothing else still reads "blank".
    if (caption.empty() && value.empty() && it.Sprite1Type == -1 && it.HasHelp == 0)
        return "blank";
    // Flags in these records are -1 for true and 0 for false, hence the comparisons with -1 here
    // and for the help.
    std::string s = (it.Heading == -1 ? "## " : "") + caption + " " + ColourName(it.Caption1Colour);
    if (!value.empty()) s += " = " + value + " " + ColourName(it.ValueColour);
    // For the button -1 has the opposite sense: it means that there is none.
    if (it.Sprite1Type != -1) s += " b" + std::to_string(it.Sprite1Type);
    if (it.HasHelp == -1) s += " h" + std::to_string(it.HelpNo);
    if (it.ActionNo != 0) s += " a" + std::to_string(it.ActionNo);
    return s;
}

// Draws and clicks run on the shared globals, with both windows that a click can open replaced by
// hooks that write down the call. Tests can then read which window was asked for, and with which
// values, without opening it.
struct AdvancedGameOptions : test::MainWindowFixture {
    // Kept in call order. A test that compares the whole list after earlier clicks clears it
    // first.
    std::vector<std::string> calls;

    // The base fixture and the options world come first, and the values set below are laid over
    // them. Every test therefore starts as player 1 on screen 1, page 4, with the full set of
    // items.
    void SetUp() override {
        MainWindowFixture::SetUp();
        test::OpenOptionsWorld();
        PlayerRec& p = Players[1];
        // Style slots 3, 4 and 1 are the ones the expected texts call fore, head and mark.
        p.StyleColors[3] = kFore;
        p.StyleColors[4] = kHead;
        p.StyleColors[1] = kMark;
        OptPlayer = 1;
        CurScreen = 1;
        CurPage = 4;
        AdvGameOptionsShowAll = -1;
        // The three globals are read at the moment of the call, so they must already be set when
        // the screen code asks for the pop-up.
        Hooks.BuildPopUpPanel = [this] {
            calls.push_back("popup " + std::to_string(PopUpKind) + " up to " +
                            std::to_string(UserChoice) + " kind " + std::to_string(OptionColumn));
        };
        Hooks.ShowFileForm = [this] {
            // The data folder's path is cut from the front, which keeps the expected text the same
            // wherever the test data lies. FileForm.Path must be at least as long as DataPath, or
            // substr throws.
            calls.push_back("file " + std::to_string(ChooserIndex) + " " + FileForm.Caption + " " +
                            FileForm.Path.substr(DataPath.size()));
            WorkText.clear();
        };
    }
    // The handler takes the item from CurItem, so that is set first. No mouse position is
    // involved: an item drawn without a button can be clicked here too.
    static void Click(int item) {
        CurItem = static_cast<std::int16_t>(item);
        AdvancedGameOptionsClick();
    }
    // True when all three files exist, so a false result proves no more than that at least one is
    // missing. The tests call RemoveMasters beforehand to make a false result mean that nothing
    // was written anew.
    static bool MastersThere() {
        namespace fs = std::filesystem;
        const fs::path m = test::DataDir() / "MstFiles";
        return fs::exists(m / "game.mst") && fs::exists(m / "player.mst") &&
               fs::exists(m / "studio.mst");
    }
    // Removing a file that is not there is no error, so this may be called whether or not the
    // masters were written.
    static void RemoveMasters() {
        for (const char* f : {"game.mst", "player.mst", "studio.mst"})
            std::filesystem::remove(test::DataDir() / "MstFiles" / f);
    }
};

// Runs one table of states through the same reset, change, draw and compare steps. Items not
// listed for a state are not checked, so a new state needs to name just the items it alters.
TEST_F(AdvancedGameOptions, TheItemsInEveryState) {
    struct State {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything and work
        // on globals alone.
        void (*set)();
        std::map<int, std::string> items;  // items that read so
        std::vector<int> unbuttoned;       // items without a button
    };
    // For the switches, the number after "a" is the index of the flag behind the item: item 30 has
    // a12 and flips SourceGenerationFlags[12], item 49 has a14 and flips
    // TalentGenerationFlags[14]. In the tier table it is the tier: items 66 to 83 carry 1 to 18
    // for the first kind of the pair, items 96 to 113 for the second.
    const State states[] = {
        {"a fresh run: items 1-14 only",
         [] { AdvGameOptionsShowAll = 0; },
         {{1, "T1549 fore b23 h160"},
          {2, "blank"},
          {3, "## T1550 head"},
          {4, "T1551 fore = Yes fore b20 h161"},
          {5, "Talent Ages 1 Year fore = T856 fore b18 h162"},
          {6, "T1553 fore = 60 T2114 fore b18 h163"},
          {10, "T1556 fore = False fore b20 h164 a1"},
          {12, "T1558 fore = False fore b20 h176 a4"},
          {13, "T1559 fore = False fore b20 h165 a3"},
          {14, "Advanced Game Options fore b23"},
          {15, "off"},
          {53, "off"},
          {122, "off"}},
         {}},
        {"the full screen",
         [] {},
         {{15, "## T1560 head"},
          {17, "T1562 fore = Off fore b20 h167 a15"},
          {18, "T1563 fore = Off mark b20 a14"},
          {19, "T59 fore = On fore b20 a1"},
          {30, "T276 fore = On fore b20 a12"},
          {31, "## T1568 head"},
          {34, "T1562 fore = Off fore b20 h170 a16"},
          {35, "T1563 fore = Off mark b20 a15"},
          {36, "T1580 fore = On fore b20 a1"},
          {48, "T1956 fore = On fore b20 a13"},
          {49, "T1593 fore = On fore b20 a14"},
          {50, "blank"},
          {52, "## Image Options white h468"},
          {53, "Award Ceremony fore = awards500.jpg fore b18 h460"},
          {54, "Award Statue fore = award.bmp fore b18 h461"},
          {60, "Theater Marquee fore = marquee.jpg fore b18 h459"},
          {61, "## T1570 head h171"},
          {62, "T1571 fore b26"},
          {65, "T1574 fore = T1571 fore b23 h174"},
          {66, "$25,000,000 fore = 2 fore b18 a1"},
          {83, "$50,000 fore = 248 fore a18"},
          {84, "T600 fore = 500 fore"},
          {92, "T1576 fore b23"},
          {95, "T1577 fore"},
          {96, "1 fore b18 a1"},
          {113, "411 fore a18"},
          {119, "Actors Retire At Age fore = 70 fore b18"},
          {120, "Directors Retire At Age fore = 89 fore"},
          {122, "Talent Always Says Yes fore = False fore b20 h506"}},
         {}},
        {"Set Up Default Game",
         [] { CurGame.DefaultGameSetup = true; },
         {{1, "## Cannot be changed in Set Up Default Game. head h159"},
          {14, "Advanced Game Options fore b23"},
          {17, "T1562 fore = Off fore b20 h167 a15"},
          {18, "T1563 grey = Off grey a14"},
          {34, "T1562 fore = Off fore b20 h170 a16"},
          {35, "T1563 grey = Off grey a15"},
          {53, "Award Ceremony fore = awards500.jpg fore b18 h460"},
          {62, "T1571 fore b26"},
          {92, "T1576 fore b23"},
          {119, "Actors Retire At Age fore = 70 fore b18"},
          {122, "Talent Always Says Yes fore = False fore b20 h506"}},
         {4, 5, 6, 7, 8, 10, 13, 19, 36, 49, 63, 64, 65, 66, 82, 93, 96, 112}},
        {"the tier table switched off",
         [] { CurGame.TalentGenerationFlags[1] = false; },
         {{62, "T1571 fore b26"}, {92, "T1576 fore b23"}},
         {63, 64, 65, 66, 82, 93, 96, 112}},
        {"talent that never age",
         [] { CurGame.AgeingYears = 0; },
         {{4, "T1551 grey = Yes grey h161"}, {5, "Talent Ages 1 Year fore = T855 fore b18 h162"}},
         {4}},
        {"a running game",
         [] { CurGame.GameRunning = true; },
         {{12, "T1558 fore = False fore b20 h176 a4"}, {13, "T1559 fore = False fore h165 a3"}},
         {13}},
    };
    for (const State& s : states) {
        SCOPED_TRACE(s.name);
        // The reset must come before the state's own change, or it would wipe that change out; it
        // also stops one state's settings from reaching the next.
        SetDefaultGameRecord();
        // With this flag off the tier table loses its buttons, which is a state of its own in the
        // table, so the others start with it on.
        CurGame.TalentGenerationFlags[1] = true;
        AdvGameOptionsShowAll = -1;
        TierPair = 1;
        s.set();
        DrawAdvancedGameOptions();
        for (const auto& [k, text] : s.items) EXPECT_EQ(Item(k), text) << "item " << k;
        // Sprite1Type is checked directly because these items' captions and values are not the
        // point here; many of them are not in the list of full texts.
        for (int k : s.unbuttoned) EXPECT_EQ(ScreenItems[k].Sprite1Type, -1) << "item " << k;
        // Five columns are laid out in every state, the short screen included, although that one
        // shows no item after 14.
        EXPECT_EQ(ScreenLayout.ColumnCount, 5);
        EXPECT_EQ(CurScreen, 1);
        EXPECT_EQ(ActivePanel, 0);
        // The last state sets this. Clearing it after the pass keeps a running game from leaking
        // into a state added below.
        CurGame.GameRunning = false;
    }
}

// Draws twice, first the full screen and then the short one in default game setup, and checks the
// line positions against the columns and the line height instead of fixed pixels.
TEST_F(AdvancedGameOptions, GuideLinesOfTheFullScreenAndTheDefaultGameMode) {
    DrawAdvancedGameOptions();
    // A reference to the global layout, so the checks after the second draw see the new values
    // without taking it again.
    const ScreenLayoutRec& L = ScreenLayout;
    const int p = Panel(0)->Height();
    EXPECT_EQ(L.LineX1[1], L.ColLeft[2] - 5);
    EXPECT_EQ(L.LineY2[1], p - 10);
    EXPECT_EQ(L.LineX1[2], L.ColLeft[3] - 5);
    EXPECT_EQ(L.LineY1[3], 3 * LineHeight + 16 + LineHeight / 2);
    EXPECT_EQ(L.LineY2[3], L.LineY1[3] + 19 * LineHeight);
    EXPECT_EQ(L.LineY1[6], 21 * LineHeight);
    EXPECT_EQ(L.LineX1[7], 0);

    CurGame.DefaultGameSetup = true;
    AdvGameOptionsShowAll = 0;
    DrawAdvancedGameOptions();
    EXPECT_EQ(L.LineX1[1], 0);  // the short screen has no column lines
    EXPECT_EQ(L.LineY1[8], 5);
    EXPECT_EQ(L.LineY1[7], 2 * LineHeight);
    EXPECT_EQ(L.LineX2[7], L.ColRight[1] - 20);
    EXPECT_EQ(L.LineColour[7], RGB(0, 255, 0));
}

// Works out the whole chain of column edges again at two widths and compares it with the layout.
// Each column starts from an edge of an earlier one, so a changed width moves what follows it.
TEST_F(AdvancedGameOptions, ColumnsAt1024And1280) {
    for (int w : {1024, 1280}) {
        SCOPED_TRACE(w);
        ScrWidth = static_cast<std::int16_t>(w);
        DrawAdvancedGameOptions();
        const ScreenLayoutRec& L = ScreenLayout;
        const int m = ColumnMargin, line = LineHeight;
        // N(W x px / 1024 + base), halves to even, as the layout's formulas say.
        auto at = [w](double px, int base) {
            // The base is added before rounding, and that matters at 1280. 330 px scales to 412.5
            // and goes to the even 412, while 230 px with base 5 gives 287.5 + 5 = 292.5 and so
            // 292; rounding first would give 288 + 5 = 293.
            return static_cast<int>(RoundHalfEven(w * px / 1024 + base));
        };
        const int p = Panel(0)->Height();
        // column: left, right, top, bottom, caption right, value right
        const int c1 = 5, r1 = c1 + at(330, 0), cap1 = at(230, c1);
        const int c2 = r1 + 5, cap2 = at(200, c2);
        // Column 3 starts 5 px past column 2's right edge. Its value edge, val3, is kept because
        // column 4 starts from it and not from column 3's right edge.
        const int c3 = at(330, c2) + 5, cap3 = at(130, c3), val3 = at(70, cap3 + m);
        const int c4 = val3 + 5, cap4 = at(90, c4);
        const int c5 = c3 + 5, cap5 = at(200, c5);
        const int expected[5][6] = {
            {c1, r1, 16, p - 2, cap1, at(100, cap1 + m)},
            {c2, at(330, c2), 16, p - 2, cap2, at(100, cap2 + m)},
            {c3, at(220, c3), 16, 25 * line, cap3, val3},
            {c4, at(115, c4), 16, 25 * line, cap4, cap4 + m + 2},
            {c5, at(330, c5), 26 * line, p - 5, cap5, at(100, cap5 + m)},
        };
        for (int c = 1; c <= 5; ++c) {
            // The layout arrays count columns from 1, the expected table from 0.
            const int* e = expected[c - 1];
            EXPECT_EQ(L.ColLeft[c], e[0]) << c;
            EXPECT_EQ(L.ColRight[c], e[1]) << c;
            EXPECT_EQ(L.ColTop[c], e[2]) << c;
            EXPECT_EQ(L.ColBottom[c], e[3]) << c;
            EXPECT_EQ(L.Cap1Left[c], e[0]) << c;
            EXPECT_EQ(L.Cap1Right[c], e[4]) << c;
            // The button sits exactly where the caption ends, and the value starts one margin
            // further on.
            EXPECT_EQ(L.Sprite1X[c], e[4]) << c;
            EXPECT_EQ(L.ValueLeft[c], e[4] + m) << c;
            EXPECT_EQ(L.ValueRight[c], e[5]) << c;
        }
        EXPECT_EQ(L.HelpLeft[4], L.ColRight[4] - m);  // column 4 has its help at the right
        EXPECT_EQ(L.HelpRight[1], 5 + m);
        // Plain numbers guard against the same slip in the layout and in the formulas above. At
        // 1024 the scale is 1: 5 + 330 = 335, then 335 + 5 + 330 + 5 = 675. Column 4 at 900 = 675
        // + 130 + 70 + 5 + 20 also fixes the margin at 20.
        if (w == 1024) {
            EXPECT_EQ(L.ColRight[1], 335);
            EXPECT_EQ(L.ColLeft[3], 675);
            EXPECT_EQ(L.ColLeft[4], 900);
            EXPECT_EQ(L.ColRight[4], 1015);
            EXPECT_EQ(L.ColLeft[5], 680);
        }
    }
}

// Tier 18 is derived on each draw as 500 less the sum of tiers 1 to 17, but not below 0. A sum of
// 320 leaves 180; a sum of 510 leaves 0, and the total shown is then 510, not 500.
TEST_F(AdvancedGameOptions, TierEighteenTakesWhatIsLeftOfFiveHundred) {
    const struct {
        int pair;
        int sum;  // of tiers 1-17 of both kinds of the pair
        int tier18, total;
    } cases[] = {
        // pair  sum  tier 18  total
        {1, 320, 180, 500},
        {1, 500, 0, 500},
        {1, 510, 0, 510},
        {3, 320, 180, 500},
        {3, 500, 0, 500},
        {3, 510, 0, 510},
    };
    for (const auto& c : cases) {
        // Pair and sum packed into one number for the failure message: 3510 is pair 3 with a sum
        // of 510.
        SCOPED_TRACE(c.pair * 1000 + c.sum);
        TierPair = static_cast<std::uint8_t>(c.pair);
        // All four kinds are emptied so that no count from the previous case or the defaults is
        // left in the sums.
        for (int k = 1; k <= 4; ++k)
            for (int t = 1; t <= 18; ++t) CurGame.TierCounts(k, t) = 0;
        for (int k : {c.pair, c.pair + 1}) {
            // Tier 1 takes what tiers 2 to 17, at 10 each, do not: for a sum of 320 that is 320 -
            // 160 = 160.
            CurGame.TierCounts(k, 1) = static_cast<std::int16_t>(c.sum - 16 * 10);
            for (int t = 2; t <= 17; ++t) CurGame.TierCounts(k, t) = 10;
        }
        const int other = c.pair == 1 ? 3 : 1;
        // An arbitrary mark that no rest in the table equals, so a draw that also worked out the
        // hidden pair would be noticed.
        CurGame.TierCounts(other, 18) = 77;
        DrawAdvancedGameOptions();
        for (int k : {c.pair, c.pair + 1}) EXPECT_EQ(CurGame.TierCounts(k, 18), c.tier18);
        EXPECT_EQ(CurGame.TierCounts(other, 18), 77);  // the pair not shown keeps its rest
        // After a draw these two globals hold the free counts, OptReturnCode for the pair's first
        // kind and ListMode for its second. The cases give both kinds the same sum; the default
        // counts further down tell the two apart with 248 and 411.
        EXPECT_EQ(OptReturnCode, c.tier18);
        EXPECT_EQ(ListMode, c.tier18);
        EXPECT_EQ(ItemText(ScreenItems[84].ValueText), std::to_string(c.total));
        EXPECT_EQ(ItemText(ScreenItems[114].Caption1), std::to_string(c.total));
        // The tier pop-ups offer up to the free count.
        calls.clear();
        // Items 70 and 100 are the same tier, 5, in the first and the second kind. The kind passed
        // to the pop-up is therefore the pair number and the pair number plus 1.
        Click(70);
        Click(100);
        EXPECT_EQ(calls, (std::vector<std::string>{
                             "popup 65 up to " + std::to_string(c.tier18) + " kind " +
                                 std::to_string(c.pair),
                             "popup 65 up to " + std::to_string(c.tier18) + " kind " +
                                 std::to_string(c.pair + 1)}));
    }
    // With the default counts: 248 actors, 411 actresses; 150 producers and directors.
    SetDefaultGameRecord();
    // The last case left pair 3 selected, and the defaults expected next are those of pair 1.
    TierPair = 1;
    DrawAdvancedGameOptions();
    EXPECT_EQ(OptReturnCode, 248);
    EXPECT_EQ(ListMode, 411);
    // Switches to pair 3 and draws again by itself: the new rests and the changed salary captions
    // are read with no draw call in between.
    Click(92);
    EXPECT_EQ(OptReturnCode, 150);
    EXPECT_EQ(ListMode, 150);
    EXPECT_EQ(ItemText(ScreenItems[66].Caption1), "$5,000,000");
    EXPECT_EQ(ItemText(ScreenItems[95].Caption1), "T1578");
}

// The files are removed before each step, so their presence afterwards shows that this very build
// wrote them.
TEST_F(AdvancedGameOptions, MasterFilesAfterEachBuildOnlyWithoutAGame) {
    RemoveMasters();
    DrawAdvancedGameOptions();
    EXPECT_TRUE(MastersThere());
    RemoveMasters();
    Click(4);  // a flip rebuilds and writes again
    EXPECT_TRUE(MastersThere());

    // Fault mended: a running game's cash and clock never become the next game's defaults.
    RemoveMasters();
    CurGame.GameRunning = true;
    DrawAdvancedGameOptions();
    Click(7);
    EXPECT_FALSE(MastersThere());
}

// ExtraOtherPicsFound is the pending mark for the notice. A draw during a game shows nothing and
// the notice still comes once the game is over; showing it sets the mark to 0, which is why the
// second draw stays silent.
TEST_F(AdvancedGameOptions, TheImageNoticeComesOnceAndNotDuringAGame) {
    ExtraOtherPicsFound = -1;
    CurGame.GameRunning = true;
    DrawAdvancedGameOptions();
    EXPECT_TRUE(test::ShownMessages().empty());
    CurGame.GameRunning = false;
    test::ExpectMessage();
    DrawAdvancedGameOptions();
    DrawAdvancedGameOptions();
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    // Compares the first 48 characters, the opening sentence and one word, so the rest of the
    // message may change freely.
    EXPECT_EQ(test::ShownMessages()[0].text.substr(0, 48),
              "Velmora has detected additional Image files. The");
    EXPECT_EQ(ExtraOtherPicsFound, 0);
}

// When the picture is gone the draw shows help 48 once and ends on the owner's screen, known by
// its 4 columns instead of 5. The master files are not written on this path.
TEST_F(AdvancedGameOptions, ABackgroundThatCannotBeLoadedShowsTheOwnersOptionsInstead) {
    std::filesystem::remove(test::DataDir() / "MstPics" / "defaultD.jpg");
    RemoveMasters();
    DrawAdvancedGameOptions();
    EXPECT_EQ(AsstHelpShown, std::vector<int>{48});
    EXPECT_FALSE(MastersThere());
    EXPECT_EQ(ScreenLayout.ColumnCount, 4);  // the owner's advanced options
}

// Covers two kinds of switch: items that flip one flag, and the two rows that set a whole run of
// flags from one leading flag.
TEST_F(AdvancedGameOptions, FlipsAndTheAllOnAllOffSwitches) {
    GameRec& g = CurGame;
    DrawAdvancedGameOptions();
    const struct {
        int item;
        // Points into the global game record, so the value read after a click is the live one.
        Flag* flag;
    } flips[] = {
        {4, &g.TalentDeathsOn},
        {7, &g.PitchMeetingsOn},
        {8, &g.AgentPackagesOn},
        {10, &g.AdvancedGameFlags[1]},
        {11, &g.AdvancedGameFlags[2]},
        {12, &g.AdvancedGameFlags[4]},
        {13, &g.AdvancedGameFlags[3]},
        {17, &g.SourceGenerationFlags[15]},
        {19, &g.SourceGenerationFlags[1]},
        {30, &g.SourceGenerationFlags[12]},
        {34, &g.TalentGenerationFlags[16]},
        {36, &g.TalentGenerationFlags[1]},
        {49, &g.TalentGenerationFlags[14]},
        {122, &g.TalentAlwaysYes},
    };
    for (const auto& f : flips) {
        // Two clicks are compared with the value found at the start, so the table need not know
        // each flag's default, and the flag is as before when the next row runs.
        const int before = f.flag->get();
        Click(f.item);
        EXPECT_EQ(f.flag->get(), before == -1 ? 0 : -1) << f.item;
        Click(f.item);
        EXPECT_EQ(f.flag->get(), before) << f.item;
    }

    // From the defaults (source switch 14 off) a first click turns switches 1-13 off, then on.
    SetDefaultGameRecord();
    // Set on beforehand, since a flag that is already off could not show whether the row had
    // cleared it.
    g.SourceGenerationFlags[15] = true;
    // Switches 1 to 13 end up with the value that switch 14 had before the click, and 14 itself
    // flips. With 14 off, the first click gives 0 for 1 to 13 and -1 for 14; the second turns both
    // round.
    Click(18);
    for (int k = 1; k <= 13; ++k) EXPECT_EQ(g.SourceGenerationFlags[k].get(), 0) << k;
    EXPECT_EQ(g.SourceGenerationFlags[14].get(), -1);
    EXPECT_EQ(Item(18), "T1563 fore = On mark b20 a14");
    Click(18);
    for (int k = 1; k <= 13; ++k) EXPECT_EQ(g.SourceGenerationFlags[k].get(), -1) << k;
    EXPECT_EQ(g.SourceGenerationFlags[14].get(), 0);
    EXPECT_EQ(g.SourceGenerationFlags[15].get(), -1);  // never touched by that row

    // The talent row works the same way one place further on: 15 leads, 1 to 14 follow, and 16
    // stays as set.
    g.TalentGenerationFlags[16] = true;
    Click(35);
    for (int k = 1; k <= 14; ++k) EXPECT_EQ(g.TalentGenerationFlags[k].get(), 0) << k;
    EXPECT_EQ(g.TalentGenerationFlags[15].get(), -1);
    Click(35);
    for (int k = 1; k <= 14; ++k) EXPECT_EQ(g.TalentGenerationFlags[k].get(), -1) << k;
    EXPECT_EQ(g.TalentGenerationFlags[15].get(), 0);
    EXPECT_EQ(g.TalentGenerationFlags[16].get(), -1);

    Click(14);
    EXPECT_EQ(AdvGameOptionsShowAll, 0);
    EXPECT_EQ(ScreenItems[15].IsShown, 0);
}

// Follows the tier table's three bulk actions, clear, copy and restore, and checks after them that
// the pair not selected keeps its counts.
TEST_F(AdvancedGameOptions, ClearCopyAndRestoreOfAPair) {
    GameRec& g = CurGame;
    // Switched off so that -1 read after the clicks proves that working on the table turns it on
    // again. The same is done before the restore.
    g.TalentGenerationFlags[1] = false;
    DrawAdvancedGameOptions();
    Click(63);  // kind A cleared
    for (int t = 1; t <= 17; ++t) EXPECT_EQ(g.TierCounts(1, t), 0) << t;
    // Clearing empties tiers 1 to 17, so the rest worked out for tier 18 is the full 500.
    EXPECT_EQ(g.TierCounts(1, 18), 500);
    Click(93);  // kind B cleared
    EXPECT_EQ(g.TierCounts(2, 18), 500);
    EXPECT_EQ(g.TierCounts(3, 1), g.DefaultTierCounts(3, 1));  // the other pair untouched

    g.TierCounts(1, 1) = 7;
    Click(64);  // kind A copied into kind B, tier 18 included
    for (int t = 1; t <= 18; ++t) EXPECT_EQ(g.TierCounts(2, t), g.TierCounts(1, t)) << t;
    EXPECT_EQ(g.TalentGenerationFlags[1].get(), -1);

    g.TalentGenerationFlags[1] = false;
    Click(92);
    // The same odd value goes into both pairs. After the restore it must be gone from pair 3,
    // which the click on item 92 selected, and still be there in pair 1.
    g.TierCounts(1, 1) = 9;
    g.TierCounts(3, 1) = 9;
    Click(65);  // restores pair 3 only
    EXPECT_EQ(g.TierCounts(3, 1), g.DefaultTierCounts(3, 1));
    EXPECT_EQ(g.TierCounts(4, 17), g.DefaultTierCounts(4, 17));
    EXPECT_EQ(g.TierCounts(1, 1), 9);
    EXPECT_EQ(g.TalentGenerationFlags[1].get(), -1);
}

// Sets every field to something other than its default, then sorts them by what item 1 does: the
// first group returns to the defaults, the second must keep what was set.
TEST_F(AdvancedGameOptions, ItemOneRestoresOnlyItsOwnFields) {
    GameRec& g = CurGame;
    g.TalentDeathsOn = false;
    g.AgeingYears = 3;
    g.OptValue60 = 0;
    g.RetireAge = 80;
    g.AdvancedGameFlags[2] = true;
    g.PitchMeetingsOn = false;
    g.AgentPackagesOn = false;
    g.TalentAlwaysYes = true;
    g.BankPicFile = "vault.jpg";
    // The default table itself is changed to tell where the restored count comes from. Tier 1
    // reads 33 afterwards, so it was copied from this table in the record, and the table is left
    // as it was.
    g.DefaultTierCounts(1, 1) = 33;
    DrawAdvancedGameOptions();
    Click(1);
    EXPECT_EQ(g.TalentDeathsOn.get(), -1);
    EXPECT_EQ(g.AgeingYears, 1);
    EXPECT_EQ(g.OptValue60, 60);
    EXPECT_EQ(g.RetireAge, 70);
    EXPECT_EQ(g.AdvancedGameFlags[2].get(), 0);
    EXPECT_EQ(g.TierCounts(1, 1), 33);
    EXPECT_EQ(g.PitchMeetingsOn.get(), 0);
    EXPECT_EQ(g.AgentPackagesOn.get(), 0);
    EXPECT_EQ(g.TalentAlwaysYes.get(), -1);
    EXPECT_EQ(g.BankPicFile.trimmed(), "vault.jpg");
    EXPECT_EQ(g.DefaultTierCounts(1, 1), 33);
}

TEST_F(AdvancedGameOptions, ChoosersAndPictures) {
    DrawAdvancedGameOptions();
    for (int item : {5, 6, 119}) Click(item);
    EXPECT_EQ(calls, (std::vector<std::string>{"popup 61 up to 0 kind 0", "popup 67 up to 0 kind 0",
                                               "popup 86 up to 0 kind 0"}));
    // A choice in the pop-ups comes back through the owner step and draws the screen again.
    PopUpKind = 86;
    // Stands in for the user's pick: ApplyPopUpChoice works from PopUpKind and PopUpValue, so both
    // are set by hand because the hook builds no panel.
    PopUpValue = 80;
    ApplyPopUpChoice();
    EXPECT_EQ(ItemText(ScreenItems[121].ValueText), "99");

    // Drops the three pop-ups above, since the next comparison expects the file chooser's call
    // alone.
    calls.clear();
    CurGame.BankPicFile = "bank.jpg";
    std::filesystem::create_directories(test::DataDir() / "PicOther");
    Click(55);
    EXPECT_EQ(calls,
              std::vector<std::string>{"file 20 Velmora Bank & Trust (bank.jpg) \\PicOther"});
    EXPECT_EQ(ScreenPicKind, 3);
    // The name is held padded with spaces to 50 characters, 8 for "bank.jpg" and 42 blanks, so a
    // comparison with the bare name would fail.
    EXPECT_EQ(PrevScreenPicName, std::string("bank.jpg") + std::string(42, ' '));
    EXPECT_EQ(ScratchCyC, Money(3));
}

}  // namespace
}  // namespace velmora
