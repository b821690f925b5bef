// The source filter labels, the six sets of tabs and the box-office panel.
#include <gtest/gtest.h>

#include <vector>

#include "app/main_window_fixture.h"
#include "core/project_file.h"
#include "gfx/main_window_values.h"
#include "gfx/menu_bar.h"
#include "gfx/window_labels.h"
#include "ui/main_window_layout.h"
#include "ui/tab_sets.h"
#include "ui/text_entry_style.h"

namespace velmora {
namespace {

// Lays out tabs and other window parts from global state and checks the geometry, captions and
// visibility that result. A test sets globals such as CurScreen, CurProject or ScrWidth, calls the
// layout functions and reads the same shared labels back. SetUp opens the dictionary before it
// lays out the window and loads the menu labels. Right, Shown and ExpectEvenGaps turn the labels
// into edges, index lists and gaps, so a test can compare a whole set at once.
struct TabSetsTest : test::MainWindowFixture {
    void SetUp() override {
        MainWindowFixture::SetUp();
        test::OpenMainWindowDict();
        LayoutMainWindow();
        LoadMenuLabels();
    }
    // The edge is exclusive, the first pixel past the tab: Left 5 and Width 140 give 145.
    // Subtracting it from the next tab's Left therefore gives the gap directly.
    static int Right(int k) { return SubMenuText(k).Left + SubMenuText(k).Width; }
    // The shown tabs, in order.
    static std::vector<int> Shown() {
        std::vector<int> v;
        // All sixteen indexes are scanned, so a tab left visible by an earlier set appears in the
        // list and fails the comparison. The tests check hiding this way as well as showing.
        for (int k = 0; k < 16; ++k)
            if (SubMenuText(k).Visible) v.push_back(k);
        return v;
    }
    // The middle tabs from+1..to-1 stand one truncated gap apart; the remainder of the
    // truncation falls into the last gap.
    static void ExpectEvenGaps(int from, int to) {
        // The first gap is the reference for the others. It may be negative when the tabs overlap.
        const int gap = SubMenuText(from + 1).Left - Right(from);
        for (int k = from + 1; k < to - 1; ++k)
            EXPECT_EQ(SubMenuText(k + 1).Left - Right(k), gap) << k;
        const int lastGap = SubMenuText(to).Left - Right(to - 1);
        EXPECT_GE(lastGap, gap);
        // Sharing space among to - from gaps leaves a remainder smaller than that number. From 2
        // to 8 there are six gaps: 100 spare pixels give 16 each and a last gap of 20, below the
        // bound of 22.
        EXPECT_LT(lastGap, gap + (to - from));
    }
};

TEST_F(TabSetsTest, SourceFilterLabelsAtEqualWidths) {
    CurGame.SrcLabelWidth = 200;
    CurGame.LabelWidthMax = 200;
    // Switched on beforehand so that the final check of this test sees a change and not a tab that
    // was hidden all along.
    SubMenuText(3).Visible = true;
    StyleSourceTypeLabel();
    StyleSourceGenreLabel();
    StyleSourceAmountLabel();
    StyleSourceSortLabel();
    struct Case {
        const WindowLabel* label;
        int left, right, top, height;
    };
    // The expected places overlap: the amount label runs to 822 while the genre label starts at
    // 795, and the sort label starts on the genre label's last pixel, 994.
    const Case cases[] = {
        // label          covers      top height
        {&SrcTypeLabel, 0, 199, 7, 29},
        {&SrcAmtLabel, 200, 822, 0, 26},
        {&SrcGenreLabel, 795, 994, 7, 29},
        {&SrcSortByLabel, 994, 1018, 0, 29},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.label->Left, c.left);
        // Here the right edge is the last covered pixel, unlike in Right(): 0 + 200 - 1 = 199.
        EXPECT_EQ(c.label->Left + c.label->Width - 1, c.right);
        EXPECT_EQ(c.label->Top, c.top);
        EXPECT_EQ(c.label->Height, c.height);
        EXPECT_EQ(c.label->Font.name, "Verdana");
        EXPECT_TRUE(c.label->Font.bold);
    }
    EXPECT_EQ(SrcTypeLabel.Caption, "Source Type");
    EXPECT_EQ(SrcAmtLabel.Alignment, 2);
    EXPECT_EQ(SrcAmtLabel.BackColor, RGB(20, 20, 60));
    EXPECT_TRUE(SrcAmtLabel.Visible);
    EXPECT_FALSE(SrcGenreLabel.Visible);
    EXPECT_FALSE(SrcSortByLabel.Visible);
    EXPECT_FALSE(SubMenuText(3).Visible);  // the genre label hides the tabs
}

TEST_F(TabSetsTest, FinanceSetOnTheProjectSheet) {
    CurScreen = 3;
    CurProject.Greenlight = Flag::True;
    SetFinanceSubMenu();
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(SubMenuText(1).Left, 5);
    EXPECT_EQ(SubMenuText(1).Width, 140);
    EXPECT_EQ(SubMenuText(1).Caption, "");
    EXPECT_FALSE(SubMenuText(1).AutoSize);
    EXPECT_EQ(SubMenuText(1).ForeColor, CurGame.HiliteColor.get());
    EXPECT_EQ(SubMenuText(2).Left, 160);
    EXPECT_EQ(SubMenuText(2).Caption, "Overview");
    EXPECT_EQ(SubMenuText(8).Caption, "Greenlit");
    EXPECT_EQ(Right(8), 1024 - 8);
    // The even spacing starts at tab 2, because tab 1 has a fixed width and a fixed gap after it:
    // 5 + 140 = 145, and tab 2 stands at 160.
    ExpectEvenGaps(2, 8);
    EXPECT_EQ(SubMenuText(3).Top, 29 / 2 - SubMenuText(3).Height / 2);
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(SubMenuText(k).Top, SubMenuText(3).Top);
    EXPECT_EQ(SubMenuText(3).BackColor, RGB(20, 20, 60));
    EXPECT_FALSE(SrcTypeLabel.Visible);
}

TEST_F(TabSetsTest, FinanceSetLastTabByScreenAndProject) {
    struct Case {
        int screen, greenlight, production, package, pitch, purchases;
        const char* text;  // nullptr: seven tabs
        bool shown;
    };
    // In the screen 3 rows a greenlight value of 0 shows "Greenlight", 5 drops the tab, and -1
    // gives "Greenlit", hidden here by a production deal of -1 or a purchase counter of 480. The
    // other screens put their own text on tab 8.
    const Case cases[] = {
        // screen greenlit prodDeal package pitch purchases  tab 8       shown
        {3, 0, 0, 0, 0, 0, "Greenlight", true},       {3, 5, 0, 0, 0, 0, nullptr, false},
        {3, -1, -1, 0, 0, 0, "Greenlit", false},      {3, -1, 0, 0, 0, 480, "Greenlit", false},
        {-700, -1, -1, 0, 0, 480, "Place Bid", true}, {121, 5, 0, 0, 0, 0, "Yes/No", true},
        {123, 0, -1, 0, 0, 0, "Yes/No", true},        {121, 0, 0, 0, -1, 0, "Yes/No", false},
        {-700, 0, 0, -1, 0, 0, "Place Bid", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        CurScreen = static_cast<std::int16_t>(c.screen);
        CurProject.Greenlight = c.greenlight;
        CurProject.ProductionDeal = c.production;
        CurProject.PackageDeal = c.package;
        CurProject.PitchDeal = c.pitch;
        CurGame.PurchaseCounter = c.purchases;
        // Captions are cleared for each row, so text left by the row before can't satisfy the
        // caption check.
        for (int k = 1; k <= 15; ++k) SubMenuText(k).Caption.clear();
        SetFinanceSubMenu();
        if (!c.text) {
            // Without an eighth tab, the seventh takes over the right edge at 1016.
            EXPECT_EQ(Right(7), 1024 - 8);
            EXPECT_FALSE(SubMenuText(8).Visible);
            continue;
        }
        EXPECT_EQ(SubMenuText(8).Caption, c.text);
        // A hidden tab 8 must still be captioned and placed at the right edge, so this is checked
        // whatever c.shown says.
        EXPECT_EQ(Right(8), 1024 - 8);
        EXPECT_EQ(SubMenuText(8).Visible, c.shown);
    }
}

TEST_F(TabSetsTest, VaultReportsMainMenuAndOptionsSets) {
    // The sets below run one after another on the same labels with no reset between them. Each
    // must hide what the last one showed: the reports set has to cut the vault's ten tabs down to
    // six.
    ScrWidth = 1280;
    SetVaultSubMenu();
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(SubMenuText(1).Left, 120);
    EXPECT_TRUE(SubMenuText(1).AutoSize);
    EXPECT_EQ(Right(10), 1280 - 50);
    EXPECT_EQ(SubMenuText(10).Caption, "Re-release");
    EXPECT_TRUE(SrcSortByLabel.Visible);
    ExpectEvenGaps(1, 10);

    SetReportsSubMenu();
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(SubMenuText(1).Caption, "Silver Lantern Pictures");
    EXPECT_EQ(SubMenuText(1).Left, 30);
    EXPECT_EQ(SubMenuText(1).Width, 250);
    EXPECT_EQ(SubMenuText(2).Left, 290);
    EXPECT_EQ(Right(6), 1280 - 30);
    // Tab 1 is left out again: it ends at 30 + 250 = 280, and tab 2 stands a fixed 10 pixels
    // further on.
    ExpectEvenGaps(2, 6);

    SubMenuText(6).Enabled = false;  // the main menu's screen decides what answers
    SetMainMenuSubMenu();
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(SubMenuText(1).Left, 64);
    EXPECT_EQ(SubMenuText(5).Caption, "CREDITS");
    EXPECT_EQ(SubMenuText(6).Caption, "          ");
    EXPECT_EQ(SubMenuText(7).Caption, "Exit Velmora...");
    EXPECT_EQ(Right(7), 1280 - 60);
    // The tab was disabled before the call and has to stay so; a set that enabled its tabs while
    // placing them would fail here.
    EXPECT_FALSE(SubMenuText(6).Enabled);
    ExpectEvenGaps(1, 7);

    SetOptionsSubMenu();
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Right(6), 960);  // fixed on every width
    EXPECT_EQ(SubMenuText(6).Caption, "Exit Velmora...");
    EXPECT_EQ(SubMenuText(1).ForeColor, CurGame.HiliteColor.get());
}

TEST_F(TabSetsTest, TabsWiderThanTheSpaceOverlap) {
    Players[1].StudioName = std::string(48, 'M');
    ScrWidth = 1024;
    // Long texts in the middle tabs: the gap turns negative, nothing is shortened.
    auto texts = test::MainWindowTexts();
    for (int n : {1820, 1821, 1822, 1823}) texts[n] = std::string(40, 'W');
    // SetUp left the dictionary open, so it is closed, rewritten and opened again before the
    // layout looks up its texts.
    CloseAllFiles();
    test::WriteDataFile("MstFiles/gamedict.dat", test::DictionaryBytes(texts, 2200));
    OpenGameDict();
    SetReportsSubMenu();
    const int gap = SubMenuText(3).Left - Right(2);
    EXPECT_LT(gap, 0);
    EXPECT_EQ(SubMenuText(3).Caption, std::string(40, 'W'));
    // Even with overlapping tabs the last one keeps its right edge, 1024 - 30 = 994.
    EXPECT_EQ(Right(6), 1024 - 30);
}

TEST_F(TabSetsTest, BreakdownSetDrawsItsTitle) {
    CurProject.Title = "Harbour Lights";
    std::vector<TextDrawCall> calls;
    // The recorder holds a reference to the local vector, so it must be removed before the test
    // ends; drawing after that would write to a vector that no longer exists.
    SetTextRecorder([&](const TextDrawCall& c) { calls.push_back(c); });
    SetBreakdownSubMenu();
    SetTextRecorder({});
    EXPECT_EQ(Shown(), (std::vector<int>{1}));
    EXPECT_EQ(SubMenuText(1).Caption, "Back");
    EXPECT_EQ(Right(1), 1024 - 24);
    EXPECT_TRUE(WindowBoxes().SubMenu.Visible());
    // An assertion that stops the test, since the lines below read calls[0].
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, "Revenue Breakdown - Harbour Lights");
    EXPECT_EQ(calls[0].colour, RGB(255, 255, 255));
    const PictureBox& strip = WindowBoxes().SubMenu;
    const int width = strip.TextWidth(calls[0].text);
    EXPECT_EQ(calls[0].rect.left, 1024 / 2 - width / 2);
    // The dark red box behind it, five pixels to the left of the text.
    EXPECT_EQ(strip.Point(calls[0].rect.left - 4, calls[0].rect.top), RGB(128, 0, 0));
}

