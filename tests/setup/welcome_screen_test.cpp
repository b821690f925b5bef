// The welcome screen: its lines and layout, the opening values, the clicks on its lines, the
// show-at-new-game switch in the master settings, the legend pictures and the line marks.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "core/dictionary_fixture.h"
#include "core/game_records.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/gfx_fixtures.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "setup/welcome_screen.h"
#include "support/test_support.h"
#include "ui/amount_field.h"
#include "ui/popup_choice.h"
#include "ui/popup_panel.h"
#include "ui/screen_fixture.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

using namespace test;

const Colour kColours[] = {RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3), RGB(4, 4, 4)};
const Colour kLegend = RGB(200, 0, 200);
const Colour kWhite = RGB(255, 255, 255);

// A legend picture's colour, as its JPEG file gives it back.
bool IsLegend(Colour c) {
    const auto near = [](int a, int b) { return a - b <= 12 && b - a <= 12; };
    return near(RedOf(c), RedOf(kLegend)) && near(GreenOf(c), GreenOf(kLegend)) &&
           near(BlueOf(c), BlueOf(kLegend));
}

std::string T(int n) {
    return "T" + std::to_string(n);
}

struct Welcome : ScreenFixture {
    void SetUp() override {
        ScreenFixture::SetUp();
        MakeSpriteSheet();
        std::map<int, std::string> texts;
        for (int n = 1; n <= 2200; ++n) texts[n] = T(n);
        texts[267] = "Yes";
        texts[268] = "No";
        WriteDataFile("MstFiles/gamedict.dat", DictionaryBytes(texts, 2200));
        WriteDataFile("MstFiles/about.txt", "web\tFrom whoever gave you this copy\r\n");
        OpenGameDict();
        LoadDictMarks();
        ScrWidth = 1024;
        LineHeight = 16;
        ColumnMargin = 20;
        for (int c = 1; c <= 4; ++c) Players[1].StyleColors[c] = kColours[c - 1];
        CurGame.ShowWelcomeScreen = true;
        for (const char* name : {"mbKey", "mbManual", "mbAsst", "mbAddMP", "mbMovie"})
            WriteSolidPicture(std::string("Manual/") + name + ".jpg", 30, 30, kLegend);
        CurScreen = 24;
    }
    // A press and a release at the middle of sprite box j of item k (-1: the item's row).
    static void Click(int k, int j) {
        const ScreenItem& it = ScreenItems[k];
        const int x = j < 0 ? (it.RowBox.Left + it.RowBox.Right) / 2
                            : (it.SpriteBox.Left[j] + it.SpriteBox.Right[j]) / 2;
        const int y = j < 0 ? (it.RowBox.Top + it.RowBox.Bottom) / 2
                            : (it.SpriteBox.Top[j] + it.SpriteBox.Bottom[j]) / 2;
        PanelMouseDown(0, 1, x, y);
        PanelMouseUp(0, 1, x, y);
    }
};

// One line: "blank", or its caption ("## " for a heading, "^" in the heading colour), "= value",
// "b<button>/<style>", "h<help>" (with "*" for the gold icon), "<<" when the value is shifted
// and the amount field's limits.
std::string Describe(int k) {
    const ScreenItem& it = ScreenItems[k];
    const std::string caption = ItemText(it.Caption1);
    if (it.IsShown == 0) return caption.empty() ? "blank" : "not shown?";
    std::string s = (it.Heading == -1 ? "## " : "") + caption;
    if (it.Caption1Colour == kColours[3])
        s += "^";
    else if (it.Caption1Colour != kColours[2])
        s += " (colour?)";
    const std::string value = ItemText(it.ValueText);
    if (!value.empty()) s += " = " + value;
    if (it.Sprite1Type != -1)
        s += " b" + std::to_string(it.Sprite1Type) + "/" + std::to_string(it.Sprite1Size);
    if (it.HasHelp == -1) s += " h" + std::to_string(it.HelpNo) + (it.HelpAlt == -1 ? "*" : "");
    if (it.SplitOffset != 0) s += " <<" + std::to_string(-it.SplitOffset);
    if (it.IsAmount == -1)
        s += " amount " + FormatMoney(it.MinAmount) + "-" + FormatMoney(it.MaxAmount) + " by " +
             FormatMoney(it.AmountStep) + " from " + std::to_string(it.AmountSource) + " " +
             ItemText(it.AmountPrefix);
    return s;
}

