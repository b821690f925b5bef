// The database chooser: its three modes, the header read of a clicked database, the hand-over
// to the opener, and the databases it refuses (nothing deleted, nothing left open).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "core/game_records.h"
#include "core/screen_state.h"
#include "core/source_record.h"
#include "core/talent_record.h"
#include "editors/database_chooser.h"
#include "editors/database_chooser_window.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "images/picture_pickers_fixture.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// A database of `records` records of `length` bytes, filled from a seeded generator, with the
// author and description one character per record at their offsets and `kind` at
// `kindOffset` of every record.
std::string MakeDatabase(int records, int length, int authorAt, int descriptionAt, int kindAt,
                         int kind, const std::string& author, const std::string& description) {
    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    std::mt19937 draw(20261214);
    std::string bytes(static_cast<std::size_t>(records) * length, ' ');
    // The filler holds capitals only, so a read from a wrong offset shows a stray letter, or a
    // kind of 65 to 90.
    for (char& b : bytes) b = static_cast<char>('A' + draw() % 26);
    // A text runs down the records, not along one: "Directors." puts 'D' in record 0 and '.' in
    // record 9, and the records after it get blanks. A text longer than the record count is cut.
    for (int n = 0; n < records; ++n) {
        char* rec = bytes.data() + static_cast<std::size_t>(n) * length;
        rec[authorAt] = n < static_cast<int>(author.size()) ? author[n] : ' ';
        rec[descriptionAt] = n < static_cast<int>(description.size()) ? description[n] : ' ';
        rec[kindAt] = static_cast<char>(kind);
    }
    return bytes;
}

// The default of 600 records is the size the chooser accepts. The refusal test passes 599 and 601
// to miss it by one record on either side.
std::string TalentDb(int kind, const std::string& author, const std::string& description,
                     int records = 600) {
    return MakeDatabase(records, kTalentRecLen, 435, 441, 442, kind, author, description);
}

std::string SourceDb(int kind, int records, const std::string& author,
                     const std::string& description) {
    return MakeDatabase(records, kSourceRecLen, 0, 1, 10, kind, author, description);
}

// Each test starts with one or two good databases per folder and an empty hand-over. Click drives
// the form and returns whether Use appeared; ExpectRefused builds on it for databases that must
// fail.
class DatabaseChooser : public test::PicturePickersTest {
  protected:
    void SetUp() override {
        PicturePickersTest::SetUp();
        // The two leading blanks in the author are deliberate: the tests expect "Kim Vale", so the
        // header text has to be trimmed at the front too.
        test::WriteDataFile("TalentDB/Actors.tdb",
                            TalentDb(1, "  Kim Vale", "Six hundred working actors."));
        test::WriteDataFile("TalentDB/Directors.tdb", TalentDb(4, "Ana Ruiz", "Directors."));
        // This file must stay out of the list, which shows that the folder is filtered by a
        // pattern.
        test::WriteDataFile("TalentDB/readme.txt", "not a database");
        test::WriteDataFile("SourceDB/Plays.sdb", SourceDb(2, 250, "Tom Hale", "Drawn stories."));
        // The kind byte 40 is filler for an own-idea database: the click is expected to hand over
        // kind 0 whatever the byte says.
        test::WriteDataFile("SourceMyOwnIdeaDB/Mine.sdb", SourceDb(40, 10, "Me", "My ideas"));
        ResetSecondaryItems();
    }

    // Opens the chooser in the mode of `screen` and clicks `name`; true when a read reached
    // its end (qvUse shown).
    static bool Click(int screen, const std::string& name) {
        // The screen has to be set before the load, because the form takes its mode from
        // CurScreen.
        CurScreen = static_cast<std::int16_t>(screen);
        // A form already open in the right mode is kept, so a second click meets the state the
        // first one left. AFailedReadKeepsTheEarlierHandOver depends on this.
        if (!QvForm.Loaded || QvForm.Mode != ChooserModeOf(screen)) LoadQvForm();
        // The next free file number is the same before and after only if the click released the
        // number it opened. This is checked for refused databases as well.
        const int before = FreeFile();
        QvFormClickName(name);
        EXPECT_EQ(FreeFile(), before) << "a database file was left open";
        return QvForm.qvUse.Visible;
    }

