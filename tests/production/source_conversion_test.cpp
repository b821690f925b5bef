// Converting story-source databases of the older 925-byte layout at start-up.
#include <gtest/gtest.h>

#include <cstring>

#include "app/startup_fixture.h"
#include "platform/program.h"
#include "production/source_conversion.h"

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

// An older file of n records: record r has kind 2 and the title "Old r"; record 1's author
// begins with character code 0.
std::string OlderFile(int n) {
    // Everything not set below stays blank, so titles and authors are padded with spaces. For 250
    // records the length is 231,250 bytes.
    std::string bytes(static_cast<std::size_t>(n) * 925, ' ');
    for (int r = 0; r < n; ++r) {
        char* rec = bytes.data() + static_cast<std::size_t>(r) * 925;
        rec[10] = 2;
        const std::string title = "Old " + std::to_string(r + 1);
        std::memcpy(rec + 427, title.data(), title.size());
        rec[924] = 3;  // story ending, the older record's last byte
    }
    // The author field fills offsets 874 to 923, just before the ending byte. The X behind the
    // zero shows whether the whole field is blanked or just its first byte. Needs at least one
    // record.
    bytes[874] = '\0';
    bytes[875] = 'X';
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

// The two files in SourceDB share one question and the own-idea folder gets the other, so two
// queued answers cover three files.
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
    // Each record grows from 925 to 1000 bytes, so 250 records make 250,000.
    EXPECT_EQ(fs::file_size(DataDir() / "SourceDB/QVRsourceCB.sdb"), 250000u);
    EXPECT_EQ(fs::file_size(DataDir() / "SourceDB/Westerns.sdb"), 500000u);
    EXPECT_EQ(fs::file_size(DataDir() / "SourceMyOwnIdeaDB/MyDB01.sdb"), 1000u);
    const std::string bytes = ReadNativeFile(DataDir() / "SourceDB/QVRsourceCB.sdb");
    const std::string old = OlderFile(250);
    // Record 2 is compared because conversion changes the author of record 1. It starts at 1000 in
    // the new file but at 925 in the old one.
    const std::string rec2 = bytes.substr(1000, 1000);
    EXPECT_EQ(rec2.substr(0, 925), old.substr(925, 925)) << "every older byte is kept";
    EXPECT_EQ(rec2.substr(925, 50), std::string(50, ' ')) << "the custom setting is blank";
    EXPECT_EQ(rec2.substr(975), std::string(25, '\0'));
    EXPECT_EQ(bytes.substr(874, 50), std::string(50, ' ')) << "a code-0 author becomes blank";
    // The walk is not recursive: it sees the data folder's direct entries, where a folder such as
    // SourceDB has no extension and passes.
    for (const auto& e : fs::directory_iterator(DataDir()))
        EXPECT_EQ(e.path().extension(), "") << "no work file is left: " << e.path();
}

// No answer is queued, as no question may appear. The lengths are near misses: 231,251 is one byte
// over 250 older records, and 1,850,925 is 2001 older records, one more than the largest count
// accepted in the table below.
TEST_F(SourceConversion, OtherLengthsAndCurrentFilesAreLeftAlone) {
    WriteDataFile("SourceDB/Odd.sdb", std::string(231251, ' '));
    WriteDataFile("SourceDB/QVRsourceGM.sdb", std::string(250000, ' '));
    WriteDataFile("SourceMyOwnIdeaDB/Big.sdb", std::string(1850925, ' '));
    std::string current(37000, ' ');
    // 37,000 bytes is both 40 older records and 37 current ones, so the length alone can't decide.
    // Offset 1010 is byte 10 of the second current record, and the 40 there marks the file as
    // current.
    current[1010] = 40;  // a current record 2 of an own idea
    WriteDataFile("SourceMyOwnIdeaDB/Current.sdb", current);
    ConvertSourceDatabases();
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_EQ(fs::file_size(DataDir() / "SourceDB/Odd.sdb"), 231251u);
    EXPECT_EQ(fs::file_size(DataDir() / "SourceMyOwnIdeaDB/Current.sdb"), 37000u);
}

// The refusal surfaces as ProgramEnded, and the unchanged 231,250 bytes show that the question
// comes before any conversion.
TEST_F(SourceConversion, DecliningEndsTheProgramBeforeAnyFileIsTouched) {
    WriteDataFile("SourceDB/QVRsourceCB.sdb", OlderFile(250));
    ExpectMessage(AnsNo);
    EXPECT_THROW(ConvertSourceDatabases(), ProgramEnded);
    EXPECT_EQ(fs::file_size(DataDir() / "SourceDB/QVRsourceCB.sdb"), 231250u);
}

TEST(OlderRecordCounts, FollowTheRecognisedLengths) {
    // own-idea folder, length, byte at 1010, records
    const long long cases[][4] = {
        {0, 231250, -1, 250}, {0, 462500, -1, 500},  {0, 4625000, -1, 5000}, {0, 250000, -1, 0},
        {1, 925, -1, 1},      {1, 1850000, 0, 2000}, {1, 1850925, -1, 0},    {1, 37000, 40, 0},
        {1, 37000, 7, 40},    {1, 0, -1, 0}};
    // A count of 0 means the file is not taken for an older one. In the own-idea folder, 37,000
    // bytes gives 40 records with byte 7 but 0 with byte 40; rows with -1 supply no byte value.
    for (const auto& c : cases)
        EXPECT_EQ(OlderRecordCount(c[0] != 0, c[1], static_cast<int>(c[2])), c[3]) << c[1];
}

}  // namespace
}  // namespace velmora::test
