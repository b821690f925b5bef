// The opening-credits renderer on small fixtures: the composed frame (background, dim, picture
// elements, guidelines, text elements in draw order with highlight and shadow) and the fades
// and pause through their recorded pauses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/data_files_fixture.h"
#include "credits/credit_layout.h"
#include "credits/opening_credits.h"
#include "credits/opening_credits_renderer.h"
#include "gfx/main_window_values.h"
#include "credits/credits_fixture.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/picture_box.h"
#include "support/test_support.h"

namespace velmora::test {
namespace {

// Draws credit type 1 of the shared design records into one picture box and reads the result back
// as pixels, recorded text calls or recorded pauses. Each test sets a few record fields and then
// redraws in one of two ways: through Still(), which gives the finished frame at once, or by
// calling RedrawOpeningCredits directly, which plays the fades and the pause. The records and
// screen values are globals, so SetUp puts them back to a known state before each test. The frame
// is 560 by 315 and sits at the left of the 571-pixel-wide box.
class Renderer : public ::testing::Test {
  protected:
    void SetUp() override {
        ScrWidth = 1024;
        ScrHeight = 768;
        SetCreditsPreviewSize(1024, 768);
        // The order matters: allocation zeroes the records, the reset then puts in its own
        // starting values, and it also switches types off, so TypeInUse[1] is set only after both.
        AllocOpeningCreditsRecs();
        ResetOpeningCredits();
        CurCreditType = 1;
        Design().TypeInUse[1] = true;
        target.Move(0, 0, 571, 315);
        target.SetBackColor(RGB(0, 0, 0));
        target.SetAutoRedraw(true);
        target.Cls();
        ClearPausesAsked();
    }
    // The recorder set by a test holds a reference to that test's local vector, so it must be gone
    // before another test draws text.
    void TearDown() override { SetTextRecorder(nullptr); }
    static CreditsRec& Design() { return CreditsDesign; }
    // A nonzero DesignerRedraw asks for the still frame: guidelines may show, and no fade or delay
    // runs. It goes back to 0 so that a later direct call is animated.
    void Still() {
        DesignerRedraw = -1;
        RedrawOpeningCredits(target);
        DesignerRedraw = 0;
    }
    PictureBox target{"creditBG"};
};

TEST_F(Renderer, BackgroundCopiedOrStretchedOrBlack) {
    WritePicture("PicCreditsBG/exact.bmp", 560, 315, RGB(10, 200, 10));
    // At 56 by 32 this picture ends far short of (559, 314), so its colour in that corner can only
    // come from stretching.
    WritePicture("PicCreditsBG/small.bmp", 56, 32, RGB(200, 10, 10));
    struct Case {
        const char* name;
        Colour at559;  // the colour at the frame's bottom-right corner
    };
    // background name: what the frame shows at (559, 314)
    for (const Case c : {Case{"exact.bmp", RGB(10, 200, 10)}, Case{"small.bmp", RGB(200, 10, 10)},
                         Case{"", RGB(0, 0, 0)}}) {
        // The black case runs after the two coloured ones, so it also shows that an earlier
        // background does not stay in the box.
        CreditsImages.BackgroundName[1] = c.name;
        Still();
        EXPECT_EQ(target.Point(559, 314), c.at559) << c.name;
    }
}

TEST_F(Renderer, DimOverTheFrame) {
    WritePicture("PicCreditsBG/grey.bmp", 560, 315, RGB(200, 200, 200));
    CreditsImages.BackgroundName[1] = "grey.bmp";
    struct Case {
        std::int32_t colour;
        int opacity;
        Colour shown;
    };
    // dim colour, opacity: the frame's colour
    const Case cases[] = {{-1, 255, RGB(200, 200, 200)},
                          {0, 0, RGB(200, 200, 200)},
                          {static_cast<std::int32_t>(RGB(0, 0, 255)), 255, RGB(0, 0, 255)}};
    // A colour of -1 means no dim, even at opacity 255. Colour 0 is a real black, and there it is
    // the opacity of 0 that leaves the grey alone. Opacity 255 covers the background completely.
    for (const Case& c : cases) {
        Design().DimColor[1] = c.colour;
        Design().DimOpacity[1] = static_cast<std::uint8_t>(c.opacity);
        Still();
        EXPECT_EQ(target.Point(10, 10), c.shown) << c.colour << "/" << c.opacity;
    }
    // No background: the dim still tints the black.
    CreditsImages.BackgroundName[1] = "";
    Design().DimColor[1] = static_cast<std::int32_t>(RGB(0, 0, 255));
    Design().DimOpacity[1] = 128;
    Still();
    // Blue 255 at opacity 128 over black gives about 128; the limit of 100 leaves room for
    // rounding.
    EXPECT_GT(BlueOf(target.Point(10, 10)), 100);
}

TEST_F(Renderer, PictureElementsClampedWrittenBackAndKeyed) {
    WritePicture("PicCreditsBG/Fyrandel/box.bmp", 100, 50, RGB(255, 255, 0), true);
    WritePicture("PicCreditsBG/Fyrandel/wide.bmp", 600, 20, RGB(0, 255, 255));
    struct Case {
        const char* name;
        int x, y;
        int wantX, wantY;
    };
    // picture, stored place: the place it is drawn at and written back
    const Case cases[] = {
        {"box.bmp", -5, -9, 0, 0}, {"box.bmp", 500, 300, 460, 265}, {"wide.bmp", 10, 10, -40, 10}};
    // Places are held inside the 560 by 315 frame. The 100 by 50 box at (500, 300) moves to 560 -
    // 100 = 460 and 315 - 50 = 265. The 600-wide picture cannot fit, and the right edge wins over
    // the left: 560 - 600 = -40, not 0.
    for (const Case& c : cases) {
        Design().PictureName(1, 1) = c.name;
        Design().PictureX(1, 1) = static_cast<std::int16_t>(c.x);
        Design().PictureY(1, 1) = static_cast<std::int16_t>(c.y);
        Still();
        EXPECT_EQ(Design().PictureX(1, 1), c.wantX) << c.name << c.x;
        EXPECT_EQ(Design().PictureY(1, 1), c.wantY) << c.name << c.x;
    }
    Design().PictureName(1, 1) = "box.bmp";
    Design().PictureX(1, 1) = 100;
    Design().PictureY(1, 1) = 100;
    Still();
    EXPECT_EQ(target.Point(100, 100), RGB(255, 255, 0));
    // (150, 125) is the middle of the box, 50 and 25 pixels in from its corner at (100, 100).
    EXPECT_EQ(target.Point(150, 125), RGB(0, 0, 0)) << "magenta shows the frame";
    // A name that is not one plain file name is skipped.
    Design().PictureName(1, 1) = "../box.bmp";
    Still();
    // The draw before this one left yellow here, so black proves both the skip and the fresh
    // frame.
    EXPECT_EQ(target.Point(100, 100), RGB(0, 0, 0));
}

TEST_F(Renderer, TextElementsInDrawOrderWithEffects) {
    std::vector<std::string> drawn;
    SetTextRecorder([&](const TextDrawCall& c) { drawn.push_back(c.text); });
    for (int e = 1; e <= 4; ++e) CreditsElements.ElementText(1, e) = "E" + std::to_string(e);
    // Orders: element 1 has 3, elements 2 and 3 share 2 (the lower one is drawn), element 4 has 0
    // (never drawn), and no element holds 1.
    Design().DrawOrder(1, 1) = 3;
    Design().DrawOrder(1, 2) = 2;
    Design().DrawOrder(1, 3) = 2;
    Design().DrawOrder(1, 4) = 0;
    Still();
    EXPECT_EQ(drawn, (std::vector<std::string>{"E2", "E1"}));

    drawn.clear();
    Design().DrawOrder(1, 1) = 1;
    Design().HighlightDistance(1, 1) = 3;
    Design().HighlightFullBorder(1, 1) = true;
    Design().ShadowDistance(1, 1) = 2;
    // Elements 2 and 3 are switched off so that the counts below belong to element 1 alone.
    Design().DrawOrder(1, 2) = 0;
    Design().DrawOrder(1, 3) = 0;
    Still();
    // A full border at distance 3 costs 4 x 3 = 12 copies. The shadow is a single copy whatever
    // its distance, and the text itself comes last, which makes 14 calls.
    EXPECT_EQ(drawn.size(), 12u + 1 + 1) << "four highlight copies per pixel, shadow, text";

    drawn.clear();
    Design().HighlightDistance(1, 1) = 500;  // from an element file: drawn as 100
    Still();
    EXPECT_EQ(drawn.size(), 400u + 1 + 1);
}

TEST_F(Renderer, GuidelinesOnAStillPreviewOnly) {
    bool checked = true;
    OpeningCreditsHost.GuidelinesChecked = [&] { return checked; };
    OpeningCreditsHost.PreviewWidth = [] { return 571; };
    OpeningCreditsHost.PreviewHeight = [] { return 315; };
    Still();
    // The centre lines cross at (280, 157), half of 560 and of 315. The paler lines checked lie 30
    // above and 150 below the middle one, and the tick is read 30 to the left of the centre and 3
    // above the line.
    EXPECT_EQ(target.Point(105, 157), RGB(255, 255, 0));
    EXPECT_EQ(target.Point(280, 50), RGB(255, 255, 0));
    EXPECT_EQ(target.Point(105, 127), RGB(139, 190, 252));
    EXPECT_EQ(target.Point(105, 307), RGB(139, 190, 252));
    EXPECT_EQ(target.Point(250, 154), RGB(139, 190, 252)) << "a tick";
    RedrawOpeningCredits(target);  // animated: no guidelines
    EXPECT_EQ(target.Point(105, 157), RGB(0, 0, 0));
}

TEST_F(Renderer, TypeNotInUseLeavesTheTarget) {
    target.FilledBox(0, 0, 10, 10, RGB(9, 9, 9));
    Design().TypeInUse[1] = false;
    Still();
    // The box painted beforehand survives, so an unused type returns before anything is cleared.
    EXPECT_EQ(target.Point(5, 5), RGB(9, 9, 9));
}

TEST_F(Renderer, FadesAndPauseThroughRecordedPauses) {
    CreditsRec& d = Design();
    struct Case {
        const char* what;
        int fadeIn, speed, step, fadeOut, delay;
        bool still;
        std::vector<int> pauses;
        int outSpeed = 0, outStep = 0;  // the fade-out's own; 0 fades by 4 with 40 ms pauses
    };
    auto rep = [](int n, int ms) { return std::vector<int>(static_cast<std::size_t>(n), ms); };
    // The expected order of a full run: 14 fade-in pauses, the 700 ms delay, then the fade-out.
    std::vector<int> withOut = rep(14, 25);
    withOut.push_back(700);
    const std::vector<int> out = rep(35, 40);
    withOut.insert(withOut.end(), out.begin(), out.end());
    // fade in, speed, step, fade out, delay (ms), still: the pauses asked
    const Case cases[] = {{"defaults", -1, 25, 10, 0, 0, false, rep(14, 25)},
                          {"step 0 as 10", -1, 25, 0, 0, 0, false, rep(14, 25)},
                          {"speed 0 as 25", -1, 0, 10, 0, 0, false, rep(14, 25)},
                          {"step above 139", -1, 30, 200, 0, 0, false, rep(1, 30)},
                          {"fade-out", 0, 25, 10, -1, 0, false, out},
                          {"all three", -1, 25, 10, -1, 700, false, withOut},
                          {"still", -1, 25, 10, -1, 700, true, {}},
                          // The fade-out's own speed and step were stored and never used.
                          {"fade-out 30 ms, step 3", 0, 25, 10, -1, 0, false, rep(47, 30), 30, 3},
                          {"fade-out step above 139", 0, 25, 10, -1, 0, false, rep(1, 9), 9, 200}};
    // The pause count is 139 divided by the step, rounded up: 14 for step 10, 35 for step 4, 47
    // for step 3, and 1 for a step above 139. Every row sets all the fields, because a run can
    // write a default back into the record.
    for (const Case& c : cases) {
        d.FadeIn = static_cast<std::int16_t>(c.fadeIn);
        d.FadeInSpeed = static_cast<std::uint8_t>(c.speed);
        d.FadeInStep = static_cast<std::uint8_t>(c.step);
        d.FadeOut = static_cast<std::int16_t>(c.fadeOut);
        d.FadeOutSpeed = static_cast<std::uint8_t>(c.outSpeed);
        d.FadeOutStep = static_cast<std::uint8_t>(c.outStep);
        d.DelayDisplay = c.delay > 0;
        d.DelayMs = static_cast<std::int16_t>(c.delay);
        ClearPausesAsked();
        if (c.still)
            Still();
        else
            RedrawOpeningCredits(target);
        EXPECT_EQ(PausesAsked(), c.pauses) << c.what;
    }
    // The last row left FadeIn at 0, so the default speed is stored even when no fade-in plays.
    // The default step is used for the run only.
    d.FadeInSpeed = 0;
    d.FadeInStep = 0;
    RedrawOpeningCredits(target);
    EXPECT_EQ(d.FadeInSpeed, 25) << "stored";
    EXPECT_EQ(d.FadeInStep, 0) << "not stored";
}

}  // namespace
}  // namespace velmora::test