TEST_F(Welcome, TheLinesAndTheLayout) {
    OpenWelcomeScreen();
    const std::map<int, std::string> lines = {
        {1, "## Playing Velmora^"},
        {3, "T1663 = T1664 1 b18/0 h123"},
        {5, "T1665 = T1666 b20/0 h124"},
        {7, "T1668 = $1,000,000 b22/0 h125 amount $0-$100,000,000 by $1,000,000 from 22 $"},
        {9, "T1669 b3/0 h126"},
        {11, "T1670 b3/6 h127"},
        {13, "T1671 b2/12 h128"},
        {15, "T1672 b23/0 h129"},
        {17, "T1673 b26/0 h130"},
        {19, "T1674 b103/0 h131"},
        {21, "T1675 b104/0 h132"},
        {23, "T1676 b27/0 h133"},
        {25, "T1677 = T1678 b21/0 h134"},
        {27, "T1679 = T1680 b31/0 h135*"},
        {29, "Right Click Lines That Are = T1682 h139"},
        {31, "## T1683^"},
        {33, "T1684 = False b20/0 h138"},
        {36, "## T1685^"},
        {38, " = T1686 <<140"},
        {41, " = Open The Velmora Manual h140 <<140"},
        {44, " = T1688 h141 <<140"},
        {47, " = T1689 h142 <<140"},
        {50, " = T1690 h143 <<140"},
        {61, "## Welcome To Velmora^"},
        {63, "## T1692"},
        {64, "## T1693"},
        {65, "## T1694"},
        {67, "## T1695"},
        {68, "## The Velmora Manual^"},
        {70, "## T1697"},
        {71, "## T1698"},
        {72, "## T1699"},
        {73, "## T1700"},
        {77, "## T1701"},
        {79, "## "},
        {80, "## "},
        {81, "## "},
        {82, "## "},
        {83, "## From whoever gave you this copy^"},  // no made-up web address
        {85, "T321 b23/0"},
        {88, "## T1705"},
        {89, "T1706 = Yes b20/0"},
    };
    for (int k = 1; k <= 91; ++k) {
        const auto line = lines.find(k);
        EXPECT_EQ(Describe(k), line == lines.end() ? "blank" : line->second) << "item " << k;
    }
    EXPECT_EQ(UserChoice, 1) << "the topic chooser starts from the topic shown";
    EXPECT_EQ(ActionCode, 1000000) << "the amount field starts from the amount shown";

    // column: left, right, caption left, value position, value text left and right
    const int columns[4][6] = {{},
                               {5, 345, 25, 175, 195, 345},
                               {350, 690, 370, 540, 560, 690},
                               {695, 1015, 695, 855, 875, 1005}};
    const ScreenLayoutRec& L = ScreenLayout;
    EXPECT_EQ(L.ColumnCount, 3);
    for (int c = 1; c <= 3; ++c) {
        SCOPED_TRACE("column " + std::to_string(c));
        const int* col = columns[c];
        EXPECT_EQ(L.ColLeft[c], col[0]);
        EXPECT_EQ(L.ColRight[c], col[1]);
        EXPECT_EQ(L.HelpLeft[c], col[0]);
        EXPECT_EQ(L.HelpRight[c], col[0] + 20);
        EXPECT_EQ(L.Cap1Left[c], col[2]);
        EXPECT_EQ(L.Cap1Right[c], col[3]);
        EXPECT_EQ(L.Sprite1X[c], col[3]);
        EXPECT_EQ(L.Sprite1End[c], col[3] + 20);
        EXPECT_EQ(L.ValueLeft[c], col[4]);
        EXPECT_EQ(L.ValueRight[c], col[5]);
        EXPECT_EQ(L.ColTop[c], 16);
        EXPECT_EQ(L.ColBottom[c], 499);
        EXPECT_EQ(L.ColRows[c], 30);
    }
    // The dividers: x1, y1, x2, y2
    const int dividers[3][4] = {{345, 10, 345, 490}, {690, 10, 690, 490}, {355, 80, 685, 80}};
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(L.LineX1[n], dividers[n - 1][0]) << "line " << n;
        EXPECT_EQ(L.LineY1[n], dividers[n - 1][1]) << "line " << n;
        EXPECT_EQ(L.LineX2[n], dividers[n - 1][2]) << "line " << n;
        EXPECT_EQ(L.LineY2[n], dividers[n - 1][3]) << "line " << n;
        EXPECT_EQ(L.LineColour[n], 0) << "line " << n;
    }
    EXPECT_EQ(L.LineX1[4], 0);
}

