// The custom picture and database picker: its modes, what each stores and redraws, and its
// failures.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "gfx/gfx_fixtures.h"
#include "gfx/main_window_boxes.h"
#include "ui/custom_file_picker.h"
#include "ui/file_chooser.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Runs PickCustomFile with the chooser window replaced by a hook. A test puts the mode in
// UserChoice, and for some modes a selector in ActionCode or ScratchCyC, then makes the call. The
// hook copies ChooserIndex and FileForm as they stand while the window is open and leaves answer
// in WorkText, as the window would; an empty answer means closed without a choice. Afterwards the
// tests read the names in CurGame, the files' permissions and UserChoice, which is 0 after a
// failed or cancelled pick. Modes 18 and 19 go through Hooks.ShowOpen instead.
class Picker : public ::testing::Test {
  protected:
    void SetUp() override {
        test::MakeWorkingFolder();
        test::OpenTestGameDict({{1497, "Choose An Actor Database"},
                                {1500, "Choose A Director Database"},
                                {1503, "Novel"},
                                {1514, "Choose A"},
                                {1515, "Source Database"},
                                {1516, "Choose A Game Background"},
                                {1522, "Cannot make this file writable:"}});
        // The folders must exist even when empty, since a folder that cannot be listed ends the
        // pick before anything is chosen.
        for (const char* f :
             {"TalentDB", "SourceDB", "SourceMyOwnIdeaDB", "PicGameBG", "PicMidStrip",
              "PicMenuIcons", "PicBG", "PicColors", "PicAsstBG", "PicOther"})
            fs::create_directories(test::DataDir() / f);
        test::WriteDataFile("TalentDB/Old.tdb", "db");
        test::WriteDataFile("TalentDB/OldDirectors.tdb", "db");
        CurGame.ActorDBFile = "Old.tdb";
        CurGame.DirectorDBFile = "OldDirectors.tdb";
        Hooks.ShowFileForm = [this] {
            // Copied now because ChooserIndex is back at 0 once the pick returns.
            shownIndex = ChooserIndex;
            shown = FileForm;
            WorkText = answer;
        };
        Hooks.ShowAsstHelp = [this](int n) { help = n; };
    }
    // Writes a database file that cannot be written to.
    void ReadOnlyFile(const std::string& relative) {
        // The file is written first; after the permissions are replaced by read alone, a write
        // would fail.
        test::WriteDataFile(relative, "db");
        fs::permissions(test::DataDir() / relative, fs::perms::owner_read,
                        fs::perm_options::replace);
    }
    bool Writable(const std::string& relative) {
        return (fs::status(test::DataDir() / relative).permissions() & fs::perms::owner_write) !=
               fs::perms::none;
    }
    std::string answer;
    int shownIndex = 0;
    FileFormState shown;
    int help = 0;
};

TEST_F(Picker, ChooserModesShowTheirFolderPatternAndLabel) {
    // mode, folder, pattern, first line of the label
    struct Case {
        int mode;
        const char *folder, *pattern, *label;
    } cases[] = {
        {6, "\\TalentDB", "*.tDB", "Choose An Actor Database"},
        {9, "\\TalentDB", "*.tDB", "Choose A Director Database"},
        {10, "\\SourceDB", "*.sDB", "Choose A Novel Source Database"},
        {12, "\\PicGameBG", "*.bmp;*.jpg", "Choose A Game Background"},
        {14, "\\PicMenuIcons", "*.bmp", ""},
        {16, "\\PicColors", "*.scm", ""},
    };
    // Chooses the kind of source for mode 10: the texts 1514, 1503 and 1515 join to "Choose A
    // Novel Source Database".
    ActionCode = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Left over on purpose: these modes must clear it, or the window would open under an
        // earlier caption.
        ChooserCaption = "stale";
        UserChoice = c.mode;
        PickCustomFile();
        EXPECT_EQ(shownIndex, c.mode);
        EXPECT_EQ(ChooserIndex, 0);
        EXPECT_EQ(shown.Path, DataPath + c.folder);
        EXPECT_EQ(shown.Pattern, c.pattern);
        // Takes the text before the first line break. For modes 14 and 16 the label begins with
        // the break, so the result is empty.
        EXPECT_EQ(shown.Label.substr(0, shown.Label.find('\r')), c.label);
        // The folder as the system names it, below the data folder.
        EXPECT_NE(shown.Label.find("\r\n\r\n" + DataPath + "\r\n/" + std::string(c.folder + 1)),
                  std::string::npos);
        EXPECT_EQ(shown.Label.find('\\'), std::string::npos) << shown.Label;
        EXPECT_TRUE(shown.CloseVisible);
        EXPECT_TRUE(shown.Caption.empty());
        EXPECT_TRUE(ChooserCaption.empty());
        EXPECT_EQ(UserChoice, c.mode);
    }
}

