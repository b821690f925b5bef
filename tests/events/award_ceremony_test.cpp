// The award ceremony's pages driven by item clicks: which categories are shown and in what
// order, the sounds, the acceptance speech, the end codes that release the turn engine's
// wait, and a sound that never ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "agenda/agenda.h"
#include "agenda/agenda_screen.h"
#include "app/key_commands.h"
#include "base/text_utils.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "events/award_ceremony.h"
#include "events/award_fixture.h"
#include "events/award_screens.h"
#include "events/news_file.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/sound.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/picture_box.h"
#include "support/silent_wav.h"
#include "support/test_support.h"
#include "turn/turn_phases.h"
#include "turn/turn_steps.h"
#include "ui/click_router.h"
#include "ui/menu_router.h"
#include "ui/panel_styles.h"
#include "ui/player_style.h"
#include "ui/player_wait.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

// Category c gets five nominees of studios 1-5, place `winner` winning (0: no winner).
void Category(int c, int winner) {
    for (int p = 1; p <= 5; ++p) {
        CurAward.NomCredit(c, p) = "Nominee " + std::to_string(c) + "." + std::to_string(p);
        CurAward.NomTitle(c, p) = "Film " + std::to_string(p);
        CurAward.NomStudio(c, p) = p;
        CurAward.NomStudioName(c, p) = "Studio " + std::to_string(p);
        CurAward.NomGenre(c, p) = 3;
        CurAward.NomFilmNo(c, p) = 1;
    }
    CurAward.Winner[c] = winner;
}

class Ceremony : public ::testing::Test {
  protected:
    void SetUp() override {
        test::StartAwardYear(3);
        CurGame.GameMonth[1] = 3;
        CurGame.GameMonth[2] = 27;  // months played
        CurGame.NumStudios = 5;
        CurGame.HumanFlags[1] = Flag::True;
        CurPlayer = 1;
        for (const char* s : {"award2.wav", "award3.wav", "award4.wav"})
            test::WriteDataFile(std::string("MstFiles/") + s, test::SilentWav(20));
        test::WriteDataFile(test::kAwardPath, std::string(101LL * kAwardRecLen, '\0'));
        const auto shipped = std::filesystem::path(VELMORA_BINARY_DIR) / "VelmoraData" /
                             "PicOther" / "awards500.jpg";
        std::filesystem::create_directories(test::DataDir() / "PicOther");
        std::filesystem::copy_file(shipped, test::DataDir() / "PicOther" / "awards500.jpg");
        CurGame.AwardsPicFile = "awards500.jpg";
        test::WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb",
                            std::string(2400LL * kTalentRecLen, '\0'));
        OpenTalentFile();
    }

    // Stores the award record of the year and starts the ceremony as the month step does.
    void Start() {
        WriteAwardDB(2);
        ClearAwardRec();
        std::int16_t year = 2;
        ReadAwardDB(year);
        UserChoice = 0;
        StartAwardCeremony();
    }

    void Click(int item) {
        CurItem = static_cast<std::int16_t>(item);
        AwardCeremonyClick();
    }

    // Clicks the reveal button until the ceremony ends; the categories shown, in order.
    std::vector<int> RunThrough() {
        std::vector<int> shown;
        for (int guard = 0; guard < 40 && UserChoice == 0; ++guard) {
            if (WinnerShown == 0) shown.push_back(NomCategory);
            Click(kCeremonyReveal);
        }
        return shown;
    }

    static std::vector<std::string> SoundsOpened() {
        std::vector<std::string> files;
        for (const std::string& c : MediaCommandLog())
            if (c.rfind("Open", 0) == 0) files.push_back(c.substr(c.rfind('\\') + 1));
        return files;
    }
};

