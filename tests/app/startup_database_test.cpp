// The start-up database check: master source databases by name, kind and length, talent
// databases by kind and length, the own-idea databases and the extra-files flags.
#include <gtest/gtest.h>

#include <cstring>

#include "app/master_checks.h"
#include "app/startup_fixture.h"
#include "base/runtime_error.h"
#include "core/dictionary.h"
#include "core/registers.h"
#include "core/source_files.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "setup/default_records.h"
#include "ui/main_menu_flags.h"
#include "ui/progress_form.h"

namespace velmora::test {
namespace {

// Each test lays out a data folder, scripts the answers with ExpectMessage in the order the
// questions will come, runs CheckDatabaseFiles, then reads ShownMessages and the files left on
// disk. An extra, absent or reordered question therefore shows up in the message count or texts.
class DatabaseCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folders start out empty but must exist: a test that looks into SourceDB with
        // is_empty would throw on a missing folder, and the "none of its databases" cases need a
        // folder with nothing in it.
        for (const char* f : {"SourceDB", "TalentDB", "SourceMyOwnIdeaDB", "PicOther"})
            std::filesystem::create_directories(DataDir() / f);
        OpenDictionaries();
        PrepareGenerators();
        CurPlayer = 1;
    }
    // Everything present, so only the case under test asks.
    void AllPresent() {
        // Own-idea databases are left out on purpose: the check writes those itself without
        // asking, so they never add a question.
        WriteAllMasterSources();
        WriteAllTalent();
    }
};

TEST_F(DatabaseCheck, EverythingPresentAsksNothingAndWritesTheTenOwnIdeaDatabases) {
    AllPresent();
    CheckDatabaseFiles();
    EXPECT_TRUE(ShownMessages().empty());
    // No kind may have been generated, because a generator run here would mean a present master
    // was overwritten.
    for (int k = 1; k <= 13; ++k) EXPECT_FALSE(Generated(k)) << k;
    for (int i = 1; i <= 10; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, "SourceMyOwnIdeaDB/MyDB%02d.sdb", i);
        // Two records of 1,000 bytes each.
        EXPECT_EQ(std::filesystem::file_size(DataDir() / name), 2000u) << name;
    }
    // The flags hold 0 for no and -1 for yes. Exactly thirteen masters are not extra; a fourteenth
    // file sets the source flag.
    EXPECT_EQ(ExtraSourceDBsFound, 0);
    EXPECT_EQ(ExtraTalentDBsFound, 0);
}

TEST_F(DatabaseCheck, AnEmptySourceFolderAsksOnceAndGeneratesAllThirteenInKindOrder) {
    WriteAllTalent();
    ExpectMessage(AnsYes);
    CheckDatabaseFiles();
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_NE(ShownMessages()[0].text.find("none of its story source databases"),
              std::string::npos);
    EXPECT_EQ(ShownMessages()[0].style, MbYesNo + MbQuestion);
    for (int k = 1; k <= 13; ++k) {
        EXPECT_TRUE(Generated(k)) << k;
        // With the small source count of 3, a master is 3 records of 1,000 bytes, so 3,000 bytes.
        EXPECT_EQ(std::filesystem::file_size(DataDir() / "SourceDB" / MasterSourceName(k)), 3000u);
    }
}

TEST_F(DatabaseCheck, OneMissingKindIsAskedByItsName) {
    AllPresent();
    std::filesystem::remove(DataDir() / "SourceDB/QVRsourceNV.sdb");
    ExpectMessage(AnsYes);
    CheckDatabaseFiles();
    ASSERT_EQ(ShownMessages().size(), 1u);
    // rfind with start position 0 can only match at the very beginning, so this asks that the
    // message starts with the kind's name and gives 0 when it does.
    EXPECT_EQ(ShownMessages()[0].text.rfind("Novel\r\n\r\nThis story database is missing.", 0), 0u)
        << ShownMessages()[0].text;
    // Kind 7 is the removed file; its neighbour 6 shows that a single missing kind does not set
    // off the others.
    EXPECT_TRUE(Generated(7));
    EXPECT_FALSE(Generated(6));
}

