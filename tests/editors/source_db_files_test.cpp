// The source database editor's files: listing generated master databases and own-idea
// fixtures, reading the record chosen, the write-back of a changed record, the round trip,
// saving as new, and the databases refused with a message.
#include <algorithm>

#include "core/game_records.h"
#include "core/popup_lists.h"
#include "core/registers.h"
#include "platform/disk_files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "source_db_fixture.h"
#include "ui/popup_choice.h"
#include "ui/popup_panel.h"

namespace velmora {
namespace {

using namespace test;

// Bytes of two files that differ only inside [from, to) of record n.
void ExpectSameOutside(const std::string& a, const std::string& b, int n, int from, int to) {
    // The sizes must match before the loop reads both strings by one index. A failed ASSERT leaves
    // this helper only, and the calling test runs on.
    ASSERT_EQ(a.size(), b.size());
    // Records count from 1 and are 1,000 bytes long, so record 123 with from 25 starts at byte
    // 122,025.
    const std::size_t lo = static_cast<std::size_t>(n - 1) * kSourceRecLen + from;
    const std::size_t hi = static_cast<std::size_t>(n - 1) * kSourceRecLen + to;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The range is half open: byte hi is compared again. Bytes inside it are skipped, not
        // required to differ, so callers check the new value themselves.
        if (i < lo || i >= hi) {
            ASSERT_EQ(a[i], b[i]) << "byte " << i;
        }
    }
}

TEST_F(SourceDBTest, MasterDatabasesListEveryRecordInTitleOrderAndShowTheFirstRow) {
    struct Case {
        int kind;
        int rows;
    };
    for (const Case c : {Case{1, 5000}, Case{2, 250}, Case{6, 500}}) {
        SCOPED_TRACE(c.kind);
        CreateSourceDatabase(c.kind);
        Open(kSourceDBScreen, KindFileName(c.kind), c.kind);
        ASSERT_EQ(SourceDBOpenFailed, 0);
        EXPECT_EQ(SourceDBRecordCount, c.rows);
        // Fatal on a mismatch, because the checks below read row 0 of the list.
        ASSERT_EQ(static_cast<int>(SrcList.Items.size()), c.rows);
        EXPECT_TRUE(SrcList.Visible);
        // Comparing neighbours is enough to prove the whole order. The test asks that no row sorts
        // before its predecessor, so rows that sort as equal would pass.
        for (std::size_t i = 1; i < SrcList.Items.size(); ++i)
            ASSERT_FALSE(PopSortTextBefore(SrcList.Items[i], SrcList.Items[i - 1])) << i;
        // Row 0 is chosen, and its record is the one shown.
        EXPECT_EQ(SrcList.ListIndex, 0);
        // ItemData holds the record number behind each row. ListCode is that number and not the
        // row index, since title order differs from file order.
        EXPECT_EQ(ListCode, SrcList.ItemData[0]);
        const std::string file = ReadData("SourceDB/" + KindFileName(c.kind));
        SourceRec expected;
        // The expected record is taken from the file's raw bytes, so the comparison below covers
        // the whole 1,000-byte record and not just the fields a screen shows.
        std::memcpy(RecordBytes(expected), file.data() + (ListCode - 1) * kSourceRecLen,
                    kSourceRecLen);
        EXPECT_EQ(std::memcmp(RecordBytes(expected), RecordBytes(CurSource), kSourceRecLen), 0);
        EXPECT_EQ(SrcList.Items[0], SourceDBListRowText(expected, ListCode));
    }
}

TEST_F(SourceDBTest, RowTextsAndTheRememberedRecord) {
    SourceRec s;
    s.Title = "  Night Train  ";
    // Blanks on both sides of the title are dropped, and the record number is filled with zeros to
    // four digits: 7 gives #0007.
    EXPECT_EQ(SourceDBListRowText(s, 7), "Night Train (#0007)");
    EXPECT_EQ(SourceDBListRowText(s, 1234), "Night Train (#1234)");

    // The mixed case matters: in plain byte order "apple" would come after "Mango" and "Zebra",
    // while the list must put it first. Record 1 is the template and gets no row.
    WriteDataFile("SourceMyOwnIdeaDB/Ideas.sdb", Bytes({OwnIdea(1, "Template"), OwnIdea(2, "Zebra"),
                                                        OwnIdea(3, "apple"), OwnIdea(4, "Mango")}));
    Open(kOwnIdeaDBScreen, "Ideas.sdb", 0);
    SourceDBSelectRec = 4;  // as the title command leaves it
    LoadSourceDBList();
    EXPECT_EQ(SrcList.Items,
              (std::vector<std::string>{"apple (#0003)", "Mango (#0004)", "Zebra (#0002)"}));
    // Record 4, "Mango", stands in the second row, so the index is 1 while ListCode is 4. Without
    // the remembered record, row 0 would be chosen.
    EXPECT_EQ(SrcList.ListIndex, 1);
    EXPECT_EQ(ListCode, 4);
    EXPECT_EQ(CurSource.Title.trimmed(), "Mango");
}

TEST_F(SourceDBTest, OwnIdeaDatabasesLeaveOutTheTemplateAndAOneRecordDatabaseShowsNothing) {
    WriteDataFile("SourceMyOwnIdeaDB/Three.sdb",
                  Bytes({OwnIdea(1, "T"), OwnIdea(2, "B"), OwnIdea(3, "A")}));
    WriteDataFile("SourceMyOwnIdeaDB/One.sdb", Bytes({OwnIdea(1, "Template")}));
    Open(kOwnIdeaDBScreen, "Three.sdb", 0);
    EXPECT_EQ(SourceDBKind, kOwnIdeaKind);
    // "A" is record 3 and "B" is record 2, so title order reverses the file order.
    EXPECT_EQ(SrcList.ItemData, (std::vector<long long>{3, 2}));
    EXPECT_EQ(ListCode, 3);

    const std::string before = ReadData("SourceMyOwnIdeaDB/One.sdb");
    // The second database is chosen while the first still fills the list, so rows or a record left
    // over from Three.sdb would fail the checks below.
    Choose("One.sdb", 0);
    // The count includes the template, which is why it is 1 although the list is empty.
    EXPECT_EQ(SourceDBRecordCount, 1);
    EXPECT_TRUE(SrcList.Items.empty());
    EXPECT_EQ(SrcList.ListIndex, -1);
    EXPECT_FALSE(SourceDBRecordShown());
    // Nothing of a record is on the screen, and a choice that reaches the redraw writes nothing.
    for (int k : {9, 33, 35, 64}) EXPECT_EQ(ScreenItems[k].IsShown, 0) << k;
    EXPECT_EQ(ScreenItems[27].IsShown, -1);  // a record can be added
    CurItem = 40;
    // CurSource is changed in memory only. With no record shown, the redraw must not take this for
    // an edit to be written back.
    CurSource.Genre = 9;
    RunOwnerStep(OwnerStep::ShowSourceDBRecord);
    EXPECT_EQ(ReadData("SourceMyOwnIdeaDB/One.sdb"), before);
}

TEST_F(SourceDBTest, RefusedDatabasesAreReportedAndNothingIsCreatedOrChanged) {
    CreateSourceDatabase(2);
    const std::string good = ReadData("SourceDB/" + KindFileName(2));
    // One record short of the 250 that kind 2 requires, so the refusal must come from the file's
    // length.
    WriteDataFile("SourceDB/Short.sdb", good.substr(0, 249 * kSourceRecLen));
    WriteDataFile("SourceMyOwnIdeaDB/Empty.sdb", "");
    struct Case {
        int screen;
        std::string name;
        int kind;
        std::string message;  // a part of the message shown
    };
    const Case cases[] = {
        {kSourceDBScreen, "Missing.sdb", 2, "cannot be found"},
        {kOwnIdeaDBScreen, "Missing.sdb", 0, "cannot be found"},
        {kSourceDBScreen, "Short.sdb", 2,
         "249,000 bytes long, but a database of its kind must be 250,000"},
        {kSourceDBScreen, "Short.sdb", 15, "kind the editor knows"},
        {kSourceDBScreen, "..", 2, "not a plain database file name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The editor is opened anew for each case and its file closed at the end, as the cases
        // switch between the two screens.
        CurScreen = static_cast<std::int16_t>(c.screen);
        OpenSourceDBEditor();
        ExpectMessage();
        Choose(c.name, c.kind);
        ASSERT_FALSE(ShownMessages().empty());
        // Messages add up over the cases, so the latest one is the one to read.
        EXPECT_NE(ShownMessages().back().text.find(c.message), std::string::npos)
            << ShownMessages().back().text;
        EXPECT_EQ(SourceDBOpenFailed, -1);
        EXPECT_EQ(SourceDBKind, 0);
        EXPECT_FALSE(SrcList.Visible);
        EXPECT_EQ(ScreenItems[35].IsShown, 0);
        CloseSourceDBFile();
    }
    // Opening a name that does not exist must not create the file as a side effect.
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "SourceDB" / "Missing.sdb"));
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "SourceMyOwnIdeaDB" / "Missing.sdb"));
    EXPECT_EQ(ReadData("SourceDB/Short.sdb").size(), 249u * kSourceRecLen);

    // An empty own-idea file opens with its own count, 0, not the last database's.
    Open(kOwnIdeaDBScreen, "Empty.sdb", 0);
    EXPECT_EQ(SourceDBOpenFailed, 0);
    EXPECT_EQ(SourceDBRecordCount, 0);
    EXPECT_TRUE(SrcList.Items.empty());
}

