// The end-credits roll with its recorded pauses and sound commands, and the drawing of one
// entry through recorded text calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "credits/end_credit_lines.h"
#include "credits/end_credits_fixture.h"
#include "credits/end_credits_layout.h"
#include "credits/end_credits_player.h"
#include "gfx/main_window_values.h"
#include "gfx/sound.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/picture_box.h"
#include "support/silent_wav.h"

namespace velmora::test {
namespace {

class Roll : public EndCreditsGame {
  protected:
    void SetUp() override {
        EndCreditsGame::SetUp();
        ScrWidth = 1024;
        ScrHeight = 768;
        EndCreditsMeasureStub = [](const FontSpec&, std::string_view text, bool height) {
            return height ? 20.0 : 10.0 * static_cast<double>(text.size());
        };
        for (int s = 1; s <= 2; ++s) {
            CurProject.CreditsStyleA[s] = 1;
            CurProject.CreditsStyleB[s] = 2;
            CurProject.CreditsStyleC[s] = 2;
            CurProject.CreditsTexts[s] = "Arial";
            CurProject.CreditsSize[s] = 12;
            CurProject.CreditsColour[s] = static_cast<std::int32_t>(RGB(255, 255, 255));
        }
        CreditsPanel().Move(0, 0, 560, 315);
        BuildEndCreditLines(0);
        LayoutEndCredits();
        for (int i = 1; i <= kCreditLineCount; ++i) used += CreditLine(i).Used == -1;
        ShowEndCreditsLogo = [this] { ++logos; };
        ClearPausesAsked();
    }
    void TearDown() override {
        SetTextRecorder(nullptr);
        EndCreditsGame::TearDown();
    }

    // A silent sound in a folder of the data folder, named in the project's fields.
    static void Sound(FixedText<350>& folder, FixedText<50>& file, const char* name, int ms) {
        WriteDataFile(std::string("Sounds/") + name, SilentWav(ms));
        folder = DataPath + "\\Sounds";
        file = name;
    }
    static int Plays() {
        const auto& log = MediaCommandLog();
        return static_cast<int>(std::count(log.begin(), log.end(), "Play"));
    }
    // Sets a value when the roll draws the entry whose name row holds `marker`.
    static void OnEntry(const std::string& marker, std::function<void()> act) {
        SetTextRecorder([marker, act](const TextDrawCall& call) {
            if (call.flags == DT_WORDBREAK + DT_CENTER + DT_NOPREFIX &&
                call.text.find(marker) != std::string::npos)
                act();
        });
    }

    int used = 0;
    int logos = 0;
};

TEST_F(Roll, NoIntroNoMusicOnlyTheEntryPauses) {
    PlayEndCredits();
    EXPECT_EQ(PausesAsked(), std::vector<int>(static_cast<std::size_t>(used), 2000));
    EXPECT_EQ(logos, 1);
    const PictureBox& panel = CreditsPanel();
    EXPECT_EQ(panel.Left(), 1024 / 2 - 280);  // the premiere's place
    EXPECT_EQ(panel.Top(), 27);
    EXPECT_EQ(panel.Width(), 560);
    EXPECT_TRUE(panel.Visible());
}

TEST_F(Roll, IntroAndMusicPauses) {
    Sound(CurProject.SecondSoundFolder, CurProject.SecondSoundFile, "intro.wav", 20);
    Sound(CurProject.MusicFolder, CurProject.MusicFile, "theme.wav", 20);
    PlayEndCredits();
    std::vector<int> want = {500, 1000};
    want.insert(want.end(), static_cast<std::size_t>(used), 2000);
    EXPECT_EQ(PausesAsked(), want);
    // The intro picture is missing: the intro sound still played.
    const auto& log = MediaCommandLog();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& c) {
        return c.find("intro.wav") != std::string::npos;
    }));
    EXPECT_FALSE(Media.IsPlaying());
}

TEST_F(Roll, MusicRestartsFromTheFourthEntryOnly) {
    Sound(CurProject.MusicFolder, CurProject.MusicFile, "theme.wav", 20);
    // The music ends while entry 2 shows (too early to restart: it restarts at the check
    // before entry 4), and again while entry 4, the title, shows (restarted after drawing it).
    SetTextRecorder([](const TextDrawCall& call) {
        if (call.flags != DT_WORDBREAK + DT_CENTER + DT_NOPREFIX) return;
        if (call.text.find("Moss Production") != std::string::npos ||
            call.text.find("Night Harbor") != std::string::npos)
            MusicFlag = -1;
    });
    CurProject.CreditsByte = 0;  // every entry in style 2 (centred)
    LayoutEndCredits();
    const int before = Plays();
    PlayEndCredits();
    EXPECT_EQ(Plays() - before, 3);
}