TEST_F(Ceremony, TheIntroPageOffersThreeButtonsAndTheHelpOnlyToSeveralPlayers) {
    Category(4, 2);
    Start();
    EXPECT_EQ(CurScreen, 112);
    EXPECT_EQ(NoCeremony, 0);
    EXPECT_EQ(CategoriesLeft, 8);
    EXPECT_EQ(ItemText(ScreenItems[25].Caption1), "Start Ceremony / Sound Off");
    EXPECT_EQ(ItemText(ScreenItems[27].Caption1), "Start The Ceremony / Sound On");
    EXPECT_EQ(ItemText(ScreenItems[29].Caption1), "Skip The Ceremony");
    for (const int k : {25, 27, 29}) EXPECT_EQ(ScreenItems[k].Sprite1Type, 23);
    EXPECT_EQ(ScreenItems[16].IsShown, 0);
    EXPECT_EQ(ItemText(ScreenLayout.BlockText), "");
    // The year's news item, found by the trade paper through its sub-type.
    ASSERT_EQ(NewsRecordCount(NewsFile::Headlines), 1);
    ASSERT_TRUE(ReadNewsRec(NewsFile::Headlines, 1));
    EXPECT_EQ(CurNews.NewsType, 85);
    EXPECT_EQ(CurNews.SubType, 2);
    EXPECT_EQ(CurNews.Prominence, 7);

    test::OpenTestGameDict({{1269, "No help text."}});
    CurGame.HumanFlags[3] = Flag::True;
    Start();
    EXPECT_NE(ItemText(ScreenLayout.BlockText), "");
    EXPECT_EQ(ScreenLayout.BlockFormat, 17);
}

TEST_F(Ceremony, OnlyCategoriesWithAWinnerAreShownFromEightDownToOne) {
    // winners in, categories shown
    struct Case {
        std::vector<int> winners;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {{4, 1}, {4, 1}},
        {{1, 2, 3, 4, 5, 6, 7, 8}, {8, 7, 6, 5, 4, 3, 2, 1}},
        {{8}, {8}},
    };
    for (const Case& c : cases) {
        ClearAwardRec();
        for (const int k : c.winners) Category(k, 3);
        Start();
        Click(kCeremonySoundOff);
        EXPECT_EQ(SoundOn, 0);
        EXPECT_EQ(UserChoice, 0);
        EXPECT_EQ(RunThrough(), c.shown);
        EXPECT_EQ(UserChoice, kCeremonyEnded);
    }
    EXPECT_TRUE(SoundsOpened().empty());
}

TEST_F(Ceremony, ANomineesPageThenItsWinnerPage) {
    Category(2, 4);
    CurAward.NomCredit(2, 1) = "(0)";
    CurAward.NomStudioName(2, 1) = "0";
    CurAward.NomTalentId(2, 3) = 7;
    Start();
    Click(kCeremonySoundOff);
    EXPECT_EQ(NomCategory, 2);
    // Nominees: three lines a place, the reveal button, no winner column yet.
    EXPECT_EQ(ItemText(ScreenItems[1].Caption1), "");  // "(0)" shows blank
    EXPECT_EQ(ItemText(ScreenItems[3].Caption1), "");  // studio "0" shows blank
    EXPECT_EQ(ItemText(ScreenItems[4].Caption1), "Nominee 2.2");
    EXPECT_EQ(ItemText(ScreenItems[6].Caption1), "Studio 2");
    EXPECT_EQ(ItemText(ScreenItems[16].Caption1).substr(0, 8), "And the ");
    EXPECT_EQ(ScreenLayout.ColumnCount, 6);
    EXPECT_EQ(ScreenLayout.DrawOver, -1);
    EXPECT_EQ(ScreenLayout.ColAnnounce[3], -1);  // only place 3 has a talent to picture
    EXPECT_EQ(ScreenLayout.ColAnnounce[2], 0);
    EXPECT_EQ(PopUpKind, 2);
    EXPECT_EQ(EventFlag, 0);

    Click(kCeremonyReveal);
    EXPECT_EQ(WinnerShown, -1);
    EXPECT_EQ(ItemText(ScreenItems[16].Caption1), "Continue");
    EXPECT_EQ(ItemText(ScreenItems[17].Caption1), "Nominee 2.4");
    EXPECT_EQ(ItemText(ScreenItems[19].Caption1), "Studio 4");
    EXPECT_EQ(ScreenItems[17].Caption1Colour, BrightTextColor());
    EXPECT_EQ(ScreenLayout.ColumnCount, 7);
    EXPECT_EQ(ScreenLayout.DrawOver, 0);
    EXPECT_EQ(EventFlag, -1);
    EXPECT_FALSE(aTextVisible);  // no speech outside Best Movie

    Click(kCeremonyReveal);
    EXPECT_EQ(UserChoice, kCeremonyEnded);
    // The winner page's flag stays for the month step, which skips its death check on it.
    EXPECT_EQ(EventFlag, -1);
}