TEST_F(SourceDBTest, APopUpChoiceWritesTheRecordOnceAndAColumnOnePressWritesNothing) {
    CreateSourceDatabase(2);
    const std::string path = "SourceDB/" + KindFileName(2);
    Open(kSourceDBScreen, KindFileName(2), 2);
    // Kept now, to find the record's bytes in the file after the choice.
    const int shown = ListCode;
    const std::string before = ReadData(path);

    // Column 1: the view buttons and the description press write nothing (a write would fail).
    FailNthDiskChange(1);
    Click(14);
    Click(13);
    FailNthDiskChange(0);
    EXPECT_EQ(ReadData(path), before);

    // The era chooser, then the player's choice: the redraw writes the record, once.
    Click(42);
    EXPECT_EQ(popUps, std::vector<int>{2});
    EXPECT_EQ(ReadData(path), before);
    // The first disk change goes through and a second would fail, so the empty message list below
    // shows that the record was written once.
    FailNthDiskChange(2);
    PopUpKind = 2;
    PopUpValue = 6;
    ApplyPopUpChoice();
    FailNthDiskChange(0);
    EXPECT_TRUE(ShownMessages().empty());
    const std::string after = ReadData(path);
    EXPECT_EQ(static_cast<unsigned char>(after[(shown - 1) * kSourceRecLen + 492]), 6);
    // The era is the single byte at offset 492, so the range ends at 493.
    ExpectSameOutside(before, after, shown, 492, 493);
    // The pop-up closed by the key or by its back redraws without writing again.
    FailNthDiskChange(1);
    Hooks.ShowSourceDBRecord();
    FailNthDiskChange(0);
}

