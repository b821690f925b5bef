// The main window's layout for its size, the furniture built at start-up and the menu bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/main_window_fixture.h"
#include "app/main_window_setup.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/startup_files.h"
#include "gfx/main_window_values.h"
#include "gfx/menu_bar.h"
#include "gfx/sprites.h"
#include "gfx/window_labels.h"
#include "platform/picture_box.h"
#include "support/shipped_data.h"
#include "ui/main_window_layout.h"

namespace velmora {
namespace {

using test::MainWindowFixture;

TEST(MainWindowLayoutTest, PlacesTheControlsForBothWindowSizes) {
    struct Case {
        int w, h;
        PixelRect menuBar, mb0, projList, subMenu, date, money, reset1;
        int lineHeight;
    };
    const Case cases[] = {
        // size         menu bar (4.5 and 132.5 round to even)  mb(0)                 project list
        {1024,
         768,
         {4, 28, 1017, 34},
         {0, 267, 1024, 501},
         {1, 66, 1022, 170},
         {1, 237, 1022, 29},
         {30, 7, 278, 20},
         {716, 6, 278, 20},
         {984, 11, 40, 20},
         16},
        {1280,
         1024,
         {132, 28, 1273, 34},
         {0, 267, 1280, 757},
         {1, 66, 1278, 170},
         {1, 237, 1278, 29},
         {38, 7, 278, 20},
         {895, 6, 278, 20},
         {1240, 11, 40, 20},
         24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        const MainWindowLayout l = ComputeMainWindowLayout(c.w, c.h);
        EXPECT_EQ(l.form, (PixelRect{0, 0, c.w, c.h}));
        EXPECT_EQ(l.gameBack, l.form);
        EXPECT_EQ(l.mb4, l.form);
        EXPECT_EQ(l.menuBar, c.menuBar);
        EXPECT_EQ(l.mb0, c.mb0);
        EXPECT_EQ(l.projList, c.projList);
        EXPECT_EQ(l.subMenu, c.subMenu);
        EXPECT_EQ(l.dateLabel, c.date);
        EXPECT_EQ(l.moneyLabel, c.money);
        EXPECT_EQ(l.resetLabel0, (PixelRect{5, 11, 20, 20}));
        EXPECT_EQ(l.resetLabel1, c.reset1);
        EXPECT_EQ(l.lineHeight, c.lineHeight);
    }
    EXPECT_DOUBLE_EQ(MenuBarLeftExact(1024), 4.5);
    EXPECT_DOUBLE_EQ(MenuBarLeftExact(1024) + 1017, 1021.5);
    EXPECT_DOUBLE_EQ(MenuBarLeftExact(1280), 132.5);
}

TEST_F(MainWindowFixture, SetUpPlacesBoxesLabelsAndEntries) {
    test::OpenMainWindowDict();
    test::WriteSkinPictures();
    ScrWidth = 1280;
    ScrHeight = 1024;
    SetUpMainWindow();
    MainWindowBoxes& b = WindowBoxes();
    EXPECT_EQ(LineHeight, 24);
    EXPECT_EQ(b.mb[0].Top(), 267);
    EXPECT_EQ(b.mb[0].Height(), 1024 - 267);
    EXPECT_TRUE(b.mb[0].Visible());
    EXPECT_TRUE(b.mb[4].Visible());
    EXPECT_FALSE(b.MenuBar.Visible());
    EXPECT_FALSE(b.SubMenu.Visible());
    EXPECT_FALSE(b.ProjList.Visible());
    EXPECT_EQ(b.MenuBar.Left(), 132);
    EXPECT_EQ(b.SubMenu.Width(), 1278);
    EXPECT_EQ(b.ProjList.Width(), 1278);
    EXPECT_FALSE(b.mb[0].GetPicture().Empty());
    EXPECT_FALSE(b.GameBack.GetPicture().Empty());
    // Regression: the game background kept its 1,024 pixels on a wider window until a game
    // was loaded.
    EXPECT_EQ(b.GameBack.GetPicture().Width(), 1280);
    EXPECT_EQ(b.mb[4].GetPicture().Width(), 1280);
    EXPECT_EQ(SpriteBack.Left(), 10);
    EXPECT_EQ(SpriteBack.Width(), 120);
    EXPECT_EQ(SpriteBack.Height(), 357);

    EXPECT_EQ(DateLabel.Left, 38);
    EXPECT_EQ(MoneyLabel.Left, 895);
    EXPECT_EQ(DateLabel.Font.name, "Verdana");
    EXPECT_EQ(DateLabel.Font.size, 12);
    EXPECT_EQ(MoneyFontName, "Arial");
    EXPECT_EQ(MenuFontName, "Courier New");
    EXPECT_EQ(ResetLabel(1).Left, 1240);
    EXPECT_EQ(ResetLabel(0).ToolTip, "Move To Upper Left Corner Of The Screen");
    EXPECT_EQ(ResetLabel(1).ToolTip, "Minimize");

    // 26 entries, every one inactive, entry n's icon at n x 34; entry 22 apart at 981-1015.
    ASSERT_EQ(MenuBarTextCount(), 26);
    ASSERT_EQ(SubMenuTextCount(), 16);
    for (int n = 0; n < 26; ++n) {
        EXPECT_EQ(MenuItems(n).IconX, n * 34);
        EXPECT_EQ(MenuItems(n).Enabled, 0);
        EXPECT_EQ(MenuBarText(n).Left, MenuItems(n).Left);
        EXPECT_EQ(MenuBarText(n).Width, 34);
        EXPECT_TRUE(MenuBarText(n).Visible);
        EXPECT_EQ(MenuBarText(n).Font.name, "Verdana");
    }
    EXPECT_EQ(MenuItems(22).Left, 981);
    EXPECT_EQ(MenuItems(22).Left + MenuItems(22).Width, 1015);
    EXPECT_EQ(MenuBarText(22).ToolTip, " Tip 19 ");
    EXPECT_EQ(MenuBarText(21).ToolTip, " Tip 2109 ");
    EXPECT_EQ(MenuItems(2).Left, MenuItems(0).Left);
    EXPECT_EQ(MenuBarText(2).ToolTip, "");
    // Read from left to right (entry 2 hidden behind 0).
    const int order[] = {0,  1,  6,  5,  4,  3,  7,  8,  9,  10, 11, 12, 13,
                         23, 14, 16, 17, 18, 15, 19, 20, 21, 25, 24, 22};
    for (std::size_t i = 1; i < std::size(order); ++i)
        EXPECT_LT(MenuItems(order[i - 1]).Left, MenuItems(order[i]).Left) << order[i];
    // The label widths: neither stays 0, and both are the same.
    EXPECT_GT(CurGame.SrcLabelWidth.get(), 100);
    EXPECT_EQ(CurGame.SrcLabelWidth.get(), CurGame.LabelWidthMax.get());
}

// The width of a text in the source labels' font (MainFontName 10 bold).
int SourceLabelTextWidth(const std::string& text) {
    PictureBox measure("Measure", 1, 1);
    FontSpec font;
    font.name = MainFontName;
    font.size = 10;
    font.bold = true;
    measure.SetFont(font);
    return measure.TextWidth(text);
}

// Both label widths are the widest source-kind name, or genre name with a blank and text 505
// after it ("Stories" here), + 100, whichever is wider: a long kind name (kind 10, text 47) or a
// long genre name (genre 82, text 748) sets them. The names were never read, so both widths
// were those of the captions without them.
TEST_F(MainWindowFixture, LabelWidthsTakeTheWiderOfKindsAndGenres) {
    const std::string longName = "Wwwwwwwwwwwwwwwwwwwwwwwwwwwwww";
    struct Case {
        int text;
        std::string widest;
    } const cases[] = {{47, longName}, {748, longName + " Stories"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::map<int, std::string> texts = test::MainWindowTexts();
        texts[c.text] = longName;
        test::WriteDataFile("MstFiles/gamedict.dat", test::DictionaryBytes(texts, 2200));
        OpenGameDict();
        LoadDictMarks();
        ScrWidth = 1024;
        LoadMenuLabels();
        MeasureSourceTypeLabels();
        EXPECT_EQ(CurGame.SrcLabelWidth.get(), SourceLabelTextWidth(c.widest) + 100);
        EXPECT_EQ(CurGame.LabelWidthMax.get(), CurGame.SrcLabelWidth.get());
    }
}

// With the shipped names every kind, and every genre with " Sources" after it, fits the measured
// width with the 100 pixels to spare, and the widest of them sets it (193 pixels, where the
// names need up to 302).
TEST_F(MainWindowFixture, LabelWidthsHoldEveryShippedKindAndGenreName) {
    ASSERT_TRUE(test::UseShippedData());
    ScrWidth = 1024;
    LoadMenuLabels();
    MeasureSourceTypeLabels();
    const int measured = CurGame.LabelWidthMax;
    EXPECT_EQ(CurGame.SrcLabelWidth.get(), measured);
    std::vector<std::string> names;
    for (int kind = 1; kind <= 13; ++kind) {
        names.emplace_back();
        SourceKindText(kind, names.back());
    }
    for (int genre = 0; genre <= 82; ++genre) {
        names.emplace_back();
        GenreText(genre, names.back());
        names.back() += " " + GetDictText(505);
    }
    int widest = 0;
    for (const std::string& name : names) {
        EXPECT_LE(SourceLabelTextWidth(name) + 100, measured) << name;
        widest = std::max(widest, SourceLabelTextWidth(name));
    }
    EXPECT_EQ(measured, widest + 100);
    EXPECT_GE(measured, SourceLabelTextWidth("Romantic Comedy Sources") + 100);
}

TEST_F(MainWindowFixture, MenuBarBufferHoldsIconsAndTheBackgroundBand) {
    test::WriteSkinPictures();
    LayoutMainWindow();
    // A plain GameBack so the band is easy to check: the bar's area in one colour.
    PictureBox& back = WindowBoxes().GameBack;
    back.SetAutoRedraw(true);
    back.FilledBox(0, 0, 1023, 767, RGB(10, 20, 30));
    back.FilledBox(4, 28, 4 + 1016, 28 + 33, RGB(200, 100, 50));
    BuildMenuBarPicture();
    EXPECT_EQ(BarBlit.Height(), 70 + 34);
    EXPECT_EQ(BarBlit.Width(), 1017);
    EXPECT_EQ(BarBlit.Left(), 4);
    EXPECT_FALSE(BarBlit.Visible());
    EXPECT_EQ(BarBlit.Point(0, 70), RGB(200, 100, 50));
    EXPECT_EQ(BarBlit.Point(1016, 103), RGB(200, 100, 50));
    EXPECT_EQ(BarBlit.Point(34 * 3 + 10, 10), RGB(60 + 21, 160, 200));  // plain icon 3
    EXPECT_EQ(BarBlit.Point(34 * 3 + 10, 46), RGB(255, 200, 0));        // marked icon 3
    // The picture survives clearing.
    BarBlit.Cls();
    EXPECT_EQ(BarBlit.Point(0, 70), RGB(200, 100, 50));
}

TEST_F(MainWindowFixture, MenuBarMarksTheOpenScreensEntry) {
    test::WriteSkinPictures();
    LayoutMainWindow();
    LoadMenuLabels();
    SetMenuBarToolTips();
    PictureBox& back = WindowBoxes().GameBack;
    back.SetAutoRedraw(true);
    back.FilledBox(0, 0, 1023, 767, RGB(10, 20, 30));
    BuildMenuBarPicture();
    PictureBox& bar = WindowBoxes().MenuBar;
    MenuItems(3).Enabled = -1;
    MenuItems(5).Enabled = -1;

    CurScreen = 3;
    DrawScreenMenuBar();
    const int x3 = MenuItems(3).Left + 10, x5 = MenuItems(5).Left + 10;
    EXPECT_EQ(bar.Point(x3, 10), RGB(255, 200, 0));  // marked
    EXPECT_EQ(bar.Point(x5, 10), RGB(60 + 35, 160, 200));
    EXPECT_EQ(bar.Point(MenuItems(7).Left + 10, 10), RGB(10, 20, 30));  // inactive: background
    EXPECT_TRUE(MenuBarText(3).Enabled);
    EXPECT_FALSE(MenuBarText(7).Enabled);

    DrawMenuBar();  // the mark goes before the screen changes
    EXPECT_EQ(bar.Point(x3, 10), RGB(60 + 21, 160, 200));

    // A disabled entry's screen redraws the bar without a mark; other codes change nothing.
    CurScreen = 7;
    DrawScreenMenuBar();
    EXPECT_EQ(bar.Point(MenuItems(7).Left + 10, 10), RGB(10, 20, 30));
    for (int code : {0, -1, 100}) {
        CurScreen = static_cast<std::int16_t>(code);
        MenuItems(5).Enabled = -1;
        DrawMenuBar();
        EXPECT_EQ(bar.Point(x5, 10), RGB(60 + 35, 160, 200));
    }
}

TEST_F(MainWindowFixture, MissingMenuPictureLeavesABarWithoutIcons) {
    LayoutMainWindow();
    CurGame.MenuBarPicFile = "..\\elsewhere.bmp";  // not a plain name: never opened
    BuildMenuBarPicture();
    EXPECT_EQ(BarBlit.Height(), 70 + 34);
    EXPECT_EQ(BarBlit.Point(10, 10), KeyMagenta);
}

}  // namespace
}  // namespace velmora