// Fault: the pages without portraits and the winner pages stood at once, so clicks 0.3 s apart
// on the reveal button ran from Best Director's nominees to the Best Movie winner, and Best
// Movie's nominees were never seen. Every page now stands a second at least (its portraits'
// pauses count), and half a second after its last nominee came up, before the clicks made
// meanwhile are dropped.
TEST_F(Ceremony, EveryPageStandsAMomentBeforeItTakesTheNextClick) {
    Category(2, 4);
    for (int p = 1; p <= 5; ++p) CurAward.NomTalentId(2, p) = static_cast<std::int16_t>(p);
    Category(1, 3);
    PictureBox mb0("mb0", 1024, 700);  // the portraits are shown as the page is drawn
    Hooks.mb[0] = &mb0;
    Start();
    // click, the page it brings, the pauses asked while that page came up
    struct Step {
        int item;
        int category;
        bool winner;
        std::vector<int> pauses;
    };
    const Step steps[] = {
        {kCeremonySoundOff, 2, false, {1500, 1500, 1500, 1500, 200, 200, 500}},  // portraits
        {kCeremonyReveal, 2, true, {1000}},
        {kCeremonyReveal, 1, false, {1000}},  // no portraits
        {kCeremonyReveal, 1, true, {1000}},
    };
    for (const Step& s : steps) {
        ClearPausesAsked();
        Click(s.item);
        EXPECT_EQ(NomCategory, s.category);
        EXPECT_EQ(WinnerShown, s.winner ? -1 : 0);
        EXPECT_EQ(PausesAsked(), s.pauses) << s.category << (s.winner ? " winner" : " nominees");
    }
    Hooks.mb[0] = nullptr;
}

TEST_F(Ceremony, WinnerSoundsByWhoWonAndTheFanfareWithSoundOn) {
    Category(3, 1);  // studio 1, played by a person
    Category(5, 2);  // studio 2, run by the computer
    Start();
    Click(kCeremonySoundOn);
    EXPECT_EQ(SoundOn, -1);
    EXPECT_EQ(NomCategory, 5);
    Click(kCeremonyReveal);
    Click(kCeremonyReveal);
    EXPECT_EQ(NomCategory, 3);
    Click(kCeremonyReveal);
    Click(kCeremonyReveal);
    EXPECT_EQ(UserChoice, kCeremonyEnded);
    const std::vector<std::string> expected = {"award4.wav", "award2.wav", "award3.wav"};
    EXPECT_EQ(SoundsOpened(), expected);
}