TEST_F(DatabaseCheck, WrongLengthFirstGetsTheSizeReportThenTheKindQuestion) {
    AllPresent();
    // One record short: 2 records make 2,000 bytes where 3,000 are expected.
    WriteMasterSource(2, kSmallSourceCount - 1);
    // The order of these three answers matters. Yes deletes the file, which leaves kind 2 without
    // a master, and only then does the question to generate it arise.
    ExpectMessage(AnsYes);  // the size report: delete the file
    ExpectMessage(AnsOk);   // it was deleted
    ExpectMessage(AnsYes);  // then: generate kind 2
    CheckDatabaseFiles();
    ASSERT_EQ(ShownMessages().size(), 3u);
    EXPECT_NE(ShownMessages()[0].text.find("This file should be 3,000 bytes"), std::string::npos);
    EXPECT_NE(ShownMessages()[0].text.find("Illegal File Size of 2,000 bytes"), std::string::npos);
    // The second button of Yes, No and Cancel is No, so the preselected answer keeps the file.
    EXPECT_EQ(ShownMessages()[0].style, MbYesNoCancel + MbQuestion + MbDefaultButton2);
    EXPECT_TRUE(Generated(2));
    EXPECT_EQ(std::filesystem::file_size(DataDir() / "SourceDB/QVRsourceCB.sdb"), 3000u);
}

TEST_F(DatabaseCheck, AWrongLengthDatabaseKeptWithNoIsNotOfferedAgainNorOverwritten) {
    // A database kept through the size report was called missing by the next question and
    // overwritten by the generator.
    struct Case {
        const char* name;
        const char* file;  // below the data folder
        int records, recLen, offset, kind, extra;
    };
    // Source records are 1,000 bytes with the kind at offset 10, talent records 1,471 bytes with
    // the kind at offset 442. The extra bytes are added to the whole records: 600 x 1,471 - 1 =
    // 882,599, and 0 records + 1,000 bytes is less than a single talent record.
    const Case cases[] = {
        {"short source database", "SourceDB/QVRsourceCB.sdb", kSmallSourceCount - 1, 1000, 10, 2,
         0},
        {"short talent database", "TalentDB/QVR_Actor.tdb", 600, 1471, 442, 1, -1},
        {"talent database shorter than a record", "TalentDB/QVR_Actress.tdb", 0, 1471, 442, 2,
         1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Writes the full set again in every round, so the file spoiled by the previous case does
        // not bring a size report of its own and upset the count.
        AllPresent();
        WriteDatabase(c.file, c.records, c.recLen, c.offset, c.kind, c.extra);
        const std::string before = ReadNativeFile(DataDir() / c.file);
        const std::size_t shown = ShownMessages().size();
        ExpectMessage(AnsNo);  // the size report: keep the file
        CheckDatabaseFiles();
        // One message only: the size report. A second would mean the kept file was taken for a
        // missing one.
        ASSERT_EQ(ShownMessages().size(), shown + 1) << "asked nothing more";
        EXPECT_NE(ShownMessages().back().text.find("Illegal File Size"), std::string::npos);
        EXPECT_EQ(ReadNativeFile(DataDir() / c.file), before);
    }
}

TEST_F(DatabaseCheck, NameKindAndCaseDecideWhichFileIsAMaster) {
    AllPresent();
    // A master name holding another kind counts for nothing and gets no report.
    WriteMasterSource(2, kSmallSourceCount, 3);
    // A lower-case name of the right kind and length is the kind-4 master.
    std::filesystem::remove(DataDir() / "SourceDB/QVRsourceGN.sdb");
    WriteDatabase("SourceDB/qvrsourcegn.SDB", kSmallSourceCount, 1000, 10, 4);
    // A database of the player's own counts for no kind and makes 14 files.
    WriteDatabase("SourceDB/Westerns.sdb", 7, 1000, 10, 1);
    // A single Yes is enough, for kind 2. The kind-3 content under the kind-2 name does not stand
    // in for it, and the renamed kind-4 file raises no question.
    ExpectMessage(AnsYes);
    CheckDatabaseFiles();
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0].text.rfind("Comic Book", 0), 0u) << ShownMessages()[0].text;
    EXPECT_TRUE(Generated(2));
    EXPECT_FALSE(Generated(4)) << "the lower-case kind-4 master is kept";
    // Twelve masters under their usual names, the lower-case one and Westerns.sdb make 14 files,
    // one above the thirteen.
    EXPECT_EQ(ExtraSourceDBsFound, -1);
}

