// The opening-credits run through its recorded pauses and sound commands: the prelude with and
// without fanfare and intro, the logo faded or shown at once, the types in order, the theme
// restarted, a stop after the current type, and the flags put back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "credits/credit_layout.h"
#include "credits/opening_credits.h"
#include "credits/opening_credits_playback.h"
#include "credits/opening_credits_renderer.h"
#include "gfx/main_window_values.h"
#include "gfx/sound.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "support/silent_wav.h"
#include "support/test_support.h"

namespace velmora::test {
namespace {

// Plays whole opening-credits runs and judges them by the pauses, sound commands and messages
// recorded on the way. SetUp allocates the records before resetting them, then ties the run's
// hooks to a black preview box, a counter of type selections and the run-enabled flag. A test
// marks types with Use, names sounds with Sound, calls RunOpeningCredits and compares the recorded
// lists. Text recorders let a test act in the middle of a run, at the moment a given type is
// drawn.
class Run : public ::testing::Test {
  protected:
    void SetUp() override {
        ScrWidth = 1024;
        ScrHeight = 768;
        SetCreditsPreviewSize(1024, 768);
        AllocOpeningCreditsRecs();
        ResetOpeningCredits();
        CurPlayer = 1;
        preview.Move(0, 0, 571, 315);
        preview.SetBackColor(RGB(0, 0, 0));
        OpeningCreditsRun.Preview = [this]() -> PictureBox& { return preview; };
        OpeningCreditsRun.SelectCreditType = [this] { ++selected; };
        OpeningCreditsRun.SetRunEnabled = [this](bool on) { runEnabled = on; };
        // Each type in use pauses once (a delay of its number x 10 ms), so the pauses name
        // the types drawn.
        CreditsDesign.DelayDisplay = true;
        // The recorder is global and tests below leave theirs in place; one left over could end
        // the music or stop the run in the next test.
        SetTextRecorder(nullptr);
        ClearPausesAsked();
    }
    static void Use(int t) {
        CreditsDesign.TypeInUse[t] = true;
        // The text carries the type's number, so a recorder can wait for "Type 3" and act while
        // that type is being drawn.
        CreditsElements.ElementText(t, 1) = "Type " + std::to_string(t);
    }
    static void Sound(FixedText<350>& folder, FixedText<50>& file, const char* name) {
        WriteDataFile(std::string("Sounds/") + name, SilentWav(20));
        folder = DataPath + "\\Sounds";
        file = name;
    }
    PictureBox preview{"creditBG"};
    int selected = 0;
    bool runEnabled = false;
};

TEST_F(Run, TypesInOrderWithoutAPrelude) {
    CreditsDesign.DelayMs = 300;
    for (int t : {30, 2, 7}) Use(t);
    // Type 9 is not among the types in use and both flags are set, so the checks after the run
    // show that it hands back the values it found.
    CurCreditType = 9;
    DesignerRedraw = -1;
    SkipFadeIn = -1;
    RunOpeningCredits();
    EXPECT_EQ(PausesAsked(), (std::vector<int>{300, 300, 300})) << "no 500 ms, no logo";
    EXPECT_EQ(CurCreditType, 9);
    EXPECT_EQ(DesignerRedraw, -1);
    EXPECT_EQ(SkipFadeIn, -1);
    EXPECT_EQ(CreditsPlaying, 0);
    EXPECT_EQ(CreditsRunActive, 0);
    // The flag starts false in the fixture, so true here means the run itself enabled the control
    // again.
    EXPECT_TRUE(runEnabled);
    EXPECT_EQ(selected, 1);
}

TEST_F(Run, PreludeWithIntroFanfareLogoAndTheme) {
    Sound(CurProject.SecondSoundFolder, CurProject.SecondSoundFile, "intro.wav");
    Sound(CurProject.MusicFolder, CurProject.MusicFile, "theme.wav");
    WriteDataFile("StudioFanfare/fanfare.wav", SilentWav(20));
    Players[1].FanfareFile = "fanfare.wav";
    Players[1].LogoPicture = "logo.bmp";
    {
        // White against the preview's black back colour, so one pixel tells whether the logo was
        // drawn.
        PictureBox logo("logo", 560, 315);
        logo.SetAutoRedraw(true);
        logo.FilledBox(0, 0, 559, 314, RGB(255, 255, 255));
        std::filesystem::create_directories(DataDir() / "PicLogo");
        ASSERT_TRUE(logo.SaveImageBmp(DataPath + "\\PicLogo\\logo.bmp"));
    }
    PlayFanfare = -1;
    // No type is in use, so the pauses are the prelude's alone. With the fade on there are 129 of
    // them, 500 ms and then 128 steps of 40 ms (5120 ms); with it off only the 500 remains.
    for (const int fade : {-1, 0}) {
        CurProject.CreditsOn = static_cast<bool>(fade);
        ClearPausesAsked();
        RunOpeningCredits();
        std::vector<int> want = {500};
        if (fade == -1) want.insert(want.end(), 128, 40);
        EXPECT_EQ(PausesAsked(), want) << fade;
        EXPECT_EQ(preview.Point(10, 10), RGB(255, 255, 255)) << "the logo stands";
    }
    // The log is not cleared between the two runs, so it is enough that either of them opened a
    // file.
    const auto& log = MediaCommandLog();
    const auto played = [&](const char* name) {
        return std::any_of(log.begin(), log.end(), [&](const std::string& c) {
            return c.rfind("Open", 0) == 0 && c.find(name) != std::string::npos;
        });
    };
    EXPECT_TRUE(played("intro.wav"));
    EXPECT_TRUE(played("fanfare.wav"));
    EXPECT_TRUE(played("theme.wav"));
    EXPECT_FALSE(Media.IsPlaying());
}

TEST_F(Run, MissingLogoIsSaidAndTheFallbackTaken) {
    PlayFanfare = -1;
    Players[1].LogoPicture = "gone.jpg";
    ExpectMessage();
    // With no type in use the run is the prelude alone, so the single message and the black pixel
    // both come from the logo step.
    RunOpeningCredits();
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0].text, "Cannot find Studio Logo\r\n\r\n" + DataPath +
                                           "\\PicLogo\\gone.jpg\r\n\r\nUsing Logo000.jpg");
    EXPECT_EQ(preview.Point(10, 10), RGB(0, 0, 0)) << "no fallback either: black";
}

