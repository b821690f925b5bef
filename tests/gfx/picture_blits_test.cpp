// Picture blits: cropping and framing, targets by screen, the award picture's key colour, the
// office layers, and missing pictures.
#include "gfx/picture_blits.h"

#include <gtest/gtest.h>

#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/sprites.h"
#include "gfx_fixtures.h"

namespace velmora {
namespace {

// Each test sets up a whole blit: it writes small pictures into the data folder, fills the shared
// registers (WorkText, SpriteX to SpriteH, ActivePanel, CurScreen) and the hooks, calls the blit,
// and reads single pixels back from the target box. White is the boxes' back colour, so a white
// pixel means nothing was drawn there. Blue is the usual picture colour, and the light and dark
// shades belong to the frame. The blits take no arguments, so registers must be set before the
// call, and values left by one call still hold for the next within a test.
constexpr Colour kWhite = RGB(255, 255, 255);
constexpr Colour kBlue = RGB(0, 0, 255);
constexpr Colour kLight = RGB(203, 207, 66);
constexpr Colour kDark = RGB(136, 138, 38);

// Hooks.mb holds plain pointers to boxes added to this fixture's own panels. GoogleTest builds a
// new fixture for each test, so SetUp must bind the pointers again every time.
class PictureBlitsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int n = 0; n < 6; ++n) {
            PictureBox& b = panels.Add("mb" + std::to_string(n), 120, 100, kWhite);
            b.SetAutoRedraw(true);
            Hooks.mb[n] = &b;
        }
    }
    PictureBox& mb(int n) { return *Hooks.mb[n]; }
    test::Panels panels;
};

TEST_F(PictureBlitsTest, FramedPictureIsCutToTheSpriteSizeAndFramed) {
    WorkText = test::WriteSolidPicture("PicTalent/face.bmp", 50, 40, kBlue);
    ActivePanel = 2;
    SpriteX = 10;
    SpriteY = 5;
    SpriteW = 30;
    SpriteH = 20;
    BlitFramedPicture();
    PictureBox& p = mb(2);
    // The 30 x 20 cut spans x 10-39, y 5-24: light top/left, dark bottom/right, two pixels.
    EXPECT_EQ(p.Point(10, 5), kLight);
    // The corner belongs to the top line, not the right one: 39 is 10 + 30 - 1, the last column of
    // the cut.
    EXPECT_EQ(p.Point(39, 5), kLight) << "the top line runs to the last column";
    EXPECT_EQ(p.Point(10, 24), kDark);
    EXPECT_EQ(p.Point(39, 24), kDark);
    EXPECT_EQ(p.Point(11, 6), kLight);
    // The frame's second ring, one pixel in from the corner at (39, 24).
    EXPECT_EQ(p.Point(38, 23), kDark);
    // The first pixel inside the two-pixel frame: 10 + 2 across and 5 + 2 down.
    EXPECT_EQ(p.Point(12, 7), kBlue);
    EXPECT_EQ(p.Point(37, 22), kBlue);
    EXPECT_EQ(p.Point(40, 10), kWhite) << "cut at the right";
    EXPECT_EQ(p.Point(20, 25), kWhite) << "cut at the bottom";
    // The shared buffer is emptied after a framed blit, whereas the award picture stays in it.
    EXPECT_TRUE(BlitBack.GetPicture().Empty());

    // A smaller picture keeps its own size.
    WorkText = "  " + test::WriteSolidPicture("PicTalent/small.bmp", 8, 6, kBlue) + " ";
    // SpriteY and the 30 x 20 limit carry over from above. The 8 x 6 picture therefore spans x
    // 60-67 and y 5-10, which puts its dark corner at (67, 10). The blanks around the path are
    // trimmed off.
    SpriteX = 60;
    BlitFramedPicture();
    EXPECT_EQ(p.Point(67, 10), kDark);
    EXPECT_EQ(p.Point(68, 10), kWhite);
}

