// The forced window size typed on the main menu, and its reset.
#include <gtest/gtest.h>

#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "platform/program.h"
#include "platform/system.h"
#include "setup/screen_size_entry.h"

namespace velmora {
namespace {

// Drives the two size boxes of the main menu, the reset link and the labels they share with the
// speech box, with box 0 the width and box 1 the height. A typed size goes first into CurGame, and
// Enter in the height box may then write it to the game record on disk. The boxes, labels, CurGame
// and hooks are globals, so a test sets them up before it calls a handler. Where a message is due,
// its answer is given with ExpectMessage before the call that shows it.
class ScreenSizeEntry : public ::testing::Test {
  protected:
    void SetUp() override {
        test::MakeWorkingFolder();
        SetMonitorSizeOverride(ScreenSize{1280, 1024});
        // The monitor limits what may be typed, while the window's size fills the boxes and
        // replaces a refused value.
        ScrWidth = 1280;
        ScrHeight = 1024;
    }
    // Reads the record back from disk, so a test sees what was really written and not what CurGame
    // holds in memory.
    GameRec Stored() {
        GameRec rec;
        ReadGameRecFile("\\MstFiles\\game.mst", rec);
        return rec;
    }
};

TEST_F(ScreenSizeEntry, OnlyDigitsBackspaceAndEnterAreTyped) {
    EXPECT_TRUE(ForceTextKeyPress(0, '7'));
    EXPECT_TRUE(ForceTextKeyPress(1, 8));
    EXPECT_FALSE(ForceTextKeyPress(1, 13));  // dropped without a sound
    // Enter and a letter both return false, so only the message tells them apart; this must be
    // checked before the letter is pressed.
    EXPECT_TRUE(test::ShownMessages().empty());
    test::ExpectMessage(AnsOk);
    EXPECT_FALSE(ForceTextKeyPress(0, 'x'));
    const MessageRequest& m = test::ShownMessages().back();
    EXPECT_EQ(m.text, "Illegal Character. Numeric Keys Only.");
    EXPECT_EQ(m.title, kDefaultMessageTitle);
    EXPECT_EQ(m.icon(), MbInformation);
}

// The ceremony's speech box, left up by a ceremony page left unclicked, showed the reset link's
// caption in its own big label over the main menu's editors.
TEST_F(ScreenSizeEntry, TheMainMenuTakesTheSpeechLabelFromASpeechBoxLeftUp) {
    aTextVisible = true;
    aTextText = "Thank you all";
    aSpeechVisible = {true, true};
    ShowScreenSizeBoxes(true);
    EXPECT_FALSE(aTextVisible);
    EXPECT_TRUE(aTextText.empty());
    // Label 0 serves both the speech and the reset link, so it stays up with a new caption while
    // label 1 goes.
    EXPECT_TRUE(aSpeechVisible[0]);  // the link
    EXPECT_FALSE(aSpeechVisible[1]);
    EXPECT_EQ(aSpeechCaption[0], "Reset Screen Resolution");
}

TEST_F(ScreenSizeEntry, TypedValuesAreCheckedAgainstTheMonitor) {
    SetForceText(0, "1100");
    SetForceText(1, "900");
    EXPECT_EQ(CurGame.ForcedWidth.get(), 1100);
    EXPECT_FLOAT_EQ(CurGame.ForcedHeight, 900.0f);

    test::ExpectMessage(AnsOk);
    // 1300 is over 1280, so the box and CurGame both take 1280, not the 1100 accepted before.
    SetForceText(0, "1300");
    EXPECT_EQ(test::ShownMessages().back().text,
              "Value is wider than your current screen resolution.");
    EXPECT_EQ(forceText[0].Text, "1280");  // the window's width back in the box
    EXPECT_EQ(CurGame.ForcedWidth.get(), 1280);

    test::ExpectMessage(AnsOk);
    // 1100 passed as a width but is over the height limit of 1024.
    SetForceText(1, "1100");
    EXPECT_EQ(forceText[1].Text, "1024");

    SetForceText(0, "");  // an empty box counts 0, which fits any monitor
    EXPECT_EQ(CurGame.ForcedWidth.get(), 0);
    SetForceText(0, "1050px");  // a pasted text counts by the number it begins with
    EXPECT_EQ(CurGame.ForcedWidth.get(), 1050);

    Hooks.MainWindowVisible = [] { return false; };
    SetForceText(0, "9999");  // the window is still loading: no check, nothing kept
    // Had the check run, 9999 would have ended as 1280, like 1300 above; 1050 is left from the
    // pasted text.
    EXPECT_EQ(CurGame.ForcedWidth.get(), 1050);
}

TEST_F(ScreenSizeEntry, EnterInTheHeightBoxStoresAChangedSize) {
    int focus = 0;
    Hooks.FocusHeightBox = [&] { ++focus; };
    ForceTextKeyDown(0, 13);
    EXPECT_EQ(focus, 1);

    // width, height typed, stored, the message
    struct Case {
        const char *w, *h;
        bool stored;
        const char* message;
    } cases[] = {
        {"1000", "700", false, "Screen size must be at least 1024x768."},
        {"1280", "1024", false, nullptr},  // the window's own size: no change
        {"1280", "900", true, "You will have to re-start Velmora to use the new screen size."},
        {"1100", "900", true, "You will have to re-start Velmora to use the new screen size."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.w) + "x" + c.h);
        // A blank record for each case, so a size stored by an earlier one can't pass for this
        // one's.
        WriteGameRecFile("\\MstFiles\\game.mst", GameRec{});
        forceText[0].Text = c.w;
        forceText[1].Text = c.h;
        // The list of messages grows from case to case, so only the difference counts.
        const std::size_t before = test::ShownMessages().size();
        if (c.message) test::ExpectMessage(AnsOk);
        ForceTextKeyDown(1, 13);
        EXPECT_EQ(test::ShownMessages().size() - before, c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(test::ShownMessages().back().text, c.message);
        }
        const GameRec rec = Stored();
        // For 1100x900 the record must hold 1100 and 900; a refused or unchanged size leaves the
        // blank record's zeros.
        EXPECT_EQ(rec.ForcedWidth.get(), c.stored ? std::atoi(c.w) : 0);
        EXPECT_FLOAT_EQ(rec.ForcedHeight, c.stored ? std::atof(c.h) : 0.0f);
    }
}

TEST_F(ScreenSizeEntry, TheResetLinkClearsTheStoredSize) {
    CurGame.ForcedWidth = 1100;
    CurGame.ForcedHeight = 900.0f;
    aSpeechCaption[0] = "Thank you all";
    // The caption decides what a click does, as the same label shows both.
    ASpeechMouseDown();  // a speech line is no link
    EXPECT_EQ(CurGame.ForcedWidth.get(), 1100);

    aSpeechCaption[0] = "Reset Screen Resolution";
    // No still clears the stored size; the answer only decides whether the program ends now.
    test::ExpectMessage(AnsNo);
    ASpeechMouseDown();
    EXPECT_EQ(Stored().ForcedWidth.get(), 0);
    EXPECT_FLOAT_EQ(Stored().ForcedHeight, 0.0f);
    EXPECT_EQ(test::ShownMessages().back().buttons(), MbYesNo);

    test::ExpectMessage(AnsYes);
    EXPECT_THROW(ASpeechMouseDown(), ProgramEnded);
}

TEST_F(ScreenSizeEntry, TheMainMenuShowsTheBoxesFilledWithTheWindowSize) {
    ShowScreenSizeBoxes(true);
    EXPECT_TRUE(forceText[0].Visible && forceText[1].Visible && aSpeechVisible[0]);
    EXPECT_EQ(forceText[0].Text, "1280");
    EXPECT_EQ(forceText[1].Text, "1024");
    // The height box starts 10 past the right edge of the width box.
    EXPECT_EQ(forceText[1].Left, forceText[0].Left + forceText[0].Width + 10);
    EXPECT_EQ(aSpeechCaption[0], "Reset Screen Resolution");
    ShowScreenSizeBoxes(false);
    EXPECT_FALSE(forceText[0].Visible || forceText[1].Visible || aSpeechVisible[0]);
}

TEST_F(ScreenSizeEntry, TheSpeechBoxShowsInBothLabels) {
    aTextText = "I thank the Academy";
    ATextChange();
    EXPECT_EQ(aSpeechCaption[0], "I thank the Academy");
    EXPECT_EQ(aSpeechCaption[1], "I thank the Academy");
}

}  // namespace
}  // namespace velmora
