// The alpha-blended panels: rectangles, fills, alphas and what each member draws afterwards.
#include "gfx/alpha_panels.h"

#include <gtest/gtest.h>

#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx_fixtures.h"

namespace velmora {
namespace {

// Blends colours over small panels of a known background and checks single pixels inside, on and
// just outside each blended area. A test builds its panel with Make, hangs it into Hooks, where
// the blend functions look for their target, and then calls one of them. The expected colours
// follow from colour x alpha / 255 + background x (255 - alpha) / 255, rounded for each channel.
// Hooks, Players and BlendBack are global, so a test sets the values it depends on before the
// call.
constexpr Colour kGrey = RGB(200, 100, 50);

// The current player's dimmed-image value.
void SetDimLevel(int level) {
    // The level is stored per player, so the current player must be the one whose record is
    // changed.
    CurPlayer = 1;
    Players[1].DimLevel = static_cast<std::int16_t>(level);
}

class AlphaPanelsTest : public ::testing::Test {
  protected:
    // The three channels of kGrey differ, so swapped channels would show up in a pixel check. The
    // panel is returned with AutoRedraw off; tests that need it on switch it back themselves.
    PictureBox& Make(const std::string& name, int w, int h) {
        PictureBox& b = panels.Add(name, w, h, kGrey);
        b.SetAutoRedraw(true);
        b.SetBackColor(kGrey);
        b.SetAutoRedraw(false);
        return b;
    }
    test::Panels panels;
};

// The panels took 170 whatever the player had set: the value's entry was filled by nothing.
TEST_F(AlphaPanelsTest, MainPanelDarkensByTheDimmedImageValue) {
    // dimmed-image value, resulting colour of a (200, 100, 50) background under black
    const struct {
        int alpha;
        // At 170 a third of the background is left, as 85 / 255 is 1/3: 200, 100 and 50 become 67,
        // 33 and 17.
        Colour want;
    } cases[] = {{0, kGrey}, {170, RGB(67, 33, 17)}, {255, RGB(0, 0, 0)}};
    for (const auto& c : cases) {
        PictureBox& mb0 = Make("mb0", 1024, 501);
        mb0.SetTop(267);
        Hooks.mb[0] = &mb0;
        SetDimLevel(c.alpha);
        BlendPanelOverBack();
        EXPECT_EQ(mb0.ShownPixel(0, 0), c.want) << c.alpha;
        EXPECT_EQ(mb0.ShownPixel(1023, 500), c.want) << "ScrHeight - top is 501 rows";
        EXPECT_EQ(BlendBack.Width(), 1024);
        EXPECT_EQ(BlendBack.Height(), 501);
        EXPECT_FALSE(BlendBack.AutoRedraw());
    }
}

TEST_F(AlphaPanelsTest, ListPanelOnTheReleaseScreenIsBlackAt200) {
    PictureBox& mb2 = Make("mb2", 100, 60);
    Hooks.mb[2] = &mb2;
    ActivePanel = 2;
    // A player's value of 0 would leave the panel unchanged, so the darkening below proves that
    // this screen uses its own fixed 200.
    SetDimLevel(0);
    CurScreen = 118;
    BlendListPanel();
    EXPECT_TRUE(mb2.AutoRedraw());
    EXPECT_EQ(mb2.Point(19, 19), kGrey);
    EXPECT_EQ(mb2.Point(20, 20), RGB(43, 22, 11));
    // The blend starts at 20 and is 100 - 21 = 79 wide and 60 - 21 = 39 high, so (98, 58) is its
    // last pixel.
    EXPECT_EQ(mb2.Point(98, 58), RGB(43, 22, 11)) << "width - 21 from x 20";
    EXPECT_EQ(mb2.Point(99, 59), kGrey);

    // Elsewhere: (56, 56, 56) at the player's value; alpha 0 leaves it.
    CurScreen = 5;
    // Removes the first blend, which would otherwise still be there and hide whether the second
    // one drew anything.
    mb2.Cls();
    BlendListPanel();
    EXPECT_EQ(mb2.Point(50, 30), kGrey);

    // A panel narrower than the margins blends nothing.
    PictureBox& tiny = Make("tiny", 21, 60);
    Hooks.mb[2] = &tiny;
    SetDimLevel(255);
    BlendListPanel();
    // 21 - 21 leaves a width of 0, so even full strength must not touch column 20.
    EXPECT_EQ(tiny.Point(20, 30), kGrey);
}

TEST_F(AlphaPanelsTest, ProjectRowBandAndItsOutline) {
    PictureBox& list = Make("ProjList", 200, 230);
    list.SetAutoRedraw(true);
    Hooks.ProjList = &list;
    // The argument is the row's top in pixels, 2 x 21, not a row number.
    BlendProjectPanel(42);                 // row 3 of rows 21 pixels apart
    const Colour band = RGB(129, 65, 78);  // (200, 100, 50) under navy at 90
    const Colour yellow = RGB(255, 255, 0);
    EXPECT_EQ(list.Point(5, 43), band);
    EXPECT_EQ(list.Point(5, 62), band) << "21 rows";
    // The outline is drawn over the band, whose own first row is therefore not visible here.
    EXPECT_EQ(list.Point(5, 42), yellow) << "the outline's top";
    EXPECT_EQ(list.Point(5, 63), yellow) << "the outline reaches a row below the band";
    EXPECT_EQ(list.Point(182, 50), yellow) << "right edge at width - 18";
    EXPECT_EQ(list.Point(183, 50), kGrey);
    // The buffer is left with AutoRedraw on, whereas the main panel's blend leaves it off.
    EXPECT_TRUE(BlendBack.AutoRedraw());
}

TEST_F(AlphaPanelsTest, ImagePreviewDimsOnlyCategoriesOneAndTwo) {
    // category, expected centre pixel
    const struct {
        int category;
        Colour want;
    } cases[] = {{0, kGrey}, {1, RGB(67, 33, 17)}, {2, RGB(67, 33, 17)}, {3, kGrey}};
    for (const auto& c : cases) {
        PictureBox& img = Make("ImgPic", 40, 30);
        Hooks.ImgPic = &img;
        // The category is copied into the function, because the hook stays set after the loop
        // variable is gone.
        Hooks.ImageCategory = [k = c.category] { return k; };
        BlendImagePreview();
        EXPECT_EQ(img.ShownPixel(20, 15), c.want) << c.category;
    }
}

TEST_F(AlphaPanelsTest, WealthMapFrameAndCreditsPanel) {
    PictureBox& mb1 = Make("mb1", 60, 50);
    mb1.SetAutoRedraw(true);
    Hooks.mb[1] = &mb1;
    SetDimLevel(255);
    // The size is 60 - 21 by 50 - 21, so the last column is 38 and the last row 28. The top edge
    // is light, the right and bottom edges are dark, and a paler line lies just inside the right
    // one.
    BlendWealthMap();  // w 39, h 29
    EXPECT_EQ(mb1.Point(10, 10), RGB(64, 64, 64));
    EXPECT_EQ(mb1.Point(10, 0), RGB(203, 207, 66));
    EXPECT_EQ(mb1.Point(38, 10), RGB(106, 108, 8));
    EXPECT_EQ(mb1.Point(10, 28), RGB(106, 108, 8));
    EXPECT_EQ(mb1.Point(37, 10), RGB(136, 138, 38));
    EXPECT_EQ(mb1.Point(39, 10), kGrey);

    PictureBox& mb5 = Make("mb5", 30, 30);
    Hooks.mb[5] = &mb5;
    Hooks.CreditsFillColour = [] { return RGB(0, 0, 255); };
    ScratchCyB = Money::FromDouble(255);
    BlendCreditsPanel();
    // The last pixel is filled as well: this panel keeps no margin on the right or at the bottom.
    EXPECT_EQ(mb5.Point(29, 29), RGB(0, 0, 255));
}

TEST_F(AlphaPanelsTest, PopUpPanelAt180) {
    PictureBox& pop = Make("PopBack", 100, 80);
    pop.SetAutoRedraw(true);
    Hooks.PopBack = &pop;
    BlendPopUpPanel();
    EXPECT_EQ(pop.Point(19, 19), kGrey);
    EXPECT_EQ(pop.Point(20, 20), RGB(59, 29, 15));
    // Unlike the list panel, the blend runs from 20 right up to the last pixel.
    EXPECT_EQ(pop.Point(99, 79), RGB(59, 29, 15));
}

TEST_F(AlphaPanelsTest, AssistantPictureIsLoadedThenTinted) {
    PictureBox& asst = Make("AsstPic", 30, 20);
    Hooks.AsstPic = &asst;
    test::WriteSolidPicture("PicAsst/guide.bmp", 30, 20, RGB(255, 255, 255));
    Hooks.AssistantFileChoice = [] { return std::string("guide.bmp"); };
    BlendAssistantPicture();
    EXPECT_EQ(asst.ShownPixel(10, 10), RGB(128, 128, 128));  // (64, 64, 64) at 170 over white

    // Nothing chosen, or a file that is not there: the picture stays as it was.
    for (const char* name : {"", "gone.bmp"}) {
        Hooks.AssistantFileChoice = [name] { return std::string(name); };
        BlendAssistantPicture();
        // A second tint over the old picture would give 64 x 2/3 + 128 / 3, about 85, so 128 shows
        // that the tint is skipped along with the load.
        EXPECT_EQ(asst.ShownPixel(10, 10), RGB(128, 128, 128)) << name;
    }
}

}  // namespace
}  // namespace velmora