// MyActors.tdb satisfies kind 1 although no master has that name, so no actor question is
// scripted. The producers are one byte short and go through the report, the deletion and the
// question in turn.
TEST_F(DatabaseCheck, TalentCountsByKindWhateverTheNameAndIsAskedPerKind) {
    WriteAllMasterSources();
    WriteTalent("MyActors.tdb", 1);
    WriteTalent("QVR_Actress.tdb", 2);
    WriteTalent("QVR_Producer.tdb", 3, 600, -1);  // 882,599 bytes
    WriteTalent("QVR_Director.tdb", 4);
    ExpectMessage(AnsYes);  // size report of the producers: delete the file
    ExpectMessage(AnsOk);   // it was deleted
    ExpectMessage(AnsYes);  // "Producer" ... generate
    CheckDatabaseFiles();
    ASSERT_EQ(ShownMessages().size(), 3u);
    EXPECT_NE(ShownMessages()[0].text.find("882,600"), std::string::npos);
    EXPECT_NE(ShownMessages()[0].text.find("882,599"), std::string::npos);
    EXPECT_EQ(ShownMessages()[2].text.rfind("Producer\r\n\r\nThis talent database is missing.", 0),
              0u);
    // The regenerated file has the full length again: 600 records x 1,471 bytes = 882,600.
    EXPECT_EQ(std::filesystem::file_size(DataDir() / "TalentDB/QVR_Producer.tdb"), 882600u);
}

TEST_F(DatabaseCheck, NoTalentAtAllAsksOnceAndGeneratesTheFourKinds) {
    WriteAllMasterSources();
    ExpectMessage(AnsYes);
    CheckDatabaseFiles();
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_NE(ShownMessages()[0].text.find("none of its talent databases"), std::string::npos);
    for (const char* t :
         {"QVR_Actor.tdb", "QVR_Actress.tdb", "QVR_Producer.tdb", "QVR_Director.tdb"})
        EXPECT_EQ(std::filesystem::file_size(DataDir() / "TalentDB" / t), 882600u) << t;
    EXPECT_FALSE(ProgForm.Loaded) << "the progress window is unloaded again";
}

TEST_F(DatabaseCheck, DecliningEndsTheProgramWithoutGenerating) {
    WriteAllTalent();
    ExpectMessage(AnsNo);
    ExpectMessage(AnsOk);
    // The end of the program reaches the test as an exception, so the state left behind can still
    // be examined afterwards.
    EXPECT_THROW(CheckDatabaseFiles(), ProgramEnded);
    ASSERT_EQ(ShownMessages().size(), 2u);
    EXPECT_EQ(ShownMessages()[1].text, "Exiting Velmora.");
    // The refusal must come before any generator starts: not even a partly written database may
    // remain.
    EXPECT_TRUE(std::filesystem::is_empty(DataDir() / "SourceDB"));
}