TEST_F(Ceremony, TheSpeechIsOfferedOnAPersonsBestMovieWinAndSavedWhenTyped) {
    // typed, saved, applause
    struct Case {
        const char* typed;
        const char* saved;
        bool applause;
    };
    const std::string longSpeech(1200, 'x');
    const Case cases[] = {{"", "", false},
                          {"  Thank you & all!  ", "Thank you & all!", true},
                          {longSpeech.c_str(), nullptr, true}};
    for (const Case& c : cases) {
        ClearAwardRec();
        Category(1, 1);
        Start();
        Click(kCeremonySoundOn);
        Click(kCeremonyReveal);
        ASSERT_TRUE(aTextVisible);
        EXPECT_TRUE(aSpeechVisible[0]);
        EXPECT_EQ(SpeechBox.Left, 10);
        SpeechTyped(c.typed);
        EXPECT_EQ(aSpeechCaption[0], aTextText);
        ResetMediaControl();
        Click(kCeremonyReveal);
        EXPECT_EQ(UserChoice, kCeremonyEnded);
        EXPECT_FALSE(aTextVisible);
        const std::string stored = test::AwardOnDisk(2).AcceptanceSpeech.trimmed();
        EXPECT_EQ(stored, c.saved ? std::string(c.saved) : std::string(1000, 'x'));
        EXPECT_EQ(SoundsOpened().size(), c.applause ? 1u : 0u);
    }
}

TEST_F(Ceremony, NoSpeechForAComputerStudiosBestMovie) {
    Category(1, 2);
    Start();
    Click(kCeremonySoundOff);
    Click(kCeremonyReveal);
    EXPECT_FALSE(aTextVisible);
}

TEST_F(Ceremony, SkippingEndsAtOnce) {
    Category(6, 1);
    Start();
    Click(kCeremonySkip);
    EXPECT_EQ(UserChoice, kCeremonyEnded);
    EXPECT_EQ(NomCategory, 0);
}

TEST_F(Ceremony, AMissingOrUnsafeAwardsPictureIsReportedOnceAndTheCeremonyGoesOn) {
    Category(3, 1);
    std::size_t shown = 0;
    // A name that would lead out of PicOther is refused like a missing file.
    for (const char* name : {"gone.jpg", "..\\MstFiles\\award2.wav", "../PicOther/awards500.jpg"}) {
        SCOPED_TRACE(name);
        CurGame.AwardsPicFile = name;
        test::ExpectMessage(AnsOk);
        Start();
        EXPECT_EQ(test::ShownMessages().size(), ++shown);
        EXPECT_EQ(CurScreen, 112);
        Click(kCeremonySoundOff);
        EXPECT_EQ(RunThrough(), std::vector<int>{3});
        EXPECT_EQ(UserChoice, kCeremonyEnded);
    }
}

TEST_F(Ceremony, AYearWithoutWinnersHasNoCeremony) {
    Category(2, 0);
    Start();
    EXPECT_EQ(UserChoice, kCeremonyNoWinners);
    EXPECT_EQ(NoCeremony, -1);
    EXPECT_EQ(NewsRecordCount(NewsFile::Headlines), 1);  // the news item all the same
    ASSERT_GE(AgendaCount, 1);
    EXPECT_EQ(Agenda[AgendaCount].Kind, 286);
    UserChoice = 0;
    Click(kCeremonySoundOff);  // clicks do nothing now
    EXPECT_EQ(UserChoice, 0);
}

TEST_F(Ceremony, APageWithNoCategoryLeftReleasesTheWait) {
    Category(4, 1);
    Start();
    NomCategory = 0;
    DrawCeremonyPage();
    EXPECT_EQ(UserChoice, kCeremonyNothingLeft);
}

TEST_F(Ceremony, ASoundThatNeverEndsStillLetsTheCeremonyFinish) {
    // The player-answer wait is scripted to answer nothing, as a device that never reports
    // the end; every sound wait gives up and the ceremony goes on. A click that comes while
    // the sound is waited for does not start another step inside the waiting one.
    SetPlayerWaitScript([](std::string_view name) {
        if (name != "award sound") return;
        CurItem = kCeremonySkip;
        AwardCeremonyClick();
    });
    Category(1, 1);
    Start();
    Click(kCeremonySoundOn);
    EXPECT_EQ(UserChoice, 0);
    EXPECT_EQ(NomCategory, 1);
    Click(kCeremonyReveal);
    SpeechTyped("Thanks");
    Click(kCeremonyReveal);
    EXPECT_EQ(UserChoice, kCeremonyEnded);
    EXPECT_EQ(std::count(PlayerWaitsAsked.begin(), PlayerWaitsAsked.end(), "award sound"), 2);
}

