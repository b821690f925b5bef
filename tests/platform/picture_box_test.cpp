// The picture box: persistent image, lines and boxes, text layout, pictures and the blits.
#include "platform/picture_box.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <filesystem>
#include <vector>

#include "platform/paths.h"
#include "gfx/picture_box_widget.h"
#include "support/test_support.h"

namespace velmora {
namespace {

constexpr Colour kWhite = RGB(255, 255, 255);
constexpr Colour kRed = RGB(255, 0, 0);
constexpr Colour kBlue = RGB(0, 0, 255);

// A box of one colour with its persistent drawing on.
struct Filled {
    PictureBox box;
    Filled(int w, int h, Colour c) : box("fixture", w, h) {
        box.SetBackColor(c);
        box.SetAutoRedraw(true);
    }
};

TEST(PictureBoxTest, PersistentImageRules) {
    PictureBox box("panel", 20, 10);
    box.SetPicture(Picture::Solid(8, 8, kBlue));
    box.SetBackColor(kWhite);
    EXPECT_EQ(box.ShownPixel(3, 3), kBlue) << "the picture lies at the top-left";
    EXPECT_EQ(box.ShownPixel(12, 3), kWhite) << "the back colour shows beside it";

    // Drawn with AutoRedraw on: stays after a repaint.
    box.SetAutoRedraw(true);
    box.PSet(15, 5, kRed);
    box.Refresh();
    EXPECT_EQ(box.ShownPixel(15, 5), kRed);

    // Drawn with AutoRedraw off: on the screen only, gone after a repaint.
    box.SetAutoRedraw(false);
    box.PSet(16, 5, kRed);
    EXPECT_EQ(box.ShownPixel(16, 5), kRed);
    box.Refresh();
    EXPECT_EQ(box.ShownPixel(16, 5), kWhite);
    EXPECT_EQ(box.ShownPixel(15, 5), kRed);

    // Clear with AutoRedraw on brings the background back, with CurrentX/Y at 0.
    box.SetAutoRedraw(true);
    box.SetCurrentX(7);
    box.Cls();
    box.Refresh();
    EXPECT_EQ(box.ShownPixel(15, 5), kWhite);
    EXPECT_EQ(box.ShownPixel(3, 3), kBlue);
    EXPECT_EQ(box.CurrentX(), 0);

    // The image made the picture: a later clear brings the drawing back.
    box.PSet(18, 8, kRed);
    box.PictureFromImage();
    box.PSet(1, 1, kRed);
    box.Cls();
    EXPECT_EQ(box.Point(18, 8), kRed);
    EXPECT_EQ(box.Point(1, 1), kBlue);

    // A new back colour erases the persistent drawing but keeps the picture.
    box.PSet(2, 2, kRed);
    box.SetBackColor(RGB(0, 255, 0));
    EXPECT_EQ(box.Point(2, 2), kBlue);
    EXPECT_EQ(box.Point(18, 8), kRed) << "part of the picture now";
    box.ClearPicture();
    EXPECT_EQ(box.Point(18, 8), RGB(0, 255, 0));
}

TEST(PictureBoxTest, ResizeKeepsTheDrawingAndAutoSizeFollowsThePicture) {
    Filled f(4, 4, kWhite);
    f.box.PSet(1, 1, kRed);
    f.box.SetWidth(8);
    EXPECT_EQ(f.box.Point(1, 1), kRed);
    EXPECT_EQ(f.box.Point(7, 1), kWhite);
    f.box.SetAutoSize(true);
    f.box.SetPicture(Picture::Solid(5, 3, kBlue));
    EXPECT_EQ(f.box.Width(), 5);
    EXPECT_EQ(f.box.Height(), 3);
    EXPECT_EQ(f.box.Point(1, 1), kBlue) << "a new picture redraws the image";
}

// The image, its picture and the screen hold pixels in common until one of them is drawn on or
// cleared: each keeps what it held then.
TEST(PictureBoxTest, ImagePictureAndScreenKeepTheirOwnPixels) {
    Filled f(6, 4, kWhite);
    f.box.PSet(1, 1, kRed);
    const Picture taken = f.box.Image();
    f.box.PSet(2, 2, kRed);
    f.box.Cls();
    EXPECT_EQ(taken.Pixel(1, 1), kRed);
    EXPECT_EQ(taken.Pixel(2, 2), kWhite) << "drawn after the picture was taken";
    EXPECT_EQ(f.box.ShownPixel(1, 1), kWhite);

    // A screen-only drawing and the persistent one part at a resize, each kept.
    f.box.PSet(1, 1, kBlue);
    f.box.SetAutoRedraw(false);
    f.box.PSet(3, 3, kRed);
    f.box.SetWidth(8);
    EXPECT_EQ(f.box.ShownPixel(3, 3), kRed);
    EXPECT_EQ(f.box.ShownPixel(1, 1), kBlue);
    f.box.Refresh();
    EXPECT_EQ(f.box.ShownPixel(3, 3), kWhite) << "the screen-only drawing goes at a repaint";
    EXPECT_EQ(f.box.ShownPixel(1, 1), kBlue);
    EXPECT_EQ(f.box.ShownPixel(7, 1), kWhite);
}

TEST(PictureBoxTest, LinesStopShortOfTheirEndAndBoxesIncludeBothCorners) {
    Filled f(10, 10, kWhite);
    PictureBox& b = f.box;
    b.Line(1, 1, 5, 1, kRed);
    EXPECT_EQ(b.Point(1, 1), kRed);
    EXPECT_EQ(b.Point(4, 1), kRed);
    EXPECT_EQ(b.Point(5, 1), kWhite) << "the end point is not drawn";
    EXPECT_EQ(b.CurrentX(), 5);
    b.Line(8, 8, 8, 3, kRed);  // upwards
    EXPECT_EQ(b.Point(8, 8), kRed);
    EXPECT_EQ(b.Point(8, 4), kRed);
    EXPECT_EQ(b.Point(8, 3), kWhite);

    Filled g(10, 10, kWhite);
    g.box.Box(2, 2, 6, 5, kBlue);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{2, 2}, {6, 2}, {2, 5}, {6, 5}, {4, 5}})
        EXPECT_EQ(g.box.Point(x, y), kBlue) << x << "," << y;
    EXPECT_EQ(g.box.Point(4, 3), kWhite) << "a transparent fill leaves the inside";
    EXPECT_EQ(g.box.Point(7, 5), kWhite);
    g.box.SetFillStyle(FillSolid);
    g.box.SetFillColor(kRed);
    g.box.Box(2, 2, 6, 5, kBlue);
    EXPECT_EQ(g.box.Point(4, 3), kRed);
    g.box.FilledBox(0, 8, 3, 9, kBlue);
    EXPECT_EQ(g.box.Point(3, 9), kBlue);
    EXPECT_EQ(g.box.Point(4, 9), kWhite);
}