TEST_F(Picker, DatabaseModesStoreTheChoiceOrKeepTheOldNameAndMakeItWritable) {
    ReadOnlyFile("TalentDB/Old.tdb");
    ReadOnlyFile("TalentDB/New.tdb");
    UserChoice = 6;
    // The answer is still empty, so the old name stays, but its file is made writable all the
    // same.
    PickCustomFile();  // closed without a choice
    EXPECT_EQ(CurGame.ActorDBFile.trimmed(), "Old.tdb");
    EXPECT_TRUE(Writable("TalentDB/Old.tdb"));

    answer = "New.tdb";
    WorkText = "";
    UserChoice = 6;
    PickCustomFile();
    EXPECT_EQ(CurGame.ActorDBFile.trimmed(), "New.tdb");
    EXPECT_TRUE(Writable("TalentDB/New.tdb"));
    // The database modes use up the name and empty WorkText, unlike the skin pictures, which leave
    // it for the caller.
    EXPECT_TRUE(WorkText.empty());

    ReadOnlyFile("SourceDB/Novels.sdb");
    answer = "Novels.sdb";
    // Also the index of the stored name: 3 fills SourceDBFiles[3].
    ActionCode = 3;
    UserChoice = 10;
    PickCustomFile();
    EXPECT_EQ(CurGame.SourceDBFiles[3].trimmed(), "Novels.sdb");
    EXPECT_TRUE(Writable("SourceDB/Novels.sdb"));
}

TEST_F(Picker, AFileThatCannotBeMadeWritableIsReportedAndTheGameGoesOn) {
    // Fault: this closed every file and ended the program.
    answer = "Gone.tdb";
    // Announced before the pick, because the message is answered while PickCustomFile runs.
    test::ExpectMessage(AnsOk);
    UserChoice = 6;
    EXPECT_NO_THROW(PickCustomFile());
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text, "Cannot make this file writable: Gone.tdb");
    EXPECT_EQ(test::ShownMessages()[0].icon(), MbCritical);
    // The name is stored although its file does not exist, and UserChoice keeps the mode: the
    // failure is reported but does not undo the pick.
    EXPECT_EQ(CurGame.ActorDBFile.trimmed(), "Gone.tdb");
    EXPECT_EQ(UserChoice, 6);
}

TEST_F(Picker, AFolderThatCannotBeListedEndsThePickWithoutStoring) {
    fs::remove_all(test::DataDir() / "TalentDB");
    // Text that a pick without a window could mistake for the player's choice.
    WorkText = "Stale text of an earlier chooser";
    UserChoice = 6;
    PickCustomFile();
    EXPECT_TRUE(CurGame.ActorDBFile.trimmed().empty());  // the actor base is emptied
    EXPECT_EQ(help, 19);
    EXPECT_EQ(UserChoice, 0);

    // Fault: the director mode stored the stale WorkText as its database name.
    help = 0;
    // Mode 9 lists the same TalentDB folder, which is still gone. Unlike mode 6 it keeps the old
    // name.
    UserChoice = 9;
    PickCustomFile();
    EXPECT_EQ(CurGame.DirectorDBFile.trimmed(), "OldDirectors.tdb");
    EXPECT_EQ(UserChoice, 0);
    EXPECT_EQ(ChooserIndex, 0);
}