TEST_F(Ceremony, ClicksAndTheNomineePicturesReachTheCeremonyThroughTheHookTable) {
    Category(3, 2);
    CurAward.NomTalentId(3, 2) = 7;
    Start();
    CurItem = kCeremonySoundOff;
    RouteScreenClick();
    EXPECT_EQ(NomCategory, 3);
    // The screen engine shows place 2's portrait: the nominee's talent is read for it, and
    // the talent the game had in hand is put back afterwards.
    CurTalentId = 5;
    CurTalent.LastName = "Kept";
    PopUpKind = 3;
    Hooks.ShowCeremonyNominee(2);
    EXPECT_EQ(CurTalentId, 5);
    EXPECT_EQ(CurTalent.LastName.trimmed(), "Kept");
    EXPECT_EQ(WorkText, "");
}

// Fault: with Bold on, every screen after the March ceremony was drawn in the plain font. The
// month step runs the ceremony in the turn of the studio that played last, and the ceremony's
// end left that studio's style on the panel. It now gives the panel back the style it found.
TEST_F(Ceremony, TheScreensAfterTheCeremonyKeepThePersonsBoldFont) {
    test::OpenTestGameDict({{946, "That film is not in the film vault."},
                            {1236, "Page"},
                            {320, "Talk To Your Assistant"}});
    // Studio 1, a person, plays in bold; studio 5, run by the program, played last.
    for (const int s : {1, 5}) {
        Players[s].StyleFontName = "Arial";
        Players[s].StyleFontSize = 10.0f;
        Players[s].StyleBold = s == 1;
        Players[s].StyleColors[3] = s == 1 ? RGB(250, 240, 10) : RGB(20, 30, 200);
    }
    PictureBox mb0("mb0", 1024, 501);  // the main panel the ceremony and the screens draw on
    mb0.SetAutoRedraw(true);
    Hooks.mb[0] = &mb0;
    const std::function<void()> roads[] = {
        [this] { Click(kCeremonySkip); },
        [this] {
            Click(kCeremonySoundOff);
            RunThrough();
        },
        [this] {
            Click(kCeremonySoundOff);
            NomCategory = 0;  // the next page finds no category left
            DrawCeremonyPage();
        },
    };
    for (const auto& road : roads) {
        CurPlayer = 1;
        ActivePanel = 0;
        ApplyPlayerStyleToPanel();  // the person's screens, in his style
        const FontSpec personsFont = Panel(0)->Font();
        ASSERT_TRUE(personsFont.bold);
        CurPlayer = 5;
        Category(2, 3);
        WriteAwardDB(2);
        bool drawnPlain = false;
        SetPlayerWaitScript([&](std::string_view) {
            drawnPlain = !Panel(0)->Font().bold;  // the pages in studio 5's style
            road();
        });
        AwardCeremony();  // the month step's ceremony, answered by the script
        SetPlayerWaitScript(nullptr);
        EXPECT_TRUE(drawnPlain);
        EXPECT_EQ(Panel(0)->Font(), personsFont);
        EXPECT_EQ(Panel(0)->ForeColor(), RGB(250, 240, 10));

        // The person's turn begins on the agenda screen: its texts are bold.
        CurPlayer = 1;
        std::vector<FontSpec> fonts;
        SetTextRecorder([&](const TextDrawCall& c) {
            if (c.text.find("Page") != std::string::npos) fonts.push_back(c.font);
        });
        OpenAgendaScreen();
        SetTextRecorder({});
        ASSERT_FALSE(fonts.empty());
        for (const FontSpec& f : fonts) EXPECT_TRUE(f.bold);
    }
}