TEST(PictureBoxTest, BitBltCopyAndXorAndStretch) {
    Filled src(2, 1, kWhite);
    src.box.PSet(0, 0, RGB(0x0F, 0xF0, 0x33));
    src.box.PSet(1, 0, RGB(0xFF, 0x00, 0x0F));
    struct Case {
        std::uint32_t rop;
        Colour dest;
        Colour want0;
        Colour want1;
    };
    // raster op, destination colour, results at x 0 and 1
    const Case cases[] = {
        {SRCCOPY, RGB(0x55, 0x55, 0x55), RGB(0x0F, 0xF0, 0x33), RGB(0xFF, 0x00, 0x0F)},
        {SRCAND, RGB(0x3C, 0x3C, 0xFF), RGB(0x0C, 0x30, 0x33), RGB(0x3C, 0x00, 0x0F)},
        {SRCINVERT, RGB(0x3C, 0x3C, 0xFF), RGB(0x33, 0xCC, 0xCC), RGB(0xC3, 0x3C, 0xF0)},
    };
    for (const Case& c : cases) {
        Filled d(3, 1, c.dest);
        EXPECT_TRUE(BitBlt(&d.box, 0, 0, 2, 1, &src.box, 0, 0, c.rop));
        EXPECT_EQ(d.box.Point(0, 0), c.want0) << std::hex << c.rop;
        EXPECT_EQ(d.box.Point(1, 0), c.want1) << std::hex << c.rop;
        EXPECT_EQ(d.box.Point(2, 0), c.dest);
    }
    // Outside the source nothing is copied; a missing box draws nothing.
    Filled d(4, 1, kBlue);
    EXPECT_TRUE(BitBlt(&d.box, 0, 0, 4, 1, &src.box, 0, 0, SRCCOPY));
    EXPECT_EQ(d.box.Point(2, 0), kBlue);
    EXPECT_FALSE(BitBlt(nullptr, 0, 0, 1, 1, &src.box, 0, 0, SRCCOPY));

    Filled big(4, 2, kWhite);
    EXPECT_TRUE(StretchBlt(&big.box, 0, 0, 4, 2, &src.box, 0, 0, 2, 1, SRCCOPY));
    EXPECT_EQ(big.box.Point(1, 1), RGB(0x0F, 0xF0, 0x33));
    EXPECT_EQ(big.box.Point(2, 0), RGB(0xFF, 0x00, 0x0F));
    EXPECT_EQ(big.box.Point(3, 1), RGB(0xFF, 0x00, 0x0F));
}

