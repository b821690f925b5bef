// Colour-keyed blits, the button sprite rows and widths, and the menu-bar icons.
#include "gfx/sprites.h"

#include <gtest/gtest.h>

#include "core/error_trace.h"

#include "core/hooks.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "gfx_fixtures.h"
#include "platform/program.h"

namespace velmora {
namespace {

// These tests set the sprite and menu-bar globals, call one drawing routine, then read back the
// globals or single pixels. SetButtonSpriteRow turns SpriteType and SpriteSize into a source
// rectangle on the sheet; DrawButtonSprites adjusts the width by SpriteLastBox and copies from
// SpriteBack to the box that SpriteMode selects. BlitMenuBar gets its bar, entries and labels
// through Hooks, which the fixture points at its own members. Plain, distinct colours stand for
// source, background and key, so one pixel tells which of them ended up there.
constexpr Colour kWhite = RGB(255, 255, 255);
constexpr Colour kRed = RGB(255, 0, 0);
constexpr Colour kGreen = RGB(0, 255, 0);

TEST(MaskedBlitTest, KeyPixelsLeaveTheDestinationAndOthersCoverIt) {
    PictureBox src("src", 3, 2);
    src.SetAutoRedraw(true);
    src.SetBackColor(KeyMagenta);
    src.PSet(1, 0, kRed);
    src.PSet(2, 1, RGB(0, 0, 0));  // black is opaque, not a hole
    PictureBox dest("dest", 5, 4);
    dest.SetAutoRedraw(true);
    dest.SetBackColor(kGreen);

    // The picture lands at (1, 1), so source (1, 0) shows at (2, 1) and source (2, 1) at (3, 2).
    // The points (1, 1) and (1, 2) come from key-coloured source pixels and keep the green.
    EXPECT_EQ(MaskedBlit(&dest, 1, 1, 3, 2, &src, 0, 0, 3, 2, KeyMagenta), -1);
    EXPECT_EQ(dest.Point(1, 1), kGreen);
    EXPECT_EQ(dest.Point(2, 1), kRed);
    EXPECT_EQ(dest.Point(3, 2), RGB(0, 0, 0));
    EXPECT_EQ(dest.Point(1, 2), kGreen);

    // Stretched: the transparent area scales with the picture.
    PictureBox big("big", 6, 4);
    big.SetAutoRedraw(true);
    big.SetBackColor(kGreen);
    // 3 x 2 drawn into 6 x 4 makes each source pixel a 2 x 2 block: red (1, 0) covers x 2 to 3 and
    // y 0 to 1, and black (2, 1) reaches the far corner (5, 3).
    EXPECT_EQ(MaskedBlit(&big, 0, 0, 6, 4, &src, 0, 0, 3, 2, KeyMagenta), -1);
    EXPECT_EQ(big.Point(2, 0), kRed);
    EXPECT_EQ(big.Point(3, 1), kRed);
    EXPECT_EQ(big.Point(0, 0), kGreen);
    EXPECT_EQ(big.Point(5, 3), RGB(0, 0, 0));

    // No target: nothing drawn, result 0.
    EXPECT_EQ(MaskedBlit(nullptr, 0, 0, 3, 2, &src, 0, 0, 3, 2, KeyMagenta), 0);
}

TEST(ButtonSpriteRowTest, SheetPositionsByTypeAndSize) {
    // The mode must not be 0 here; with 0 the routine reports an error and sets nothing, as the
    // next test shows.
    SpriteMode = 1;
    // type, size code, SpriteSrcX, SpriteSrcY, SpriteW
    const struct {
        // Rows lie 17 apart. The wide sprites take row type + size, so type 2 with size 6 gives 8
        // * 17 = 136. The small ones share rows 306, 323 and 340 and step 19 across, so type 23 is
        // at (23 - 18) * 19 = 95. Type 28 is only 15 wide, and type 105 starts at 96.
        int type, size, x, y, w;
    } cases[] = {
        {0, 0, 0, 0, 113},    {5, 0, 0, 85, 113},    {2, 6, 0, 136, 113},  {3, 12, 0, 255, 113},
        {18, 0, 0, 306, 19},  {23, 0, 95, 306, 19},  {26, 0, 0, 323, 19},  {30, 0, 19, 323, 19},
        {27, 0, 57, 323, 19}, {102, 0, 57, 323, 19}, {28, 0, 76, 323, 15}, {29, 0, 95, 323, 19},
        {103, 0, 0, 340, 19}, {104, 0, 19, 340, 19}, {31, 0, 38, 340, 19}, {32, 0, 57, 340, 19},
        {33, 0, 76, 340, 19}, {105, 0, 96, 340, 19},
    };
    for (const auto& c : cases) {
        SpriteType = static_cast<std::int16_t>(c.type);
        SpriteSize = static_cast<std::int16_t>(c.size);
        SetButtonSpriteRow();
        EXPECT_EQ(SpriteSrcX, c.x) << "type " << c.type;
        EXPECT_EQ(SpriteSrcY, c.y) << "type " << c.type;
        EXPECT_EQ(SpriteW, c.w) << "type " << c.type;
        EXPECT_EQ(SpriteH, 16);
    }
    // A display-only size code keeps the row of the sprite before; an unknown type keeps all.
    SpriteType = 28;
    // Leaves column 76, row 323 and width 15 behind, values that the next call can be seen to keep
    // or replace.
    SetButtonSpriteRow();
    SpriteType = 4;
    SpriteSize = 100;
    // Size 100 keeps row 323, yet the width still goes from 15 to 113 and the column from 76 to 0.
    // Type 50 then changes neither of those.
    SetButtonSpriteRow();
    EXPECT_EQ(SpriteSrcY, 323);
    EXPECT_EQ(SpriteW, 113);
    SpriteType = 50;
    SetButtonSpriteRow();
    EXPECT_EQ(SpriteSrcX, 0);
    EXPECT_EQ(SpriteW, 113);
}

TEST(ButtonSpriteRowTest, NoModeShowsGameErrorTwoAndSetsNothing) {
    SpriteMode = 0;
    SpriteType = 18;
    // A successful call would put 16 here, so a 7 that survives shows the routine stopped before
    // setting anything.
    SpriteH = 7;
    test::ExpectMessage();  // the dictionary is not open in this test
    test::ExpectMessage();  // game error 2
    SetButtonSpriteRow();
    // ASSERT, not EXPECT, because the next line reads the second message and must not run without
    // it.
    ASSERT_EQ(test::ShownMessages().size(), 2u);
    EXPECT_EQ(test::ShownMessages()[1].icon(), MbCritical);
    EXPECT_EQ(SpriteH, 7);
    // SpriteSrcY is not set in this test, so the check counts on the test starting with it at 0.
    EXPECT_EQ(SpriteSrcY, 0);
}

// Gives the drawing tests a sheet that is red all over and four white boxes, so a red pixel proves
// a copy whatever the source position was. The hooks hold the addresses of these members and serve
// only while one of the fixture's tests runs.
class DrawButtonSpritesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SpriteBack.SetAutoSize(true);
        // Large enough for the positions tabled above: the lowest row ends at 340 + 15 = 355 and
        // the rightmost sprite at 96 + 18 = 114.
        SpriteBack.SetPicture(Picture::Solid(120, 357, kRed));
        for (PictureBox* b : {&panel, &projList, &subMenu, &film}) {
            b->SetAutoRedraw(true);
            b->SetBackColor(kWhite);
        }
        Hooks.mb[2] = &panel;
        ActivePanel = 2;
        Hooks.ProjList = &projList;
        Hooks.SubMenu = &subMenu;
        Hooks.filmForm = &film;
    }
    PictureBox panel{"mb2", 200, 40};
    PictureBox projList{"ProjList", 200, 40};
    PictureBox subMenu{"SubMenu", 200, 40};
    PictureBox film{"filmForm", 200, 40};
};