TEST_F(SourceDBTest, AChangedFieldSurvivesClosingAndReopeningWithTheRestOfTheFileUnchanged) {
    CreateSourceDatabase(6);
    const std::string path = "SourceDB/" + KindFileName(6);
    const std::string before = ReadData(path);
    Open(kSourceDBScreen, KindFileName(6), 6);
    SelectRecord(123);
    const int was = CurSource.SourceRef;
    Click(33);  // the player-defined switch
    Click(31);  // close and leave, with no game: the menu bar stays shut
    EXPECT_EQ(CurGame.MenuBarReady, 0);
    EXPECT_EQ(SourceDBFileNo, 0);
    Open(kSourceDBScreen, KindFileName(6), 6);
    SelectRecord(123);
    // The switch turns -1 into 0 and any other value into -1. Reading it after the reopening
    // proves that it came from the file.
    EXPECT_EQ(CurSource.SourceRef, was == -1 ? 0 : -1);
    // SourceRef takes the two bytes at offsets 25 and 26 of the record.
    ExpectSameOutside(before, ReadData(path), 123, 25, 27);
    CurGame.GameRunning = true;  // in a game the menu bar leads back into it
    Click(31);
    EXPECT_EQ(CurGame.MenuBarReady, -1);
}

TEST_F(SourceDBTest, TheGenderRepairOfTheRolesViewReachesTheFileWithTheNextWrite) {
    SourceRec idea = OwnIdea(2, "Idea");
    // With 1 in RoleDesc2, a 3 in RoleTalentKind does not stand: showing the roles view turns it
    // into 1.
    idea.RoleDesc2[2] = 1;
    idea.RoleTalentKind[2] = 3;
    WriteDataFile("SourceMyOwnIdeaDB/G.sdb", Bytes({OwnIdea(1, "T"), idea}));
    Open(kOwnIdeaDBScreen, "G.sdb", 0);
    const std::string before = ReadData("SourceMyOwnIdeaDB/G.sdb");
    Click(14);
    EXPECT_EQ(CurSource.RoleTalentKind[2], 1);
    EXPECT_EQ(ReadData("SourceMyOwnIdeaDB/G.sdb"), before);  // shown, not yet written
    // Role 2's items start at 33 + 15 = 48, so place 10 is item 58. Its click changes the byte at
    // 626 + 1, and the write takes the whole record, the repaired gender at 536 + 1 included.
    Click(33 + 15 + 10);  // role 2's first switch after the ratings
    const std::string after = ReadData("SourceMyOwnIdeaDB/G.sdb");
    EXPECT_EQ(after[kSourceRecLen + 536 + 1], 1);
    EXPECT_EQ(after[kSourceRecLen + 626 + 1], CurSource.RoleDesc12[2]);
}