    static void ExpectRefused(int screen, const std::string& name, const std::string& fault) {
        SCOPED_TRACE(name);
        // This load still sees the CurScreen of the previous call. When the mode changes, say from
        // 103 to 104, Click sets the new screen and loads the form again.
        LoadQvForm();
        // The answer must be queued before the click, since the message box comes up during it.
        test::ExpectMessage(AnsOk);
        EXPECT_FALSE(Click(screen, name));
        const MessageRequest& m = test::ShownMessages().back();
        EXPECT_NE(m.text.find(name), std::string::npos) << m.text;
        EXPECT_NE(m.text.find(fault), std::string::npos) << m.text;
        EXPECT_FALSE(QvForm.qvAuthLabel.Visible);
        EXPECT_FALSE(QvForm.qvUse.Visible);
        EXPECT_TRUE(QvForm.qvClose.Visible);
        // Closing leaves no loaded form behind for the next refusal.
        QvCloseAct();
    }
};

TEST_F(DatabaseChooser, TheModeChoosesFolderPatternAndCaption) {
    // CurScreen, the caption above the list, the files listed
    const struct {
        int screen;
        const char* caption;
        std::vector<std::string> files;
    } cases[] = {{103, "\\TalentDB", {"Actors.tdb", "Directors.tdb"}},
                 {108, "\\TalentDB", {"Actors.tdb", "Directors.tdb"}},
                 {104, "\\SourceDB", {"Plays.sdb"}},
                 {107, "\\SourceMyOwnIdeaDB", {"Mine.sdb"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        CurScreen = static_cast<std::int16_t>(c.screen);
        LoadQvForm();
        EXPECT_EQ(QvForm.qvFilePathLabel.Caption, c.caption);
        // The vectors are compared element by element, so the order of the list is checked along
        // with its content.
        EXPECT_EQ(QvForm.File1.Files, c.files);
        EXPECT_FALSE(QvForm.qvUse.Visible);
        EXPECT_TRUE(QvForm.qvClose.Visible);
        EXPECT_FALSE(QvForm.qvTypeLabel.Visible);
        EXPECT_EQ(QvForm.qvClose.Caption, "Close");
        EXPECT_EQ(QvForm.qvTypeLabel.Caption, "Database Type");
        EXPECT_EQ(QvForm.File1.Place, (PixelRect{10, 50, 400, 340}));
        // The labels are tied to an edge, so their far sides are checked as sums: this one ends at
        // 45, just above the list's top at 50, and Use ends 15 pixels inside the form's width of
        // 850.
        EXPECT_EQ(QvForm.qvFilePathLabel.Top + QvForm.qvFilePathLabel.Height, 45);
        EXPECT_EQ(QvForm.qvUse.Left + QvForm.qvUse.Width, 850 - 15);
        EXPECT_EQ(QvForm.qvDescLabel.Top, 100);
        EXPECT_EQ(QvForm.qvDescLabel.Top + QvForm.qvDescLabel.Height, 390);
        EXPECT_EQ(QvForm.ListBack, CurGame.EditorListBackColor);
    }
}

TEST_F(DatabaseChooser, AClickShowsTheHeaderAndHandsItOver) {
    // CurScreen, the file, the type caption, the author, the description, the kind
    const struct {
        int screen;
        const char* file;
        const char* type;
        const char* author;
        const char* description;
        int kind;
    } cases[] = {
        {103, "Actors.tdb", "Actor Database", "Kim Vale", "Six hundred working actors.", 1},
        {108, "Directors.tdb", "Director Database", "Ana Ruiz", "Directors.", 4},
        {104, "Plays.sdb", "Comic Book Database", "Tom Hale", "Drawn stories.", 2},
        {107, "Mine.sdb", "My Own Idea Database", "Me", "My ideas", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Clearing the items first makes sure that the values checked below come from this click
        // and not from the previous case.
        ResetSecondaryItems();
        LoadQvForm();
        ASSERT_TRUE(Click(c.screen, c.file));
        EXPECT_TRUE(QvForm.qvTypeLabel.Visible);
        EXPECT_EQ(QvForm.qvAuthLabel.Caption, c.author);
        EXPECT_EQ(QvForm.qvDescLabel.Caption, c.description);
        EXPECT_EQ(QvForm.ChooserKind, c.kind);
        // The hand-over is already filled here, before Use is pressed. Leaving through Use keeps
        // it, while Close sets the kind back to 0.
        EXPECT_EQ(SecondaryItems[1].Caption1.trimmed(), c.author);
        EXPECT_EQ(SecondaryItems[1].ScratchNo, c.kind);
        EXPECT_EQ(SecondaryItems[1].ValueText.trimmed(), c.file);
        EXPECT_EQ(SecondaryLayout.BlockText.trimmed(), c.description);
        EXPECT_EQ(QvForm.qvTypeLabel.Caption, c.type);
        QvUseAct();
        // The opener needs this flag besides the kind: an own-idea database hands over kind 0
        // through Use, the same number that Close leaves.
        EXPECT_TRUE(ChooserLeftThroughUse);
        EXPECT_FALSE(QvForm.Loaded);
        EXPECT_EQ(SecondaryItems[1].ScratchNo, c.kind);
    }
    // Close keeps the last read but sets the kind to 0.
    LoadQvForm();
    ASSERT_TRUE(Click(103, "Actors.tdb"));
    QvCloseAct();
    EXPECT_FALSE(ChooserLeftThroughUse);
    EXPECT_EQ(SecondaryItems[1].ScratchNo, 0);
    EXPECT_EQ(SecondaryItems[1].ValueText.trimmed(), "Actors.tdb");
    EXPECT_EQ(SecondaryItems[1].Caption1.trimmed(), "Kim Vale");
    EXPECT_TRUE(test::ShownMessages().empty());
}

TEST_F(DatabaseChooser, BlankHeaderTextsShowTheirStandIns) {
    test::WriteDataFile("TalentDB/Blank.tdb", TalentDb(2, "", ""));
    ASSERT_TRUE(Click(103, "Blank.tdb"));
    EXPECT_EQ(QvForm.qvAuthLabel.Caption, "(No author given)");
    EXPECT_EQ(QvForm.qvDescLabel.Caption, "(No description given)");
    EXPECT_EQ(SecondaryItems[1].Caption1.trimmed(), "(No author given)");
    EXPECT_EQ(SecondaryLayout.BlockText.trimmed(), "(No description given)");
    EXPECT_EQ(QvForm.qvTypeLabel.Caption, "Actress Database");
}

// A source record is 1000 bytes and a partial one at the end is ignored: 2500 bytes give 2
// records, while 999 give none and are refused.
TEST_F(DatabaseChooser, OwnIdeaDatabasesReadWholeRecordsOnly) {
    // bytes, records read (the description holds one character of each record read)
    const struct {
        int bytes;
        int records;
    } cases[] = {{0, 0}, {999, 0}, {1000, 1}, {1500, 1}, {2500, 2}, {3500, 3}};
    const std::string text = "abcdef";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        // Four records carry "abcd", one letter each. Cutting the bytes then leaves one letter per
        // whole record, so 3500 bytes must show "abc".
        std::string bytes = SourceDb(40, 4, "", text);
        bytes.resize(static_cast<std::size_t>(c.bytes));
        test::WriteDataFile("SourceMyOwnIdeaDB/Idea.sdb", bytes);
        LoadQvForm();
        // A message is queued only for the sizes that are refused; the others must open without
        // one.
        if (c.records == 0) test::ExpectMessage(AnsOk);
        EXPECT_EQ(Click(107, "Idea.sdb"), c.records > 0);
        if (c.records == 0) {
            EXPECT_EQ(test::ShownMessages().back().text, "Bad MyOwnIdea database.");
            EXPECT_EQ(test::ShownMessages().back().icon(), MbCritical);
        } else {
            EXPECT_EQ(QvForm.qvDescLabel.Caption, text.substr(0, c.records));
        }
        EXPECT_TRUE(fs::exists(test::DataDir() / "SourceMyOwnIdeaDB/Idea.sdb"));
        QvCloseAct();
    }
}

TEST_F(DatabaseChooser, UnreadableDatabasesAreRefusedWithTheirFault) {
    // A talent record is 1471 bytes, so 599 records make the 881,129 bytes named in the message.
    // For 601 records the message is searched for the size wanted, 600 x 1471 = 882,600.
    test::WriteDataFile("TalentDB/Short.tdb", TalentDb(1, "A", "B", 599));
    test::WriteDataFile("TalentDB/Long.tdb", TalentDb(1, "A", "B", 601));
    // The size is right here, so only the kind byte can cause the refusal. Talent kinds run from 1
    // to 4, and 0 and 7 lie on either side.
    test::WriteDataFile("TalentDB/Type7.tdb", TalentDb(7, "A", "B"));
    test::WriteDataFile("TalentDB/Type0.tdb", TalentDb(0, "A", "B"));
    test::WriteDataFile("SourceDB/Kind0.sdb", SourceDb(0, 250, "A", "B"));
    test::WriteDataFile("SourceDB/Kind14.sdb", SourceDb(14, 250, "A", "B"));
    // 249 records of 1000 bytes are one short of the 250 that Plays.sdb has. The 50 records of
    // Tiny.sdb get a different message, "too short".
    test::WriteDataFile("SourceDB/Short.sdb", SourceDb(2, 249, "A", "B"));
    test::WriteDataFile("SourceDB/Tiny.sdb", SourceDb(2, 50, "A", "B"));
    // The content is valid, but the name has 48 + 4 = 52 characters and the limit is 50.
    test::WriteDataFile("TalentDB/" + std::string(48, 'n') + ".tdb", TalentDb(1, "A", "B"));
    ExpectRefused(103, "Short.tdb", "881,129 bytes");
    ExpectRefused(103, "Long.tdb", "882,600");
    ExpectRefused(103, "Type7.tdb", "talent type 7");
    ExpectRefused(103, "Type0.tdb", "talent type 0");
    ExpectRefused(104, "Kind0.sdb", "source kind 0");
    ExpectRefused(104, "Kind14.sdb", "source kind 14");
    ExpectRefused(104, "Short.sdb", "249,000 bytes");
    ExpectRefused(104, "Tiny.sdb", "too short");
    ExpectRefused(103, std::string(48, 'n') + ".tdb", "at most 50 characters");
    EXPECT_EQ(WorkText, "");
    // Nothing was deleted, and nothing was handed over.
    for (const char* f : {"TalentDB/Short.tdb", "TalentDB/Type7.tdb", "SourceDB/Kind14.sdb",
                          "SourceDB/Short.sdb"})
        EXPECT_TRUE(fs::exists(test::DataDir() / f)) << f;
    // The blank file name is the telling check, because closing the form after each refusal sets
    // the kind to 0 anyway.
    EXPECT_EQ(SecondaryItems[1].ValueText.trimmed(), "");
    EXPECT_EQ(SecondaryItems[1].ScratchNo, 0);
}

TEST_F(DatabaseChooser, AFailedReadKeepsTheEarlierHandOver) {
    test::WriteDataFile("TalentDB/Type7.tdb", TalentDb(7, "A", "B"));
    ASSERT_TRUE(Click(103, "Actors.tdb"));
    test::ExpectMessage(AnsOk);
    // The mode is unchanged, so Click does not reload the form and the hand-over from Actors.tdb
    // is still there to be kept.
    EXPECT_FALSE(Click(103, "Type7.tdb"));
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(
        test::ShownMessages()[0].text,
        "The talent database Type7.tdb cannot be used: its talent type 7 is not one of 1 to 4 "
        "(actor, actress, producer, director).");
    EXPECT_EQ(SecondaryItems[1].ValueText.trimmed(), "Actors.tdb");
    EXPECT_EQ(SecondaryItems[1].ScratchNo, 1);
    // A file that went away after listing is said, and not created.
    fs::remove(test::DataDir() / "TalentDB/Directors.tdb");
    // The form is still the one loaded before the removal, so the click goes to a name listed
    // earlier whose file is gone.
    test::ExpectMessage(AnsOk);
    EXPECT_FALSE(Click(103, "Directors.tdb"));
    ASSERT_EQ(test::ShownMessages().size(), 2u);
    EXPECT_EQ(test::ShownMessages()[1].text,
              "The database Directors.tdb is no longer in the folder \\TalentDB.");
    EXPECT_FALSE(fs::exists(test::DataDir() / "TalentDB/Directors.tdb"));
}

TEST_F(DatabaseChooser, TheCloseLabelActsOnlyOnAReleaseInside) {
    CurScreen = 103;
    LoadQvForm();
    WindowLabel& close = QvForm.qvClose;
    // The position is copied because close is a reference and moves with the label when it is
    // pressed.
    const int left = close.Left;
    QvCloseDown(600, 100);
    EXPECT_EQ(close.Left, left + 3);
    // One pixel past the width is outside: the label returns to its place and the form stays open.
    // The release at exactly 600 + Width further down still counts as inside and closes it.
    QvCloseUp(600 + close.Width + 1, 100);
    EXPECT_TRUE(QvForm.Loaded);
    EXPECT_EQ(close.Left, left);
    // The release outside ended the first press, so a new one is needed before the label can act.
    QvCloseDown(600, 100);
    QvCloseUp(600 + close.Width, 121);
    EXPECT_FALSE(QvForm.Loaded);
}

// Only the size of the picture is checked. The image is saved so that the layout can be looked at.
TEST_F(DatabaseChooser, RenderedAfterAClick) {
    ASSERT_TRUE(Click(103, "Actors.tdb"));
    const QImage shot = RenderQvForm();
    EXPECT_EQ(shot.width(), 850);
    EXPECT_EQ(shot.height(), 400);
    Save(shot, "database_chooser.png");
}

}  // namespace
}  // namespace velmora