TEST_F(Run, ThemeRestartsAfterTheTypeItEndedIn) {
    Sound(CurProject.MusicFolder, CurProject.MusicFile, "theme.wav");
    PlayFanfare = -1;
    Players[1].LogoPicture = "";
    ExpectMessage();  // no logo named: said, as a missing one
    for (int t : {3, 4}) Use(t);
    CreditsDesign.DelayMs = 10;
    // The music ends while type 3 shows.
    SetTextRecorder([](const TextDrawCall& c) {
        // MusicFlag at -1 tells the run that the music has ended. It is set while type 3 is drawn,
        // so the theme starts again after that type; type 4 does not match and causes no further
        // restart.
        if (c.text == "Type 3") MusicFlag = -1;
    });
    const auto plays = [] {
        const auto& log = MediaCommandLog();
        // Counts entries that are exactly "Play". This test names no intro or fanfare, so both
        // plays belong to the theme.
        return std::count(log.begin(), log.end(), std::string("Play"));
    };
    RunOpeningCredits();
    EXPECT_EQ(plays(), 2) << "started once, restarted once";
    ASSERT_EQ(ShownMessages().size(), 1u);
    // Only the start is compared, since the rest of the message holds a path.
    EXPECT_EQ(ShownMessages()[0].text.rfind("Cannot find Studio Logo\r\n", 0), 0u);
}

TEST_F(Run, StopEndsTheRunAfterTheCurrentType) {
    for (int t : {1, 2, 3}) Use(t);
    CreditsDesign.DelayMs = 50;
    SetTextRecorder([](const TextDrawCall& c) {
        // The request arrives in the middle of drawing type 2, and the run acts on it only once
        // that type's pause is over: two pauses of 50 instead of three.
        if (c.text == "Type 2") StopOpeningCredits();
    });
    RunOpeningCredits();
    EXPECT_EQ(PausesAsked(), (std::vector<int>{50, 50})) << "type 2 ran in full, type 3 never";
    // The request is still set after the run; the run's end does not clear it.
    EXPECT_EQ(StopCreditsRequested, -1);
    EXPECT_EQ(selected, 2) << "the stop and the run's end each show the list's type";
}

}  // namespace
}  // namespace velmora::test