TEST_F(DatabaseCheck, AMissingOwnIdeaDatabaseIsWrittenWithItsTwoRecords) {
    AllPresent();
    CheckDatabaseFiles();
    const std::string bytes = ReadNativeFile(DataDir() / "SourceMyOwnIdeaDB/MyDB03.sdb");
    // Must stop the test on a wrong size, since the two copies below read 1,000 bytes each from
    // offsets 0 and 1,000.
    ASSERT_EQ(bytes.size(), 2000u);
    SourceRec r1, r2;
    std::memcpy(RecordBytes(r1), bytes.data(), 1000);
    std::memcpy(RecordBytes(r2), bytes.data() + 1000, 1000);
    EXPECT_EQ(r1.Title.trimmed(), "* * My New Idea * *");
    EXPECT_EQ(r2.Title.trimmed(), "Dumpster Love");
    EXPECT_EQ(static_cast<int>(r1.SourceIdx2), 1);
    EXPECT_EQ(static_cast<int>(r2.SourceIdx2), 2);
    for (const SourceRec* r : {&r1, &r2}) {
        EXPECT_EQ(static_cast<int>(r->Kind), 40);
        EXPECT_TRUE(r->Available.isSet());
        EXPECT_EQ(static_cast<int>(r->SourceRef), 0);
        EXPECT_EQ(static_cast<int>(r->StoryType), 1);
        EXPECT_EQ(static_cast<int>(r->StoryNumbers[1]), 501);
        EXPECT_EQ(static_cast<int>(r->StoryNumbers[2]), 501);
        EXPECT_EQ(r->Storyline.trimmed(), "");
        EXPECT_EQ(r->Author.trimmed(), "");
    }
    // The role values are held to the range 41 to 100 rather than to fixed numbers. Only the first
    // record is tested against the range; the equality below carries it over to the second.
    for (int role = 1; role <= 10; ++role) {
        EXPECT_GE(static_cast<int>(r1.RoleDesc6[role]), 41);
        EXPECT_LE(static_cast<int>(r1.RoleDesc6[role]), 100);
        EXPECT_EQ(static_cast<int>(r1.RoleDesc6[role]), static_cast<int>(r2.RoleDesc6[role]));
    }
}

// A length halfway between two counts goes to the even one: 2,500 is 2.5 records and is compared
// with 2,000, not 3,000, while 3,500 is 3.5 records and is compared with 4,000. Lengths of 0 and
// 3,000 are whole counts already.
TEST_F(DatabaseCheck, OwnIdeaLengthsAreTestedAgainstTheNearestWholeNumberOfRecords) {
    AllPresent();
    // length, expected length in the report ("" = no report)
    const std::pair<int, const char*> cases[] = {
        {2500, "2,000"}, {3500, "4,000"}, {0, ""}, {3000, ""}};
    for (const auto& [length, expected] : cases) {
        WriteDataFile("SourceMyOwnIdeaDB/Mine.sdb",
                      std::string(static_cast<std::size_t>(length), ' '));
        const std::size_t before = ShownMessages().size();
        // No keeps the file, and the next round overwrites it with its own length.
        if (*expected) ExpectMessage(AnsNo);
        CheckDatabaseFiles();
        if (*expected) {
            ASSERT_EQ(ShownMessages().size(), before + 1) << length;
            EXPECT_NE(ShownMessages().back().text.find(std::string("should be ") + expected),
                      std::string::npos)
                << length;
        } else {
            EXPECT_EQ(ShownMessages().size(), before) << length;
        }
    }
}

TEST_F(DatabaseCheck, ExtraPicturesAreFlaggedAboveEight) {
    AllPresent();
    // One byte of content is enough, so the flag depends on how many files there are and not on
    // readable pictures. Eight leave it at 0, the ninth turns it to -1.
    for (int i = 1; i <= 8; ++i) WriteDataFile("PicOther/p" + std::to_string(i) + ".jpg", "x");
    CheckDatabaseFiles();
    EXPECT_EQ(ExtraOtherPicsFound, 0);
    WriteDataFile("PicOther/p9.jpg", "x");
    CheckDatabaseFiles();
    EXPECT_EQ(ExtraOtherPicsFound, -1);
}

TEST(WholeFileTests, SetTheLengthRegistersAndTheResult) {
    // length, count, result
    const int cases[][3] = {{250000, 250, -1}, {0, 0, -1}, {249000, 250, 0}};
    for (const auto& c : cases) {
        // Starts at a value that is neither 0 nor -1, so a result that was never set would be
        // noticed.
        std::int16_t result = 7;
        IsWholeSourceFile(result, c[0], c[1]);
        EXPECT_EQ(result, c[2]);
        // The first register takes the expected length and the second the actual one: for 249,000
        // bytes and 250 records they hold 250,000 and 249,000, and the result is 0.
        EXPECT_EQ(ScratchCyB, Money(1000 * c[1]));
        EXPECT_EQ(ScratchCyC, Money(c[0]));
    }
    std::int16_t result = 0;
    IsWholeTalentFile(result, 882600, 600);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(ScratchCyB, Money(882600));
}

