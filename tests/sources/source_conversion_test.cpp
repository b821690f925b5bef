// Converting story-source databases of the older 925-byte layout at start-up.
#include <gtest/gtest.h>

#include <cstring>

#include "app/startup_fixture.h"
#include "core/source_files.h"
#include "platform/program.h"
#include "sources/source_conversion.h"

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

// An older file of n records: record r has kind 2 and the title "Old r"; record 1's author
// begins with character code 0.
std::string OlderFile(int n) {
    std::string bytes(static_cast<std::size_t>(n) * 925, ' ');
    for (int r = 0; r < n; ++r) {
        char* rec = bytes.data() + static_cast<std::size_t>(r) * 925;
        rec[10] = 2;
        const std::string title = "Old " + std::to_string(r + 1);
        std::memcpy(rec + 427, title.data(), title.size());
        rec[924] = 3;  // story ending, the older record's last byte
    }
    bytes[874] = '\0';
    bytes[875] = 'X';
    return bytes;
}

// A current own-idea database of n records as ideas are saved: the template first, then
// ideas of kinds 1-13, each available and marked as made by hand.
std::string CurrentOwnIdeas(int n) {
    std::string bytes;
    for (int r = 1; r <= n; ++r) {
        SourceRec s;
        s.Kind = r == 1 ? 0 : (r - 2) % 13 + 1;
        s.Available = true;
        s.SourceRef = -1;
        s.Title = r == 1 ? "* * My New Idea * *" : "Idea " + std::to_string(r);
        s.Storyline = "Somebody wants something.";
        bytes.append(reinterpret_cast<const char*>(&s), sizeof s);
    }
    return bytes;
}

class SourceConversion : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(DataDir() / "SourceDB");
        fs::create_directories(DataDir() / "SourceMyOwnIdeaDB");
        OpenDictionaries();
    }
};

TEST_F(SourceConversion, OlderFilesInBothFoldersAreConvertedAfterOneQuestionEach) {
    WriteDataFile("SourceDB/QVRsourceCB.sdb", OlderFile(250));
    WriteDataFile("SourceDB/Westerns.sdb", OlderFile(500));
    WriteDataFile("SourceMyOwnIdeaDB/MyDB01.sdb", OlderFile(1));
    ExpectMessage(AnsYes);
    ExpectMessage(AnsYes);
    ConvertSourceDatabases();
    ASSERT_EQ(ShownMessages().size(), 2u);
    EXPECT_NE(ShownMessages()[0].text.find("SourceDB folder"), std::string::npos);
    EXPECT_NE(ShownMessages()[1].text.find("SourceMyOwnIdeaDB folder"), std::string::npos);
    EXPECT_EQ(fs::file_size(DataDir() / "SourceDB/QVRsourceCB.sdb"), 250000u);
    EXPECT_EQ(fs::file_size(DataDir() / "SourceDB/Westerns.sdb"), 500000u);
    EXPECT_EQ(fs::file_size(DataDir() / "SourceMyOwnIdeaDB/MyDB01.sdb"), 1000u);
    const std::string bytes = ReadNativeFile(DataDir() / "SourceDB/QVRsourceCB.sdb");
    const std::string old = OlderFile(250);
    const std::string rec2 = bytes.substr(1000, 1000);
    EXPECT_EQ(rec2.substr(0, 925), old.substr(925, 925)) << "every older byte is kept";
    EXPECT_EQ(rec2.substr(925, 50), std::string(50, ' ')) << "the custom setting is blank";
    EXPECT_EQ(rec2.substr(975), std::string(25, '\0'));
    EXPECT_EQ(bytes.substr(874, 50), std::string(50, ' ')) << "a code-0 author becomes blank";
    for (const auto& e : fs::directory_iterator(DataDir()))
        EXPECT_EQ(e.path().extension(), "") << "no work file is left: " << e.path();
}

TEST_F(SourceConversion, OtherLengthsAndCurrentFilesAreLeftAlone) {
    WriteDataFile("SourceDB/Odd.sdb", std::string(231251, ' '));
    WriteDataFile("SourceDB/QVRsourceGM.sdb", std::string(250000, ' '));
    WriteDataFile("SourceMyOwnIdeaDB/Big.sdb", std::string(1850925, ' '));
    WriteDataFile("SourceMyOwnIdeaDB/Current.sdb", CurrentOwnIdeas(37));
    ConvertSourceDatabases();
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_EQ(fs::file_size(DataDir() / "SourceDB/Odd.sdb"), 231251u);
    EXPECT_EQ(ReadNativeFile(DataDir() / "SourceMyOwnIdeaDB/Current.sdb"), CurrentOwnIdeas(37));
}

TEST_F(SourceConversion, OwnIdeaFilesOfBothLayoutsAt37000BytesAreToldApart) {
    // A current own-idea database of 37 saved ideas (kinds 1-13, as the own-idea sheet saves
    // them) used to be taken for 40 older records and garbled; an older file of 40 ideas is
    // converted.
    WriteDataFile("SourceMyOwnIdeaDB/Saved.sdb", CurrentOwnIdeas(37));
    WriteDataFile("SourceMyOwnIdeaDB/Older.sdb", OlderFile(40));
    ExpectMessage(AnsYes);
    ConvertSourceDatabases();
    EXPECT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ReadNativeFile(DataDir() / "SourceMyOwnIdeaDB/Saved.sdb"), CurrentOwnIdeas(37));
    EXPECT_EQ(fs::file_size(DataDir() / "SourceMyOwnIdeaDB/Older.sdb"), 40000u);
}

TEST_F(SourceConversion, DecliningEndsTheProgramBeforeAnyFileIsTouched) {
    WriteDataFile("SourceDB/QVRsourceCB.sdb", OlderFile(250));
    ExpectMessage(AnsNo);
    EXPECT_THROW(ConvertSourceDatabases(), ProgramEnded);
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text.rfind(
                  "Velmora found story databases of an older layout in the SourceDB folder.", 0),
              0u);
    EXPECT_EQ(test::ShownMessages()[0].buttons(), MbYesNo);
    EXPECT_EQ(fs::file_size(DataDir() / "SourceDB/QVRsourceCB.sdb"), 231250u);
}

TEST(OlderRecordCounts, FollowTheRecognisedLengths) {
    // own-idea folder, length, reads as current records, records
    const long long cases[][4] = {{0, 231250, 0, 250}, {0, 462500, 0, 500}, {0, 4625000, 0, 5000},
                                  {0, 250000, 0, 0},   {1, 925, 0, 1},      {1, 1850000, 0, 2000},
                                  {1, 1850925, 0, 0},  {1, 37000, 1, 0},    {1, 37000, 0, 40},
                                  {1, 0, 0, 0},        {1, 2775, 1, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(OlderRecordCount(c[0] != 0, c[1], c[2] != 0), c[3]) << c[1];
}

}  // namespace
}  // namespace velmora::test