TEST_F(SourceDBTest, SaveAsNewCopiesExactlyTheRecordsWithTheAuthorAndDescriptionSpread) {
    CreateSourceDatabase(2);
    const std::string oldPath = "SourceDB/" + KindFileName(2);
    const std::string old = ReadData(oldPath);
    // The target already exists and is longer, 600 records against 250. Any tail left of it would
    // show in the size check.
    WriteDataFile("SourceDB/Copy.sdb", std::string(600 * kSourceRecLen, 'x'));
    Open(kSourceDBScreen, KindFileName(2), 2);
    SecondaryItems[1].Caption1 = "Seven c";
    // Longer than the 250 records on purpose: each record holds one character, so the last 50 have
    // no place.
    SecondaryLayout.BlockText = std::string(300, 'd').replace(0, 10, "Ten chars!");
    std::string newPath = DataPath + "\\SourceDB\\Copy.sdb";
    std::string from = DataPath + "\\SourceDB\\" + KindFileName(2);
    EXPECT_TRUE(SaveSourceDBAsNew(newPath, from));
    const std::string copy = ReadData("SourceDB/Copy.sdb");
    ASSERT_EQ(copy.size(), 250u * kSourceRecLen);
    EXPECT_EQ(ReadData(oldPath), old);
    for (int n = 1; n <= 250; ++n) {
        const std::size_t at = static_cast<std::size_t>(n - 1) * kSourceRecLen;
        // The author is spread one character to a record, in byte 0. Records 1 to 7 spell "Seven
        // c", and records 8 to 250 hold a blank.
        EXPECT_EQ(copy[at], n <= 7 ? "Seven c"[n - 1] : ' ') << n;
        EXPECT_EQ(copy[at + 1], SecondaryLayout.BlockText.chars[n - 1]) << n;
        // From byte 2 on, each record must equal its original.
        ASSERT_EQ(copy.compare(at + 2, kSourceRecLen - 2, old, at + 2, kSourceRecLen - 2), 0) << n;
    }
}

TEST_F(SourceDBTest, AReplacedFileIsSeenThroughTheNumberThatHadItOpen) {
    WriteDataFile("SourceMyOwnIdeaDB/R.sdb", Bytes({OwnIdea(1, "T"), OwnIdea(2, "Old")}));
    Open(kOwnIdeaDBScreen, "R.sdb", 0);
    // The number is taken before the write, to show that it still reads the right file afterwards.
    const int no = SourceDBFileNo;
    CurSource.Title = "New";
    WriteSourceDBRecord();
    // Read into a record of its own, so that the title comes from the file and not from CurSource.
    SourceRec back;
    GetRecord(no, 2, back);
    EXPECT_EQ(back.Title.trimmed(), "New");
    // The write must leave no temporary file beside the database.
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "SourceMyOwnIdeaDB" / "R.sdb.~new"));
}

}  // namespace
}  // namespace velmora
