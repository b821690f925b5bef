// The game title across the game background and the studio logo fade-in.
#include <gtest/gtest.h>

#include <vector>

#include "app/title_logo.h"
#include "core/project_file.h"
#include "gfx/main_window_values.h"
#include "gfx/sound.h"
#include "main_window_fixture.h"
#include "platform/audio.h"
#include "support/silent_wav.h"
#include "ui/main_window_layout.h"

namespace velmora {
namespace {

// Checks the game title drawn across GameBack and the studio logo's fade into a panel. The title
// tests set the screen size, record the text that is drawn and compare its rectangles, colours and
// font. The logo tests prepare two black panels, a white logo and a fanfare, and put a hook in
// place of the timer wait, so that each wait ends at once and a test can step in at a chosen tick.
// Screen size, hooks and project values are shared globals, so they are set before the draw or
// fade call that reads them.
struct TitleTest : test::MainWindowFixture {
    std::vector<TextDrawCall> calls;
    void DrawTitleAt(int w, int h) {
        ScrWidth = static_cast<std::int16_t>(w);
        ScrHeight = static_cast<std::int16_t>(h);
        WindowBoxes().GameBack.Move(0, 0, w, h);
        calls.clear();
        // A DT_CALCRECT call only measures and draws nothing. Leaving those out keeps the list at
        // two entries, shadow then title, however many font sizes are tried.
        SetTextRecorder([this](const TextDrawCall& c) {
            if (!(c.flags & DT_CALCRECT)) calls.push_back(c);
        });
        DrawGameTitle();
        // The recorder holds a pointer to this fixture, so it is removed before the fixture goes
        // away.
        SetTextRecorder({});
    }
};

TEST_F(TitleTest, TitleFitsBelowItsOwnTopOnEveryHeight) {
    // Regression: the bottom was compared with a fixed 170, which no size meets from about
    // 1,900 pixels of height on, and the shrinking loop never ended.
    struct Case {
        int w, h, top;
    };
    // The tops keep the proportion of 68 to 768, rounded: 68 * 1024 / 768 = 90.67 gives 91, and 68
    // * 2160 / 768 = 191.25 gives 191.
    const Case cases[] = {{1024, 768, 68}, {1280, 1024, 91}, {3840, 2160, 191}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        DrawTitleAt(c.w, c.h);
        ASSERT_EQ(calls.size(), 2u);
        const TextDrawCall& shadow = calls[0];
        const TextDrawCall& title = calls[1];
        EXPECT_EQ(title.text, "Velmora");
        EXPECT_EQ(title.flags, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        EXPECT_EQ(title.rect.left, 10);
        EXPECT_EQ(title.rect.top, c.top);
        EXPECT_EQ(title.rect.right, c.w);
        // The limit moves with the top. At a height of 2160 the text starts at 191, already past
        // 170, and may reach 361.
        EXPECT_LE(title.rect.bottom, c.top + 170);
        EXPECT_EQ(title.colour, RGB(124, 127, 19));
        EXPECT_EQ(title.font.name, "Times New Roman");
        EXPECT_EQ(shadow.colour, RGB(0, 0, 0));
        // The shadow is the title's rectangle moved one pixel right and down. It has to be drawn
        // first, or it would cover the title.
        EXPECT_EQ(shadow.rect, (TextRect{11, c.top + 1, c.w + 1, title.rect.bottom + 1}));
        EXPECT_EQ(WindowBoxes().GameBack.Font().size, title.font.size);
    }
}

TEST_F(TitleTest, TitleThatNeverFitsStopsAtTheSmallestSize) {
    // With the left edge at 10, a width of 20 leaves ten pixels for the whole title, so only the
    // lower limit on the size can end the shrinking.
    DrawTitleAt(20, 768);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].font.size, kMinTitleFontSize);
}

struct LogoTest : test::MainWindowFixture {
    int ticks = 0;
    int clickAt = 0;  // the tick on which the player clicks (0 never)
    void SetUp() override {
        MainWindowFixture::SetUp();
        PictureBox& mb4 = WindowBoxes().mb[4];
        mb4.Move(0, 0, 200, 100);
        mb4.SetBackColor(RGB(0, 0, 0));
        mb4.SetAutoRedraw(true);
        mb4.Cls();
        PictureBox& mb5 = WindowBoxes().mb[5];
        mb5.Move(0, 0, 200, 100);
        mb5.SetBackColor(RGB(0, 0, 0));
        mb5.SetAutoRedraw(true);
        // The logo is smaller than the 200 x 100 panels, so pixel (59, 39) is its last and (60,
        // 40) must still show the panel's black.
        test::WriteSolidPicture("PicLogo/Studio01.bmp", 60, 40, RGB(255, 255, 255));
        Players[1].LogoPicture = "Studio01.bmp";
        Players[1].FanfareFile = "fanfare01.wav";
        test::WriteDataFile("StudioFanfare/fanfare01.wav", test::SilentWav(10));
        // Both paths set TimerTick to report that the tick has come. The count goes up before it
        // is compared, so a clickAt of 0 can't match.
        AwaitTimerTick = [this] {
            ++ticks;
            if (ticks == clickAt) {
                // What a click does to a timed wait.
                WaitActive = 0;
                StopSound();
                TimerTick = -1;
                return;
            }
            TimerTick = -1;
        };
        CurProject.CreditsOn = Flag::True;  // the film's logo fades in
        WaitActive = -1;
    }
};

TEST_F(LogoTest, FadesInOverEightyFiveTicks) {
    std::vector<AnyTimerState> timer;
    AnyTimerChanged = [&] { timer.push_back(AnyTimer); };
    FadeInStudioLogo(1);
    EXPECT_EQ(ticks, 85);
    ASSERT_EQ(timer.size(), 2u);
    EXPECT_TRUE(timer[0].Enabled);
    EXPECT_EQ(timer[0].Interval, 25);
    EXPECT_FALSE(timer[1].Enabled);
    const PictureBox& mb4 = WindowBoxes().mb[4];
    // Steps of three from strength 1 reach 253 on the 85th, which would leave this pixel at 253;
    // 255 asks for the full logo at the end.
    EXPECT_EQ(mb4.Point(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(mb4.Point(59, 39), RGB(255, 255, 255));
    EXPECT_EQ(mb4.Point(60, 40), RGB(0, 0, 0));
    EXPECT_EQ(WaitActive, 0);
    EXPECT_TRUE(BlendBack.GetPicture().Empty());
    EXPECT_EQ(SoundFile, DataPath + "\\StudioFanfare\\fanfare01.wav");
    EXPECT_EQ(MediaCommandLog().back(), "Play");
}

TEST_F(LogoTest, EachStepBlendsOverTheCleanPanel) {
    // Stop after the second step: the panel shows strength 4 over black, not 1 + 4.
    int step = 0;
    AwaitTimerTick = [&] {
        ++step;
        if (step == 2) {
            const Colour c = WindowBoxes().mb[4].Point(0, 0);
            // Adding 127 rounds to the nearest: 1147 / 255 gives 4. Blending over the first step's
            // result would give about 5.
            EXPECT_EQ(RedOf(c), (4 * 255 + 127) / 255);
            WaitActive = 0;
        }
        TimerTick = -1;
    };
    FadeInStudioLogo(1);
    EXPECT_EQ(step, 2);
}

TEST_F(LogoTest, AClickStopsTheFadeAtFullStrength) {
    clickAt = 10;
    FadeInStudioLogo(2);
    EXPECT_EQ(ticks, 10);
    // By steps of three the tenth tick has only reached strength 28, so white here means the click
    // brought up the finished logo. Target 2 draws on mb[5], target 1 on mb[4].
    EXPECT_EQ(WindowBoxes().mb[5].Point(30, 20), RGB(255, 255, 255));
    EXPECT_EQ(SoundStopped, -1);  // the click silenced the fanfare
    EXPECT_EQ(MediaCommandLog().back(), "Close");
    EXPECT_EQ(WaitActive, 0);
}

TEST_F(LogoTest, NoFadeShowsTheLogoAtOnce) {
    // The project's own switch decides, not the owner's option it was copied from.
    CurProject.CreditsOn = Flag::False;
    Players[1].FadeInLogo = Flag::True;
    bool timerUsed = false;
    AnyTimerChanged = [&] { timerUsed = true; };
    FadeInStudioLogo(1);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(timerUsed);
    EXPECT_EQ(WindowBoxes().mb[4].Point(10, 10), RGB(255, 255, 255));
}

TEST_F(LogoTest, OtherTargetDrawsNothingButWaits) {
    FadeInStudioLogo(3);
    EXPECT_EQ(ticks, 85);
    EXPECT_EQ(WindowBoxes().mb[4].Point(10, 10), RGB(0, 0, 0));
    EXPECT_EQ(WindowBoxes().mb[5].Point(10, 10), RGB(0, 0, 0));
}

TEST_F(LogoTest, MissingLogoTakesTheFallback) {
    Players[1].LogoPicture = "Nowhere.jpg";
    test::WriteSolidPicture("PicLogo/Logo000.bmp", 30, 30, RGB(0, 0, 255));
    // Renaming changes the name and not the bytes, so the picture must load although its extension
    // no longer matches how it was written. Blue tells it from the white Studio01.bmp.
    std::filesystem::rename(test::DataDir() / "PicLogo/Logo000.bmp",
                            test::DataDir() / "PicLogo/Logo000.jpg");
    test::ExpectMessage(AnsOk);
    FadeInStudioLogo(1);
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    const MessageRequest& m = test::ShownMessages()[0];
    EXPECT_EQ(m.text, "Cannot find Studio Logo\r\n\r\n" + DataPath +
                          "\\PicLogo\\Nowhere.jpg\r\n\r\nUsing Logo000.jpg");
    EXPECT_EQ(m.icon(), MbCritical);
    EXPECT_EQ(WindowBoxes().mb[4].Point(10, 10), RGB(0, 0, 255));
}

TEST_F(LogoTest, MissingFallbackDrawsNoLogo) {
    // Regression: the fallback logo is not a master file; without it the fade drew whatever
    // the work buffer held. Now no logo is drawn, and the fanfare and waits still run.
    Players[1].LogoPicture = "Nowhere.jpg";
    // Red left in the work buffer would show on the black panel if the fade still drew from it.
    BlendBack.SetPicture(Picture::Solid(50, 50, RGB(255, 0, 0)));
    test::ExpectMessage(AnsOk);
    FadeInStudioLogo(1);
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // message's beginning.
    EXPECT_EQ(test::ShownMessages()[0].text.rfind("Cannot find Studio Logo\r\n", 0), 0u)
        << test::ShownMessages()[0].text;
    EXPECT_NE(test::ShownMessages()[0].text.find("Nowhere.jpg"), std::string::npos);
    EXPECT_EQ(ticks, 85);
    EXPECT_EQ(WindowBoxes().mb[4].Point(10, 10), RGB(0, 0, 0));
    EXPECT_EQ(WaitActive, 0);
}

}  // namespace
}  // namespace velmora