TEST(PictureBoxTest, AlphaBlendChannelArithmetic) {
    // (alpha x fill + (255 - alpha) x old) / 255, rounded to the nearest
    struct Case {
        int alpha;
        Colour fill;
        Colour old;
        Colour want;
    };
    const Case cases[] = {
        {0, RGB(0, 0, 0), RGB(200, 100, 255), RGB(200, 100, 255)},
        {170, RGB(0, 0, 0), RGB(255, 100, 200), RGB(85, 33, 67)},
        {170, RGB(56, 56, 56), RGB(255, 0, 128), RGB(122, 37, 80)},
        {255, RGB(56, 7, 200), RGB(255, 100, 0), RGB(56, 7, 200)},
        {90, RGB(0, 0, 128), RGB(255, 255, 255), RGB(165, 165, 210)},
    };
    for (const Case& c : cases) {
        Filled fill(2, 2, c.fill);
        Filled target(3, 3, c.old);
        EXPECT_TRUE(AlphaBlend(&target.box, 1, 1, 2, 2, &fill.box, 0, 0, 2, 2,
                               ConstantAlphaBlend(c.alpha)));
        EXPECT_EQ(target.box.Point(2, 2), c.want) << "alpha " << c.alpha;
        EXPECT_EQ(target.box.Point(0, 0), c.old);
    }
    EXPECT_EQ(ConstantAlphaBlend(170), 170 * 65536);

    // Failures leave the target unchanged.
    Filled fill(2, 2, kRed);
    Filled target(3, 3, kWhite);
    EXPECT_FALSE(
        AlphaBlend(&target.box, 0, 0, 0, 2, &fill.box, 0, 0, 0, 2, ConstantAlphaBlend(255)));
    EXPECT_FALSE(
        AlphaBlend(&target.box, 0, 0, 3, 3, &fill.box, 0, 0, 3, 3, ConstantAlphaBlend(255)))
        << "a source rectangle outside the source";
    EXPECT_FALSE(AlphaBlend(&target.box, 0, 0, 2, 2, &fill.box, 0, 0, 2, 2, 255 << 24));
    EXPECT_EQ(target.box.Point(0, 0), kWhite);
}

TEST(PictureBoxTest, FontsAreMappedAndSizedAt96Dpi) {
    EXPECT_EQ(MappedFontFamily("Arial"), "Liberation Sans");
    EXPECT_EQ(MappedFontFamily("times new roman"), "Liberation Serif");
    EXPECT_EQ(MappedFontFamily("Courier New"), "Liberation Mono");
    EXPECT_EQ(MappedFontFamily("Verdana"), "DejaVu Sans");
    EXPECT_EQ(MappedFontFamily("Small Fonts"), "Liberation Sans");
    EXPECT_EQ(MappedFontFamily("Tahoma"), "Tahoma");
    EXPECT_EQ(FontPixelSize(8.25), 11);
    EXPECT_EQ(FontPixelSize(10), 13);
    EXPECT_EQ(FontPixelSize(12), 16);
}

class TextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetTextRecorder([this](const TextDrawCall& c) { calls.push_back(c); });
        box.SetAutoRedraw(true);
        box.SetFont(FontSpec{"Arial", 10});
    }
    void TearDown() override { SetTextRecorder({}); }
    PictureBox box{"text", 300, 200};
    std::vector<TextDrawCall> calls;
};