TEST_F(DrawButtonSpritesTest, WidthForEachSpriteBoxCount) {
    // starting width, SpriteLastBox, width drawn and left in SpriteW
    const struct {
        // For the 113 wide sprite, last boxes 1 to 5 give 23 + 18 * n: 41, 59, 77, 95 and 113; 0
        // leaves it whole. A 15 wide sprite grows to 19 for boxes 1 to 4 and keeps 15 for 0 and 5.
        int width, lastBox, want;
    } cases[] = {
        {113, 0, 113}, {113, 1, 41}, {113, 2, 59}, {113, 3, 77}, {113, 4, 95}, {113, 5, 113},
        {19, 1, 19},   {19, 4, 19},  {15, 0, 15},  {15, 1, 19},  {15, 4, 19},  {15, 5, 15},
    };
    for (const auto& c : cases) {
        // Narrow cases follow wide ones, so red left from the case before would spoil the count.
        panel.Cls();
        SpriteMode = 1;
        SpriteX = 5;
        SpriteY = 10;
        SpriteH = 16;
        SpriteSrcX = 0;
        SpriteSrcY = 0;
        SpriteW = static_cast<std::int16_t>(c.width);
        SpriteLastBox = static_cast<std::uint8_t>(c.lastBox);
        DrawButtonSprites();
        EXPECT_EQ(SpriteW, c.want) << c.width << " wide, last box " << c.lastBox;
        EXPECT_EQ(test::CountInRow(panel, 10, kRed), c.want) << c.width << "/" << c.lastBox;
        // The edges: column 4 is just left of SpriteX, row 25 is the last of 16 rows from 10, and
        // row 26 is the first below.
        EXPECT_EQ(panel.Point(4, 10), kWhite);
        EXPECT_EQ(panel.Point(5, 25), kRed);
        EXPECT_EQ(panel.Point(5, 26), kWhite);
    }
    EXPECT_FALSE(SpriteBack.AutoRedraw());
}

