// The source pool, the master databases by kind, the own-idea databases and their copies,
// database headers, and the faults mended (own-idea records counted by whole records, the
// working copy reopened after a save).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "base/runtime_error.h"
#include "core/data_files_fixture.h"
#include "core/dictionary_fixture.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/source_files.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "setup/game_files.h"
#include "support/test_support.h"
#include "ui/progress_form.h"

namespace velmora {
namespace {

// n source records whose titles are "S1", "S2", ... and whose kind, availability and price
// are not those of an own idea.
std::string SourceRecords(int n) {
    std::string bytes;
    for (int i = 1; i <= n; ++i) {
        // The record starts from its own constructor and only the four fields below are set, so
        // what distinguishes one record from the next is its title.
        SourceRec s;
        s.Title = "S" + std::to_string(i);
        s.Kind = 3;
        s.Available = false;
        s.Price = Money(5000);
        // Raw record bytes are joined with nothing between them, so the length is n times the
        // record length. At 1,000 bytes a record, SourceRecords(5) gives the 5,000-byte database
        // of the first test.
        bytes.append(reinterpret_cast<const char*>(RecordBytes(s)), sizeof s);
    }
    return bytes;
}

SourceRec ReadAt(const std::string& path, int n) {
    // Opens the file under a number of its own and closes it again, so a test can look at a copy
    // the game holds open and the later FreeFile() checks are not disturbed. Record numbers count
    // from 1.
    const int no = FreeFile();
    OpenRandomFile(no, path, kSourceRecLen);
    SourceRec s;
    GetRecord(no, n, s);
    CloseFile(no);
    return s;
}

// Gives each test the folders and ten database names but no databases and no human studio. A test
// writes the files and sets the flags it needs before it calls OpenPlayerSourceFiles().
class OwnIdeas : public ::testing::Test {
  protected:
    void SetUp() override {
        test::MakeWorkingFolder();
        test::OpenTestGameDict({{1487, "Copying own ideas"}});
        MakeDir("\\SourceMyOwnIdeaDB");
        for (int i = 1; i <= 10; ++i) {
            char name[16];
            // Gives MyDB01.sdb to MyDB10.sdb, the digits matching the studio number used as index.
            // Ten characters and the closing zero fit the 16-byte buffer.
            std::snprintf(name, sizeof name, "MyDB%02d.sdb", i);
            CurGame.OwnIdeaDBFiles[i] = name;
        }
    }
};

TEST_F(OwnIdeas, ANewGameCopiesTheHumanStudiosDatabasesAsUnusedOwnIdeas) {
    CurGame.HumanFlags[1] = true;
    CurGame.HumanFlags[3] = true;
    test::WriteDataFile("SourceMyOwnIdeaDB/MyDB01.sdb", SourceRecords(5));
    test::WriteDataFile("SourceMyOwnIdeaDB/MyDB03.sdb", SourceRecords(2));
    test::WriteDataFile("SourceMyOwnIdeaDB/MyDB02.sdb", SourceRecords(4));
    // Nine old records are longer than the two that replace them. Writing over the file in place
    // would leave seven old records behind and a size of 9,000 instead of 2,000.
    test::WriteDataFile("SavedGames/SG000/MyDB03.sdb", SourceRecords(9));  // an earlier game's
    // With no game running, OpenPlayerSourceFiles() makes fresh copies; the tests that set this
    // flag to true take the other path, which opens the copies as they are.
    CurGame.GameRunning = false;
    OpenPlayerSourceFiles();
    EXPECT_EQ(CurGame.PlayerSourceCount[1], 5) << "a 5,000-byte database";
    EXPECT_EQ(CurGame.PlayerSourceCount[3], 2);
    EXPECT_EQ(CurGame.PlayerSourceCount[2], 0);
    EXPECT_FALSE(FileExists("\\SavedGames\\SG000\\MyDB02.sdb")) << "studio 2 is not human";
    EXPECT_EQ(test::FileSize("SavedGames/SG000/MyDB03.sdb"), 2000) << "no stale records kept";
    EXPECT_EQ(ProgForm.LabelCaption, "Copying own ideas");
    EXPECT_EQ(ProgForm.BarWidth, 500);
    for (int n = 1; n <= 5; ++n) {
        const SourceRec s = ReadAt("\\SavedGames\\SG000\\MyDB01.sdb", n);
        EXPECT_EQ(s.Title.trimmed(), "S" + std::to_string(n));
        // The source records hold kind 3, not available and a price of 5,000, so these three
        // checks pass only if the copy rewrote the fields while keeping the title.
        EXPECT_EQ(s.Kind, kOwnIdeaKind);
        EXPECT_TRUE(s.Available.isSet());
        EXPECT_EQ(s.Price, Money());
    }
    // CurPlayer selects whose database is read, so it must be set before the call; the record
    // lands in CurSource.
    CurPlayer = 3;
    ReadPlayerSourceRec(2);
    EXPECT_EQ(CurSource.Title.trimmed(), "S2");
    EXPECT_TRUE(CurGame.PlayerSourceOpen[3].isSet());
}

// Regression: the count was rounded half to even, so 1,600 bytes made two records, the
// second read from a partial record.
TEST_F(OwnIdeas, APartialRecordIsNeverCounted) {
    CurGame.HumanFlags[2] = true;
    // 1,000 + 600 bytes is 1.6 records: cutting off gives 1, rounding gives 2.
    test::WriteDataFile("SourceMyOwnIdeaDB/MyDB02.sdb", SourceRecords(1) + std::string(600, 'p'));
    // The answer has to be queued before the call, because the question is asked and answered
    // inside it.
    test::ExpectMessage(AnsNo);  // the file-size question, once
    OpenPlayerSourceFiles();
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_NE(test::ShownMessages()[0].text.find("1,600"), std::string::npos);
    EXPECT_EQ(CurGame.PlayerSourceCount[2], 0) << "the database is not used";
    EXPECT_EQ(test::FileSize("SourceMyOwnIdeaDB/MyDB02.sdb"), 1600) << "No keeps the file";

    // A copy of 1,600 bytes in a loaded game counts its one whole record.
    CloseFilesToCopy();
    test::WriteDataFile("SavedGames/SG000/MyDB02.sdb", SourceRecords(1) + std::string(600, 'p'));
    // In a running game the copy is counted as it stands, and the flag stays true for the cases
    // below. The answer No above left studio 2 with a count of 0, so the 1 expected here comes
    // from this opening.
    CurGame.GameRunning = true;
    OpenPlayerSourceFiles();
    EXPECT_EQ(CurGame.PlayerSourceCount[2], 1);
    // count of bytes, records
    struct Case {
        // The half records are chosen for the rounding rule: half to even turns 0.5, 1.5 and 2.5
        // into 0, 2 and 2, so the 1,500-byte case is the one that tells it from cutting off.
        int bytes, records;
    } cases[] = {{500, 0}, {1500, 1}, {2500, 2}, {0, 0}};
    for (const auto& c : cases) {
        // Closes what the previous pass opened before the file is replaced; the next opening then
        // has to count the new length.
        CloseFilesToCopy();
        test::WriteDataFile("SavedGames/SG000/MyDB02.sdb", std::string(c.bytes, 'x'));
        OpenPlayerSourceFiles();
        EXPECT_EQ(CurGame.PlayerSourceCount[2], c.records) << c.bytes;
    }
}

TEST_F(OwnIdeas, ALoadedGameReopensTheCopiesWithoutCopying) {
    CurGame.HumanFlags[4] = true;
    test::WriteDataFile("SourceMyOwnIdeaDB/MyDB04.sdb", SourceRecords(3));
    // Three records in the studio's own database against two in the copy: the count of 2 shows
    // which file was opened.
    test::WriteDataFile("SavedGames/SG000/MyDB04.sdb", SourceRecords(2));
    CurGame.GameRunning = true;
    OpenPlayerSourceFiles();
    EXPECT_EQ(CurGame.PlayerSourceCount[4], 2);
    CurPlayer = 4;
    ReadPlayerSourceRec(1);
    EXPECT_EQ(CurSource.Kind, 3) << "not copied again";
}

// Regression: after a save with copies play went on in the player's own database.
TEST_F(OwnIdeas, AfterASaveWithCopiesPlayGoesOnInTheWorkingCopy) {
    CurGame.HumanFlags[1] = true;
    test::WriteDataFile("SourceMyOwnIdeaDB/MyDB01.sdb", SourceRecords(3));
    test::WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb", "");
    OpenPlayerSourceFiles();
    OpenGameSourceFile();
    CloseFilesToCopy();
    // Closing must clear both the flag and the number, or later code would go on using a number
    // that no longer belongs to this database.
    EXPECT_FALSE(CurGame.PlayerSourceOpen[1].isSet());
    EXPECT_EQ(CurGame.PlayerSourceFileNo[1], 0);
    OpenFilesToCopy();
    EXPECT_EQ(CurGame.PlayerSourceCount[1], 3) << "left as it was";
    CurSource = SourceRec();
    CurSource.Title = "Taken";
    // Writes through the number the game now holds, so the change goes to whichever file was
    // reopened. The two reads below then tell them apart: "Taken" in the working copy, "S2" still
    // in the player's own database.
    PutRecord(CurGame.PlayerSourceFileNo[1], 2, CurSource);
    EXPECT_EQ(ReadAt("\\SavedGames\\SG000\\MyDB01.sdb", 2).Title.trimmed(), "Taken");
    EXPECT_EQ(ReadAt("\\SourceMyOwnIdeaDB\\MyDB01.sdb", 2).Title.trimmed(), "S2");
}

TEST_F(OwnIdeas, AnOwnIdeaNameThatIsNotAPlainFileNameIsRefused) {
    CurGame.HumanFlags[1] = true;
    // The two parent steps would lead from \SavedGames\SG000 up to the working folder, out of the
    // game's own folder.
    CurGame.OwnIdeaDBFiles[1] = "..\\..\\secret.sdb";
    CurGame.GameRunning = true;
    EXPECT_THROW(OpenPlayerSourceFiles(), RuntimeError);
    // The refusal must come before the database is marked open, so that the record does not claim
    // a file that was never opened.
    EXPECT_FALSE(CurGame.PlayerSourceOpen[1].isSet());
}

TEST(SourceDatabases, MasterRecordsByKindAndThePool) {
    test::MakeWorkingFolder();
    MakeDir("\\SourceDB");
    test::WriteDataFile("SourceDB/QVRsourceOS.sdb", SourceRecords(4));
    // The blanks after the name must be cut off before the path is built, or the file would not be
    // found under it.
    CurGame.SourceDBFiles[1] = "QVRsourceOS.sdb      ";
    ReadSourceDBRec(1, 3);
    EXPECT_EQ(CurSource.Title.trimmed(), "S3");
    EXPECT_EQ(FreeFile(), 1) << "a master database is not kept open";
    // The file has four records, so record 9 does not exist. The zero-filled title also shows that
    // "S3" from the read before was not left standing.
    ReadSourceDBRec(1, 9);
    EXPECT_EQ(CurSource.Title.str(), std::string(50, '\0')) << "past the end: zero-filled";

    OpenGameSourceFile();
    const int number = CurGame.GameSourceFileNo;
    OpenGameSourceFile();
    EXPECT_EQ(CurGame.GameSourceFileNo, number) << "opened once";
    CurSource = SourceRec();
    CurSource.SourceIdx = 1121;
    WriteGameSourceRec(1121);
    // A marker other than 1121, so a read that touches the buffer would show.
    CurSource.SourceIdx = 7;
    ReadGameSourceRec(0);
    ReadGameSourceRec(-2);
    EXPECT_EQ(CurSource.SourceIdx, 7) << "n <= 0 leaves the buffer";
    ReadGameSourceRec(1121);
    EXPECT_EQ(CurSource.SourceIdx, 1121);
    // Record 1121 is the last one written and ends at 1121 x 1,000 bytes, although no lower record
    // was ever written.
    EXPECT_EQ(test::FileSize("SavedGames/SG000/GameSource.sdb"), 1121000);
}

// Fault: reading a master database that was gone created an empty file in its place.
TEST(SourceDatabases, AMissingMasterDatabaseIsNamedOnceAndNotCreated) {
    test::MakeWorkingFolder();
    MakeDir("\\SourceDB");
    CurGame.SourceDBFiles[2] = "Gone.sdb";
    CurSource.Title = "left over";
    // One message is queued for two reads of the same kind, so the second read has to stay silent.
    test::ExpectMessage(AnsOk);
    ReadSourceDBRec(2, 5);
    ReadSourceDBRec(2, 6);
    ASSERT_EQ(test::ShownMessages().size(), 1u) << "named once";
    EXPECT_NE(test::ShownMessages()[0].text.find("Gone.sdb"), std::string::npos);
    EXPECT_FALSE(FileExists("\\SourceDB\\Gone.sdb"));
    EXPECT_EQ(CurSource.Title.str(), std::string(50, '\0')) << "an empty source";
    EXPECT_EQ(FreeFile(), 1);
}

TEST(SourceDatabases, HeaderKeepsOneCharacterPerRecord) {
    MakeDir("\\SourceDB");
    test::WriteDataFile("SourceDB/Mine.sdb", SourceRecords(93));
    // The database has 93 records and each holds one character of the description, so of 150
    // characters the first 93 are kept.
    WriteSourceDbHeader("\\SourceDB\\Mine.sdb", {"Ann Lee", std::string(150, 'q')});
    const DatabaseHeader h = ReadSourceDbHeader("\\SourceDB\\Mine.sdb");
    EXPECT_EQ(h.author, "Ann Lee");
    EXPECT_EQ(h.description, std::string(93, 'q'));
    EXPECT_EQ(ReadAt("\\SourceDB\\Mine.sdb", 50).Title.trimmed(), "S50") << "the rest is kept";
}

}  // namespace
}  // namespace velmora
