// Background pictures: stretched to the screen width, made the target's picture, drawn every time.
#include "gfx/backgrounds.h"

#include <gtest/gtest.h>

#include "core/game_records.h"
#include "core/hooks.h"
#include "gfx/alpha_panels.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx_fixtures.h"

namespace velmora {
namespace {

constexpr Colour kWhite = RGB(255, 255, 255);
constexpr Colour kRed = RGB(255, 0, 0);
constexpr Colour kBlue = RGB(0, 0, 255);

// A picture of four quarters: red, blue / green, black.
std::string Quarters(const std::string& relative, int w, int h) {
    return test::WritePicture(relative, w, h, [w, h](int x, int y) {
        if (y < h / 2) return x < w / 2 ? kRed : kBlue;
        return x < w / 2 ? RGB(0, 255, 0) : RGB(0, 0, 0);
    });
}

class BackgroundsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ScrWidth = 64;
        ScrHeight = 48;
        PictureBox& mb0 = panels.Add("mb0", 64, 32, kWhite);
        mb0.SetTop(16);
        Hooks.mb[0] = &mb0;
    }
    PictureBox& mb0() { return *Hooks.mb[0]; }
    test::Panels panels;
};

TEST_F(BackgroundsTest, PanelBackgroundIsStretchedAndComesBackAfterAClear) {
    const std::string path = Quarters("MstPics/defaultD.bmp", 8, 4);
    StretchPictureToPanel(path, 0);
    PictureBox& p = mb0();
    // 8 x 4 stretched to 64 x (48 - 16): each quarter is 32 x 16.
    EXPECT_EQ(p.ShownPixel(31, 15), kRed);
    EXPECT_EQ(p.ShownPixel(32, 15), kBlue);
    EXPECT_EQ(p.ShownPixel(31, 16), RGB(0, 255, 0));
    EXPECT_EQ(p.ShownPixel(63, 31), RGB(0, 0, 0));
    EXPECT_FALSE(p.AutoRedraw()) << "AutoRedraw is as it was";
    EXPECT_TRUE(BlendBack.GetPicture().Empty());
    EXPECT_FALSE(BlendBack.AutoRedraw());
    EXPECT_EQ(BlendBack.Width(), 8) << "the buffer keeps the picture's size";

    // Texts and drawings cleared: the background is back.
    p.SetAutoRedraw(true);
    p.FilledBox(0, 0, 63, 31, kWhite);
    p.Cls();
    EXPECT_EQ(p.Point(32, 0), kBlue);
}

TEST_F(BackgroundsTest, AScreenSizedPictureDoesNotStopTheNextBackground) {
    // Regression: after one full-size picture every later background was silently skipped.
    StretchPictureToPanel(test::WriteSolidPicture("PicOther/one.bmp", 64, 48, kRed), 0);
    EXPECT_EQ(mb0().ShownPixel(10, 10), kRed);
    ASSERT_GE(BlendBack.Width(), 64);
    ASSERT_GE(BlendBack.Height(), 48);
    StretchPictureToPanel(test::WriteSolidPicture("PicOther/two.bmp", 64, 48, kBlue), 0);
    EXPECT_EQ(mb0().ShownPixel(10, 10), kBlue);
    PictureBox form("Form1", 64, 48);
    Hooks.Form1 = &form;
    StretchPictureToForm(test::WriteSolidPicture("PicBG/bg.bmp", 70, 50, kRed));
    EXPECT_EQ(form.ShownPixel(63, 47), kRed);
}

TEST_F(BackgroundsTest, MissingPictureLeavesTheTargetAlone) {
    StretchPictureToPanel(test::WriteSolidPicture("PicOther/one.bmp", 4, 4, kRed), 0);
    StretchPictureToPanel(DataPath + "\\PicOther\\none.jpg", 0);
    EXPECT_EQ(mb0().ShownPixel(10, 10), kRed);
}

// The history viewer kept the picture's own height too, leaving the foot of a higher screen bare.
TEST_F(BackgroundsTest, GameBackKeepsThePicturesOwnHeightAndTheHistoryFillsTheScreen) {
    PictureBox game("GameBack", 64, 48);
    game.SetBackColor(kWhite);
    game.SetAutoRedraw(true);
    PictureBox history("gForm", 64, 48);
    history.SetBackColor(kWhite);
    Hooks.GameBack = &game;
    Hooks.gForm = &history;
    const std::string path = test::WriteSolidPicture("PicGameBG/g.bmp", 16, 10, kBlue);
    StretchPictureToGameBack(path);
    StretchPictureToHistory(path);
    EXPECT_EQ(game.ShownPixel(63, 9), kBlue);
    EXPECT_EQ(game.ShownPixel(63, 10), kWhite);
    EXPECT_EQ(history.ShownPixel(63, 47), kBlue);
    EXPECT_TRUE(game.AutoRedraw());
    EXPECT_FALSE(history.AutoRedraw());
    EXPECT_EQ(history.GetPicture().Pixel(0, 0), kBlue) << "the history viewer's own picture";
}