TEST_F(DrawButtonSpritesTest, ModeChoosesTheSurface) {
    // mode, the box that receives the sprite (null: none)
    const struct {
        int mode;
        PictureBox* target;
    } cases[] = {{1, &panel},    {2, nullptr}, {3, &projList}, {4, &subMenu},
                 {5, &projList}, {6, &film},   {7, nullptr},   {0, nullptr}};
    for (const auto& c : cases) {
        for (PictureBox* b : {&panel, &projList, &subMenu, &film}) b->Cls();
        SpriteMode = static_cast<std::int16_t>(c.mode);
        SpriteX = 0;
        SpriteY = 0;
        SpriteW = 19;
        SpriteH = 16;
        // With last box 5 the width of 19 stays as it is, so only the mode differs between cases.
        SpriteLastBox = 5;
        DrawButtonSprites();
        // All four boxes are checked in each case, so a sprite that also reached a second box
        // fails. A null target matches none of them and expects white everywhere.
        for (PictureBox* b : {&panel, &projList, &subMenu, &film})
            EXPECT_EQ(b->Point(0, 0), b == c.target ? kRed : kWhite)
                << "mode " << c.mode << " on " << b->Name();
    }
}

// Supplies BlitMenuBar with a sheet of 26 icons and with hooks that read and write the arrays
// below. The lambdas capture this, so a test may change entries or high after SetUp and the bar
// sees the change.
class MenuBarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Icons at (34 n, 0): entry colour n, magenta corner; the bar background below.
        BarBlit.SetAutoRedraw(true);
        BarBlit.Move(0, 0, 34 * 26, 68);
        BarBlit.SetBackColor(RGB(10, 20, 30));
        for (int n = 0; n < 26; ++n) BarBlit.FilledBox(34 * n, 0, 34 * n + 33, 33, RGB(n, 100, 0));
        // Painted after the loop, which would otherwise cover entry 0's corner again.
        BarBlit.FilledBox(0, 0, 3, 3, KeyMagenta);
        bar.SetBackColor(kWhite);
        Hooks.MenuBar = &bar;
        // Source columns step 34 and bar columns 36, so a pixel 10 into icon 5 moves from 180 on
        // the sheet to 190 on the bar.
        for (int n = 0; n < 26; ++n) entries[n] = {34 * n, 0, 36 * n, 0, true};
        Hooks.MenuBarTextHighIndex = [this] { return high; };
        // at() throws for an index past 25 instead of reading beyond the array.
        Hooks.MenuEntry = [this](int n) { return entries.at(n); };
        Hooks.SetMenuEntryEnabled = [this](int n, bool on) { entries.at(n).enabled = on; };
        Hooks.SetMenuBarTextEnabled = [this](int n, bool on) { labels.at(n) = on; };
    }
    PictureBox bar{"MenuBar", 26 * 36, 34};
    std::array<MenuEntrySprite, 26> entries{};
    std::array<bool, 26> labels{};
    int high = 25;
};