// Holds every free file number, so the next opening fails.
void ExhaustFileNumbers() {
    try {
        for (;;) {
            const int n = FreeFile();
            // Opening is what uses a number up. The files stay open after the loop ends by the
            // exception, so a test must write its own files before calling this.
            OpenRandomFile(n, DataPath + "\\fill" + std::to_string(n), 1);
        }
    } catch (const RuntimeError&) {
    }
}

// Fault: after a failed read the size report was asked with the previous file's lengths,
// and its Yes deleted a file whose only fault was the read.
TEST_F(DatabaseCheck, AFailedReadOfARightLengthFileAsksNoSizeQuestion) {
    WriteAllTalent();
    WriteMasterSource(2);
    // Leftover lengths that differ from each other: a check that compared the registers without
    // setting them first would see a mismatch and ask about this file.
    ScratchCyB = Money(5);
    ScratchCyC = Money(7);
    ExhaustFileNumbers();
    // The unreadable file does not count as a master, and no other is there, so the first question
    // is the one for an empty set.
    ExpectMessage(AnsNo);  // none found: generate? No
    ExpectMessage(AnsOk);  // Exiting Velmora.
    EXPECT_THROW(CheckDatabaseFiles(), ProgramEnded);
    for (const auto& m : ShownMessages())
        EXPECT_EQ(m.text.find("QVRsourceCB.sdb"), std::string::npos) << m.text;
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "SourceDB/QVRsourceCB.sdb"));
}

TEST_F(DatabaseCheck, AFailedReadOfAWrongLengthFileReportsItsRealLengths) {
    WriteAllTalent();
    // Two records too many: 5 x 1,000 = 5,000 bytes against the expected 3,000.
    WriteMasterSource(2, kSmallSourceCount + 2);
    ScratchCyB = Money(5);
    ScratchCyC = Money(7);
    ExhaustFileNumbers();
    ExpectMessage(AnsNo);  // size report
    // Unlike a readable database kept with No, this one does not hold back the question that
    // follows.
    ExpectMessage(AnsNo);  // none found: generate? No
    ExpectMessage(AnsOk);
    EXPECT_THROW(CheckDatabaseFiles(), ProgramEnded);
    EXPECT_NE(ShownMessages()[0].text.find("should be 3,000 bytes"), std::string::npos);
    EXPECT_NE(ShownMessages()[0].text.find("Size of 5,000 bytes"), std::string::npos);
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

TEST_F(DatabaseCheck,
       AnEmptyDataFolderGetsEveryDatabaseAtItsExactLengthAndTheNextStartAsksNothing) {
    // One Yes for all the source databases and one for all the talent databases.
    ExpectMessage(AnsYes);
    ExpectMessage(AnsYes);
    CheckDatabaseFiles();
    EXPECT_EQ(ShownMessages().size(), 2u);
    for (int k = 1; k <= 13; ++k)
        EXPECT_EQ(std::filesystem::file_size(DataDir() / "SourceDB" / MasterSourceName(k)),
                  1000u * kSmallSourceCount)
            << k;
    for (const char* t :
         {"QVR_Actor.tdb", "QVR_Actress.tdb", "QVR_Producer.tdb", "QVR_Director.tdb"})
        EXPECT_EQ(std::filesystem::file_size(DataDir() / "TalentDB" / t), 882600u) << t;
    EXPECT_FALSE(ProgForm.Loaded || ProgForm.Visible) << "the progress window is closed again";
    // No answers are scripted for this second run; the count staying at 2 shows that the generated
    // files pass the same check that asked for them.
    CheckDatabaseFiles();
    EXPECT_EQ(ShownMessages().size(), 2u);
}

}  // namespace
}  // namespace velmora::test