TEST_F(PictureBlitsTest, MissingOrBlankPicturesDrawNothing) {
    // Regression: an unreadable picture must not end the game; it is simply not drawn.
    test::WriteDataFile("PicTalent/broken.jpg", "no picture here");
    SpriteW = 30;
    SpriteH = 30;
    // A blank path, a file that does not exist, and one that exists but holds no picture.
    for (const std::string& path : {std::string("   "), DataPath + "\\PicTalent\\none.jpg",
                                    DataPath + "\\PicTalent\\broken.jpg"}) {
        WorkText = path;
        BlitFramedPicture();
        BlitInfoScreenPicture();
        // WorkText feeds the two blits above, but the portrait asks this hook for its path. The
        // path is captured by value because the hook outlives the loop's variable.
        Hooks.PicFile = [path] { return path; };
        BlitAgentPortrait();
    }
    for (int n = 0; n < 6; ++n) EXPECT_EQ(mb(n).Point(0, 0), kWhite);
    CurGame.AwardPicFile = "gone.bmp";
    BlitOtherPicture();
    EXPECT_EQ(mb(0).Point(0, 0), kWhite);
}

TEST_F(PictureBlitsTest, AgentPortraitTargetByScreen) {
    const std::string path = test::WriteSolidPicture("PicAgent/a1.bmp", 20, 20, kBlue);
    Hooks.PicFile = [path] { return path; };
    PictureBox& list = panels.Add("ProjList", 60, 60, kWhite);
    list.SetAutoRedraw(true);
    Hooks.ProjList = &list;
    SpriteX = 30;
    SpriteY = 30;
    // The limit is larger than the 20 x 20 portrait, so nothing is cut and the expected pixels
    // depend on position alone.
    SpriteW = 100;
    SpriteH = 100;
    // screen, box that receives it, where its top-left lands, framed
    const struct {
        int screen;
        PictureBox* target;
        int x, y;
        bool framed;
    } cases[] = {{18, &mb(0), 30, 30, true},
                 {105, &mb(0), 30, 30, true},
                 {123, &list, 8, 8, true},
                 {120, &mb(4), 30, 30, false},
                 {7, &mb(4), 30, 30, true}};
    for (const auto& c : cases) {
        // Screens 18 and 105 share a box, as do 120 and 7, so without clearing, the previous
        // case's portrait could pass for this one's.
        for (int n = 0; n < 6; ++n) mb(n).Cls();
        list.Cls();
        CurScreen = static_cast<std::int16_t>(c.screen);
        BlitAgentPortrait();
        // Ten pixels in is well inside the frame, so this shows the picture's own colour. On
        // screen 123 that is (18, 18), though SpriteX and SpriteY still say 30.
        EXPECT_EQ(c.target->Point(c.x + 10, c.y + 10), kBlue) << c.screen;
        EXPECT_EQ(c.target->Point(c.x, c.y) == kLight, c.framed) << c.screen;
    }
}

TEST_F(PictureBlitsTest, AwardPictureKeepsTheScreenWhereItIsMagenta) {
    test::WritePicture("PicOther/award.bmp", 10, 10,
                       [](int x, int) { return x < 5 ? KeyMagenta : RGB(255, 215, 0); });
    CurGame.AwardPicFile = "award.bmp";
    SpriteX = 20;
    SpriteY = 20;
    BlitOtherPicture();
    // Column 22 is column 2 of the picture, in the magenta half; column 27 is its column 7, in the
    // gold half.
    EXPECT_EQ(mb(0).Point(22, 25), kWhite);
    EXPECT_EQ(mb(0).Point(27, 25), RGB(255, 215, 0));
    EXPECT_FALSE(BlitBack.GetPicture().Empty()) << "the award picture stays loaded";
    EXPECT_EQ(BlitBack.Width(), 10);

    // A record name that is not a plain file name is refused with a message.
    CurGame.AwardPicFile = "..\\..\\secret.bmp";
    // The message has to be announced before the blit that shows it.
    test::ExpectMessage();
    BlitOtherPicture();
    EXPECT_EQ(test::ShownMessages().size(), 1u);
}

// The award statue the player picked in the options was never shown: the blit read a fixed name.
TEST_F(PictureBlitsTest, TheAwardPictureIsThePlayersChoice) {
    // Both files exist, so a blit that used the fixed name would draw blue here instead of failing
    // to find a picture.
    test::WriteSolidPicture("PicOther/award.bmp", 10, 10, kBlue);
    test::WriteSolidPicture("PicOther/statue2.bmp", 10, 10, RGB(255, 215, 0));
    CurGame.AwardPicFile = "statue2.bmp";
    SpriteX = 0;
    SpriteY = 0;
    BlitOtherPicture();
    EXPECT_EQ(mb(0).Point(5, 5), RGB(255, 215, 0));
}