TEST_F(MenuBarTest, DrawsEnabledIconsOverTheBackgroundAndDisablesTheManualEntry) {
    entries[3].enabled = false;
    Hooks.ManualWindowOpen = [] { return true; };
    BlitMenuBar();
    EXPECT_TRUE(bar.AutoRedraw());
    EXPECT_EQ(bar.Point(36 * 5 + 10, 10), RGB(5, 100, 0));
    EXPECT_EQ(bar.Point(36 * 0 + 1, 1), RGB(10, 20, 30)) << "the key shows the bar background";
    EXPECT_EQ(bar.Point(36 * 3 + 10, 10), RGB(10, 20, 30)) << "a disabled entry: background only";
    EXPECT_EQ(bar.Point(36 * 19 + 10, 10), RGB(10, 20, 30)) << "the manual is shown";
    EXPECT_FALSE(entries[19].enabled);
    EXPECT_FALSE(labels[3]);
    // The labels all start false, so a true one shows that the bar itself switched it on.
    EXPECT_TRUE(labels[4]);
    EXPECT_FALSE(labels[19]);
}

// The manual's entry is off while its window is open and while a tutorial is in progress, the
// window closed or not; otherwise the bar leaves it as it is.
TEST_F(MenuBarTest, TheManualEntryIsOffWhileItsWindowIsOpenOrATutorialIsInProgress) {
    const struct {
        bool windowOpen, tutorial, entryAfter;
    } cases[] = {
        {false, false, true}, {true, false, false}, {false, true, false}, {true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "window " << c.windowOpen << ", tutorial " << c.tutorial);
        // Set again for each case, because a case before may have switched the entry off.
        entries[19].enabled = true;
        Hooks.ManualWindowOpen = [open = c.windowOpen] { return open; };
        Hooks.TutorialInProgress = [on = c.tutorial] { return on; };
        BlitMenuBar();
        EXPECT_EQ(entries[19].enabled, c.entryAfter);
        EXPECT_EQ(labels[19], c.entryAfter);
    }
    // With neither, an entry another screen shut stays shut.
    entries[19].enabled = false;
    Hooks.ManualWindowOpen = [] { return false; };
    Hooks.TutorialInProgress = [] { return false; };
    BlitMenuBar();
    EXPECT_FALSE(entries[19].enabled);
}

TEST_F(MenuBarTest, ALabelBeyondTheEntriesEndsInTheErrorReport) {
    // One more than the last valid index, 25: the loop runs through the real entries and fails at
    // 26, the value ErrLoop1 must still hold afterwards.
    high = 26;
    test::ExpectMessage();
    EXPECT_THROW(BlitMenuBar(), ProgramEnded);
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_NE(test::ShownMessages()[0].text.find("Blit Menu Bar"), std::string::npos);
    EXPECT_NE(test::ShownMessages()[0].text.find("Subscript out of range"), std::string::npos);
    EXPECT_EQ(ErrLoop1, Money(26)) << "the loop counter is left for the report";
    EXPECT_EQ(ErrCallLine, Money(2));
}

}  // namespace
}  // namespace velmora
