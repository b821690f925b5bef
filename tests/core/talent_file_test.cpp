// The game talent file, talent database headers and agent names, with the faults mended
// (a failing write reported, a failed read never written back).
#include <gtest/gtest.h>

#include "base/runtime_error.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/talent_file.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/test_support.h"

namespace velmora {
namespace {

// Room for talent ids 1 to 2400, one record each. The LL suffix makes the product a long long
// before it is compared with file lengths.
constexpr long long kGameTalentBytes = 2400LL * kTalentRecLen;

// Each test starts with a full-length, zero-filled talent file that is already open, so a write
// within the id range never has to lengthen it.
class TalentFile : public ::testing::Test {
  protected:
    void SetUp() override {
        test::MakeWorkingFolder();
        test::WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb",
                            std::string(kGameTalentBytes, '\0'));
        OpenTalentFile();
    }
    // Reads through the game's open file number into a local record. It goes round
    // ReadTalentRec(), so neither CurTalent nor what is remembered about the last read changes.
    TalentRec OnDisk(int id) {
        TalentRec t;
        GetRecord(CurGame.TalentFileNo, id, t);
        return t;
    }
};

TEST_F(TalentFile, IdsAddressTheirRecordsAndRewritesKeepTheLength) {
    // id, category of its range
    struct Case {
        // The ids sit at the edges of the category ranges: 600 and 601 are neighbours on either
        // side of a border, and 2400 is the last record.
        int id, category;
    } cases[] = {{1, CatActor},       {600, CatActor},     {601, CatActress},  {1200, CatActress},
                 {1201, CatProducer}, {1801, CatDirector}, {2400, CatDirector}};
    for (const auto& c : cases) {
        CurTalentId = c.id;
        CurTalent = TalentRec();
        CurTalent.Category = c.category;
        // The id is stored inside the record too, so a record written to the wrong place is
        // noticed when it is read back.
        CurTalent.GameDbIndex = c.id;
        WriteTalentRec();
        // The second write must land on the same record; if it were added at the end, the length
        // check below would fail.
        WriteTalentRec();
    }
    EXPECT_EQ(FileLength(CurGame.TalentFileNo), kGameTalentBytes);
    for (const auto& c : cases) {
        CurTalentId = c.id;
        ReadTalentRec();
        EXPECT_EQ(CurTalent.Category, c.category) << c.id;
        EXPECT_EQ(CurTalent.GameDbIndex, c.id);
    }
    EXPECT_TRUE(test::ShownMessages().empty());
}

TEST_F(TalentFile, AReadThatFailsSaysSoAndIsNeverWrittenBack) {
    test::OpenTestGameDict({{1489, "Cannot read talent record"}, {1490, "of this game."}});
    CurTalentId = 700;
    CurTalent.Popularity = 90;
    WriteTalentRec();
    // id that cannot be read, the number in the message
    struct Case {
        int id;
        const char* shown;
    } cases[] = {{0, " 0"}, {2401, " 2401"}, {-3, "-3"}};
    for (const auto& c : cases) {
        CurTalentId = c.id;
        // Set again before each read, so the 0 found afterwards proves that the failed read
        // cleared the buffer.
        CurTalent.Popularity = 90;
        test::ExpectMessage();
        ReadTalentRec();
        EXPECT_EQ(test::ShownMessages().back().text,
                  std::string("Cannot read talent record") + c.shown + " of this game.");
        EXPECT_EQ(CurTalent.Popularity, 0) << "left zero-filled";
    }
    // Regression: the zero-filled buffer of a failed read used to be written over a record.
    CurTalentId = 700;
    // The id is valid again, but the buffer still comes from the failed read of -3. The refusal
    // therefore has to depend on the last read and not on the id.
    EXPECT_THROW(WriteTalentRec(), RuntimeError);
    EXPECT_EQ(OnDisk(700).Popularity, 90);
    // A read that succeeds lifts the block, and the write after it goes through.
    ReadTalentRec();
    EXPECT_EQ(CurTalent.Popularity, 90);
    EXPECT_NO_THROW(WriteTalentRec());
}

// Regression: a write that failed was ignored and the change silently lost.
TEST_F(TalentFile, AWriteThatCannotBeMadeIsReported) {
    CurTalentId = 0;
    test::ExpectMessage();
    WriteTalentRec();
    EXPECT_EQ(test::ShownMessages().back().text,
              "Talent Record = 0 | Aborting Talent Write Procedure");
    CurTalentId = 2401;
    EXPECT_THROW(WriteTalentRec(), RuntimeError) << "beyond the last director";
    CurTalentId = 5;
    // Closes the file while TalentFileOpen still says it is open, so the failure has to come from
    // the write itself; clearing the flag below tests the other case.
    CloseFile(CurGame.TalentFileNo);
    EXPECT_THROW(WriteTalentRec(), RuntimeError) << "the file is gone";
    CurGame.TalentFileOpen = false;
    EXPECT_THROW(WriteTalentRec(), RuntimeError) << "the file is closed";
    // Measured by path, since the file is closed by now. A write at 2401 would have made it one
    // record longer.
    EXPECT_EQ(test::FileSize("SavedGames/SG000/QVRGameTalent.tdb"), kGameTalentBytes);
}

TEST_F(TalentFile, OpeningTwiceIsRefusedAndAPeekLeavesTheCurrentTalent) {
    const int number = CurGame.TalentFileNo;
    test::ExpectMessage();
    OpenTalentFile();
    EXPECT_EQ(test::ShownMessages().back().text, "Talent File Is Already Open");
    EXPECT_EQ(CurGame.TalentFileNo, number);

    CurTalentId = 1500;
    CurTalent.Age = 61;
    WriteTalentRec();
    CurTalentId = 9;
    CurTalent.Age = 20;
    // The peek takes its id from PeekTalentId and fills the caller's record, so talent 9 stays
    // current with its age of 20.
    PeekTalentId = 1500;
    TalentRec peek;
    ReadTalentRecInto(peek);
    EXPECT_EQ(peek.Age, 61);
    EXPECT_EQ(CurTalent.Age, 20);
    EXPECT_TRUE(IsFileOpen(number));
    EXPECT_EQ(FreeFile(), number + 1) << "the private opening is closed again";
}

TEST_F(TalentFile, AgentNamesAndThePlaceholderForAnUnknownAgent) {
    test::OpenTestGameDict({{472, "(unknown)"}});
    MakeDir("\\PicAgent");
    std::string names(100 * 50, ' ');
    // Names are 50 bytes each, so agent 100 starts at byte 4,950. The 14 characters include the
    // blanks around the name, which must be gone from the result.
    names.replace(99 * 50, 14, "  Ada Whitlow ");
    test::WriteDataFile("PicAgent/QVRagents.dat", names);
    ReadAgentNames();
    CurTalent.AgentIdx = 100;
    EXPECT_EQ(GetTalentAgentName(), "Ada Whitlow");
    CurTalent.AgentIdx = 0;
    EXPECT_EQ(GetTalentAgentName(), "(unknown)");
}

TEST(TalentDatabaseHeader, OneCharacterPerRecord) {
    MakeDir("\\TalentDB");
    test::WriteDataFile("TalentDB/Actors.tdb", std::string(600LL * kTalentRecLen, 'x'));
    DatabaseHeader h{"Twelve chars", std::string(1000, 'd')};
    // With 600 records the description is cut after its 600th character, index 599; the mark there
    // shows that the last record is used.
    h.description[599] = 'E';
    WriteTalentDbHeader("\\TalentDB\\Actors.tdb", h);
    const int no = FreeFile();
    OpenRandomFile(no, "\\TalentDB\\Actors.tdb", kTalentRecLen);
    TalentRec r;
    // Record 12 holds the twelfth character of "Twelve chars", the final s. Record 13 is past the
    // name but within the author's 50 places, so its x becomes a blank.
    GetRecord(no, 12, r);
    EXPECT_EQ(r.AuthorChar.str(), "s");
    GetRecord(no, 13, r);
    EXPECT_EQ(r.AuthorChar.str(), " ");
    GetRecord(no, 51, r);
    EXPECT_EQ(r.AuthorChar.str(), "x") << "only records 1-50 carry the author";
    CloseFile(no);
    const DatabaseHeader back = ReadTalentDbHeader("\\TalentDB\\Actors.tdb");
    EXPECT_EQ(back.author, "Twelve chars");
    EXPECT_EQ(back.description.size(), 600u);
    EXPECT_EQ(back.description.back(), 'E');
}

}  // namespace
}  // namespace velmora