TEST_F(TabSetsTest, BoxOfficePanelCentred) {
    ScrWidth = 1280;
    SetBoxOfficePanelSize();
    const PictureBox& p = WindowBoxes().mb[5];
    // 280 is half the panel's width of 560, so the panel starts at 360 and ends at 920, with 360
    // pixels on either side.
    EXPECT_EQ(p.Left(), 1280 / 2 - 280);
    EXPECT_EQ(p.Top(), 27);
    EXPECT_EQ(p.Width(), 560);
    EXPECT_EQ(p.Height(), 315);
    EXPECT_FALSE(p.Visible());
    EXPECT_TRUE(p.AutoRedraw());
}

TEST_F(TabSetsTest, TextEntryWindowPrepared) {
    // A colour set just for this test, so the label check below shows that the background comes
    // from this player's entry 9.
    Players[1].StyleColors[9] = RGB(70, 0, 0);
    OpenTextEntryDialog();
    EXPECT_TRUE(TxtForm.Loaded);
    EXPECT_EQ(TxtForm.PicturePath, DataPath + "\\PicBG\\DefaultGold.jpg");
    EXPECT_EQ(TxtForm.MaxLength, 300);
    EXPECT_EQ(TxtForm.Font.name, "Verdana");
    EXPECT_FALSE(TxtForm.Font.bold);
    EXPECT_EQ(TxtForm.ForeColor, RGB(255, 255, 0));
    EXPECT_EQ(TxtForm.BackColor, RGB(0, 0, 0));
    for (const WindowLabel& l : TxtForm.TxtLabel) {
        EXPECT_TRUE(l.Font.bold);
        EXPECT_EQ(l.BackColor, RGB(70, 0, 0));
        EXPECT_FALSE(l.Opaque);
        EXPECT_EQ(l.Caption, "");
    }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST_F(TabSetsTest, TheWealthMapPlacesEndAt1004OnEveryWidth) {
    // Both widths expect the same edges, 20 and 1004, so the set must not follow ScrWidth. At 1024
    // this leaves 20 pixels on each side.
    for (int width : {1024, 1280}) {
        SCOPED_TRACE(width);
        ScrWidth = static_cast<std::int16_t>(width);
        SubMenuText(7).Visible = true;  // left from another screen
        SetWealthMapSubMenu();
        EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(SubMenuText(1).Caption, "Real Estate Agent");
        EXPECT_EQ(SubMenuText(4).Caption, "Rodeo Drive Art Gallery");
        EXPECT_EQ(SubMenuText(1).Left, 20);
        EXPECT_EQ(Right(4), 1004);
        ExpectEvenGaps(1, 4);
        EXPECT_EQ(SubMenuText(1).Top, SubMenuText(4).Top);
    }
}

}  // namespace
}  // namespace velmora