TEST_F(Welcome, EveryOpeningStartsFromTheOpeningValues) {
    OpenWelcomeScreen();
    WelcomeDemoToggle = 0;
    WelcomeDemoAmount = Money(7000000);
    WelcomeDemoLevels[1] = 5;
    WelcomeDemoLevels[2] = 0;
    WelcomeLineMarks = -1;
    UserChoice = 9;
    DrawWelcomeScreen();
    EXPECT_EQ(WelcomeDemoNumber, 9);

    // Fault: a choice another screen left in UserChoice became the topic shown.
    UserChoice = 2001;
    OpenWelcomeScreen();
    EXPECT_EQ(WelcomeDemoToggle, -1);
    EXPECT_EQ(WelcomeDemoAmount, Money(1000000));
    EXPECT_EQ(WelcomeDemoNumber, 1);
    EXPECT_EQ(WelcomeDemoLevels[1], 3);
    EXPECT_EQ(WelcomeDemoLevels[2], 3);
    EXPECT_EQ(WelcomeLineMarks, 0);
    EXPECT_EQ(Describe(3), "T1663 = T1664 1 b18/0 h123");
    EXPECT_EQ(Describe(9), "T1669 b3/0 h126");
}

TEST_F(Welcome, ClicksOnTheLines) {
    // item, sprite box (-1: the row), what the click leaves
    const struct {
        int item, box;
        std::string line;  // the item's line after the click
    } clicks[] = {
        {5, 0, "T1665 = T1667 b20/0 h124"}, {5, 0, "T1665 = T1666 b20/0 h124"},
        {9, 5, "T1669 b5/0 h126"},          {9, 1, "T1669 b1/0 h126"},
        {11, 0, "T1670 b0/6 h127"},         {11, 4, "T1670 b4/6 h127"},
        {33, 0, "T1684 = True b20/0 h138"}, {33, 0, "T1684 = False b20/0 h138"},
    };
    OpenWelcomeScreen();
    for (const auto& c : clicks) {
        SCOPED_TRACE("item " + std::to_string(c.item) + " box " + std::to_string(c.box));
        Click(c.item, c.box);
        EXPECT_EQ(Describe(c.item), c.line);
    }
    EXPECT_EQ(WelcomeDemoLevels[1], 1);
    EXPECT_EQ(WelcomeDemoLevels[2], 4);
    // Item 9 has no button 0: the box stays empty.
    const SpriteBoxes& nine = ScreenItems[9].SpriteBox;
    EXPECT_EQ(nine.Right[0], 0);

    // Headings, the rating picture and the manual lines take no clicks.
    const int before = WelcomeDemoNumber;
    for (int k : {1, 13, 31, 41, 61}) Click(k, -1);
    EXPECT_EQ(CurScreen, 24);
    EXPECT_EQ(WelcomeDemoNumber, before);

    // The topic chooser: pop-up 62, its choice taken into the line.
    Click(3, 0);
    EXPECT_EQ(PopUpKind, 62);
    PopUpValue = 7;
    ApplyPopUpChoice();
    EXPECT_EQ(WelcomeDemoNumber, 7);
    EXPECT_EQ(Describe(3), "T1663 = T1664 7 b18/0 h123");

    // The amount: steps of $1,000,000 within $0 to $100,000,000; the release takes it.
    // start, arrow box (0 up, 1 down), ticks, amount taken
    const struct {
        long long start;
        int box, ticks;
        long long taken;
    } amounts[] = {
        {1000000, 0, 2, 3000000},
        {99000000, 0, 3, 100000000},
        {2000000, 1, 1, 1000000},
        {1000000, 1, 4, 0},
    };
    for (const auto& a : amounts) {
        SCOPED_TRACE("from " + std::to_string(a.start));
        WelcomeDemoAmount = Money(a.start);
        DrawWelcomeScreen();
        const ScreenItem& it = ScreenItems[7];
        const int x = (it.SpriteBox.Left[a.box] + it.SpriteBox.Right[a.box]) / 2;
        const int y = (it.SpriteBox.Top[a.box] + it.SpriteBox.Bottom[a.box]) / 2;
        PanelMouseDown(0, 1, x, y);
        EXPECT_EQ(EditAmount, Money(a.start));
        for (int t = 0; t < a.ticks; ++t) AmtTimerTick();
        PanelMouseUp(0, 1, x, y);
        EXPECT_EQ(WelcomeDemoAmount, Money(a.taken));
    }

    // The close line: the office again, with no screen.
    Click(85, 0);
    EXPECT_EQ(CurScreen, -1);
    EXPECT_EQ(ScreenLayout.ClicksBlocked, -1) << "nothing of the screen answers on the office";
}