TEST_F(Roll, StopDuringTheLogoStopsTheFanfare) {
    WriteDataFile("Sounds/fanfare.wav", SilentWav(3000));
    ShowEndCreditsLogo = [] {
        SoundFile = DataPath + "\\Sounds\\fanfare.wav";
        PlaySoundFile();
        CreditsStopRequest = -1;
    };
    PlayEndCredits();
    EXPECT_FALSE(Media.IsPlaying());
    EXPECT_EQ(MediaCommandLog().back(), "Close");
    EXPECT_TRUE(PausesAsked().empty());
}

TEST_F(Roll, StopDuringTheEntriesStopsTheMusic) {
    Sound(CurProject.MusicFolder, CurProject.MusicFile, "theme.wav", 3000);
    OnEntry("Quill Film", [] { CreditsStopRequest = -1; });  // entry 3, the director
    PlayEndCredits();
    EXPECT_EQ(PausesAsked(), (std::vector<int>{1000, 2000, 2000}));
    EXPECT_FALSE(Media.IsPlaying());
}

TEST_F(Roll, DesignerPreviewSitsAtTheTopLeft) {
    WindowBoxes().mb[0].Move(0, 60, 1024, 600);
    ActionCode = kCreditsPreviewCode;
    PlayEndCredits();
    EXPECT_EQ(CreditsPanel().Left(), 5);
    EXPECT_EQ(CreditsPanel().Top(), 65);
}

class Entry : public Roll {
  protected:
    void SetUp() override {
        Roll::SetUp();
        SetTextRecorder([this](const TextDrawCall& call) { calls.push_back(call); });
    }
    std::vector<TextDrawCall> calls;
};

TEST_F(Entry, CentredBlockWithHighlightAndShadowStacks) {
    ProjectRec& p = CurProject;
    const int title = TitleCreditLine;
    p.CreditsDirB[1] = 2;  // highlight depth, direction 0 (taken as up-left)
    p.CreditsEffectColourB[1] = static_cast<std::int32_t>(RGB(255, 255, 0));
    p.CreditsDirA[1] = 1;  // shadow depth, direction 0 (taken as down-right)
    p.CreditsEffectColourA[1] = static_cast<std::int32_t>(RGB(0, 0, 0));
    DrawCreditEntry(title);
    // The measure draws nothing; two highlight copies, one shadow copy, the text.
    ASSERT_EQ(calls.size(), 4u);
    const TextRect at = calls[3].rect;
    EXPECT_EQ(calls[3].flags, 2065);
    EXPECT_EQ(calls[3].colour, RGB(255, 255, 255));
    EXPECT_EQ(calls[0].rect.left, at.left - 1);
    EXPECT_EQ(calls[0].rect.top, at.top - 1);
    EXPECT_EQ(calls[1].rect.left, at.left - 2);
    EXPECT_EQ(calls[0].colour, RGB(255, 255, 0));
    EXPECT_EQ(calls[2].rect.left, at.left + 1);
    EXPECT_EQ(calls[2].rect.top, at.top + 1);
    EXPECT_EQ(calls[2].colour, RGB(0, 0, 0));
    // The block is centred on the panel by its measured size.
    EXPECT_NEAR(at.left + at.Width() / 2, 280, 1);
    EXPECT_NEAR(at.top + at.Height() / 2, 157, 1);
    // The zero directions are written back.
    EXPECT_EQ(static_cast<std::int32_t>(p.CreditsPixelsB[1]), 1);
    EXPECT_EQ(static_cast<std::int32_t>(p.CreditsPixelsA[1]), 4);
}

// Regression: every entry took the edited style's alignment and effects, so the premiere drew
// the other entries in the title style.
TEST_F(Entry, EachEntryUsesItsOwnStyle) {
    ProjectRec& p = CurProject;
    p.CreditsStyleB[2] = 1;  // the other style is left-aligned: rows, not a centred block
    p.CreditsDirA[1] = 3;    // a shadow on the title style only
    LayoutEndCredits();
    CurCreditStyle = 1;
    DrawCreditEntry(2);
    ASSERT_EQ(calls.size(), 3u) << "three rows, no shadow copies";
    for (const TextDrawCall& c : calls) EXPECT_EQ(c.kind, TextDrawCall::Print);
    EXPECT_EQ(calls[1].text, CreditLine(2).Text[5].trimmed());
    EXPECT_EQ(static_cast<std::int32_t>(p.CreditsPixelsA[2]), 0) << "style 2 left alone";
}

TEST_F(Entry, RowsWithEffectsMoveAllThreeRows) {
    ProjectRec& p = CurProject;
    p.CreditsStyleB[2] = 1;
    p.CreditsDirA[2] = 2;
    p.CreditsPixelsA[2] = 2;  // down-left
    LayoutEndCredits();
    DrawCreditEntry(2);
    ASSERT_EQ(calls.size(), 9u);
    EXPECT_EQ(calls[4].rect.left, calls[7].rect.left - 2);
    EXPECT_EQ(calls[4].rect.top, calls[7].rect.top + 2);
    EXPECT_TRUE(calls[7].font.underline == (CreditLine(2).Underline != 0));
    EXPECT_EQ(CurCreditStyle, 1) << "0 becomes 1";
}

}  // namespace
}  // namespace velmora::test