TEST_F(Picker, SkinPictureModesStoreAndRedrawOnlyWhenAFileWasChosen) {
    std::vector<int> reloads;
    Hooks.LoadSavedGamePictures = [&](int n) { reloads.push_back(n); };
    UserChoice = 12;
    PickCustomFile();  // closed: nothing changes, nothing redrawn
    EXPECT_TRUE(reloads.empty());

    answer = " Forest.jpg ";
    // The reload counts are running totals, not counts per mode. Modes 12 and 13 each add one,
    // giving 1 and then 2; modes 14 and 17 store their name without calling this hook, so the
    // total stays 2.
    const struct {
        int mode;
        std::function<std::string()> field;
        std::size_t reloads;
    } cases[] = {
        {12, [] { return CurGame.GameBGFile.trimmed(); }, 1},
        {13, [] { return CurGame.MidMenuPicFile.trimmed(); }, 2},
        {14, [] { return CurGame.MenuBarPicFile.trimmed(); }, 2},
        {17, [] { return CurGame.AsstBGFile.trimmed(); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        UserChoice = c.mode;
        PickCustomFile();
        EXPECT_EQ(c.field(), "Forest.jpg");
        EXPECT_EQ(reloads.size(), c.reloads);
        EXPECT_EQ(WorkText, " Forest.jpg ");  // the name stays for the caller
    }
}

TEST_F(Picker, MainBackgroundBecomesTheWindowPictureAndAnUnreadableOneIsStillStored) {
    // A real picture is needed, as the width of 40 checked below can only come from a file that
    // was loaded.
    test::WriteSolidPicture("PicBG/Dunes.jpg", 40, 30, RGB(200, 100, 0));
    answer = "Dunes.jpg";
    UserChoice = 15;
    PickCustomFile();
    EXPECT_EQ(CurGame.SkinBGFile.trimmed(), "Dunes.jpg");
    EXPECT_EQ(WindowBoxes().Form1Face.GetPicture().Width(), 40);
    EXPECT_EQ(UserChoice, 15);

    // UserChoice still holds 15 from the first pick, so the second runs in the same mode without
    // setting it again.
    answer = "Missing.jpg";
    PickCustomFile();
    EXPECT_EQ(CurGame.SkinBGFile.trimmed(), "Missing.jpg");
    // The 0 tells the caller that the picture failed to load, even though its name is now stored.
    EXPECT_EQ(UserChoice, 0);
}

TEST_F(Picker, ScreenPicturesByKind) {
    CurGame.BankPicFile = "bank.jpg";
    answer = "vault.jpg";
    // Selects which screen's picture is meant; 3 is the bank's, so the caption shows the bank's
    // name and its present file.
    ScratchCyC = Money(3);
    ChooserCaption = "Kept caption";
    UserChoice = 20;
    PickCustomFile();
    // The chooser's own picture check stores a picture while it is open (a statue of the
    // wrong size keeps its old name); what the window leaves in WorkText is not stored again.
    EXPECT_EQ(CurGame.BankPicFile.trimmed(), "bank.jpg");
    EXPECT_EQ(shown.Caption, "Velmora Bank & Trust (bank.jpg)");
    EXPECT_FALSE(shown.CloseVisible);  // the player must pick an image
    EXPECT_EQ(shown.Label.substr(0, 24), "You Must Select An Image");

    ScratchCyC = Money(9);
    UserChoice = 20;
    PickCustomFile();  // an unknown kind stores nothing and keeps the caption
    EXPECT_EQ(shown.Caption, "Kept caption");
    EXPECT_EQ(CurGame.BankPicFile.trimmed(), "bank.jpg");
}

TEST_F(Picker, OwnIdeaDatabaseIsMadeWritableOnlyWhenItsTestPasses) {
    ReadOnlyFile("SourceMyOwnIdeaDB/Mine.sdb");
    // Captured by reference, so the test can change the verdict between two picks without
    // installing the hook again.
    bool sound = false;
    int tested = 0;
    Hooks.CheckOwnIdeaDatabase = [&](int player) {
        tested = player;
        return sound;
    };
    answer = "Mine.sdb";
    ActionCode = 4;
    UserChoice = 5;
    PickCustomFile();
    EXPECT_EQ(tested, 4);
    // The name is stored in the slot given by ActionCode before the verdict matters; a failed
    // check only leaves the file read-only.
    EXPECT_EQ(CurGame.OwnIdeaDBFiles[4].trimmed(), "Mine.sdb");
    EXPECT_FALSE(Writable("SourceMyOwnIdeaDB/Mine.sdb"));
    EXPECT_TRUE(WorkText.empty());
    sound = true;
    UserChoice = 5;
    PickCustomFile();
    EXPECT_TRUE(Writable("SourceMyOwnIdeaDB/Mine.sdb"));
}

TEST_F(Picker, FileOpenModesReturnThePathOrKeepWorkTextOnCancel) {
    // Keeps the last request, so that the folder, filter and title can be checked after the call.
    OpenFileRequest seen;
    Hooks.ShowOpen = [&](const OpenFileRequest& r) -> std::optional<std::string> {
        seen = r;
        return DataPath + "/MstFiles/Backs.sbg";
    };
    UserChoice = 18;
    PickCustomFile();
    EXPECT_EQ(WorkText, DataPath + "/MstFiles/Backs.sbg");
    EXPECT_EQ(seen.InitDir, DataPath + "\\MstFiles");
    EXPECT_EQ(seen.Filter, ".sbg Files|*.sbg");
    EXPECT_EQ(seen.Title, "Open");
    EXPECT_TRUE(seen.MustExist);
    EXPECT_EQ(CommonDialogFileTitle, "Backs.sbg");

    UserChoice = 19;
    PickCustomFile();
    EXPECT_EQ(seen.InitDir, DataPath);
    EXPECT_FALSE(seen.MustExist);  // a new export file may be named

    // An empty optional is the cancelled dialog. WorkText then keeps its old text, so only
    // UserChoice at 0 tells the caller that nothing was picked.
    Hooks.ShowOpen = [](const OpenFileRequest&) -> std::optional<std::string> { return {}; };
    WorkText = "before";
    UserChoice = 19;
    PickCustomFile();
    EXPECT_EQ(WorkText, "before");
    EXPECT_EQ(UserChoice, 0);
}

}  // namespace
}  // namespace velmora