TEST_F(TextTest, PrintMovesToTheNextLineOrStaysOnIt) {
    box.SetForeColor(kRed);
    box.SetCurrentX(10);
    box.SetCurrentY(5);
    const int w = box.TextWidth("Studio");
    const int h = box.TextHeight("Studio");
    EXPECT_GT(w, 0);
    EXPECT_EQ(box.TextHeight("a\r\nb"), 2 * h);
    box.Print("Studio", true);
    EXPECT_EQ(box.CurrentX(), 10 + w);
    EXPECT_EQ(box.CurrentY(), 5);
    box.Print("!");
    EXPECT_EQ(box.CurrentX(), 0);
    EXPECT_EQ(box.CurrentY(), 5 + h);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, TextDrawCall::Print);
    EXPECT_EQ(calls[0].text, "Studio");
    EXPECT_EQ(calls[0].rect, (TextRect{10, 5, 10 + w, 5 + h}));
    EXPECT_EQ(calls[0].colour, kRed);
    EXPECT_EQ(calls[0].font.name, "Arial");
}

TEST_F(TextTest, WordBreakLinesAndCalcRect) {
    const int h = box.TextHeight("x");
    const int wordW = box.TextWidth("word");
    const int pairW = box.TextWidth("word word");
    // A rectangle wide enough for two words but not three.
    TextRect r{0, 0, pairW + 2, 100};
    EXPECT_EQ(box.DrawText("word word word word word", r, DT_WORDBREAK | DT_CALCRECT), 3 * h);
    EXPECT_EQ(r.bottom, 3 * h);
    EXPECT_EQ(r.right, pairW) << "calc-rect narrows to the widest line";
    EXPECT_TRUE(calls.empty()) << "calc-rect draws nothing";

    // CR LF breaks a line; a word wider than the line stays whole.
    TextRect r2{0, 0, wordW + 1, 100};
    EXPECT_EQ(box.DrawText("word\r\nword", r2, DT_WORDBREAK | DT_CALCRECT), 2 * h);
    TextRect r3{0, 0, 5, 100};
    EXPECT_EQ(box.DrawText("enormous", r3, DT_WORDBREAK | DT_CALCRECT), h);
    EXPECT_EQ(r3.right, box.TextWidth("enormous"));
    // Without word break a long line stays one line; single-line mode ignores CR LF.
    TextRect r4{0, 0, 5, 100};
    EXPECT_EQ(box.DrawText("a b c", r4, DT_CALCRECT), h);
    TextRect r5{0, 0, 200, 100};
    EXPECT_EQ(box.DrawText("a\r\nb", r5, DT_SINGLELINE | DT_CALCRECT), h);
}

