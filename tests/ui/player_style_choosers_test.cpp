// The font and colour choosers, name entry, the file-name character test, colour schemes and
// the game-length target.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/source_files.h"
#include "core/talent_file.h"
#include "platform/files.h"
#include "ui/custom_file_picker.h"
#include "ui/file_chooser.h"
#include "ui/image_manager_labels.h"
#include "ui/player_style_choosers.h"
#include "ui/screen_items.h"
#include "ui/text_entry_form.h"
#include "ui/text_entry_style.h"

namespace velmora {
namespace {

// Drives the real style, name and colour-scheme code with scripted dialogs. A test puts a mode in
// UserChoice, or calls the scheme functions directly, after replacing a hook with a lambda that
// plays the player; the chooser runs that hook and stores the answer, and the test reads the
// result back from the global records. WorkText carries typed names and picked file names between
// a hook and its caller, so hooks and expected messages have to be in place before the call.
class StyleChoosers : public ::testing::Test {
  protected:
    void SetUp() override {
        test::MakeWorkingFolder();
        test::OpenTestGameDict({{568, "Type the new name."},
                                {371, "Enter keeps it."},
                                {1541, "Characters allowed:"},
                                {1536, "My Background"},
                                {1537, "Name this design."},
                                {1538, "Letters only."},
                                {1539, "My Colours"},
                                {1540, "Name this scheme."},
                                {1545, "No colour scheme was chosen."},
                                {1548, "The colour scheme was not saved."}});
        // The scheme tests save, rename and list files under this folder, so it is made after the
        // working folder that contains it.
        std::filesystem::create_directories(test::DataDir() / "PicColors");
        // OptPlayer and CurPlayer differ on purpose: a chooser that wrote to the current player
        // instead of the one being edited would change Players[1] and leave Players[2] alone.
        OptPlayer = 2;
        CurPlayer = 1;
    }
    // The player types `text` (or, with nullopt, presses Escape) in the text-entry window.
    void PlayerTypes(std::optional<std::string> text) {
        // The text is captured by value because the hook runs later, inside the code under test,
        // when the parameter of PlayerTypes is gone. An empty WorkText is how Escape reaches the
        // caller.
        Hooks.ShowTextEntry = [this, text] {
            // Copied before the answer is given, so shownText holds what the window offered and
            // not what the player typed.
            shownText = TxtEntry.Text;
            WorkText = text ? *text : std::string();
        };
    }
    std::string shownText;
};

// CreditsColourSlot selects the element for modes 9, 15 and 16, hence index 2 in those rows. Mode
// 10 goes to CreditsColour[1] whatever the slot is, and only mode 13 is split further by
// ItemAction.
TEST_F(StyleChoosers, ColourModesChangeTheirTargets) {
    CreditsColourSlot = 2;
    // mode, item action, the field it must change
    struct Case {
        int mode, itemAction;
        // A reader function instead of a pointer, because the targets have different types. It is
        // called once before and once after the chooser, and reads the live global each time.
        std::function<std::int32_t()> field;
    } cases[] = {
        {1, 0, [] { return Players[2].StyleColors[3].get(); }},
        {2, 0, [] { return Players[2].StyleColors[4].get(); }},
        {3, 0, [] { return Players[2].StyleColors[1].get(); }},
        {4, 0, [] { return Players[2].StyleColors[5].get(); }},
        {5, 0, [] { return Players[2].StyleColors[2].get(); }},
        {6, 0, [] { return Players[2].StyleColors[6].get(); }},
        {7, 0, [] { return LogoLabelForeColor; }},
        {9, 0, [] { return CurProject.CreditsColour[2].get(); }},
        {10, 0, [] { return CurProject.CreditsColour[1].get(); }},
        {11, 0, [] { return Players[2].StyleColors[8].get(); }},
        {12, 0, [] { return Players[2].StyleColors[7].get(); }},
        {13, 1, [] { return CurGame.TextColor.get(); }},
        {13, 2, [] { return CurGame.SubMenuHiColor.get(); }},
        {13, 3, [] { return CurGame.HiliteColor.get(); }},
        {13, 4, [] { return CurGame.MenuTextColor.get(); }},
        {13, 5, [] { return CurGame.SubMenuColor.get(); }},
        {14, 0, [] { return CurProject.CreditsDimColour.get(); }},
        {15, 0, [] { return CurProject.CreditsEffectColourB[2].get(); }},
        {16, 0, [] { return CurProject.CreditsEffectColourA[2].get(); }},
    };
    // Each row picks its own colour, so a value left over from an earlier row cannot pass. The
    // first is RGB(10, 20, 3) and the second RGB(15, 30, 3); the nineteenth and last reaches
    // RGB(100, 200, 3), still inside the 0 to 255 range of a channel.
    int shade = 10;
    for (const auto& c : cases) {
        // Mode and action are packed into one number for the failure text: mode 13 with action 2
        // shows as 132.
        SCOPED_TRACE(c.mode * 10 + c.itemAction);
        const Colour chosen = RGB(shade, 2 * shade, 3);
        shade += 5;
        Colour offered = -1;
        Hooks.ShowColor = [&](Colour initial) {
            offered = initial;
            return chosen;
        };
        // Must be read before the call, since the chooser overwrites the field with the new
        // colour.
        const std::int32_t before = c.field();
        ItemAction = c.itemAction;
        // Set again for each row because the chooser leaves UserChoice at 0.
        UserChoice = c.mode;
        ChoosePlayerFontColour();
        EXPECT_EQ(offered, before);  // the present colour is preselected
        EXPECT_EQ(c.field(), chosen);
        EXPECT_EQ(UserChoice, 0);
    }
    EXPECT_EQ(Players[1].StyleColors[3].get(), 0);  // only OptPlayer's record changes
}

TEST_F(StyleChoosers, ColourCancelOrAFailingDialogKeepsThePreset) {
    Players[2].StyleColors[3] = RGB(1, 2, 3);
    UserChoice = 1;
    ChoosePlayerFontColour();  // the stand-in dialog is cancelled: it gives the preset back
    EXPECT_EQ(Players[2].StyleColors[3].get(), RGB(1, 2, 3));

    // An error raised inside the dialog has to end in the chooser. The test would fail on an
    // escaping exception, and it also checks that the mode is still reset to 0 on this path.
    Hooks.ShowColor = [](Colour) -> Colour { throw RuntimeError(5, "dialog failed"); };
    UserChoice = 1;
    ChoosePlayerFontColour();
    EXPECT_EQ(Players[2].StyleColors[3].get(), RGB(1, 2, 3));
    EXPECT_EQ(UserChoice, 0);
}

TEST_F(StyleChoosers, FontChooserKeepsNameSizeBoldItalicAndCancelRestoresExactly) {
    PlayerRec& p = Players[2];
    p.StyleFontName = "Verdana";
    p.StyleFontSize = 9.0f;
    p.StyleBold = Flag::True;
    p.StyleItalic = Flag::False;

    FontChoice offered;
    Hooks.ShowFont = [&](const FontChoice& initial) -> std::optional<FontChoice> {
        offered = initial;
        // Bold is switched off and italic on, the reverse of the preset, so both flags must really
        // be copied. In the record they read as 0 for false and -1 for true.
        return FontChoice{"Arial", 12.0f, false, true, true, true};
    };
    UserChoice = 1;
    ChooseStyleViaDialog();
    EXPECT_EQ(offered.Name, "Verdana");
    EXPECT_FLOAT_EQ(offered.Size, 9.0f);
    EXPECT_TRUE(offered.Bold);
    EXPECT_EQ(p.StyleFontName.trimmed(), "Arial");
    EXPECT_FLOAT_EQ(p.StyleFontSize, 12.0f);
    EXPECT_EQ(p.StyleBold.get(), 0);
    EXPECT_EQ(p.StyleItalic.get(), -1);
    EXPECT_EQ(UserChoice, 0);

    // Cancel after changing everything in the dialog: the font comes back exactly.
    Hooks.ShowFont = [](const FontChoice&) -> std::optional<FontChoice> { return std::nullopt; };
    // A full copy, not a reference: p names the live record, so comparing p with another reference
    // to it would prove nothing.
    const PlayerRec before = p;
    UserChoice = 1;
    ChooseStyleViaDialog();
    EXPECT_TRUE(p.StyleFontName == before.StyleFontName);
    EXPECT_FLOAT_EQ(p.StyleFontSize, 12.0f);
    EXPECT_EQ(p.StyleItalic.get(), -1);
    EXPECT_EQ(UserChoice, 0);
}

// Modes 1 to 4 edit the record of OptPlayer, 5 to 7 the current talent, 8 a caption of the
// secondary items and 9 the current source. The typed text has five characters and the narrowest
// field 13, so no row depends on cutting.
TEST_F(StyleChoosers, NameEntryModesStoreIntoTheirFields) {
    Players[2].FirstName = "Ada";
    CurTalent.FirstName = "Bo";
    CurSource.Author = "Old Author";
    // mode, typed text, the stored field, its width
    struct Case {
        int mode;
        std::function<std::string()> field;
        int width;
    } cases[] = {
        {1, [] { return Players[2].FirstName.trimmed(); }, 25},
        {2, [] { return Players[2].LastName.trimmed(); }, 25},
        {3, [] { return Players[2].StudioName.trimmed(); }, 50},
        {4, [] { return Players[2].PlayerText.trimmed(); }, 50},
        {5, [] { return CurTalent.FirstName.trimmed(); }, 13},
        {6, [] { return CurTalent.MiddleName.trimmed(); }, 13},
        {7, [] { return CurTalent.LastName.trimmed(); }, 15},
        {8, [] { return SecondaryItems[1].Caption1.trimmed(); }, 50},
        {9, [] { return CurSource.Author.trimmed(); }, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        PlayerTypes("Name" + std::to_string(c.mode));
        UserChoice = c.mode;
        EditRecordText();
        EXPECT_EQ(c.field(), "Name" + std::to_string(c.mode));
        EXPECT_EQ(TxtForm.MaxLength, c.width);
        // Unlike the colour and font choosers, EditRecordText does not reset the mode to 0.
        EXPECT_EQ(UserChoice, c.mode);  // left as the caller set it
    }
    EXPECT_TRUE(WorkText.empty());  // mode 9 empties it
}

TEST_F(StyleChoosers, NameEntryEscapeKeepsTheFieldAndConfirmingAtOnceWritesItBack) {
    Players[2].StudioName = "Silver Lantern";
    PlayerTypes(std::nullopt);
    UserChoice = 3;
    EditRecordText();
    EXPECT_EQ(Players[2].StudioName.trimmed(), "Silver Lantern");

    // The hook leaves WorkText as EditRecordText prepared it, so the old name has to survive a
    // confirmation without typing. The checks below also cover the window: the present name is
    // offered, the prompt joins two dictionary texts with a line break, and the allowed length of
    // 50 follows the third text.
    Hooks.ShowTextEntry = [] {};  // confirmed at once
    UserChoice = 3;
    EditRecordText();
    EXPECT_EQ(Players[2].StudioName.trimmed(), "Silver Lantern");
    EXPECT_EQ(TxtEntry.Text, "Silver Lantern");
    EXPECT_EQ(TxtEntry.TextHeight, 20);
    EXPECT_EQ(TxtForm.TxtLabel[0].Caption, "Type the new name.\r\nEnter keeps it.");
    EXPECT_EQ(TxtForm.TxtLabel[1].Caption, "Characters allowed: 50");

    // This mode edits WorkText itself instead of a record field. The value goes in as "  1999 "
    // and comes back as "1999", with the blanks at both ends removed.
    UserChoice = 13;  // a top-ten year: eight characters
    WorkText = "  1999 ";
    EditRecordText();
    EXPECT_EQ(TxtForm.MaxLength, 8);
    EXPECT_EQ(WorkText, "1999");
}

TEST_F(StyleChoosers, LineBreaksTypedIntoASingleLineNameAreNotStored) {
    // Fault: a line break typed into a studio, owner or talent name reached the record.
    PlayerTypes("Silver\r\nLantern");
    // The break characters are dropped and no space takes their place, so the two parts join. When
    // nothing is left after that, as in the last case, the entry counts as empty and the stored
    // name stays.
    UserChoice = 3;
    EditRecordText();
    EXPECT_EQ(Players[2].StudioName.trimmed(), "SilverLantern");
    PlayerTypes("Bo\nb");
    UserChoice = 5;
    EditRecordText();
    EXPECT_EQ(CurTalent.FirstName.trimmed(), "Bob");
    PlayerTypes("\r\n");  // nothing but a line break: nothing stored
    UserChoice = 5;
    EditRecordText();
    EXPECT_EQ(CurTalent.FirstName.trimmed(), "Bob");
}

TEST_F(StyleChoosers, NameCharacterCheck) {
    // typed text, what stays in WorkText, whether the "Illegal Character:" message shows
    struct Case {
        // Accepted names lose blanks at the ends but keep inner ones, and a hyphen, an apostrophe
        // and the single byte E9 pass. A refused name leaves WorkText empty, which callers can
        // treat like a cancelled entry.
        const char* typed;
        const char* result;
        bool refused;
    } cases[] = {
        {"  Gold Rush ", "Gold Rush", false},
        {"Noir-Night's", "Noir-Night's", false},
        {"Line\r\nBreak", "LineBreak", false},
        {"dark.scheme", "", true},
        {"blue_ocean", "", true},
        {"..", "", true},
        {"a/b", "", true},
        {"a\\b", "", true},
        {"c:", "", true},
        {"Caf\xe9", "Caf\xe9", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Shown messages pile up over the whole loop, so each row compares the growth of the list
        // and not its length.
        const std::size_t before = test::ShownMessages().size();
        if (c.refused) test::ExpectMessage(AnsOk);
        WorkText = c.typed;
        CheckNameCharacters();
        EXPECT_EQ(WorkText, c.result);
        EXPECT_EQ(test::ShownMessages().size() - before, c.refused ? 1u : 0u);
    }
    // Entry 0 belongs to the first refused row, "dark.scheme". The text gives the offending
    // character first and then the whole name as typed.
    const MessageRequest& m = test::ShownMessages()[0];
    EXPECT_EQ(m.text, "Illegal Character:\r\n\r\n.\r\n\r\ndark.scheme");
    EXPECT_EQ(m.icon(), MbCritical);
}

TEST_F(StyleChoosers, SavedSchemeIsOne321ByteRecordWithTheSkin) {
    CurGame.AsstBGFile = "asst.jpg";
    CurGame.SkinBGFile = "skin.jpg";
    CurGame.GameBGFile = "game.jpg";
    CurGame.MenuBarPicFile = "bar.bmp";
    CurGame.MidMenuPicFile = "mid.jpg";
    // The colours use fifteen different byte values, so a swapped field or a wrong byte order
    // shows up in the file.
    CurGame.MenuTextColor = 0x010203;
    CurGame.SubMenuColor = 0x040506;
    CurGame.SubMenuHiColor = 0x070809;
    CurGame.HiliteColor = 0x0A0B0C;
    CurGame.TextColor = 0x0D0E0F;
    CurGame.SkinName = "Untouched";
    int redraws = 0;
    Hooks.DrawGameOptionsPanel = [&] { ++redraws; };
    test::WriteDataFile("PicColors/Dusk.scm", std::string(400, 'x'));  // replaced, no question
    PlayerTypes("Dusk");
    SaveColourScheme();

    const std::string bytes = test::ReadNativeFile(test::DataDir() / "PicColors" / "Dusk.scm");
    // Stops the test on a short file, because substr throws when its start lies past the end. The
    // layout adds up as four 50-byte texts (0 to 199), a zero byte at 200, a text at 201, a colour
    // at 251, a text at 255 and four-byte colours from 305 to 320, which makes 321 bytes.
    ASSERT_GE(bytes.size(), 321u);
    EXPECT_EQ(bytes.substr(0, 4), "Dusk");
    EXPECT_EQ(bytes.substr(50, 8), "asst.jpg");
    EXPECT_EQ(bytes.substr(100, 8), "skin.jpg");
    EXPECT_EQ(bytes.substr(150, 8), "game.jpg");
    EXPECT_EQ(bytes[200], '\0');
    EXPECT_EQ(bytes.substr(201, 7), "bar.bmp");
    // Colours are stored low byte first: 0x010203 becomes 03 02 01 00. The explicit length 4 keeps
    // the closing zero byte, at which a plain C string would end.
    EXPECT_EQ(bytes.substr(251, 4), std::string("\x03\x02\x01\x00", 4));
    EXPECT_EQ(bytes.substr(255, 7), "mid.jpg");
    EXPECT_EQ(bytes.substr(317, 4), std::string("\x0F\x0E\x0D\x00", 4));
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(WorkText.empty());
    EXPECT_EQ(CurGame.SkinName.trimmed(), "Untouched");  // a save never names the skin
    EXPECT_EQ(shownText, "My Colours");
}

TEST_F(StyleChoosers, SchemeNameWithAFullStopIsRefusedTwiceAndNoFileIsWritten) {
    // Both answers are queued before the call, in the order the messages appear: first the
    // character check, then the failed save.
    test::ExpectMessage(AnsOk);  // "Illegal Character:"
    test::ExpectMessage(AnsOk);  // text 1548
    PlayerTypes("dark.scheme");
    SaveColourScheme();
    ASSERT_EQ(test::ShownMessages().size(), 2u);
    EXPECT_EQ(test::ShownMessages()[1].text, "The colour scheme was not saved.");
    EXPECT_TRUE(ListFiles(DataPath + "\\PicColors").empty());
}

TEST_F(StyleChoosers, LoadedSchemeBecomesTheSkinAndNamesItFromInside) {
    CurGame.SkinBGFile = "before.jpg";
    PlayerTypes("Dawn");
    // The hook runs only inside SaveColourScheme, so the values set here are the ones that go into
    // the file, and "before.jpg" is not saved.
    CurGame.SkinBGFile = "dawn.jpg";
    CurGame.TextColor = 0x112233;
    SaveColourScheme();
    std::filesystem::rename(test::DataDir() / "PicColors" / "Dawn.scm",
                            test::DataDir() / "PicColors" / "renamed.scm");
    // Cleared so that the values checked after the load can only have come from the file. The file
    // was renamed, so "Dawn" must come from the name stored in the record.
    CurGame.SkinName = "";
    CurGame.SkinBGFile = "";
    CurGame.TextColor = 0;
    int reloads = -1;
    Hooks.LoadSavedGamePictures = [&](int n) { reloads = n; };
    // The file form answers with a bare file name in WorkText, without its folder. The pattern is
    // checked here because it must already be set when the form opens.
    Hooks.ShowFileForm = [] {
        EXPECT_EQ(FileForm.Pattern, "*.scm");
        WorkText = "renamed.scm";
    };
    LoadColourScheme();
    EXPECT_EQ(CurGame.SkinName.trimmed(), "Dawn");
    EXPECT_EQ(CurGame.SkinBGFile.trimmed(), "dawn.jpg");
    EXPECT_EQ(CurGame.TextColor.get(), 0x112233);
    EXPECT_EQ(reloads, 100);
    EXPECT_EQ(UserChoice, 16);
    EXPECT_TRUE(WorkText.empty());
}

TEST_F(StyleChoosers, LoadWithoutAChoiceOrFromAShortFileChangesNothing) {
    CurGame.SkinName = "Kept";
    test::ExpectMessage(AnsOk);
    LoadColourScheme();  // the stand-in form is closed without a file
    EXPECT_EQ(test::ShownMessages().back().text, "No colour scheme was chosen.");

    // The file has 100 bytes where a record needs 321. Had any of it been applied, the skin name
    // would start with "A" instead of staying "Kept".
    test::WriteDataFile("PicColors/short.scm", std::string(100, 'A'));
    Hooks.ShowFileForm = [] { WorkText = "short.scm"; };
    test::ExpectMessage(AnsOk);
    LoadColourScheme();
    EXPECT_EQ(CurGame.SkinName.trimmed(), "Kept");
    EXPECT_EQ(test::ShownMessages().size(), 2u);
}

TEST_F(StyleChoosers, GameLengthTargets) {
    // code, target, goal by films (with the note)
    struct Case {
        int code, target;
        // The rows sit on both sides of each limit: 1 and 8 are film goals, 9 and 16 are not, and
        // 0, 17 and -3 fall outside the table and give a target of 0. Only a film goal turns
        // GoalWinOn on, which reads as -1, and shows the note.
        bool films;
    } cases[] = {{1, 25, true},   {4, 100, true},   {8, 500, true}, {9, 10, false}, {12, 40, false},
                 {13, 50, false}, {16, 150, false}, {0, 0, false},  {17, 0, false}, {-3, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const std::size_t before = test::ShownMessages().size();
        if (c.films) test::ExpectMessage(AnsOk);
        CurGame.GameLength = static_cast<std::int16_t>(c.code);
        EXPECT_EQ(GameLengthTarget(), c.target);
        EXPECT_EQ(CurGame.GoalWinOn.get(), c.films ? -1 : 0);
        EXPECT_EQ(test::ShownMessages().size() - before, c.films ? 1u : 0u);
    }
}

}  // namespace
}  // namespace velmora