TEST_F(PictureBlitsTest, AssistantPictureSetsTheRegistersAndIsFramedAt10By25) {
    // Larger than the 350 x 450 area the blit sets, so the picture is cut on both sides.
    test::WriteSolidPicture("PicAsst/helper.jpg", 400, 500, kBlue);
    // The fixture's 120 x 100 box is too small for this picture, so a larger one takes its place
    // as box 0.
    PictureBox& p = panels.Add("mb0big", 400, 500, kWhite);
    Hooks.mb[0] = &p;
    CurPlayer = 1;
    Players[1].AssistantPicture = "helper.jpg";
    BlitAssistantPicture();
    EXPECT_TRUE(p.AutoRedraw());
    EXPECT_EQ(SpriteW, 350);
    EXPECT_EQ(SpriteH, 450);
    EXPECT_EQ(SpriteX, 10);
    EXPECT_EQ(SpriteY, 25);
    EXPECT_EQ(p.Point(10, 25), kLight);
    // The last framed pixel: 10 + 350 - 1 across and 25 + 450 - 1 down.
    EXPECT_EQ(p.Point(359, 474), kDark);
    EXPECT_EQ(p.Point(360, 200), kWhite);

    // A name missing from the folder is skipped.
    p.Cls();
    Players[1].AssistantPicture = "absent.jpg";
    BlitAssistantPicture();
    EXPECT_EQ(p.Point(10, 25), kWhite);
}

TEST_F(PictureBlitsTest, OfficeLayersStackWithTheKeyTransparent) {
    // The composed buffer takes its width from the screen's, as the check on BlitBack below shows.
    ScrWidth = 40;
    PictureBox& img = panels.Add("ImgPic", 40, 500, kWhite);
    Hooks.ImgPic = &img;
    BlitBack.SetBackColor(RGB(9, 9, 9));
    test::WriteSolidPicture("PicOffice/Office_BG/room.bmp", 40, 500, RGB(100, 0, 0));
    test::WritePicture("PicOffice/Office_Floor/floor.bmp", 40, 500,
                       [](int, int y) { return y >= 400 ? RGB(0, 100, 0) : KeyMagenta; });
    // Furniture narrower than the screen: the buffer's back colour shows beside it.
    test::WritePicture("PicOffice/Office_Furniture/desk.bmp", 20, 500,
                       [](int x, int) { return x >= 10 ? RGB(0, 0, 100) : KeyMagenta; });
    // Listed from back to front. The empty name and the missing file are passed over without
    // stopping the layers after them, and the blanks after the last name are trimmed.
    Hooks.OfficeLayers = [] {
        return std::array<std::string, 5>{"room.bmp", "floor.bmp", "", "missing.bmp",
                                          "desk.bmp   "};
    };
    ComposeOfficePicture();
    EXPECT_FALSE(img.AutoRedraw());
    // Floor and desk are both magenta here, so the room shows through. At (5, 450) the floor
    // covers the room, and at (15, 450) the desk covers both.
    EXPECT_EQ(img.ShownPixel(5, 100), RGB(100, 0, 0));
    EXPECT_EQ(img.ShownPixel(5, 450), RGB(0, 100, 0));
    EXPECT_EQ(img.ShownPixel(15, 450), RGB(0, 0, 100));
    // Past the desk's 20 columns the back colour replaces even the room: a narrow layer covers the
    // full width, and only magenta lets lower layers through.
    EXPECT_EQ(img.ShownPixel(30, 100), RGB(9, 9, 9));
    EXPECT_EQ(BlitBack.Width(), 40);
    EXPECT_EQ(BlitBack.Height(), 500);

    // With no layer named the preview is left as it was.
    img.SetAutoRedraw(true);
    img.Cls();
    // Five empty strings, so there is nothing to compose and the cleared preview must stay white.
    Hooks.OfficeLayers = [] { return std::array<std::string, 5>{}; };
    ComposeOfficePicture();
    EXPECT_EQ(img.ShownPixel(5, 100), kWhite);
}

}  // namespace
}  // namespace velmora