TEST_F(TextTest, AlignmentClippingAndPrefixes) {
    box.SetForeColor(RGB(0, 0, 0));
    box.SetBackColor(kWhite);
    const int h = box.TextHeight("x");
    // Vertical centring returns the offset of the text's bottom from the top.
    TextRect r{0, 0, 100, 40};
    EXPECT_EQ(box.DrawText("Hi", r, DT_SINGLELINE | DT_VCENTER | DT_CENTER), (40 - h) / 2 + h);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, TextDrawCall::DrawText);
    EXPECT_EQ(calls[0].flags, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    EXPECT_EQ(calls[0].rect, r);

    // Right alignment puts the text against the right edge; nothing beyond the clip rectangle.
    box.Cls();
    TextRect right{0, 50, 120, 50 + h};
    box.DrawText("MMMMMMMMMMMMMMMMMMMM", right, DT_RIGHT | DT_SINGLELINE);
    bool inkOutside = false;
    for (int y = 50; y < 50 + h; ++y)
        if (box.Point(125, y) != kWhite) inkOutside = true;
    EXPECT_FALSE(inkOutside);

    // "&&" is one ampersand and "&x" prints x: the prefixed text measures like the plain one.
    TextRect a{0, 0, 300, 100};
    TextRect b{0, 0, 300, 100};
    box.DrawText("R&&D &File", a, DT_SINGLELINE | DT_CALCRECT);
    box.DrawText("R&D File", b, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
    EXPECT_EQ(a.right, b.right);
}

TEST(PictureTest, LoadsSavesAndRefusesMissingFiles) {
    Filled f(6, 4, kBlue);
    f.box.PSet(2, 1, kRed);
    std::filesystem::create_directories(test::DataDir() / "MstPics");
    ASSERT_TRUE(f.box.SaveImageBmp(DataPath + "\\MstPics\\Saved.bmp"));
    const Picture p = Picture::Load(DataPath + "\\MstPics\\saved.bmp");
    ASSERT_FALSE(p.Empty());
    EXPECT_EQ(p.Width(), 6);
    EXPECT_EQ(p.Pixel(2, 1), kRed);

    // A one-pixel red GIF.
    const unsigned char gif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80,
                                 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04,
                                 0x00, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01,
                                 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    test::WriteDataFile("PicOther/dot.gif",
                        std::string(reinterpret_cast<const char*>(gif), sizeof gif));
    EXPECT_EQ(Picture::Load(DataPath + "\\PicOther\\dot.gif").Pixel(0, 0), kRed);

    PictureBox box("b", 3, 3);
    EXPECT_FALSE(box.LoadPicture(DataPath + "\\MstPics\\none.bmp"));
    test::WriteDataFile("MstPics/junk.jpg", "not a picture");
    EXPECT_FALSE(box.LoadPicture(DataPath + "\\MstPics\\junk.jpg"));
    EXPECT_TRUE(box.GetPicture().Empty());
}

// A picture loaded again is decoded again only when its file changed: a file rewritten at
// once with another picture of the same size shows the new one, and a file gone loads nothing.
TEST(PictureTest, ALoadAfterTheFileChangedShowsTheNewPicture) {
    std::filesystem::create_directories(test::DataDir() / "PicOffice");
    const std::string path = DataPath + "\\PicOffice\\office01.bmp";
    Filled blue(5, 3, kBlue);
    Filled red(5, 3, kRed);
    ASSERT_TRUE(blue.box.SaveImageBmp(path));
    EXPECT_EQ(Picture::Load(path).Pixel(4, 2), kBlue);
    EXPECT_EQ(Picture::Load(path).Pixel(4, 2), kBlue) << "the same file, the same picture";
    ASSERT_TRUE(red.box.SaveImageBmp(path));
    EXPECT_EQ(Picture::Load(path).Pixel(4, 2), kRed);
    std::filesystem::remove(test::DataDir() / "PicOffice" / "office01.bmp");
    EXPECT_TRUE(Picture::Load(path).Empty());
}

TEST(PictureBoxWidgetTest, FollowsTheBoxAndPaintsWhatItsScreenShows) {
    QWidget window;
    window.resize(200, 100);
    PictureBox hidden("BlendBack", 10, 10);
    hidden.SetVisible(false);
    PictureBoxWidget hiddenWidget(hidden, &window);
    PictureBox box("mb1", 40, 30);
    box.SetBackColor(RGB(0, 0, 255));
    PictureBoxWidget widget(box, &window);
    window.show();
    EXPECT_FALSE(hiddenWidget.isVisible()) << "a hidden box stays hidden when its window shows";
    box.Move(10, 20, 50, 40);
    EXPECT_EQ(widget.geometry(), QRect(10, 20, 50, 40));
    EXPECT_TRUE(widget.isVisible());
    box.SetAutoRedraw(true);
    box.PSet(3, 4, RGB(255, 0, 0));
    const QImage shot = widget.grab().toImage();
    EXPECT_EQ(shot.pixel(3, 4) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(shot.pixel(30, 30) & 0xFFFFFF, 0x0000FFu);
    hidden.SetVisible(true);
    hidden.ZOrder();
    EXPECT_TRUE(hiddenWidget.isVisible());
    EXPECT_EQ(window.children().last(), &hiddenWidget) << "brought to the front";
    box.SetVisible(false);
    EXPECT_FALSE(widget.isVisible());
}

TEST(PictureBoxTest, AWidgetOutlivingItsBoxIsDeletedWithoutTouchingIt) {
    // A window's boxes went before its child widgets, whose deletion then wrote to freed memory.
    auto box = std::make_unique<PictureBox>("gone", 10, 10);
    const std::weak_ptr<const void> life = box->Lifetime();
    auto* widget = new PictureBoxWidget(*box);
    EXPECT_FALSE(life.expired());
    box.reset();
    EXPECT_TRUE(life.expired());
    delete widget;  // under the address sanitizer, a touch of the box fails here
}

}  // namespace
}  // namespace velmora