TEST_F(BackgroundsTest, BuzzBackHeightsAndSourcePanelEnlargement) {
    const std::string path = test::WriteSolidPicture("PicOther/bank.bmp", 10, 10, kRed);
    BuzzBack.SetBackColor(kWhite);
    BuzzBack.Move(0, 0, 64, 48);
    StretchPictureToBuzzBack(path);  // as high as mb(0): 32
    EXPECT_EQ(BuzzBack.Point(0, 31), kRed);
    EXPECT_EQ(BuzzBack.Point(0, 32), kWhite);
    StretchPictureToBuzzBack2(path);  // screen high
    EXPECT_EQ(BuzzBack.Point(0, 47), kRed);

    // A panel wider than 1,024: its top-left 1,024 x 500 is spread over the whole panel.
    ScrWidth = 2048;
    ScrHeight = 1016;
    PictureBox wide("mb0", 2048, 1000);
    wide.SetTop(16);
    wide.SetAutoRedraw(true);
    wide.SetBackColor(kWhite);
    wide.FilledBox(1000, 480, 1023, 499, kBlue);
    wide.FilledBox(1024, 0, 2047, 999, kRed);  // beyond the part that is enlarged
    Hooks.mb[0] = &wide;
    StretchPictureToSourcePanel();
    EXPECT_EQ(wide.ShownPixel(2047, 999), kBlue);
    EXPECT_EQ(wide.ShownPixel(1500, 10), kWhite);
    wide.Cls();
    EXPECT_EQ(wide.Point(2047, 999), kBlue) << "made the panel's picture";
}

TEST_F(BackgroundsTest, AlphaPanelOverAStretchedBackground) {
    StretchPictureToPanel(test::WriteSolidPicture("PicDim/offcD01.bmp", 8, 8, RGB(255, 150, 90)),
                          0);
    CurPlayer = 1;
    Players[1].DimLevel = 170;
    BlendPanelOverBack();
    EXPECT_EQ(mb0().ShownPixel(5, 5), RGB(85, 50, 30));
    // The panel blend sized the buffer to the panel; the next background still draws in full.
    StretchPictureToPanel(test::WriteSolidPicture("PicDim/offcD02.bmp", 8, 8, kBlue), 0);
    EXPECT_EQ(mb0().ShownPixel(5, 5), kBlue);
}

TEST(SkinPictureCut, SmallWindowsShowTheMiddleOfTheSkinUndistorted) {
    // Regression: the saved-game window, the choosers and the progress strip squeezed the whole
    // skin, so its frame and corner ornaments ran through their titles and lists.
    struct Case {
        int pictureW, pictureH, windowW, windowH;
    };
    const Case cases[] = {
        // picture     window
        {1024, 768, 866, 200},   // the saved-game window
        {1024, 768, 475, 319},   // the file chooser
        {1024, 768, 850, 400},   // the database chooser
        {1024, 768, 1280, 28},   // the progress strip on a wide screen
        {1024, 768, 300, 700},   // a tall window
        {640, 480, 1024, 768},   // a small picture on a large window
    };
    for (const Case& c : cases) {
        const PictureCut cut = SkinPictureCut(c.pictureW, c.pictureH, c.windowW, c.windowH);
        SCOPED_TRACE(testing::Message() << c.windowW << " x " << c.windowH);
        // Nothing of the outer tenth, where a skin keeps its frame.
        EXPECT_GE(cut.left, c.pictureW / 10);
        EXPECT_GE(cut.top, c.pictureH / 10);
        EXPECT_LE(cut.left + cut.width, c.pictureW - c.pictureW / 10);
        EXPECT_LE(cut.top + cut.height, c.pictureH - c.pictureH / 10);
        // The window's own shape, around the middle.
        const double shape = static_cast<double>(c.windowW) / c.windowH;
        EXPECT_NEAR(static_cast<double>(cut.width) / cut.height / shape, 1.0, 0.05);
        EXPECT_NEAR(cut.left + cut.width / 2.0, c.pictureW / 2.0, 1.0);
        EXPECT_NEAR(cut.top + cut.height / 2.0, c.pictureH / 2.0, 1.0);
    }
    EXPECT_EQ(SkinPictureCut(0, 0, 866, 200), PictureCut{});
    EXPECT_EQ(SkinPictureCut(1024, 768, 0, 200), PictureCut{});
}

}  // namespace
}  // namespace velmora