// Regression: on the ceremony's pages End Turn, the menu-bar icons, Escape, Enter, Space and F2
// did nothing but ring the bell. Each says how the ceremony goes on: on the opening page by its
// three buttons, on a category's page by its one button, the reveal and then Continue.
TEST_F(Ceremony, EveryPageSaysHowToGoOnWhenAnythingElseIsTried) {
    test::OpenTestGameDict({{2141, "Go on with the ceremony by"}});
    const std::string wayOn =
        "Go on with the ceremony by \"Start Ceremony / Sound Off\", \"Start The Ceremony / Sound "
        "On\" or \"Skip The Ceremony\".";
    struct Row {
        const char* tried;
        std::function<void()> act;
    };
    const Row rows[] = {
        {"End Turn", [] { MenuBarMouseDown(kEndTurnEntry); }},
        {"the agenda's icon", [] { MenuBarMouseDown(21); }},
        {"Escape", [] { HandleMainKeys(KeyEscape); }},
        {"Enter", [] { HandleMainKeys(KeyReturn); }},
        {"Space", [] { HandleMainKeys(KeySpace); }},
        {"F2", [] { HandleMainKeys(KeyF2); }},
    };
    Category(4, 2);
    WriteAwardDB(2);
    TurnInProgress = true;  // the month step runs within End Turn
    SetPlayerWaitScript([&](std::string_view) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.tried);
            const int beeps = BeepCount;
            test::ExpectMessage(AnsOk);
            row.act();
            ASSERT_FALSE(test::ShownMessages().empty());
            EXPECT_EQ(test::ShownMessages().back().text, wayOn);
            EXPECT_EQ(BeepCount, beeps) << "the message, not the bell";
        }
        Click(kCeremonySoundOff);
        // The nominees' page, then the winner's.
        for (const bool winner : {false, true}) {
            const std::string button =
                TrimBlanks(ItemText(ScreenItems[kCeremonyReveal].Caption1));
            ASSERT_FALSE(button.empty());
            if (winner) {
                EXPECT_EQ(button, "Continue");
            }
            for (const Row& row : rows) {
                SCOPED_TRACE(std::string(row.tried) + (winner ? ", on a winner's page"
                                                              : ", on a category's page"));
                const int beeps = BeepCount;
                test::ExpectMessage(AnsOk);
                row.act();
                ASSERT_FALSE(test::ShownMessages().empty());
                EXPECT_EQ(test::ShownMessages().back().text,
                          "Go on with the ceremony by \"" + button + "\".");
                EXPECT_EQ(BeepCount, beeps) << "the message, not the bell";
            }
            if (!winner) Click(kCeremonyReveal);
        }
        RunThrough();
    });
    AwardCeremony();
    SetPlayerWaitScript(nullptr);
    TurnInProgress = false;
    EXPECT_EQ(CurGame.MenuBarReady.get(), -1) << "the ceremony is over";
}

TEST_F(Ceremony, EachEndCodeReleasesTheMonthStepsWait) {
    for (const int code : {kCeremonyNoWinners, kCeremonyNothingLeft, kCeremonyEnded}) {
        TurnPhases.StartAwardCeremony = [code] { UserChoice = code; };
        AwardCeremony();
        EXPECT_EQ(UserChoice, 0);
        EXPECT_EQ(CurGame.MenuBarReady.get(), -1);
        EXPECT_EQ(CurGame.ScreenReady.get(), -1);
    }
    TurnPhases.StartAwardCeremony = [] {};
    PlayerWaitsAsked.clear();
    SetPlayerWaitScript([](std::string_view) { UserChoice = kCeremonyEnded; });
    AwardCeremony();
    EXPECT_EQ(PlayerWaitsAsked, std::vector<std::string>{"award ceremony"});
}

}  // namespace
}  // namespace velmora