TEST_F(Welcome, TheShowAtNewGameSwitchChangesOnlyThatFieldOfTheMasterSettings) {
    // The master settings differ from the running game in another field.
    CurGame.Difficulty = 2;
    StoreGameMaster();
    const std::string master = ReadNativeFile(DataDir() / "MstFiles" / "game.mst");
    CurGame.Difficulty = 4;
    OpenWelcomeScreen();
    const GameRec running = CurGame;

    Click(89, 0);
    EXPECT_EQ(CurGame.ShowWelcomeScreen.get(), 0);
    EXPECT_EQ(Describe(89), "T1706 = No b20/0");
    GameRec expected = running;
    expected.ShowWelcomeScreen = false;
    EXPECT_EQ(std::memcmp(&CurGame, &expected, sizeof(GameRec)), 0) << "nothing else changed";
    const std::string now = ReadNativeFile(DataDir() / "MstFiles" / "game.mst");
    ASSERT_EQ(now.size(), master.size());
    for (std::size_t i = 0; i < now.size(); ++i)
        if (i != 4979 && i != 4980) {
            ASSERT_EQ(now[i], master[i]) << "byte " << i;
        }
    EXPECT_EQ(now.substr(4979, 2), std::string(2, '\0'));

    Click(89, 0);
    EXPECT_EQ(CurGame.ShowWelcomeScreen.get(), -1);
    EXPECT_EQ(Describe(89), "T1706 = Yes b20/0");
    EXPECT_EQ(ReadNativeFile(DataDir() / "MstFiles" / "game.mst"), master);
}

TEST_F(Welcome, LegendPicturesAndLineMarks) {
    // A missing legend picture draws nothing; the others are drawn at their places.
    DeleteFile("\\Manual\\mbKey.jpg");
    OpenWelcomeScreen();
    // picture, x, y (1024 x 768: rows of 16 pixels)
    const struct {
        const char* name;
        int x, y;
        bool drawn;
    } legend[] = {{"mbKey", 375, 120, false},  {"mbManual", 375, 168, true},
                  {"mbAsst", 375, 216, true},  {"mbAddMP", 375, 264, true},
                  {"mbMovie", 375, 312, true}, {"mbAddMP again", 840, 230, true}};
    for (const auto& l : legend) {
        EXPECT_EQ(IsLegend(mb0->Point(l.x + 15, l.y + 15)), l.drawn) << l.name;
        EXPECT_EQ(IsLegend(mb0->Point(l.x, l.y)), l.drawn) << l.name << " starts there";
        EXPECT_FALSE(IsLegend(mb0->Point(l.x - 1, l.y - 1))) << l.name << " starts there";
    }

    // item, x of an outline's top-left corner (at the row's top), its colour
    const struct {
        int item;
        int x;  // absolute
        Colour colour;
    } marks[] = {
        {3, 25, kWhite},  {5, 25, kWhite},  {7, 25, RGB(0, 255, 0)}, {7, 175 + 9, RGB(255, 0, 0)},
        {15, 25, kWhite}, {29, 25, kWhite}, {23, 175, kWhite},       {25, 5, kWhite},
        {27, 5, kWhite},
    };
    const auto cornerColour = [this](int item, int x) {
        return mb0->Point(x, ScreenItems[item].RowBox.Top);
    };
    for (const auto& m : marks) EXPECT_NE(cornerColour(m.item, m.x), m.colour) << m.item;
    Click(33, 0);
    ASSERT_EQ(WelcomeLineMarks, -1);
    for (const auto& m : marks) EXPECT_EQ(cornerColour(m.item, m.x), m.colour) << m.item;
    // Around each level button of items 9 (1-5) and 11 (0-5).
    for (int k : {9, 11})
        for (int j = k == 9 ? 1 : 0; j <= 5; ++j) {
            const SpriteBoxes& b = ScreenItems[k].SpriteBox;
            EXPECT_EQ(mb0->Point(b.Left[j] + 1, b.Top[j]), kWhite) << k << " button " << j;
        }
    // None around the heading, the rating picture or a blank line.
    for (int k : {1, 13, 2}) EXPECT_NE(cornerColour(k, 25), kWhite) << k;
}

}  // namespace
}  // namespace velmora
